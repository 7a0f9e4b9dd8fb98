#include "storage/DocumentoTablas.h"

#include <cstring>
#include <string>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Appends `valor` to the field of `tabla` (open, on the index of that field)
// unless a row already holds it. False, reported, when the row is refused.
bool AnadeSiFalta(TablaDatos& tabla, const char* campo, const std::string& valor) {
  if (tabla.findKey(valor)) return true;
  if (!tabla.append()) return almacen::FalloEscrituraTabla(tabla.Archivo(), tabla.lastError());
  tabla.setFieldString(campo, valor);
  if (tabla.post()) return true;
  const std::string motivo = tabla.lastError();
  tabla.cancel();
  return almacen::FalloEscrituraTabla(tabla.Archivo(), motivo);
}

// Opens `tabla` for a filling and closes it afterwards when it was closed.
class Llenado {
 public:
  explicit Llenado(TablaDatos& tabla) : tabla_(tabla), yaAbierta_(tabla.isOpen()) {
    const dbf::Status estado = tabla.Abrir();
    abierta_ = estado.ok || almacen::FalloEscrituraTabla(tabla.Archivo(), estado.message);
  }
  ~Llenado() {
    if (!yaAbierta_) tabla_.Cerrar();
  }
  Llenado(const Llenado&) = delete;
  Llenado& operator=(const Llenado&) = delete;
  bool abierta() const { return abierta_; }

 private:
  TablaDatos& tabla_;
  bool yaAbierta_;
  bool abierta_ = false;
};

}  // namespace

bool AnadirDepartamentosDeProfesores() {
  for (int i = 0; i < NumProfes; ++i) {
    HorarioEntidad& profesor = Profes[i];
    if (profesor.ID == SIN_VALOR) continue;
    char recortado[sizeof profesor.DEPART];
    std::memcpy(recortado, profesor.DEPART, sizeof recortado);
    QuitaBlancosIzda(QuitaBlancosDcha(recortado));
    if (recortado[0] == '\0') std::strcpy(profesor.DEPART, "-");
  }
  if (DataMod == nullptr) return true;  // no work tables (a program without the data module)
  TablaDatos& tabla = DataMod->TablaDepart;
  const Llenado llenado(tabla);
  if (!llenado.abierta()) return false;
  for (int i = 0; i < NumProfes; ++i)
    if (Profes[i].ID != SIN_VALOR && !AnadeSiFalta(tabla, "DEP", Profes[i].DEPART)) return false;
  return !tabla.isEmpty() || AnadeSiFalta(tabla, "DEP", "-");
}

bool AnadirTextosCeldaDeTextosLibres() {
  if (DataMod == nullptr) return true;
  TablaDatos& tabla = DataMod->TablaTextosCelda;
  const Llenado llenado(tabla);
  if (!llenado.abierta()) return false;
  for (int i = 0; i < NumTextosLibres; ++i) {
    const TextoLibre& texto = TextosLibres[i];
    if (texto.Celda == -1) continue;
    for (const auto& renglon : texto.Renglones)
      if (renglon[0] != '\0' && !AnadeSiFalta(tabla, "TEXTO", std::string(Campo(renglon))))
        return false;
  }
  return true;
}

}  // namespace zel
