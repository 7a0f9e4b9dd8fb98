#include "storage/DocumentoTablas.h"

#include <cstring>
#include <string>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Appends `valor` to the field of `tabla` (open, on the index of that field)
// unless a row already holds it.
void AnadeSiFalta(TablaDatos& tabla, const char* campo, const std::string& valor) {
  if (tabla.findKey(valor)) return;
  if (tabla.append()) {
    tabla.setFieldString(campo, valor);
    tabla.post();
  }
}

}  // namespace

void AnadirDepartamentosDeProfesores() {
  for (int i = 0; i < NumProfes; ++i) {
    HorarioEntidad& profesor = Profes[i];
    if (profesor.ID == SIN_VALOR) continue;
    char recortado[sizeof profesor.DEPART];
    std::memcpy(recortado, profesor.DEPART, sizeof recortado);
    QuitaBlancosIzda(QuitaBlancosDcha(recortado));
    if (recortado[0] == '\0') std::strcpy(profesor.DEPART, "-");
  }
  if (DataMod == nullptr) return;  // no work tables (a program without the data module)
  TablaDatos& tabla = DataMod->TablaDepart;
  const bool abierta = tabla.isOpen();
  if (!tabla.Abrir()) return;
  for (int i = 0; i < NumProfes; ++i)
    if (Profes[i].ID != SIN_VALOR) AnadeSiFalta(tabla, "DEP", Profes[i].DEPART);
  if (tabla.isEmpty()) AnadeSiFalta(tabla, "DEP", "-");
  if (!abierta) tabla.Cerrar();
}

void AnadirTextosCeldaDeTextosLibres() {
  if (DataMod == nullptr) return;
  TablaDatos& tabla = DataMod->TablaTextosCelda;
  const bool abierta = tabla.isOpen();
  if (!tabla.Abrir()) return;
  for (int i = 0; i < NumTextosLibres; ++i) {
    const TextoLibre& texto = TextosLibres[i];
    if (texto.Celda == -1) continue;
    for (const auto& renglon : texto.Renglones)
      if (renglon[0] != '\0') AnadeSiFalta(tabla, "TEXTO", std::string(Campo(renglon)));
  }
  if (!abierta) tabla.Cerrar();
}

}  // namespace zel
