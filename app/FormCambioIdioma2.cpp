/*
 * Edits the texts of the language file one section at a time and switches the language in force.
 * Rows travel from the file through MostrarFilas into the grid and come back through Filas when
 * GuardarSeccionIdioma writes them. zel::SeccionIdioma names the section those rows belong to, so
 * a save has to run before that name, the language or the grid changes. A save that succeeds, or
 * has nothing to write, ends in ReaplicarIdioma, which translates the dialog, the main window and
 * its views again; a failed one leaves grid, section and language as they were.
 */
#include "app/FormCambioIdioma2.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/Configuracion.h"
#include "storage/Idioma.h"

namespace zel {
// A dialog opened later starts with this name still set but with an empty grid.
// GuardarSeccionIdioma therefore asks for rows as well as a name before it writes.
std::string SeccionIdioma;
}  // namespace zel

namespace {

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// The language name sits in a fixed-size field, so the read is bounded by the size of that field.
std::string Actual() { return zel::cp1252::fieldText(zel::IdiomaActual, sizeof zel::IdiomaActual); }

QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* etiqueta = new QLabel(Pantalla(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press one;
  // here Enter has to confirm a name typed in the section box.
  boton->setAutoDefault(false);
  return boton;
}

}  // namespace

TFormCambioIdioma2::TFormCambioIdioma2(TMainForm& principal)
    : QDialog(&principal), principal_(principal) {
  setObjectName("FormCambioIdioma2");
  setWindowTitle(QStringLiteral("Cambio de idioma"));
  setProperty("HelpContext", 4006);
  auto* columna = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(Etiqueta("LIdiomaActual", "Idioma actual: ", this));
  labIdioma_ = Etiqueta("labIdioma", "", this);
  zel::MarcarTextoVivo(labIdioma_);  // the language in force
  QFont negrita = labIdioma_->font();
  negrita.setBold(true);
  labIdioma_->setFont(negrita);
  fila->addWidget(labIdioma_);
  fila->addStretch();
  columna->addLayout(fila);
  columna->addWidget(
      Etiqueta("LParaCambiar", "Para cambiar a otro idioma, despliege la siguiente lista:", this));
  idiomas_ = new QComboBox(this);
  idiomas_->setObjectName("ComboBoxIdiomas");
  idiomas_->setMinimumWidth(240);
  columna->addWidget(idiomas_, 0, Qt::AlignLeft);
  columna->addWidget(Etiqueta(
      "LSelecSeccion", "Seleccione la seccion (pantalla) cuyos textos quiere cambiar:", this));
  secciones_ = new QComboBox(this);
  secciones_->setObjectName("ComboBoxSecciones");
  secciones_->setEditable(true);
  // A typed name is used as it stands but does not join the list, which holds what ListarSecciones
  // found in the file.
  secciones_->setInsertPolicy(QComboBox::NoInsert);
  secciones_->setMinimumWidth(240);
  columna->addWidget(secciones_, 0, Qt::AlignLeft);
  valores_ = new QTableWidget(0, 2, this);
  valores_->setObjectName("ValueListEditor1");
  valores_->verticalHeader()->hide();
  valores_->verticalHeader()->setDefaultSectionSize(valores_->fontMetrics().height() + 6);
  valores_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  valores_->horizontalHeader()->setStretchLastSection(true);
  valores_->setColumnWidth(0, 260);
  valores_->setSelectionMode(QAbstractItemView::SingleSelection);
  columna->addWidget(valores_, 1);
  auto* botones = new QHBoxLayout;
  auto* recuperar = Boton("BRecuperar", "&Recuperar l\xEDnea", this);
  auto* salir = Boton("BSalir", "&Salir", this);
  botones->addWidget(recuperar);
  botones->addStretch();
  botones->addWidget(salir);
  columna->addLayout(botones);
  PonerTitulosColumnas();

  // activated comes from a choice by the user, not from addItem or setCurrentIndex, so filling the
  // lists in code neither saves nor reloads anything.
  connect(secciones_, &QComboBox::activated, this, &TFormCambioIdioma2::ComboBoxSeccionesChange);
  // A typed name counts once it is confirmed (Enter or leaving the box).
  connect(secciones_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // Enter followed by leaving the box emits editingFinished twice. After the first time the box
    // and SeccionIdioma agree, whether the change went through or was taken back, so the second
    // does nothing.
    const std::string nombre = zel::cp1252::fromUnicode(secciones_->currentText().trimmed());
    if (!nombre.empty() && nombre != zel::SeccionIdioma) ComboBoxSeccionesChange();
  });
  connect(idiomas_, &QComboBox::activated, this, &TFormCambioIdioma2::ComboBoxIdiomasChange);
  connect(recuperar, &QPushButton::clicked, this, &TFormCambioIdioma2::BRecuperarClick);
  connect(salir, &QPushButton::clicked, this, &TFormCambioIdioma2::BSalirClick);
  setWindowState(Qt::WindowMaximized);
  FormCreate();
}

