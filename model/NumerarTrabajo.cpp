// The numbering's work arrays: their storage and their release.

#include "model/Numerar.h"

namespace zel {

struct OrdenAsig* OrdenAsig = nullptr;
int32_t* HorasClaseProfesor = nullptr;
int32_t* HorasClasePorGrupo = nullptr;
int32_t* HorasClasePorAula = nullptr;
uint8_t* LimitePonderacion = nullptr;
float* CargaGrupo = nullptr;
float* CargaProfesor = nullptr;
float* CargaAula = nullptr;
float* CargaConexion = nullptr;

namespace {

// Takes the pointer by reference so that the global itself becomes null; since delete[] on null
// does nothing, a second release is harmless.
template <typename T>
void Libera(T*& p) {
  delete[] p;
  p = nullptr;
}

}  // namespace

// The sizes are worked out from the capacities at the time of the call, so a bound read after a
// capacity changes no longer describes arrays allocated before it.
int TamTrabajoProfes() { return CapProfes + EXTRA_REGISTROS; }
int TamTrabajoGrupos() { return CapGrupos + EXTRA_REGISTROS; }
int TamTrabajoAulas() { return CapAulas + EXTRA_REGISTROS; }

void LiberaCargas() {
  Libera(CargaGrupo);
  Libera(CargaProfesor);
  Libera(CargaAula);
  Libera(CargaConexion);
}

void LiberaOrdenAsig() { Libera(OrdenAsig); }

void LiberaArraysEntidad() {
  Libera(HorasClaseProfesor);
  Libera(HorasClasePorGrupo);
  Libera(HorasClasePorAula);
  Libera(LimitePonderacion);
}

void LiberaTrabajoNumerar() {
  LiberaCargas();
  LiberaOrdenAsig();
  LiberaArraysEntidad();
}

}  // namespace zel
