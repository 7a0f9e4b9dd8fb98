/*
 * Shows four preference blocks, each with a title, a count, a text box and a table, over one
 * shared editor object that holds the preferences and the current block. Entering a box or a table
 * tells editor_ which block is current; cutting, pasting, editing a table or leaving a box then
 * ends in Refrescar, which reads the editor's state back into the widgets. Refrescar touches the
 * widgets of every block, so it can first run only at the end of the constructor. Text is
 * Windows-1252 with CR LF on the editor's side and Unicode with plain line feeds on screen.
 */
#include "dataentry/forms/FormPref.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dataentry/forms/RejillaPref.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"

using zel::ClasePref;

namespace {

constexpr int kAltoLeyenda = 18;
constexpr int kLargoTexto = 80;

struct DisenoBloque {
  ClasePref clase;
  const char* panel;
  const char* titulo;
  const char* recuento;
  const char* texto;
  const char* rejilla;
};

// CrearBloque indexes this table with the numeric value of the class, so the rows must stand in
// the order of ClasePref; a swapped row would give a block the object names of another. The loops
// below go by d.clase instead.
constexpr DisenoBloque kBloques[] = {
    {ClasePref::Linea, "Draw3DAsig2", "LAsig", "stRecuento", "EditPref", "gridPref"},
    {ClasePref::Prof, "Draw3DProf2", "LProf", "stRecuentoProf", "EditPrefProf", "gridPrefProf"},
    {ClasePref::Grup, "Draw3DGrup2", "LGrup", "stRecuentoGrup", "EditPrefGrup", "gridPrefGrup"},
    {ClasePref::Aula, "Draw3DAula2", "LAula", "stRecuentoAula", "EditPrefAula", "gridPrefAula"},
};

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// The model writes line breaks as CR LF; the box shows plain line feeds.
QString TextoEnCaja(const std::string& texto) {
  QString t = Pantalla(texto);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

// The inverse of TextoEnCaja: a line feed in the box becomes CR LF again. toPlainText separates
// lines with a line feed alone, so no carriage return is doubled.
std::string TextoDeCaja(const QPlainTextEdit& caja) {
  QString t = caja.toPlainText();
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return zel::cp1252::fromUnicode(t);
}

// The legend: the sixteen sample cells, codes then room digits.
QPixmap Leyenda() {
  const char codigos[] = ".pxzado123456789";
  constexpr int celda = 11;
  // The closing zero of codigos is not a cell, hence the - 1: sixteen cells of 11 pixels, each
  // followed by a gap of 1, make 16 * 12 + 1 = 193 pixels.
  QPixmap imagen(static_cast<int>(sizeof codigos - 1) * (celda + 1) + 1, kAltoLeyenda);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  for (int i = 0; codigos[i] != 0; ++i) {
    const zel::ColoresPref c = zel::ColoresCodigoPref(codigos[i], ClasePref::Aula);
    const QRect r(i * (celda + 1), 2, celda, kAltoLeyenda - 4);
    pintor.fillRect(r, QColor::fromRgb(c.fondo));
    pintor.setPen(QColor::fromRgb(c.texto));
    pintor.drawText(r, Qt::AlignCenter, QString(QLatin1Char(codigos[i])));
  }
  return imagen;
}

}  // namespace

TFormPref::TFormPref(QWidget* padre) : QWidget(padre) {
  setObjectName("FormPref");
  setWindowTitle(QStringLiteral("Preferencias"));
  setProperty("HelpContext", 1036);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(2, 2, 2, 2);
  capa->addWidget(CrearBotones());
  leyenda_ = new QLabel(this);
  leyenda_->setObjectName("ImagePref");
  leyenda_->setPixmap(Leyenda());
  leyenda_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  leyenda_->setFixedHeight(kAltoLeyenda);
  capa->addWidget(leyenda_);
  auto* desplazable = new QScrollArea(this);
  desplazable->setObjectName("ScrollBox1");
  desplazable->setWidgetResizable(true);
  auto* contenido = new QWidget(desplazable);
  auto* rejilla = new QGridLayout(contenido);
  rejilla->setContentsMargins(2, 2, 2, 2);
  rejilla->addWidget(CrearBloque(ClasePref::Linea), 0, 0, Qt::AlignTop);
  rejilla->addWidget(CrearBloque(ClasePref::Grup), 1, 0, Qt::AlignTop);
  rejilla->addWidget(CrearBloque(ClasePref::Prof), 0, 1, Qt::AlignTop);
  rejilla->addWidget(CrearBloque(ClasePref::Aula), 1, 1, Qt::AlignTop);
  // Row 2 and column 2 hold no block; they absorb the spare space, so the four blocks stay packed
  // at the top left when the panel grows.
  rejilla->setRowStretch(2, 1);
  rejilla->setColumnStretch(2, 1);
  desplazable->setWidget(contenido);
  capa->addWidget(desplazable, 1);
  bPegar_->setEnabled(false);
  Refrescar();
}

QPushButton* TFormPref::Boton(const char* nombre, const char* texto, void (TFormPref::*clic)()) {
  auto* boton = new QPushButton(QString::fromLatin1(texto), this);
  boton->setObjectName(nombre);
  // A click must not take the focus from the table or box it works on.
  boton->setFocusPolicy(Qt::NoFocus);
  connect(boton, &QPushButton::clicked, this, clic);
  return boton;
}

QWidget* TFormPref::CrearBotones() {
  auto* fila = new QWidget(this);
  auto* capa = new QHBoxLayout(fila);
  capa->setContentsMargins(0, 0, 0, 0);
  bCortar_ = Boton("BCortar", "Cortar", &TFormPref::BCortarClick);
  bCopiar_ = Boton("BCopiar", "Copiar", &TFormPref::BCopiarClick);
  bPegar_ = Boton("BPegar", "Pegar", &TFormPref::BPegarClick);
  bAsistente_ = Boton("BAsistente", "Asistente", &TFormPref::BAsistenteClick);
  for (QPushButton* b : {bCortar_, bCopiar_, bPegar_, bAsistente_}) capa->addWidget(b);
  capa->addStretch(1);
  return fila;
}

QWidget* TFormPref::CrearBloque(ClasePref clase) {
  const DisenoBloque& d = kBloques[static_cast<int>(clase)];
  Bloque& b = B(clase);
  b.panel = new QFrame(this);
  b.panel->setObjectName(d.panel);
  // The selector is the panel's object name, so the gradient stays on the panel and does not
  // spread to the labels, box and table inside it. The name set above must match.
  b.panel->setStyleSheet(
      QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F0E6, "
                     "stop:1 #D8CFB8); }")
          .arg(QString::fromLatin1(d.panel)));
  auto* capa = new QVBoxLayout(b.panel);
  capa->setContentsMargins(4, 4, 4, 4);
  capa->setSpacing(2);
  b.titulo = new QLabel(b.panel);
  b.titulo->setObjectName(d.titulo);
  b.titulo->setWordWrap(true);
  b.titulo->setStyleSheet(QStringLiteral("font: bold 9pt Arial; color: maroon;"));
  b.recuento = new QLabel(b.panel);
  b.recuento->setObjectName(d.recuento);
  b.recuento->setStyleSheet(QStringLiteral("font: bold 8pt Arial; color: navy;"));
  b.texto = new QPlainTextEdit(b.panel);
  b.texto->setObjectName(d.texto);
  b.texto->setStyleSheet(QStringLiteral("font: bold 9pt \"Courier New\";"));
  b.texto->setFixedHeight(44);
  // Tab leaves the box instead of typing a tab character, and leaving it is what applies the text
  // (EditPrefExit).
  b.texto->setTabChangesFocus(true);
  b.texto->installEventFilter(this);
  b.rejilla = new RejillaPref(editor_, clase, b.panel);
  b.rejilla->setObjectName(d.rejilla);
  // The second argument of Entrar is true when a block is entered through its table and false when
  // it is entered through its text box, here and in the rest of the class.
  connect(b.rejilla, &RejillaPref::Entrada, this, [this](ClasePref c) {
    editor_.Entrar(c, true);
    BotonesBloque();
    PintarLeyenda();
  });
  connect(b.rejilla, &RejillaPref::Salida, this, [this] {
    editor_.SalirRejilla();
    BotonesBloque();
  });
  connect(b.rejilla, &RejillaPref::Editada, this, &TFormPref::Refrescar);
  for (QWidget* w : {static_cast<QWidget*>(b.titulo), static_cast<QWidget*>(b.recuento),
                     static_cast<QWidget*>(b.texto), static_cast<QWidget*>(b.rejilla)})
    capa->addWidget(w);
  // The title and the box take the table's width, so the table has to be built first. Refrescar
  // later works out the height of a wrapped title from this fixed width.
  b.texto->setFixedWidth(b.rejilla->width());
  b.titulo->setFixedWidth(b.rejilla->width());
  return b.panel;
}

