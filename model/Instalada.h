#pragma once
// The one way to install an implementation over a seam (model/Seams.h tells
// the convention): an `Instalada` object installs it over the seam's holder
// for its own lifetime and puts back what was there when it goes.
//
//   Instalada<ServiciosShell> shell(CosturaShell(), &miShell);
//   Instalada<int()> regenerar(CosturaRegenerar(), &RegenerarContando);
//
// A set that installs many seams at once (the program's windows, the tests'
// scripted set) hands each one its `CosturasInstaladas` record, so that a
// test can compare the record with the list of every seam (app/ListaCosturas.h).
// This header names no seam, so any layer that installs one may include it.

#include <initializer_list>
#include <set>
#include <type_traits>

#include "platform/core/Seam.h"

namespace zel {

// The seams a set has taken charge of, by their holder.
class CosturasInstaladas {
 public:
  void anotar(const void* costura) { costuras_.insert(costura); }
  template <typename T>
  bool contiene(const Seam<T>& costura) const {
    return costuras_.count(&costura) != 0;
  }

 private:
  std::set<const void*> costuras_;
};

// Installs `nueva` (not owned; nullptr keeps the stand-in on purpose) over
// `costura` for the lifetime of the object, notes the seam in `registro`
// when given, and puts back what was installed before.
template <typename T>
class Instalada {
 public:
  Instalada(Seam<T>& costura, std::type_identity_t<T>* nueva,
            CosturasInstaladas* registro = nullptr)
      : costura_(costura), anterior_(costura.set(nueva)) {
    if (registro != nullptr) registro->anotar(&costura);
  }
  ~Instalada() { costura_.set(anterior_); }
  Instalada(const Instalada&) = delete;
  Instalada& operator=(const Instalada&) = delete;

 private:
  Seam<T>& costura_;
  T* anterior_;
};

// Notes seams a set leaves as they are on purpose: what is in force serves
// (the stand-in, or what a window installs while it is open). Each entry is
// the address of a seam's holder: `{&CosturaDatos(), &CosturaRegenerar()}`.
inline void ConservarCosturas(CosturasInstaladas& registro,
                              std::initializer_list<const void*> costuras) {
  for (const void* c : costuras) registro.anotar(c);
}

}  // namespace zel
