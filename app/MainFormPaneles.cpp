// How the main window shares its client area between the data view, the
// docked solution view and the information panel (the layout buttons, the
// splitters, the "Datos" item and the room made for the errors list), the
// "Sincro" switch, and the grid font the planner chooses for every data grid.

#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>

#include "app/MainForm.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "printing/forms/SelectoresQt.h"
#include "storage/Configuracion.h"

namespace {

// What "Ver solo Solución" leaves of the window below the toolbar for the
// data view's titles.
constexpr int kMargenSoloSolucion = 80;
// How much of the window "Datos" leaves to the data view.
constexpr int kAnchoDatosSolo = 500;

// The ten list grids of a solution view that take the grid font.
constexpr const char* kRejillasSoluc[] = {
    "DBGridSinColocar", "DBGridColocadas", "DBGridFijas",   "DBGridMarcadas", "DBGridReasig",
    "DBGridNoProhib",   "DBGridNoPref",    "DBGridNoAlter", "DBGridInfoProf", "DBGridProfDisp"};

void PonerFuente(QWidget* control, const QFont& letra) {
  control->setFont(letra);
  if (auto* tabla = qobject_cast<QTableView*>(control)) tabla->horizontalHeader()->setFont(letra);
}

// The leading decimal digits of a text; 0 without any.
int DigitosIniciales(const QString& texto) {
  int valor = 0;
  for (const QChar c : texto.trimmed()) {
    if (!c.isDigit() || valor > 10000) break;
    valor = valor * 10 + c.digitValue();
  }
  return valor;
}

}  // namespace

void TMainForm::RegistrarComandosPaneles() {
  const auto registrar = [this](const char* nombre, zel::DestinoComando destino) {
    zel::RegistrarComando(nombre, std::move(destino), this);
  };
  registrar("SBLayout1", [this] { LayoutClick("SBLayout1"); });
  registrar("SBLayout2", [this] { LayoutClick("SBLayout2"); });
  registrar("SBLayout3", [this] { LayoutClick("SBLayout3"); });
  registrar("MMarcoDatos", [this] { MMarcoDatosClick(); });
  registrar("CBSincro", [this] { CBSincroClick(); });
  registrar("MFuente", [this] { MFuenteClick(); });
  registrar("OvcFontComboBox", [this] { OvcFontComboBoxChange(); });
  registrar("OvcComboSizeFontBox", [this] { OvcComboSizeFontBoxChange(); });
  registrar("AplicarFuente", [this] { AplicarFuente(); });
  connect(splitHor_, &QSplitter::splitterMoved, this, &TMainForm::SplitHorMoved);
  connect(splitVert_, &QSplitter::splitterMoved, this, &TMainForm::SplitVertMoved);
  // Free text in the size box counts once the planner confirms it.
  auto* tamano = findChild<QComboBox*>("OvcComboSizeFontBox");
  if (QLineEdit* texto = tamano->lineEdit())
    connect(texto, &QLineEdit::editingFinished, this,
            [this, tamano] { EjecutarOrden("OvcComboSizeFontBox", tamano); });
}

// ---- the panels

int TMainForm::AltoPanelSolActual() const { return splitHor_->sizes().value(1); }

int TMainForm::AnchoPanelInfoActual() const { return splitVert_->sizes().value(1); }

void TMainForm::FijarAltoSolucion(int alto) {
  alto = std::max(0, alto);
  zel::AltoPanelSol = alto;
  altoPanelSolRecordado_ = alto;
  FijarAltoPanelSol(alto);
  panelSol_->update();
}

void TMainForm::RenumerarDatos() {
  if (!marcoDatos_.isNull()) zel::Renumerar();
}

void TMainForm::LayoutClick(const QString& boton) {
  const int disponible = height() - panelSBAbrir_->height();
  if (boton == QLatin1String("SBLayout1")) {
    FijarAltoSolucion(disponible / 2);
  } else if (boton == QLatin1String("SBLayout2")) {
    FijarAltoSolucion(0);
  } else if (boton == QLatin1String("SBLayout3")) {
    // With errors the errors list keeps the data view on the screen.
    if (zel::HayErrores == 0) FijarAltoSolucion(disponible - kMargenSoloSolucion);
  }
  RenumerarDatos();
}

