/*
 * Shows one connection's matrix as coloured grid cells and rearranges it by exchanging blocks of a
 * row, rotating rows or dragging. CargarDistribucionConex comes first: it sets the shown
 * connection, measures its rows and used columns, and copies session placements into the matrix,
 * where the drawing and the compatibility tests read them. The commands write to that same matrix
 * and share the DistriConex state. Rotating, rebuilding and dropping set DistribPreparada to 0,
 * which makes OtraCombinacionNivel reload before it goes on. A drag is RecogerBloque followed by
 * SoltarBloque, linked by ColumnaArrastre and LongitudArrastre.
 */
#include "dataentry/DistriConex.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/Matrices.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

EstadoDistriConex DistriConex;

namespace {

constexpr int32_t BLANCO = 0xFFFFFF;
constexpr int32_t NEGRO = 0x000000;
constexpr int32_t GRIS = 0x808080;
constexpr int32_t ROJO = 0x0000FF;

EstadoDistriConex& E() { return DistriConex; }

// Stops negative indices itself but does not hold fila below E().Filas, because the block band is
// read from the row just after the matrix rows.
CeldaConexion* Celda(int fila, int columna) {
  if (fila < 0 || columna < 0) return nullptr;
  return PunteroCeldaConexion(E().ConexionMostrada, fila, columna);
}

bool TieneLinea(const CeldaConexion* celda) {
  return celda != nullptr && celda->Linea != SIN_VALOR;
}
bool Colocada(const CeldaConexion* celda) { return celda != nullptr && celda->Celda >= 0; }
// NoPrimera and NoUltima tell whether a block goes on to the left or right of this cell: with
// NumPiezas 3, Pieza 0 is the first and Pieza 2 the last.
bool NoPrimera(const CeldaConexion* c) { return TieneLinea(c) && c->Pieza > 0; }
bool NoUltima(const CeldaConexion* c) { return TieneLinea(c) && c->Pieza < c->NumPiezas - 1; }

Conexion* ConexionDe(int n) {
  if (Conexiones == nullptr || n < 0 || n >= NUM_CONEXIONES) return nullptr;
  return &Conexiones[n];
}

// The entity a line names, or SIN_VALOR when it names none in particular.
int32_t Fijado(int32_t valor) { return valor == INDETERMINADO ? SIN_VALOR : valor; }

std::vector<int32_t> LineasFila(int fila) {
  std::vector<int32_t> lineas;
  for (int c = 0; c < E().ColumnasUsadas; ++c) {
    const CeldaConexion* celda = Celda(fila, c);
    lineas.push_back(celda != nullptr ? celda->Linea : SIN_VALOR);
  }
  return lineas;
}

// Entry 0 becomes the row as it stands, so an exchange that leads back to it counts as a repeat;
// new arrangements are stored from entry 1.
void ReiniciarHistorial(int fila) {
  for (auto& entrada : E().HistorialNivel) entrada.clear();
  E().HistorialNivel[0] = LineasFila(fila);
  E().ContadorHistorial = 1;
}

void PrepararOdometro(OdometroFila& od) {
  const int usadas = E().ColumnasUsadas;
  od = OdometroFila{};
  // Two positions have 2! = 2 orders, and n used columns give n(n-1)/2 pairs: 5 columns make 10, a
  // single column none.
  od.numOrdenes = Factorial(2);
  od.numPares = usadas * (usadas - 1) / 2;
}

void MarcarModificado() { DocumentoEnCurso.DatosModificados(); }

}  // namespace

void ReiniciarDistriConex() { DistriConex = EstadoDistriConex{}; }

bool HayConexionMostrada() {
  const int n = E().ConexionMostrada;
  return n >= 0 && n < NUM_CONEXIONES && ConexionDe(n) != nullptr;
}

bool ConexMostradaFlexible() {
  return HayConexionMostrada() && Conexiones[E().ConexionMostrada].TipoConexion > 0;
}

int ColumnasUsadasConex(int n) {
  const Conexion* conexion = ConexionDe(n);
  if (conexion == nullptr || conexion->Matriz == nullptr) return 1;
  // Starting at -1 makes a matrix without lines give 0, which the return raises to 1. A line in
  // column 4 of any row gives 5.
  int ultima = -1;
  for (int f = 0; f < conexion->Filas; ++f)
    for (int c = 0; c < conexion->Columnas; ++c)
      if (TieneLinea(PunteroCeldaConexion(n, f, c))) ultima = std::max(ultima, c);
  return ultima + 1 > 0 ? ultima + 1 : 1;
}

