#pragma once
// What the table events of the data module use of the data view beyond the
// model's data-view services (model/Seams.h): which page is active and the
// caption of the connections page's "Flexible" label. The data view installs
// its own answer; the stand-in says no page is active.
//
// Also a plain, windowless implementation of the model's data-view services
// that the events call (record readers and table reloads), for headless
// callers and tests: it reads the teacher, group and room rows of the data
// module into the model and rebuilds the assignment and teacher-subject
// tables from the model.

#include <string>

#include "model/Seams.h"

namespace zel {

// The data view's pages that the sub-grid's new-record event tells apart.
enum class PaginaDatos { Ninguna, NomAsg, Asig, Profes, Grupos, Aulas, Conex, AsigProf, Otra };

class EstadoVistaDatos {
 public:
  virtual ~EstadoVistaDatos() = default;
  virtual PaginaDatos PaginaActiva() const { return PaginaDatos::Ninguna; }
  // The translation of "Flexible" while the current connection is flexible,
  // empty otherwise.
  virtual std::string EtiquetaFlexible() const { return {}; }
};

// The answer in force (the stand-in until one is installed); the setter takes
// nullptr to restore the stand-in and returns the previous one.
EstadoVistaDatos& estadoVistaDatos();
EstadoVistaDatos* fijarEstadoVistaDatos(EstadoVistaDatos* estado);

// Record readers and table reloads over the data module's tables, without a
// window. The filter boxes are plain texts a caller may set.
class DatosSinVentana : public ServiciosDatos {
 public:
  void LeerRegistroProf(int ranura) override;
  void LeerRegistroGrup(int ranura) override;
  void LeerRegistroAula(int ranura) override;
  void CargarTablaAsig() override;
  void CargarTablaAsigProf() override;
  FiltrosAsig Filtros() const override { return filtros; }

  FiltrosAsig filtros;
};

}  // namespace zel
