/*
 * Builds a small school for a test straight in the program's global arrays. Methods that add
 * something return its index, which later calls use to refer to it. Because the state is global,
 * building or resetting a second builder wipes what the first one made. Order matters: reset
 * first, then subjects, groups, teachers and rooms, then lines, which hold names only. The index
 * fields of a line have to be filled before its sessions are made, since a session copies them at
 * that moment.
 */
#include "tests/support/ConstructorEscuela.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/Matrices.h"
#include "model/Textos.h"
#include "storage/Reinicio.h"

namespace zel {

namespace {

// The rooms of a line's text "A1,A2": up to five names.
std::vector<std::string> Partes(const char* texto) {
  std::vector<std::string> partes;
  std::string actual;
  for (const char* c = texto; *c != 0; ++c) {
    if (*c == ',') {
      partes.push_back(actual);
      actual.clear();
    } else {
      actual += *c;
    }
  }
  // A trailing comma adds nothing, but an empty part in the middle is kept: "A1," gives one part
  // and "A1,,A2" gives three. An empty text gives none.
  if (!actual.empty()) partes.push_back(actual);
  return partes;
}

// First free slot of an array of records with an ID; throws when full, which
// can only be a fault of the test itself.
template <typename Registro>
int Libre(Registro* registros, int capacidad) {
  // A slot counts as free until its ID is set, so the caller must set the ID before asking for
  // another slot.
  for (int i = 0; i < capacidad; ++i)
    if (registros[i].ID == SIN_VALOR) return i;
  throw std::runtime_error("ConstructorEscuela: array full");
}

// The session a new piece takes next; the constructor starts it again.
int siguienteSesion = 0;

// Copies at most N - 1 characters over a zeroed array, so the result is always terminated. Longer
// text is cut silently: "ABCDE" in a char[4] becomes "ABC".
template <std::size_t N>
void Copia(char (&destino)[N], const char* texto) {
  std::memset(destino, 0, N);
  std::strncpy(destino, texto, N - 1);
}

// ID counts from 0 and equals the array index, while N counts from 1: the first entity gets ID 0
// and N 1.
int NuevaEntidad(HorarioEntidad* entidades, int& cuenta, const char* abrev) {
  const int i = cuenta++;
  HorarioEntidad& e = entidades[i];
  e.ID = i;
  e.N = i + 1;
  Copia(e.ABREV, abrev);
  return i;
}

Sesion& NuevaSesion(int linea) {
  const int i = siguienteSesion++;
  // Holds the index of the last session in use, not the number of sessions.
  UltimaSesion = i;
  Sesion& s = SesionesHorario[i];
  s.Linea = linea;
  s.Celda = -1;
  s.Duracion = static_cast<int8_t>(UnidadDuracion());
  // A new session is a circle of one, valid as it is until Enlaza joins it to others.
  s.Siguiente = i;
  // The line's data is copied once, so changing the line later, for example with conecta, does not
  // reach sessions already made. A line number out of range leaves these fields as they were.
  if (linea >= 0 && linea < CapLineas) {
    const LineaAsig& l = Lineas[linea];
    s.Asig = l.IdAsig;
    s.Grupo = l.IdGrupo;
    s.Prof = l.IdProf;
    s.Aula = l.IdAula;
    s.TIPO = static_cast<uint8_t>(l.TIPO);
    s.NCON = l.NCON;
    s.NCONFLEX = l.NCONFLEX;
    s.NIVELCON = l.NIVELCON;
  }
  return s;
}

// Links sessions primera..primera+n-1 into one circle.
void Enlaza(int primera, int n) {
  // The remainder closes the circle: with primera 4 and n 3 the links are 4 to 5, 5 to 6 and 6 to
  // 4. The sessions must have consecutive indices.
  for (int k = 0; k < n; ++k) SesionesHorario[primera + k].Siguiente = primera + (k + 1) % n;
}

}  // namespace

ConstructorEscuela::ConstructorEscuela(int dias, int horas, bool mediasHoras) {
  reinicia(dias, horas, mediasHoras);
}

void ConstructorEscuela::reinicia(int dias, int horas, bool mediasHoras) {
  // Comes first so that the reset cannot undo the values set below.
  EXPECT_EQ(ReiniciarPrograma(), 1);
  NumDias = dias;
  NumHoras = horas;
  MediasHoras = mediasHoras ? 1 : 0;
  CalculaTramos();
  ClavesPendientes = 1;
  ValidacionActiva = 1;
  PreguntarComprobaciones = 1;
  // This counter belongs to this builder and not to the program's state, so it has to be restarted
  // by hand.
  siguienteSesion = 0;
}

// Sets the cuts from the first onwards; hours after the sixth are ignored and cuts not given keep
// their value. CalculaTramos has to run again after the change.
void ConstructorEscuela::cortes(std::initializer_list<int> horas) {
  int32_t* cortes[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  int k = 0;
  for (int h : horas)
    if (k < 6) *cortes[k++] = h;
  CalculaTramos();
}

int ConstructorEscuela::asignatura(const char* abrev, int ponderacion) {
  const int i = NumNomAsig++;
  NomAsignaturas[i].ID = i;
  Copia(NomAsignaturas[i].ABREV, abrev);
  Copia(NomAsignaturas[i].NOMBRE, abrev);
  NomAsignaturas[i].POND = static_cast<uint8_t>(ponderacion);
  return i;
}

int ConstructorEscuela::grupo(const char* abrev, const char* nivel, const char* curso,
                              const char* letra) {
  const int i = NuevaEntidad(Grupos, NumGrupos, abrev);
  Copia(Grupos[i].NIVEL, nivel);
  Copia(Grupos[i].CURSO, curso);
  Copia(Grupos[i].GRUPO, letra);
  return i;
}

int ConstructorEscuela::profesor(const char* abrev) {
  const int i = NuevaEntidad(Profes, NumProfes, abrev);
  Copia(Profes[i].NOMBRE, abrev);
  return i;
}

int ConstructorEscuela::aula(const char* abrev, char edificio) {
  const int i = NuevaEntidad(Aulas, NumAulas, abrev);
  llena(Aulas[i].Cuadricula, '.');
  Copia(Aulas[i].NOMBRE, abrev);
  Aulas[i].EDIFICIO[0] = edificio;
  return i;
}

int ConstructorEscuela::aulaCapacidad(const char* abrev, char capacidad) {
  int i = aula(abrev);
  // Overwrites the '.' that aula put in every cell of the week.
  llena(Aulas[i].Cuadricula, capacidad);
  return i;
}

int ConstructorEscuela::linea(const DatosLinea& d) {
  const int i = NumLineas++;
  LineaAsig& l = Lineas[i];
  l.ID = i;
  Copia(l.ASIG, d.asig);
  Copia(l.GRUP, d.grup);
  Copia(l.PROF, d.prof);
  Copia(l.AULA0, d.aula);
  Copia(l.AULA1, d.aula1);
  Copia(l.NHORAS, d.nhoras);
  Copia(l.SESI, d.sesi);
  Copia(l.SESICON, d.sesicon);
  l.NCON = static_cast<int16_t>(d.ncon);
  l.NCONFLEX = static_cast<int16_t>(d.nconflex);
  l.NIVELCON = static_cast<int16_t>(d.nivel);
  l.TIPO = d.tipo;
  return i;
}

// The first call leaves the rooms out, because here one text may name several: "A1,A2" fills AULA0
// and AULA1. Names after the fifth are dropped.
int ConstructorEscuela::linea(const char* asig, const char* grup, const char* prof,
                              const char* aula, const char* nhoras, const char* sesi) {
  const int i = linea({.asig = asig, .grup = grup, .prof = prof, .nhoras = nhoras, .sesi = sesi});
  LineaAsig& l = Lineas[i];
  char* salas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  std::vector<std::string> partes = Partes(aula);
  for (size_t k = 0; k < partes.size() && k < 5; ++k)
    CopiaTexto(salas[k], sizeof l.AULA0, partes[k]);
  return i;
}

void ConstructorEscuela::conecta(int i, int ncon, const char* sesicon) {
  Lineas[i].NCON = static_cast<int16_t>(ncon);
  CopiaTexto(Lineas[i].SESICON, sesicon);
}

void ConstructorEscuela::conectaFlexible(int i, int nconflex, int nivel, const char* sesicon) {
  Lineas[i].NCONFLEX = static_cast<int16_t>(nconflex);
  Lineas[i].NIVELCON = static_cast<int16_t>(nivel);
  CopiaTexto(Lineas[i].SESICON, sesicon);
}

// Each hour takes two cells, so with 6 hours day 1 starts at cell 12. NumHoras must be set before.
// Text longer than a day runs on into the next one, and writing stops at the end of the week.
void ConstructorEscuela::cuadricula(HorarioEntidad& entidad, int dia, const char* texto) {
  const int inicio = dia * 2 * NumHoras;
  for (int k = 0; texto[k] != 0 && inicio + k < CELDAS_SEMANA; ++k)
    entidad.Cuadricula[inicio + k] = texto[k];
}

void ConstructorEscuela::cuadriculaLinea(int i, int dia, const char* texto) {
  const int inicio = dia * 2 * NumHoras;
  for (int k = 0; texto[k] != 0 && inicio + k < CELDAS_SEMANA; ++k)
    Lineas[i].Cuadricula[inicio + k] = texto[k];
}

void ConstructorEscuela::llena(char* cuadricula, char codigo) {
  std::memset(cuadricula, codigo, CELDAS_SEMANA);
}

// Subject and teachers are looked up by name here, so they must be added first. Teachers beyond
// PROFES_POR_ASIG are dropped.
int ConstructorEscuela::asigProf(const char* asig, const char* nivel, const char* curso,
                                 std::initializer_list<std::pair<const char*, int>> profesores) {
  int i = Libre(AsigProfs, CapAsigProf);
  RegAsigProf& r = AsigProfs[i];
  r.ID = i;
  CopiaTexto(r.ASIG, asig);
  CopiaTexto(r.NIVEL, nivel);
  CopiaTexto(r.CURSO, curso);
  r.IdAsig = BuscaNomAsig(asig, -1);
  int k = 0;
  for (const auto& [prof, grupos] : profesores) {
    if (k >= PROFES_POR_ASIG) break;
    CopiaTexto(r.PR[k], prof);
    // Set before the lookup so that the search works with the number of teachers, not with a count
    // left by another search.
    CuentaBusqueda = &NumProfes;
    r.IdsProf[k] = BuscaEntidad(Profes, prof, -1);
    r.NGR[k] = static_cast<uint8_t>(grupos);
    ++k;
  }
  // One more than the highest slot used, so filling a gap lower down does not shrink it.
  if (i + 1 > NumAsigProf) NumAsigProf = i + 1;
  return i;
}

int ConstructorEscuela::claves() {
  // Raised again before each call, so a repeated call starts from the same flag as the first.
  ClavesPendientes = 1;
  return AsignaClav();
}

void ConstructorEscuela::resuelveLineas() {
  for (int i = 0; i < NumLineas; ++i) ResuelveIndicesLinea(Lineas[i]);
}

// Makes one piece of several units from a single line. With 3 units starting at session 5,
// sessions 5, 6 and 7 get Pieza and Columna 0 to 2 and share IdPieza 5. A single unit gets
// SIN_VALOR instead.
int ConstructorEscuela::anillo(int l, int unidades) {
  const int primera = siguienteSesion;
  for (int k = 0; k < unidades; ++k) {
    Sesion& s = NuevaSesion(l);
    s.Pieza = static_cast<int16_t>(k);
    s.NumPiezas = static_cast<int16_t>(unidades);
    s.IdPieza = static_cast<int16_t>(unidades > 1 ? primera : SIN_VALOR);
    s.Columna = static_cast<uint8_t>(k);
  }
  Enlaza(primera, unidades);
  return primera;
}

// Joins one session of each line in a circle: they share column 0 and take rows 0, 1, 2 in the
// order given.
int ConstructorEscuela::anilloDeLineas(std::initializer_list<int> lineas) {
  const int primera = siguienteSesion;
  int fila = 0;
  for (int linea : lineas) {
    Sesion& s = NuevaSesion(linea);
    s.Fila = static_cast<uint8_t>(fila++);
    s.Columna = 0;
  }
  Enlaza(primera, static_cast<int>(lineas.size()));
  return primera;
}

}  // namespace zel
