#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/DespachoImpresion.h"
#include "app/InstalacionVentanas.h"
#include "model/Seams.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Configuracion.h"

class MenusPrincipales;
class QCheckBox;
class QLabel;
class QSplitter;

namespace zel {
class IniFile;
class RelojRespaldo;
class TDataMod;
}  // namespace zel

// The main window of the program (one instance, MainForm). It brings the
// program up and down in a fixed order, owns the model's arrays, the
// language file and the backup clock for its lifetime, hosts the data view
// (docked in PanelDat) and up to ten solution views (slot 0 docked in
// PanelSol, the others floating above it), and asks before it closes over a
// named document.
//
// It is the core's shell (ServiciosShell) and the settings' window
// (VentanaConfiguracion); InstalacionVentanas installs both, with every other
// real seam, for its lifetime.
//
// Start-up order (the constructor): the components; then the creation steps
// (hints to panel 0, global settings and recent documents, panels collapsed,
// work tables re-created, backup clock started, language file opened); then
// the views emptied and the model allocated. When the model cannot be
// allocated the planner is told and preparada() is false: the program ends.
class TMainForm : public QMainWindow, public zel::ServiciosShell, public zel::VentanaConfiguracion {
  Q_OBJECT
 public:
  static constexpr int MAX_MARCOS_SOLUC = 10;

  // `datos` is the program's data module (null in tests that run without
  // one: the in-memory stand-ins then hold errors and incidents).
  explicit TMainForm(zel::TDataMod* datos = nullptr, QWidget* parent = nullptr);
  ~TMainForm() override;

  // False when the model's arrays could not be allocated (the planner has
  // been told); the program then ends at once.
  bool preparada() const { return preparada_; }

  // What runs whenever the window becomes the active one (also after every
  // modal dialog): the window and its menus translated from section "Menu",
  // the message-box captions and day names from the language file, the title.
  void FormActivate();
  // Opens the file of IdiomaActual as the language file the messages read
  // from now on (the language chooser switches languages with it).
  void AbrirIdioma();

  // ---- the shell's services
  // Shows the data view, creating it when absent (mode 0: from the model,
  // 1: the model from the tables). The previous HayErrores survives it.
  void MostrarMarcoDatos(int modo) override;
  // Opens a solution view in the first free of the ten slots (the data view
  // first when there is none); all ten in use: nothing.
  void MostrarMarcoSoluc() override;
  // Closes and frees the side panels, the data view and every solution view.
  void CerrarVentanas() override;
  // Closes and frees every solution view; the data view stays.
  void CerrarMarcosSoluc() override;
  // "Zelterra  " followed by the document's drive, folder and name (no
  // extension) in lower case; "Zelterra  " alone with no document.
  void ActualizarTitulo() override;
  // The start menu and the open toolbar group alone (no document).
  void MostrarMenuInicio() override;
  // Empties the errors table in force and clears HayErrores.
  void ReiniciarErrores() override;
  void MarcarReorganizarAutomatico(bool marcado) override;
  bool AsistenteActivo() const override { return asistenteActivo_ != 0; }
  // The level and box of the generation wizard while it shows; hiding it
  // once the generation dialog has taken them.
  zel::EleccionAsistente NivelAsistenteGenerar() const override;
  void OcultarAsistente() override;
  void MSalvarDatosClick() override;
  // Hides the data view's find-and-replace window (when the data view has one).
  void OcultarBuscarMarcoDatos();

  // ---- the settings' window
  int AnchoVentana() const override;
  int AltoVentana() const override;
  int AltoPantalla() const override;
  int AltoBarraAbrir() const override;
  void AplicarPaneles(int anchoInfo, int altoSol) override;
  bool Sincro() const override;
  void FijarSincro(bool marcado) override;

  // ---- the panels, the synchronisation and the grid font
  // The layout buttons, told apart by name: "SBLayout1" data and solution
  // (half the height below the toolbar), "SBLayout2" data only, "SBLayout3"
  // solution only (not while errors show).
  void LayoutClick(const QString& boton);
  // Data view alone with a wide information panel.
  void MMarcoDatosClick();
  // Makes room for the data view's errors list while errors stand (the
  // solution panel closed), and gives the solution panel back its
  // remembered height once they are gone; a floating solution view open
  // keeps the panels as they are. The data view's error pane is opened
  // (hidden without errors) and repainted at once in every case: a
  // generation refused for its data shows why.
  void AjustarPaneles() override;
  void SplitHorMoved();
  void SplitVertMoved();
  void PanelSolEnter();
  void CBSincroClick();
  void MFuenteClick();
  void OvcFontComboBoxChange();
  void OvcComboSizeFontBoxChange();
  // FuenteRejilla on the data view's grids and memo and on the active
  // solution view's list grids.
  void AplicarFuente();
  // The heights and widths the splitters give the two panels now.
  int AltoPanelSolActual() const;
  int AnchoPanelInfoActual() const;
  int AltoPanelSolRecordado() const { return altoPanelSolRecordado_; }

  // ---- the views
  QWidget* MarcoDatos() const { return marcoDatos_; }
  // The keys and design texts of the toolbar's glyphs and hints, as
  // TraducirBotones reads them.
  std::vector<zel::TextoComponente> TextosBotones() const;
  // The active solution view (null when none).
  QWidget* MarcoSoluc() const { return marcoSoluc_; }
  QWidget* ListaMarcoSoluc(int ranura) const;
  bool MarcoSolucAbierto(int ranura) const;
  // The data view's creation mode of the last MostrarMarcoDatos.
  int Tag() const { return tag_; }
  void FijarAsistenteActivo(int activo) { asistenteActivo_ = activo; }

