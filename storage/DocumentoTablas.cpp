#include "storage/DocumentoTablas.h"

#include <cstring>

#include "model/Modelo.h"
#include "model/Textos.h"

namespace zel {

void AnadirDepartamentosDeProfesores() {
  for (int i = 0; i < NumProfes; ++i) {
    HorarioEntidad& profesor = Profes[i];
    if (profesor.ID == SIN_VALOR) continue;
    char recortado[sizeof profesor.DEPART];
    std::memcpy(recortado, profesor.DEPART, sizeof recortado);
    QuitaBlancosIzda(QuitaBlancosDcha(recortado));
    if (recortado[0] == '\0') std::strcpy(profesor.DEPART, "-");
  }
}

void AnadirTextosCeldaDeTextosLibres() {}

}  // namespace zel
