#pragma once
// Text helpers shared by the whole model and the look-ups that turn the
// abbreviations typed by the planner into record indices. The look-ups are
// the only way texts become indices; their tie-breaks and results (an index,
// SIN_VALOR for nothing, INDETERMINADO for a matching '*' pattern) are fixed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/Modelo.h"

namespace zel {

// Removes trailing / leading blanks (' ' only) in place; returns s.
char* QuitaBlancosDcha(char* s);
char* QuitaBlancosIzda(char* s);
// Copies the characters of src into buffer from `posicion` on, without a
// terminator. The caller owns the room in buffer.
void CopiaEnPosicion(char* buffer, const char* src, int posicion);

// Copies src into a fixed buffer of `capacidad` bytes, cut to capacidad - 1
// characters and always terminated.
void CopiaTexto(char* destino, std::size_t capacidad, std::string_view src);
template <std::size_t N>
void CopiaTexto(char (&destino)[N], std::string_view src) {
  CopiaTexto(destino, N, src);
}
// A fixed text field as a view: up to its first zero, never past its width.
template <std::size_t N>
std::string_view Campo(const char (&campo)[N]) {
  std::size_t n = 0;
  while (n < N && campo[n] != 0) ++n;
  return std::string_view(campo, n);
}

// The program's one wildcard rule: '*' alone matches anything, "*abc"
// matches names containing abc, "abc*" names beginning with abc; no other
// wildcard. Texts are cut to 127 characters; ignoreCase folds Windows-1252.
int CoincideComodin(const char* patron, const char* nombre, uint8_t ignorarMayusculas);

// Shell sort over n items reached by index through the callbacks; gaps n/2,
// n/4 .. 1. The order of equal items is that of this exact sequence of
// swaps, which later code relies on. Every call passes the smaller index first.
using FuncionCompara = std::function<int(int a, int b)>;
using FuncionIntercambia = std::function<void(int a, int b)>;
void OrdenaShell(int n, const FuncionCompara& compara, const FuncionIntercambia& intercambia);

// Steps an increasing tuple of `longitud` indices to the next combination in
// colexicographic order; returns limite minus the raised index (<= 0: past
// the limit).
int AvanzaIndices(uint8_t* indices, int limite, int longitud);

// Count that BuscaEntidad reads; callers point it at NumGrupos, NumProfes or
// NumAulas. While null, the count of the array searched is used.
extern int* CuentaBusqueda;

// The group, teacher or room whose ABREV is texto (its ID), INDETERMINADO when
// texto is a pattern that matches some record, SIN_VALOR otherwise. `omitir`
// is one index passed over in the exact search (-1: none).
int BuscaEntidad(const HorarioEntidad* entidades, const char* texto, int omitir);
// The subject name whose ABREV is texto; SIN_VALOR for nothing. No wildcards.
int BuscaNomAsig(const char* texto, int omitir);
// The assignment line for these texts, preferring one with connection NCON
// `conexion`; SIN_VALOR for nothing.
int BuscaLineaAsigConex(const char* asig, const char* grup, const char* prof, int16_t conexion);
int BuscaLineaAsig(const char* asig, const char* grup, const char* prof);

// The count and capacity of the array that holds `entidades` (Grupos, Profes
// or Aulas); 0 for any other pointer.
int CuentaEntidades(const HorarioEntidad* entidades);
int CapacidadEntidades(const HorarioEntidad* entidades);

// The abbreviation of record `indice` of Grupos, Profes or Aulas, or of a
// subject name; empty when the index names no record in use.
std::string AbrevEntidad(const HorarioEntidad* entidades, int indice);
std::string AbrevAsignatura(int asig);

}  // namespace zel
