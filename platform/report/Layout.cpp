/*
 * Turns a report's rows into numbered pages of boxes and texts, and collects the cell texts of
 * detail and sub-detail rows as a table. Rows go through placeBand, which runs the band's hook,
 * applies a pending break, moves on when room runs out and passes the band to drawBand. The page,
 * column and vertical position live in one Layouter and are shared by these steps. A failure sets
 * a flag that the row loops test, so the run winds down before the user is told.
 */
#include "platform/report/Layout.h"

#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/dbf/Cursor.h"
#include "platform/report/Expression.h"

namespace zel::report {

namespace {

const char* const kCaption = "Atenci\xF3n";

std::string systemDataValue(const Item& item, const RunControl& run) {
  switch (item.systemData) {
    case SystemDataKind::PageNumber:
      return std::to_string(run.pageNumber());
    case SystemDataKind::DetailNumber:
      return std::to_string(run.detailNumber());
    case SystemDataKind::Date:
      // toStdString gives UTF-8, but these formats hold only digits, slashes, colons and spaces,
      // whose bytes are the same in Windows-1252.
      return run.printedAt().date().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    case SystemDataKind::Time:
      return run.printedAt().time().toString(QStringLiteral("hh:mm:ss")).toStdString();
    case SystemDataKind::DateTime:
      return run.printedAt().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toStdString();
  }
  return {};
}

bool onRow(dbf::Cursor* cursor) {
  return cursor != nullptr && cursor->isOpen() && !cursor->eof() && !cursor->isEmpty();
}

std::string itemText(const Item& item, dbf::Cursor* bandCursor, const RunControl& run) {
  dbf::Cursor* cursor = item.cursor != nullptr ? item.cursor : bandCursor;
  switch (item.kind) {
    case ItemKind::Label:
      return item.text;
    case ItemKind::Field:
      return onRow(cursor) ? cursor->fieldAsString(item.field) : std::string();
    case ItemKind::Expression:
      return evaluateExpression(item.field, cursor);
    case ItemKind::Memo: {
      // Without a field name, or with no current row, the memo falls back to its fixed text.
      // Carriage returns are then removed, so a CR LF pair leaves a single line break.
      std::string text =
          item.field.empty() || !onRow(cursor) ? item.text : cursor->fieldAsString(item.field);
      text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
      return text;
    }
    case ItemKind::SystemData:
      return item.text + systemDataValue(item, run);
    case ItemKind::Shape:
      break;
  }
  return {};
}

}  // namespace

// Holds the state of one layout run. run() moves the document out at its end, so an instance
// serves a single call.
class Layouter {
 public:
  explicit Layouter(Report& report) : r_(report) {}

  std::optional<Document> run() {
    if (!check()) return std::nullopt;
    doc_.title = r_.title;
    doc_.page = r_.page;
    doc_.columnTitles = r_.columnTitles;
    run_.printedAt_ = r_.printedAt.value_or(QDateTime::currentDateTime());
    run_.sheets_ = &doc_.sheets;
    if (r_.beforePrint) r_.beforePrint(run_);
    runDetails();
    if (!failed_ && doc_.pages.empty() && r_.printWhenEmpty) startPage();
    // The pointer leads into doc_, which is about to be moved out or discarded, so it is cleared
    // first.
    run_.sheets_ = nullptr;
    if (failed_) {
      screen().message(error_, kCaption, Buttons::Ok, Icon::Warning);
      return std::nullopt;
    }
    return std::move(doc_);
  }

 private:
  bool check() {
    const PageSetup& p = r_.page;
    const double room = p.bodyBottom() - p.bodyTop() - std::max(0.0, r_.pageHeader.height);
    if (!p.usable() || room < 1 || room < r_.detail.height) {
      screen().message(
          "El informe no cabe en el papel: los m\xE1rgenes y la cabecera de p\xE1gina no dejan "
          "sitio para una banda de detalle.",
          kCaption, Buttons::Ok, Icon::Warning);
      return false;
    }
    return true;
  }

  void fail(std::string message) {
    // The first failure's message is the one shown; later failures do not replace it.
    if (!failed_) error_ = std::move(message);
    failed_ = true;
  }

  void runDetails() {
    if (r_.cursor != nullptr) {
      dbf::Cursor& c = *r_.cursor;
      if (!c.isOpen()) return fail("El informe no tiene abierta su tabla de datos.");
      const dbf::Bookmark mark = c.bookmark();
      // A failure ends the loop without leaving the method, so the bookmark below is still
      // restored.
      for (c.first(); !c.eof() && !failed_; c.next()) detailRow();
      if (mark != dbf::kNoBookmark) c.gotoBookmark(mark);
    } else if (r_.needData) {
      while (!failed_ && r_.needData(run_)) detailRow();
    }
  }

  void detailRow() {
    if (++rows_ > kMaxRows) return fail("El informe pasa del n\xFAmero de filas que admite.");
    // Counted before the band's hook runs: a row the hook refuses still uses up a number, and its
    // sub-details still run.
    ++run_.detail_;
    placeBand(r_.detail, r_.cursor, true);
    for (const auto& sub : r_.subDetails()) {
      if (failed_) return;
      subDetailRows(*sub);
    }
  }

