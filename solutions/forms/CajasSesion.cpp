/*
 * Builds two sets of look-up boxes as widgets: three owner boxes under a heading, and the same
 * three below a column of free-text lines. Both constructors make each box through Caja and lay
 * out the owner boxes through Colocar. Where a list is null, the set's SinLista supplies an empty
 * one that its boxes share. Textos, Renglones and Duenios read the boxes' text at the moment of
 * the call, and TraducirTitulos sets the titles, which the constructors leave alone.
 */
#include "solutions/forms/CajasSesion.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "solutions/forms/CajaLista.h"

namespace zel {

namespace {

enum class Columnas { Nombres, Grupos, Libres, Texto };

std::vector<GridColumn> ColumnasDe(Columnas tipo) {
  switch (tipo) {
    case Columnas::Texto:
      return {{"TEXTO", "Texto", 25}};
    case Columnas::Grupos:
      return {{"ABREV", "Abrev", 10},
              {"NIVEL", "Nivel", 5},
              {"CURSO", "Curso", 3},
              {"GRUPO", "Grupo", 2}};
    case Columnas::Libres:
      return {{"OCUP", "Ocup", 4}, {"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}};
    // Breaks out to the return after the switch, which also gives a value outside the enum a
    // usable column list.
    case Columnas::Nombres:
      break;
  }
  return {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}};
}

// The list is dereferenced here, so a null one must first pass through Fuente. The field named
// after the columns, TEXTO or ABREV, is in each case one of the columns ColumnasDe returns for
// that type.
CajaLista* Caja(SinLista& sinLista, DataSource* lista, Columnas tipo, const char* nombre,
                int longitud, QWidget* padre) {
  auto* caja = new CajaLista(*sinLista.Fuente(lista), ColumnasDe(tipo),
                             tipo == Columnas::Texto ? "TEXTO" : "ABREV", padre);
  caja->setObjectName(nombre);
  caja->FijarLongitud(longitud);
  return caja;
}

// The text is taken as Windows-1252 bytes, so any accented literal passed here must be in that
// encoding.
QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

// The heading over the three boxes, each box after its label.
void Colocar(QGridLayout* rejilla, QLabel* titulo, const std::array<CajaLista*, 3>& cajas,
             const NombresEtiquetas& etiquetas, QWidget* padre) {
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->addWidget(titulo, 0, 0, 1, 2);
  const char* textos[] = {"Prof:", "Grupo:", "Aula:"};
  // Label text, label name and box are matched by position alone, so callers must pass teacher,
  // group, room in that order. Row 0 holds the heading: k = 0 puts "Prof:" and its box in row 1.
  for (int k = 0; k < 3; ++k) {
    rejilla->addWidget(Etiqueta(etiquetas[k], textos[k], padre), k + 1, 0);
    rejilla->addWidget(cajas[k], k + 1, 1);
  }
}

void TitulosEntidades(CajaLista* profes, CajaLista* grupos, CajaLista* aulas) {
  grupos->FijarTitulo(Traducir("SListaGrup", "Lista de grupos"));
  profes->FijarTitulo(Traducir("SListaProf", "Lista de profesores"));
  aulas->FijarTitulo(Traducir("SListaAulas", "Lista de aulas"));
}

}  // namespace

// Defined here because the header only forward-declares Cursor and DataSource, and unique_ptr
// needs the complete types to delete them.
SinLista::SinLista() = default;
SinLista::~SinLista() = default;

// Returns a given list untouched, still the caller's. For null it builds the empty pair on the
// first call and returns the same source on later ones. The cursor comes first because the source
// is built on it; the member order in the header also destroys the source before the cursor.
DataSource* SinLista::Fuente(DataSource* lista) {
  if (lista != nullptr) return lista;
  if (!tabla_) tabla_ = std::make_unique<dbf::Cursor>();
  if (!fuente_) fuente_ = std::make_unique<DataSource>(*tabla_);
  return fuente_.get();
}

CajasReasignacion::CajasReasignacion(DataSource* profes, DataSource* grupos, DataSource* aulas,
                                     ListaAulas tipo, const NombresEtiquetas& etiquetas,
                                     QWidget* padre)
    : QWidget(padre) {
  setObjectName("CajasReasignacion");
  Profes = Caja(sinLista_, profes, Columnas::Nombres, "wwDBLookupComboDlgProfesLib", 10, this);
  Grupos = Caja(sinLista_, grupos, Columnas::Grupos, "wwDBLookupComboDlgGruposLib", 10, this);
  // The free-room list adds the OCUP column in front; any other type shows only the abbreviation
  // and the name.
  Aulas = Caja(sinLista_, aulas, tipo == ListaAulas::Libres ? Columnas::Libres : Columnas::Nombres,
               "wwDBLookupComboDlgAulasLib", 10, this);
  Colocar(new QGridLayout(this), Etiqueta("LReasignar", "Reasignar a:", this),
          {Profes, Grupos, Aulas}, etiquetas, this);
}

CajasReasignacion::~CajasReasignacion() = default;

TextosReasignacion CajasReasignacion::Textos() const {
  return {Profes->Texto(), Grupos->Texto(), Aulas->Texto()};
}

void CajasReasignacion::TraducirTitulos() { TitulosEntidades(Profes, Grupos, Aulas); }

CajasTextoLibre::CajasTextoLibre(DataSource* textos, DataSource* profes, DataSource* grupos,
                                 DataSource* aulas, const char* prefijoRenglon,
                                 const NombresEtiquetas& etiquetas, QWidget* padre)
    : QWidget(padre) {
  setObjectName("CajasTextoLibre");
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) {
    // Names count from 1 while the array counts from 0: with the prefix "Linea", Renglon[0] is
    // named "Linea1".
    const std::string nombre = prefijoRenglon + std::to_string(k + 1);
    Renglon[k] = Caja(sinLista_, textos, Columnas::Texto, nombre.c_str(), ANCHO_RENGLON - 1, this);
    columna->addWidget(Renglon[k]);
  }
  Profes = Caja(sinLista_, profes, Columnas::Nombres, "wwDBLookupComboDlgProfesTexto", 10, this);
  Grupos = Caja(sinLista_, grupos, Columnas::Grupos, "wwDBLookupComboDlgGruposTexto", 10, this);
  Aulas = Caja(sinLista_, aulas, Columnas::Nombres, "wwDBLookupComboDlgAulasTexto", 10, this);
  // Made without a parent because columna is already this widget's layout; addLayout below takes
  // ownership of it.
  auto* duenios = new QGridLayout;
  Colocar(duenios, Etiqueta("LPonerEn", "Poner estos textos en:", this), {Profes, Grupos, Aulas},
          etiquetas, this);
  columna->addLayout(duenios);
}

CajasTextoLibre::~CajasTextoLibre() = default;

RenglonesTexto CajasTextoLibre::Renglones() const {
  RenglonesTexto r;
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) r[k] = Renglon[k]->Texto();
  return r;
}

DueniosTexto CajasTextoLibre::Duenios() const {
  return {Profes->Texto(), Grupos->Texto(), Aulas->Texto()};
}

void CajasTextoLibre::TraducirTitulos() {
  TitulosEntidades(Profes, Grupos, Aulas);
  const std::string texto = Traducir("STexto", "Texto");
  for (CajaLista* caja : Renglon) caja->FijarTitulo(texto);
}

}  // namespace zel
