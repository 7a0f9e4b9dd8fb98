/*
 * Shows a summary of preferences, counted by zel::ResumenPref from four text filters and the
 * button pressed. Mostrar prepares the page: it opens the four list tables and resets the filters
 * to "*". A filter is then typed or picked in AbrirLista, and BResPrefClick sends all four to the
 * count and rebuilds the grid from the result. The combos, the list tables and the filter fields
 * are matched only by index, so their order has to agree everywhere.
 */
#include "dataentry/forms/PaginaResPref.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/ResumenPref.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/LookupDialog.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

// The name serves both as the object name of the combo and as the key given to TituloListaMarco,
// with the title as its second argument.
struct DisenoCombo {
  const char* etiqueta;
  const char* nombre;
  const char* titulo;
};

// Subject, group, teacher and room, in the order of the filters.
constexpr DisenoCombo kCombos[4] = {
    {"Asig:", "wwDBLookupComboDlgNomAsg1", "Nombres de asignaturas"},
    {"Grupo:", "wwDBLookupComboDlgGrupos1", "Grupos"},
    {"Profesor:", "wwDBLookupComboDlgProfes1", "Profesores"},
    {"Aula:", "wwDBLookupComboDlgAulas1", "Aulas"},
};

// The tag is the value BResPrefClick casts to zel::ResumenDe, so it has to stay in step with that
// enumeration.
struct DisenoBoton {
  const char* nombre;
  const char* texto;
  int tag;
};

constexpr DisenoBoton kBotones[4] = {
    {"BPrefAsig", "Asignaturas", 1},
    {"BPrefGrup", "Grupos", 2},
    {"BPrefProf", "Profesores", 3},
    {"BPrefAula", "Aulas", 4},
};

// Rows at the top of the result that are painted as headings, together with column 0.
constexpr int kFilasFijas = 3;

// The index is that of kCombos, and it is not checked: callers pass 0 to 3. The data module must
// already exist.
zel::TablaDatos& ListaDe(int i) {
  zel::TDataMod& d = *zel::DataMod;
  zel::TablaDatos* listas[4] = {&d.TablaNomAsgList, &d.TablaGrupList, &d.TablaProfList,
                                &d.TablaAulaList};
  return *listas[i];
}

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// The grid font of the data view, when one is set.
QFont LetraRejilla(const QFont& porDefecto) {
  const zel::Fuente& fuente = zel::FuenteRejilla;
  const std::string nombre = zel::cp1252::fieldText(fuente.Nombre, sizeof fuente.Nombre);
  // An empty font name means no font is set, and then size and style are ignored too.
  if (nombre.empty()) return porDefecto;
  QFont letra(Pantalla(nombre));
  // A size of zero or less keeps the size QFont chose for that name.
  if (fuente.Tamano > 0) letra.setPointSize(fuente.Tamano);
  // The style is a set of bits: 1 is bold and 2 is italic, so 3 gives both.
  letra.setBold((fuente.Estilo & 1) != 0);
  letra.setItalic((fuente.Estilo & 2) != 0);
  return letra;
}

}  // namespace

TPaginaResPref::TPaginaResPref(TMarcoDatos& marco) : marco_(marco) {
  setObjectName("PaginaResPref");
  // The sources are made from the tables of the data module whether or not these are open yet;
  // Mostrar opens them.
  for (int i = 0; i < 4; ++i)
    listas_[static_cast<std::size_t>(i)] = std::make_unique<zel::DataSource>(ListaDe(i));
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(4, 4, 4, 4);
  capa->addWidget(CrearFiltros());
  capa->addWidget(CrearBotones());
  sgResPref_ = new QTableWidget(this);
  sgResPref_->setObjectName("SGResPref");
  sgResPref_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgResPref_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  sgResPref_->horizontalHeader()->hide();
  sgResPref_->verticalHeader()->hide();
  sgResPref_->horizontalHeader()->setDefaultSectionSize(50);
  sgResPref_->verticalHeader()->setDefaultSectionSize(18);
  capa->addWidget(sgResPref_, 1);
}

// Defined here because the header only forward-declares zel::DataSource, and destroying the
// unique_ptr members needs the complete type.
TPaginaResPref::~TPaginaResPref() = default;

QWidget* TPaginaResPref::CrearFiltros() {
  auto* fila = new QWidget(this);
  auto* capa = new QHBoxLayout(fila);
  capa->setContentsMargins(0, 0, 0, 0);
  auto* titulo = new QLabel(QStringLiteral("Preferencias de:"), fila);
  titulo->setObjectName("LPrefDe");
  capa->addWidget(titulo);
  for (int i = 0; i < 4; ++i) capa->addWidget(CrearCombo(i));
  capa->addStretch(1);
  return fila;
}

QWidget* TPaginaResPref::CrearCombo(int i) {
  const DisenoCombo& d = kCombos[i];
  auto* caja = new QWidget(this);
  caja->setObjectName(d.nombre);
  auto* capa = new QHBoxLayout(caja);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(1);
  auto* etiqueta = new QLabel(QString::fromLatin1(d.etiqueta), caja);
  etiqueta->setObjectName(QStringLiteral("L%1").arg(QString::fromLatin1(d.nombre)));
  auto* texto = new QLineEdit(caja);
  texto->setObjectName("Edit");
  texto->setFixedWidth(80);
  auto* boton = new QToolButton(caja);
  boton->setObjectName("Lista");
  boton->setText(QStringLiteral("..."));
  // The button takes no focus, so clicking it leaves the focus where it was.
  boton->setFocusPolicy(Qt::NoFocus);
  connect(boton, &QToolButton::clicked, this, [this, i] { AbrirLista(i); });
  capa->addWidget(etiqueta);
  capa->addWidget(texto);
  capa->addWidget(boton);
  // Kept by index for Mostrar, AbrirLista and BResPrefClick. The box belongs to its Qt parent, so
  // the pointer is not owned.
  filtros_[static_cast<std::size_t>(i)] = texto;
  return caja;
}

