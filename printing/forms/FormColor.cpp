/*
 * Lets the user pick a background colour, a font colour and a fill style, with two swatches
 * showing the choice at once. The handlers write ColorFondo, ColorFuente and EstiloFondo directly
 * and then call PintarMuestras, while the accept and cancel buttons only set the dialog's result.
 * FormActivate goes the other way, bringing lists, combo and swatches into line with those values
 * whenever the dialog is shown or becomes active.
 */
#include "printing/forms/FormColor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "printing/EstilosRelleno.h"
#include "printing/forms/SelectoresQt.h"
#include "printing/forms/TextoQt.h"
#include "solutions/Colores.h"

namespace zel {

// A swatch filled with the background colour in a style, with "Texto"
// written on it in the font colour.
class MuestraRelleno : public QWidget {
 public:
  MuestraRelleno(const char* nombre, const char* nombreTexto, QWidget* padre) : QWidget(padre) {
    setObjectName(nombre);
    setMinimumSize(90, 40);
    texto_ = new QLabel("Texto", this);
    texto_->setObjectName(nombreTexto);
    texto_->setAlignment(Qt::AlignCenter);
  }
  // The font colour goes into the label's palette, while the fill is kept for the next paintEvent,
  // which update() requests.
  void Fijar(const QColor& fondo, Qt::BrushStyle estilo, const QColor& letra) {
    fondo_ = fondo;
    estilo_ = estilo;
    QPalette p = texto_->palette();
    p.setColor(QPalette::WindowText, letra);
    texto_->setPalette(p);
    update();
  }
  Qt::BrushStyle Estilo() const { return estilo_; }
  QColor Fondo() const { return fondo_; }

