#include "model/MiembrosAsignatura.h"

#include <unordered_map>
#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

uint64_t Clave(int32_t asig, int32_t grupo) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(asig)) << 32) | static_cast<uint32_t>(grupo);
}

// The members by subject and group, for the numbering `serie`.
struct Indice {
  uint32_t serie = 0;
  bool completo = false;  // every real member has a ring number
  std::unordered_map<uint64_t, std::vector<MiembroAsignatura>> miembros;

  void Construir() {
    serie = NumerosAnillo.serie;
    completo = true;
    for (auto& [clave, lista] : miembros) lista.clear();
    for (int i = 0; i < NumerosAnillo.cuenta && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) continue;
      const int32_t anillo = NumeroDeAnillo(i);
      if (anillo < 0) {
        completo = false;
        return;
      }
      miembros[Clave(s.Asig, s.Grupo)].push_back({anillo, s.TIPO == 'G'});
    }
  }
};

Indice& ElIndice() {
  static Indice indice;
  return indice;
}

}  // namespace

MiembrosAsignatura MiembrosDeAsignatura(int32_t asig, int32_t grupo) {
  MiembrosAsignatura miembros;
  if (NumerosAnillo.serie == 0 || !SesionesHorario) return miembros;
  Indice& indice = ElIndice();
  if (indice.serie != NumerosAnillo.serie) indice.Construir();
  if (!indice.completo) return miembros;
  miembros.conocidos = true;
  const auto lista = indice.miembros.find(Clave(asig, grupo));
  if (lista == indice.miembros.end()) return miembros;
  miembros.primero = lista->second.data();
  miembros.fin = lista->second.data() + lista->second.size();
  return miembros;
}

}  // namespace zel
