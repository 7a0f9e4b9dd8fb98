#include "generation/Incidencias.h"

#include <set>

#include "generation/EstadoGenerar.h"
#include "generation/ProfIndet.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

std::set<int> lineasAnotadas;  // lines that already have a row in this run
// The sink those lines were recorded for: another sink has its own rows.
const DestinoIncidencias* destinoAnotado = nullptr;

}  // namespace

IncidenciasEnMemoria& incidenciasEnMemoria() {
  static IncidenciasEnMemoria destino;
  return destino;
}

bool IncidenciasEnMemoria::contiene(int linea) {
  for (const Incidencia& fila : filas) {
    if (fila.NASIG == linea) return true;
  }
  return false;
}

Seam<DestinoIncidencias>& CosturaIncidencias() {
  static Seam<DestinoIncidencias> costura{incidenciasEnMemoria()};
  return costura;
}

DestinoIncidencias& Incidencias() { return CosturaIncidencias().get(); }

void ReiniciarIncidencias() {
  incidenciasEnMemoria().vaciar();
  lineasAnotadas.clear();
}

void VaciarIncidencias() {
  Incidencias().vaciar();
  lineasAnotadas.clear();
}

void CerrarIncidencias() { Incidencias().cerrar(); }

std::string TextoIncidenciaProfesor(int linea, int s) {
  const LineaAsig* l = PunteroLinea(linea);
  const int conexion = l ? l->NCON : SIN_VALOR;
  if (conexion == SIN_VALOR || conexion <= 0) {
    char descripcion[TAM_DESCRIPCION];
    DescribirSesion(s, descripcion);
    return std::string("Compruebe si el profesor de la asignatura ") + descripcion +
           " es correcto.";
  }
  return Traducir("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3n") + " " +
         std::to_string(conexion) + ".";
}

int AnadirIncidenciaProfesor(int linea, int s) {
  DestinoIncidencias& destino = Incidencias();
  if (destinoAnotado != &destino) {
    lineasAnotadas.clear();
    destinoAnotado = &destino;
  }
  if (lineasAnotadas.count(linea)) return 0;
  // The table may hold rows from before this run's memory (another writer);
  // ask it once per line, then remember the answer.
  lineasAnotadas.insert(linea);
  if (destino.contiene(linea)) return 0;
  destino.anadir(Incidencia{linea, TextoIncidenciaProfesor(linea, s)});
  ++Motor.IncidenciasGeneracion;
  return 1;
}

}  // namespace zel