 protected:
  // The label is in no layout, so it is stretched over the swatch here to keep its text centred.
  void resizeEvent(QResizeEvent*) override { texto_->setGeometry(rect()); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // White goes first, because a pattern brush paints only its lines or dots and leaves the rest
    // of the area as it was.
    p.fillRect(rect(), Qt::white);
    p.fillRect(rect(), QBrush(fondo_, estilo_));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QLabel* texto_;
  QColor fondo_ = Qt::black;
  Qt::BrushStyle estilo_ = Qt::SolidPattern;
};

// Maps a list row to its colour value: white, black, the palette from row 2 on, and a fixed colour
// in the last row. Row 5, for instance, is PaletaColores[3] when the palette reaches that far. A
// row outside these gives 0.
int32_t ColorDeLista(int entrada) {
  if (entrada == 0) return 0xFFFFFF;
  if (entrada == 1) return 0x000000;
  if (entrada >= 2 && entrada < 2 + NUM_COLORES_PALETA) return PaletaColores[entrada - 2];
  if (entrada == NUM_COLORES_DIALOGO - 1) return 0xFFC0FF;
  return 0;
}

namespace {

QListWidget* ListaColores(const char* nombre, QWidget* padre) {
  auto* lista = new QListWidget(padre);
  lista->setObjectName(nombre);
  lista->setIconSize(QSize(12, 12));
  for (int k = 0; k < NUM_COLORES_DIALOGO; ++k) {
    const int32_t valor = ColorDeLista(k);
    QPixmap swatch(12, 12);
    swatch.fill(ColorWindows(valor));
    auto* item = new QListWidgetItem(QIcon(swatch),
                                     QString("%1").arg(valor, 6, 16, QChar('0')).toUpper(), lista);
    // The number travels with the item, so neither Seleccionar nor the double-click handlers have
    // to parse the text.
    item->setData(Qt::UserRole, valor);
  }
  return lista;
}

void Seleccionar(QListWidget* lista, int32_t valor) {
  // The old selection goes first, so a colour that is not in the list leaves no row selected. If a
  // value occurs twice, the first row is taken.
  lista->clearSelection();
  lista->setCurrentItem(nullptr);
  for (int k = 0; k < lista->count(); ++k)
    if (lista->item(k)->data(Qt::UserRole).toInt() == valor) {
      lista->setCurrentRow(k);
      return;
    }
}

}  // namespace

TFormColor::TFormColor(QWidget* parent) : QDialog(parent) {
  setObjectName("FormColor");
  setWindowTitle("Color");
  listaFondo_ = ListaColores("fcColorListFondo", this);
  listaLetra_ = ListaColores("fcColorListLetra", this);
  estilo_ = new QComboBox(this);
  estilo_->setObjectName("ComboBoxEstilo");
  muestra_ = new MuestraRelleno("ShapeMuestra", "LabelMuestra", this);
  muestraSolido_ = new MuestraRelleno("ShapeMuestraSolido", "LabelMuestraSolido", this);
  auto* bOtros = new QPushButton("Otros Colores", this);
  bOtros->setObjectName("BOtrosColores");
  auto* bOK = new QPushButton("&Aceptar", this);
  bOK->setObjectName("BOK");
  auto* bCancelar = new QPushButton("Cancelar", this);
  bCancelar->setObjectName("BCancelar");
  // With no default button, pressing Enter in a list does not set off any of the three.
  for (QPushButton* b : {bOtros, bOK, bCancelar}) b->setAutoDefault(false);

  connect(listaFondo_, &QListWidget::itemDoubleClicked, this,
          &TFormColor::fcColorListFondoDblClick);
  connect(listaLetra_, &QListWidget::itemDoubleClicked, this,
          &TFormColor::fcColorListLetraDblClick);
  // activated comes only from the user's choice, so refilling the combo in FormActivate does not
  // overwrite EstiloFondo.
  connect(estilo_, &QComboBox::activated, this, &TFormColor::ComboBoxEstiloChange);
  connect(bOtros, &QPushButton::clicked, this, &TFormColor::BOtrosColoresClick);
  connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* rejilla = new QGridLayout;
  auto* lFondo = new QLabel("Fondo", this);
  lFondo->setObjectName("LFondo");
  auto* lLetra = new QLabel("Letra", this);
  lLetra->setObjectName("LLetra");
  rejilla->addWidget(lFondo, 0, 0);
  rejilla->addWidget(lLetra, 0, 1);
  rejilla->addWidget(listaFondo_, 1, 0);
  rejilla->addWidget(listaLetra_, 1, 1);
  auto* lEstilo = new QLabel(TextoQt("Estilo (S\xF3lo al imprimir)"), this);
  lEstilo->setObjectName("LEstilo");
  auto* grupoMuestra = new QGroupBox("Muestra", this);
  grupoMuestra->setObjectName("GBMuestra");
  auto* filaMuestra = new QHBoxLayout(grupoMuestra);
  filaMuestra->addWidget(muestra_);
  filaMuestra->addWidget(muestraSolido_);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(lEstilo);
  derecha->addWidget(estilo_);
  derecha->addWidget(grupoMuestra);
  derecha->addWidget(bOtros);
  derecha->addStretch();
  derecha->addWidget(bOK);
  derecha->addWidget(bCancelar);
  auto* todo = new QHBoxLayout(this);
  // The stretch gives the extra width of a wider dialog to the two lists.
  todo->addLayout(rejilla, 1);
  todo->addLayout(derecha);
  resize(420, 320);
}

void TFormColor::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormActivate();
}

void TFormColor::changeEvent(QEvent* evento) {
  QDialog::changeEvent(evento);
  // The event comes both when activation is gained and when it is lost; only the gain reloads the
  // controls.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFormColor::PintarMuestras() {
  const QColor fondo = ColorWindows(ColorFondo), letra = ColorWindows(ColorFuente);
  muestra_->Fijar(fondo, PincelDeEstilo(EstiloFondo), letra);
  // The second swatch stays solid whatever style is chosen.
  muestraSolido_->Fijar(fondo, Qt::SolidPattern, letra);
}

void TFormColor::FormActivate() {
  // The style is brought into range before PintarMuestras and the combo use it as an index.
  if (EstiloFondo < 0 || EstiloFondo >= NUM_ESTILOS_RELLENO) EstiloFondo = 0;
  PintarMuestras();
  Seleccionar(listaFondo_, ColorFondo);
  Seleccionar(listaLetra_, ColorFuente);
  // This method runs on every activation, so without clearing the entries would pile up. Clearing
  // also drops the current index, which is why it is set after the filling.
  estilo_->clear();
  for (const EstiloRelleno& e : kEstilosRelleno)
    estilo_->addItem(TextoQt(Traducir(e.Clave, e.Texto)));
  estilo_->setCurrentIndex(EstiloFondo);
}

// A double click is what takes a colour; a single click merely moves the list's selection.
void TFormColor::fcColorListFondoDblClick(QListWidgetItem* item) {
  ColorFondo = item->data(Qt::UserRole).toInt();
  PintarMuestras();
}

void TFormColor::fcColorListLetraDblClick(QListWidgetItem* item) {
  ColorFuente = item->data(Qt::UserRole).toInt();
  PintarMuestras();
}

void TFormColor::ComboBoxEstiloChange(int indice) {
  if (indice < 0 || indice >= NUM_ESTILOS_RELLENO) return;
  EstiloFondo = indice;
  PintarMuestras();
}

void TFormColor::BOtrosColoresClick() {
  // The chooser opens on the current background and changes only that; the font colour comes from
  // its list alone. An empty result changes nothing.
  if (const auto c = ElegirColor(ColorWindows(ColorFondo), this)) {
    ColorFondo = ValorWindows(*c);
    PintarMuestras();
    // A colour outside the list leaves it without a selected row, while the swatches still show
    // it.
    Seleccionar(listaFondo_, ColorFondo);
  }
}

}  // namespace zel
