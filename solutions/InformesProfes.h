#pragma once
// The two teacher reports of a solution view: "Info. prof" (hours placed,
// unplaced, gaps, presence, free hours of the week and whether the daily
// maximum and minimum hold) and "Prof. disp" (per day and hour, "D" where a
// teacher has no class). Rows are computed from the model and written into
// the work tables infoprof.DBF and profdisp.DBF, which the printed teacher
// reports read too.

#include <string>

namespace zel {

namespace dbf {
class Cursor;
}

struct FilaInfoProf {
  int num = 0;  // record index + 1
  std::string prof, nomprof;
  double puestas = 0, sinponer = 0, huecos = 0, permanen = 0;
  int hdispext = 0;
  std::string maxmin;  // "Si / No" and so on, translated
};

// Class load of teacher t on day `dia`, in half-hour cells: the cells of the
// teacher's occupancy that hold a session, those of type 'G' left out (each
// session thus counts once, with its whole length).
int CargaDiaProfesor(int t, int dia);

// The row of teacher record t; false for a free record or an index outside
// the teachers.
bool FilaInfoProfesor(int t, FilaInfoProf& fila);

// Whether teacher t has no session in either half of hour `hora` (from 0)
// of day `dia`.
bool HoraDisponible(int t, int dia, int hora);

// Append one row per teacher record in use, in record order. Return the
// number of rows written.
int LlenarInfoProf(dbf::Cursor& tabla);
int LlenarProfDisp(dbf::Cursor& tabla);

}  // namespace zel
