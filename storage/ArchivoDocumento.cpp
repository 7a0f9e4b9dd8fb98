#include "storage/ArchivoDocumento.h"

#include <algorithm>

#include "model/Modelo.h"
#include "platform/core/BinaryIO.h"
#include "storage/FormatoDocumento.h"
#include "storage/PlanDocumento.h"

namespace zel {

namespace {

// A session record of an early solution file is longer than today's.
constexpr std::size_t kSesionMasLarga = 132;
// Headers, signatures and the separators between blocks.
constexpr std::size_t kHolgura = std::size_t{64} << 10;

std::size_t Bloque(int cuenta, int tam) {
  return static_cast<std::size_t>(std::max(cuenta, 0)) * static_cast<std::size_t>(tam);
}

}  // namespace

std::size_t TamanoMaximoDocumento() {
  using namespace formato;
  const int entidades = CapGrupos + CapProfes + CapAulas;
  std::size_t total = kHolgura;
  total += Bloque(CapNomAsig, TAM_NOM_ASIG);
  total += Bloque(entidades, TAM_ENTIDAD + TAM_NOTA_ENTIDAD);
  total += Bloque(CapLineas, TAM_LINEA);
  total += Bloque(CapAsigProf, TAM_ASIG_PROF);
  total += Bloque(CapAsigDepart, TAM_ASIG_DEPART);
  total += Bloque(NUM_CONEXIONES, TAM_CONEXION);
  // Each matrix has at most its members plus one rows and a week of cells
  // plus one columns.
  total += Bloque(NUM_CONEXIONES,
                  (MAX_MIEMBROS_CONEXION + 1) * (CELDAS_SEMANA + 1) * TAM_CELDA_CONEXION);
  total += 2 * static_cast<std::size_t>(TAM_BLOQUE_COMENTARIOS);
  total += Bloque(CapSesiones, static_cast<int>(kSesionMasLarga));
  total += Bloque(CapTextosLibres, TAM_TEXTO_LIBRE);
  return total;
}

bool CargarArchivoDocumento(const std::string& ruta, std::vector<uint8_t>& datos,
                            std::string& motivo) {
  datos.clear();
  std::string bytes;
  if (!readWholeFile(ruta, bytes, &motivo, TamanoMaximoDocumento())) return false;
  datos.assign(bytes.begin(), bytes.end());
  motivo.clear();
  return true;
}

bool DocumentoReleible(const std::string& imagen) {
  const std::vector<uint8_t> datos(imagen.begin(), imagen.end());
  lectura::Plan plan;
  return lectura::PlanificarDocumento(datos, plan) == lectura::Fallo::Ninguno;
}

}  // namespace zel