// The headings are set in code through Traducir, so they follow a change of language only when
// this runs again, as ReaplicarIdioma makes it do.
void TFormCambioIdioma2::PonerTitulosColumnas() {
  valores_->setHorizontalHeaderLabels({Pantalla(zel::Traducir("SElemento", "Elemento")),
                                       Pantalla(zel::Traducir("STexto", "Texto"))});
}

void TFormCambioIdioma2::FormCreate() {
  ListarSecciones();
  idiomas_->clear();
  for (const std::string& idioma : zel::IdiomasDisponibles(zel::DirPrograma))
    idiomas_->addItem(Pantalla(idioma));
  MostrarIdiomaActual();
}

void TFormCambioIdioma2::ListarSecciones() {
  secciones_->clear();
  for (const std::string& seccion : zel::SeccionesIdioma(zel::RutaIdioma()))
    secciones_->addItem(Pantalla(seccion));
  // An empty combo box selects the first item added to it. Index -1 and a cleared edit line undo
  // that, so the box names no section while the grid shows none.
  secciones_->setCurrentIndex(-1);
  secciones_->clearEditText();
}

void TFormCambioIdioma2::MostrarIdiomaActual() {
  const QString actual = Pantalla(Actual());
  labIdioma_->setText(actual);
  // The list offers names in lower case; the language in force may be
  // spelled otherwise ("Castellano"), or have no file at all.
  idiomas_->setCurrentIndex(idiomas_->findText(actual, Qt::MatchFixedString));
  // When findText gives -1 the box has no current item and shows this placeholder, so the language
  // in force is named even if it is not in the list.
  idiomas_->setPlaceholderText(actual);
}

void TFormCambioIdioma2::MostrarFilas(const std::vector<zel::FilaIdioma>& filas) {
  // Going down to zero rows deletes the old items; each new item then belongs to the table from
  // setItem on.
  valores_->setRowCount(0);
  valores_->setRowCount(static_cast<int>(filas.size()));
  for (int r = 0; r < static_cast<int>(filas.size()); ++r) {
    auto* clave = new QTableWidgetItem(Pantalla(filas[static_cast<std::size_t>(r)].first));
    // Keys can be neither changed, added nor deleted.
    clave->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    clave->setBackground(palette().window());
    valores_->setItem(r, 0, clave);
    valores_->setItem(r, 1,
                      new QTableWidgetItem(Pantalla(filas[static_cast<std::size_t>(r)].second)));
  }
}

// Returns key and text of each row in grid order, converted back to code page 1252. A cell without
// an item counts as an empty string, so its row is still returned.
std::vector<zel::FilaIdioma> TFormCambioIdioma2::Filas() {
  // A text still in its editor counts: moving the current cell commits it.
  const QModelIndex actual = valores_->currentIndex();
  valores_->setCurrentIndex(QModelIndex());
  // Put back because BRecuperarClick works on the current row, which has to survive a save that
  // leaves the rows in place.
  valores_->setCurrentIndex(actual);
  std::vector<zel::FilaIdioma> filas;
  for (int r = 0; r < valores_->rowCount(); ++r) {
    const QTableWidgetItem* clave = valores_->item(r, 0);
    const QTableWidgetItem* texto = valores_->item(r, 1);
    filas.emplace_back(clave != nullptr ? zel::cp1252::fromUnicode(clave->text()) : std::string(),
                       texto != nullptr ? zel::cp1252::fromUnicode(texto->text()) : std::string());
  }
  return filas;
}

// Saves first, while SeccionIdioma still holds the old name. With the rows of section A shown and
// B chosen, the grid is written under A, and only then does the name become B and its rows get
// loaded.
void TFormCambioIdioma2::ComboBoxSeccionesChange() {
  if (!GuardarSeccionIdioma()) {
    // The rows were not written: they stay, under the name they belong to.
    secciones_->setEditText(Pantalla(zel::SeccionIdioma));
    return;
  }
  valores_->setRowCount(0);
  zel::SeccionIdioma = zel::cp1252::fromUnicode(secciones_->currentText().trimmed());
  MostrarFilas(zel::FilasSeccion(zel::RutaIdioma(), zel::SeccionIdioma));
}

void TFormCambioIdioma2::ComboBoxIdiomasChange() {
  const std::string elegido = zel::cp1252::fromUnicode(idiomas_->currentText());
  // The list offers only names the language can hold; the rows not written
  // to the file in force keep the language in force.
  if (!zel::IdiomaAceptable(elegido) || !GuardarSeccionIdioma()) {
    MostrarIdiomaActual();
    return;
  }
  // Emptied before the switch: SeccionIdioma keeps its name, and rows left here would be written
  // by the save at the end, when the new language is already current.
  valores_->setRowCount(0);
  zel::cp1252::copyToField(zel::IdiomaActual, sizeof zel::IdiomaActual, elegido);
  labIdioma_->setText(Pantalla(elegido));
  principal_.AbrirIdioma();
  ListarSecciones();
  // The grid is empty: nothing is written, the new language is applied.
  GuardarSeccionIdioma();
}

