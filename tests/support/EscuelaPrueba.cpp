/*
 * Appends test records straight to the model's global arrays, each taking the current count as its
 * index. EscuelaVacia comes first, then entities and lines, then the resolving of the lines'
 * indices, and last the sessions, which copy those indices and are linked into rings through
 * Siguiente.
 */
#include "tests/support/EscuelaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/Matrices.h"
#include "model/Textos.h"
#include "storage/Reinicio.h"

namespace zel::prueba {
namespace {

// Next free index in SesionesHorario, shared by both ring builders; only EscuelaVacia sets it back
// to 0.
int siguienteSesion = 0;

template <std::size_t N>
void Copia(char (&destino)[N], const char* texto) {
  // Clearing the whole field and copying at most N - 1 bytes keeps a final zero: in a field of 4,
  // "HUGO" becomes "HUG".
  std::memset(destino, 0, N);
  std::strncpy(destino, texto, N - 1);
}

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
  UltimaSesion = i;
  Sesion& s = SesionesHorario[i];
  s.Linea = linea;
  s.Celda = -1;
  s.Duracion = static_cast<int8_t>(UnidadDuracion());
  s.Siguiente = i;
  // A filler member has no line to copy from, so its entity and connection fields stay as they
  // were.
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
  // The modulo closes the circle: primera 10 and n 3 give 10 to 11, 11 to 12 and 12 back to 10.
  for (int k = 0; k < n; ++k) SesionesHorario[primera + k].Siguiente = primera + (k + 1) % n;
}

}  // namespace

void EscuelaVacia(int dias, int horas, int mediasHoras) {
  EXPECT_EQ(ReiniciarPrograma(), 1);
  NumDias = dias;
  NumHoras = horas;
  MediasHoras = mediasHoras;
  // Needs the days and hours set just above, and the reset has to come before them or it would
  // wipe them.
  CalculaTramos();
  ClavesPendientes = 1;
  siguienteSesion = 0;
}

int AnadeAsignatura(const char* abrev) {
  const int i = NumNomAsig++;
  NomAsignaturas[i].ID = i;
  Copia(NomAsignaturas[i].ABREV, abrev);
  Copia(NomAsignaturas[i].NOMBRE, abrev);
  NomAsignaturas[i].POND = 1;
  return i;
}

int AnadeGrupo(const char* abrev, const char* nivel, const char* curso) {
  const int i = NuevaEntidad(Grupos, NumGrupos, abrev);
  Copia(Grupos[i].NIVEL, nivel);
  Copia(Grupos[i].CURSO, curso);
  return i;
}

int AnadeProfe(const char* abrev) { return NuevaEntidad(Profes, NumProfes, abrev); }

int AnadeAula(const char* abrev, char capacidad) {
  const int i = NuevaEntidad(Aulas, NumAulas, abrev);
  std::memset(Aulas[i].Cuadricula, capacidad, CELDAS_SEMANA);
  return i;
}

int AnadeLinea(const DatosLinea& d) {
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

void ResuelveLineasPrueba() {
  for (int i = 0; i < NumLineas; ++i) ResuelveIndicesLinea(Lineas[i]);
}

int AnadeAnillo(int linea, int unidades) {
  const int primera = siguienteSesion;
  for (int k = 0; k < unidades; ++k) {
    Sesion& s = NuevaSesion(linea);
    s.Pieza = static_cast<int16_t>(k);
    s.NumPiezas = static_cast<int16_t>(unidades);
    // Pieces of a longer session share the index of the first one; a single unit keeps SIN_VALOR.
    // With primera 4 and two units, sessions 4 and 5 get Pieza 0 and 1, and both get IdPieza 4.
    s.IdPieza = static_cast<int16_t>(unidades > 1 ? primera : SIN_VALOR);
    s.Columna = static_cast<uint8_t>(k);
  }
  Enlaza(primera, unidades);
  return primera;
}

int AnadeAnilloDeLineas(std::initializer_list<int> lineas) {
  const int primera = siguienteSesion;
  int fila = 0;
  for (int linea : lineas) {
    Sesion& s = NuevaSesion(linea);
    // Members differ by row and share column 0, fillers included, so a filler still takes up its
    // row.
    s.Fila = static_cast<uint8_t>(fila++);
    s.Columna = 0;
  }
  Enlaza(primera, static_cast<int>(lineas.size()));
  return primera;
}

}  // namespace zel::prueba
