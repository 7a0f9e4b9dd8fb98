#pragma once
// The incidents of a generation over the work table "inciden.dbf" (NASIG I,
// TEXTO C200; tag NASIG). The shell installs it with CosturaIncidencias
// once the data module exists; each row is posted at once, so the incidents
// list reads it straight after the run, in line order through its tag.

#include <string>

#include "generation/Incidencias.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablaDbfPerezosa.h"

namespace zel {

constexpr int ANCHO_TEXTO_INCIDENCIA = 200;

class IncidenciasDbf : public DestinoIncidencias {
 public:
  // Writes through `tabla`, the program's table object on the incidents
  // table of `baseDatos` (opened here when it is closed). Neither is owned.
  IncidenciasDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                 std::string archivo = "inciden.dbf");

  void vaciar() override;
  bool contiene(int linea) override;
  // The text is cut to its field. A row that cannot be written (the file is
  // missing or damaged) is dropped; the reason stays in ultimoError().
  void anadir(const Incidencia& incidencia) override;
  void cerrar() override;

  const std::string& ultimoError() const { return tabla_.ultimoError(); }

 private:
  [[nodiscard]] bool abierta();

  TablaDbfPerezosa tabla_;
  bool conIndice_ = false;
};

}  // namespace zel
