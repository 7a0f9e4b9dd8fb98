// The dBase layer: a table of any bytes is opened, walked, searched,
// filtered, edited and opened again; a filter of any text is compiled and
// applied.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "fuzz/checks/ReaderChecks.h"
#include "platform/dbf/Dbf.h"

namespace zel::fuzz {
namespace {

void writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Rows visible from the cursor's first row to its end, reading every field
// of each; -1 when the walk does not end within `limit` rows.
long long walk(dbf::Cursor& c, long long limit) {
  // Exactly limit rows are allowed: with a limit of 5 the fifth row is counted and a sixth gives
  // -1. This turns a cursor that loops into a reported error instead of a hang.
  long long rows = 0;
  for (bool more = c.first(); more && !c.eof(); more = c.next()) {
    if (++rows > limit) return -1;
    for (const dbf::FieldDef& f : c.fieldDefs()) {
      (void)c.fieldAsString(f.name);
      (void)c.fieldAsDouble(f.name);
      (void)c.isBlank(f.name);
    }
  }
  return rows;
}

// A filter on the first field that the filter language accepts for any
// value of that kind.
std::string filterOn(const dbf::FieldDef& f) {
  if (f.isNumeric()) return f.name + " >= 0 OR " + f.name + " < 0";
  if (f.type == 'L') return "NOT " + f.name + " = TRUE";
  return f.name + " <> " + dbf::quoteLiteral("M");
}

// A text that fits the field (a value the cursor must take and give back).
std::string valueFor(const dbf::FieldDef& f) {
  if (f.isNumeric()) return "7";
  if (f.type == 'L') return "T";
  if (f.type == 'D') return "20240131";
  return "ZELFUZZ";
}

}  // namespace

// Works in two passes over the same files: the first cursor explores the table and edits it, the
// second reopens it and is compared with what the first one left. A table that is refused at the
// first opening counts as good behaviour.
std::string checkTable(std::string_view bytes) {
  const std::string folder = scratchFolder() + "/tabla";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);

  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = bytes.find(kTablePartSeparator, start);
    // When no separator is left, the substring runs to the end of the input. Anything after a
    // third separator is dropped. An input of A, two separators and C gives the parts A, empty and
    // C, and the empty one writes no memo file.
    parts.push_back(bytes.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos || parts.size() == 3) break;
    start = at + kTablePartSeparator.size();
  }
  const std::string path = folder + "/t.dbf";
  writeBytes(path, parts[0]);
  if (parts.size() > 1 && !parts[1].empty()) writeBytes(folder + "/t.dbt", parts[1]);
  if (parts.size() > 2 && !parts[2].empty()) writeBytes(folder + "/t.tag", parts[2]);

  // Stays at -1 unless every change was accepted and posted; the comparisons after reopening apply
  // only when it is 0 or more.
  long long liveRows = -1;
  std::string appendedField;
  std::string appendedValue;
  {
    dbf::Cursor c;
    if (!c.openFile(path, "t")) return {};
    // Taken before the append, with two rows of slack; the count after the append allows one more.
    const long long limit = static_cast<long long>(c.recordCount()) + 2;
    if (walk(c, limit) < 0) return "walking the rows does not end";
    for (const dbf::TagDef& tag : c.tagDefs()) {
      if (!c.setIndex(tag.name)) continue;
      if (walk(c, limit) < 0) return "walking tag " + tag.name + " does not end";
      // The search key comes from the tag's own first row so that a hit is possible, with a fixed
      // letter for an empty tag. Search results are ignored: any outcome is allowed as long as the
      // walks end.
      const std::string key = c.first() ? c.fieldAsString(tag.expression) : std::string("A");
      (void)c.findKey(key);
      (void)c.findNearest("M");
      (void)c.findNearest(std::vector<std::string>{key, "Z"});
      if (c.setRange(key, "Z")) {
        if (walk(c, limit) < 0) return "walking a range of tag " + tag.name + " does not end";
        // Lifts the range so that it does not narrow the walks that follow.
        c.cancelRange();
      }
    }
    (void)c.setIndex("");
    if (!c.fieldDefs().empty() && c.setFilter(filterOn(c.fieldDefs().front()))) {
      c.setFiltered(true);
      if (walk(c, limit) < 0) return "walking a filter does not end";
      c.setFiltered(false);
    }

    // Edit the first row, append one and delete nothing: every change that
    // the layer accepts must be there when the table is opened again.
    bool changed = true;
    if (c.first() && !c.eof() && c.edit()) {
      for (const dbf::FieldDef& f : c.fieldDefs())
        if (f.type == 'C') (void)c.setFieldString(f.name, "EDITADO");
      // post stands on the left so that it runs whatever changed already holds; swapped, an
      // earlier failure would skip it. The same goes for the append below.
      changed = c.post() && changed;
    }
    if (c.append()) {
      for (const dbf::FieldDef& f : c.fieldDefs()) {
        if (!c.setFieldString(f.name, valueFor(f))) continue;
        // Remembers the first character or numeric field that took its value. The expected text is
        // read back from the cursor rather than copied from valueFor, so the comparison uses the
        // form the layer gives the value in that field.
        if (appendedField.empty() && (f.type == 'C' || f.isNumeric())) {
          appendedField = f.name;
          appendedValue = c.fieldAsString(f.name);
        }
      }
      changed = c.post() && changed;
    } else {
      changed = false;
    }
    if (changed) {
      (void)c.setIndex("");
      // Counted with no tag selected, as the reopened cursor also walks, so both counts cover the
      // same rows.
      liveRows = walk(c, limit + 1);
    }
    c.close();
  }

  dbf::Cursor again;
  if (!again.openFile(path, "t")) {
    // If some change was refused, failing to reopen is accepted; once all were taken, it is an
    // error.
    return liveRows >= 0 ? "a table the layer wrote cannot be opened again: " + again.lastError()
                         : std::string();
  }
  const long long rows = walk(again, static_cast<long long>(again.recordCount()) + 2);
  if (rows < 0) return "walking the reopened table does not end";
  if (liveRows >= 0 && rows != liveRows)
    return "reopened table shows " + std::to_string(rows) + " rows, " + std::to_string(liveRows) +
           " were left";
  // With no tag selected the appended row is expected last, so last() is enough to find it.
  if (liveRows >= 0 && !appendedField.empty() && again.last() &&
      again.fieldAsString(appendedField) != appendedValue)
    return "the appended row reads back changed in field " + appendedField;
  return {};
}

