#pragma once
// A navigator bar over a data source: first, back 10, prior, next, forward
// 10, last, insert, delete, mark, go to mark and search. The click callback
// runs before the button's own action, so it still sees the row being left;
// it may cancel the action by returning false.
//
//   zel::Navigator nav(fuente);
//   nav.setObjectName("wwDBNavigator1");
//   nav.SetHint(zel::Navigator::Boton::Insert, "Nuevo profesor");
//   nav.SetVisible(zel::Navigator::Boton::Delete, !NoNuevosNombres);
//   nav.onClick = [](zel::Navigator::Boton b) { guardarFila(); return true; };
//   nav.onSearch = [] { dialogo.exec(); };
//
// Delete asks "¿Borrar registro actual?" (TextosRejilla) first. The buttons'
// object names are the navigator's name followed by the button's name
// ("wwDBNavigator1Insert").

#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"

namespace zel {

class Navigator : public QWidget {
  Q_OBJECT
 public:
  enum class Boton {
    First,
    PriorPage,
    Prior,
    Next,
    NextPage,
    Last,
    Insert,
    Delete,
    SetBookmark,
    GotoBookmark,
    Search
  };
  static constexpr int kBotones = 11;
  static const char* Nombre(Boton boton);  // "First", "PriorPage", ...

  explicit Navigator(DataSource& source, QWidget* parent = nullptr);

  QToolButton* Button(Boton boton) const { return buttons_[static_cast<std::size_t>(boton)]; }
  void SetHint(Boton boton, const std::string& hint);  // Windows-1252 bytes
  void SetVisible(Boton boton, bool visible);
  // Presses a button as a click does: callback, then the action.
  void Press(Boton boton);
  dbf::Bookmark Mark() const { return mark_; }

  std::function<bool(Boton boton)> onClick;
  std::function<void()> onSearch;

 private:
  void act(Boton boton);
  void nameButtons();

  DataSource& source_;
  std::array<QToolButton*, kBotones> buttons_{};
  dbf::Bookmark mark_ = dbf::kNoBookmark;
};

}  // namespace zel
