/*
 * Moves rows between the data module's tables and the model's arrays without a window. The three
 * readers copy the table's current row into the record at the given slot, so the caller has to
 * place the table on the right row first. The two loaders go the other way: they empty a table,
 * append one row for each occupied array entry and leave the table open on its first row.
 * CargandoDatos is set to 1 while they append. Without a DataMod none of them does anything.
 */
#include "storage/VistaDatosEventos.h"

#include <cstdio>
#include <string>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

// N is deduced from the array itself, so the copy limit follows the declared size of each model
// field.
template <std::size_t N>
void CopiarCampo(char (&destino)[N], dbf::Cursor& tabla, const char* campo) {
  cp1252::copyToField(destino, N, tabla.fieldAsString(campo));
}

// The record of `slot` ready to take a row: occupancy kept, ID set, the
// count raised to cover it. Null when the slot is outside the array.
HorarioEntidad* RegistroParaFila(HorarioEntidad* entidades, int capacidad, int& cuenta, int slot) {
  // With a count of 3, slot 5 raises it to 6, so slots 3 and 4 become counted too, whatever they
  // hold; slot 1 leaves it at 3.
  if (entidades == nullptr || slot < 0 || slot >= capacidad) return nullptr;
  HorarioEntidad& registro = entidades[slot];
  registro.ID = slot;
  if (cuenta < slot + 1) cuenta = slot + 1;
  return &registro;
}

// Zero, negative numbers and anything from SIN_VALOR up become an empty text. The rest are padded
// to three digits, so 7 gives "007"; a longer number is not cut.
std::string NumeroConexion(int numero) {
  if (numero <= 0 || numero >= SIN_VALOR) return {};
  char texto[16];
  std::snprintf(texto, sizeof texto, "%03d", numero);
  return texto;
}

// Fills the row that the caller has appended and will post. N is the running number of the row,
// while ID is the line's own.
void EscribirFilaLinea(dbf::Cursor& tabla, const LineaAsig& linea, int numero) {
  tabla.setFieldInt("N", numero);
  tabla.setFieldInt("ID", linea.ID);
  tabla.setFieldString("ASIG", cp1252::fieldText(linea.ASIG, sizeof linea.ASIG));
  tabla.setFieldString("GRUP", cp1252::fieldText(linea.GRUP, sizeof linea.GRUP));
  tabla.setFieldString("PROF", cp1252::fieldText(linea.PROF, sizeof linea.PROF));
  const char* const aulas[] = {linea.AULA0, linea.AULA1, linea.AULA2, linea.AULA3, linea.AULA4};
  // The width is given as 11 because the array holds pointers, and sizeof on one would give the
  // pointer's size instead of the field's.
  for (int k = 0; k < 5; ++k)
    tabla.setFieldString("AULA" + std::to_string(k), cp1252::fieldText(aulas[k], 11));
  tabla.setFieldString("ACTIV", cp1252::fieldText(linea.ACTIV, sizeof linea.ACTIV));
  // A zero character gives a repeat count of 0 and so an empty text; without the test a NUL byte
  // would go into the field. TIPO below follows the same rule.
  tabla.setFieldString("EDIFICIO", std::string(linea.EDIFICIO ? 1 : 0, linea.EDIFICIO));
  tabla.setFieldString("NALUM", linea.NALUM > 0 ? std::to_string(linea.NALUM) : std::string());
  tabla.setFieldString("NHORAS", cp1252::fieldText(linea.NHORAS, sizeof linea.NHORAS));
  tabla.setFieldString("SESI", cp1252::fieldText(linea.SESI, sizeof linea.SESI));
  tabla.setFieldString("TIPO", std::string(linea.TIPO ? 1 : 0, linea.TIPO));
  tabla.setFieldString("NCON", NumeroConexion(linea.NCON));
  tabla.setFieldString("NCONFLEX", NumeroConexion(linea.NCONFLEX));
  tabla.setFieldString("NIVELCON", linea.NIVELCON > 0 && linea.NIVELCON < SIN_VALOR
                                       ? std::to_string(linea.NIVELCON)
                                       : "");
  tabla.setFieldString("SESICON", cp1252::fieldText(linea.SESICON, sizeof linea.SESICON));
}

void EscribirFilaAsigProf(dbf::Cursor& tabla, const RegAsigProf& registro, int numero) {
  tabla.setFieldInt("N", numero);
  tabla.setFieldInt("ID", registro.ID);
  tabla.setFieldString("ASIG", cp1252::fieldText(registro.ASIG, sizeof registro.ASIG));
  tabla.setFieldString("NIVEL", cp1252::fieldText(registro.NIVEL, sizeof registro.NIVEL));
  tabla.setFieldString("CURSO", cp1252::fieldText(registro.CURSO, sizeof registro.CURSO));
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    // Field names count from 1 and the arrays from 0: PR[0] and NGR[0] go to PR1 and NGR1.
    const std::string sufijo = std::to_string(k + 1);
    tabla.setFieldString("PR" + sufijo, cp1252::fieldText(registro.PR[k], sizeof registro.PR[k]));
    tabla.setFieldString("NGR" + sufijo,
                         registro.NGR[k] ? std::to_string(registro.NGR[k]) : std::string());
  }
}

}  // namespace