  void subDetailRows(SubDetail& s) {
    long long count = 0;
    auto row = [&] {
      // rows_ is shared with the detail rows, so the limit covers the whole run: 1,000 masters
      // with 2,000 lines each make 2,001,000 rows and fail.
      if (++rows_ > kMaxRows) return fail("El informe pasa del n\xFAmero de filas que admite.");
      // Counts rows supplied, including those whose hook refuses to print, so the footer can
      // follow even then.
      ++count;
      placeBand(s.band, s.cursor, true, s.repeatMasterOnBreak);
    };
    if (s.cursor != nullptr) {
      dbf::Cursor& c = *s.cursor;
      if (!c.isOpen()) return fail("El informe no tiene abierta su tabla de l\xEDneas.");
      const bool linked = !s.masterField.empty();
      if (linked) {
        const std::string key = onRow(r_.cursor) ? r_.cursor->fieldAsString(s.masterField) : "";
        if (dbf::Status st = c.setRange(key, key); !st)
          return fail("El informe no puede enlazar sus l\xEDneas: " + st.message);
      }
      for (c.first(); !c.eof() && !failed_; c.next()) row();
      if (linked) c.cancelRange();
    } else if (s.needData) {
      while (!failed_ && s.needData(run_)) row();
    }
    if (count > 0 && !failed_) placeBand(s.footer, s.cursor, false);
  }

  void startPage() {
    if (static_cast<int>(doc_.pages.size()) >= kMaxPages)
      return fail("El informe pasa del n\xFAmero de p\xE1ginas que admite.");
    const PageSetup& p = r_.page;
    doc_.pages.push_back(Page{static_cast<int>(doc_.pages.size()) + 1, {}});
    // Set before the header's hook runs, so that the hook and the header's items see the new page
    // number.
    run_.page_ = doc_.pages.back().number;
    column_ = 0;
    pageUsed_ = columnUsed_ = false;
    columnTop_ = p.bodyTop();
    Band& header = r_.pageHeader;
    if (!header.beforePrint || header.beforePrint(header, run_)) {
      const double room = p.bodyBottom() - p.bodyTop();
      const double h = std::clamp(header.height, 0.0, room);
      drawBand(header, r_.cursor, p.bodyLeft(), p.bodyTop(), h, false);
      columnTop_ += h;
    }
    y_ = columnTop_;
    // The header's hook may have changed its height since check() measured it, so the room is
    // tested again.
    if (p.bodyBottom() - columnTop_ < 1)
      fail("La cabecera de p\xE1gina no deja sitio en el papel.");
  }

  void nextColumn() {
    if (column_ + 1 < std::max(1, r_.page.columns)) {
      ++column_;
      columnUsed_ = false;
      y_ = columnTop_;
    } else {
      startPage();
    }
  }

  // A break takes effect only when a band already stands on the page or in the column, so asking
  // for one at a fresh start leaves no blank behind. The request is cleared either way.
  void applyBreak() {
    const RunControl::Break request = run_.request_;
    run_.request_ = RunControl::Break::None;
    if (request == RunControl::Break::Page && pageUsed_) startPage();
    if (request == RunControl::Break::Column && columnUsed_) nextColumn();
  }

  double freshRoom() const {
    const PageSetup& p = r_.page;
    return p.bodyBottom() - p.bodyTop() - std::max(0.0, r_.pageHeader.height);
  }

  void placeBand(Band& band, dbf::Cursor* cursor, bool detailRow, bool repeatMaster = false) {
    run_.freshRoom_ = freshRoom();
    // Set before the hook so that it can decide by the room. Before the first page exists, the
    // room left is that of a fresh page.
    run_.roomLeft_ = doc_.pages.empty() ? run_.freshRoom_ : r_.page.bodyBottom() - y_;
    if (band.beforePrint && !band.beforePrint(band, run_)) return;
    // A band that returns here or is refused by its hook has not reached applyBreak, so a pending
    // break waits for the next band. It opens no page either.
    if (band.height <= 0 && band.items().empty()) return;
    if (doc_.pages.empty()) startPage();
    if (!failed_) applyBreak();
    double h = std::max(0.0, band.height);
    const double bottom = r_.page.bodyBottom();
    // With the bottom at 1000 and y_ at 990, a band 20 high would end at 1010 and moves on. In an
    // unused column it stays, since moving would gain nothing and leave the column empty.
    if (!failed_ && y_ + h > bottom && columnUsed_) {
      if (band.items().empty()) return;
      nextColumn();
      if (repeatMaster && !failed_) repeatMasterBand();
    }
    if (failed_) return;
    // Cuts a band that is taller than the room: with y_ at 100 and the bottom at 1000, a height of
    // 1200 becomes 900.
    h = std::min(h, bottom - y_);
    drawBand(band, cursor, r_.page.columnLeft(column_), y_, h, detailRow);
    y_ += h;
    columnUsed_ = pageUsed_ = true;
  }

