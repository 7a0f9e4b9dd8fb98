/*
 * Keeps the teacher-subject records and TablaAsigProf in step, and creates the records that '*'
 * lines call for. Loading writes the records into an emptied table; reading frees them all,
 * refills them by the ID of each row and only then has the whole set checked. The creation step
 * works on the model alone, comparing subject, level and course so that no combination gets a
 * second record. The records it adds reach the table at the next load.
 */
#include "dataentry/PuenteAsigProf.h"

#include <cstring>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "storage/EventosModelo.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

std::string Sufijo(int k) { return std::to_string(k + 1); }

// Matches on all three values; a subject taught at another level or course does not count. Both
// texts must end in a zero byte, as strcmp reads up to it.
bool ExisteAsigProf(int asignatura, const char* nivel, const char* curso) {
  for (int r = 0; r < NumAsigProf && r < CapAsigProf; ++r) {
    const RegAsigProf& registro = AsigProfs[r];
    if (registro.ID == SIN_VALOR || registro.IdAsig != asignatura) continue;
    if (std::strcmp(registro.NIVEL, nivel) == 0 && std::strcmp(registro.CURSO, curso) == 0)
      return true;
  }
  return false;
}

// Expects an appended row and does not post it. A count of 0 leaves its NGR cell empty, which
// EnteroDeTexto reads back as 0.
void EscribirFila(dbf::Cursor& tabla, const RegAsigProf& registro, int numero) {
  tabla.setFieldInt("N", numero);
  tabla.setFieldInt("ID", registro.ID);
  tabla.setFieldString("ASIG", TextoDe(registro.ASIG));
  tabla.setFieldString("NIVEL", TextoDe(registro.NIVEL));
  tabla.setFieldString("CURSO", TextoDe(registro.CURSO));
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    tabla.setFieldString("PR" + Sufijo(k), TextoDe(registro.PR[k]));
    tabla.setFieldString("NGR" + Sufijo(k), TextoNoCero(registro.NGR[k]));
  }
}

}  // namespace

void CrearAsigProfIndeterminados() {
  if (Lineas == nullptr || AsigProfs == nullptr || Grupos == nullptr) return;
  for (int l = 0; l < NumLineas && l < CapLineas; ++l) {
    const LineaAsig& linea = Lineas[l];
    if (linea.ID == SIN_VALOR || linea.PROF[0] != '*') continue;
    // Level and course come from the group, so a line without a valid group cannot say which
    // record it needs.
    if (linea.IdGrupo < 0 || linea.IdGrupo >= CapGrupos) continue;
    const HorarioEntidad& grupo = Grupos[linea.IdGrupo];
    char nivel[6];
    char curso[4];
    // Local copies give ExisteAsigProf terminated texts to compare. They are later copied whole by
    // the size of the record's fields, so these buffers must not become shorter than NIVEL and
    // CURSO.
    cp1252::copyToField(nivel, sizeof nivel, cp1252::fieldText(grupo.NIVEL, sizeof grupo.NIVEL));
    cp1252::copyToField(curso, sizeof curso, cp1252::fieldText(grupo.CURSO, sizeof grupo.CURSO));
    if (ExisteAsigProf(linea.IdAsig, nivel, curso)) continue;
    const int libre = PrimerLibreAsigProf();
    if (libre < 0) break;
    LiberarAsigProf(libre);
    RegAsigProf& registro = AsigProfs[libre];
    registro.ID = libre;
    registro.IdAsig = linea.IdAsig;
    std::memcpy(registro.ASIG, linea.ASIG, sizeof registro.ASIG);
    std::memcpy(registro.NIVEL, nivel, sizeof registro.NIVEL);
    std::memcpy(registro.CURSO, curso, sizeof registro.CURSO);
    // Raising the count at once lets ExisteAsigProf see the new record, so a second '*' line with
    // the same subject, level and course does not add another.
    if (NumAsigProf < libre + 1) NumAsigProf = libre + 1;
  }
}

