#pragma once
// The free functions ConstructorEscuela is built on, still used by the older
// model and engine tests. New tests build their school with
// ConstructorEscuela (tests/support/ConstructorEscuela.h), which also makes
// sessions by hand (anillo, anilloDeLineas, resuelveLineas).
//
//   using namespace zel::prueba;
//   EscuelaVacia();                       // fresh model, 5 days x 6 hours
//   const int g = AnadeGrupo("1A");
//   const int p = AnadeProfe("PEP");
//   const int a = AnadeAula("LAB", '2');  // room taking two uses at once
//   const int mat = AnadeAsignatura("MAT");
//   const int l = AnadeLinea({.asig = "MAT", .grup = "1A", .prof = "PEP", .aula = "LAB",
//                             .nhoras = "2", .sesi = "2"});
//   const int s = AnadeAnillo(l, 2);      // one session of two units, unplaced
//   PonAnillo(s, 10);
//
// Entities, subject names and lines take the next free index (their ID is
// that index) and raise the array's count. Lines keep their texts only: the
// key build (AsignaClav) resolves IdAsig/IdGrupo/IdProf/IdAula; the session
// helpers copy whatever indices the line holds at that moment, so call
// ResuelveLineasPrueba() (or AsignaClav) before building sessions by hand.

#include <initializer_list>

#include "model/Modelo.h"

namespace zel::prueba {

// Puts every global of the program back to its start value
// (ReiniciarPrograma), sets the week's shape, and sets ClavesPendientes so
// that AsignaClav builds.
void EscuelaVacia(int dias = 5, int horas = 6, int mediasHoras = 0);

int AnadeAsignatura(const char* abrev);
int AnadeGrupo(const char* abrev, const char* nivel = "", const char* curso = "");
int AnadeProfe(const char* abrev);
// A room whose whole grid holds `capacidad` ('.' a single use; '2'..'9' that
// many uses at once; 'z' never available).
int AnadeAula(const char* abrev, char capacidad = '.');

// The texts of an assignment line. Connection numbers and the level are
// SIN_VALOR when not given.
struct DatosLinea {
  const char* asig = "";
  const char* grup = "";
  const char* prof = "";
  const char* aula = "";
  const char* nhoras = "";
  const char* sesi = "";
  const char* sesicon = "";
  int ncon = SIN_VALOR;
  int nconflex = SIN_VALOR;
  int nivel = SIN_VALOR;
  char tipo = ' ';
  const char* aula1 = "";  // a second room (the line then has several rooms)
};
int AnadeLinea(const DatosLinea& datos);

// Resolves the entity indices of every line as the key build does, without
// building anything else (lets a test build sessions by hand).
void ResuelveLineasPrueba();

// Appends one unplaced session of `unidades` duration units of `linea` as a
// ring of one-unit pieces (Pieza 0..unidades-1), the way the session stack
// builds a line's own session. Returns the index of its first piece and sets
// UltimaSesion to the last index used.
int AnadeAnillo(int linea, int unidades);
// Appends one unplaced ring made of one one-unit session of each line given
// (SIN_VALOR gives a filler member), like one column of a connection matrix.
int AnadeAnilloDeLineas(std::initializer_list<int> lineas);

}  // namespace zel::prueba
