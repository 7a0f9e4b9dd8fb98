/*
 * Builds the order in which lines are ranked by difficulty. Numerar assigns the keys, reserves the
 * work tables, runs the checks, then scores each line from the load tables and sorts the OrdenAsig
 * records on that score. The score adds the pressure of hours on free cells, the session pattern,
 * and the loads of group, teacher, room and connections. The load tables must therefore outlive
 * the scoring loop, and a failure after the reservation starts releases the work tables and clears
 * the status text.
 */
#include "model/Numerar.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Preferencias.h"
#include "model/Pruebas.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

// Allocates n zeroed records; on failure reports the tag and returns false.
template <typename T>
bool Reserva(T*& p, int n, const char* etiqueta) {
  // Deleting first lets a repeated run replace its tables without leaking, so p must be null or
  // come from new[]. The trailing () zeroes the records, and n of 0 still yields one.
  delete[] p;
  p = new (std::nothrow) T[std::max(n, 1)]();
  if (p != nullptr) return true;
  MensajeMemoriaInsuficiente(etiqueta);
  return false;
}

bool ReservaTrabajo() {
  const int extra = EXTRA_REGISTROS;
  // The chain stops at the first failure, leaving later tables as they were; the caller then
  // releases them all.
  return Reserva(HorasClaseProfesor, TamTrabajoProfes(), "EN NUMERAR 8") &&
         Reserva(HorasClasePorGrupo, TamTrabajoGrupos(), "EN NUMERAR 9") &&
         Reserva(HorasClasePorAula, TamTrabajoAulas(), "EN NUMERAR 10") &&
         Reserva(LimitePonderacion, TamTrabajoGrupos(), "EN NUMERAR 11") &&
         Reserva(CargaGrupo, NumGrupos + extra, "EN NUMERAR 1") &&
         Reserva(CargaProfesor, NumProfes + extra, "EN NUMERAR 2") &&
         Reserva(CargaAula, NumAulas + extra, "EN NUMERAR 3") &&
         Reserva(CargaConexion, NUM_CARGAS_CONEXION, "EN NUMERAR 4") &&
         Reserva(OrdenAsig, NumLineas + extra, "EN NUMERAR 5");
}

// Matches the spare records reserved above: with 40 groups, indices 0 to 44 pass, while SIN_VALOR
// fails.
bool EnTabla(int indice, int cuenta) { return indice >= 0 && indice < cuenta + EXTRA_REGISTROS; }

float TerminoGrupo(const LineaAsig& l) {
  if (l.GRUP[0] == 0 || CargaGrupo == nullptr || !EnTabla(l.IdGrupo, NumGrupos)) return 0.0f;
  return CargaGrupo[l.IdGrupo];
}

float TerminoProfesor(const LineaAsig& l) {
  // Must precede the '*' test, which would turn an undetermined teacher's 0.5 into 0.
  if (l.IdProf == INDETERMINADO) return 0.5f;
  if (l.PROF[0] == 0 || l.PROF[0] == '*') return 0.0f;
  if (CargaProfesor == nullptr || !EnTabla(l.IdProf, NumProfes)) return 0.0f;
  return CargaProfesor[l.IdProf];
}

float TerminoAula(const LineaAsig& l) {
  if (l.IdAula == INDETERMINADO) return 0.5f;
  if (l.AULA0[0] == 0) return 0.0f;
  for (const char* sala : {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4})
    if (std::strchr(sala, '*') != nullptr) return 0.0f;
  if (CargaAula == nullptr || !EnTabla(l.IdAula, NumAulas)) return 0.0f;
  return CargaAula[l.IdAula];
}

float TerminoConexion(int16_t numero) {
  if (numero < 0 || numero >= NUM_CARGAS_CONEXION || CargaConexion == nullptr) return 0.0f;
  return CargaConexion[numero];
}

}  // namespace

