/*
 * Fills two teacher report tables through a database cursor: one with hour totals and limit
 * checks, one marking each teacher's free hours. LlenarInfoProf writes the rows that
 * FilaInfoProfesor computes, and LlenarProfDisp asks HoraDisponible about each hour. Both skip
 * records that ProfesorEnUso rejects and return the number of rows posted.
 */
#include "solutions/InformesProfes.h"

#include <algorithm>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/dbf/Cursor.h"
#include "solutions/HorasEntidad.h"

namespace zel {

namespace {

constexpr char kLetrasDias[] = "LMXJVSD";

bool ProfesorEnUso(int t) {
  // The index tests come first because the later ones read Profes[t]; the occupancy must exist
  // since the functions below read it without another check.
  return t >= 0 && t < NumProfes && t < CapProfes && Profes[t].ID != SIN_VALOR &&
         Profes[t].Ocupacion != nullptr;
}

std::string Nombre(const HorarioEntidad& e) { return std::string(Campo(e.NOMBRE)); }

std::string Respuesta(bool cumple) {
  return cumple ? Traducir("SSi", "Si") : Traducir("SNo", "No");
}

}  // namespace

int CargaDiaProfesor(int t, int dia) {
  if (!ProfesorEnUso(t) || dia < 0 || dia >= NumDias) return 0;
  const int porDia = 2 * NumHoras;
  // The occupancy holds the days one after another, each of 2 * NumHoras cells: with 6 hours, day
  // 2 starts at cell 24.
  const int32_t* oc = Profes[t].Ocupacion + dia * porDia;
  // Every cell a session holds counts once: a long session, or one split in
  // pieces, weighs its length and no more.
  int carga = 0;
  for (int c = 0; c < porDia; ++c) {
    const Sesion* s = oc[c] >= 0 ? PunteroSesion(oc[c]) : nullptr;
    // Sessions of TIPO 'G' do not add to the daily load, though their cells still count as placed
    // in CalcularHorasEntidad.
    if (s != nullptr && s->TIPO != 'G') ++carga;
  }
  return carga;
}

bool FilaInfoProfesor(int t, FilaInfoProf& fila) {
  if (!ProfesorEnUso(t)) return false;
  HorasEntidad horas;
  if (!CalcularHorasEntidad(Profes, t, horas)) return false;
  const HorarioEntidad& p = Profes[t];
  fila.num = t + 1;
  fila.prof = AbrevEntidad(Profes, t);
  fila.nomprof = Nombre(p);
  fila.puestas = horas.Puestas * 0.5;
  fila.sinponer = std::max(0, horas.SinPoner) * 0.5;
  fila.huecos = horas.Huecos * 0.5;
  fila.permanen = horas.Permanencia * 0.5;
  // The presence is halved in whole numbers, so an odd half hour is dropped: 5 days of 6 hours
  // with 7 cells of presence give 30 - 3 = 27.
  fila.hdispext = NumDias * NumHoras - horas.Permanencia / 2;
  // The minimum starts high so that the first day replaces it. Days without load take part, so one
  // empty day brings it to 0 and fails any MINHDIA above 0.
  int maximo = 0, minimo = 100;
  for (int d = 0; d < NumDias; ++d) {
    const int carga = CargaDiaProfesor(t, d);
    maximo = std::max(maximo, carga);
    minimo = std::min(minimo, carga);
  }
  // Limits are hours: two half-hour cells each, in either week mode; a
  // maximum of 0 sets none, as for the engine.
  const bool cumpleMax = p.MAXHDIA <= 0 || maximo <= 2 * p.MAXHDIA;
  const bool cumpleMin = minimo >= 2 * p.MINHDIA;
  fila.maxmin = Respuesta(cumpleMax) + " / " + Respuesta(cumpleMin);
  return true;
}

bool HoraDisponible(int t, int dia, int hora) {
  if (!ProfesorEnUso(t) || dia < 0 || dia >= NumDias || hora < 0 || hora >= NumHoras) return false;
  // An hour is available only when both of its half-hour cells are free; a session in either half
  // is enough to rule it out.
  const int32_t* oc = Profes[t].Ocupacion + dia * 2 * NumHoras + 2 * hora;
  return oc[0] < 0 && oc[1] < 0;
}

int LlenarInfoProf(dbf::Cursor& tabla) {
  int filas = 0;
  for (int t = 0; t < NumProfes; ++t) {
    FilaInfoProf fila;
    // The row is computed before append is called, so an unused teacher leaves no started record
    // in the table.
    if (!FilaInfoProfesor(t, fila) || !tabla.append()) continue;
    tabla.setFieldInt("NUM", fila.num);
    tabla.setFieldString("PROF", fila.prof);
    tabla.setFieldString("NOMPROF", fila.nomprof);
    tabla.setFieldDouble("PUESTAS", fila.puestas);
    tabla.setFieldDouble("SINPONER", fila.sinponer);
    tabla.setFieldDouble("HUECOS", fila.huecos);
    tabla.setFieldDouble("PERMANEN", fila.permanen);
    tabla.setFieldDouble("HDISPEXT", fila.hdispext);
    tabla.setFieldString("MAXMIN", fila.maxmin);
    // A record that cannot be posted is cancelled and left out of the count, and the loop goes on
    // with the next teacher.
    if (tabla.post())
      ++filas;
    else
      tabla.cancel();
  }
  return filas;
}

int LlenarProfDisp(dbf::Cursor& tabla) {
  int filas = 0;
  for (int t = 0; t < NumProfes; ++t) {
    if (!ProfesorEnUso(t) || !tabla.append()) continue;
    tabla.setFieldInt("NUM", t + 1);
    tabla.setFieldString("PROF", AbrevEntidad(Profes, t));
    tabla.setFieldString("NOMPROF", Nombre(Profes[t]));
    // The limits 7 and 20 bound the field names, made of a day letter and an hour from 1: day 2,
    // hour 0 is "X1". Only free hours are written, with "D"; busy ones are not set here.
    for (int d = 0; d < NumDias && d < 7; ++d)
      for (int h = 0; h < NumHoras && h < 20; ++h)
        if (HoraDisponible(t, d, h))
          tabla.setFieldString(kLetrasDias[d] + std::to_string(h + 1), "D");
    if (tabla.post())
      ++filas;
    else
      tabla.cancel();
  }
  return filas;
}

}  // namespace zel
