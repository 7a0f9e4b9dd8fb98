/*
 * Carries subject names between the model's records and their table, in both directions. Writing
 * normalises each record's colours, in the record as well as in the row, and numbers the rows as
 * it goes. Reading frees every record first and then fills those that have a row, so the table
 * alone decides which names exist afterwards. The record reader also consults the assignment
 * lines, which should therefore be in the model before names are read.
 */
#include "dataentry/PuenteNomAsg.h"

#include <cstring>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Zeroing the bytes empties the texts and clears the numbers. ID is then set apart because 0 is a
// valid record id and would make the record look used.
void VaciarNomAsig(NomAsig& registro) {
  std::memset(&registro, 0, sizeof registro);
  registro.ID = SIN_VALOR;
}

// Lines whose ID is SIN_VALOR are free and do not count, and without a line array no name is in
// use.
bool UsadaComoActividad(int k) {
  for (int l = 0; Lineas != nullptr && l < NumLineas && l < CapLineas; ++l)
    if (Lineas[l].ID != SIN_VALOR && Lineas[l].IdActiv == k) return true;
  return false;
}

}  // namespace

void CargarTablaNomAsg() {
  if (DataMod == nullptr || NomAsignaturas == nullptr) return;
  TablaDatos& tabla = DataMod->TablaNomAsg;
  tabla.Cerrar();
  DataMod->TablaNomAsgList.Cerrar();
  if (!AbrirVaciada(tabla)) return;
  tabla.disableControls();
  {
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    int numero = 0;
    for (int i = 0; i < NumNomAsig && i < CapNomAsig; ++i) {
      NomAsig& registro = NomAsignaturas[i];
      if (registro.ID >= CapNomAsig) continue;
      FilaNomAsig[registro.ID] = i + 1;
      // Done before the row is filled, so that record and row hold the same colours.
      NormalizarColores(registro.COLORFONDO, registro.ESTILOFOND, registro.COLORFUENT, i);
      if (!Comprobado(tabla.append(), tabla)) return DescartarCargaIncompleta(tabla);
      // Counts written rows rather than records, so N has no gaps: if the second of three records
      // is skipped, the other two get 1 and 2.
      tabla.setFieldInt("N", ++numero);
      tabla.setFieldInt("ID", registro.ID);
      tabla.setFieldString("NOMBRE", TextoDe(registro.NOMBRE));
      tabla.setFieldString("ABREV", TextoDe(registro.ABREV));
      tabla.setFieldString("ABREV8", TextoDe(registro.ABREV8));
      tabla.setFieldInt("POND", registro.POND);
      tabla.setFieldInt("ACTIV", registro.ACTIV);
      tabla.setFieldString("COLORFONDO", std::to_string(registro.COLORFONDO));
      tabla.setFieldInt("ESTILOFOND", registro.ESTILOFOND);
      tabla.setFieldString("COLORFUENT", std::to_string(registro.COLORFUENT));
      if (!Comprobado(tabla.post(), tabla)) return DescartarCargaIncompleta(tabla);
    }
  }
  tabla.first();
  tabla.enableControls();
  Comprobado(DataMod->TablaNomAsgList.Abrir(), DataMod->TablaNomAsgList.Archivo());
}

void LeerTablaNomAsg() {
  if (DataMod == nullptr || NomAsignaturas == nullptr) return;
  TablaDatos& tabla = DataMod->TablaNomAsg;
  if (!tabla.Abrir()) return;
  GrabarPendiente(tabla);
  // Taken before the walk moves the cursor, so the user's row can be restored afterwards.
  const dbf::Bookmark actual = tabla.bookmark();
  // Frees the full capacity, not just the counted records. With an empty table the model ends up
  // without any names.
  for (int i = 0; i < CapNomAsig; ++i) VaciarNomAsig(NomAsignaturas[i]);
  NumNomAsig = 0;
  tabla.disableControls();
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    const int64_t id = tabla.fieldAsInt("ID");
    if (id >= 0 && id < CapNomAsig) LeerRegistroNomAsg(tabla, static_cast<int>(id));
  }
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  ComprobarNomAsg();
  serviciosShell().AjustarPaneles();
}

// Also works for a single row: the record is cleared first, so nothing of its former content
// survives, and the count grows if k lies beyond it.
void LeerRegistroNomAsg(dbf::Cursor& tabla, int k) {
  if (NomAsignaturas == nullptr || k < 0 || k >= CapNomAsig) return;
  NomAsig& registro = NomAsignaturas[k];
  VaciarNomAsig(registro);
  CopiarDeFila(registro.ABREV, tabla, "ABREV");
  registro.ID = k;
  // The position is taken from the N column, unlike the entity reader, which counts rows.
  FilaNomAsig[k] = static_cast<int>(tabla.fieldAsInt("N"));
  CopiarDeFila(registro.NOMBRE, tabla, "NOMBRE");
  CopiarDeFila(registro.ABREV8, tabla, "ABREV8");
  // Only the low byte is kept, so a weight of 300 in the table is read as 44.
  registro.POND = static_cast<uint8_t>(tabla.fieldAsInt("POND") & 0xFF);
  registro.ACTIV = static_cast<int32_t>(tabla.fieldAsInt("ACTIV"));
  // Overrides the row's own flag, since a line already refers to this name as its activity.
  if (UsadaComoActividad(k)) registro.ACTIV = 1;
  registro.COLORFONDO = EnteroDeTexto(tabla.fieldAsString("COLORFONDO"));
  registro.ESTILOFOND = static_cast<int32_t>(tabla.fieldAsInt("ESTILOFOND"));
  registro.COLORFUENT = EnteroDeTexto(tabla.fieldAsString("COLORFUENT"));
  NormalizarColores(registro.COLORFONDO, registro.ESTILOFOND, registro.COLORFUENT, k);
  if (k >= NumNomAsig) NumNomAsig = k + 1;
}

}  // namespace zel