  // ---- the commands of the menus and the toolbar
  // Runs the command `comando` of an item or button (`emisor`): its target
  // in the command table (model/TablaComandos.h), where the main window
  // registers its own commands under their item names at start.
  void EjecutarOrden(const std::string& comando, QObject* emisor = nullptr);
  MenusPrincipales& Menus() const { return *menus_; }

  // The print command: the report follows from the active view and page.
  void FilePrint();
  // What FilePrint reads of the windows now.
  zel::EstadoImpresion EstadoVentanas() const;
  // The general-parameters dialog, shown again while it refuses; when it
  // applies, every view is closed and the data and solution views are built
  // again from the model.
  void MParametrosGeneralesClick();
  // The generation wizard, started on the mode the emitter's name tells.
  void MAsistenteGenerarClick(const QString& emisor);
  void MAsistenteEntrarDatos1Click();
  void MAsistenteEntrarDatos2Click();
  void AbrirAsistenteEntrarDatos();
  void MAsistenteCombinarHorarios1Click();
  // The save question (when anything changed), every view closed, the merge.
  void MAsistenteCombinarHorarios2Click();
  // The merge wizard; a merged school becomes an unnamed, modified document
  // with its views open.
  void AbrirAsistenteFundirHorarios() override;
  void MReorganizarSistemaClick();
  void MReorganizarAutomatClick();

  // ---- the active view
  // What a view does when it becomes the active one: the toolbar groups and
  // the menu follow it. The main window also does it by itself when the
  // keyboard focus enters a view.
  void ActivarMarcoDatos();
  void ActivarMarcoSoluc(QWidget* vista);

  // The side panels the information panel hosts; each is created by its own
  // window and handed over here, so that CerrarVentanas frees it.
  enum class PanelLateral { Pref, InfoSesion, ColorNomAsg, DistriConex };
  void FijarPanelLateral(PanelLateral panel, QWidget* ventana);
  QWidget* PanelLateralAbierto(PanelLateral panel) const;

  // How the constructor allocates the model (tests make it fail): a seam
  // whose stand-in is ReservaMemoria, installed as every seam is
  // (model/Seams.h).
  using FuncionReserva = int (*)();
  static zel::Seam<int()>& CosturaReservaMemoria();

 protected:
  bool event(QEvent* evento) override;
  // The close prompt: a named document asks whether to save it first.
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearComponentes();
  void CrearBotones();
  // The toolbar buttons' glyph texts and hints from section "Menu" of the
  // language file: key = the button's name for its glyph text, the name
  // followed by "Hint" for its hint ("tooltip|status text").
  void TraducirBotones();
  // The toolbar's font boxes show the grid font.
  void MostrarFuenteRejilla();
  void RegistrarComandos();
  void RegistrarComandosPaneles();
  // Sets the solution panel to `alto`, stored and remembered.
  void FijarAltoSolucion(int alto);
  void RenumerarDatos();
  void ComandoEdicion(const char* operacion);
  void ComandoSoluc(const char* manejador);
  void SpeedButtonEditarClick();
  void SpeedButtonCopiarClick();
  void ConfigurarceldaClick();
  void SpeedButtonCopiaClipClick();
  bool PaginaHorarioSoluc() const;
  void FocoCambiado(QWidget* antes, QWidget* ahora);
  void FormCreate();
  void ReservarModelo();
  void FormDestroy();
  // The long part of the hinted control's hint, into status panel 0.
  void ShowHint(const QString& pista);
  void AppIdle();
  void FijarAltoPanelSol(int alto);
  void FijarAnchoPanelInfo(int ancho);
  void SolucCerrada(QObject* vista);

  zel::InstalacionVentanas instalacion_;
  bool preparada_ = false;
  int tag_ = 0;
  int asistenteActivo_ = 0;
  MenusPrincipales* menus_ = nullptr;
  QCheckBox* cbSincro_ = nullptr;
  QMetaObject::Connection focoVigilado_;
  int altoPanelSolRecordado_ = 0;

  QWidget* panelSBAbrir_ = nullptr;
  QWidget* panelSBGuardar_ = nullptr;
  QWidget* panelSBDatos_ = nullptr;
  QWidget* panelSBSoluc_ = nullptr;
  QSplitter* splitVert_ = nullptr;
  QSplitter* splitHor_ = nullptr;
  QWidget* panel1_ = nullptr;
  QWidget* panelInfo_ = nullptr;
  QWidget* panelDat_ = nullptr;
  QWidget* panelSol_ = nullptr;

  QPointer<QWidget> marcoDatos_;
  QPointer<QWidget> marcoSoluc_;
  std::array<QPointer<QWidget>, MAX_MARCOS_SOLUC> listaMarcoSoluc_;
  std::array<int, MAX_MARCOS_SOLUC> marcoSolucAbierto_{};
  std::array<QPointer<QWidget>, 4> panelesLaterales_;

  std::unique_ptr<zel::RelojRespaldo> reloj_;
  QTimer temporizadorIdle_;
  std::unique_ptr<zel::IniFile> iniIdioma_;
  zel::IniFile* iniIdiomaAnterior_ = nullptr;
};

// The one main window while it exists.
extern TMainForm* MainForm;