void TFormCambioIdioma2::BRecuperarClick() {
  const int fila = valores_->currentRow();
  // currentRow is -1 when no cell is current; the click then changes nothing.
  const QTableWidgetItem* clave = fila >= 0 ? valores_->item(fila, 0) : nullptr;
  if (clave == nullptr) return;
  const std::string texto =
      zel::TextoOriginal(zel::SeccionIdioma, zel::cp1252::fromUnicode(clave->text()));
  // Changes the grid alone, where setItem replaces and deletes the former item. The recovered text
  // reaches the file with the next save.
  valores_->setItem(fila, 1, new QTableWidgetItem(Pantalla(texto)));
}

void TFormCambioIdioma2::BSalirClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool guardado = GuardarSeccionIdioma();
  if (guardado) {
    // The settings are written after the texts and only if those were saved; the document's own
    // settings follow when a document is loaded.
    zel::SalvarConfiguracionAvisando(zel::ConfGlobal, zel::ParametrosDialogoGenerar().Vigentes());
    if (zel::DocumentoCargado != 0)
      zel::SalvarConfiguracionAvisando(zel::ConfDocumento,
                                       zel::ParametrosDialogoGenerar().Vigentes());
  }
  // Override cursors form a stack, so this runs on success and failure alike to match the one set
  // above.
  QApplication::restoreOverrideCursor();
  // Texts that could not be written are not thrown away by leaving.
  if (guardado) accept();
}

// With no section name or no rows the write is skipped, yet the language is still applied and the
// result is true. ComboBoxIdiomasChange relies on this to apply a new language over an empty grid.
bool TFormCambioIdioma2::GuardarSeccionIdioma() {
  const std::vector<zel::FilaIdioma> filas = Filas();
  std::string error;
  if (!zel::SeccionIdioma.empty() && !filas.empty() &&
      !zel::GuardarFilasSeccion(zel::RutaIdioma(), zel::SeccionIdioma, filas, error)) {
    // Lays an arrow over the wait cursor BSalirClick may have set, so the message is answered with
    // a normal pointer; restoring it brings the earlier cursor back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    zel::screen().message(error, zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Error);
    QApplication::restoreOverrideCursor();
    return false;
  }
  ReaplicarIdioma();
  return true;
}

void TFormCambioIdioma2::ReaplicarIdioma() {
  zel::TraducirForm(this);
  PonerTitulosColumnas();
  principal_.FormActivate();
  // The cast gives null when there is no data view or the widget is of another class. The solution
  // view is translated only inside this branch, so it is then passed over too.
  if (auto* datos = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos())) {
    zel::TraducirForm(datos);
    extensionesMarcoDatos().TraducirMarcoDatos(*datos);
    if (zel::HaySolucion != 0)
      if (auto* soluc = qobject_cast<zel::TMarcoSoluc*>(principal_.MarcoSoluc())) {
        zel::TraducirForm(soluc);
        soluc->TraducirMarcoSoluc();
      }
  }
  TraducirPanelesAcoplados();
  zel::ReleerTextosIdioma();
  // Comes last, so that the windows paint with the texts read again just before.
  RepintarVentanas();
}

void TFormCambioIdioma2::TraducirPanelesAcoplados() {
  // The side panels (preferences, colours, connections, the session, find)
  // are forms of their own inside the main window: its translation leaves
  // them alone, so each is translated here, and the preference panel counts
  // again to compose its headings in the new language.
  for (QWidget* panel : principal_.findChildren<QWidget*>()) {
    // Passes over what ReaplicarIdioma has already handled: this dialog, itself a child of the
    // main window, the data view and the solution view. findChildren also returns every nested
    // widget, so those that are not forms are left out.
    if (panel == this || panel == principal_.MarcoDatos() || !zel::EsFormulario(panel) ||
        panel->objectName().startsWith(QLatin1String("MarcoSoluc")))
      continue;
    zel::TraducirForm(panel);
  }
  if (auto* datos = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos())) ActualizarPref(*datos);
}

void RepintarVentanas() {
  // A window repainted keeps its grids' pictures: each grid is asked too.
  for (QWidget* ventana : QApplication::topLevelWidgets()) {
    ventana->update();
    // A scroll area draws its contents on its viewport, a widget of its own, so the update of the
    // window is not enough. update only queues the painting, which happens back in the event loop.
    for (auto* rejilla : ventana->findChildren<QAbstractScrollArea*>())
      rejilla->viewport()->update();
  }
}

// The dialog lives on the stack and is gone before its parent. The result of exec is not needed,
// because the slots save while it is open.
void MostrarCambioIdioma2(TMainForm& principal) {
  TFormCambioIdioma2 dialogo(principal);
  zel::TraducirForm(&dialogo);
  dialogo.exec();
}