TamanoRejillaConex TamanoRejilla(int n) {
  const Conexion* conexion = ConexionDe(n);
  if (conexion == nullptr || conexion->Matriz == nullptr || conexion->Filas <= 0 ||
      conexion->Columnas <= 0)
    return {};
  const int usadas = ColumnasUsadasConex(n);
  // A flexible connection with 5 used columns and 3 rows gets 7 grid columns (headings, 5 used, 1
  // empty) and 5 grid rows (headings, band, 3 rows).
  return {usadas + 1 + (conexion->TipoConexion > 0 ? 1 : 0), conexion->Filas + 2, true};
}

void CargarDistribucionConex(int n) {
  E().ConexionMostrada = n;
  if (n < 0 || n >= NUM_CONEXIONES || Conexiones == nullptr) return;
  const Conexion& conexion = Conexiones[n];
  // Has to precede the odometer and the history: the number of pairs and the length of the stored
  // row both depend on ColumnasUsadas.
  E().ColumnasUsadas = ColumnasUsadasConex(n);
  E().Filas = conexion.Matriz != nullptr ? conexion.Filas : 0;
  if (conexion.TipoConexion > 0)
    for (OdometroFila& od : E().Odometro) PrepararOdometro(od);
  if (E().NivelSeleccionado >= 0 && E().NivelSeleccionado < E().Filas)
    ReiniciarHistorial(E().NivelSeleccionado);
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion* sesion = PunteroSesion(s);
    if (sesion == nullptr || (sesion->NCONFLEX != n && sesion->NCON != n)) continue;
    if (CeldaConexion* celda = PunteroCeldaConexion(n, sesion->Fila, sesion->Columna)) {
      // Celda is copied as it stands; Colocada takes only values of 0 or more as placed.
      // SesionPuesta leads back from the matrix cell to its session, for the day and hour text and
      // for taking rings out.
      celda->Celda = sesion->Celda;
      celda->SesionPuesta = s;
    }
  }
  E().DistribPreparada = 1;
}

// ---- drawing ---------------------------------------------------------------------

namespace {

std::string Numero(int c) {
  char texto[12];  // room for any int, sign included
  std::snprintf(texto, sizeof texto, "%2d", c);
  return texto;
}

AspectoCelda CeldaMatriz(int c, int r, int columnaActual, int filaActual) {
  AspectoCelda aspecto;
  const CeldaConexion* celda = Celda(r - 2, c - 1);
  if (celda == nullptr) return aspecto;
  if (TieneLinea(celda)) {
    const LineaAsig* linea = PunteroLinea(celda->Linea);
    if (linea != nullptr && linea->IdAsig >= 0 && linea->IdAsig < CapNomAsig &&
        NomAsignaturas != nullptr) {
      const NomAsig& nombre = NomAsignaturas[linea->IdAsig];
      aspecto.fondo = nombre.COLORFONDO;
      aspecto.letra = nombre.COLORFUENT;
      // strnlen stops at two characters, so ABREV need not hold a terminator within them.
      aspecto.texto = std::string(nombre.ABREV, strnlen(nombre.ABREV, 2));
      if (ConexMostradaFlexible() && c == columnaActual && r == filaActual)
        std::swap(aspecto.fondo, aspecto.letra);
    }
    aspecto.unirDerecha = NoUltima(celda);
  }
  if (Colocada(celda)) {
    const Sesion* sesion = PunteroSesion(celda->SesionPuesta);
    const bool tambienFlexible = sesion != nullptr && sesion->NCONFLEX != SIN_VALOR;
    // A flexible connection marks each placed cell. A normal one leaves out the mark when the
    // session also belongs to a flexible connection.
    aspecto.colocada = ConexMostradaFlexible() || !tambienFlexible;
  }
  return aspecto;
}

}  // namespace

