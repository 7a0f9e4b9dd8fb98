/*
 * Keeps one list of named callbacks and a set of the owners already watched, both shared by every
 * function here. Registering appends to the list, and running a name goes through Buscar, which
 * reads from the back, and then Ejecutar. When an owner is destroyed, QuitarDueno takes out its
 * entries.
 */
#include "model/TablaComandos.h"

#include <QObject>
#include <algorithm>
#include <set>
#include <vector>

#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

struct Entrada {
  std::string nombre;
  const QObject* dueno;
  DestinoComando destino;
};

// In order of registration: the last entry of a name is the one in force.
std::vector<Entrada>& Tabla() {
  static std::vector<Entrada> tabla;
  return tabla;
}

// The owners whose destruction is already watched.
std::set<const QObject*>& Vigilados() {
  static std::set<const QObject*> vigilados;
  return vigilados;
}

void QuitarDueno(const QObject* dueno) {
  auto& tabla = Tabla();
  tabla.erase(std::remove_if(tabla.begin(), tabla.end(),
                             [dueno](const Entrada& e) { return e.dueno == dueno; }),
              tabla.end());
  // A later object may be allocated at the same address. If the old pointer stayed in the set,
  // Vigilar would take the new owner as watched and never connect it.
  Vigilados().erase(dueno);
}

void Vigilar(QObject* dueno) {
  if (!Vigilados().insert(dueno).second) return;
  QObject::connect(dueno, &QObject::destroyed, [dueno] { QuitarDueno(dueno); });
}

// The result points into the vector, so it holds only until the next registration or removal.
const Entrada* Buscar(const std::string& nombre, const QObject* dueno, bool cualquiera) {
  const auto& tabla = Tabla();
  for (auto e = tabla.rbegin(); e != tabla.rend(); ++e)
    if (e->nombre == nombre && (cualquiera || e->dueno == dueno)) return &*e;
  return nullptr;
}

bool Ejecutar(const Entrada* entrada) {
  if (entrada == nullptr) {
    screen().setStatusText(0, TextoNoDisponible());
    return false;
  }
  // A copy: the target may register or remove commands while it runs.
  const DestinoComando destino = entrada->destino;
  destino();
  return true;
}

}  // namespace

void RegistrarComando(const std::string& nombre, DestinoComando destino, QObject* dueno) {
  auto& tabla = Tabla();
  tabla.erase(
      std::remove_if(tabla.begin(), tabla.end(),
                     [&](const Entrada& e) { return e.nombre == nombre && e.dueno == dueno; }),
      tabla.end());
  if (!destino) return;
  if (dueno != nullptr) Vigilar(dueno);
  // A repeated registration moves to the end: if A, B and then A again register one name, A's new
  // target is in force, not B's.
  Tabla().push_back({nombre, dueno, std::move(destino)});
}

void QuitarComando(const std::string& nombre, QObject* dueno) {
  auto& tabla = Tabla();
  tabla.erase(std::remove_if(tabla.begin(), tabla.end(),
                             [&](const Entrada& e) {
                               return e.nombre == nombre && (dueno == nullptr || e.dueno == dueno);
                             }),
              tabla.end());
}

bool HayComando(const std::string& nombre) { return Buscar(nombre, nullptr, true) != nullptr; }

bool HayComandoDe(const QObject* dueno, const std::string& nombre) {
  return dueno != nullptr && Buscar(nombre, dueno, false) != nullptr;
}

bool EjecutarComando(const std::string& nombre) { return Ejecutar(Buscar(nombre, nullptr, true)); }

bool EjecutarComandoDe(const QObject* dueno, const std::string& nombre) {
  return Ejecutar(dueno != nullptr ? Buscar(nombre, dueno, false) : nullptr);
}

std::string TextoNoDisponible() {
  // The literal is split after \xED because the following "a" is a hex digit and would be read as
  // part of the escape.
  return Traducir("SNoDisponible",
                  "Todav\xED"
                  "a no disponible");
}

}  // namespace zel
