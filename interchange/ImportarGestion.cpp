// The import of a management system's tables as its translator (or the
// system itself) leaves them in the scratch folder: the master tables, the
// assignment lines of ASIGT, and the names of the days and the hour rows of
// DIASHORAST.

#include "interchange/Importar.h"
#include "interchange/ImportarComun.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"

namespace zel {
namespace {

using importar::Destino;
using importar::Fuente;
using importar::Lectura;

// Sessions texts longer than this are cut: the patterns of the interchange
// tables hold at most 14 sessions.
constexpr std::size_t MAX_SESIONES = 14;

bool ImportarAsigT(Fuente& asigt) {
  Destino destino("asig.dbf");
  if (!destino.Abrir()) return false;
  dbf::Cursor& fuente = asigt.Tabla();
  const bool conTarea = asigt.Tiene("CTAREA");
  int k = 0;
  for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
    destino.Entero("N", k + 1);
    destino.Entero("ID", k);
    destino.Texto("ASIG", asigt.Texto("CASIG"));
    destino.Texto("PROF", asigt.Texto("CPROF"));
    destino.Texto("GRUP", asigt.Texto("CGRUP"));
    destino.Texto("AULA0", asigt.Texto("CAULA"));
    if (conTarea) destino.Texto("ACTIV", asigt.Texto("CTAREA"));
    destino.Texto("NALUM", "0");
    destino.Texto("NHORAS", importar::TextoHorasLinea(asigt.Numero("HORAS")));
    destino.Texto("SESI", asigt.Texto("SESIONES").substr(0, MAX_SESIONES));
    destino.Grabar();
  }
  return destino.Bien();
}

// Row r of the hour table takes the record of hour r / paso + 1; with whole
// hours (paso 2) hour h fills row 2 (h - 1), with half hours row h - 1.
void ImportarFilaHoras(Fuente& dias, int hora) {
  const int paso = MediasHoras != 0 ? 1 : 2;
  for (int r = 0; r < 2 * NumHoras && r < FILAS_HORA; r += paso) {
    if (hora != r / paso + 1) continue;
    FilaHora& fila = TablaHoras[r];
    const std::string etiqueta = dias.Texto("TEXTOHOR");
    const std::string desde = dias.Texto("HORADESDE");
    const std::string minutos = dias.Texto("MINUTOS");
    // Start times and lengths keep at most 9 characters in the settings.
    if (!etiqueta.empty()) cp1252::copyToField(fila.Etiqueta, sizeof fila.Etiqueta, etiqueta);
    if (!desde.empty()) cp1252::copyToField(fila.Inicio, 10, desde);
    if (!minutos.empty()) cp1252::copyToField(fila.Duracion, 10, minutos);
  }
}

void ImportarDiasHoras(Fuente& dias) {
  dbf::Cursor& fuente = dias.Tabla();
  for (fuente.first(); !fuente.eof(); fuente.next()) {
    const std::optional<int> dia = importar::LeerEntero(dias.Texto("DIA"));
    const std::string nombre = dias.Texto("TEXTODIA");
    if (dia && *dia >= 1 && *dia <= DIAS_SEMANA && !nombre.empty())
      cp1252::copyToField(NombresDias[*dia - 1], TAM_NOMBRE_DIA, nombre);
    const std::optional<int> hora = importar::LeerEntero(dias.Texto("HORA"));
    if (hora && *hora > 0) ImportarFilaHoras(dias, *hora);
  }
}

}  // namespace

int ImportardatosGestion() {
  importar::Maestras maestras;
  importar::Fuente asigt(CarpetaTemporal(), "ASIGT.DBF", "ASIGT");
  importar::Fuente dias(CarpetaTemporal(), "DIASHORAST.DBF", "DIASHORAST");
  std::string fallo = maestras.Comprobar();
  if (fallo.empty() && asigt.Existe())
    fallo = asigt.Abrir(
        {{"CASIG"}, {"CPROF"}, {"CGRUP"}, {"CAULA"}, {"HORAS", Lectura::Numero}, {"SESIONES"}});
  if (fallo.empty() && dias.Existe())
    fallo = dias.Abrir({{"DIA"}, {"TEXTODIA"}, {"HORA"}, {"HORADESDE"}, {"MINUTOS"}});
  if (!fallo.empty()) {
    importar::AvisarImportacionCancelada(fallo);
    return 0;
  }
  importar::AperturaImportacion();
  bool bien = maestras.Importar();
  if (bien && asigt.Existe()) bien = ImportarAsigT(asigt);
  if (bien && dias.Existe()) ImportarDiasHoras(dias);
  importar::CierreImportacion();
  return bien ? 1 : 0;
}

}  // namespace zel