// A slot outside Profes changes nothing. Inside it, only ID and the fields read below change, and
// the rest of the record keeps its values.
void DatosSinVentana::LeerRegistroProf(int slot) {
  if (DataMod == nullptr) return;
  dbf::Cursor& tabla = DataMod->TablaProf;
  HorarioEntidad* registro = RegistroParaFila(Profes, CapProfes, NumProfes, slot);
  if (registro == nullptr) return;
  CopiarCampo(registro->ABREV, tabla, "ABREV");
  registro->N = static_cast<int32_t>(tabla.fieldAsInt("N"));
  CopiarCampo(registro->NOMBRE, tabla, "NOMBRE");
  CopiarCampo(registro->DEPART, tabla, "DEPART");
  registro->MAXHDIA = static_cast<int32_t>(tabla.fieldAsInt("MAXHDIA"));
  registro->MINHDIA = static_cast<int32_t>(tabla.fieldAsInt("MINHDIA"));
}

// Same steps as the teacher reader, over Grupos and NumGrupos.
void DatosSinVentana::LeerRegistroGrup(int slot) {
  if (DataMod == nullptr) return;
  dbf::Cursor& tabla = DataMod->TablaGrup;
  HorarioEntidad* registro = RegistroParaFila(Grupos, CapGrupos, NumGrupos, slot);
  if (registro == nullptr) return;
  CopiarCampo(registro->ABREV, tabla, "ABREV");
  registro->N = static_cast<int32_t>(tabla.fieldAsInt("N"));
  CopiarCampo(registro->TURNO, tabla, "TURNO");
  CopiarCampo(registro->NIVEL, tabla, "NIVEL");
  CopiarCampo(registro->CURSO, tabla, "CURSO");
  CopiarCampo(registro->GRUPO, tabla, "GRUPO");
  CopiarCampo(registro->TUTOR, tabla, "TUTOR");
  CopiarCampo(registro->DESCRIP, tabla, "DESCRIP");
  registro->MAXALUM = static_cast<int32_t>(tabla.fieldAsInt("MAXALUM"));
}

// Same steps again, over Aulas and NumAulas.
void DatosSinVentana::LeerRegistroAula(int slot) {
  if (DataMod == nullptr) return;
  dbf::Cursor& tabla = DataMod->TablaAula;
  HorarioEntidad* registro = RegistroParaFila(Aulas, CapAulas, NumAulas, slot);
  if (registro == nullptr) return;
  CopiarCampo(registro->ABREV, tabla, "ABREV");
  registro->N = static_cast<int32_t>(tabla.fieldAsInt("N"));
  CopiarCampo(registro->NOMBRE, tabla, "NOMBRE");
  CopiarCampo(registro->EDIFICIO, tabla, "EDIFICIO");
  registro->MAXALUM = static_cast<int32_t>(tabla.fieldAsInt("MAXALUM"));
}

void DatosSinVentana::CargarTablaAsig() {
  if (DataMod == nullptr) return;
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  // CrearTablaAsig deletes and re-creates the file but closes no table, so both objects on it are
  // closed first. If the creation or the opening fails, the method returns with TablaAsig not
  // loaded.
  DataMod->TablaAsig.Cerrar();
  DataMod->TablaAsigEstruct.Cerrar();
  if (!CrearTablaAsig() || !DataMod->TablaAsig.Abrir()) return;
  int numero = 0;
  for (int l = 0; Lineas != nullptr && l < NumLineas; ++l) {
    // Free entries are skipped and numero grows only for written rows, so N has no gaps: entries 0
    // and 2 in use with 1 free give N 1 and 2.
    if (Lineas[l].ID == SIN_VALOR) continue;
    DataMod->TablaAsig.append();
    EscribirFilaLinea(DataMod->TablaAsig, Lineas[l], ++numero);
    DataMod->TablaAsig.post();
  }
  DataMod->TablaAsig.first();
}

void DatosSinVentana::CargarTablaAsigProf() {
  if (DataMod == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigProf;
  tabla.Cerrar();
  // This table is emptied through the data module, not re-created from its layout as the
  // assignment table is.
  DataMod->VaciarTabla(tabla);
  if (!tabla.Abrir()) return;
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  int numero = 0;
  for (int r = 0; AsigProfs != nullptr && r < NumAsigProf; ++r) {
    if (AsigProfs[r].ID == SIN_VALOR) continue;
    tabla.append();
    EscribirFilaAsigProf(tabla, AsigProfs[r], ++numero);
    tabla.post();
  }
  tabla.first();
}

}  // namespace zel
