/*
 * Builds the modal dialogs that add teachers or rooms in bulk, with one base class for both kinds
 * that picks texts, fields and staging table by clase_. The constructor prepares the staging table
 * first, then binds a data source to it, then builds the widgets on that source. Blocks from the
 * left side and rows typed in the grid meet in the staging table, so OK passes on no more than the
 * kind. Ejecutar translates the form, runs it and tells the caller whether the data changed.
 */
#include "dataentry/forms/FormAnadirEntidades.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/ControlesNombrados.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/MaskedTextDelegate.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"

namespace {

// Table text and the literals here are code page 1252 bytes while Qt holds Unicode, so text
// crosses through this pair, one function for each direction.
QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }
std::string Bytes(const QString& texto) { return zel::cp1252::fromUnicode(texto); }

// The range goes in before the value because a QSpinBox starts at 0 to 99 and would cut a larger
// starting value to 99.
QSpinBox* Giro(const char* nombre, int minimo, int maximo, int valor, QWidget* padre) {
  auto* giro = new QSpinBox(padre);
  giro->setObjectName(nombre);
  giro->setRange(minimo, maximo);
  giro->setValue(valor);
  return giro;
}

// Returns a reference to the data module's own table, so the data source and the code here work on
// the same rows. A kind other than Profesor gets the rooms' table.
zel::TablaDatos& Staging(zel::ClaseEntidad clase) {
  return clase == zel::ClaseEntidad::Profesor ? zel::DataMod->TablaProfTemp
                                              : zel::DataMod->TablaAulaTemp;
}

}  // namespace

TFormAnadirEntidades::TFormAnadirEntidades(QWidget* principal, zel::ClaseEntidad clase)
    : QDialog(principal), clase_(clase) {
  // Kept for later: copiaCompleta decides the column titles in CrearRejilla, and borradaFilaVacia
  // counts in the result of Ejecutar.
  apertura_ = zel::PrepararAltaEnBloque(clase_);
  fuente_ = std::make_unique<zel::DataSource>(Staging(clase_));
  if (EsProfesor()) {
    departamentos_ = std::make_unique<zel::DataSource>(zel::DataMod->TablaDepart);
    // A row stored by the grid registers its own department.
    fuente_->onUpdateData = [this] {
      zel::RegistrarDepartamentoFila(Staging(clase_).fieldAsString("DEPART"));
    };
  }
  // Both sources must exist by now, since CrearRejilla dereferences fuente_ and, for teachers,
  // departamentos_.
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(CrearBloque());
  cuerpo->addWidget(CrearRejilla(), 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cuerpo, 1);
  raiz->addWidget(CrearBotones());
  resize(1080, 560);
}

// Members are destroyed before the QDialog base deletes its child widgets, so without this delete
// the grid would outlive fuente_ and departamentos_. Deleting a child takes it off its parent's
// list, so it is not freed twice.
TFormAnadirEntidades::~TFormAnadirEntidades() {
  // The grid goes before the sources it shows.
  delete rejilla_;
}

// Creates just the fields of the dialog's kind: departamento_ stays null for rooms, edificio_ and
// maxAlumnos_ stay null for teachers, and Bloque tests for that.
QWidget* TFormAnadirEntidades::CrearBloque() {
  auto* caja = new QGroupBox(this);
  caja->setObjectName("GBBloque");
  auto* campos = new QFormLayout(caja);
  numero_ = Giro("EdNumProf", 1, 99, 5, caja);
  const char* textoNumero = EsProfesor() ? "N\xFAmero de profesores:" : "N\xFAmero de aulas:";
  campos->addRow(zel::EtiquetaNombrada("LNumero", textoNumero, caja), numero_);
  if (EsProfesor()) {
    departamento_ = new QComboBox(caja);
    departamento_->setObjectName("wwDBLookupDepartProf");
    departamento_->setEditable(true);
    departamento_->lineEdit()->setMaxLength(40);
    // Filling comes before the connection because the first item added becomes current and changes
    // the edit text. The handler would then write to prefijoAbrev_ and prefijoNombre_, which are
    // still null here.
    LlenarDepartamentos();
    connect(departamento_, &QComboBox::editTextChanged, this,
            &TFormAnadirEntidades::wwDBLookupDepartProfChange);
    campos->addRow(zel::EtiquetaNombrada("LDepartamento", "Departamento:", caja), departamento_);
  }
  // The name prefix starts in the current language; the abbreviation prefix is fixed, Pr or Au.
  const std::string nombre =
      EsProfesor() ? zel::Traducir("SProfe", "Profesor") : zel::Traducir("SAula", "Aula");
  prefijoAbrev_ = zel::CajaNombrada("EdAbrevEmpieza", EsProfesor() ? "Pr" : "Au", 8, caja);
  prefijoNombre_ = zel::CajaNombrada("EdNombreEmpieza", nombre, 75, caja);
  campos->addRow(zel::EtiquetaNombrada("LAbrevEmpieza", "Abreviatura empieza con:", caja),
                 prefijoAbrev_);
  campos->addRow(zel::EtiquetaNombrada("LNombreEmpieza", "Nombre empieza con:", caja),
                 prefijoNombre_);
  if (!EsProfesor()) {
    edificio_ = zel::CajaNombrada("EdEdificio", "", 1, caja);
    maxAlumnos_ = Giro("EdMaxAlumAula", 0, 500, 40, caja);
    campos->addRow(zel::EtiquetaNombrada("LEdificio", "Edificio:", caja), edificio_);
    campos->addRow(zel::EtiquetaNombrada("LMaxAlum", "M\xE1ximo de alumnos por aula: ", caja),
                   maxAlumnos_);
  }
  // The literal is split after \xF1 because a hex escape takes in every hex digit that follows,
  // and the a and d of "adir" would become part of it.
  auto* anadir = new QPushButton(Pantalla("A\xF1"
                                          "adir este bloque"),
                                 caja);
  anadir->setObjectName("BAnadirBloque");
  connect(anadir, &QPushButton::clicked, this, &TFormAnadirEntidades::BAnadirBloqueClick);
  campos->addRow(anadir);
  return caja;
}

