/*
 * Gives the table bridges their common conversions and their common way of filling a table and
 * reporting failure. A filling starts with AbrirVaciada, passes each append and post through
 * Comprobado and, on a refusal, ends in DescartarCargaIncompleta. The grid helpers all take their
 * length from CeldasSemana, so the two stored parts meet without gap or overlap. Entity look-ups
 * go through a global count pointer, which a scope guard sets and restores.
 */
#include "dataentry/PuenteComun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

constexpr int kCeldasCuad1 = 200;
constexpr int32_t kBlanco = 16777215;

}  // namespace

std::string TextoCaracter(char caracter) {
  return caracter == 0 ? std::string() : std::string(1, caracter);
}

char PrimerCaracter(dbf::Cursor& tabla, const char* campo) {
  const std::string texto = tabla.fieldAsString(campo);
  return texto.empty() ? 0 : texto[0];
}

// For example, 5 days of 12 hours give 2 x 5 x 12 = 120 cells. The clamp keeps the grid readers
// within CELDAS_SEMANA.
int CeldasSemana() {
  const int celdas = 2 * NumDias * NumHoras;
  return std::clamp(celdas, 0, CELDAS_SEMANA);
}

// Copies by length and does not stop at a zero byte, so the grid must hold at least that many
// cells.
std::string PrimeraParteCuadricula(const char* cuadricula) {
  return std::string(cuadricula, std::min(CeldasSemana(), kCeldasCuad1));
}

// A week of 224 cells puts 200 in the first part and the last 24 here.
std::string SegundaParteCuadricula(const char* cuadricula) {
  const int celdas = CeldasSemana();
  if (celdas <= kCeldasCuad1) return {};
  return std::string(cuadricula + kCeldasCuad1, celdas - kCeldasCuad1);
}

std::string TextoPreferencias(const char* codigo) {
  // The extra zeroed byte keeps a text of exactly TAM_TEXTO_PREF characters terminated.
  char texto[TAM_TEXTO_PREF + 1] = {};
  PrefATexto(codigo, texto);
  return cp1252::fieldText(texto, sizeof texto);
}

void EscribirPrefYCuadricula(dbf::Cursor& tabla, const char* codigo, const char* cuadricula) {
  tabla.setFieldString("PREF", TextoPreferencias(codigo));
  tabla.setFieldString("CUAD1", PrimeraParteCuadricula(cuadricula));
  tabla.setFieldString("CUAD2", SegundaParteCuadricula(cuadricula));
}

// Padding makes text order agree with number order: 7 gives "007", which sorts before "010".
std::string TextoConexion(int numero) {
  if (numero < 1 || numero > 999) return {};
  char texto[8];
  std::snprintf(texto, sizeof texto, "%03d", numero);
  return texto;
}

std::string TextoEnRango(int numero, int maximo) {
  if (numero < 1 || numero > maximo) return {};
  return std::to_string(numero);
}

std::string TextoNoCero(int numero) { return numero == 0 ? std::string() : std::to_string(numero); }

// Reads leading digits and ignores what follows, so "12x" gives 12 and "x12" gives 0. The clamp
// matters where long is wider than int.
int EnteroDeTexto(const std::string& texto) {
  const char* inicio = texto.c_str();
  char* fin = nullptr;
  const long valor = std::strtol(inicio, &fin, 10);
  if (fin == inicio) return 0;
  return static_cast<int>(std::clamp<long>(valor, -2147483647L, 2147483647L));
}

// Changes the caller's variables in place, so passing a record's fields corrects the record
// itself.
void NormalizarColores(int32_t& fondo, int32_t& estilo, int32_t& fuente, int indicePaleta) {
  if (fondo >= kBlanco) fondo = ColorConexion(indicePaleta);
  if (estilo > 7) estilo = 0;
  if (fuente >= kBlanco) fuente = 0;
}

// The old pointer is saved before the new one is set, which lets guards nest.
CuentaBusquedaTemporal::CuentaBusquedaTemporal(int* cuenta) : anterior_(CuentaBusqueda) {
  CuentaBusqueda = cuenta;
}

CuentaBusquedaTemporal::~CuentaBusquedaTemporal() { CuentaBusqueda = anterior_; }

int IdEntidad(const HorarioEntidad* entidades, int* cuenta, const char* texto) {
  CuentaBusquedaTemporal busqueda(cuenta);
  const int id = BuscaEntidad(entidades, texto, -1);
  // One range test covers every answer that is no usable index, so callers need only compare with
  // SIN_VALOR.
  return id < CapacidadEntidades(entidades) && id >= 0 ? id : SIN_VALOR;
}

bool Comprobado(const dbf::Status& estado, const std::string& tabla) {
  return estado.ok || almacen::FalloEscrituraTabla(tabla, estado.message);
}

bool Comprobado(bool hecho, const dbf::Cursor& tabla) {
  if (hecho) return true;
  if (!tabla.lastError().empty())
    almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
  return false;
}

bool AbrirVaciada(TablaDatos& tabla) {
  if (DataMod == nullptr) return false;
  // An empty text from VaciarTabla means success. Emptying comes before opening, while the table
  // is still closed.
  if (const std::string fallo = DataMod->VaciarTabla(tabla); !fallo.empty())
    return almacen::FalloEscrituraTabla(tabla.Archivo(), fallo);
  return Comprobado(tabla.Abrir(), tabla.Archivo());
}

void DescartarCargaIncompleta(TablaDatos& tabla) {
  // The refused row is dropped first, then the table is closed because VaciarTabla is run on
  // closed tables here.
  tabla.cancel();
  tabla.enableControls();
  tabla.Cerrar();
  if (DataMod == nullptr) return;
  if (const std::string fallo = DataMod->VaciarTabla(tabla); !fallo.empty())
    almacen::FalloEscrituraTabla(tabla.Archivo(), fallo);
  Comprobado(tabla.Abrir(), tabla.Archivo());
}

bool GrabarPendiente(dbf::Cursor& tabla) {
  if (!tabla.isOpen()) return true;
  // A table that is closed or not being edited has nothing to save, which counts as success.
  if (tabla.state() != dbf::CursorState::Edit && tabla.state() != dbf::CursorState::Insert)
    return true;
  // A new row nobody has typed into is dropped, as leaving it does: written,
  // it would be a blank line every page shows and the checks refuse.
  if (tabla.state() == dbf::CursorState::Insert && !tabla.modified()) {
    tabla.cancel();
    return true;
  }
  return Comprobado(tabla.post(), tabla);
}

bool AnadirFilaParaEscribir(dbf::Cursor& tabla) {
  // Both marks are saved before append, since its new-record event may change them, and are
  // restored even if append fails.
  const int datos = DatosModificados;
  const int registros = RegistrosModificados;
  const bool anadida = tabla.append();
  DatosModificados = datos;
  RegistrosModificados = registros;
  return anadida;
}

// Bookmarks are taken up front, so later writes cannot alter the list; a closed table gives an
// empty one.
std::vector<dbf::Bookmark> FilasEnOrden(dbf::Cursor& tabla) {
  std::vector<dbf::Bookmark> filas;
  if (!tabla.isOpen()) return filas;
  const int cuenta = tabla.rowCountInOrder();
  filas.reserve(cuenta);
  for (int i = 0; i < cuenta; ++i) filas.push_back(tabla.bookmarkAt(i));
  return filas;
}

}  // namespace zel
