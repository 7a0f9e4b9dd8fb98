/*
 * Answers what a view number implies: its entity array and count, its layout record, the hours it
 * shows and the entity of a grid row. Numbers outside 1 to 6 give null or 0.
 */
#include "solutions/VistaHorario.h"

#include <algorithm>

namespace zel {

bool EsVistaIndividual(int vista) { return vista >= 1 && vista <= 3; }

HorarioEntidad* EntidadesDeVista(int vista) {
  switch (vista) {
    case 1:
    case 4:
      return Profes;
    case 2:
    case 5:
      return Grupos;
    case 3:
    case 6:
      return Aulas;
    default:
      return nullptr;
  }
}

int NumEntidadesDeVista(int vista) {
  const HorarioEntidad* entidades = EntidadesDeVista(vista);
  if (entidades == nullptr) return 0;
  if (entidades == Profes) return NumProfes;
  return entidades == Grupos ? NumGrupos : NumAulas;
}

ConfCelda* ConfDeVista(int vista) {
  static constexpr VistaConf kRegistro[] = {VistaProf,   VistaGrupo,  VistaAula,
                                            VistaProfes, VistaGrupos, VistaAulas};
  if (vista < 1 || vista > 6) return nullptr;
  return &ConfCeldas[kRegistro[vista - 1]];
}

HorasMostradas HorasMostradasDe(const ConfCelda& conf, int numHoras) {
  // At least 1, because std::clamp needs an upper bound not below the lower. With 8 hours, a
  // record of 0 to 20 becomes 1 to 8, and one of 6 to 3 also becomes 1 to 8.
  const int tope = std::max(numHoras, 1);
  HorasMostradas horas{std::clamp(conf.HoraDesde, 1, tope), std::clamp(conf.HoraHasta, 1, tope)};
  if (horas.Desde > horas.Hasta) horas = {1, tope};
  return horas;
}

int EntidadDeFila(const VistaHorario& vista, int fila) {
  if (EsVistaIndividual(vista.Vista)) return vista.FilaEntidad;
  const int k = fila - 1;
  if (k < 0 || k >= static_cast<int>(vista.Entidades.size())) return -1;
  return vista.Entidades[k];
}

}  // namespace zel