QWidget* TFormAnadirEntidades::CrearRejilla() {
  auto* lado = new QWidget(this);
  auto* columna = new QVBoxLayout(lado);
  const char* explica =
      EsProfesor() ? "Se pueden a\xF1"
                     "adir bloques de profesores utilizando el esquema de la izquierda o "
                     "escribir los profesores uno a uno."
                   : "Se pueden a\xF1"
                     "adir bloques de aulas utilizando el esquema de la izquierda o escribir "
                     "las aulas una a una.";
  QLabel* etiqueta = zel::EtiquetaNombrada("LExplica", explica, lado);
  etiqueta->setWordWrap(true);
  columna->addWidget(etiqueta);
  rejilla_ = new zel::Grid(*fuente_, lado);
  rejilla_->setObjectName(EsProfesor() ? "DBGridProfes" : "DBGridAulas");
  if (EsProfesor()) {
    rejilla_->SetColumns({{"ABREV", "Abrev.", 10},
                          {"NOMBRE", "Nombre", 60},
                          {"DEPART", "Departamento", 40},
                          {"MAXHDIA",
                           "Max~Horas D\xED"
                           "a",
                           8},
                          {"MINHDIA",
                           "Min~Horas D\xED"
                           "a",
                           8}});
    // Offers the DEP values of the departments table for the DEPART column. The source exists for
    // teachers alone, so this must stay in their branch.
    auto* depart = new zel::LookupDialogDelegate(*departamentos_, {{"DEP", "Departamento", 40}},
                                                 "DEP", rejilla_);
    depart->setObjectName("wwDBLookupDepartProf2");
    rejilla_->SetColumnDelegate("DEPART", depart);
    for (const char* campo : {"MAXHDIA", "MINHDIA"})
      rejilla_->SetColumnDelegate(campo, new zel::MaskedTextDelegate("*2#", 2, rejilla_));
  } else {
    rejilla_->SetColumns({{"ABREV", "Abrev.", 10},
                          {"NOMBRE", "Nombre", 60},
                          {"MAXALUM", "Max~Alumnos", 10},
                          {"EDIFICIO", "Edif", 1}});
    rejilla_->SetColumnDelegate("MAXALUM", new zel::MaskedTextDelegate("*3#", 3, rejilla_));
    // Runs after SetColumns, whose titles it replaces; they stand when the opening reported no
    // complete copy.
    if (apertura_.copiaCompleta) TraducirColumnasAulas();
  }
  columna->addWidget(rejilla_, 1);
  // Shares fuente_ with the grid, so both act on the same staging rows.
  auto* navegador = new zel::Navigator(*fuente_, lado);
  navegador->setObjectName("wwDBNavigator1");
  for (auto boton : {zel::Navigator::Boton::PriorPage, zel::Navigator::Boton::NextPage,
                     zel::Navigator::Boton::SetBookmark, zel::Navigator::Boton::GotoBookmark,
                     zel::Navigator::Boton::Search})
    navegador->SetVisible(boton, false);
  columna->addWidget(navegador);
  return lado;
}

