/*
 * Holds the single cross-table state behind PGA() and works out what a grid over it shows. The
 * axis lists come first, through ConstruirEjesPGA or FijarEjePGA; LlenarMatrizPGA then sizes the
 * matrix from their counts and writes line indices into the cells. Texts, colours and cycling read
 * those indices back through CeldaPGA. Lines are placed by entity id but cycled and counted by
 * text, so a line's ids and abbreviations have to agree. After a change of axis list or axis kind
 * the matrix must be filled again.
 */
#include "dataentry/CuadroPGA.h"

#include <cstring>

#include "model/Textos.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"

namespace zel {

namespace {

// The function-local static is built on first use, so the state can be reached even while other
// globals are still being initialised.
EstadoPGA& EstadoActual() {
  static EstadoPGA estado;
  return estado;
}

std::vector<int>* ListaDe(char tipo) {
  EstadoPGA& e = PGA();
  if (tipo == 'P') return &e.ListaEjeProf;
  if (tipo == 'G') return &e.ListaEjeGrup;
  if (tipo == 'A') return &e.ListaEjeAsig;
  return nullptr;
}

int CapacidadDe(char tipo) { return tipo == 'A' ? CAP_NOM_ASIG : CAP_PROFES; }

int IdDeClase(const LineaAsig& linea, char tipo) {
  if (tipo == 'P') return linea.IdProf;
  if (tipo == 'G') return linea.IdGrupo;
  return linea.IdAsig;
}

// Position (from 1) of each entity id in a kind's list; 0 for none.
std::vector<int> Posiciones(char tipo) {
  // Indexing by id turns the axis list inside out, so LlenarMatrizPGA finds a line's row and
  // column without searching the lists.
  std::vector<int> posicion(static_cast<std::size_t>(CapacidadDe(tipo)), 0);
  const std::vector<int>& lista = *ListaDe(tipo);
  for (int i = 0; i < NumEjePGA(tipo); ++i) {
    const int id = lista[static_cast<std::size_t>(i)];
    // The first position wins for a repeated id: the list 5, 2, 5 gives position 1 for id 5 and 2
    // for id 2.
    if (id >= 0 && id < CapacidadDe(tipo) && posicion[static_cast<std::size_t>(id)] == 0)
      posicion[static_cast<std::size_t>(id)] = i + 1;
  }
  return posicion;
}

int PosicionDe(const std::vector<int>& posicion, int id) {
  if (id < 0 || id >= static_cast<int>(posicion.size())) return 0;
  return posicion[static_cast<std::size_t>(id)];
}

void ConstruirEje(char tipo, dbf::Cursor& tabla) {
  std::vector<int> ids;
  // A closed table leaves ids empty, which gives this kind an axis of zero entities rather than
  // keeping its previous list.
  if (tabla.isOpen()) {
    tabla.disableControls();
    // The walk moves the table's current row, so the row is remembered here and restored before
    // the controls are enabled again.
    const dbf::Bookmark actual = tabla.bookmark();
    for (tabla.first(); !tabla.eof(); tabla.next())
      ids.push_back(static_cast<int>(tabla.fieldAsInt("ID")));
    tabla.gotoBookmark(actual);
    tabla.enableControls();
  }
  FijarEjePGA(tipo, ids);
}

}  // namespace

// The cross table's state belongs to the data view: a program reset empties
// it with the rest of that view's globals.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&ReiniciarPGA);

EstadoPGA& PGA() { return EstadoActual(); }

void ReiniciarPGA() {
  EstadoActual() = EstadoPGA{};
  // A fresh EstadoPGA has zero-length lists; this brings them to full capacity, filled with
  // SIN_VALOR and with counts of 0.
  for (char tipo : {'A', 'P', 'G'}) FijarEjePGA(tipo, {});
}

void FijarEjePGA(char tipo, const std::vector<int>& ids) {
  std::vector<int>* lista = ListaDe(tipo);
  if (lista == nullptr) return;
  const int capacidad = CapacidadDe(tipo);
  lista->assign(static_cast<std::size_t>(capacidad), SIN_VALOR);
  // Counts accepted ids only, so a rejected one leaves no gap: 3, -1, 7 is stored as 3, 7 with a
  // count of 2.
  int n = 0;
  for (int id : ids)
    if (id >= 0 && id < capacidad && n < capacidad) (*lista)[static_cast<std::size_t>(n++)] = id;
  EstadoPGA& e = PGA();
  (tipo == 'P' ? e.NumEjeProf : tipo == 'G' ? e.NumEjeGrup : e.NumEjeAsig) = n;
}

void ConstruirEjesPGA() {
  if (DataMod == nullptr) return;
  ConstruirEje('A', DataMod->TablaNomAsg);
  ConstruirEje('P', DataMod->TablaProf);
  ConstruirEje('G', DataMod->TablaGrup);
}

int NumEjePGA(char tipo) {
  const EstadoPGA& e = PGA();
  if (tipo == 'P') return e.NumEjeProf;
  if (tipo == 'G') return e.NumEjeGrup;
  if (tipo == 'A') return e.NumEjeAsig;
  return 0;
}

int EntidadEjePGA(char tipo, int posicion) {
  const std::vector<int>* lista = ListaDe(tipo);
  if (lista == nullptr || posicion < 1 || posicion > NumEjePGA(tipo) ||
      posicion > static_cast<int>(lista->size()))
    return SIN_VALOR;
  return (*lista)[static_cast<std::size_t>(posicion - 1)];
}

std::string AbrevEjePGA(char tipo, int posicion) {
  const int id = EntidadEjePGA(tipo, posicion);
  // Ids from INDETERMINADO up name no entity, so they must not reach the abbreviation lookups.
  if (id >= INDETERMINADO) return {};
  if (tipo == 'P') return AbrevEntidad(Profes, id);
  if (tipo == 'G') return AbrevEntidad(Grupos, id);
  return AbrevAsignatura(id);
}

char TerceraClasePGA() {
  const EstadoPGA& e = PGA();
  // With 'P' on the rows and 'G' on the columns this gives 'A'. If both axes hold the same kind,
  // the first other kind in the order A, G, P is taken.
  for (char tipo : {'A', 'G', 'P'})
    if (tipo != e.EjeFilasPGA && tipo != e.EjeColumnasPGA) return tipo;
  return 'A';
}

char* TextoClasePGA(LineaAsig& linea, char tipo) {
  if (tipo == 'P') return linea.PROF;
  if (tipo == 'G') return linea.GRUP;
  if (tipo == 'A') return linea.ASIG;
  return nullptr;
}

int FilasPGA() { return NumEjePGA(PGA().EjeFilasPGA); }
int ColumnasPGA() { return NumEjePGA(PGA().EjeColumnasPGA); }

namespace {

// Element of a cell, or 0 when the cell is outside the table or the matrix.
std::size_t ElementoPGA(int fila, int columna) {
  const EstadoPGA& e = PGA();
  const int ancho = ColumnasPGA();
  // Zero can mean "no cell" because the smallest real element, for row 1 and column 1, is 1.
  if (fila < 1 || columna < 1 || fila > FilasPGA() || columna > ancho) return 0;
  // Row 3, column 2 in a table 4 columns wide is element 2 * 4 + 2 = 10.
  const std::size_t elemento =
      static_cast<std::size_t>(fila - 1) * static_cast<std::size_t>(ancho) +
      static_cast<std::size_t>(columna);
  // The axis counts may have grown since the matrix was sized, so being inside the table does not
  // prove that the element exists.
  return elemento < e.MatrizPGA.size() ? elemento : 0;
}

}  // namespace

int CeldaPGA(int fila, int columna) {
  const std::size_t elemento = ElementoPGA(fila, columna);
  return elemento == 0 ? SIN_VALOR : PGA().MatrizPGA[elemento];
}

void PonerCeldaPGA(int valor, int fila, int columna) {
  const std::size_t elemento = ElementoPGA(fila, columna);
  if (elemento != 0) PGA().MatrizPGA[elemento] = static_cast<int16_t>(valor);
}

void LlenarMatrizPGA() {
  EstadoPGA& e = PGA();
  // The extra element is the unused element 0: 3 rows by 4 columns need 13 elements, and the last
  // cell is number 12.
  const std::size_t celdas =
      static_cast<std::size_t>(FilasPGA()) * static_cast<std::size_t>(ColumnasPGA()) + 1;
  e.MatrizPGA.assign(celdas, static_cast<int16_t>(SIN_VALOR));
  const std::vector<int> filas = Posiciones(e.EjeFilasPGA);
  const std::vector<int> columnas = Posiciones(e.EjeColumnasPGA);
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    const LineaAsig& linea = Lineas[i];
    if (linea.ID == SIN_VALOR) continue;
    // A line whose entity is missing from an axis gets position 0 and is left out of the table.
    const int fila = PosicionDe(filas, IdDeClase(linea, e.EjeFilasPGA));
    const int columna = PosicionDe(columnas, IdDeClase(linea, e.EjeColumnasPGA));
    // Lines are taken in ascending order and each write replaces the one before, which is why the
    // highest index ends up shown.
    if (fila > 0 && columna > 0) PonerCeldaPGA(i, fila, columna);
  }
}