void CargarTablaAsigProf() {
  if (DataMod == nullptr || AsigProfs == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigProf;
  tabla.Cerrar();
  if (!AbrirVaciada(tabla)) return;
  tabla.disableControls();
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  int numero = 0;
  for (int r = 0; r < NumAsigProf && r < CapAsigProf; ++r) {
    const RegAsigProf& registro = AsigProfs[r];
    // Passes over records whose ID is no valid index, before it is used as one in FilaAsigProf.
    if (registro.ID >= CapAsigProf) continue;
    FilaAsigProf[registro.ID] = r + 1;
    if (!Comprobado(tabla.append(), tabla)) return DescartarCargaIncompleta(tabla);
    EscribirFila(tabla, registro, ++numero);
    if (!Comprobado(tabla.post(), tabla)) return DescartarCargaIncompleta(tabla);
  }
  tabla.first();
  tabla.enableControls();
}

void LeerTablaAsigProf() {
  if (DataMod == nullptr || AsigProfs == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigProf;
  if (!tabla.Abrir()) return;
  GrabarPendiente(tabla);
  const dbf::Bookmark actual = tabla.bookmark();
  // Records are freed before any row is read, so those without a row do not stay behind.
  for (int r = 0; r < CapAsigProf; ++r) LiberarAsigProf(r);
  tabla.disableControls();
  Marco().TablaActual = &tabla;
  NumAsigProf = 0;
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    const int64_t id = tabla.fieldAsInt("ID");
    if (id >= 0 && id < CapAsigProf) LeerRegistroAsigProf(tabla, static_cast<int>(id));
  }
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  // Runs once every row is in, so the check sees the complete set and the final NumAsigProf.
  ComprobarAsigProf();
  serviciosShell().AjustarPaneles();
}

void LeerRegistroAsigProf(dbf::Cursor& tabla, int k) {
  if (AsigProfs == nullptr || k < 0 || k >= CapAsigProf) return;
  const std::string asignatura = tabla.fieldAsString("ASIG");
  // Returns before LiberarAsigProf, which would otherwise wipe the record for a row that is not
  // going to fill it.
  if (asignatura == "-" || asignatura.empty() || asignatura == ".") return;
  LiberarAsigProf(k);
  RegAsigProf& registro = AsigProfs[k];
  registro.ID = k;
  FilaAsigProf[k] = static_cast<int>(tabla.fieldAsInt("N"));
  cp1252::copyToField(registro.ASIG, sizeof registro.ASIG, asignatura);
  registro.IdAsig = BuscaNomAsig(registro.ASIG, -1);
  CopiarDeFila(registro.NIVEL, tabla, "NIVEL");
  CopiarDeFila(registro.CURSO, tabla, "CURSO");
  for (int p = 0; p < PROFES_POR_ASIG; ++p) {
    std::string texto = tabla.fieldAsString("PR" + Sufijo(p));
    // Only a lone "*" is emptied; a longer text containing one is stored as it stands, though it
    // resolves to a teacher only if the look-up gives a real record.
    if (texto == "*") texto.clear();
    cp1252::copyToField(registro.PR[p], sizeof registro.PR[p], texto);
    registro.IdsProf[p] = IdEntidad(Profes, &NumProfes, registro.PR[p]);
    // The number of groups is kept in one byte: 12 stays 12, while 300 keeps its low eight bits
    // and becomes 44. Without a teacher the cell is not read and the value left by LiberarAsigProf
    // stands.
    if (registro.IdsProf[p] != SIN_VALOR)
      registro.NGR[p] =
          static_cast<uint8_t>(EnteroDeTexto(tabla.fieldAsString("NGR" + Sufijo(p))) & 0xFF);
  }
  // Covers the highest id read, so rows may come in any order and gaps between ids stay inside the
  // count.
  if (k >= NumAsigProf) NumAsigProf = k + 1;
}

}  // namespace zel
