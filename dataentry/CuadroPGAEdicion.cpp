// The edits of the cross table: the strip's values, a new line in an empty
// cell, the drag move and the one-cell clipboard.

#include <cctype>
#include <cstring>

#include "dataentry/CuadroPGA.h"
#include "model/Textos.h"

namespace zel {

namespace {

// Leading blanks, an optional sign and digits; 0 when there are none. The
// value saturates instead of wrapping, so 70000 stays 70000.
long LeerEntero(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  long valor = 0;
  // Reading stops at the first character that is not a digit, so "12a" gives 12. Digits past the
  // limit are consumed but ignored, which keeps the value below 10000000.
  for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])) != 0; ++i)
    if (valor < 1000000) valor = valor * 10 + (texto[i] - '0');
  return negativo ? -valor : valor;
}

// A connection number or level within its range, else none.
int16_t NumeroEnRango(const std::string& texto, long maximo) {
  const long valor = LeerEntero(texto);
  // Blank or non-numeric text reads as 0 and so becomes SIN_VALOR, as does a number above the
  // maximum: with a maximum of 999, "1000" is stored as none.
  return static_cast<int16_t>(valor >= 1 && valor <= maximo ? valor : SIN_VALOR);
}

std::string NumeroOVacio(int valor) { return valor > 29997 ? "" : std::to_string(valor); }

char PrimerCaracter(const std::string& texto) { return texto.empty() ? ' ' : texto[0]; }

int IdPorAbrev(char tipo, const char* abrev) {
  if (tipo == 'P') return BuscaEntidad(Profes, abrev, -1);
  if (tipo == 'G') return BuscaEntidad(Grupos, abrev, -1);
  return BuscaNomAsig(abrev, -1);
}

int32_t& IdClase(LineaAsig& linea, char tipo) {
  if (tipo == 'P') return linea.IdProf;
  if (tipo == 'G') return linea.IdGrupo;
  return linea.IdAsig;
}

// Writes an entity of a kind into a line: its abbreviation and its id.
void PonerClase(LineaAsig& linea, char tipo, const std::string& abrev, int id) {
  // The size passed is that of ASIG for all three kinds, so PROF and GRUP must be at least as
  // long.
  CopiaTexto(TextoClasePGA(linea, tipo), sizeof(linea.ASIG), abrev);
  IdClase(linea, tipo) = id;
}

// The row and column entities of a cell into a line.
void PonerEjesDeCelda(LineaAsig& linea, int fila, int columna) {
  // Text and id are written together because LlenarMatrizPGA places a line by its ids while
  // LineaDelPar matches it by its texts.
  const EstadoPGA& e = PGA();
  PonerClase(linea, e.EjeFilasPGA, AbrevEjePGA(e.EjeFilasPGA, fila),
             EntidadEjePGA(e.EjeFilasPGA, fila));
  PonerClase(linea, e.EjeColumnasPGA, AbrevEjePGA(e.EjeColumnasPGA, columna),
             EntidadEjePGA(e.EjeColumnasPGA, columna));
}

bool CeldaDeDatos(int fila, int columna) {
  return fila >= 1 && columna >= 1 && fila <= FilasPGA() && columna <= ColumnasPGA();
}

// Takes the first free record for a copy of `modelo`: its own index as id,
// NumLineas raised to cover it. -1 when every slot is used.
int OcuparRegistro(const LineaAsig& modelo) {
  const int indice = RegistroLibrePGA();
  if (indice < 0) return -1;
  // The copy brings along the model's ID, so the record's own index has to be written after it.
  Lineas[indice] = modelo;
  Lineas[indice].ID = indice;
  if (NumLineas < indice + 1) NumLineas = indice + 1;
  return indice;
}

}  // namespace

