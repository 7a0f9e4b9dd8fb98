/*
 * Keeps the undo record of a change that moves several rings, and asks the planner about the
 * outcome. Quitar stores a ring's start and rooms before taking it out, and Restaurar plays those
 * records back. Contiene and InicioDe accept any member of a ring, since they compare rings and
 * not session numbers.
 */
#include "solutions/CambioAnillos.h"

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

}  // namespace

bool AnillosQuitados::Contiene(int a) const {
  for (const Quitado& q : quitados_)
    if (MismoAnillo(q.sesion, a)) return true;
  return false;
}

int AnillosQuitados::InicioDe(int a) const {
  for (const Quitado& q : quitados_)
    if (MismoAnillo(q.sesion, a)) return q.inicio;
  return -1;
}

int AnillosQuitados::Quitar(int a) {
  if (!SesionValida(a)) return -1;
  const int inicio = InicioDeAnillo(a);
  if (!Contiene(a)) {
    Quitado q{a, inicio, {}};
    RecorreAnillo(a, [&](int i) {
      q.aulas.push_back(SesionesHorario[i].AulaElegida);
      return true;
    });
    quitados_.push_back(std::move(q));
  }
  if (inicio >= 0) QuitaAnillo(a);
  return inicio;
}

void AnillosQuitados::Restaurar() {
  // All rings come out before the first goes back, because one may now occupy cells another had.
  // The rooms are matched by ring order and set before the ring is placed again.
  for (const Quitado& q : quitados_) QuitaAnillo(q.sesion);
  for (const Quitado& q : quitados_) {
    std::size_t k = 0;
    RecorreAnillo(q.sesion, [&](int i) {
      if (k < q.aulas.size()) SesionesHorario[i].AulaElegida = q.aulas[k++];
      return true;
    });
    if (q.inicio >= 0) ReponerAnillo(q.sesion, q.inicio);
  }
}

int RespuestaCambios(ExplicacionCambios& dialogo, int imposible, int problemas) {
  if (imposible) {
    AnadeLineaCambios(dialogo,
                      Traducir("SImposibleCambios", "\xA1\xA1\xA1Imposible efectuar cambios!!!."));
  }
  if (!imposible && !problemas) return CAMBIOS_PONER;
  const int respuesta = MostrarCambios(1, dialogo);
  // An impossible change is still shown, but the answer given there does not count.
  if (imposible) return CAMBIOS_NO_PONER;
  return respuesta;
}

}  // namespace zel
