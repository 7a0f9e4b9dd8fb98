/*
 * Builds and runs the dialog that collects what to swap: either two day and hour positions with
 * teacher, group and room patterns, or two assignment lines. The constructor makes the list
 * sources, then the two tabs whose boxes use them, and ends in FormActivate, which opens the
 * tables, narrows the ranges and presets the patterns. Nothing is exchanged here. Each OK button
 * closes the dialog with its own result code, and that code tells the caller whether Horas or
 * Lineas holds the answer.
 */
#include "solutions/forms/FormIntercambiar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/SoloBotonCerrar.h"
#include "solutions/forms/CajaLista.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Taking a pointer to member instead of a table lets the constructor name the table without
// touching `datos`, which may be null. A null result is passed on to Caja, which puts an empty
// source in its place.
std::unique_ptr<DataSource> Fuente(TDataMod* datos, TablaDatos TDataMod::*tabla) {
  return datos != nullptr ? std::make_unique<DataSource>(datos->*tabla) : nullptr;
}

QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

// The minimum is 0 although days and hours count from 1, because 0 is the entry the note in the
// tab describes as the whole band. The maximum given here is provisional, as FormActivate replaces
// it with the size of the current timetable.
QSpinBox* Giro(const char* nombre, int maximo, QWidget* padre) {
  auto* e = new QSpinBox(padre);
  e->setObjectName(nombre);
  e->setRange(0, maximo);
  e->setSingleStep(1);
  return e;
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* b = new QPushButton(QString::fromLatin1(texto), padre);
  b->setObjectName(nombre);
  return b;
}

}  // namespace

// The order matters: Caja reads the four sources, so they are made in the initialiser list before
// either tab is built, and FormActivate writes to the boxes and spin boxes, so it comes last.
TFormIntercambiar::TFormIntercambiar(TDataMod* datos, const HorarioEntidad* entidades, int entidad,
                                     QWidget* parent)
    : QDialog(parent),
      datos_(datos),
      entidades_(entidades),
      entidad_(entidad),
      nomAsg_(Fuente(datos, &TDataMod::TablaNomAsgList)),
      profes_(Fuente(datos, &TDataMod::TablaProfList)),
      grupos_(Fuente(datos, &TDataMod::TablaGrupList)),
      aulas_(Fuente(datos, &TDataMod::TablaAulaList)) {
  setObjectName("FormIntercambiar");
  setProperty("HelpContext", 1116);
  setWindowTitle(QStringLiteral("Intercambiar"));
  // No minimise or maximise button. Qt tells an X11 window manager which
  // functions a window has only when one is asked for, and one that is told
  // none gives every button: the close button (answers as Cancelar) is the one
  // asked for.
  SoloBotonCerrar(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  PageControl->setProperty("HelpContext", 1029);
  TabDiasHoras = CrearPestanaHoras();
  TabTextoLibre = CrearPestanaProfes();
  // The literal is split because a hex escape takes every hex digit after it: in one piece, the
  // "a" of "as" would be read as part of \xED. The labels for the day are split for the same
  // reason.
  PageControl->addTab(TabDiasHoras, cp1252::toUnicode("D\xED"
                                                      "as y horas"));
  PageControl->addTab(TabTextoLibre, QStringLiteral("Profesores"));
  // Connected only after both tabs are in, since QTabWidget already signals a change of page when
  // the first one is added. The first titles come from FormActivate instead.
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int) { TitulosListas(); });
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(PageControl);
  todo->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
  FormActivate();
}

// Defined here, where DataSource and dbf::Cursor are complete types; the header only declares them
// forward, and the unique_ptr members could not be destroyed there.
TFormIntercambiar::~TFormIntercambiar() = default;

// Makes a list box that shows ABREV and NOMBRE, or the group columns when `lista` is the group
// source, and that works on ABREV.
CajaLista* TFormIntercambiar::Caja(DataSource* lista, const char* nombre, QWidget* padre) {
  std::vector<GridColumn> columnas = {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}};
  // The null test is needed because without a data module grupos_ is null as well, so a bare
  // comparison would give the group columns to every box.
  if (lista != nullptr && lista == grupos_.get()) {
    columnas = {{"ABREV", "Abrev", 10},
                {"TURNO", "Turno", 1},
                {"NIVEL", "Nivel", 5},
                {"CURSO", "Curso", 3},
                {"GRUPO", "Grupo", 2}};
  }
  // Without a data module the boxes share one source over a cursor that this class never opens.
  // Both are made on first need and kept as members, the cursor declared first so that it outlives
  // the source referring to it.
  if (lista == nullptr) {
    if (!sinTabla_) sinTabla_ = std::make_unique<dbf::Cursor>();
    if (!sinFuente_) sinFuente_ = std::make_unique<DataSource>(*sinTabla_);
    lista = sinFuente_.get();
  }
  auto* caja = new CajaLista(*lista, std::move(columnas), "ABREV", padre);
  caja->setObjectName(nombre);
  caja->FijarLongitud(10);
  return caja;
}