AspectoCelda AspectoCeldaConex(int c, int r, int columnaActual, int filaActual) {
  AspectoCelda aspecto;
  if (!HayConexionMostrada() || (c == 0 && r == 0)) return aspecto;
  if (r == 0) {
    const bool impar = c % 2 == 1;
    aspecto.fondo = impar ? GRIS : BLANCO;
    aspecto.letra = impar ? BLANCO : GRIS;
    if (c <= E().ColumnasUsadas + 2) aspecto.texto = Numero(c);
    return aspecto;
  }
  if (r == 1) {
    aspecto.fondo = GRIS;
    // The band takes its block numbers from Duracion in the row after the last matrix row. 255
    // stands for no block and stays grey; odd numbers are white and even ones black, and
    // neighbours with the same number are joined.
    const CeldaConexion* bloque = Celda(E().Filas, c - 1);
    if (c == 0 || bloque == nullptr || bloque->Duracion == 255) return aspecto;
    aspecto.fondo = bloque->Duracion % 2 == 1 ? BLANCO : NEGRO;
    const CeldaConexion* siguiente = Celda(E().Filas, c);
    aspecto.unirDerecha = siguiente != nullptr && siguiente->Duracion == bloque->Duracion;
    return aspecto;
  }
  if (c == 0) {
    const bool par = r % 2 == 0;
    aspecto.fondo = par ? BLANCO : GRIS;
    aspecto.letra = par ? GRIS : BLANCO;
    if (ConexMostradaFlexible() && r - 2 == E().NivelSeleccionado) aspecto.letra = ROJO;
    aspecto.texto = Numero(r - 1);
    return aspecto;
  }
  return CeldaMatriz(c, r, columnaActual, filaActual);
}

std::string TextoDiaHoraCelda(int c, int r) {
  if (!HayConexionMostrada() || r < 2 || c < 1) return {};
  const CeldaConexion* celda = Celda(r - 2, c - 1);
  if (!Colocada(celda)) return {};
  const Sesion* sesion = PunteroSesion(celda->SesionPuesta);
  if (sesion != nullptr && sesion->NCON == E().ConexionMostrada && sesion->NCONFLEX != SIN_VALOR)
    return {};
  // Two cells make an hour. With NumHoras 6 a day has 12 cells, so cell 15 is day 15/12+1 = 2 and
  // hour (3+2)/2 = 2.5. The max keeps the divisor from being zero.
  const int porDia = 2 * std::max(NumHoras, 1);
  const int s = celda->Celda;
  char texto[96];
  // The day literal is split after \xED because a hex escape would otherwise take the following
  // "a" as another digit.
  std::snprintf(texto, sizeof texto, "%s: %d, %s: %1.1f",
                Traducir("SDia",
                         "D\xED"
                         "a")
                    .c_str(),
                s / porDia + 1, Traducir("SHora", "Hora").c_str(), ((s % porDia) + 2) / 2.0);
  return texto;
}

// ---- compatibility and the pair exchange ---------------------------------------------

bool CeldaCompatible(int n, int fila, const CeldaConexion& celda, int t) {
  const Conexion* conexion = ConexionDe(n);
  if (conexion == nullptr) return false;
  const LineaAsig* linea = TieneLinea(&celda) ? PunteroLinea(celda.Linea) : nullptr;
  for (int f = 0; f < conexion->Filas; ++f) {
    const CeldaConexion* otra = PunteroCeldaConexion(n, f, t);
    if (otra == nullptr) return false;
    // Tested before the skip below, so a placed session in the cell's own row blocks the column
    // too, even for a cell without a line.
    if (Colocada(otra)) return false;
    if (f == fila || linea == nullptr || !TieneLinea(otra)) continue;
    const LineaAsig* suya = PunteroLinea(otra->Linea);
    if (suya == nullptr) continue;
    // Fijado turns an undetermined teacher or room into SIN_VALOR, so two lines that both leave it
    // open do not clash.
    const int32_t prof = Fijado(linea->IdProf);
    const int32_t aula = Fijado(linea->IdAula);
    if (prof != SIN_VALOR && prof == Fijado(suya->IdProf)) return false;
    if (aula != SIN_VALOR && aula == Fijado(suya->IdAula)) return false;
  }
  return true;
}