// Cancel closes without touching resultado_, so after it the result of Ejecutar rests on
// borradaFilaVacia alone.
QWidget* TFormAnadirEntidades::CrearBotones() {
  auto* fila = new QWidget(this);
  auto* botones = new QHBoxLayout(fila);
  botones->addStretch(1);
  auto* ok = new QPushButton("&OK", fila);
  ok->setObjectName("BOK");
  auto* cancelar = new QPushButton("&Cancelar", fila);
  cancelar->setObjectName("BCancelar");
  connect(ok, &QPushButton::clicked, this, &TFormAnadirEntidades::BOKClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  botones->addWidget(ok);
  botones->addWidget(cancelar);
  return fila;
}

void TFormAnadirEntidades::LlenarDepartamentos() {
  zel::TablaDatos& tabla = zel::DataMod->TablaDepart;
  // If the table does not open, the list stays empty, but the box is editable and a department can
  // still be typed.
  if (!tabla.Abrir().ok) return;
  for (const zel::dbf::Bookmark fila : zel::FilasEnOrden(tabla))
    departamento_->addItem(Pantalla(tabla.fieldAsStringOf(fila, "DEP")));
  // Undoes the automatic choice of the first item, so the block starts with no department.
  departamento_->setCurrentIndex(-1);
}

void TFormAnadirEntidades::TraducirColumnasAulas() {
  rejilla_->SetColumnTitle("ABREV", zel::Traducir("SAbrev", "Abrev"));
  rejilla_->SetColumnTitle("NOMBRE", zel::Traducir("SNombre", "Nombre"));
  rejilla_->SetColumnTitle("MAXALUM", zel::Traducir("SNalum",
                                                    "N\xBA~"
                                                    "Alum"));
  rejilla_->SetColumnTitle("EDIFICIO", zel::Traducir("SEdif", "Edif"));
}

// Gathers the block from the widgets, back in code page 1252. A field whose widget is null keeps
// the value BloqueAlta gives it.
zel::BloqueAlta TFormAnadirEntidades::Bloque() const {
  zel::BloqueAlta bloque;
  bloque.numero = numero_->value();
  bloque.prefijoAbrev = Bytes(prefijoAbrev_->text());
  bloque.prefijoNombre = Bytes(prefijoNombre_->text());
  if (departamento_ != nullptr) bloque.departamento = Bytes(departamento_->currentText());
  if (edificio_ != nullptr) bloque.edificio = Bytes(edificio_->text());
  if (maxAlumnos_ != nullptr) bloque.maxAlumnos = maxAlumnos_->value();
  return bloque;
}

// Runs at each change of the text, typed or picked, and replaces both prefixes, even ones entered
// by hand.
void TFormAnadirEntidades::wwDBLookupDepartProfChange() {
  const auto [abrev, nombre] = zel::PrefijosDepartamento(Bytes(departamento_->currentText()));
  prefijoAbrev_->setText(Pantalla(abrev));
  prefijoNombre_->setText(Pantalla(nombre));
}

// The rows go into the staging table without passing through the grid, hence the refresh. The
// dialog stays open, so further blocks can follow.
void TFormAnadirEntidades::BAnadirBloqueClick() {
  zel::AnadirBloqueAlta(clase_, Bloque());
  rejilla_->RefreshRows();
}

// Accepts even when some rows found no place: with 3 written and 2 not, the message ends in "2 "
// and the translated words, the dialog closes and Ejecutar returns true.
void TFormAnadirEntidades::BOKClick() {
  resultado_ = zel::ConfirmarAltaEnBloque(clase_);
  if (resultado_.noEscritas > 0) {
    // The rows written stand; the planner learns how many found no place.
    const std::string lugar = (EsProfesor() ? std::string("EN A\xD1"
                                                          "ADIR PROFESORES: ")
                                            : std::string("EN A\xD1"
                                                          "ADIR AULAS: ")) +
                              std::to_string(resultado_.noEscritas) + " " +
                              zel::Traducir("SNoEscritos", "no escritos");
    zel::MensajeMemoriaInsuficiente(lugar);
  }
  accept();
}

// Translation waits until here because the derived constructor sets the object name and title
// after the base has built the widgets. The result of exec is not used: a cancelled dialog still
// returns true if opening it deleted the placeholder row.
bool TFormAnadirEntidades::Ejecutar() {
  zel::TraducirForm(this);
  exec();
  return apertura_.borradaFilaVacia || resultado_.escritas > 0;
}

// The base constructor has already built the whole dialog for its kind; what remains is the form's
// own name, title and help context.
TFormAnadirProfes::TFormAnadirProfes(QWidget* principal)
    : TFormAnadirEntidades(principal, zel::ClaseEntidad::Profesor) {
  setObjectName("FormAnadirProfes");
  setWindowTitle(
      Pantalla("A\xF1"
               "adir profesores"));
  setProperty("HelpContext", 4005);
}

TFormAnadirAulas::TFormAnadirAulas(QWidget* principal)
    : TFormAnadirEntidades(principal, zel::ClaseEntidad::Aula) {
  setObjectName("FormAnadirAulas");
  setWindowTitle(
      Pantalla("A\xF1"
               "adir aulas"));
  setProperty("HelpContext", 4001);
}