void TMainForm::SplitHorMoved() {
  zel::AltoPanelSol = AltoPanelSolActual();
  // A height chosen while errors show is not the one to come back to.
  if (zel::HayErrores == 0) altoPanelSolRecordado_ = zel::AltoPanelSol;
  RenumerarDatos();
}

void TMainForm::SplitVertMoved() { zel::AnchoPanelInfo = AnchoPanelInfoActual(); }

void TMainForm::MMarcoDatosClick() {
  FijarAnchoPanelInfo(width() - kAnchoDatosSolo);
  // The panel keeps its minimum on a narrow window: store what it took.
  zel::AnchoPanelInfo = AnchoPanelInfoActual();
  FijarAltoSolucion(0);
  panelInfo_->update();
}

void TMainForm::AjustarPaneles() {
  if (marcoDatos_.isNull()) return;
  bool flotantes = false;
  for (int ranura = 1; ranura < MAX_MARCOS_SOLUC; ++ranura)
    flotantes = flotantes || marcoSolucAbierto_[ranura] != 0;
  if (!flotantes) {
    zel::AltoPanelSol = zel::HayErrores != 0 ? 0 : altoPanelSolRecordado_;
    FijarAltoPanelSol(zel::AltoPanelSol);
  }
  // The data view opens or closes its errors list itself; the main window
  // knows its views as widgets, so the pane is asked for by name.
  QMetaObject::invokeMethod(marcoDatos_.data(), "AjustarPanelErrores", Qt::DirectConnection);
  marcoDatos_->update();
}

void TMainForm::PanelSolEnter() {
  if (auto* datos = qobject_cast<TMarcoDatos*>(marcoDatos_.data())) datos->ComprobarDatos();
}

void TMainForm::CBSincroClick() { extensionesMarcoDatos().SincronizarMarcos(); }

// ---- the grid font

void TMainForm::MFuenteClick() {
  // The dialog opens on the family the grids really show.
  QFont actual = zel::QFontDeFuente(zel::FuenteRejilla);
  actual.setFamily(QFontInfo(actual).family());
  const std::optional<QFont> elegida = zel::ElegirFuente(actual, this);
  if (elegida) zel::FuenteRejilla = zel::FuenteDeQFont(*elegida, zel::FuenteRejilla.Color);
  MostrarFuenteRejilla();
  AplicarFuente();
}

void TMainForm::OvcFontComboBoxChange() {
  const auto* caja = findChild<QFontComboBox*>("OvcFontComboBox");
  zel::cp1252::copyToField(zel::FuenteRejilla.Nombre, sizeof zel::FuenteRejilla.Nombre,
                           zel::cp1252::fromUnicode(caja->currentFont().family()));
  AplicarFuente();
}

void TMainForm::OvcComboSizeFontBoxChange() {
  const auto* caja = findChild<QComboBox*>("OvcComboSizeFontBox");
  const int tamano = DigitosIniciales(caja->currentText());
  if (tamano > 0 && tamano <= 1000) zel::FuenteRejilla.Tamano = tamano;
  AplicarFuente();
}

void TMainForm::AplicarFuente() {
  if (auto* datos = qobject_cast<TMarcoDatos*>(marcoDatos_.data());
      datos != nullptr && datos->findChild<QWidget*>("DBGridNomAsg") != nullptr)
    datos->AplicarFuenteRejillas();
  if (marcoSoluc_.isNull() || marcoSoluc_->findChild<QWidget*>("DBGridSinColocar") == nullptr)
    return;
  const QFont letra = zel::QFontDeFuente(zel::FuenteRejilla);
  for (const char* nombre : kRejillasSoluc)
    if (auto* rejilla = marcoSoluc_->findChild<QWidget*>(nombre)) PonerFuente(rejilla, letra);
}
