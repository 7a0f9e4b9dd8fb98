/*
 * Compares the row counts of five work tables with the model's capacities and builds one message
 * line for each table that is too long.
 */
#include "interchange/CapacidadImportada.h"

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/dbf/Dbf.h"

namespace zel::importar {

std::string ExcesoImportacion() {
  const struct {
    const char* archivo;
    const char* nombre;
    int capacidad;
  } tablas[] = {{"Nomasg.dbf", "Nomasg", CapNomAsig},
                {"grup.dbf", "grup", CapGrupos},
                {"prof.dbf", "prof", CapProfes},
                {"aula.dbf", "aula", CapAulas},
                {"asig.dbf", "asig", CapLineas}};
  const char* const espanol = "La tabla %s tiene %d filas y solo caben %d: sobran %d.";
  std::string texto;
  for (const auto& t : tablas) {
    dbf::Cursor tabla;
    // A table that does not open adds no line to the message.
    if (!tabla.open(dbf::Database(DirPrograma), t.archivo)) continue;
    const int filas = tabla.recordCount();
    // Exactly full still fits: with a capacity of 100, 100 rows pass, while 130 are reported with
    // 30 left over.
    if (filas <= t.capacidad) continue;
    if (!texto.empty()) texto += "\n";
    texto += safeFormat(Traducir("SImportExcede", espanol), espanol,
                        {t.nombre, filas, t.capacidad, filas - t.capacidad});
  }
  return texto;
}

}  // namespace zel::importar
