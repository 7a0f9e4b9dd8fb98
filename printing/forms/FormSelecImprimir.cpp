/*
 * Builds the print selection dialog for one view and turns what the planner enters into a run's
 * options and a changed layout record. The constructor first creates every control and then fills
 * them from copia_, because ConstruirDisenoPagina and CargarPapel use the controls the Crear
 * methods have made. The handlers change the controls, the designer or copia_, and BOKClick alone
 * writes to the caller's record. Check boxes, font buttons and margins are matched with their
 * fields by array position, so each of those orders has to agree wherever it is listed.
 */
#include "printing/forms/FormSelecImprimir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>

#include "model/TituloSeleccion.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/ElementosDiseno.h"
#include "printing/TamanosPapel.h"
#include "printing/forms/IconosOrientacion.h"
#include "printing/forms/SelectoresQt.h"
#include "printing/forms/TextoQt.h"

namespace zel {

namespace {

// Pairs a control's object name with its caption, which is in Windows-1252 and goes through
// TextoQt. A caption is split after \xF1 when the next letter is a hex digit, since "\xF1ad" would
// be read as one longer escape.
struct Casilla {
  const char* nombre;
  const char* leyenda;
};

// In the order Lineas, Borrador, EnColor, Comentarios, ListaProf, UnoSolo,
// AjustarCeldas.
const Casilla kCasillas[7] = {
    {"CBLineas", "Dibujar l\xEDneas"},
    {"CBBorrador", "Borrador"},
    {"CBColor", "Imprimir en color"},
    {"CBComentarios",
     "A\xF1"
     "adir comentarios"},
    {"CBListaProf",
     "A\xF1"
     "adir lista de asignaturas"},
    {"CBUnoSolo", "Un solo horario en cada hoja"},
    {"CBAjustarCeldas", "Ajustar celdas en altura"},
};

// Same order as kIndicesFuente, botonesFuente_ and fuentes_: position k means the same font in all
// four.
const Casilla kBotonesFuente[3] = {
    {"BFuenteFila0", "Fuente de la fila 0"},
    {"BFuenteColum0", "Fuente de la columna 0"},
    {"BFuenteListados", "Fuente de los listados"},
};
// Slots of copia_.Fuentes that the three buttons edit; the other slots are not touched through
// them.
const int kIndicesFuente[3] = {FuenteFila0, FuenteColumna0, FuenteListados};

// Push buttons inside a QDialog are auto-default, so Enter typed in a text box could press one of
// them. Turning that off keeps Enter from starting an action, Aceptar included.
QPushButton* Boton(const char* nombre, const char* leyenda, QWidget* padre) {
  auto* b = new QPushButton(TextoQt(leyenda), padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}

// The object name is more than a label: BOKClick finds a refused box by it to move the focus
// there.
QLineEdit* Caja(const char* nombre, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  return c;
}

// Views 1 to 3 show the extra check boxes and the lists font button; on the others these are
// hidden.
bool EsIndividual(int vista) { return vista >= 1 && vista <= 3; }

}  // namespace

// The record is kept by address and written on OK, so it must outlive the dialog.
TFormSelecImprimir::TFormSelecImprimir(int vista, ConfCelda& conf, QWidget* parent,
                                       const QLocale& formato)
    : QDialog(parent), vista_(vista), conf_(&conf), copia_(conf), formato_(formato) {
  setObjectName("FormSelecImprimir");
  setProperty("HelpContext", 4002);
  setWindowTitle(TextoQt(TituloSeleccion(vista)));
  MarcarTextoVivo(this);  // the title names the view, translated as a message
  auto* izquierda = new QVBoxLayout;
  CrearOpciones(izquierda);
  izquierda->addStretch();
  auto* centro = new QVBoxLayout;
  CrearPapel(centro);
  auto* derecha = new QVBoxLayout;
  CrearSeleccion(derecha);
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(izquierda);
  arriba->addLayout(centro);
  arriba->addLayout(derecha, 1);

  auto* bOK = Boton("BOK", "&Aceptar", this);
  auto* bCancelar = Boton("BCancelar", "Cancelar", this);
  connect(bOK, &QPushButton::clicked, this, &TFormSelecImprimir::BOKClick);
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(bOK);
  pie->addWidget(bCancelar);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addWidget(CrearDisenador(), 1);
  todo->addLayout(pie);

  ConstruirDisenoPagina();
  // Listed in the order of kCasillas, so bytes[k] belongs to casillas_[k]; a value other than 0
  // ticks the box.
  const uint8_t bytes[7] = {copia_.DibujarLineas,     copia_.Borrador,    copia_.EnColor,
                            copia_.AnadirComentarios, copia_.AnadirLista, copia_.UnoPorHoja,
                            copia_.AjustarCeldas};
  for (int k = 0; k < 7; ++k) casillas_[k]->setChecked(bytes[k] != 0);
  // With false the orientation comes from the record and the stored width and height are shown as
  // they are.
  CargarPapel(false);
}

void TFormSelecImprimir::CrearOpciones(QVBoxLayout* columna) {
  auto* grupo = new QGroupBox(TextoQt("Opciones"), this);
  grupo->setObjectName("GBOpciones");
  auto* lista = new QVBoxLayout(grupo);
  for (int k = 0; k < 7; ++k) {
    casillas_[k] = new QCheckBox(TextoQt(kCasillas[k].leyenda), grupo);
    casillas_[k]->setObjectName(kCasillas[k].nombre);
    lista->addWidget(casillas_[k]);
  }
  // Has no part in the loading from the record, so it starts unticked in each new dialog.
  horActual_ = new QCheckBox(TextoQt("Imprimir solo horario actual"), grupo);
  horActual_->setObjectName("CBHorActual");
  lista->addWidget(horActual_);
  // The boxes are hidden rather than left out: the constructor still fills the first four from the
  // record and Casillas still reads them, so their stored values pass through unchanged on these
  // views.
  if (!EsIndividual(vista_))
    for (QCheckBox* c : {casillas_[3], casillas_[4], casillas_[5], casillas_[6], horActual_})
      c->hide();
  columna->addWidget(grupo);
}

void TFormSelecImprimir::CrearPapel(QVBoxLayout* columna) {
  auto* grupo = new QGroupBox(TextoQt("Papel"), this);
  grupo->setObjectName("GBPapel");
  auto* formulario = new QFormLayout(grupo);
  papel_ = new QComboBox(grupo);
  papel_->setObjectName("CBTamPapel");
  // Items follow the table, so a position in the box is also an index into TamanosPapel and the
  // value compared with TamPapel.
  for (const TamanoPapel& t : TamanosPapel) papel_->addItem(TextoQt(t.Nombre));
  // The activated signal comes from a choice by the user, not from setCurrentIndex. CargarPapel
  // can therefore select the paper without the table's measures replacing the stored ones.
  connect(papel_, &QComboBox::activated, this, &TFormSelecImprimir::CBTamPapelChange);
  formulario->addRow(TextoQt("Tama\xF1o del papel:"), papel_);

  auto* rgOrienta = new QGroupBox(TextoQt("Orientaci\xF3n"), grupo);
  rgOrienta->setObjectName("RGOrienta");
  orienta_ = new QButtonGroup(this);
  auto* fila = new QHBoxLayout(rgOrienta);
  for (int k = 0; k < 2; ++k) {
    auto* b = new QRadioButton(rgOrienta);
    b->setObjectName(k ? "RBHorizontal" : "RBVertical");
    b->setIcon(IconoOrientacion(k == 1));
    b->setIconSize(QSize(32, 32));
    // The button id is the orientation itself, 0 upright and 1 lying, and is what checkedId and
    // RGOrientaClick deliver.
    orienta_->addButton(b, k);
    fila->addWidget(b);
  }
  connect(orienta_, &QButtonGroup::idClicked, this, &TFormSelecImprimir::RGOrientaClick);
  formulario->addRow(rgOrienta);

  ancho_ = Caja("EditAncho", grupo);
  alto_ = Caja("EditAlto", grupo);
  columnas_ = Caja("EditColumnas", grupo);
  formulario->addRow(TextoQt("Ancho:"), ancho_);
  formulario->addRow(TextoQt("Alto:"), alto_);
  formulario->addRow(TextoQt("Columnas:"), columnas_);

  auto* gMargenes = new QGroupBox(TextoQt("M\xE1rgenes"), grupo);
  gMargenes->setObjectName("GBMargenes");
  auto* fm = new QFormLayout(gMargenes);
  // Top, left, bottom, right: CargarPapel fills the boxes and Casillas reads them in this same
  // order.
  const Casilla kMargenes[4] = {{"EditMargenSup", "Superior:"},
                                {"EditMargenIzq", "Izquierdo:"},
                                {"EditMargenInf", "Inferior:"},
                                {"EditMargenDer", "Derecho:"}};
  for (int k = 0; k < 4; ++k) {
    margenes_[k] = Caja(kMargenes[k].nombre, gMargenes);
    fm->addRow(TextoQt(kMargenes[k].leyenda), margenes_[k]);
  }
  formulario->addRow(gMargenes);
  columna->addWidget(grupo);
}

void TFormSelecImprimir::CrearSeleccion(QVBoxLayout* columna) {
  auto* grupo = new QGroupBox(TextoQt("Horarios"), this);
  grupo->setObjectName("GBHorarios");
  auto* formulario = new QFormLayout(grupo);
  desde_ = Caja("EdDesde", grupo);
  hasta_ = Caja("EdHasta", grupo);
  formulario->addRow(TextoQt("Desde horario n\xBA"), desde_);
  formulario->addRow(TextoQt("hasta horario n\xBA"), hasta_);
  auto* lAbrev =
      new QLabel(TextoQt("Solo los siguientes horarios (abreviaturas separadas por comas)"), grupo);
  lAbrev->setObjectName("LAbrevHorarios");
  lAbrev->setWordWrap(true);
  abrev_ = Caja("EdAbrevHorarios", grupo);
  formulario->addRow(lAbrev);
  formulario->addRow(abrev_);
  auto* lDepart = new QLabel(TextoQt("Departamento:"), grupo);
  lDepart->setObjectName("LDepart");
  depart_ = new QComboBox(grupo);
  depart_->setObjectName("EdDepart");
  depart_->setEditable(true);
  formulario->addRow(lDepart, depart_);
  // The department row is created on every view, so FijarDepartamentos and Casillas can use
  // depart_ without testing for null; it is shown on views 1 and 4.
  const bool profes = vista_ == 1 || vista_ == 4;
  lDepart->setVisible(profes);
  depart_->setVisible(profes);
  depart_->setEditText("");
  columna->addWidget(grupo);

  auto* fuentes = new QGroupBox(TextoQt("Fuentes"), this);
  fuentes->setObjectName("GBFuentes");
  auto* filas = new QVBoxLayout(fuentes);
  for (int k = 0; k < 3; ++k) {
    botonesFuente_[k] = Boton(kBotonesFuente[k].nombre, kBotonesFuente[k].leyenda, fuentes);
    // k is captured by value because the click comes after the loop variable is gone.
    connect(botonesFuente_[k], &QPushButton::clicked, this, [this, k] { BotonFuente(k); });
    filas->addWidget(botonesFuente_[k]);
  }
  // The lists font is still loaded and written back on these views, so hiding its button leaves
  // the stored font as it was.
  if (!EsIndividual(vista_)) botonesFuente_[2]->hide();
  columna->addWidget(fuentes);
  columna->addStretch();
}

// Returns the group for the constructor to place. The designer has no elements yet;
// ConstruirDisenoPagina loads them.
QGroupBox* TFormSelecImprimir::CrearDisenador() {
  auto* grupo = new QGroupBox(TextoQt("Cabecera de la p\xE1gina"), this);
  grupo->setObjectName("GBCabecera");
  disenador_ = new DisenadorEtiquetas(false, QFrame::NoFrame, grupo);
  // The rule gives the limits for one target. The panel is tested first, so tipo plays no part for
  // it; after that two types have special treatment and the rest just get a minimum of 10 by 10.
  // What a branch does not set keeps the default of Politica.
  disenador_->FijarRegla([](bool esPanel, int tipo) {
    DisenadorEtiquetas::Politica p;
    if (esPanel) {
      p.SoloTamano = true;
      p.Minimo = {400, 40};
    } else if (tipo == TIPO_PAGINA_PROGRAMA) {
      p.Aceptar = false;
    } else if (tipo == TIPO_PAGINA_CENTRO) {
      p.SoloTamano = true;
      p.Minimo = {100, 18};
      p.Borrable = false;
    } else {
      p.Minimo = {10, 10};
    }
    return p;
  });
  auto* scroll = new QScrollArea(grupo);
  scroll->setObjectName("ScrollBox1");
  scroll->setWidget(disenador_);
  scroll->setMinimumHeight(130);

  auto* filaElementos = new QHBoxLayout;
  botones_ = new QButtonGroup(this);
  // Types count from 1 and the table from 0, so type 3 takes entry 2. Types 1 and 2 get no button.
  for (int tipo = 3; tipo <= NUM_TIPOS_PAGINA; ++tipo) {
    const TipoElemento& t = kTiposPagina[tipo - 1];
    auto* b = Boton(t.Boton, t.Leyenda, grupo);
    b->setCheckable(true);
    // With the type as id, idClicked hands BotonElemento the element type directly.
    botones_->addButton(b, tipo);
    filaElementos->addWidget(b);
  }
  filaElementos->addStretch();
  connect(botones_, &QButtonGroup::idClicked, this, &TFormSelecImprimir::BotonElemento);
  // The group is exclusive and would keep the pressed button down, so the end of a placement has
  // to release it.
  connect(disenador_, &DisenadorEtiquetas::colocacionTerminada, this,
          &TFormSelecImprimir::SoltarBotones);

  auto* bFuente = Boton("BFuente", "Fuente", grupo);
  auto* bBorrar = Boton("BBorrar", "&Borrar elemento", grupo);
  auto* bDefecto = Boton("BDefecto", "&Volver a valores por defecto", grupo);
  disenador_->AnadirControlDeEtiqueta(bFuente);
  disenador_->AnadirControlDeEtiqueta(bBorrar, true);
  connect(bFuente, &QPushButton::clicked, disenador_, &DisenadorEtiquetas::FuenteDeObjetivo);
  // Goes through the dialog instead of straight to the designer, because the element's code in
  // copia_ must be cleared too.
  connect(bBorrar, &QPushButton::clicked, this, &TFormSelecImprimir::BBorrarClick);
  connect(bDefecto, &QPushButton::clicked, this, &TFormSelecImprimir::BDefectoClick);
  auto* filaFuente = new QHBoxLayout;
  filaFuente->addWidget(bFuente);
  filaFuente->addWidget(disenador_->CajaFuente());
  filaFuente->addWidget(disenador_->CajaTamano());
  filaFuente->addWidget(bBorrar);
  filaFuente->addStretch();
  filaFuente->addWidget(bDefecto);
  disenador_->CajaFuente()->show();
  disenador_->CajaTamano()->show();

  auto* columna = new QVBoxLayout(grupo);
  columna->addLayout(filaElementos);
  columna->addLayout(filaFuente);
  columna->addWidget(scroll, 1);
  return grupo;
}

// Runs at construction and again after the defaults are restored, so it sets the panel, the fonts
// and every slot anew.
void TFormSelecImprimir::ConstruirDisenoPagina() {
  // A stored side under 10 is replaced, each side on its own: 500 by 0 opens as 500 by 80.
  disenador_->FijarTamanoPanel(copia_.AnchoCabecera < 10 ? 650 : copia_.AnchoCabecera,
                               copia_.AltoCabecera < 10 ? 80 : copia_.AltoCabecera);
  // The edited fonts stay in fuentes_ until OK. Each button wears its own font, which serves as
  // the sample and as the starting point of the chooser.
  for (int k = 0; k < 3; ++k) {
    fuentes_[k] = copia_.Fuentes[kIndicesFuente[k]];
    botonesFuente_[k]->setFont(QFontDeFuente(fuentes_[k]));
  }
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) {
    const RanuraDiseno r = RanuraDeCabecera(copia_, i);
    disenador_->CargarRanura(i, r, TextoQt(TextoElementoPagina(r.Tipo, vista_)));
  }
  // The range must match the loop in CrearDisenador, as button() returns null for an id that was
  // never added.
  for (int tipo = 3; tipo <= NUM_TIPOS_PAGINA; ++tipo)
    botones_->button(tipo)->setVisible(BotonPaginaEnVista(tipo, vista_));
}

// With orientarMedidas set, the orientation ticked on screen is kept and the measures of copia_
// are turned to it; otherwise the stored orientation is ticked.
void TFormSelecImprimir::CargarPapel(bool orientarMedidas) {
  const int indice = copia_.TamPapel;
  // An index outside the table selects nothing instead of pointing at a wrong paper.
  papel_->setCurrentIndex(indice >= 0 && indice < NUM_TAMANOS_PAPEL ? indice : -1);
  if (!orientarMedidas) orienta_->button(copia_.Orientacion == 1 ? 1 : 0)->setChecked(true);
  MedidasPapel m{copia_.AnchoPapel, copia_.AltoPapel};
  if (orientarMedidas) m = OrientarMedidas(m, orienta_->checkedId());
  MostrarMedidas(m.Ancho, m.Alto);
  columnas_->setText(QString::number(copia_.ColumnasPapel));
  const float margenes[4] = {copia_.MargenSup, copia_.MargenIzq, copia_.MargenInf,
                             copia_.MargenDer};
  // Written in the same locale that BOKClick reads with, so a decimal comma or point is understood
  // on the way back.
  for (int k = 0; k < 4; ++k) margenes_[k]->setText(EscribirDecimal(margenes[k], formato_));
}

void TFormSelecImprimir::MostrarMedidas(float ancho, float alto) {
  ancho_->setText(EscribirDecimal(ancho, formato_));
  alto_->setText(EscribirDecimal(alto, formato_));
}

// If the table gives no measures for this index, the figures already in the boxes stay.
void TFormSelecImprimir::CBTamPapelChange(int indice) {
  MedidasPapel m;
  if (MedidasDePapel(indice, orienta_->checkedId(), m)) MostrarMedidas(m.Ancho, m.Alto);
}

// Starts from the figures in the boxes, so a size typed by hand is turned as well. The chosen
// paper's measures are used when either figure is unreadable or zero, and if there are none the
// boxes stay as they are.
void TFormSelecImprimir::RGOrientaClick(int orienta) {
  const auto ancho = LeerDecimal(ancho_->text(), formato_);
  const auto alto = LeerDecimal(alto_->text(), formato_);
  MedidasPapel m;
  if (ancho && alto)
    m = OrientarMedidas({static_cast<float>(*ancho), static_cast<float>(*alto)}, orienta);
  else if (!MedidasDePapel(papel_->currentIndex(), orienta, m))
    return;
  MostrarMedidas(m.Ancho, m.Alto);
}

void TFormSelecImprimir::FijarDepartamentos(const QStringList& departamentos) {
  // Qt selects the first item when an empty combo box is filled, which would put in a department
  // nobody chose. The text is saved here and put back at the end.
  const QString texto = depart_->currentText();
  depart_->clear();
  depart_->addItems(departamentos);
  depart_->setEditText(texto);
}

void TFormSelecImprimir::BotonElemento(int tipo) {
  // A negative result means no slot was reserved; no placement will follow to release the button,
  // so it is released now.
  if (disenador_->Reservar(tipo, TextoQt(kTiposPagina[tipo - 1].Muestra)) < 0) SoltarBotones();
}

void TFormSelecImprimir::SoltarBotones() {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
  // are cleared.
  botones_->setExclusive(false);
  for (QAbstractButton* b : botones_->buttons()) b->setChecked(false);
  botones_->setExclusive(true);
}

void TFormSelecImprimir::CancelarColocacion() { disenador_->CancelarColocacion(); }

void TFormSelecImprimir::BBorrarClick() {
  const int i = disenador_->BorrarObjetivo();
  if (i < 0) return;
  // The whole code is zeroed before the dot goes in, so nothing of the old code is left behind it.
  std::memset(copia_.CodigosCabecera[i], 0, sizeof copia_.CodigosCabecera[i]);
  copia_.CodigosCabecera[i][0] = '.';
}

// Resets the working copy and shows it again, keeping the orientation ticked on screen. The
// caller's record still changes on OK alone.
void TFormSelecImprimir::BDefectoClick() {
  ConfCeldaPorDefecto(copia_, 2, VistaConfDe(vista_));
  ConstruirDisenoPagina();
  CargarPapel(true);
}

void TFormSelecImprimir::BotonFuente(int k) {
  if (const auto f = ElegirFuente(botonesFuente_[k]->font(), this)) {
    botonesFuente_[k]->setFont(*f);
    // A QFont carries no colour, so the colour of the previous font is passed on. Cancelling the
    // chooser changes neither the button nor fuentes_.
    fuentes_[k] = FuenteDeQFont(*f, fuentes_[k].Color);
  }
}

// Takes the controls as they stand and checks nothing; the texts go out as typed and LeerMedidas
// accepts or refuses them.
CasillasSeleccion TFormSelecImprimir::Casillas() const {
  CasillasSeleccion c;
  // Same order as kCasillas, each pointer being the field that casillas_[k] fills.
  uint8_t* const bytes[7] = {&c.Lineas,    &c.Borrador, &c.EnColor,      &c.Comentarios,
                             &c.ListaProf, &c.UnoSolo,  &c.AjustarCeldas};
  for (int k = 0; k < 7; ++k) *bytes[k] = casillas_[k]->isChecked() ? 1 : 0;
  c.IndicePapel = papel_->currentIndex();
  // With no button checked checkedId gives -1, which counts as upright.
  c.Orienta = orienta_->checkedId() == 1 ? 1 : 0;
  c.Ancho = ancho_->text();
  c.Alto = alto_->text();
  c.Columnas = columnas_->text();
  c.MargenSup = margenes_[0]->text();
  c.MargenIzq = margenes_[1]->text();
  c.MargenInf = margenes_[2]->text();
  c.MargenDer = margenes_[3]->text();
  c.Desde = desde_->text();
  c.Hasta = hasta_->text();
  c.SoloActual = horActual_->isChecked() ? 1 : 0;
  c.AbrevHorarios = abrev_->text();
  c.Depart = depart_->currentText();
  return c;
}

// Reads and checks first, then stores. A refusal returns before copia_ or the record is touched,
// and the dialog stays open with the focus on the named box.
void TFormSelecImprimir::BOKClick() {
  const CasillasSeleccion c = Casillas();
  CasillaRechazada rechazo{};
  const auto medidas = LeerMedidas(c, formato_, rechazo);
  if (!medidas) {
    zel::screen().message(rechazo.Mensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
    if (auto* caja = findChild<QWidget*>(rechazo.Casilla)) caja->setFocus();
    return;
  }
  // Nothing below can refuse, so copia_ is completed step by step and then assigned to the
  // caller's record as a whole.
  GuardarSeleccion(c, *medidas, copia_);
  for (int k = 0; k < 3; ++k) copia_.Fuentes[kIndicesFuente[k]] = fuentes_[k];
  // The band can be resized in the designer, so its size is taken from the panel and not from the
  // copy.
  copia_.AltoCabecera = disenador_->Panel()->height();
  copia_.AnchoCabecera = disenador_->Panel()->width();
  for (int i = 0; i < ETIQUETAS_DISENO; ++i)
    GuardarRanuraCabecera(disenador_->Ranura(i), i, copia_);
  *conf_ = copia_;
  // Set before accept(), since the caller reads Opciones() as soon as exec() returns.
  opciones_ = OpcionesDeSeleccion(c, *medidas, vista_);
  accept();
}

}  // namespace zel
