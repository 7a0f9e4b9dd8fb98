/*
 * Moves department lines between the AsigDeparts records and TablaAsigDepart, and works out their
 * hours. Loading empties the table and appends one row for each record whose ID is within
 * capacity; reading frees the records and refills them from the rows, with the ID column deciding
 * which record a row belongs to. Both directions do nothing without DataMod and AsigDeparts. The
 * recalculation writes THORAS into the rows, not into the records.
 */
#include "dataentry/PuenteAsigDepart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "storage/EventosModelo.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"

namespace zel {

int NumeroLineaDepart[1000] = {};

namespace {

// The program's one reset forgets the numbers last read.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(
    [] { std::fill(std::begin(NumeroLineaDepart), std::end(NumeroLineaDepart), 0); });

// Equals the length of NumeroLineaDepart, which the row reader indexes by record id; raising this
// alone would let that write run past the array.
constexpr int kLimiteFilas = 1000;

std::string Sufijo(int n) { return std::to_string(n + 1); }

// Fills the row the caller has just appended and leaves the posting to it. Array positions count
// from 0 and columns from 1, so PR[0], NGR[0] and GR[0] land in PR1, NGR1 and GR1.
void EscribirFila(dbf::Cursor& tabla, const RegAsigDepart& registro, int numero) {
  tabla.setFieldInt("N", numero);
  tabla.setFieldInt("ID", registro.ID);
  tabla.setFieldString("DEPART", TextoDe(registro.DEPART));
  tabla.setFieldBool("MARCA", registro.MARCA != 0);
  tabla.setFieldString("ASIG", TextoDe(registro.ASIG));
  tabla.setFieldString("NIVEL", TextoDe(registro.NIVEL));
  tabla.setFieldString("CURSO", TextoDe(registro.CURSO));
  tabla.setFieldString("NHORAS", TextoDe(registro.NHORAS));
  tabla.setFieldString("SESI", TextoDe(registro.SESI));
  tabla.setFieldString("TIPO", TextoCaracter(registro.TIPO));
  tabla.setFieldInt("NGRUPOS", registro.NGRUPOS);
  tabla.setFieldInt("THORAS", registro.THORAS);
  tabla.setFieldString("GRUPOS", TextoDe(registro.GRUPOS));
  tabla.setFieldBool("PROFINDET", registro.PROFINDET != 0);
  for (int n = 0; n < PROFES_POR_ASIG; ++n) {
    tabla.setFieldString("PR" + Sufijo(n), TextoDe(registro.PR[n]));
    tabla.setFieldString("NGR" + Sufijo(n), std::to_string(registro.NGR[n]));
    tabla.setFieldString("GR" + Sufijo(n), TextoDe(registro.GR[n]));
  }
}

}  // namespace

