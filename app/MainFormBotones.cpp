// The buttons of the four toolbar groups. Each hint is held as the design
// holds it, "tooltip|status text": the part before the bar shows beside the
// button, the part after it in status panel 0. A click runs the command of
// the button through the command table, as the menu items do. The glyph
// texts and the hints come from section "Menu" of the language file: the
// button's name gives its glyph text, the name followed by "Hint" its hint.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "app/MainForm.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"

namespace {

constexpr int kLadoBoton = 35;

struct Boton {
  const char* nombre;
  QStyle::StandardPixmap icono;  // SP_CustomBase: the glyph text instead
  const char* glifo;
  const char* pista;  // "tooltip|status text"
  const char* comando;
};

// The design texts of a button, kept on it for its translation; the menu
// items keep their hints under the same name (MenusPrincipales).
constexpr char kGlifoDisenado[] = "zelGlifo";
constexpr char kPistaDisenada[] = "zelPista";

// Tooltip and status text of a hint: a hint without a bar uses the whole
// text for both; the status text ends at a second bar.
void PonerPistas(QObject* control, const QString& pista) {
  const QStringList partes = pista.split('|');
  const QString corta = partes.value(0);
  const QString larga = partes.size() > 1 ? partes.value(1) : corta;
  if (auto* accion = qobject_cast<QAction*>(control)) {
    accion->setToolTip(corta);
    accion->setStatusTip(larga);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setToolTip(corta);
    widget->setStatusTip(larga);
  }
}

void Pistas(QWidget* control, const char* pista) {
  PonerPistas(control, zel::cp1252::toUnicode(pista));
  control->setProperty(kPistaDisenada, QByteArray(pista));
}

}  // namespace