float DificultadSesiones(int linea) {
  const InfoSesAsig* info = PunteroInfoSesAsig(linea);
  if (info == nullptr || NumDias <= 0) return 0.0f;
  const char* ses = info->Sesiones;
  const int elementos = static_cast<int>(strnlen(ses, sizeof info->Sesiones));
  float t = static_cast<float>(elementos) / static_cast<float>(NumDias);
  int mayor = 0;
  bool media = false;
  // With 5 days and session values 2, 2, 1 the score is 3/5 + 2*5*2 = 20.6, and the odd value
  // raises it to 206. Only the first seven values compete for the largest, but an odd one counts
  // anywhere.
  for (int k = 0; k < elementos; ++k) {
    int v = static_cast<unsigned char>(ses[k]);
    if (k < 7) mayor = std::max(mayor, v);
    if (v % 2 != 0) media = true;
  }
  t += static_cast<float>(mayor * NumDias * 2);
  if (media) t *= 10.0f;
  int p = 0;
  const char* con = info->SesConex;
  // Counts from the first '(' through its ')', plus one: a four-character "(ab)" gives p = 5 and a
  // factor of 50. Text before the bracket adds nothing.
  for (int k = 0; k < 14 && con[k] != 0; ++k) {
    if (con[k] == '(') p += 1;
    if (p != 0) p += 1;
    if (con[k] == ')') break;
  }
  if (p > 0) t *= 10.0f * static_cast<float>(p);
  return t;
}

float DificultadLinea(int linea, int celdasLibres) {
  const LineaAsig& l = Lineas[linea];
  float n = static_cast<float>(HorasAMedias(l.NHORAS));
  // A grid without free cells (or a negative count) is scored as one cell.
  float f = static_cast<float>(celdasLibres > 0 ? celdasLibres : 1);
  float r = n / f;
  // The weight jumps at 0.5 and 1: for n = 12, 40 free cells give 0.6, 20 give 6 and 10 give 24.
  float base = r >= 1.0f ? 20.0f * r : (r >= 0.5f ? 10.0f * r : 2.0f * r);
  if (l.NCON != SIN_VALOR) base += TerminoConexion(l.NCON);
  if (l.NCONFLEX != SIN_VALOR) base += 2.0f * TerminoConexion(l.NCONFLEX);
  return base + (DificultadSesiones(linea) + TerminoGrupo(l) + TerminoProfesor(l) + TerminoAula(l));
}

int ComparaOrdenAsig(int a, int b) {
  float da = OrdenAsig[a].Dificultad;
  float db = OrdenAsig[b].Dificultad;
  return da > db ? 1 : (da < db ? -1 : 0);
}

void IntercambiaOrdenAsig(int a, int b) { std::swap(OrdenAsig[a], OrdenAsig[b]); }

int Numerar() {
  if (AsignaClav() == 0) return 0;
  TextoOrganizando(" 1");
  if (!ReservaTrabajo()) {
    LiberaTrabajoNumerar();
    QuitaTextoEstado();
    return 0;
  }
  // Only the usage counters are cleared, spare records included; the rest of each record is kept.
  for (int r = 0; r < CapAsigProf + EXTRA_REGISTROS; ++r)
    std::memset(AsigProfs[r].UsosProf, 0, sizeof AsigProfs[r].UsosProf);

  if (Pruebas() == 0) {
    LiberaTrabajoNumerar();
    QuitaTextoEstado();
    return 0;
  }

  TextoOrganizando(" 2");
  for (int g = 0; g < NumGrupos; ++g) {
    int carga = CargaPonderadaGrupo(g, HorasClasePorGrupo[g]);
    // Without the clamp a load of 300 would wrap to 44 in the byte; it is held at 255.
    LimitePonderacion[g] = static_cast<uint8_t>(std::clamp(carga, 0, 255));
  }
  for (int i = 0; i < NumLineas; ++i)
    OrdenAsig[i].Dificultad = DificultadLinea(i, OrdenAsig[i].CeldasLibres);
  OrdenaShell(NumLineas, ComparaOrdenAsig, IntercambiaOrdenAsig);
  // Safe only here, since DificultadLinea reads the loads. The status text and busy state stay on
  // after success until QuitaTextoEstado is called.
  LiberaCargas();
  return 1;
}

void TextoOrganizando(const char* fase) {
  std::string texto = Traducir("SOrganizando", "-Un momento... organizando", TextoMensaje);
  screen().setStatusText(0, texto + fase);
  screen().setBusy(true);
}

void QuitaTextoEstado() {
  screen().setStatusText(0, "");
  screen().setBusy(false);
}

}  // namespace zel
