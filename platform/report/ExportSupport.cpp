/*
 * Converts a document's Windows-1252 texts to Unicode and puts the drawn texts of a page back into
 * reading order for the savers. contentOf() picks the source a saver works from: tables, then
 * rows, then page lines. pageLines() rebuilds lines from positions, first by height and then from
 * left to right. The functions keep no state, so they can be called in any order.
 */
#include "platform/report/ExportSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Cp1252.h"

namespace zel::report::exporting {

namespace {

// Texts whose tops differ by less than this share a line.
constexpr double kLineTolerance = 4;

}  // namespace

QString utf(const std::string& cp1252Text) { return cp1252::toUnicode(cp1252Text); }

QStringList utfRow(const std::vector<std::string>& cells) {
  QStringList out;
  for (const std::string& cell : cells) out << utf(cell);
  return out;
}

std::vector<QStringList> pageLines(const Document& document, const Page& page, bool headerOnly) {
  std::vector<const DrawOp*> texts;
  for (const DrawOp* op : page.texts())
    if (!(headerOnly && op->detail) && !op->text.trimmed().isEmpty()) texts.push_back(op);
  // The stable sort keeps texts of equal height in the order they were drawn.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const DrawOp* a, const DrawOp* b) { return a->rect.top() < b->rect.top(); });
  std::vector<std::vector<const DrawOp*>> groups;
  double top = 0;
  for (const DrawOp* op : texts) {
    // Distance is measured from the first text of the line, not from the previous one. Tops 10, 13
    // and 15 give two lines: 13 joins 10, but 15 - 10 = 5 opens a new one.
    if (groups.empty() || op->rect.top() - top >= kLineTolerance) {
      groups.emplace_back();
      top = op->rect.top();
    }
    groups.back().push_back(op);
  }
  const QStringList titles = utfRow(document.columnTitles);
  std::vector<QStringList> lines;
  for (auto& group : groups) {
    std::stable_sort(group.begin(), group.end(), [](const DrawOp* a, const DrawOp* b) {
      return a->rect.left() < b->rect.left();
    });
    QStringList line;
    bool allTitles = true;
    for (const DrawOp* op : group) {
      line << op->text.trimmed();
      allTitles = allTitles && titles.contains(op->text.trimmed());
    }
    // A page without rows gets no table from the savers, so its title line is kept.
    if (headerOnly && allTitles && !titles.isEmpty() && page.rowCount > 0) continue;
    lines.push_back(line);
  }
  return lines;
}

QString cellText(const SheetCell& cell) {
  QStringList lines;
  for (const std::string& line : cell.lines) lines << utf(line);
  return lines.join(u'\n');
}

Content contentOf(const Document& document) {
  if (!document.sheets.empty()) return Content::Sheets;
  if (!document.rows.empty()) return Content::Rows;
  return Content::Lines;
}

bool parseNumber(const QString& text, double* value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

}  // namespace zel::report::exporting