void TMainForm::CrearBotones() {
  const auto anadir = [this](QWidget* grupo, std::initializer_list<Boton> botones) {
    for (const Boton& b : botones) {
      auto* boton = new QToolButton(grupo);
      boton->setObjectName(b.nombre);
      boton->setAutoRaise(true);
      boton->setFixedSize(kLadoBoton, kLadoBoton);
      if (b.icono != QStyle::SP_CustomBase) {
        boton->setIcon(style()->standardIcon(b.icono));
      } else {
        boton->setText(zel::cp1252::toUnicode(b.glifo));
        boton->setProperty(kGlifoDisenado, QByteArray(b.glifo));
        QFont letra = boton->font();
        letra.setPointSize(7);
        boton->setFont(letra);
      }
      Pistas(boton, b.pista);
      const std::string comando = b.comando;
      connect(boton, &QToolButton::clicked, this,
              [this, comando, boton] { EjecutarOrden(comando, boton); });
      grupo->layout()->addWidget(boton);
    }
  };
  using S = QStyle;
  anadir(panelSBAbrir_,
         {{"SpeedButton4", S::SP_FileIcon, "", "Datos nuevos|Datos nuevos", "MNuevosDatos"},
          {"SpeedButton8", S::SP_DialogOpenButton, "", "Abrir datos|Abrir datos", "MAbrirDatos"}});
  anadir(
      panelSBGuardar_,
      {{"SpeedButton3", S::SP_DialogSaveButton, "", "Salvar datos|Salvar datos", "MSalvarDatos"},
       {"SpeedButton5", S::SP_CustomBase, "Sol.", "Soluci\xF3n nueva|Soluci\xF3n nueva",
        "MNuevaSol"},
       {"SpeedButton9", S::SP_CustomBase, "Impr.", "Imprimir|Imprimir", "MImprimir"},
       {"SBLayout1", S::SP_TitleBarNormalButton, "",
        "Ver Datos y Soluci\xF3n|Ver Datos y Soluci\xF3n", "SBLayout1"},
       {"SBLayout2", S::SP_TitleBarShadeButton, "", "Ver solo Datos|Ver solo Datos", "SBLayout2"},
       {"SBLayout3", S::SP_TitleBarUnshadeButton, "", "Ver solo Soluci\xF3n|Ver solo Soluci\xF3n",
        "SBLayout3"}});
  anadir(panelSBDatos_,
         {{"SpeedButtonCorta", S::SP_CustomBase, "Cort.", "Cortar|Cortar", "MCortar"},
          {"SpeedButtonCopia", S::SP_CustomBase, "Cop.", "Copiar|Copiar", "MCopiar"},
          {"SpeedButtonPega", S::SP_CustomBase, "Peg.", "Pegar|Pegar", "MPegar"},
          {"SpeedButtonBusca", S::SP_FileDialogContentsView, "", "Buscar|Buscar y/o reemplazar",
           "MBuscar"},
          {"SpeedButtonFiltro", S::SP_CustomBase, "Filt.", "Filtrar|Filtrar", "MFiltro"}});

  // The data buttons are enabled and disabled with their Edit items (the
  // data view's pages switch the items).
  for (const auto& [nombreBoton, nombreItem] :
       {std::pair{"SpeedButtonCorta", "MCortar"}, std::pair{"SpeedButtonCopia", "MCopiar"},
        std::pair{"SpeedButtonPega", "MPegar"}, std::pair{"SpeedButtonBusca", "MBuscar"},
        std::pair{"SpeedButtonFiltro", "MFiltro"}}) {
    auto* boton = findChild<QToolButton*>(nombreBoton);
    auto* item = findChild<QAction*>(nombreItem);
    connect(item, &QAction::enabledChanged, boton, &QToolButton::setEnabled);
    boton->setEnabled(item->isEnabled());
  }

  cbSincro_ = new QCheckBox("Sincro", panelSBDatos_);
  cbSincro_->setObjectName("CBSincro");
  cbSincro_->setChecked(true);
  connect(cbSincro_, &QCheckBox::clicked, this, [this] { EjecutarOrden("CBSincro", cbSincro_); });
  panelSBDatos_->layout()->addWidget(cbSincro_);

  auto* fuente = new QFontComboBox(panelSBDatos_);
  fuente->setObjectName("OvcFontComboBox");
  Pistas(fuente, "Fuentes|Seleccionar fuente");
  auto* tamano = new QComboBox(panelSBDatos_);
  tamano->setObjectName("OvcComboSizeFontBox");
  tamano->setEditable(true);
  for (int puntos : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    tamano->addItem(QString::number(puntos));
  Pistas(tamano, "Tama\xF1o|Seleccionar tama\xF1o de fuente");
  // A choice of the planner runs its handler; what the program shows does not.
  connect(fuente, &QFontComboBox::activated, this,
          [this, fuente] { EjecutarOrden("OvcFontComboBox", fuente); });
  connect(tamano, &QComboBox::activated, this,
          [this, tamano] { EjecutarOrden("OvcComboSizeFontBox", tamano); });
  panelSBDatos_->layout()->addWidget(fuente);
  panelSBDatos_->layout()->addWidget(tamano);

  anadir(panelSBSoluc_,
         {{"SpeedButtonCopiar", S::SP_CustomBase, "Cop.", "Copiar sesi\xF3n|Copiar",
           "SpeedButtonCopiar"},
          {"SpeedButtonQuitar", S::SP_CustomBase, "Quit.",
           "Quitar sesi\xF3n (cortar)|Quitar(cortar)|", "SpeedButtonQuitar"},
          {"SpeedButtonPoner", S::SP_CustomBase, "Pon.", "Poner sesi\xF3n(Pegar)|Poner(Pegar)",
           "SpeedButtonPoner"},
          {"SpeedButtonConfCelda", S::SP_FileDialogDetailedView, "",
           "Configurar celda|Configurar celda", "SpeedButtonConfCelda"},
          {"SpeedButtonEditar", S::SP_CustomBase, "Edit.", "Editar sesi\xF3n|Editar",
           "SpeedButtonEditar"},
          {"SpeedButtonFijar", S::SP_CustomBase, "Fij.", "Fijar sesi\xF3n|Fijar sesi\xF3n",
           "SpeedButtonFijar"},
          {"SpeedButtonfijartodo", S::SP_CustomBase, "F.T.", "Fijar todo|Fijar todo",
           "SpeedButtonfijartodo"},
          {"SpeedButtonFijarhorario", S::SP_CustomBase, "F.H.",
           "Fijar horario completo|Fijar horario completo", "SpeedButtonFijarhorario"},
          {"SpeedButtonMarcar", S::SP_CustomBase, "Marc.", "Marcar sesi\xF3n|Marcar",
           "SpeedButtonMarcar"},
          {"SpeedButtonMarcartodo", S::SP_CustomBase, "M.T.", "Marcar todo|Marcar todo",
           "SpeedButtonMarcartodo"},
          {"SpeedButtonPermutar", S::SP_CustomBase, "Perm.", "Permutar|Permutar",
           "SpeedButtonPermutar"},
          {"SpeedButtonIntercambiar", S::SP_BrowserReload, "", "Intercambiar|Intercambiar",
           "SpeedButtonIntercambiar"},
          {"SpeedButtonCopiaClip", S::SP_CustomBase, "Clip",
           "Copiar|Copiar horarios en el portapapeles", "SpeedButtonCopiaClip"}});
  static_cast<QHBoxLayout*>(panelSBSoluc_->layout())->addStretch(1);
}

void TMainForm::MostrarFuenteRejilla() {
  const zel::Fuente& rejilla = zel::FuenteRejilla;
  // The box shows the family the grids really get: a stored font this
  // system lacks is shown as the one that stands in for it.
  if (rejilla.Nombre[0] != '\0')
    findChild<QFontComboBox*>("OvcFontComboBox")
        ->setCurrentFont(QFont(QFontInfo(QFont(zel::cp1252::toUnicode(rejilla.Nombre))).family()));
  findChild<QComboBox*>("OvcComboSizeFontBox")->setCurrentText(QString::number(rejilla.Tamano));
}

bool TMainForm::Sincro() const { return cbSincro_->isChecked(); }

void TMainForm::FijarSincro(bool marcado) { cbSincro_->setChecked(marcado); }

std::vector<zel::TextoComponente> TMainForm::TextosBotones() const {
  std::vector<zel::TextoComponente> textos;
  for (QObject* control : findChildren<QObject*>()) {
    const QString nombre = control->objectName();
    if (nombre.isEmpty()) continue;
    const QByteArray glifo = control->property(kGlifoDisenado).toByteArray();
    if (!glifo.isEmpty()) textos.push_back({nombre, zel::cp1252::toUnicode(glifo.toStdString())});
    const QByteArray pista = control->property(kPistaDisenada).toByteArray();
    if (!pista.isEmpty())
      textos.push_back(
          {nombre + QStringLiteral("Hint"), zel::cp1252::toUnicode(pista.toStdString())});
  }
  return textos;
}

void TMainForm::TraducirBotones() {
  for (QObject* control : findChildren<QObject*>()) {
    const std::string nombre = zel::cp1252::fromUnicode(control->objectName());
    const QByteArray glifo = control->property(kGlifoDisenado).toByteArray();
    auto* boton = qobject_cast<QToolButton*>(control);
    if (boton != nullptr && !nombre.empty() && !glifo.isEmpty())
      boton->setText(
          zel::cp1252::toUnicode(zel::TraducirEnSeccion("Menu", nombre, glifo.toStdString())));
    const QByteArray pista = control->property(kPistaDisenada).toByteArray();
    if (!nombre.empty() && !pista.isEmpty())
      PonerPistas(control, zel::cp1252::toUnicode(zel::TraducirEnSeccion("Menu", nombre + "Hint",
                                                                         pista.toStdString())));
  }
}