QWidget* TFormIntercambiar::CrearPestanaHoras() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabDiasHoras");
  EdDia1 = Giro("EdDia1", 7, tab);
  EdHora1 = Giro("EdHora1", 20, tab);
  EdDia2 = Giro("EdDia2", 7, tab);
  EdHora2 = Giro("EdHora2", 20, tab);
  wwDBLookupComboDlgProfes = Caja(profes_.get(), "wwDBLookupComboDlgProfes", tab);
  wwDBLookupComboDlgGrupos = Caja(grupos_.get(), "wwDBLookupComboDlgGrupos", tab);
  wwDBLookupComboDlgAulas = Caja(aulas_.get(), "wwDBLookupComboDlgAulas", tab);
  BOKdh = Boton("BOKdh", "&OK", tab);
  BCancelardh = Boton("BCancelardh", "&Cancelar", tab);
  // The code 1 equals QDialog::Accepted, but the other tab closes with 6, so a caller has to
  // compare with the named constants rather than test for Accepted.
  connect(BOKdh, &QPushButton::clicked, this, [this] { done(INTERCAMBIAR_HORAS); });
  // The override of reject closes with INTERCAMBIAR_CANCELAR, 2, instead of Qt's usual 0. Escape
  // and the window's close button go through it too.
  connect(BCancelardh, &QPushButton::clicked, this, &TFormIntercambiar::reject);
  auto* lados = new QGridLayout;
  lados->addWidget(Etiqueta("LDia1",
                            "D\xED"
                            "a:",
                            tab),
                   0, 0);
  lados->addWidget(EdDia1, 0, 1);
  lados->addWidget(Etiqueta("LHora1", "Hora:", tab), 0, 2);
  lados->addWidget(EdHora1, 0, 3);
  lados->addWidget(Etiqueta("LCon", "con", tab), 1, 0, 1, 4, Qt::AlignCenter);
  lados->addWidget(Etiqueta("LDia2",
                            "D\xED"
                            "a:",
                            tab),
                   2, 0);
  lados->addWidget(EdDia2, 2, 1);
  lados->addWidget(Etiqueta("LHora2", "Hora:", tab), 2, 2);
  lados->addWidget(EdHora2, 2, 3);
  auto* nota = Etiqueta("LNota",
                        "Poner 0 en d\xED"
                        "as o en horas para que el cambio afecte a toda la banda",
                        tab);
  nota->setWordWrap(true);
  auto* patrones = new QGridLayout;
  patrones->addWidget(Etiqueta("LPara", "para:", tab), 0, 0, 1, 2);
  const char* titulos[] = {"Prof:", "Grupo:", "Aula:"};
  CajaLista* cajas[] = {wwDBLookupComboDlgProfes, wwDBLookupComboDlgGrupos,
                        wwDBLookupComboDlgAulas};
  // The titles and boxes are paired by position, so both arrays must keep the same order. Row 0
  // holds "para:", hence k + 1.
  for (int k = 0; k < 3; ++k) {
    patrones->addWidget(Etiqueta("", titulos[k], tab), k + 1, 0);
    patrones->addWidget(cajas[k], k + 1, 1);
  }
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BOKdh);
  botones->addWidget(BCancelardh);
  auto* columna = new QVBoxLayout(tab);
  columna->addLayout(lados);
  columna->addWidget(nota);
  columna->addLayout(patrones);
  columna->addStretch();
  columna->addLayout(botones);
  return tab;
}

QWidget* TFormIntercambiar::CrearPestanaProfes() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabTextoLibre");
  wwDBLookupComboDlgNomAsg1 = Caja(nomAsg_.get(), "wwDBLookupComboDlgNomAsg1", tab);
  wwDBLookupComboDlgGrupos1 = Caja(grupos_.get(), "wwDBLookupComboDlgGrupos1", tab);
  wwDBLookupComboDlgProfes1 = Caja(profes_.get(), "wwDBLookupComboDlgProfes1", tab);
  wwDBLookupComboDlgNomAsg2 = Caja(nomAsg_.get(), "wwDBLookupComboDlgNomAsg2", tab);
  wwDBLookupComboDlgGrupos2 = Caja(grupos_.get(), "wwDBLookupComboDlgGrupos2", tab);
  wwDBLookupComboDlgProfes2 = Caja(profes_.get(), "wwDBLookupComboDlgProfes2", tab);
  BOKProfes = Boton("BOKProfes", "&OK", tab);
  BCancelarProfes = Boton("BCancelarProfes", "&Cancelar", tab);
  BOKProfes->setDefault(true);
  connect(BOKProfes, &QPushButton::clicked, this, [this] { done(INTERCAMBIAR_PROFES); });
  connect(BCancelarProfes, &QPushButton::clicked, this, &TFormIntercambiar::reject);
  auto* rejilla = new QGridLayout;
  const char* titulos[] = {"Asignatura:", "Grupo:", "de profesor:"};
  CajaLista* uno[] = {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgGrupos1,
                      wwDBLookupComboDlgProfes1};
  CajaLista* dos[] = {wwDBLookupComboDlgNomAsg2, wwDBLookupComboDlgGrupos2,
                      wwDBLookupComboDlgProfes2};
  // Each pass places one field of both lines: the first line fills rows 0 to 2 and the second rows
  // 4 to 6. Row 3 stays free for the "con" label added after the loop.
  for (int k = 0; k < 3; ++k) {
    rejilla->addWidget(Etiqueta("", titulos[k], tab), k, 0);
    rejilla->addWidget(uno[k], k, 1);
    rejilla->addWidget(Etiqueta("", titulos[k], tab), k + 4, 0);
    rejilla->addWidget(dos[k], k + 4, 1);
  }
  rejilla->addWidget(Etiqueta("LConProfes", "con", tab), 3, 0, 1, 2, Qt::AlignCenter);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BOKProfes);
  botones->addWidget(BCancelarProfes);
  auto* columna = new QVBoxLayout(tab);
  columna->addLayout(rejilla);
  columna->addStretch();
  columna->addLayout(botones);
  return tab;
}