// The pixmap is aligned left, so a narrower label cuts it on the right: cell i starts at pixel 12
// * i, and a width of 84 would show the seven letter codes without the nine digits. A width of 0
// hides the legend.
void TFormPref::PintarLeyenda() {
  const int ancho = editor_.AnchoLeyenda();
  leyenda_->setFixedWidth(ancho);
  leyenda_->setVisible(ancho > 0);
}

void TFormPref::BotonesBloque() {
  const bool activos = editor_.BotonesHabilitados();
  bCortar_->setEnabled(activos);
  bCopiar_->setEnabled(activos);
  bAsistente_->setEnabled(activos);
  bPegar_->setEnabled(editor_.PegarHabilitado());
}

void TFormPref::Refrescar() {
  for (const DisenoBloque& d : kBloques) {
    Bloque& b = B(d.clase);
    b.panel->setVisible(editor_.Visible(d.clase));
    b.titulo->setText(Pantalla(editor_.Titulo(d.clase)));
    // A wrapped title takes the lines it needs; the table below is never cut.
    b.titulo->setFixedHeight(b.titulo->heightForWidth(b.titulo->width()));
    b.recuento->setText(Pantalla(editor_.Recuento(d.clase)));
    // A box with the focus may hold typing that the editor has not received yet; overwriting it
    // would lose that text and move the cursor. EditPrefExit brings such a box up to date.
    if (!b.texto->hasFocus()) b.texto->setPlainText(TextoEnCaja(editor_.Texto(d.clase)));
    b.rejilla->update();
  }
  // The line's own text is a macro only those who use macros edit.
  B(ClasePref::Linea).texto->setVisible(zel::UsarMacrosPref != 0);
  PintarLeyenda();
  BotonesBloque();
}