namespace {

// An empty cell may move freely. One with a line must be the first piece of its block, not placed,
// and not tied to a connection through its line's NCON.
bool Movible(const CeldaConexion& celda) {
  if (!TieneLinea(&celda)) return true;
  const LineaAsig* linea = PunteroLinea(celda.Linea);
  return !Colocada(&celda) && celda.Pieza == 0 && linea != nullptr && linea->NCON == SIN_VALOR;
}

// Equal subject, group, teacher and room make two cells the same lesson even when their line
// numbers differ; exchanging them would show nothing new. Two empty cells also count as the same.
bool MismaLeccion(const CeldaConexion& a, const CeldaConexion& b) {
  if (TieneLinea(&a) != TieneLinea(&b)) return false;
  if (!TieneLinea(&a)) return true;
  const LineaAsig* x = PunteroLinea(a.Linea);
  const LineaAsig* y = PunteroLinea(b.Linea);
  if (x == nullptr || y == nullptr) return x == y;
  return x->IdAsig == y->IdAsig && x->IdGrupo == y->IdGrupo && x->IdProf == y->IdProf &&
         x->IdAula == y->IdAula;
}

OdometroFila& OdometroActual() { return E().Odometro[E().NivelSeleccionado]; }

bool ParActualIntercambiable() {
  const OdometroFila& od = OdometroActual();
  const CeldaConexion* a = Celda(E().NivelSeleccionado, od.par[0]);
  const CeldaConexion* b = Celda(E().NivelSeleccionado, od.par[1]);
  return a != nullptr && b != nullptr && ParIntercambiable(*a, *b);
}

// Steps the pair until it may be exchanged; false when the pairs run out.
bool AvanzarPar() {
  OdometroFila& od = OdometroActual();
  for (;;) {
    // The end is told by indicePar, not by the columns themselves. With 3 used columns numPares is
    // 3, so after the starting pair two more can be tried and the third step returns false.
    AvanzaIndices(od.par.data(), E().ColumnasUsadas, 2);
    if (++od.indicePar >= od.numPares) return false;
    if (ParActualIntercambiable()) return true;
  }
}

// Whether the pair's blocks of `largo` cells fit the order chosen.
bool OrdenCabe(int largo) {
  const OdometroFila& od = OdometroActual();
  const int fila = E().NivelSeleccionado;
  const int columnas = Conexiones[E().ConexionMostrada].Columnas;
  // Blocks that overlap would copy a line twice into the row.
  if (std::abs(od.par[0] - od.par[1]) < largo) return false;
  for (int i = 0; i < 2; ++i) {
    // With par {0, 3}, orden {1, 0} and 5 used columns, blocks of 2 fit, since 3 + 2 = 5. Blocks
    // of 3 do not overlap, but a line starting at column 0 would end at 6 and is refused.
    const int destino = od.par[od.orden[i]];
    if (od.par[i] + largo > columnas || destino + largo > columnas) return false;
    if (!TieneLinea(Celda(fila, od.par[i]))) continue;
    if (destino + largo > E().ColumnasUsadas) return false;
    for (int j = 0; j < largo; ++j) {
      const CeldaConexion* celda = Celda(fila, od.par[i] + j);
      if (TieneLinea(celda) && !CeldaCompatible(E().ConexionMostrada, fila, *celda, destino + j))
        return false;
    }
  }
  return true;
}

void AplicarOrden(int largo) {
  const OdometroFila& od = OdometroActual();
  const int fila = E().NivelSeleccionado;
  const int columnas = Conexiones[E().ConexionMostrada].Columnas;
  std::vector<CeldaConexion> copia;
  // The row is copied first because writing one block destroys cells the other still needs. With
  // par {0, 3} and largo 2, cells 0 and 1 take old 3 and 4, and cells 3 and 4 take old 0 and 1. An
  // order of two is its own inverse, so the destinations OrdenCabe tested are the ones written.
  for (int c = 0; c < columnas; ++c) copia.push_back(*Celda(fila, c));
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < largo; ++j) *Celda(fila, od.par[i] + j) = copia[od.par[od.orden[i]] + j];
}

// Free entries cannot match, because ColumnasUsadas is at least 1 and so a stored row is not
// empty.
bool EnHistorial(const std::vector<int32_t>& lineas) {
  return std::any_of(E().HistorialNivel.begin(), E().HistorialNivel.end(),
                     [&lineas](const std::vector<int32_t>& e) { return e == lineas; });
}

}  // namespace

