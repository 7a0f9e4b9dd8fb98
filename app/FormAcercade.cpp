/*
 * Builds the about box in code and lets the user edit the school's name from it. The name label is
 * filled from the stored setting by FormCreate, both at construction and after a successful edit,
 * so storage and not the input dialog decides what is shown. An event filter on that label starts
 * the edit.
 */
#include "app/FormAcercade.h"

#include <QEvent>
#include <QFont>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/NombreCentro.h"

namespace {

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// The longest name kept: what a report's header line shows in full.
constexpr int kLargoNombre = 80;

QLabel* Etiqueta(const char* nombre, const char* texto, int puntos, QWidget* padre) {
  auto* etiqueta = new QLabel(Pantalla(texto), padre);
  etiqueta->setObjectName(nombre);
  etiqueta->setAlignment(Qt::AlignCenter);
  QFont letra = etiqueta->font();
  // Only the size changes; the copy keeps the family and style the label already had.
  letra.setPointSize(puntos);
  etiqueta->setFont(letra);
  return etiqueta;
}

}  // namespace

TFormAcercade::TFormAcercade(QWidget* principal)
    : QDialog(principal, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("FormAcercade");
  setWindowTitle(Pantalla("Acerca de Zelterra R-12"));
  setProperty("HelpContext", 1077);
  setStyleSheet(QStringLiteral("QDialog#FormAcercade { background: #FDE3BD; }"));
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Etiqueta("OvcLabel1", "ZELTERRA Vantero 12", 20, this));
  columna->addWidget(Etiqueta("LGenerador", "Generador de horarios", 12, this));
  columna->addWidget(Etiqueta("OvcLabel3", "Versi\xF3n: 12.04", 10, this));
  columna->addSpacing(12);
  // Left empty here: FormCreate, called at the end of the constructor, fills it and needs this
  // pointer set by then.
  nombre_ = Etiqueta("OvcLabelNombre", "", 12, this);
  nombre_->setToolTip(Pantalla("Doble clic para cambiar el nombre del centro"));
  nombre_->installEventFilter(this);
  columna->addWidget(nombre_);
  columna->addSpacing(12);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  columna->addWidget(ok, 0, Qt::AlignHCenter);
  setFixedSize(360, 240);
  FormCreate();
}

// The school's name as stored, or nothing: the design's placeholder text
// would read as a name.
void TFormAcercade::FormCreate() { nombre_->setText(Pantalla(zel::NombreCentro())); }

bool TFormAcercade::eventFilter(QObject* objeto, QEvent* evento) {
  // QLabel has no double-click signal, hence the filter. Returning true ends the event here;
  // everything else goes on to QDialog.
  if (objeto == nombre_ && evento->type() == QEvent::MouseButtonDblClick) {
    OvcLabelNombreDblClick();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFormAcercade::OvcLabelNombreDblClick() {
  bool aceptado = false;
  const QString nuevo = QInputDialog::getText(
      this, windowTitle(), Pantalla(zel::Traducir("SNombreCentro", "Nombre del centro:")),
      QLineEdit::Normal, Pantalla(zel::NombreCentro()), &aceptado);
  if (!aceptado) return;
  // The cut to 80 comes before the blanks are trimmed and collapsed, so the result can be shorter:
  // a cut that ends in one space leaves 79. A name of blanks alone becomes an empty text and is
  // still passed on to be stored.
  const std::string texto = zel::cp1252::fromUnicode(nuevo.left(kLargoNombre).simplified());
  if (!zel::FijarNombreCentro(texto)) {
    zel::screen().message(
        zel::Traducir("SNoGuardaCentro", "No se ha podido guardar el nombre del centro."),
        zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return;
  }
  // Reached only after the name was stored; on cancel or failure the label keeps its old text.
  FormCreate();
}

void MostrarAcercaDe(QWidget* principal) {
  TFormAcercade acercaDe(principal);
  // Runs after the constructor has set every text, and before the box is shown.
  zel::TraducirForm(&acercaDe);
  acercaDe.exec();
}