// Brings the dialog in line with the current timetable. It resets the three patterns of the hours
// tab, but leaves the boxes of the teachers tab as they are.
void TFormIntercambiar::FormActivate() {
  if (datos_ != nullptr) {
    for (TablaDatos* t : {&datos_->TablaNomAsgList, &datos_->TablaProfList, &datos_->TablaGrupList,
                          &datos_->TablaAulaList}) {
      (void)t->Abrir();
    }
  }
  // Lowering a maximum also pulls down a larger value already entered. With 5 days the day boxes
  // accept 0 to 5.
  EdDia1->setMaximum(NumDias);
  EdDia2->setMaximum(NumDias);
  EdHora1->setMaximum(NumHoras);
  EdHora2->setMaximum(NumHoras);
  for (CajaLista* c : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgAulas})
    c->FijarTexto("*");
  // The view's kind is recognised by the address of its entity array. If it is Grupos, the group
  // box gets the abbreviation of entidad_ while teachers and rooms keep the "*" set just before;
  // an unknown array or a negative entidad_ leaves all three at "*".
  CajaLista* propia = entidades_ == Profes   ? wwDBLookupComboDlgProfes
                      : entidades_ == Grupos ? wwDBLookupComboDlgGrupos
                      : entidades_ == Aulas  ? wwDBLookupComboDlgAulas
                                             : nullptr;
  if (propia != nullptr && entidades_ != nullptr && entidad_ >= 0)
    propia->FijarTexto(AbrevEntidad(entidades_, entidad_));
  TitulosListas();
}

// Touches boxes of both tabs, so it may run only once both have been built. It looks the texts up
// again at each change of tab; the room title is a fixed text.
void TFormIntercambiar::TitulosListas() {
  const std::string asignaturas = Traducir("SListaNomAsig", "Lista de nombres de asignaturas");
  const std::string grupos = Traducir("SListaGrup", "Lista de grupos");
  const std::string profes = Traducir("SListaProf", "Lista de profesores");
  for (CajaLista* c : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgNomAsg2})
    c->FijarTitulo(asignaturas);
  for (CajaLista* c :
       {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrupos2})
    c->FijarTitulo(grupos);
  for (CajaLista* c :
       {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProfes2})
    c->FijarTitulo(profes);
  wwDBLookupComboDlgAulas->FijarTitulo("Aulas");
}

// Turns the numbers on screen, which start at 1, into indices from 0. Day 3 becomes 2, and the
// special entry 0 becomes -1, so the user of these values must check for -1 before using one as an
// index.
DatosIntercambioHoras TFormIntercambiar::Horas() const {
  DatosIntercambioHoras d;
  d.dia1 = EdDia1->value() - 1;
  d.hora1 = EdHora1->value() - 1;
  d.dia2 = EdDia2->value() - 1;
  d.hora2 = EdHora2->value() - 1;
  d.prof = wwDBLookupComboDlgProfes->Texto();
  d.grupo = wwDBLookupComboDlgGrupos->Texto();
  d.aula = wwDBLookupComboDlgAulas->Texto();
  return d;
}

// The values are matched to the fields of the result by position: subject, group and teacher of
// the first line, then the same of the second. Reordering either side would mix them up, as all
// six come from the same kind of call.
DatosIntercambioProfes TFormIntercambiar::Lineas() const {
  return {wwDBLookupComboDlgNomAsg1->Texto(), wwDBLookupComboDlgGrupos1->Texto(),
          wwDBLookupComboDlgProfes1->Texto(), wwDBLookupComboDlgNomAsg2->Texto(),
          wwDBLookupComboDlgGrupos2->Texto(), wwDBLookupComboDlgProfes2->Texto()};
}

}  // namespace zel