bool ParIntercambiable(const CeldaConexion& a, const CeldaConexion& b) {
  return Movible(a) && Movible(b) && !MismaLeccion(a, b);
}

void SeleccionarNivel(int filaGrid) {
  // With 3 rows, grid row 7 gives row 2 and the heading rows give row 0. A matrix without rows
  // also gives 0, so callers check Filas separately.
  E().NivelSeleccionado = std::clamp(filaGrid - 2, 0, std::max(E().Filas - 1, 0));
}

bool OtraCombinacionNivel(int filaGrid) {
  if (!HayConexionMostrada()) return false;
  if (E().DistribPreparada == 0) CargarDistribucionConex(E().ConexionMostrada);
  SeleccionarNivel(filaGrid);
  if (E().Filas <= 0) return false;
  OdometroFila& od = OdometroActual();
  // Once the pairs have run out, the next request starts again from the first pair and takes the
  // present row as the beginning of a new history.
  if (od.indicePar >= od.numPares) {
    PrepararOdometro(od);
    ReiniciarHistorial(E().NivelSeleccionado);
  }
  // A fresh odometer goes from 0 to 1 here and tries its first pair. After a success indiceOrden
  // is 2, so the next call resets it to 1 and moves on to another pair.
  if (++od.indiceOrden >= od.numOrdenes) {
    od.indiceOrden = 1;
    if (!AvanzarPar()) return false;
    od.orden = {0, 1};
  }
  return SiguienteCombinacionConex();
}

bool SiguienteCombinacionConex() {
  if (!HayConexionMostrada() || E().Filas <= 0) return false;
  OdometroFila& od = OdometroActual();
  const int fila = E().NivelSeleccionado;
  // Each pass raises indiceOrden, and reaching numOrdenes steps the pair, so the search ends at
  // the latest when AvanzarPar has no pairs left.
  for (;;) {
    if (od.indiceOrden >= od.numOrdenes) {
      od.indiceOrden = 1;
      if (!AvanzarPar()) return false;
    }
    uint8_t orden[MAX_PERMUTACION] = {};
    Permutacion(2, static_cast<uint32_t>(od.indiceOrden), orden);
    od.orden = {orden[0], orden[1]};
    ++od.indiceOrden;
    if (!ParActualIntercambiable()) {
      od.indiceOrden = od.numOrdenes;
      continue;
    }
    // The longer block sets the length for both sides: exchanging a 3-piece lesson with an empty
    // cell moves 3 cells each way.
    int largo = 1;
    for (int i = 0; i < 2; ++i)
      if (const CeldaConexion* celda = Celda(fila, od.par[i]); TieneLinea(celda))
        largo = std::max<int>(largo, celda->NumPiezas);
    if (!OrdenCabe(largo)) {
      ++od.indiceOrden;
      continue;
    }
    AplicarOrden(largo);
    // Comes before the history test because the matrix has already changed. A repeat is not
    // undone; the next pair is applied on top of it.
    MarcarModificado();
    const std::vector<int32_t> lineas = LineasFila(fila);
    if (EnHistorial(lineas)) {
      ++od.indiceOrden;
      continue;
    }
    E().HistorialNivel[E().ContadorHistorial] = lineas;
    // The history is a ring: after entry 999 the counter returns to 0 and the oldest arrangement
    // is overwritten.
    E().ContadorHistorial = (E().ContadorHistorial + 1) % ENTRADAS_HISTORIAL;
    NumeraBloquesConexion(E().ConexionMostrada);
    return true;
  }
}

// ---- the other commands ------------------------------------------------------------

bool OtraCombinacionConex() {
  if (!HayConexionMostrada()) return false;
  const bool hallada = ReorganizaConexFlexible(E().ConexionMostrada) != 0;
  if (hallada)
    MarcarModificado();
  else
    std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  // Cleared whether or not a rotation was found, so the next exchange by level rebuilds its
  // odometer and history from the matrix as it then is.
  E().DistribPreparada = 0;
  return hallada;
}

void FijarConexMostrada(bool fijar) {
  if (!ConexMostradaFlexible()) return;
  // Both values are above 0, so the connection stays flexible and can be released again.
  Conexiones[E().ConexionMostrada].TipoConexion = fijar ? 2 : 1;
  MarcarModificado();
}

