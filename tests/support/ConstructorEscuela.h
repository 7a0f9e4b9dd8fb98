#pragma once
// Builds a small school in the model in a few lines of C++, for tests.
//
//   zel::ConstructorEscuela e;                    // fresh model, 5 days x 6 hours
//   e.asignatura("MAT", 3);                       // subject with weight 3
//   int g = e.grupo("1A");                        // group 1A (level "1", course "ESO")
//   e.profesor("P1");
//   e.aula("A1");
//   int l = e.linea("MAT", "1A", "P1", "A1", "3", "111");  // 3 hours as 1+1+1
//   e.conecta(l, 5, "1");                         // NCON 5, SESICON "1"
//   e.claves();                                   // AsignaClav
//
// The constructor resets the whole model and the module state of keys,
// matrices and combinations, and sets the week's shape. Entities, subject
// names and lines take the next free index; lines keep their texts only, and
// the key build (claves) resolves their indices. Besides, it gives what the
// checks, the numbering and the stack need: weights, group letters,
// buildings, several rooms, connections, grids, teacher-subject records and
// sessions made by hand. A fixture holds one as a member (it resets at the
// fixture's construction), or a school of a suite derives from it.
//
// Texts are Windows-1252 bytes: write the half mark as "\xBD" ("2\xBD").
// Every record takes the next index, holds it in ID, and the counts follow.
// The model stays allocated afterwards (the next fixture resets it).

#include <initializer_list>
#include <string>

#include "model/Modelo.h"

namespace zel {

// The texts of an assignment line given field by field, for tests that set
// connections, the level or the line's type along with it. Connection numbers
// and the level are SIN_VALOR when not given.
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

class ConstructorEscuela {
 public:
  // Fresh model with `dias` days of `horas` hours; half-hour mode when
  // `mediasHoras`.
  explicit ConstructorEscuela(int dias = 5, int horas = 6, bool mediasHoras = false);
  ConstructorEscuela(const ConstructorEscuela&) = delete;
  ConstructorEscuela& operator=(const ConstructorEscuela&) = delete;

  // A fresh model again, for a fixture whose test wants another week shape.
  void reinicia(int dias = 5, int horas = 6, bool mediasHoras = false);

  // Cuts of the day (hour numbers, left to right); recomputes the segments.
  void cortes(std::initializer_list<int> horas);

  // Each returns the index of the new record.
  int asignatura(const char* abrev, int ponderacion = 1);
  int grupo(const char* abrev, const char* nivel = "1", const char* curso = "ESO",
            const char* letra = "A");
  int profesor(const char* abrev);
  int aula(const char* abrev, char edificio = 0);
  // A room whose whole grid holds `capacidad` ('.' a single use; '2'..'9'
  // that many uses at once; 'z' never available).
  int aulaCapacidad(const char* abrev, char capacidad);

  // An assignment line. `aula` may hold up to five rooms separated by
  // commas ("A1,A2"); empty texts leave the field empty.
  int linea(const char* asig, const char* grup, const char* prof, const char* aula,
            const char* nhoras, const char* sesi);
  // A line given field by field; its rooms go to AULA0 and AULA1 as written.
  int linea(const DatosLinea& datos);
  // Puts line l in normal connection `ncon` with connected sessions `sesicon`.
  void conecta(int l, int ncon, const char* sesicon);
  // Puts line l in flexible connection `nconflex` at `nivel`.
  void conectaFlexible(int l, int nconflex, int nivel, const char* sesicon);

  // Availability grids: `texto` is copied over the first cells (the rest stay
  // as they were); `dia` from 0 writes the text from that day's first cell.
  void cuadricula(HorarioEntidad& entidad, int dia, const char* texto);
  void cuadriculaLinea(int l, int dia, const char* texto);
  // Every cell of the week in a grid set to `codigo`.
  static void llena(char* cuadricula, char codigo);

  // A teacher-subject record naming teachers with their numbers of groups.
  int asigProf(const char* asig, const char* nivel, const char* curso,
               std::initializer_list<std::pair<const char*, int>> profesores);

  // Resolves the keys and builds the connections (ClavesPendientes := 1,
  // AsignaClav). Returns AsignaClav's result.
  int claves();
  // Resolves the entity indices of every line as the key build does and
  // nothing else, for tests that build their sessions by hand.
  void resuelveLineas();

  // Sessions by hand (the key build makes none): each copies the indices the
  // line holds at that moment, so call claves() or resuelveLineas() first.
  // One unplaced session of `unidades` one-unit pieces of line l, as the
  // session stack builds a line's own session; returns its first piece.
  int anillo(int l, int unidades);
  // One unplaced ring of one one-unit session of each line given (SIN_VALOR
  // a filler member), like one column of a connection matrix.
  int anilloDeLineas(std::initializer_list<int> lineas);

  LineaAsig& l(int i) { return Lineas[i]; }
  HorarioEntidad& g(int i) { return Grupos[i]; }
  HorarioEntidad& p(int i) { return Profes[i]; }
  HorarioEntidad& a(int i) { return Aulas[i]; }
};

}  // namespace zel
