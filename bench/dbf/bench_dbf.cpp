// Times the table layer on the assignment-lines layout (27 fields, 19 tags):
// filling 10,000 rows through a cursor on an index, as the data view fills
// the table from the model, then walking them in several index orders, key
// searches, and a filtered walk. Then what a grid costs: a screenful of 40
// rows near the end of a 20,000-row table in a tag order with a filter, read
// by position (no cursor moves, no events) against the walk there with
// moveBy, and the whole table read a screenful at a time.
// Usage: bench_dbf [rows] [folder]
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

using namespace zel::dbf;

namespace {

// The row is deliberately wide: PREF and the two grids take 480 of its 643 characters of text.
std::vector<FieldDef> asigFields() {
  std::vector<FieldDef> f = {FieldDef::S("N"), FieldDef::S("N2"), FieldDef::S("ID")};
  for (const char* name :
       {"ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3", "AULA4", "ACTIV"})
    f.push_back(FieldDef::C(name, 10));
  f.insert(f.end(),
           {FieldDef::C("NALUM", 4), FieldDef::C("NHORAS", 3), FieldDef::C("SESI", 28),
            FieldDef::C("TIPO", 1), FieldDef::C("NCON", 3), FieldDef::C("SESICON", 28),
            FieldDef::C("NCONFLEX", 3), FieldDef::C("NIVELCON", 2), FieldDef::C("EDIFICIO", 1),
            FieldDef::C("PREF", 80), FieldDef::S("PROFN"), FieldDef::S("GRUPN"),
            FieldDef::S("AULAN"), FieldDef::C("CUAD1", 200), FieldDef::C("CUAD2", 200)});
  return f;
}

// Tags are later selected by these names with setIndex. Removing N, ASIG, PROF or GRUPN would end
// the run in must.
std::vector<TagDef> asigTags() {
  std::vector<TagDef> tags;
  for (const char* f :
       {"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3", "AULA4",
        "ACTIV", "NCON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PROFN", "GRUPN", "AULAN"})
    tags.push_back(TagDef::on(f));
  return tags;
}

// Each lap returns the milliseconds since the one before and restarts the count. Set-up that
// should not be measured is therefore followed by a lap whose result is dropped.
class Stopwatch {
 public:
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start_).count();
    start_ = now;
    return ms;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string label(const char* prefix, int number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}

// Returns the exit code, so callers can report and leave in one statement.
int fail(const std::string& what) {
  std::fprintf(stderr, "bench_dbf: %s\n", what.c_str());
  return 1;
}

// A step the measurement cannot do without: its failure ends the run.
void must(const Status& status) {
  if (!status) std::exit(fail(status.message));
}
// For cursor calls that answer with a bool; the reason is then read from the cursor.
void must(bool done, const Cursor& c) {
  if (!done) std::exit(fail(c.lastError()));
}

// Both fields are read and their values dropped, so that the time includes fetching a text and a
// number per row. The count covers only rows that pass the cursor's filter.
int walk(Cursor& c, const std::string& index) {
  must(c.setIndex(index));
  int rows = 0;
  for (c.first(); !c.eof(); c.next()) {
    c.fieldAsString("ASIG");
    c.fieldAsInt("N");
    ++rows;
  }
  return rows;
}

// A screenful of rows read by position, as the grid's model reads them.
int readScreen(Cursor& view, int top, int height) {
  int read = 0;
  // The second bound lets the last screen be shorter than the height.
  for (int r = top; r < top + height && r < view.rowCountInOrder(); ++r) {
    const Bookmark b = view.bookmarkAt(r);
    read += view.fieldAsStringOf(b, "ASIG").empty() ? 0 : 1;
    view.fieldAsStringOf(b, "PROF");
    view.fieldAsStringOf(b, "N");
  }
  return read;
}

int benchScreenful(Database& db, Stopwatch& clock) {
  // Fixed, whatever row count the command line gives for the first table.
  const int rows = 20000;
  const int height = 40;
  if (Status s = db.createTable("pantalla", asigFields(), asigTags()); !s) return fail(s.message);
  Cursor data;
  if (Status s = data.open(db, "pantalla"); !s) return fail(s.message);
  for (int i = 0; i < rows; ++i) {
    must(data.append(), data);
    data.setFieldInt("N", i + 1);
    // The multiplier scatters the keys so that rows do not arrive in index order: rows 0 and 1 get
    // AS0 and AS940. The 997 values repeat about 20 times each.
    data.setFieldString("ASIG", label("AS", (i * 7919) % 997));
    data.setFieldString("GRUP", label("G", i % 120));
    data.setFieldString("PROF", label("P", (i * 31) % 300));
    if (!data.post()) return fail(data.lastError());
  }
  std::printf("fill %6d rows for the grid:  %8.1f ms\n", rows, clock.lap());
  long long events = 0;
  // Attached after the fill, so its events cost nothing there, and on the data cursor alone: the
  // count shows what reading through the view causes on it.
  data.onDataChange = [&](Cursor&, const std::string&) { ++events; };
  data.afterScroll = [&](Cursor&) { ++events; };
  auto order = [&](Cursor& c) {
    must(c.setIndex("PROF"));
    must(c.setFilter("GRUP <> 'G7'"));
    c.setFiltered(true);
  };
  order(data);
  events = 0;
  // Drops the time spent on the fill's aftermath and the ordering of the data cursor. Opening and
  // ordering the view below does count in the screenful's time.
  clock.lap();

  // The view: a second cursor mirroring order and filter; the data cursor stays put.
  Cursor view;
  if (Status s = view.open(db, "pantalla"); !s) return fail(s.message);
  order(view);
  const Bookmark before = data.bookmark();
  // Leaves five rows after the screenful, so it is a full one close to the end.
  const int top = view.rowCountInOrder() - height - 5;
  const int shown = readScreen(view, top, height);
  const double screen = clock.lap();
  std::printf(
      "screenful of %d rows at row %d by position: %6.2f ms, %lld events, "
      "data cursor %s\n",
      shown, top, screen, events, data.bookmark() == before ? "unmoved" : "MOVED");
  // Same positions as before but one field per row instead of three.
  for (int r = top; r < top + height; ++r) view.fieldAsStringOf(view.bookmarkAt(r), "ASIG");
  std::printf("same screenful again:         %8.3f ms\n", clock.lap());

  data.first();
  // Going back to the first row may raise events too; only those of moveBy should be counted.
  events = 0;
  clock.lap();
  const int moved = data.moveBy(top);
  std::printf("walk there with moveBy(%d):   %8.1f ms, %lld events\n", moved, clock.lap(), events);

  for (int n : {5000, 10000, 20000}) {
    Cursor part;
    if (Status s = part.open(db, "pantalla"); !s) return fail(s.message);
    must(part.setIndex("PROF"));
    // Three sizes show how the cost grows with the rows. For 5000, 42 rows belong to G7, so 4958
    // remain and the last of 124 screens holds 38.
    if (!part.setFilter("GRUP <> 'G7' AND N <= " + std::to_string(n))) return fail("filter");
    part.setFiltered(true);
    clock.lap();
    int total = 0;
    for (int t = 0; t < part.rowCountInOrder(); t += height) total += readScreen(part, t, height);
    std::printf("scroll %6d rows a screen at a time: %8.1f ms\n", total, clock.lap());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number gives 0, and the first table then stays empty.
  const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
  // Declared before the database so that it outlives it: the folder is removed on destruction.
  // With a folder argument the tables go there instead.
  QTemporaryDir scratch;
  const std::string folder = argc > 2 ? argv[2] : scratch.path().toStdString();
  Database db(folder);
  Stopwatch clock;
  if (Status s = db.createTable("asig", asigFields(), asigTags()); !s) return fail(s.message);
  std::printf("create table:                 %8.1f ms\n", clock.lap());

  Cursor c;
  if (Status s = c.open(db, "asig"); !s) return fail(s.message);
  // Set before the fill, so rows are appended through a cursor that is in index order.
  must(c.setIndex("ASIG"));
  const std::string grid(200, '.');
  for (int i = 0; i < rows; ++i) {
    must(c.append(), c);
    c.setFieldInt("N", i + 1);
    c.setFieldInt("ID", i);
    c.setFieldString("ASIG", label("AS", (i * 7919) % 997));
    c.setFieldString("GRUP", label("G", i % 120));
    c.setFieldString("PROF", label("P", (i * 31) % 300));
    c.setFieldString("AULA0", label("A", i % 80));
    c.setFieldString("NHORAS", "4");
    c.setFieldString("SESI", "1111");
    c.setFieldString("PREF", "");
    // The numeric fields repeat the numbers of the labels: row 2 has PROF "P62" and PROFN 62.
    c.setFieldInt("PROFN", (i * 31) % 300);
    c.setFieldInt("GRUPN", i % 120);
    c.setFieldInt("AULAN", i % 80);
    c.setFieldString("CUAD1", grid);
    if (!c.post()) return fail(c.lastError());
  }
  const double fill = clock.lap();
  std::printf("fill %6d rows (index ASIG): %8.1f ms\n", rows, fill);

  Cursor other;
  // Another case and an extension, yet it must open the table created above as "asig".
  if (Status s = other.open(db, "ASIG.DBF"); !s) return fail(s.message);
  double walks = 0;
  // The empty name walks with no index, as a base to compare the others with.
  for (const char* index : {"ASIG", "N", "PROF", "GRUPN", ""}) {
    const int seen = walk(other, index);
    const double ms = clock.lap();
    walks += ms;
    std::printf("walk in order %-6s (%6d):  %8.1f ms\n", index[0] ? index : "(none)", seen, ms);
  }
  must(other.setIndex("PROF"));
  int found = 0;
  // As 31 and 300 share no factor, 300 rows are enough for all the keys to exist; with fewer, some
  // searches find nothing.
  for (int i = 0; i < rows; ++i) found += other.findKey(label("P", i % 300)) ? 1 : 0;
  std::printf("%6d key searches (%6d):    %8.1f ms\n", rows, found, clock.lap());
  // NHORAS is "4" in every row, so the second condition adds work but drops nothing. With 10,000
  // rows, 84 belong to G7.
  must(other.setFilter("GRUP = 'G7' AND NHORAS = '4'"));
  other.setFiltered(true);
  std::printf("filtered walk (%6d rows):    %8.1f ms\n", walk(other, "N"), clock.lap());
  std::printf("fill + walk in index order:   %8.1f ms\n", fill + walks);
  // Restarts the count, so the next fill time covers creating and opening its own table but
  // nothing from here.
  clock.lap();
  return benchScreenful(db, clock);
}
