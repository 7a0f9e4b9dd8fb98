#pragma once
// The day-and-hour table of the scratch folder (DiasHorast), which the
// translators read to learn the names of the days and the start, end and
// length of every hour row. The export brings each record of the week up to
// date and appends the ones missing.

#include <optional>
#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {

// The minutes text of an hour row read as a number ("55", "52.5"); nothing
// when it is no number.
std::optional<double> LeerMinutos(const std::string& texto);

// A time of day "H:mm" or "HH:mm" (seconds allowed and ignored) in minutes
// from midnight; 0 when it cannot be read, as a blank start reads.
int MinutosDelDia(const std::string& hora);

// The end time of a row starting at `inicio` and lasting `minutos`: a
// 24-hour "H:mm" text whatever the locale, past midnight wrapping round.
std::string HoraHasta(const std::string& inicio, double minutos);

// A "0" put in front of a time shorter than 5 characters ("8:30" -> "08:30").
std::string ConCeroInicial(const std::string& hora);

// Whether the scratch folder holds the table; the check below and the
// writing do nothing without one.
bool HayDiasHoras(const dbf::Database& temporal);

// Checks, before anything is written, that the table opens with the fields
// the export sets and that the minutes of every row of the week are numbers.
dbf::Status ComprobarDiasHoras(const dbf::Database& temporal);

// Edits every record of each day and hour of the week and appends one where
// none matched (the table was checked first).
dbf::Status ExportarDiasHoras(const dbf::Database& temporal);

}  // namespace zel
