#include "model/MiembrosAsignatura.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

uint64_t Clave(int32_t asig, int32_t grupo) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(asig)) << 32) | static_cast<uint32_t>(grupo);
}

// The members by subject and group, for the numbering `serie`: one array
// sorted by subject and group, and for every session of the numbering the
// stretch of its own subject and group (asked for far more often than any
// other, and found so without a look-up).
struct Indice {
  uint32_t serie = 0;
  bool completo = false;  // every real member has a ring number
  std::vector<MiembroAsignatura> miembros;
  std::unordered_map<uint64_t, std::pair<int32_t, int32_t>> tramos;  // [first, end)
  std::vector<int32_t> tramoDeSesion;  // first, end of each session's stretch

  void Construir() {
    serie = NumerosAnillo.serie;
    completo = true;
    miembros.clear();
    tramos.clear();
    tramoDeSesion.clear();
    const int cuenta = std::min(NumerosAnillo.cuenta, CapSesiones);
    std::vector<std::pair<uint64_t, int>> porClave;
    for (int i = 0; i < cuenta; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) continue;
      if (NumeroDeAnillo(i) < 0) {
        completo = false;
        return;
      }
      porClave.push_back({Clave(s.Asig, s.Grupo), i});
    }
    std::sort(porClave.begin(), porClave.end());
    for (std::size_t k = 0; k < porClave.size(); ++k) {
      const auto [clave, i] = porClave[k];
      auto& tramo = tramos.try_emplace(clave, static_cast<int32_t>(k), 0).first->second;
      tramo.second = static_cast<int32_t>(k) + 1;
      miembros.push_back({NumeroDeAnillo(i), SesionesHorario[i].TIPO == 'G'});
    }
    tramoDeSesion.assign(2 * static_cast<std::size_t>(cuenta), 0);
    for (int i = 0; i < cuenta; ++i) {
      const auto tramo = tramos.find(Clave(SesionesHorario[i].Asig, SesionesHorario[i].Grupo));
      if (tramo == tramos.end()) continue;
      tramoDeSesion[2 * static_cast<std::size_t>(i)] = tramo->second.first;
      tramoDeSesion[2 * static_cast<std::size_t>(i) + 1] = tramo->second.second;
    }
  }

  MiembrosAsignatura Tramo(std::pair<int32_t, int32_t> tramo) const {
    MiembrosAsignatura m;
    m.conocidos = true;
    m.primero = miembros.data() + tramo.first;
    m.fin = miembros.data() + tramo.second;
    return m;
  }
};

Indice& ElIndice() {
  static Indice indice;
  return indice;
}

// The index for the numbering in force; null when the rings are to be walked.
const Indice* IndiceVigente() {
  if (NumerosAnillo.serie == 0 || !SesionesHorario) return nullptr;
  Indice& indice = ElIndice();
  if (indice.serie != NumerosAnillo.serie) {
    indice.Construir();
    VistaMiembros = {};
    if (indice.completo) {
      VistaMiembros.serie = indice.serie;
      VistaMiembros.miembros = indice.miembros.data();
      VistaMiembros.tramos = indice.tramoDeSesion.data();
      VistaMiembros.sesiones = static_cast<int64_t>(indice.tramoDeSesion.size() / 2);
    }
  }
  return indice.completo ? &indice : nullptr;
}

}  // namespace

VistaMiembrosAsignatura VistaMiembros;

MiembrosAsignatura MiembrosDeAsignatura(int32_t asig, int32_t grupo) {
  const Indice* indice = IndiceVigente();
  if (!indice) return {};
  const auto tramo = indice->tramos.find(Clave(asig, grupo));
  return indice->Tramo(tramo == indice->tramos.end() ? std::pair<int32_t, int32_t>{0, 0}
                                                     : tramo->second);
}

MiembrosAsignatura MiembrosDeAsignaturaIndexando(const Sesion& s) {
  const Indice* indice = IndiceVigente();
  if (!indice) return {};
  const std::ptrdiff_t i = &s - SesionesHorario;
  if (i >= 0 && static_cast<std::size_t>(2 * i) < indice->tramoDeSesion.size()) {
    const std::size_t k = 2 * static_cast<std::size_t>(i);
    return indice->Tramo({indice->tramoDeSesion[k], indice->tramoDeSesion[k + 1]});
  }
  return MiembrosDeAsignatura(s.Asig, s.Grupo);
}

}  // namespace zel
