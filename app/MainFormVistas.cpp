// The views of the main window: the one data view docked in PanelDat, the ten
// solution-view slots (slot 0 docked in PanelSol, the others floating above
// the main window), the side panels of PanelInfo, and their closing.

#include <QAction>
#include <QFileInfo>
#include <QLayout>

#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "app/MenusPrincipales.h"
#include "interchange/Departamentos.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/TablaErrores.h"
#include "model/Traduccion.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Documento.h"
#include "storage/EstadosGuardados.h"

namespace {

// Docks `vista` in `panel`, filling it, without a border of its own.
void Acoplar(QWidget* vista, QWidget* panel) {
  vista->setParent(panel, Qt::Widget);
  panel->layout()->addWidget(vista);
}

void Habilitar(QObject* ventana, const char* nombre) {
  if (auto* accion = ventana->findChild<QAction*>(nombre)) accion->setEnabled(true);
}

// Closes a window and frees it at once.
void CerrarYLiberar(QPointer<QWidget>& ventana) {
  if (ventana.isNull()) return;
  QWidget* widget = ventana.data();
  ventana = nullptr;
  widget->close();
  delete widget;
}

}  // namespace

QWidget* TMainForm::ListaMarcoSoluc(int ranura) const {
  if (ranura < 0 || ranura >= MAX_MARCOS_SOLUC) return nullptr;
  return listaMarcoSoluc_[ranura];
}

bool TMainForm::MarcoSolucAbierto(int ranura) const {
  return ranura >= 0 && ranura < MAX_MARCOS_SOLUC && marcoSolucAbierto_[ranura] != 0;
}

void TMainForm::MostrarMarcoDatos(int modo) {
  if (!marcoDatos_.isNull()) {
    marcoDatos_->setWindowState(Qt::WindowNoState);
    AjustarPaneles();
    marcoDatos_->raise();
    return;
  }
  panelSBGuardar_->setVisible(true);
  if (!menus_->MenuQuitado()) menus_->MostrarMenuDatos(true);
  const int32_t hayErrores = zel::HayErrores;
  if (modo == 0) zel::AsignaClav();
  tag_ = modo;
  QWidget* vista = zel::CrearMarcoDatos(this, modo);
  if (vista != nullptr) {
    marcoDatos_ = vista;
    // The departments page's exchange buttons run these with the view as owner.
    zel::RegistrarComandosDepartamentos(vista);
    zel::MarcarFormulario(vista);
    zel::TraducirForm(vista);
    Acoplar(vista, panelDat_);
  }
  // Whatever building the view did to the errors flag is undone.
  zel::HayErrores = hayErrores;
  AjustarPaneles();
  if (vista == nullptr) return;
  vista->show();
  ActivarMarcoDatos();
  if (auto* rejilla = vista->findChild<QWidget*>("DBGridNomAsg")) rejilla->setFocus();
}

void TMainForm::MostrarMarcoSoluc() {
  if (marcoDatos_.isNull()) MostrarMarcoDatos(0);
  Habilitar(this, "MSoluciones");
  Habilitar(this, "MMarcoSoluciones");
  Habilitar(this, "MExportar");
  int ranura = 0;
  while (ranura < MAX_MARCOS_SOLUC && marcoSolucAbierto_[ranura] != 0) ++ranura;
  if (ranura == MAX_MARCOS_SOLUC) return;
  QWidget* vista = zel::CrearMarcoSoluc(this, ranura);
  if (vista == nullptr) return;
  listaMarcoSoluc_[ranura] = vista;
  zel::MarcarFormulario(vista);
  // A view closed by the planner frees itself; its slot is free again and
  // the docked view becomes the active one.
  vista->setAttribute(Qt::WA_DeleteOnClose);
  connect(vista, &QObject::destroyed, this, &TMainForm::SolucCerrada);
  if (ranura == 0) Acoplar(vista, panelSol_);
  zel::TraducirForm(vista);
  vista->setWindowTitle(QString::fromStdString(zel::Traducir("SSoluciones", "Soluciones")));
  vista->setProperty("Tag", ranura);
  marcoSolucAbierto_[ranura] = 1;
  marcoSoluc_ = vista;
  // A floating view is a tool window of the main window: it stays above the
  // main window only, so that the program's dialogs and other programs'
  // windows come over it.
  if (ranura > 0) vista->setParent(this, Qt::Tool);
  vista->show();
  // A floating view comes up as the active window.
  if (ranura > 0) ActivarMarcoSoluc(vista);
  zel::serviciosSoluc().ActualizarEstadoHorario();
}