TiraPGA LeerTiraPGA(const LineaAsig& linea) {
  TiraPGA tira;
  tira.aula = linea.AULA0;
  tira.activ = linea.ACTIV;
  tira.nalum = std::to_string(linea.NALUM);
  tira.nhoras = linea.NHORAS;
  tira.sesion = linea.SESI;
  // A zero character is shown as a blank; PrimerCaracter gives a blank for empty text on the way
  // back.
  tira.tipo = std::string(1, linea.TIPO == 0 ? ' ' : linea.TIPO);
  tira.edificio = std::string(1, linea.EDIFICIO == 0 ? ' ' : linea.EDIFICIO);
  tira.ncon = NumeroOVacio(linea.NCON);
  tira.nconflex = NumeroOVacio(linea.NCONFLEX);
  tira.nivelcon = NumeroOVacio(linea.NIVELCON);
  tira.sesicon = linea.SESICON;
  return tira;
}

int RegistroLibrePGA() {
  for (int i = 0; i < CapLineas; ++i)
    if (Lineas[i].ID == SIN_VALOR) return i;
  return -1;
}

void LiberarLineaPGA(int indice) {
  if (indice < 0 || indice >= CapLineas) return;
  LineaAsig& linea = Lineas[indice];
  // Zeroing alone would leave ID 0, which counts as a line in use; SIN_VALOR in ID is what marks
  // the record free.
  std::memset(&linea, 0, sizeof linea);
  linea.ID = linea.IdAsig = linea.IdGrupo = linea.IdProf = linea.IdAula = linea.IdActiv = SIN_VALOR;
  linea.NCON = linea.NCONFLEX = linea.NIVELCON = SIN_VALOR;
}

int TerminarEdicionPGA(int fila, int columna, const TiraPGA& tira) {
  EstadoPGA& e = PGA();
  if (!CeldaDeDatos(fila, columna)) return SIN_VALOR;
  int a = CeldaPGA(fila, columna);
  if (a == SIN_VALOR) {
    // Without a chosen third entity, leaving the strip on an empty cell creates nothing and its
    // values are dropped.
    if (e.TextoCeldaVaciaPGA[0] == 0) return SIN_VALOR;
    // A new line starts from a clean record: it inherits nothing from a
    // line that held the slot before.
    LineaAsig nueva{};
    // Zero is a valid entity id, so the ids of the blank record must be set to none explicitly.
    nueva.IdAsig = nueva.IdGrupo = nueva.IdProf = nueva.IdAula = nueva.IdActiv = SIN_VALOR;
    std::memset(nueva.Cuadricula, '.', sizeof nueva.Cuadricula);
    PonerEjesDeCelda(nueva, fila, columna);
    const char tercera = TerceraClasePGA();
    PonerClase(nueva, tercera, e.TextoCeldaVaciaPGA, IdPorAbrev(tercera, e.TextoCeldaVaciaPGA));
    a = OcuparRegistro(nueva);
    // Cleared even when no record was free, so that the chosen abbreviation cannot create a line
    // in another cell later.
    std::memset(e.TextoCeldaVaciaPGA, 0, sizeof e.TextoCeldaVaciaPGA);
    if (a < 0) return SIN_VALOR;
    PonerCeldaPGA(a, fila, columna);
  }
  LineaAsig& linea = Lineas[a];
  CopiaTexto(linea.AULA0, tira.aula);
  CopiaTexto(linea.ACTIV, tira.activ);
  const long alumnos = LeerEntero(tira.nalum);
  // Clamped before narrowing to 16 bits: "70000" is stored as 32767 instead of wrapping to another
  // number.
  linea.NALUM = static_cast<int16_t>(alumnos > 32767 ? 32767 : alumnos < -32768 ? -32768 : alumnos);
  CopiaTexto(linea.NHORAS, tira.nhoras);
  CopiaTexto(linea.SESI, tira.sesion);
  linea.TIPO = PrimerCaracter(tira.tipo);
  linea.EDIFICIO = PrimerCaracter(tira.edificio);
  linea.NCON = NumeroEnRango(tira.ncon, 999);
  linea.NCONFLEX = NumeroEnRango(tira.nconflex, 999);
  linea.NIVELCON = NumeroEnRango(tira.nivelcon, 20);
  CopiaTexto(linea.SESICON, tira.sesicon);
  return a;
}

