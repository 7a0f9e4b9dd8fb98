/*
 * Brings the DiasHorast table into line with the week set up in TablaHoras, NumDias and NumHoras.
 * FilasSemana turns those settings into a list of day and hour rows, which both the check and the
 * export walk. For each one, the export updates the matching records or appends a new one, and
 * EscribirComunes fills the fields the two cases share. ComprobarDiasHoras has to run first,
 * because the export itself takes unreadable minutes as 0.
 */
#include "interchange/DiasHorasExportados.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dataentry/PuenteComun.h"
#include "interchange/CamposIntercambio.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "storage/Configuracion.h"

namespace zel {
namespace {

constexpr const char* kTabla = "DiasHorast";

std::string Recortado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// One day and hour row of the week as the table names them.
struct FilaSemana {
  int dia;     // from 1
  int fila;    // row of TablaHoras
  int numero;  // hour number (in half hours with half hours in use)
  std::string Dia() const { return std::to_string(dia); }
  std::string Hora() const { return std::to_string(numero); }
};

// Without half hours only the even rows of TablaHoras are taken: 6 hours give rows 0, 2 ... 10,
// numbered 1 to 6. With them, rows 0 to 11 become 1 to 12. The FILAS_HORA bound keeps the index
// inside the table.
std::vector<FilaSemana> FilasSemana() {
  const int paso = MediasHoras != 0 ? 1 : 2;
  std::vector<FilaSemana> filas;
  for (int d = 1; d <= NumDias; ++d)
    for (int r = 0; r < 2 * NumHoras && r < FILAS_HORA; r += paso)
      filas.push_back({d, r, r / paso + 1});
  return filas;
}

// The error text is taken before cancel, which could otherwise replace it.
dbf::Status Fallo(dbf::Cursor& tabla) {
  std::string motivo = tabla.lastError();
  tabla.cancel();
  return dbf::Status::failure(motivo.empty() ? kTabla : motivo);
}

// With `editado`, times get their leading zero and TEXTOHOR is set; an appended record keeps the
// time as typed, "8:30" and not "08:30".
bool EscribirComunes(dbf::Cursor& tabla, const FilaSemana& f, bool editado) {
  const FilaHora& hora = TablaHoras[f.fila];
  const std::string inicio = TextoDe(hora.Inicio);
  const std::string minutos = TextoDe(hora.Duracion);
  bool hecho = tabla.setFieldString("TEXTODIA", NombreDia(f.dia - 1)) &&
               tabla.setFieldString("HORADESDE", editado ? ConCeroInicial(inicio) : inicio) &&
               tabla.setFieldString("MINUTOS", minutos);
  // A result of 0 means a blank or unreadable start, but also midnight; in all these cases
  // HORAHASTA is not set.
  if (hecho && MinutosDelDia(inicio) != 0) {
    const std::string fin = HoraHasta(inicio, LeerMinutos(minutos).value_or(0));
    hecho = tabla.setFieldString("HORAHASTA", editado ? ConCeroInicial(fin) : fin);
  }
  // TEXTOHOR is not among the fields ComprobarDiasHoras demands, so a table may lack it.
  if (hecho && editado && tabla.hasField("TEXTOHOR"))
    hecho = tabla.setFieldString("TEXTOHOR", TextoDe(hora.Etiqueta));
  return hecho;
}

}  // namespace

std::optional<double> LeerMinutos(const std::string& texto) {
  std::string limpio = Recortado(texto);
  for (char& c : limpio)
    if (c == ',') c = '.';
  if (limpio.empty()) return std::nullopt;
  char* fin = nullptr;
  const double valor = std::strtod(limpio.c_str(), &fin);
  // The whole text must be a number: " 52,5 " gives 52.5, but "55 min" gives nothing. Infinity and
  // NaN, which strtod accepts, are refused too.
  if (fin == nullptr || *fin != '\0' || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

int MinutosDelDia(const std::string& hora) {
  int h = 0, m = 0, s = 0;
  char resto = 0;
  const std::string texto = Recortado(hora);
  const int leidos = std::sscanf(texto.c_str(), "%d:%d:%d%c", &h, &m, &s, &resto);
  // A fourth value read means something follows the seconds, so "8:30:15x" gives 0, while
  // "8:30:15" gives 510.
  if (leidos < 2 || leidos > 3 || h < 0 || h > 23 || m < 0 || m > 59) return 0;
  return h * 60 + m;
}

std::string HoraHasta(const std::string& inicio, double minutos) {
  const long total = std::lround(MinutosDelDia(inicio) + minutos);
  // The second modulo brings a negative total back into the day: -10 becomes 1430, "23:50". Going
  // forward, "23:40" plus 55 minutes is 1475, which wraps to 35, "0:35".
  const long enDia = ((total % 1440) + 1440) % 1440;
  char texto[8];
  std::snprintf(texto, sizeof texto, "%ld:%02ld", enDia / 60, enDia % 60);
  return texto;
}

std::string ConCeroInicial(const std::string& hora) { return hora.size() < 5 ? "0" + hora : hora; }

bool HayDiasHoras(const dbf::Database& temporal) { return temporal.tableExists(kTabla); }

dbf::Status ComprobarDiasHoras(const dbf::Database& temporal) {
  if (!HayDiasHoras(temporal)) return dbf::Status::success();
  if (dbf::Status bien = ComprobarCamposTabla(
          temporal, kTabla,
          {"DIA", "HORA", "DIHO", "TEXTODIA", "HORADESDE", "HORAHASTA", "MINUTOS"});
      !bien)
    return bien;
  for (const FilaSemana& f : FilasSemana()) {
    const std::string minutos = TextoDe(TablaHoras[f.fila].Duracion);
    // Half rows are reported under their hour: row 5 is named as hour 3.
    if (!LeerMinutos(minutos))
      return dbf::Status::failure(safeFormat(
          Traducir("SMinutosNoNumero", "Los minutos de la hora %d no son un n\xFAmero: \"%s\"."),
          "Los minutos de la hora %d no son un n\xFAmero: \"%s\".", f.fila / 2 + 1, minutos));
  }
  return dbf::Status::success();
}

dbf::Status ExportarDiasHoras(const dbf::Database& temporal) {
  if (!HayDiasHoras(temporal)) return dbf::Status::success();
  dbf::Cursor tabla;
  if (dbf::Status abierta = tabla.open(temporal, kTabla); !abierta) return abierta;
  for (const FilaSemana& f : FilasSemana()) {
    bool hallado = false;
    // There is no break after a match, so repeated records of the same day and hour are all
    // updated.
    for (tabla.first(); !tabla.eof(); tabla.next()) {
      if (Recortado(tabla.fieldAsString("DIA")) != f.Dia() ||
          Recortado(tabla.fieldAsString("HORA")) != f.Hora())
        continue;
      hallado = true;
      if (!tabla.edit() || !EscribirComunes(tabla, f, true) || !tabla.post()) return Fallo(tabla);
    }
    if (hallado) continue;
    // DIHO joins day and hour number without a separator: day 2, hour 3 is "23". A failure at any
    // step cancels the new row through Fallo.
    if (!tabla.append() || !tabla.setFieldString("DIA", f.Dia()) ||
        !tabla.setFieldString("HORA", f.Hora()) ||
        !tabla.setFieldString("DIHO", f.Dia() + f.Hora()) || !EscribirComunes(tabla, f, false) ||
        !tabla.post())
      return Fallo(tabla);
  }
  return dbf::Status::success();
}

}  // namespace zel