namespace {

struct TextosPar {
  std::string fila, columna;
};

// The texts a line must have on the two axis kinds to belong to a cell.
TextosPar TextosDeCelda(int fila, int columna) {
  EstadoPGA& e = PGA();
  // A shown line supplies its own texts; an empty cell has none, so the axis abbreviations stand
  // in and hidden lines of the pair can still be found.
  const int a = CeldaPGA(fila, columna);
  if (a != SIN_VALOR && a < CapLineas) {
    LineaAsig& linea = Lineas[a];
    return {TextoClasePGA(linea, e.EjeFilasPGA), TextoClasePGA(linea, e.EjeColumnasPGA)};
  }
  return {AbrevEjePGA(e.EjeFilasPGA, fila), AbrevEjePGA(e.EjeColumnasPGA, columna)};
}

bool LineaDelPar(int i, const TextosPar& par) {
  EstadoPGA& e = PGA();
  LineaAsig& linea = Lineas[i];
  return linea.ID != SIN_VALOR && par.fila == TextoClasePGA(linea, e.EjeFilasPGA) &&
         par.columna == TextoClasePGA(linea, e.EjeColumnasPGA);
}

}  // namespace

void SiguienteAsigPGA(int fila, int columna) {
  if (ElementoPGA(fila, columna) == 0) return;
  const int a = CeldaPGA(fila, columna);
  const TextosPar par = TextosDeCelda(fila, columna);
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  int encontrada = SIN_VALOR;
  // Steps 1 to n with the remainder visit every index once, wrapping at the end: with n = 5 and a
  // = 3 the order is 4, 0, 1, 2, 3.
  for (int paso = 1; paso <= n && n > 0; ++paso) {
    const int d = (a + paso) % n;
    // The line now shown does not count as its own successor. A sole line therefore leaves the
    // cell empty, and the next call finds it again from the axis abbreviations.
    if (d == a) continue;
    if (LineaDelPar(d, par)) {
      encontrada = d;
      break;
    }
  }
  PonerCeldaPGA(encontrada, fila, columna);
}