void CargarTablaAsigDepart() {
  if (DataMod == nullptr || AsigDeparts == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigDepart;
  tabla.Cerrar();
  if (!AbrirVaciada(tabla)) return;
  tabla.disableControls();
  {
    // Stays in force through the early returns below, so discarding a half-filled table runs under
    // it too.
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    int numero = 0;
    for (int i = 0; i < NumAsigDepart && i < CapAsigDepart; ++i) {
      const RegAsigDepart& registro = AsigDeparts[i];
      // A skipped record uses up no row number: if records 0 and 2 pass and 1 does not, N runs 1,
      // 2 while ID keeps 0 and 2.
      if (registro.ID >= CapAsigDepart) continue;
      if (!Comprobado(tabla.append(), tabla)) return DescartarCargaIncompleta(tabla);
      EscribirFila(tabla, registro, ++numero);
      if (!Comprobado(tabla.post(), tabla)) return DescartarCargaIncompleta(tabla);
    }
  }
  tabla.first();
  tabla.enableControls();
}

void LeerTablaAsigDepart() {
  if (DataMod == nullptr || AsigDeparts == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigDepart;
  if (!tabla.Abrir()) return;
  // A row still being edited is posted before the records are freed, so the walk below reads it as
  // a finished row.
  GrabarPendiente(tabla);
  const dbf::Bookmark actual = tabla.bookmark();
  // Freeing everything first is what removes a record whose row was deleted. It also means that a
  // row the reader rejects leaves its record free.
  for (int i = 0; i < CapAsigDepart; ++i) LiberarAsigDepart(i);
  tabla.disableControls();
  const std::string filtro = tabla.filterText();
  const bool filtrada = tabla.filtered();
  // With the filter on, the walk would miss the hidden rows, and their records, already freed,
  // would be lost.
  tabla.setFiltered(false);
  NumAsigDepart = 0;
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    const int64_t id = tabla.fieldAsInt("ID");
    if (id < 0 || id >= kLimiteFilas) continue;
    LeerRegistroAsigDepart(tabla, static_cast<int>(id));
  }
  Comprobado(tabla.setFilter(filtro), tabla.tableName());
  tabla.setFiltered(filtrada);
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  serviciosShell().AjustarPaneles();
}

void LeerRegistroAsigDepart(dbf::Cursor& tabla, int i) {
  if (AsigDeparts == nullptr || i < 0 || i >= kLimiteFilas || i >= CapAsigDepart) return;
  const std::string asignatura = tabla.fieldAsString("ASIG");
  // Must come before the record is freed, so that a rejected row changes nothing in it.
  if (asignatura == "-" || asignatura.empty() || asignatura == ".") return;
  LiberarAsigDepart(i);
  RegAsigDepart& registro = AsigDeparts[i];
  registro.ID = i;
  NumeroLineaDepart[i] = static_cast<int>(tabla.fieldAsInt("N"));
  registro.MARCA = tabla.fieldAsBool("MARCA") ? 1 : 0;
  CopiarDeFila(registro.DEPART, tabla, "DEPART");
  cp1252::copyToField(registro.ASIG, sizeof registro.ASIG, asignatura);
  CopiarDeFila(registro.NIVEL, tabla, "NIVEL");
  CopiarDeFila(registro.CURSO, tabla, "CURSO");
  CopiarDeFila(registro.NHORAS, tabla, "NHORAS");
  CopiarDeFila(registro.SESI, tabla, "SESI");
  CopiarDeFila(registro.GRUPOS, tabla, "GRUPOS");
  // The look-up uses the text already cut to the field's width, so the id matches the name the
  // record stores.
  registro.IdAsig = BuscaNomAsig(registro.ASIG, -1);
  registro.TIPO = PrimerCaracter(tabla, "TIPO");
  registro.NGRUPOS = static_cast<int32_t>(tabla.fieldAsInt("NGRUPOS"));
  // The record holds whole hours, cut towards zero: 7.5 in the row becomes 7.
  registro.THORAS = static_cast<int32_t>(std::trunc(tabla.fieldAsDouble("THORAS")));
  registro.PROFINDET = tabla.fieldAsBool("PROFINDET") ? 1 : 0;
  for (int n = 0; n < PROFES_POR_ASIG; ++n) {
    CopiarDeFila(registro.PR[n], tabla, ("PR" + Sufijo(n)).c_str());
    // A pattern answers INDETERMINADO, which names no teacher: the position
    // then keeps its text only, like an abbreviation of no teacher.
    const int id = IdEntidad(Profes, &NumProfes, registro.PR[n]);
    if (id == SIN_VALOR) continue;
    registro.IdsProf[n] = id;
    registro.NGR[n] = EnteroDeTexto(tabla.fieldAsString("NGR" + Sufijo(n)));
    CopiarDeFila(registro.GR[n], tabla, ("GR" + Sufijo(n)).c_str());
  }
  // The count follows the highest id, not the number of rows: ids 0 and 5 alone give 6, with free
  // records between them.
  if (NumAsigDepart < i + 1) NumAsigDepart = i + 1;
}

// HorasAMedias counts half hours, hence the 0.5: if it gives 5 for a line of 3 groups, the total
// is 3 x 5 x 0.5 = 7.5.
double HorasTotalesDepart(const char* nhoras, int ngrupos) {
  return ngrupos * HorasAMedias(nhoras) * 0.5;
}

double RecalcularHorasDepart(dbf::Cursor& tabla) {
  if (DataMod == nullptr || !tabla.isOpen()) return 0;
  const dbf::Bookmark actual = tabla.bookmark();
  tabla.disableControls();
  double total = 0;
  {
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    // The list is complete before the first post, so a row that changes place when THORAS is
    // written is neither missed nor added twice.
    for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
      if (!tabla.gotoBookmark(fila)) continue;
      const std::string nhoras = tabla.fieldAsString("NHORAS");
      const double horas =
          HorasTotalesDepart(nhoras.c_str(), static_cast<int>(tabla.fieldAsInt("NGRUPOS")));
      if (Comprobado(tabla.edit(), tabla)) {
        tabla.setFieldDouble("THORAS", horas);
        Comprobado(tabla.post(), tabla);
      }
      total += horas;
    }
  }
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  return total;
}

std::string TextoHoras(double horas) {
  char texto[32];
  // Takes the first number of decimals that reads back as the same double: 7.5 prints as "8" with
  // none, which differs, then as "7.5", which matches. A value such as 1/3 matches at no step up
  // to six and falls to "%g", giving "0.333333".
  for (int decimales = 0; decimales <= 6; ++decimales) {
    std::snprintf(texto, sizeof texto, "%.*f", decimales, horas);
    if (std::strtod(texto, nullptr) == horas) return texto;
  }
  std::snprintf(texto, sizeof texto, "%g", horas);
  return texto;
}

}  // namespace zel