  // The master band again at the top of a fresh column, as it was last
  // printed; it leaves at least one pixel for the row that follows it.
  void repeatMasterBand() {
    const double bottom = r_.page.bodyBottom();
    // With y_ at 100, the bottom at 1000 and a detail height of 950, the repeat is cut to 899 and
    // y_ ends at 999.
    const double h = std::min(std::max(0.0, r_.detail.height), bottom - y_ - 1);
    if (h <= 0) return;
    drawBand(r_.detail, r_.cursor, r_.page.columnLeft(column_), y_, h, false);
    y_ += h;
  }

  void drawBand(const Band& band, dbf::Cursor* cursor, double x, double y, double h,
                bool detailRow) {
    std::vector<DrawOp>& ops = doc_.pages.back().ops;
    struct Cell {
      double left, width;
      std::string text;
      bool number;
    };
    std::vector<Cell> cells;
    for (const auto& owned : band.items()) {
      const Item& item = *owned;
      // Items starting at or below the band's possibly cut height are skipped and the others end
      // at it: in a band cut to 30, an item at top 20 with height 16 keeps 10.
      if (!item.enabled || item.width <= 0 || item.height < 0 || item.top >= h) continue;
      const QRectF rect(x + item.left, y + item.top, item.width,
                        std::min(item.height, h - item.top));
      if (item.kind == ItemKind::Shape) {
        ops.push_back(
            box(item, rect, item.pen, item.penColor, item.frame, item.fill, item.fillColor));
        continue;
      }
      const std::string text = itemText(item, cursor, run_);
      // The cell is recorded even when its text is empty and nothing is drawn, so that the later
      // cells of the row do not shift to another column.
      if (detailRow) cells.push_back({item.left, item.width, text, numericField(item, cursor)});
      // The box goes in before the text because operations are painted in order; the other way
      // round, an opaque background would cover the text.
      if (item.opaque || item.frame.any())
        ops.push_back(box(item, rect, item.frame.any() ? PenStyle::Solid : PenStyle::Clear,
                          Qt::black, item.frame, item.opaque ? FillStyle::Solid : FillStyle::Clear,
                          item.background));
      if (text.empty()) continue;
      DrawOp op;
      op.kind = DrawOp::Kind::Text;
      op.item = item.name;
      op.rect = rect;
      op.text = cp1252::toUnicode(text);
      op.font = item.font.value_or(r_.font);
      op.color = item.color;
      op.alignment = item.alignment;
      op.wordWrap = item.wordWrap;
      op.detail = detailRow;
      ops.push_back(std::move(op));
    }
    if (!detailRow) return;
    // Cells follow their position on the page, not the order in which items were added. The stable
    // sort keeps that order for items with the same left edge.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.left < b.left; });
    Page& page = doc_.pages.back();
    // The page's rows are the rowCount entries of doc_.rows from firstRow on, so firstRow must be
    // taken before this row is appended.
    if (page.rowCount == 0) page.firstRow = doc_.rows.size();
    ++page.rowCount;
    // The widest row gives the columns' widths and kinds.
    if (cells.size() > doc_.columnWidths.size()) {
      // Both lists are rebuilt together to keep their indexes matched. A later row with equally
      // many cells changes nothing, so the first of the widest rows decides.
      doc_.columnWidths.clear();
      doc_.numericColumns.clear();
      for (const Cell& cell : cells) {
        doc_.columnWidths.push_back(cell.width);
        doc_.numericColumns.push_back(cell.number);
      }
    }
    std::vector<std::string> row;
    for (Cell& cell : cells) row.push_back(std::move(cell.text));
    doc_.rows.push_back(std::move(row));
  }

  // A data-bound item over a numeric field: its values are numbers.
  static bool numericField(const Item& item, dbf::Cursor* bandCursor) {
    dbf::Cursor* cursor = item.cursor != nullptr ? item.cursor : bandCursor;
    // Expressions and memos count as text even when the field they read is numeric.
    if (item.kind != ItemKind::Field || cursor == nullptr || !cursor->isOpen()) return false;
    const int index = cursor->fieldIndex(item.field);
    if (index < 0) return false;
    const char type = cursor->fieldDefs()[static_cast<std::size_t>(index)].type;
    return type == 'N' || type == 'F';
  }

  static DrawOp box(const Item& item, const QRectF& rect, PenStyle pen, const QColor& penColor,
                    Frame sides, FillStyle fill, const QColor& fillColor) {
    DrawOp op;
    op.kind = DrawOp::Kind::Box;
    op.item = item.name;
    op.rect = rect;
    op.pen = pen;
    op.penColor = penColor;
    op.sides = sides;
    op.fill = fill;
    op.fillColor = fillColor;
    return op;
  }

  Report& r_;
  Document doc_;
  RunControl run_;
  double y_ = 0;
  double columnTop_ = 0;
  int column_ = 0;
  // Set once placeBand has drawn a band. The page header and a repeated master do not set them, so
  // a column holding only those still counts as fresh.
  bool columnUsed_ = false;
  bool pageUsed_ = false;
  long long rows_ = 0;
  bool failed_ = false;
  std::string error_;
};

std::optional<Document> layoutReport(Report& report) { return Layouter(report).run(); }

}  // namespace zel::report