void TFormPref::EditPrefEnter(ClasePref clase) {
  editor_.Entrar(clase, false);
  PintarLeyenda();
  BotonesBloque();
}

void TFormPref::EditPrefExit(ClasePref clase) {
  // The box keeps its block even when the panel was loaded again meanwhile.
  if (!editor_.HayClaseActual() || editor_.ClaseActual() != clase) editor_.Entrar(clase, false);
  // The typed text goes to the editor and is read back at once, so the box ends up showing the
  // editor's version of it. The box is written here directly because Refrescar passes over a box
  // that has the focus.
  editor_.AplicarTexto(TextoDeCaja(*B(clase).texto));
  B(clase).texto->setPlainText(TextoEnCaja(editor_.Texto(clase)));
  Refrescar();
}

// A double quote is typed as the half mark, and the box holds at most the
// characters the parser reads.
bool TFormPref::EditPrefKeyPress(QPlainTextEdit* caja, const QString& texto) {
  // The result tells eventFilter whether the key is used up: false lets the box handle it as
  // usual. Keys without text, such as the arrows, and control characters such as Backspace or
  // Enter are let through even when the box is full.
  if (texto.isEmpty() || texto.at(0) < QChar(' ')) return false;
  // At 80 characters a further one is swallowed, unless there is a selection, which the new
  // character would replace instead of lengthening the text.
  if (caja->toPlainText().size() >= kLargoTexto && !caja->textCursor().hasSelection()) return true;
  if (texto == QStringLiteral("\"")) {
    // The mark is a single Windows-1252 character, converted for the screen; inserting it replaces
    // a selection just as typing would.
    caja->insertPlainText(Pantalla(std::string(1, zel::MEDIA)));
    return true;
  }
  return false;
}

bool TFormPref::eventFilter(QObject* objeto, QEvent* evento) {
  for (const DisenoBloque& d : kBloques) {
    QPlainTextEdit* caja = B(d.clase).texto;
    // The filter is installed on the four text boxes only; the tables report focus through their
    // own signals. Focus events go on to the base class after the handler, so the box still
    // receives them, while the answer for a key press is final.
    if (objeto != caja) continue;
    if (evento->type() == QEvent::FocusIn) EditPrefEnter(d.clase);
    if (evento->type() == QEvent::FocusOut) EditPrefExit(d.clase);
    if (evento->type() == QEvent::KeyPress)
      return EditPrefKeyPress(caja, static_cast<QKeyEvent*>(evento)->text());
  }
  return QWidget::eventFilter(objeto, evento);
}

// The block a button works on: the one whose table or box has the focus,
// even when loading the panel again has forgotten which was entered.
void TFormPref::BloqueConFoco() {
  // This relies on the buttons having Qt::NoFocus: if a click moved the focus, focusWidget would
  // be the button and no block would match. With the focus elsewhere the editor's current block
  // stands. Entrar is skipped when the block is already current.
  QWidget* foco = QApplication::focusWidget();
  for (const DisenoBloque& d : kBloques) {
    if (foco == B(d.clase).rejilla &&
        (!editor_.HayClaseActual() || editor_.ClaseActual() != d.clase))
      editor_.Entrar(d.clase, true);
    if (foco == B(d.clase).texto && (!editor_.HayClaseActual() || editor_.ClaseActual() != d.clase))
      editor_.Entrar(d.clase, false);
  }
}

void TFormPref::BCortarClick() {
  BloqueConFoco();
  editor_.Cortar();
  Refrescar();
}

void TFormPref::BCopiarClick() {
  BloqueConFoco();
  // Copying leaves the blocks as they are, so only the buttons are brought up to date, without the
  // full Refrescar that follows a cut or a paste.
  editor_.Copiar();
  BotonesBloque();
}

void TFormPref::BPegarClick() {
  BloqueConFoco();
  editor_.Pegar();
  Refrescar();
}

void TFormPref::BAsistenteClick() {
  // The block is settled before the command runs, because TextoActual hands out the text of the
  // editor's current block.
  BloqueConFoco();
  zel::EjecutarComando("AbrirAsistentePref");
}

std::string TFormPref::TextoActual() const {
  // ClaseActual is asked for only when there is a current block; without one the text is empty.
  return editor_.HayClaseActual() ? editor_.Texto(editor_.ClaseActual()) : std::string();
}

void TFormPref::AplicarTextoAsistente(const std::string& texto) {
  // Unlike the button handlers, this does not look at the focus, which need not be in this panel
  // while the text is being composed.
  editor_.TextoAsistente(texto);
  Refrescar();
}