bool ActualizarPrimeraConex() {
  if (!HayConexionMostrada()) return false;
  const int n = E().ConexionMostrada;
  // The placed sessions are gathered before anything is touched, so answering No leaves the matrix
  // and the rings as they were.
  std::vector<int> puestas;
  const Conexion& conexion = Conexiones[n];
  for (int f = 0; f < conexion.Filas; ++f)
    for (int c = 0; c < conexion.Columnas; ++c)
      if (const CeldaConexion* celda = PunteroCeldaConexion(n, f, c); Colocada(celda))
        puestas.push_back(celda->SesionPuesta);
  if (!puestas.empty()) {
    const std::string pregunta =
        Traducir("SHaySesColocEnConex",
                 "Hay sesiones colocadas en esta conexi\xF3n. Para efectuar esta acci\xF3n hay que "
                 "quitarlas. \xBF"
                 "Continuar?");
    if (screen().message(pregunta, TituloAdvertencia, Buttons::YesNo, Icon::Warning) != Answer::Yes)
      return false;
    // The test on Celda passes over a session that is no longer placed when its turn comes.
    for (int s : puestas)
      if (const Sesion* sesion = PunteroSesion(s); sesion != nullptr && sesion->Celda >= 0)
        QuitaAnillo(s);
  }
  std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();
  // Names the connection to rebuild while the keys and the model are redone, and goes back to
  // SIN_VALOR afterwards. The panel is reloaded only after RegenerarModelo, so that it reads the
  // rebuilt matrix.
  ConexionRedistribuida = n;
  ClavesPendientes = 1;
  AsignaClav();
  RegenerarModelo();
  CargarDistribucionConex(n);
  ConexionRedistribuida = SIN_VALOR;
  serviciosShell().HabilitarFiltro(false);
  if (serviciosSoluc().HayVistaSolucion()) serviciosSoluc().ActualizarEstadoHorario();
  E().DistribPreparada = 0;
  MarcarModificado();
  return true;
}

// ---- dragging ----------------------------------------------------------------------

int ColumnaDeX(int x) {
  // A column takes 14 + 2 = 16 pixels and the first 16 belong to the row headings: x = 40 gives
  // 40/16 - 1 = 1, and x = 10 gives -1. The test keeps negative x at -1 however far left it lies.
  if (x < 0) return -1;
  return x / (CELDA_DISTRI + LINEA_DISTRI) - 1;
}

namespace {

// Whether some row has, in column c, a cell of tie group g that passes `prueba`.
template <typename Prueba>
bool AlgunaFila(int c, int g, Prueba prueba) {
  for (int f = 0; f < E().Filas; ++f) {
    const CeldaConexion* celda = Celda(f, c);
    if (celda != nullptr && celda->NumConexion == g && prueba(celda)) return true;
  }
  return false;
}

// Widens the span until no block of the group is cut at either end, since rows may overlap
// unevenly. If one row has pieces in columns 1-2 and another in 2-3, picking column 2 takes 1 to
// 3. One placed cell of the group within the span refuses the pick-up.
bool RecogerGrupo(int columna, int g) {
  int inicio = columna;
  int fin = columna;
  while (inicio > 0 && AlgunaFila(inicio, g, NoPrimera)) --inicio;
  while (fin + 1 < E().ColumnasUsadas && AlgunaFila(fin, g, NoUltima)) ++fin;
  for (int c = inicio; c <= fin; ++c)
    if (AlgunaFila(c, g, [](const CeldaConexion* celda) { return Colocada(celda); })) return false;
  E().ColumnaArrastre = inicio;
  E().LongitudArrastre = fin - inicio + 1;
  return true;
}

// The rows that move with the block: the selected row and, for a tie group,
// every row whose cell at the drag column belongs to it.
std::vector<int> FilasArrastradas(int g) {
  std::vector<int> filas{E().NivelSeleccionado};
  if (g == SIN_VALOR) return filas;
  for (int f = 0; f < E().Filas; ++f) {
    const CeldaConexion* celda = Celda(f, E().ColumnaArrastre);
    if (f != E().NivelSeleccionado && celda != nullptr && celda->NumConexion == g)
      filas.push_back(f);
  }
  return filas;
}

bool DestinoLibre(const std::vector<int>& filas, int t) {
  const int n = E().ConexionMostrada;
  if (Colocada(Celda(E().NivelSeleccionado, E().ColumnaArrastre))) return false;
  for (int f : filas)
    for (int j = 0; j < E().LongitudArrastre; ++j) {
      const CeldaConexion* destino = Celda(f, t + j);
      // The target must be empty in the matrix as it stands, the block's own cells included: a
      // block in columns 2-3 cannot be dropped on column 3.
      if (destino == nullptr || TieneLinea(destino)) return false;
      const CeldaConexion* origen = Celda(f, E().ColumnaArrastre + j);
      if (TieneLinea(origen) && !CeldaCompatible(n, f, *origen, t + j)) return false;
    }
  return true;
}

void Mover(const std::vector<int>& filas, int g, int t) {
  const int largo = E().LongitudArrastre;
  for (int f : filas) {
    std::vector<CeldaConexion> bloque;
    std::vector<bool> mueve;
    for (int j = 0; j < largo; ++j) {
      CeldaConexion* origen = Celda(f, E().ColumnaArrastre + j);
      bloque.push_back(*origen);
      // Cells inside the span that belong to another group stay where they are; only the moving
      // ones are cleared and later written. An untied block moves its whole span.
      mueve.push_back(g == SIN_VALOR || origen->NumConexion == g);
      if (mueve.back()) IniciaCeldaConexion(origen);
    }
    for (int j = 0; j < largo; ++j)
      if (mueve[j]) *Celda(f, t + j) = bloque[j];
  }
}

}  // namespace