void TMainForm::SolucCerrada(QObject* vista) {
  for (int ranura = 0; ranura < MAX_MARCOS_SOLUC; ++ranura) {
    // The pointer of a view being destroyed is already null: find it by slot.
    if (marcoSolucAbierto_[ranura] != 0 &&
        (listaMarcoSoluc_[ranura].isNull() || listaMarcoSoluc_[ranura].data() == vista)) {
      marcoSolucAbierto_[ranura] = 0;
      listaMarcoSoluc_[ranura] = nullptr;
    }
  }
  marcoSoluc_ = listaMarcoSoluc_[0];
}

void TMainForm::CerrarVentanas() {
  for (auto& panel : panelesLaterales_) CerrarYLiberar(panel);
  CerrarYLiberar(marcoDatos_);
  CerrarMarcosSoluc();
  // The side panels that the views open in the information panel show the
  // closed document's session, preferences and colours: they go with the
  // views (the views show them again when wanted), so that a cancelled
  // import, a new document or a start menu never shows them. Hidden after
  // the views: a view that loses the focus as it closes shows its panel.
  for (const char* nombre : {"FormInfoSesion", "FormPref", "FormColorNomAsg", "FormDistriConex"})
    if (auto* panel = findChild<QWidget*>(nombre)) panel->hide();
}

void TMainForm::CerrarMarcosSoluc() {
  for (int ranura = 0; ranura < MAX_MARCOS_SOLUC; ++ranura) {
    if (marcoSolucAbierto_[ranura] == 0) continue;
    QPointer<QWidget> vista = listaMarcoSoluc_[ranura];
    CerrarYLiberar(vista);
    marcoSolucAbierto_[ranura] = 0;
    listaMarcoSoluc_[ranura] = nullptr;
  }
  marcoSoluc_ = nullptr;
}

void TMainForm::FijarPanelLateral(PanelLateral panel, QWidget* ventana) {
  panelesLaterales_[static_cast<size_t>(panel)] = ventana;
}

QWidget* TMainForm::PanelLateralAbierto(PanelLateral panel) const {
  return panelesLaterales_[static_cast<size_t>(panel)];
}

void TMainForm::OcultarBuscarMarcoDatos() {
  if (marcoDatos_.isNull()) return;
  if (auto* buscar = findChild<QWidget*>("FormBuscar")) buscar->hide();
}

void TMainForm::ReiniciarErrores() {
  zel::tablaErrores().vaciar();
  zel::HayErrores = 0;
}

void TMainForm::ActualizarTitulo() {
  QString titulo = QStringLiteral("Zelterra  ");
  if (!zel::ArchivoDatos.empty()) {
    // Drive and folder, then the name without its extension, in lower case;
    // a recovered state keeps its extension, so that the title tells it from
    // its document.
    const QFileInfo archivo(QString::fromStdString(zel::ArchivoDatos));
    QString carpeta = archivo.path();
    if (!carpeta.endsWith('/')) carpeta += '/';
    if (zel::ArchivoDatos.find('/') == std::string::npos) carpeta.clear();
    const QString nombre =
        zel::EsRutaEstado(zel::ArchivoDatos) ? archivo.fileName() : archivo.completeBaseName();
    titulo += (carpeta + nombre).toLower();
  }
  setWindowTitle(titulo);
}
