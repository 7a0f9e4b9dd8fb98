/*
 * Shows a row of buttons that drive the data source's cursor. A click and a call to Press take the
 * same path: the click callback first, which may cancel, then the action in act. One table,
 * indexed by the button's enum value, supplies names, symbols and default hints. The only
 * navigation state kept here is a single bookmark.
 */
#include "platform/widgets/Navigator.h"

#include <QHBoxLayout>

#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TextosRejilla.h"

namespace zel {

namespace {

struct Aspecto {
  const char* nombre;
  const char* simbolo;
  const char* pista;
};

// Rows must follow the order of Boton, since the enum value is the index. A missing row would
// still compile and leave null pointers. Symbols are read as UTF-8 but hints as Windows-1252,
// which is why "Último" is written with the byte \xDA.
const Aspecto kAspectos[Navigator::kBotones] = {
    {"First", "|\u25C0", "Primero"},
    {"PriorPage", "\u25C0\u25C0", "Retroceder 10"},
    {"Prior", "\u25C0", "Anterior"},
    {"Next", "\u25B6", "Siguiente"},
    {"NextPage", "\u25B6\u25B6", "Avanzar 10"},
    {"Last", "\u25B6|", "\xDAltimo"},
    {"Insert", "+", "Insertar"},
    {"Delete", "\u2212", "Borrar"},
    {"SetBookmark", "\u2691", "Marcar"},
    {"GotoBookmark", "\u21B5", "Ir a la marca"},
    {"Search", "\u2315", "Buscar"},
};

// A row the table could not add or delete; a refusal by the table's own
// event (no reason given) has been told by the event.
void avisarFallo(const dbf::Cursor& c) {
  if (!c.lastError().empty()) zel::screen().message(c.lastError(), "", Buttons::Ok, Icon::Error);
}

}  // namespace

const char* Navigator::Nombre(Boton boton) {
  return kAspectos[static_cast<std::size_t>(boton)].nombre;
}

Navigator::Navigator(DataSource& source, QWidget* parent) : QWidget(parent), source_(source) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  for (int i = 0; i < kBotones; ++i) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(kAspectos[i].simbolo));
    b->setAutoRaise(false);
    b->setMinimumWidth(26);
    const Boton boton = static_cast<Boton>(i);
    // Stored before SetHint, which finds the button through this array.
    buttons_[static_cast<std::size_t>(i)] = b;
    SetHint(boton, kAspectos[i].pista);
    connect(b, &QToolButton::clicked, this, [this, boton] { Press(boton); });
    layout->addWidget(b);
  }
  layout->addStretch();
  nameButtons();
  // The object name is usually set after construction, so the buttons are renamed whenever it
  // changes.
  connect(this, &QObject::objectNameChanged, this, &Navigator::nameButtons);
}

void Navigator::nameButtons() {
  for (int i = 0; i < kBotones; ++i)
    buttons_[static_cast<std::size_t>(i)]->setObjectName(objectName() + kAspectos[i].nombre);
}

void Navigator::SetHint(Boton boton, const std::string& hint) {
  QToolButton* b = Button(boton);
  b->setToolTip(cp1252::toUnicode(hint));
  b->setStatusTip(cp1252::toUnicode(hint));
}

void Navigator::SetVisible(Boton boton, bool visible) { Button(boton)->setVisible(visible); }

void Navigator::Press(Boton boton) {
  // Without a callback the action goes ahead; the cursor is looked up only afterwards, so act sees
  // whatever the callback did to it.
  if (onClick && !onClick(boton)) return;
  act(boton);
}

void Navigator::act(Boton boton) {
  dbf::Cursor* c = source_.cursor();
  // With no open cursor no action runs, not even Search.
  if (!c || !c->isOpen()) return;
  switch (boton) {
    case Boton::First:
      c->first();
      break;
    case Boton::PriorPage:
      c->moveBy(-10);
      break;
    case Boton::Prior:
      c->prior();
      break;
    case Boton::Next:
      c->next();
      break;
    case Boton::NextPage:
      c->moveBy(10);
      break;
    case Boton::Last:
      c->last();
      break;
    case Boton::Insert:
      if (!c->append()) avisarFallo(*c);
      break;
    case Boton::Delete:
      // An empty table returns before the question is asked; otherwise any answer but Yes keeps
      // the row.
      if (c->isEmpty()) return;
      if (zel::screen().message(textosRejilla().BorrarRegistro, textosRejilla().Atencion,
                                Buttons::YesNo, Icon::Question) == Answer::Yes)
        if (!c->deleteRecord()) avisarFallo(*c);
      break;
    case Boton::SetBookmark:
      // Each press replaces the previous mark.
      mark_ = c->bookmark();
      break;
    case Boton::GotoBookmark:
      // Until a row has been marked, this button does nothing.
      if (mark_ != dbf::kNoBookmark) c->gotoBookmark(mark_);
      break;
    case Boton::Search:
      if (onSearch) onSearch();
      break;
  }
}

}  // namespace zel