QWidget* TPaginaResPref::CrearBotones() {
  auto* fila = new QWidget(this);
  auto* capa = new QHBoxLayout(fila);
  capa->setContentsMargins(0, 0, 0, 0);
  for (const DisenoBoton& b : kBotones) {
    auto* boton = new QPushButton(QString::fromLatin1(b.texto), fila);
    boton->setObjectName(b.nombre);
    boton->setProperty("Tag", b.tag);
    // The tag is captured by value, since b is gone when the click arrives.
    connect(boton, &QPushButton::clicked, this, [this, tag = b.tag] { BResPrefClick(tag); });
    capa->addWidget(boton);
  }
  capa->addStretch(1);
  return fila;
}

// The pick list of a filter: a chosen abbreviation replaces the typed text.
void TPaginaResPref::AbrirLista(int i) {
  zel::DataSource& lista = *listas_[static_cast<std::size_t>(i)];
  // A list that is not open offers nothing to choose, so the click is ignored.
  if (lista.cursor() == nullptr || !lista.cursor()->isOpen()) return;
  zel::LookupDialog dialogo(lista, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV",
                            this);
  dialogo.setWindowTitle(Pantalla(TituloListaMarco(kCombos[i].nombre, kCombos[i].titulo)));
  QLineEdit* texto = filtros_[static_cast<std::size_t>(i)];
  // The typed text goes to the dialog as its starting value. When nothing is chosen the filter
  // keeps what was typed.
  if (!dialogo.Choose(zel::cp1252::fromUnicode(texto->text()))) return;
  texto->setText(Pantalla(dialogo.Value()).trimmed());
}

void TPaginaResPref::Mostrar() {
  // This page has no data grid or table of its own, so the frame's current ones are cleared before
  // its editing commands are switched off; the grid or table of the page just left would otherwise
  // still count as current.
  marco_.RejillaActual = nullptr;
  zel::Marco().TablaActual = nullptr;
  DesactivarEdicion(marco_, marco_.Principal());
  extensionesMarcoDatos().OcultarPaneles(marco_);
  if (QWidget* principal = marco_.Principal())
    if (auto* sesion = principal->findChild<QWidget*>("FormInfoSesion")) sesion->hide();
  for (int i = 0; i < 4; ++i) {
    zel::TablaDatos& lista = ListaDe(i);
    // Opening the tables here is what makes the pick lists work, because AbrirLista returns at
    // once on a closed cursor.
    zel::Comprobado(lista.Abrir(), lista.Archivo());
    // Patterns typed earlier are lost each time the page is shown.
    filtros_[static_cast<std::size_t>(i)]->setText(QStringLiteral("*"));
  }
}

void TPaginaResPref::BResPrefClick(int tag) {
  // The tag is cast to an enumeration below, so values outside 1 to 4 stop here.
  if (tag < 1 || tag > 4) return;
  zel::FiltrosResumenPref f;
  // Pointers in the order of kCombos, so that box i fills the field it stands for.
  std::string* campos[4] = {&f.asig, &f.grup, &f.prof, &f.aula};
  for (int i = 0; i < 4; ++i)
    *campos[i] = zel::cp1252::fromUnicode(filtros_[static_cast<std::size_t>(i)]->text());
  const zel::TablaResumenPref t = zel::ResumenPref(static_cast<zel::ResumenDe>(tag), f);
  const QFont letra = LetraRejilla(sgResPref_->font());
  sgResPref_->setFont(letra);
  // Removes the old cells first; the new size and cells follow from the result alone.
  sgResPref_->clear();
  sgResPref_->setColumnCount(t.columnas);
  sgResPref_->setRowCount(t.filas);
  // The width is measured in the font just set, so the columns follow a change of grid font.
  const int ancho = QFontMetrics(letra).horizontalAdvance(QStringLiteral("O0000000"));
  // A hidden column stays in the grid with width 0, so that grid column c is still column c of the
  // result.
  for (int c = 0; c < t.columnas; ++c)
    sgResPref_->setColumnWidth(c, t.columnaOculta[static_cast<std::size_t>(c)] ? 0 : ancho);
  const QBrush fija = palette().brush(QPalette::Button);
  for (int r = 0; r < t.filas; ++r)
    for (int c = 0; c < t.columnas; ++c) {
      auto* celda = new QTableWidgetItem(Pantalla(t.Celda(r, c)));
      // With three heading rows, cell (2, 5) and cell (3, 0) get the button colour, while (3, 5)
      // keeps the normal background.
      if (r < kFilasFijas || c == 0) celda->setBackground(fija);
      // The table takes ownership of the item.
      sgResPref_->setItem(r, c, celda);
    }
}

void EnchufarPaginaResPref(TMarcoDatos& marco) {
  marco.EnchufarPagina(PaginaMarco::ResPref, new TPaginaResPref(marco));
}
