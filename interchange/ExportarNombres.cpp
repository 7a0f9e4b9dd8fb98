// The name tables of the scratch folder: each work table's names whose
// abbreviation the interchange table does not hold yet are appended to it, so
// that a translator finds every name the solution table uses. Existing
// records are never changed, and the undetermined teacher and room ("*") are
// never handed on.

#include <set>
#include <utility>
#include <vector>

#include "interchange/CamposIntercambio.h"
#include "interchange/Exportar.h"

namespace zel {
namespace {

// One interchange table with the work table that feeds it. The work side has no key field of its
// own here because Completar reads ABREV from every work table; `clave` only says where that
// abbreviation sits in the interchange table.
struct TablaNombres {
  const char* intercambio;
  const char* trabajo;
  const char* clave;  // the abbreviation's field in the interchange table
  std::vector<std::pair<const char*, const char*>> campos;  // interchange <- work
  bool sinAsterisco;
};

// In each entry `clave` is also a target in `campos`, filled from ABREV. Keep that when adding a
// table: otherwise appended records would lack their key, and the next export would append the
// same names again.
const std::vector<TablaNombres>& Tablas() {
  static const std::vector<TablaNombres> tablas = {
      {"AsigNomt",
       "nomasg",
       "COD",
       {{"NOMBRE", "NOMBRE"}, {"COD", "ABREV"}, {"CODLARGO", "ABREV8"}},
       false},
      {"GRUPOST",
       "grup",
       "ABREV",
       {{"ABREV", "ABREV"},
        {"TURNO", "TURNO"},
        {"NIVEL", "NIVEL"},
        {"CURSO", "CURSO"},
        {"GRUPO", "GRUPO"}},
       false},
      {"proft",
       "prof",
       "ABREV",
       {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"DEPART", "DEPART"}},
       true},
      {"AULAT",
       "aula",
       "ABREV",
       {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"EDIFICIO", "EDIFICIO"}},
       true},
  };
  return tablas;
}

// Appends the missing names of one table. If the interchange table holds MAT and the work table
// holds MAT, FIS and FIS, one FIS record is added and MAT keeps its old fields.
dbf::Status Completar(const TablaNombres& t, const dbf::Database& programa,
                      const dbf::Database& temporal) {
  dbf::Cursor destino;
  if (dbf::Status abierta = destino.open(temporal, t.intercambio); !abierta) return abierta;
  std::set<std::string> presentes;
  for (destino.first(); !destino.eof(); destino.next())
    presentes.insert(destino.fieldAsString(t.clave));
  dbf::Cursor origen;
  if (dbf::Status abierta = origen.open(programa, t.trabajo); !abierta) return abierta;
  for (origen.first(); !origen.eof(); origen.next()) {
    const std::string abrev = origen.fieldAsString("ABREV");
    // The comparison is exact, so abbreviations that differ only in case count as two names.
    if ((t.sinAsterisco && abrev == "*") || presentes.count(abrev) != 0) continue;
    bool hecho = destino.append();
    // After the first field that cannot be set, the && skips the remaining ones and the record is
    // not posted.
    for (const auto& [campoDestino, campoOrigen] : t.campos)
      hecho = hecho && destino.setFieldString(campoDestino, origen.fieldAsString(campoOrigen));
    if (!hecho || !destino.post()) {
      // The reason is read before cancel() so that it belongs to the failed write. Records posted
      // earlier in the loop stay in the table.
      std::string motivo = destino.lastError();
      destino.cancel();
      return dbf::Status::failure(motivo.empty() ? t.intercambio : motivo);
    }
    // Keeps an abbreviation that occurs twice in the work table from being appended twice.
    presentes.insert(abrev);
  }
  return dbf::Status::success();
}

}  // namespace

// Writes nothing, so it can run before any export step.
dbf::Status ComprobarNombresIntercambio(const dbf::Database& programa,
                                        const dbf::Database& temporal) {
  for (const TablaNombres& t : Tablas()) {
    if (!temporal.tableExists(t.intercambio)) continue;
    // ABREV is asked for whatever `campos` lists, since Completar depends on it to compare.
    std::vector<std::string> intercambio, trabajo{"ABREV"};
    for (const auto& [campoDestino, campoOrigen] : t.campos) {
      intercambio.emplace_back(campoDestino);
      trabajo.emplace_back(campoOrigen);
    }
    if (dbf::Status bien = ComprobarCamposTabla(temporal, t.intercambio, intercambio); !bien)
      return bien;
    if (dbf::Status bien = ComprobarCamposTabla(programa, t.trabajo, trabajo); !bien) return bien;
  }
  return dbf::Status::success();
}

// Stops at the first table that fails; the tables completed before it keep their new records.
dbf::Status ExportarNombresIntercambio(const dbf::Database& programa,
                                       const dbf::Database& temporal) {
  for (const TablaNombres& t : Tablas()) {
    if (!temporal.tableExists(t.intercambio)) continue;
    if (dbf::Status bien = Completar(t, programa, temporal); !bien) return bien;
  }
  return dbf::Status::success();
}

}  // namespace zel
