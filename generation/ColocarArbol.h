#pragma once
// The search tree of one placement try, and the walks over it.
//
// A node array holds exactly NODOS_POR_ARRAY nodes. The root array holds the
// ring being placed in node 0; a node whose placement displaced other rings
// owns a child array with one node per displaced ring, in the order the fit
// check listed them. Every walk visits nodes 0..9 in order and recurses into
// a node's child array right after handling the node.
//
// Arrays are allocated zero-filled (nodes then set free) and released as a
// whole; MemoriaNodos counts BYTES_ARRAY_NODOS per array held.

namespace zel {

constexpr int NODOS_POR_ARRAY = 10;
constexpr int BYTES_ARRAY_NODOS = 200;

struct NodoBusqueda {
  int Sesion;           // representative session of the ring; -1 free node
  int CeldaAnterior;    // where the ring was before this search lifted it; -1 none
  int CeldaNueva;       // where this search put it; -1 not placed by it
  NodoBusqueda* Hijos;  // rings displaced to put this one at CeldaNueva
  NodoBusqueda* Padre;  // the array that holds this node; null in the root
};

// A fresh array of free nodes whose parent is `padre`, counted in
// MemoriaNodos; null when the memory is short.
NodoBusqueda* NuevoArrayNodos(NodoBusqueda* padre);

// Set by AnilloEnArbol when it finds the ring.
extern int AnilloEnArbolEncontrado;

// Sets AnilloEnArbolEncontrado to 1 when some node of the tree holds the ring
// of session s; nothing for s < 0.
void AnilloEnArbol(const NodoBusqueda* nodos, int s);
// AnilloEnArbolEncontrado := 1 when some node of the tree holds the ring of
// one of the first n sessions (at most NODOS_POR_ARRAY; negative ones are
// skipped), else 0: AnilloEnArbol for each in turn, in one walk of the tree.
void AlgunAnilloEnArbol(const NodoBusqueda* nodos, const int* sesiones, int n);
// The rings of the current try's tree (Motor.ArbolBusqueda), kept as the
// search builds and drops it: the search asks, for every cell where rings
// would be displaced, whether one of them is in the tree already, and a walk
// of the whole tree for each such cell took a large part of a deep search.
// The ring links do not change while a try runs, so a ring's number stays
// the same from the node's arrival to its departure.
// A try starts with an empty tree.
void EmpezarAnillosDelArbol();
// A node of the current tree now holds session s (not negative).
void EntraEnArbol(int s);
// Every node of the subtree `nodos` (its arrays of children too) leaves the
// tree; called before the subtree is released.
void SalenDelArbol(const NodoBusqueda* nodos);
// AlgunAnilloEnArbol(Motor.ArbolBusqueda, sesiones, n) answered from the
// counts while every node and every session asked about has a ring number
// (else by that walk): true when the tree holds one of the rings.
bool AlgunAnilloEnArbolActual(const int* sesiones, int n);
// Removes from the occupancy every node ring that has a new cell.
void QuitarArbol(NodoBusqueda* nodos);
// Puts every node ring that has an old cell back there, with the chosen rooms
// and teachers saved when it was lifted, and clears its search mark.
void RestaurarArbol(NodoBusqueda* nodos);
// QuitarArbol, then RestaurarArbol, over the whole tree.
void DeshacerArbol(NodoBusqueda* nodos);
// DeshacerArbol, SalenDelArbol and LiberarArbol of the tree `nodos` (null
// is ignored), with one walk after the removals instead of three.
void DeshacerYSoltarArbol(NodoBusqueda* nodos);
// Appends (session, new cell, old cell) of every used node, parents before
// children, to the move list (combination record 200). Moves past its
// capacity are dropped.
void RegistrarMovimientos(const NodoBusqueda* nodos);
// Releases the child arrays depth first, then the array; null is ignored.
void LiberarArbol(NodoBusqueda* nodos);

// The search mark (bit 2 of Marcas) on every real member of s's ring.
void MarcarAnilloBusqueda(int s);
void DesmarcarAnilloBusqueda(int s);
// Clears the search mark of sessions 0..UltimaSesion and sets every negative
// cell of the week in use of the first layer of every room in use to -1.
void LimpiarMarcasBusqueda();

// The index just below the ring that holds session i (i when i < 0).
int AnilloAnterior(int i);
// From i, moves up while the session links to the index just below it, and
// returns the index after the one where this stops (i when i < 0).
int AnilloSiguiente(int i);

}  // namespace zel