int LineasParPGA(int fila, int columna) {
  if (ElementoPGA(fila, columna) == 0) return 0;
  const TextosPar par = TextosDeCelda(fila, columna);
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  int cuenta = 0;
  for (int i = 0; i < n; ++i)
    if (LineaDelPar(i, par)) ++cuenta;
  return cuenta;
}

std::string TextoCeldaPGA(int fila, int columna) {
  EstadoPGA& e = PGA();
  if (fila < 1 || fila > FilasPGA()) return {};
  if (columna == 0) return AbrevEjePGA(e.EjeFilasPGA, fila);
  const int a = CeldaPGA(fila, columna);
  if (a == SIN_VALOR || a >= CapLineas) return {};
  return TextoClasePGA(Lineas[a], TerceraClasePGA());
}

ColoresPGA ColoresCeldaPGA(int fila, int columna, int filaActiva, int columnaActiva) {
  ColoresPGA colores{COLOR_VENTANA_PGA, 0};
  const int p = CeldaPGA(fila, columna);
  const int q = CeldaPGA(filaActiva, columnaActiva);
  if (p != SIN_VALOR && p < CapLineas) {
    const LineaAsig& linea = Lineas[p];
    // The range check keeps the index into Conexiones valid and stops lines with an unset NCON
    // from counting as connected to one another.
    const bool conexion = linea.NCON >= 1 && linea.NCON <= 999;
    // The active cell's line is shown in white on black, and so is every shown line with the same
    // connection number.
    if (q != SIN_VALOR && q < CapLineas && (p == q || (conexion && linea.NCON == Lineas[q].NCON))) {
      colores = {0, 0xFFFFFF};
    } else if (conexion) {
      colores = {Conexiones[linea.NCON].COLORFONDO, Conexiones[linea.NCON].COLORFUENT};
    } else {
      // A line without a connection takes the colours of its subject, looked up by abbreviation;
      // an unknown subject keeps the window colours.
      const int nombre = BuscaNomAsig(linea.ASIG, -1);
      if (nombre != SIN_VALOR)
        colores = {NomAsignaturas[nombre].COLORFONDO, NomAsignaturas[nombre].COLORFUENT};
    }
  }
  const EstadoPGA& e = PGA();
  if (fila == e.FilaSeleccionPGA && columna == e.ColumnaSeleccionPGA) {
    // Tested last so that it overrides the colours above. The selected cell turns grey and yellow
    // when it hides something: two or more lines in the pair, or a single line while the cell is
    // empty.
    const int cuenta = LineasParPGA(fila, columna);
    if (cuenta > 1 || (cuenta == 1 && p == SIN_VALOR))
      colores = {COLOR_GRIS_PGA, COLOR_AMARILLO_PGA};
  }
  return colores;
}

}  // namespace zel
