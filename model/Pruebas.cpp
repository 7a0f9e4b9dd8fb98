#include "model/Pruebas.h"

#include <cstring>
#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Preferencias.h"
#include "model/PruebasAvisos.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "model/ValidacionAsig.h"
#include "model/ValidacionVista.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

Seam<int(int)> renumerarInstalada{RenumerarAsigEnOrden};

int Renumerar(int fase) { return renumerarInstalada.get()(fase); }

// A translated text copied out of the shared buffer, which AnadirError reuses.
std::string Texto(const char* clave, const char* espanol) {
  return Traducir(clave, espanol, TextoMensaje);
}

void Fila(const std::string& texto, const char* tabla, int linea) {
  AnadirError(texto.c_str(), tabla, linea, -1);
}

// Without subject names nothing can be checked or scheduled; the planner is
// told why instead of being left with an empty errors list.
int SinNombresDeAsignatura() {
  Fila(Texto("SErrores", "ERRORES:"), "", -1);
  Fila(Texto("SNoHayNomAsig", "No hay nombres de asignaturas: no se puede organizar el horario."),
       "NOMASG", -1);
  HayErrores = 1;
  serviciosShell().AjustarPaneles();
  return 0;
}

// Runs the validators in the order the checks need; true when none of them
// found an error.
bool Validar() {
  bool correcto = true;
  HayErrores = 0;
  ComprobarNomAsg();
  correcto = correcto && HayErrores == 0;
  HayErrores = 0;
  ComprobarAsig();
  correcto = correcto && HayErrores == 0;
  HayErrores = 0;
  serviciosDatos().CrearAsigProfIndeterminados();
  ComprobarAsigProf();
  correcto = correcto && HayErrores == 0;
  for (const char* clase : {"Grup", "Prof", "Aula"}) {
    ComprobarGrupProfAula(clase);
    correcto = correcto && HayErrores == 0;
  }
  return correcto;
}

// Keys, then the class hours of every group, teacher and room in use.
bool ClavesYHorasDeClase() {
  ClavesPendientes = 1;
  if (AsignaClav() == 0) return false;
  ClavesPendientes = 0;
  for (int g = 0; g < NumGrupos; ++g)
    HorasClasePorGrupo[g] = Grupos[g].ID == SIN_VALOR ? 0 : HorasClaseGrupo(g);
  for (int p = 0; p < NumProfes; ++p)
    HorasClaseProfesor[p] = Profes[p].ID == SIN_VALOR ? 0 : HorasClaseProf(p);
  for (int a = 0; a < NumAulas; ++a)
    HorasClasePorAula[a] = Aulas[a].ID == SIN_VALOR ? 0 : HorasClaseAula(a);
  ClavesPendientes = 1;
  return true;
}

// Free cells of every line and the size of every connection, for the score.
void CeldasLibresYConexiones() {
  for (int i = 0; i < NumLineas; ++i) {
    OrdenAsig[i].Linea = i;
    OrdenAsig[i].CeldasLibres = Lineas[i].ID == SIN_VALOR ? 0 : CeldasLibresLinea(i);
    OrdenAsig[i].Dificultad = 0.0f;
  }
  CargaConexion[0] = 0.0f;
  for (int c = 1; c < NUM_CARGAS_CONEXION; ++c) CargaConexion[c] = TamanoConexion(c);
}

bool PlanificadorQuiereAvisos() {
  std::string pregunta = Texto("SHacerComprob", " \xBF HACER COMPROBACIONES ? ");
  return screen().message(pregunta, TituloAtencion, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

int Final(bool fallo) {
  if (fallo) {
    HayErrores = 1;
    return 0;
  }
  return HayErrores != 0 ? 0 : 1;
}

}  // namespace

Seam<int(int)>& CosturaRenumerarAsig() { return renumerarInstalada; }

int RenumerarAsigEnOrden(int /*fase*/) {
  {
    SinRefrescoMientras sinRefresco;
    vistaValidacion().grabarTablasAsig();
  }
  if (AsignaClav() == 0) return 0;
  std::vector<int> ids;
  if (!vistaValidacion().idsEnOrden(TablaValidada::Asig, ids)) {
    for (int i = 0; i < NumLineas; ++i)
      if (Lineas[i].ID != SIN_VALOR) ids.push_back(i);
  }
  for (size_t fila = 0; fila < ids.size(); ++fila) {
    InfoSesAsig* info = ids[fila] >= 0 ? PunteroInfoSesAsig(ids[fila]) : nullptr;
    if (info != nullptr) info->N = static_cast<int>(fila) + 1;
  }
  return 1;
}

int Pruebas() {
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();
  if (NumNomAsig < 1) return SinNombresDeAsignatura();

  Fila(Texto("SErrores", "ERRORES:"), "", -1);
  if (NumLineas < 1) {
    Fila(Texto("SNoHayAsig", "No hay asignaturas para colocar."), "", -1);
    return Final(true);
  }
  if (Renumerar(1) == 0) return 0;
  const bool fallo = !Validar();
  if (!ClavesYHorasDeClase()) return 0;
  CeldasLibresYConexiones();

  if (PreguntarComprobaciones != 0) {
    if (PlanificadorQuiereAvisos()) {
      if (AvisosComprobacion(Renumerar) == 0) return 0;
    } else {
      HayErrores = 0;
    }
  }
  return Final(fallo);
}

}  // namespace zel