bool MoverLineaPGA(int filaOrigen, int columnaOrigen, int filaDestino, int columnaDestino) {
  if (filaOrigen == filaDestino && columnaOrigen == columnaDestino) return false;
  if (!CeldaDeDatos(filaOrigen, columnaOrigen) || !CeldaDeDatos(filaDestino, columnaDestino))
    return false;
  const int f = CeldaPGA(filaOrigen, columnaOrigen);
  if (f == SIN_VALOR || f >= CapLineas) return false;
  // The copy must be taken before the record is freed, since freeing wipes its contents.
  LineaAsig arrastre = Lineas[f];
  LiberarLineaPGA(f);
  // The cell is emptied before SiguienteAsigPGA runs. Otherwise the pair's texts would be read
  // from the wiped record and the origin's remaining lines would not be found.
  PonerCeldaPGA(SIN_VALOR, filaOrigen, columnaOrigen);
  SiguienteAsigPGA(filaOrigen, columnaOrigen);
  PonerEjesDeCelda(arrastre, filaDestino, columnaDestino);
  // The record just freed is free, so there is always a slot.
  const int indice = OcuparRegistro(arrastre);
  std::memset(PGA().TextoCeldaVaciaPGA, 0, sizeof PGA().TextoCeldaVaciaPGA);
  PonerCeldaPGA(indice, filaDestino, columnaDestino);
  DocumentoEnCurso.DatosModificados();
  return true;
}

bool CortarPGA(int fila, int columna) {
  if (!CeldaDeDatos(fila, columna)) return false;
  EstadoPGA& e = PGA();
  // Cleared before the cell is looked at, so cutting an empty cell also empties the clipboard.
  std::memset(&e.PortapapelesPGA, 0, sizeof e.PortapapelesPGA);
  const int a = CeldaPGA(fila, columna);
  if (a != SIN_VALOR && a < CapLineas) {
    e.PortapapelesPGA = Lineas[a];
    LiberarLineaPGA(a);
    PonerCeldaPGA(SIN_VALOR, fila, columna);
    // Brings up another line of the same pair, if there is one, in place of the cut line.
    SiguienteAsigPGA(fila, columna);
  }
  DocumentoEnCurso.DatosModificados();
  return true;
}

bool CopiarPGA(int fila, int columna) {
  if (!CeldaDeDatos(fila, columna)) return false;
  EstadoPGA& e = PGA();
  std::memset(&e.PortapapelesPGA, 0, sizeof e.PortapapelesPGA);
  const int a = CeldaPGA(fila, columna);
  if (a != SIN_VALOR && a < CapLineas) e.PortapapelesPGA = Lineas[a];
  return true;
}

bool PegarPGA(int fila, int columna) {
  if (!CeldaDeDatos(fila, columna)) return false;
  EstadoPGA& e = PGA();
  // The document is marked modified even when the clipboard turns out to be empty.
  DocumentoEnCurso.DatosModificados();
  if (e.PortapapelesPGA.ASIG[0] == 0) return true;
  // Works on a copy, so the clipboard keeps its line and can be pasted into several cells, each
  // time with that cell's row and column entities.
  LineaAsig pegada = e.PortapapelesPGA;
  PonerEjesDeCelda(pegada, fila, columna);
  const int indice = OcuparRegistro(pegada);
  if (indice >= 0) PonerCeldaPGA(indice, fila, columna);
  return true;
}

bool BorrarPGA(int fila, int columna) {
  if (!CeldaDeDatos(fila, columna)) return false;
  EstadoPGA& e = PGA();
  // Deleting also empties the clipboard. Unlike a cut, it leaves the cell empty even when the pair
  // has other lines.
  std::memset(&e.PortapapelesPGA, 0, sizeof e.PortapapelesPGA);
  const int a = CeldaPGA(fila, columna);
  if (a != SIN_VALOR && a < CapLineas) {
    LiberarLineaPGA(a);
    PonerCeldaPGA(SIN_VALOR, fila, columna);
  }
  DocumentoEnCurso.DatosModificados();
  return true;
}

}  // namespace zel
