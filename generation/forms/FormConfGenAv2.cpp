/*
 * Edits the weight profiles of a table owned by the caller. The constructor puts the cursor on the
 * profile matching the current parameters, then binds a description editor, one spin box per
 * weight and a navigator to a single data source over it. BOKClick flushes the editors into the
 * row, posts it and closes the dialog only if that worked. The cursor's position outlives the
 * dialog, which is how the chosen profile reaches the caller.
 */
#include "generation/forms/FormConfGenAv2.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generation/GenerarParametros.h"
#include "generation/NivelesAsistente.h"
#include "generation/forms/PerfilesPesos.h"
#include "generation/forms/SpinDatos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Navigator.h"

namespace zel {

namespace {

// Ties a weight's table column to its caption and to the object name of its box; a row added to
// kPesos gets a box without further code.
struct CampoPeso {
  const char* campo;
  const char* titulo;  // Windows-1252
  const char* nombre;
};
// A hex escape takes in every hex digit after it: \xF3 followed by n is sound, but a letter from a
// to f there would have to start a new string literal.
constexpr CampoPeso kPesos[] = {{"HUECOS", "Huecos:", "SpinHuecos"},
                                {"PROHIB", "Prohibiciones:", "SpinProhib"},
                                {"PREFER", "Preferencias:", "SpinPrefer"},
                                {"ALTER", "Alternancia", "SpinAlter"},
                                {"PONDER", "Ponderaci\xF3n", "SpinPonder"}};

}  // namespace

TFormConfGenAv2::TFormConfGenAv2(dbf::Cursor& tabla, QWidget* parent)
    : QDialog(parent), tabla_(tabla) {
  setObjectName("FormConfGenAv2");
  setProperty("HelpContext", 1043);
  setWindowTitle(cp1252::toUnicode("Configurar generaci\xF3n avanzada"));
  // Comes before the data source, so that the controls are bound to a cursor already on its row.
  SituarEnPerfil(tabla_, PesosDe(ParametrosActuales()));
  fuente_ = std::make_unique<DataSource>(tabla_);

  auto* columna = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  auto* descripcion = new DbEdit(*fuente_, "DESCRIP", this);
  descripcion->setObjectName("wwDBEditDescrip");
  descripcion->setMinimumWidth(360);
  campos->addRow(cp1252::toUnicode("Descripci\xF3n:"), descripcion);
  for (const CampoPeso& peso : kPesos) {
    auto* spin = new SpinDatos(*fuente_, peso.campo, this);
    spin->setObjectName(peso.nombre);
    spin->setRange(0, 100);
    spin->setSingleStep(1);
    spin->setMaximumWidth(80);
    campos->addRow(cp1252::toUnicode(peso.titulo), spin);
  }
  columna->addLayout(campos);
  auto* nota = new QLabel(
      QStringLiteral("Peso espec%1fico de las horas que incumplen las condiciones Se usa para "
                     "elegir la mejor de las combinaciones encontradas")
          .arg(QChar(0xED)),
      this);
  nota->setObjectName("labNota");
  nota->setWordWrap(true);
  columna->addWidget(nota);

  auto* fila = new QHBoxLayout;
  wwDBNavigator1 = new Navigator(*fuente_, this);
  wwDBNavigator1->setObjectName("wwDBNavigator1");
  // Insert and Delete are not hidden here, unlike in the generation dialog's navigator: this is
  // where profiles are added and removed.
  for (const Navigator::Boton boton :
       {Navigator::Boton::PriorPage, Navigator::Boton::NextPage, Navigator::Boton::SetBookmark,
        Navigator::Boton::GotoBookmark, Navigator::Boton::Search}) {
    wwDBNavigator1->SetVisible(boton, false);
  }
  fila->addWidget(wwDBNavigator1);
  fila->addStretch();
  auto* ok = new QPushButton(QStringLiteral("&Aceptar"), this);
  ok->setObjectName("BOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TFormConfGenAv2::BOKClick);
  fila->addWidget(ok);
  columna->addLayout(fila);
}

TFormConfGenAv2::~TFormConfGenAv2() = default;

void TFormConfGenAv2::BOKClick() {
  // A value typed but not yet taken by its box is written first.
  for (SpinDatos* spin : findChildren<SpinDatos*>()) spin->interpretText();
  // The editors must store before the state is looked at, since what they write belongs to the row
  // about to be posted.
  for (DbEdit* editor : findChildren<DbEdit*>()) editor->Store();
  // A row merely browsed has nothing to post, and the dialog just closes.
  if (tabla_.state() == dbf::CursorState::Edit || tabla_.state() == dbf::CursorState::Insert) {
    if (!tabla_.post()) {
      zel::screen().message(tabla_.lastError(), TituloAtencion, Buttons::Ok, Icon::Warning);
      // A refused row keeps the dialog open, so the planner can correct it and accept again.
      return;
    }
  }
  accept();
}

}  // namespace zel
