// The components of the main window, built before anything else runs: the
// toolbar with its four groups, the splitters and panels that host the views,
// and the status bar with its three panels and the progress meter.

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/MainForm.h"

namespace {

constexpr int kAltoBarra = 38;
constexpr int kDivisor = 6;
constexpr int kAnchoMinimoInfo = 50;

QWidget* Panel(QWidget* padre, const char* nombre, const char* color = nullptr) {
  auto* panel = new QWidget(padre);
  panel->setObjectName(nombre);
  if (color != nullptr) {
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, QColor(color));
    panel->setPalette(paleta);
  }
  return panel;
}

// A panel that hosts one docked window filling it.
QWidget* PanelAnfitrion(QWidget* padre, const char* nombre) {
  QWidget* panel = Panel(padre, nombre, "#FFF3DD");
  auto* capa = new QVBoxLayout(panel);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  return panel;
}

// A toolbar group: its buttons come with the menus.
QWidget* GrupoBarra(QWidget* barra, const char* nombre) {
  QWidget* grupo = Panel(barra, nombre);
  auto* capa = new QHBoxLayout(grupo);
  capa->setContentsMargins(2, 1, 2, 1);
  capa->setSpacing(1);
  barra->layout()->addWidget(grupo);
  return grupo;
}

}  // namespace

void TMainForm::CrearComponentes() {
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor("#7E94AC"));
  setPalette(paleta);

  QWidget* central = Panel(this, "PanelCentral");
  auto* capa = new QVBoxLayout(central);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  setCentralWidget(central);

  QWidget* barra = Panel(central, "SpeedBarInicio", "#FBE2CB");
  barra->setFixedHeight(kAltoBarra);
  auto* capaBarra = new QHBoxLayout(barra);
  capaBarra->setContentsMargins(0, 0, 0, 0);
  capaBarra->setSpacing(0);
  panelSBAbrir_ = GrupoBarra(barra, "PanelSBAbrir");
  panelSBGuardar_ = GrupoBarra(barra, "PanelSBGuardar");
  panelSBDatos_ = GrupoBarra(barra, "PanelSBDatos");
  panelSBSoluc_ = GrupoBarra(barra, "PanelSBSoluc");
  capaBarra->setStretchFactor(panelSBSoluc_, 1);
  panelSBGuardar_->setVisible(false);
  panelSBDatos_->setVisible(false);
  panelSBSoluc_->setVisible(false);
  capaBarra->addStretch(1);
  capa->addWidget(barra);

  splitVert_ = new QSplitter(Qt::Horizontal, central);
  splitVert_->setObjectName("SplitVert");
  splitVert_->setHandleWidth(kDivisor);
  panel1_ = Panel(splitVert_, "Panel1");
  auto* capaPanel1 = new QVBoxLayout(panel1_);
  capaPanel1->setContentsMargins(0, 0, 0, 0);
  splitHor_ = new QSplitter(Qt::Vertical, panel1_);
  splitHor_->setObjectName("SplitHor");
  splitHor_->setHandleWidth(kDivisor);
  capaPanel1->addWidget(splitHor_);
  panelDat_ = PanelAnfitrion(splitHor_, "PanelDat");
  panelSol_ = PanelAnfitrion(splitHor_, "PanelSol");
  splitHor_->addWidget(panelDat_);
  splitHor_->addWidget(panelSol_);
  // "Ver solo Solución" leaves the data view a strip of 80 pixels, less
  // than its form needs: the splitter must not hold it at that minimum.
  panelDat_->setMinimumHeight(1);
  // The data panel takes whatever the window gains; the solution panel
  // keeps the height it was given.
  splitHor_->setStretchFactor(0, 1);
  splitHor_->setStretchFactor(1, 0);
  panelInfo_ = PanelAnfitrion(splitVert_, "PanelInfo");
  panelInfo_->setMinimumWidth(kAnchoMinimoInfo);
  splitVert_->addWidget(panel1_);
  splitVert_->addWidget(panelInfo_);
  splitVert_->setStretchFactor(0, 1);
  splitVert_->setStretchFactor(1, 0);
  splitVert_->setCollapsible(1, false);
  capa->addWidget(splitVert_, 1);

  // The status bar's panels were laid out with the screen (InstalacionVentanas).
  QStatusBar* estado = statusBar();
  estado->setObjectName("StatusLine");
  zel::QtScreen& pantalla = instalacion_.pantalla();
  if (QLabel* panel0 = pantalla.statusLabel(0)) panel0->setMinimumWidth(250);
  if (QProgressBar* medidor = pantalla.progressBar()) {
    medidor->setObjectName("OvcMeter1");
    medidor->setFixedWidth(100);
    medidor->setTextVisible(false);
    QPalette colores = medidor->palette();
    colores.setColor(QPalette::Highlight, QColor(Qt::darkBlue));
    medidor->setPalette(colores);
  }
  if (QLabel* panel2 = pantalla.statusLabel(2)) {
    panel2->setMinimumWidth(50);
    panel2->setStyleSheet("color: red; font-weight: bold;");
  }
}

int TMainForm::AltoBarraAbrir() const { return kAltoBarra; }

void TMainForm::FijarAltoPanelSol(int alto) {
  const int total = splitHor_->height() > 0 ? splitHor_->height() : height();
  alto = std::max(0, alto);
  splitHor_->setSizes({std::max(0, total - alto), alto});
}

void TMainForm::FijarAnchoPanelInfo(int ancho) {
  const int total = splitVert_->width() > 0 ? splitVert_->width() : width();
  ancho = std::max(kAnchoMinimoInfo, ancho);
  splitVert_->setSizes({std::max(0, total - ancho), ancho});
}
