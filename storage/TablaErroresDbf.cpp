#include "storage/TablaErroresDbf.h"

#include <algorithm>
#include <cstring>

namespace zel {

namespace {

std::string Cortado(const char* texto, int ancho) {
  if (texto == nullptr) return {};
  return std::string(texto, std::min<size_t>(std::strlen(texto), static_cast<size_t>(ancho)));
}

}  // namespace

TablaErroresDbf::TablaErroresDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                                 std::string archivo)
    : tabla_(tabla), baseDatos_(baseDatos), archivo_(std::move(archivo)) {}

bool TablaErroresDbf::abierta() {
  if (tabla_.isOpen()) return true;
  const dbf::Status estado = tabla_.open(baseDatos_, archivo_);
  if (!estado) ultimoError_ = estado.message;
  return estado.ok;
}

void TablaErroresDbf::anadir(const char* texto, const char* tabla, int linea, int item) {
  if (!abierta()) return;
  const bool escrita = tabla_.append() &&
                       tabla_.setFieldString("TEXTO", Cortado(texto, ANCHO_TEXTO_ERROR)) &&
                       tabla_.setFieldString("TABLA", Cortado(tabla, ANCHO_TABLA_ERROR)) &&
                       tabla_.setFieldInt("LINEA", linea) && tabla_.setFieldInt("ITEM", item) &&
                       tabla_.post();
  if (!escrita) {
    ultimoError_ = tabla_.lastError();
    tabla_.cancel();
  }
}

void TablaErroresDbf::vaciar() {
  if (!abierta()) return;
  const dbf::Status estado = tabla_.emptyTable();
  if (!estado) ultimoError_ = estado.message;
}

}  // namespace zel
