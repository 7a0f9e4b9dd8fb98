#pragma once
// The rings one fit check lists to move away, with each entry's ring number
// kept beside it. The check asks "is this ring listed already?" for every
// held cell of every member at every candidate cell; on the bare list that
// took a look-up of the ring number of each of the first entries (and a walk
// to the ring's representative), all for a ring met again and again over the
// cells of one session. Beside the list, the numbers are compared at once and
// only the entries in use are looked at.
//
// It answers exactly as AnadirDesplazada on the same list: the list is filled
// from the front (every entry before the first free one is in use), as
// clearing it to -1 and adding through AnadirDesplazada or Listar leaves it.

#include <cstdint>

#include "generation/CabeSesion.h"
#include "generation/RepresentanteNumerado.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

struct ListaDesplazadas {
  int* lista = nullptr;                         // TAM_LISTA_DESPLAZADAS entries, -1 free
  int cuenta = 0;                               // entries in use, from the front
  int32_t numeros[TAM_LISTA_DESPLAZADAS] = {};  // NumeroDeAnillo of each entry in use

  // Takes over `lista` as it stands (filled from the front).
  explicit ListaDesplazadas(int* l) : lista(l) {
    cuenta = CuentaDesplazadas(l);
    for (int k = 0; k < cuenta; ++k) numeros[k] = NumeroDeAnillo(l[k]);
  }

  // Lists s's ring as AnadirDesplazada(lista, s) does: 1 added, 0 not (one
  // of its members among the first MAX_DESPLAZADAS entries, or the list is
  // full). `posicion` receives the entry that holds the ring afterwards, or
  // -1 when it is not listed.
  int Listar(int s, int& posicion) {
    posicion = Buscar(s);
    if (posicion >= 0) return 0;
    if (cuenta >= TAM_LISTA_DESPLAZADAS) return 0;
    // A ring of one member is its own representative, whatever it is.
    if (!SesionesHorario || s < 0 || s >= CapSesiones || SesionesHorario[s].Siguiente != s)
      s = RepresentanteNumerado(s);
    lista[cuenta] = s;
    numeros[cuenta] = NumeroDeAnillo(s);
    posicion = cuenta++;
    return 1;
  }
  int Listar(int s) {
    int posicion;
    return Listar(s, posicion);
  }

 private:
  // The entry among the first MAX_DESPLAZADAS that holds a member of s's
  // ring; -1 when none. A ring that closes is known by its number (its
  // members, and no other session, carry it); one that does not is walked.
  int Buscar(int s) const {
    const int tope = cuenta < MAX_DESPLAZADAS ? cuenta : MAX_DESPLAZADAS;
    const int32_t numero = NumeroDeAnillo(s);
    if (numero >= 0) {
      for (int k = 0; k < tope; ++k)
        if (numeros[k] == numero) return k;
      return -1;
    }
    int hallada = -1;
    RecorreAnillo(SesionDeAnillo(s), [&](int i) {
      for (int k = 0; k < tope && hallada < 0; ++k)
        if (lista[k] == i) hallada = k;
      return hallada < 0;
    });
    return hallada;
  }
};

}  // namespace zel
