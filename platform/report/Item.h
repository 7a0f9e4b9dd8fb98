#pragma once
// The printable items of a report band: labels, data-bound texts,
// concatenation expressions, memos, system data and rectangle shapes.
// Geometry is in report pixels relative to the band's top-left corner.
// Texts are Windows-1252 bytes, as everywhere in the program's data.

#include <QColor>
#include <QFont>
#include <optional>
#include <string>

namespace zel::dbf {
class Cursor;
}

namespace zel::report {

enum class ItemKind {
  Label,       // a fixed text
  Field,       // the text of a field of the band's cursor
  Expression,  // fields and quoted literals joined by '+': "TURNO+' - '+NIVEL"
  Memo,        // a memo field (or a fixed text) on several lines, word-wrapped
  SystemData,  // the text followed by the page number, detail number, date or time
  Shape,       // a rectangle
};

enum class SystemDataKind { PageNumber, DetailNumber, Date, Time, DateTime };

// The pen of a shape. Dotted is the draft look; Clear draws no outline.
enum class PenStyle { Solid, Dotted, Clear };

// The eight brush styles, numbered as the fill style stored with a subject
// (0 to 7): solid, clear, horizontal, vertical, forward diagonal, backward
// diagonal, cross, diagonal cross.
enum class FillStyle {
  Solid = 0,
  Clear = 1,
  Horizontal = 2,
  Vertical = 3,
  ForwardDiagonal = 4,
  BackwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};
// A stored fill style number; anything outside 0 to 7 is Solid.
FillStyle fillStyleFromNumber(int number);

enum class HAlign { Left, Center, Right };

// Which sides of an item's frame are drawn.
struct Frame {
  bool left = false, top = false, right = false, bottom = false;
  static Frame all() { return {true, true, true, true}; }
  static Frame none() { return {}; }
  bool any() const { return left || top || right || bottom; }
};

struct Item {
  ItemKind kind = ItemKind::Label;
  // A name for finding the item in hooks and tests (it is not printed).
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;
  // A switched-off item is not printed and takes no part in the exports.
  bool enabled = true;

  // ---- texts ----
  // Label and memo: the text. System data: the text printed before the value
  // ("P.: " for the page number).
  std::string text;
  // Field and memo: the field name; expression: the expression.
  std::string field;
  // The cursor whose fields the item reads; null reads the band's cursor.
  dbf::Cursor* cursor = nullptr;
  SystemDataKind systemData = SystemDataKind::PageNumber;
  std::optional<QFont> font;  // unset: the report font
  QColor color = Qt::black;
  bool opaque = false;  // paint `background` under the text
  QColor background = Qt::white;
  Frame frame;
  HAlign alignment = HAlign::Left;
  bool wordWrap = false;

  // ---- shapes ----
  PenStyle pen = PenStyle::Solid;
  QColor penColor = Qt::black;
  FillStyle fill = FillStyle::Solid;
  QColor fillColor = Qt::white;

  bool isText() const { return kind != ItemKind::Shape; }
};

// Clips an item to a page column `clipWidth` pixels wide: an item whose left
// edge lies beyond the clip width is switched off and given width 0; one
// whose right edge lies beyond it is narrowed to end at the clip width.
void clipToWidth(Item& item, double clipWidth);

}  // namespace zel::report