namespace {

// The filter table: one field of every kind the filter language knows, and
// rows that cover blanks, signs, case and a deleted row.
const std::string& filterTable() {
  // The path is stored only once the table is complete, so a filled path means a usable table.
  // Failures abort, because no filter could be checked without it.
  static std::string path;
  if (!path.empty()) return path;
  const std::string folder = scratchFolder() + "/filtro";
  std::filesystem::create_directories(folder);
  dbf::Database db(folder);
  const std::vector<dbf::FieldDef> fields = {
      dbf::FieldDef::C("ASIG", 10), dbf::FieldDef::S("N"),     dbf::FieldDef::F("PESO"),
      dbf::FieldDef::L("MARCA"),    dbf::FieldDef::D("FECHA"), dbf::FieldDef::M("NOTA")};
  if (!db.createTable("f", fields, {dbf::TagDef::on("ASIG"), dbf::TagDef::desc("N")})) {
    std::fprintf(stderr, "cannot create the filter table in %s\n", folder.c_str());
    std::abort();
  }
  struct Row {
    const char *asig, *n, *peso, *marca, *nota;
  };
  const Row rows[] = {{"MAT", "1", "2.5", "T", "uno"},   {"mat", "-3", "0", "F", ""},
                      {"O'NEILL", "", "", "", "dos"},    {"\xD1U", "9", "-1e3", "T", ""},
                      {"", "0", "1000000", "F", "tres"}, {"BORRADA", "5", "5", "T", ""}};
  dbf::Cursor c;
  if (!c.open(db, "f")) std::abort();
  for (const Row& r : rows) {
    if (!c.append()) std::abort();
    (void)c.setFieldString("ASIG", r.asig);
    // Empty texts are skipped for these fields, leaving them as append made them; that is how the
    // O'NEILL row gets its blanks.
    if (*r.n) (void)c.setFieldString("N", r.n);
    if (*r.peso) (void)c.setFieldString("PESO", r.peso);
    if (*r.marca) (void)c.setFieldString("MARCA", r.marca);
    (void)c.setFieldString("NOTA", r.nota);
    if (!c.post()) std::abort();
  }
  // Deletes the row BORRADA, which must therefore stay last in the list. Six rows are written and
  // five remain live.
  if (!c.last() || !c.deleteRecord()) std::abort();
  c.close();
  path = db.tablePath("f");
  return path;
}

}  // namespace

// Counts the matches twice, by running the compiled filter over the physical records and by
// walking a filtered cursor, and requires the same number. A text that does not compile passes at
// once.
std::string checkFilter(std::string_view text) {
  const std::string& path = filterTable();
  std::shared_ptr<dbf::Table> table;
  if (!dbf::Table::open(path, "f", table)) return "the filter table cannot be opened";
  dbf::Filter filter;
  const std::string source(text);
  if (!dbf::Filter::compile(source, *table, filter)) return {};
  long long matching = 0;
  for (std::uint32_t r = 0; r < table->physicalCount(); ++r)
    if (!table->isDeleted(r) && filter.matches(*table, table->record(r))) ++matching;

  dbf::Cursor c;
  if (!c.openFile(path, "f")) return "the filter table cannot be opened by a cursor";
  if (!c.setFilter(source)) return "a filter that compiles is refused by the cursor";
  c.setFiltered(true);
  const long long shown = walk(c, static_cast<long long>(table->physicalCount()) + 2);
  // A walk that ran past its limit is reported here too, since its -1 can never equal a count of
  // matches.
  if (shown != matching)
    return "the cursor shows " + std::to_string(shown) + " rows, the filter matches " +
           std::to_string(matching);
  // While a filter is on, recordCount must count just the rows that pass it.
  if (c.recordCount() != matching) return "recordCount differs from the rows shown";
  return {};
}

}  // namespace zel::fuzz
