/*
 * Fills TablaConex from the model's connections, in number order, and reports how many rows it
 * wrote. Colours are normalised on the way, in the connection itself as well as in its row.
 */
#include "dataentry/PuenteConex.h"

#include <cstdio>
#include <string>

#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "storage/ModuloDatos.h"

namespace zel {

int CargarTablaConex() {
  if (DataMod == nullptr || Conexiones == nullptr) return 0;
  TablaDatos& tabla = DataMod->TablaConex;
  tabla.Cerrar();
  if (!AbrirVaciada(tabla)) return 0;
  tabla.disableControls();
  int filas = 0;
  {
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    for (int n = 0; n < NUM_CONEXIONES; ++n) {
      Conexion& conexion = Conexiones[n];
      // A negative first member marks a connection without lines.
      if (conexion.Miembros == nullptr || conexion.Miembros[0] < 0) continue;
      char texto[8];
      std::snprintf(texto, sizeof texto, "%03d", n);
      // The key is the padded text, so connection 7 is sought as "007"; a number already present
      // gets no second row.
      if (tabla.findKey(texto)) continue;
      NormalizarColores(conexion.COLORFONDO, conexion.ESTILOFOND, conexion.COLORFUENT, n);
      if (!Comprobado(tabla.append(), tabla)) {
        DescartarCargaIncompleta(tabla);
        // The rows written so far have just been discarded, so the count is 0 and not `filas`.
        return 0;
      }
      tabla.setFieldString("ABREV", texto);
      tabla.setFieldString("COLORFONDO", std::to_string(conexion.COLORFONDO));
      tabla.setFieldInt("ESTILOFOND", conexion.ESTILOFOND);
      tabla.setFieldString("COLORFUENT", std::to_string(conexion.COLORFUENT));
      if (!Comprobado(tabla.post(), tabla)) {
        DescartarCargaIncompleta(tabla);
        return 0;
      }
      ++filas;
    }
  }
  tabla.first();
  tabla.enableControls();
  return filas;
}

}  // namespace zel
