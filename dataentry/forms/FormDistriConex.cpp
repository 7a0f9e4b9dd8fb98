/*
 * Shows how the sessions of one connection are distributed and lets the user move its blocks, ask
 * for other combinations, fix it and change its colours. The distribution lives in
 * zel::DistriConex and the zel functions, not in the widget: mouse and button handlers change that
 * shared state, then resize or repaint the grid from it. ConexionMostrada says which connection is
 * on view and must be current before AjustarRejilla runs. Colours go to the table row first and
 * from there to the model. The free functions at the end create, show, refresh, hide and free the
 * single panel for the data view.
 */
#include "dataentry/forms/FormDistriConex.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "dataentry/DatosConex.h"
#include "dataentry/DistriConex.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MuestraColores.h"
#include "dataentry/forms/PaginaConex.h"
#include "dataentry/forms/RejillaDistriConex.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormColor.h"
#include "storage/ModuloDatos.h"

namespace {

QPointer<TFormDistriConex> formDistriConex;

QString Texto(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

// Returns null for a missing data module and for a closed or empty table alike, so callers need
// only one test before they read the row.
zel::TablaDatos* TablaConex() {
  if (zel::DataMod == nullptr) return nullptr;
  zel::TablaDatos& tabla = zel::DataMod->TablaConex;
  return tabla.isOpen() && !tabla.isEmpty() ? &tabla : nullptr;
}

TPaginaConex* Pagina(TMarcoDatos& marco) {
  // The cast gives null if the page is absent or of another type; the caller checks for it.
  return dynamic_cast<TPaginaConex*>(marco.Pagina(zel::PaginaMarco::Conex));
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Texto(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

}  // namespace

// Keeps a reference to marco, not a copy, so the panel must be freed before the data view goes
// away.
TFormDistriConex::TFormDistriConex(TMarcoDatos& marco, QWidget* padre)
    : QWidget(padre), marco_(marco) {
  setObjectName("FormDistriConex");
  setProperty("HelpContext", 4011);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  superior_ = CrearPanelSuperior();
  raiz->addWidget(superior_);
  rejilla_ = new RejillaDistriConex(this);
  // The grid reports mouse presses and releases with an x position, which Pulsar and Soltar turn
  // into a column through ColumnaDeX; the row is read from the grid itself.
  rejilla_->onPulsar = [this](int x) { Pulsar(x); };
  rejilla_->onSoltar = [this](int x) { Soltar(x); };
  // Keyboard movement selects the level of the new row, then refreshes the day and hour text and
  // the drawing.
  rejilla_->onTecla = [this] {
    zel::SeleccionarNivel(rejilla_->FilaActual());
    MostrarDiaHoraCelda();
    rejilla_->update();
  };
  auto* desplazable = new QScrollArea(this);
  desplazable->setObjectName("ScrollDGConex");
  desplazable->setWidget(rejilla_);
  // The scroll area must not stretch the grid: AjustarRejilla gives it its size, and scroll bars
  // appear when that exceeds the view.
  desplazable->setWidgetResizable(false);
  raiz->addWidget(desplazable, 1);
  // The state is global and outlives a panel, so a new panel starts with no connection on view
  // instead of the previous panel's.
  zel::DistriConex.ConexionMostrada = zel::SIN_VALOR;
}

// Draw3D8: the colour button and sample, the commands and the day and hour.
QWidget* TFormDistriConex::CrearPanelSuperior() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Draw3D8");
  panel->setAutoFillBackground(true);
  // The selector limits the gradient to the panel itself; without it the child buttons and labels
  // would take the background too.
  panel->setStyleSheet(QStringLiteral(
      "#Draw3D8 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, "
      "stop:1 #c8c8d8); }"));
  // Three rows, so that the panel fits the narrow information panel: the
  // colours, the rebuild command, the flexible-connection commands.
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(4, 4, 4, 4);
  auto* colores = new QHBoxLayout;
  QPushButton* color = Boton("BColorConex", "Color", panel);
  connect(color, &QPushButton::clicked, this, &TFormDistriConex::BColorConexClick);
  colores->addWidget(color);
  muestra_ = new MuestraColores("ShapeMuestraConex", "LMuestraConex", panel);
  muestraSolido_ = new MuestraColores("ShapeMuestraSolidoConex", "LMuestraSolidoConex", panel);
  for (MuestraColores* m : {muestra_, muestraSolido_}) {
    m->setFixedSize(60, 30);
    colores->addWidget(m);
  }
  lDiaHora_ = new QLabel(panel);
  lDiaHora_->setObjectName("LDiaHora");
  lDiaHora_->setMinimumWidth(120);
  colores->addWidget(lDiaHora_, 1);
  columna->addLayout(colores);
  auto* distribucion = new QHBoxLayout;
  auto* etiqueta = new QLabel(Texto("Distribuci\xF3n de las sesiones "), panel);
  etiqueta->setObjectName("LDistribucion");
  distribucion->addWidget(etiqueta);
  QPushButton* actualizar = Boton("BActDistribSes", "Actualizar/Primera/Quitar", panel);
  connect(actualizar, &QPushButton::clicked, this, &TFormDistriConex::BActDistribSesClick);
  distribucion->addWidget(actualizar);
  distribucion->addStretch(1);
  columna->addLayout(distribucion);
  auto* flexibles = new QHBoxLayout;
  bOtra_ = Boton("BOtra", "Otra combinaci\xF3n", panel);
  connect(bOtra_, &QPushButton::clicked, this, &TFormDistriConex::BOtraClick);
  flexibles->addWidget(bOtra_);
  bOtra2_ = Boton("BOtra2", "Otra combinaci\xF3n por nivel", panel);
  connect(bOtra2_, &QPushButton::clicked, this, &TFormDistriConex::BOtra2Click);
  flexibles->addWidget(bOtra2_);
  cbFijar_ = new QCheckBox(QStringLiteral("Fijar"), panel);
  cbFijar_->setObjectName("CBFijarConex");
  // Connected to clicked, not toggled: CargarDistribucionConex sets the box from code, and that
  // must not come back as a user's request to fix the connection.
  connect(cbFijar_, &QCheckBox::clicked, this, &TFormDistriConex::CBFijarConexClick);
  flexibles->addWidget(cbFijar_);
  flexibles->addStretch(1);
  columna->addLayout(flexibles);
  return panel;
}

void TFormDistriConex::AjustarRejilla() {
  // The size comes from ConexionMostrada, not from a parameter, so callers set or load the
  // connection first.
  const zel::TamanoRejillaConex tamano = zel::TamanoRejilla(zel::DistriConex.ConexionMostrada);
  rejilla_->FijarTamano(tamano.columnas, tamano.filas);
  // Must follow FijarTamano, because the size hint depends on the new columns and rows. The grid
  // and the command panel are then shown or hidden together.
  rejilla_->resize(rejilla_->sizeHint());
  rejilla_->setVisible(tamano.visible);
  superior_->setVisible(tamano.visible);
}

void TFormDistriConex::CargarDistribucionConex(int n) {
  zel::CargarDistribucionConex(n);
  // For a number above 999 only the zel load runs, and the grid, check box and day text stay as
  // they were: 999 goes on, 1000 stops here.
  if (n > 999) return;
  AjustarRejilla();
  // The box is ticked only for a connection whose TipoConexion is 2; with no model loaded or a
  // negative number it is cleared.
  const bool fijada = zel::Conexiones != nullptr && n >= 0 && zel::Conexiones[n].TipoConexion == 2;
  cbFijar_->setChecked(fijada);
  // The text described a cell of the distribution shown before; it is filled again at the next key
  // or block drop.
  lDiaHora_->clear();
}

void TFormDistriConex::MostrarDiaHoraCelda() {
  lDiaHora_->setText(zel::cp1252::toUnicode(
      zel::TextoDiaHoraCelda(rejilla_->ColumnaActual(), rejilla_->FilaActual())));
}

// Only the three flexible-connection commands are affected; the colour and rebuild commands remain
// as they are.
void TFormDistriConex::MostrarMandosFlexibles(bool flexibles) {
  for (QWidget* mando : {static_cast<QWidget*>(bOtra_), static_cast<QWidget*>(bOtra2_),
                         static_cast<QWidget*>(cbFijar_)})
    mando->setVisible(flexibles);
}

void TFormDistriConex::MostrarColoresFila() {
  zel::TablaDatos* tabla = TablaConex();
  if (tabla == nullptr) return;
  int32_t color = 0;
  // Fields are tested one by one, so an unreadable background still lets the font colour be
  // updated, and the samples keep the old value for the part that failed.
  if (ColorDeTexto(tabla->fieldAsString("COLORFONDO"), color)) {
    muestra_->FijarFondo(color, tabla->fieldAsInt("ESTILOFOND"));
    muestraSolido_->FijarFondo(color, 0);
  }
  if (ColorDeTexto(tabla->fieldAsString("COLORFUENT"), color)) {
    muestra_->FijarLetra(color);
    muestraSolido_->FijarLetra(color);
  }
}

void TFormDistriConex::Repintar() { rejilla_->update(); }

// ---- the commands ----------------------------------------------------------------

void TFormDistriConex::BColorConexClick() {
  zel::TablaDatos* tabla = TablaConex();
  if (tabla == nullptr) return;
  {
    // The braces end the dialog's life before the model is updated and the data view's grid
    // refreshed.
    zel::TFormColor dialogo(this);
    zel::TraducirForm(&dialogo);
    dialogo.setWindowTitle(zel::cp1252::toUnicode(
        zel::Traducir("SColorConexHor", "Color de la conexi\xF3n en el horario")));
    int32_t color = 0;
    if (ColorDeTexto(tabla->fieldAsString("COLORFONDO"), color)) dialogo.ColorFondo = color;
    dialogo.EstiloFondo = tabla->fieldAsInt("ESTILOFOND");
    if (ColorDeTexto(tabla->fieldAsString("COLORFUENT"), color)) dialogo.ColorFuente = color;
    if (dialogo.exec() == QDialog::Accepted) {
      muestra_->FijarFondo(dialogo.ColorFondo, dialogo.EstiloFondo);
      muestraSolido_->FijarFondo(dialogo.ColorFondo, 0);
      muestra_->FijarLetra(dialogo.ColorFuente);
      muestraSolido_->FijarLetra(dialogo.ColorFuente);
      if (tabla->edit()) {
        tabla->setFieldString("COLORFONDO", std::to_string(dialogo.ColorFondo));
        tabla->setFieldInt("ESTILOFOND", dialogo.EstiloFondo);
        tabla->setFieldString("COLORFUENT", std::to_string(dialogo.ColorFuente));
        // The document is marked as modified only after the row has really been posted.
        if (tabla->post()) zel::DocumentoEnCurso.DatosModificados();
      }
    }
  }
  // Reads the row again instead of the dialog, so the model receives what the table holds, also
  // after a cancel or a failed edit.
  ColoresAlModelo();
}

// The model's connection takes the colours of the row, chosen or not.
void TFormDistriConex::ColoresAlModelo() {
  const int n = zel::DistriConex.ConexionMostrada;
  zel::TablaDatos* tabla = TablaConex();
  // Connection 0 and numbers from NUM_CONEXIONES up are refused here, which keeps the index below
  // within the array.
  if (tabla == nullptr || n <= 0 || n >= zel::NUM_CONEXIONES || zel::Conexiones == nullptr) return;
  zel::Conexion& conexion = zel::Conexiones[n];
  int32_t color = 0;
  // If the text isn't a colour, the model keeps the one it had; ESTILOFOND is copied in either
  // case.
  if (ColorDeTexto(tabla->fieldAsString("COLORFONDO"), color)) conexion.COLORFONDO = color;
  conexion.ESTILOFOND = tabla->fieldAsInt("ESTILOFOND");
  if (ColorDeTexto(tabla->fieldAsString("COLORFUENT"), color)) conexion.COLORFUENT = color;
  // The current grid is refreshed so that its rows are drawn with the new colours.
  if (marco_.RejillaActual != nullptr) marco_.RejillaActual->RefreshRows();
}

void TFormDistriConex::BActDistribSesClick() {
  // A false result ends the command with the label, the grid and the page's lines unchanged.
  if (!zel::ActualizarPrimeraConex()) return;
  const int n = zel::ConexActual();
  if (n >= 0) {
    // An empty string clears the label when the connection isn't flexible.
    zel::serviciosDatos().PonerEtiquetaFlexible(
        zel::ConexFlexible(n) ? zel::Traducir("SFlexible", "Flexible") : std::string());
    // Set before AjustarRejilla, which measures the grid from this number. With a negative n the
    // earlier connection stays on view.
    zel::DistriConex.ConexionMostrada = n;
  }
  AjustarRejilla();
  rejilla_->update();
  if (TPaginaConex* pagina = Pagina(marco_)) pagina->RefrescarLineas();
}

void TFormDistriConex::BOtraClick() {
  if (!zel::HayConexionMostrada()) return;
  zel::OtraCombinacionConex();
  rejilla_->update();
}

void TFormDistriConex::BOtra2Click() {
  // Works only on the level of the grid's current row, whereas BOtraClick asks for another
  // combination of the whole connection.
  zel::OtraCombinacionNivel(rejilla_->FilaActual());
  rejilla_->update();
}

void TFormDistriConex::CBFijarConexClick() { zel::FijarConexMostrada(cbFijar_->isChecked()); }

void TFormDistriConex::Pulsar(int x) {
  if (!zel::HayConexionMostrada()) return;
  // The drag cursor appears only for a flexible connection, though RecogerBloque is called for the
  // others as well.
  if (zel::ConexMostradaFlexible()) setCursor(Qt::DragMoveCursor);
  zel::RecogerBloque(rejilla_->FilaActual(), zel::ColumnaDeX(x));
  rejilla_->update();
}

void TFormDistriConex::Soltar(int x) {
  // Comes before the early return so that the drag cursor set by Pulsar is removed even if no
  // connection is on view any more.
  unsetCursor();
  if (!zel::HayConexionMostrada()) return;
  MostrarDiaHoraCelda();
  zel::SoltarBloque(zel::ColumnaDeX(x));
  // The drop can change the number of columns or rows, so the grid is measured again before it is
  // repainted.
  AjustarRejilla();
  rejilla_->update();
}

// ---- the data view's side ------------------------------------------------------------

TFormDistriConex* FormDistriConex() { return formDistriConex.data(); }

// Off the connections page this only hides the panel. On it, the steps are: hide the other side
// panels, create the panel if needed, translate and show it, then load the current connection. For
// a flexible connection 12, the three flexible commands and the "Flexible" label appear before
// distribution 12 is loaded.
void MostrarDistriConex(TMarcoDatos& marco) {
  if (marco.PaginaActual() != zel::PaginaMarco::Conex) {
    OcultarDistriConex();
    return;
  }
  QWidget* principal = marco.Principal();
  if (principal != nullptr)
    for (const char* panel : {"FormPref", "FormColorNomAsg", "FormInfoSesion"})
      if (auto* w = principal->findChild<QWidget*>(panel)) w->hide();
  if (formDistriConex.isNull()) {
    QWidget* info = principal != nullptr ? principal->findChild<QWidget*>("PanelInfo") : nullptr;
    QWidget* padre = info != nullptr ? info : (principal != nullptr ? principal : &marco);
    formDistriConex = new TFormDistriConex(marco, padre);
    if (info != nullptr && info->layout() != nullptr) info->layout()->addWidget(formDistriConex);
    // The panel belongs to its page: any other page hides it, whichever side
    // panel of its own it brings up (or none).
    QObject::connect(marco.PageControl(), &QTabWidget::currentChanged, formDistriConex, [&marco] {
      if (marco.PaginaActual() != zel::PaginaMarco::Conex) OcultarDistriConex();
    });
  }
  // Done at each call, not just on creation, so the panel follows a language changed in the
  // meantime.
  zel::TraducirForm(formDistriConex);
  formDistriConex->show();
  // Cleared first, so the label of an earlier flexible connection doesn't remain when there is no
  // current one and the function returns below.
  zel::serviciosDatos().PonerEtiquetaFlexible({});
  const int n = zel::ConexActual();
  if (n < 0) return;
  formDistriConex->MostrarMandosFlexibles(zel::ConexFlexible(n));
  if (zel::ConexFlexible(n))
    zel::serviciosDatos().PonerEtiquetaFlexible(zel::Traducir("SFlexible", "Flexible"));
  formDistriConex->MostrarColoresFila();
  formDistriConex->CargarDistribucionConex(n);
  formDistriConex->Repintar();
}

void RepintarDistriConex() {
  // Nothing is created here: without a panel the call has no effect.
  if (formDistriConex.isNull()) return;
  // The rebuilt matrix may have other rows and columns than the one shown.
  if (zel::HayConexionMostrada())
    formDistriConex->CargarDistribucionConex(zel::DistriConex.ConexionMostrada);
  formDistriConex->Repintar();
}

void OcultarDistriConex() {
  // The panel and its contents are kept, and MostrarDistriConex shows the same instance again.
  if (!formDistriConex.isNull()) formDistriConex->hide();
}

// The QPointer becomes null after the delete, so a later MostrarDistriConex would build a new
// panel.
void LiberarDistriConex() { delete formDistriConex.data(); }