bool RecogerBloque(int filaGrid, int columna) {
  E().ColumnaArrastre = -1;
  E().LongitudArrastre = 1;
  if (!HayConexionMostrada()) return false;
  E().ColumnasUsadas = ColumnasUsadasConex(E().ConexionMostrada);
  SeleccionarNivel(filaGrid);
  if (!ConexMostradaFlexible() || columna < 0 || columna >= E().ColumnasUsadas) return false;
  const CeldaConexion* celda = Celda(E().NivelSeleccionado, columna);
  if (celda == nullptr || Colocada(celda)) return false;
  if (TieneLinea(celda) && celda->NumConexion == SIN_VALOR) {
    // Pieza gives the distance back to the start of the block: column 4 with Pieza 1 of 3 starts
    // at 3 and has length 3.
    const int inicio = columna - std::max<int>(celda->Pieza, 0);
    E().ColumnaArrastre = std::max(inicio, 0);
    E().LongitudArrastre = std::max<int>(celda->NumPiezas, 1);
    return true;
  }
  return RecogerGrupo(columna, celda->NumConexion);
}

bool SoltarBloque(int t) {
  const int desde = E().ColumnaArrastre;
  // The pick-up is cancelled at once so that the early returns leave nothing held. It is put back
  // further down because FilasArrastradas, DestinoLibre and Mover read the starting column from
  // the state.
  E().ColumnaArrastre = -1;
  if (!ConexMostradaFlexible() || desde < 0) return false;
  const CeldaConexion* arrastrada = Celda(E().NivelSeleccionado, desde);
  if (!TieneLinea(arrastrada) || t < 0 || t == desde) return false;
  const LineaAsig* linea = PunteroLinea(arrastrada->Linea);
  const int g = linea != nullptr ? linea->NCON : SIN_VALOR;
  E().ColumnaArrastre = desde;
  const std::vector<int> filas = FilasArrastradas(g);
  bool mueve = true;
  if (t >= E().ColumnasUsadas)
    t = E().ColumnasUsadas;
  else
    mueve = DestinoLibre(filas, t);
  if (t + E().LongitudArrastre > Conexiones[E().ConexionMostrada].Columnas) mueve = false;
  if (mueve) {
    Mover(filas, g, t);
    MarcarModificado();
  }
  E().ColumnaArrastre = -1;
  // A move can widen or shrink the used part, so the columns are counted again, the band is
  // renumbered and the odometer is marked for reloading.
  E().ColumnasUsadas = ColumnasUsadasConex(E().ConexionMostrada);
  NumeraBloquesConexion(E().ConexionMostrada);
  E().DistribPreparada = 0;
  return mueve;
}

}  // namespace zel
