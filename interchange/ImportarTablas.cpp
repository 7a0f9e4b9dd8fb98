/*
 * Validates outside tables before anyone reads them, and fills work tables with an error state
 * that sticks. Fuente resolves its path on construction; Abrir then runs AbrirConCampos and
 * ComprobarNumeros, and an empty string means success along that chain. Destino expects Abrir
 * first, then Nueva, the field setters and Grabar for each row, all sharing the flag bien_ that
 * Fallo clears. The value helpers turn texts into numbers and hours into texts without touching a
 * table.
 */
#include "interchange/ImportarTablas.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "interchange/CamposIntercambio.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "storage/MensajesAlmacen.h"

namespace zel::importar {
namespace {

// Only spaces and tabs are trimmed, by narrowing the view, so the result still points into the
// caller's buffer.
std::string_view SinBlancos(std::string_view texto) {
  while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
  return texto;
}

bool SoloDigitos(std::string_view texto) {
  // The loop below would accept an empty text, so it is refused here; callers that allow an empty
  // part test for that first.
  if (texto.empty()) return false;
  for (const char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Mensaje(const char* clave, const char* espanol, const std::vector<FormatArg>& datos) {
  return safeFormat(Traducir(clave, espanol), espanol, datos);
}

std::string TablaNoAbre(const std::string& tabla, const std::string& motivo) {
  std::string texto = Mensaje("SImportNoAbre", "No se ha podido abrir la tabla %s.", {tabla});
  if (!motivo.empty()) texto += "\n" + motivo;
  return texto;
}

}  // namespace

// ---- reading

Fuente::Fuente(const std::string& carpeta, const std::string& archivo, std::string nombre)
    : ruta_(carpeta.empty() ? std::string() : findFileNoCase(carpeta, archivo)),
      nombre_(std::move(nombre)) {}

std::string Fuente::AbrirConCampos(const std::vector<std::string>& requeridos) {
  const dbf::Status abierta = tabla_.openFile(ruta_, nombre_);
  if (!abierta) return TablaNoAbre(nombre_, abierta.message);
  const dbf::Status campos = ComprobarCamposAbiertos(tabla_, nombre_, requeridos);
  return campos ? std::string() : campos.message;
}

std::string Fuente::Abrir(std::initializer_list<CampoLeido> requeridos) {
  std::vector<std::string> nombres;
  for (const CampoLeido& campo : requeridos) nombres.push_back(campo.nombre);
  const std::string fallo = AbrirConCampos(nombres);
  // The number scan needs an open table with its fields present, so it runs only when
  // AbrirConCampos reported nothing.
  return fallo.empty() ? ComprobarNumeros(requeridos) : fallo;
}

std::string Fuente::ComprobarNumeros(std::initializer_list<CampoLeido> requeridos) {
  int registro = 0;
  for (tabla_.first(); !tabla_.eof(); tabla_.next()) {
    ++registro;
    for (const CampoLeido& campo : requeridos) {
      if (campo.lectura != Lectura::Numero) continue;
      const std::string texto = tabla_.fieldAsString(campo.nombre);
      // A blank field passes, since LeerNumero gives 0 for it; a text such as "12a" ends the scan
      // with that record's number, counted from 1.
      if (LeerNumero(texto)) continue;
      const char* const espanol =
          "En la tabla %s, el campo %s del registro %d no es un n\xFAmero: %s";
      return Mensaje("SImportNoNumero", espanol, {nombre_, campo.nombre, registro, texto});
    }
  }
  // The scan leaves the cursor past the last record; going back lets the caller start reading at
  // once.
  tabla_.first();
  return {};
}

std::string Fuente::Texto(const std::string& campo) {
  if (!tabla_.hasField(campo)) return {};
  return tabla_.fieldAsString(campo);
}

double Fuente::Numero(const std::string& campo) {
  return LeerNumero(tabla_.fieldAsString(campo)).value_or(0.0);
}

// ---- writing

Destino::Destino(std::string archivo) : archivo_(std::move(archivo)) {}

// Only the first failure is reported, because bien_ is still true then. The result is false so
// that callers can end with `|| Fallo()`.
bool Destino::Fallo() {
  if (bien_) almacen::FalloEscrituraTabla(archivo_, tabla_.lastError());
  bien_ = false;
  return false;
}

bool Destino::Abrir() {
  const dbf::Status abierta = tabla_.open(dbf::Database(DirPrograma), archivo_);
  if (!abierta) {
    almacen::FalloEscrituraTabla(archivo_, abierta.message);
    bien_ = false;
    return false;
  }
  const dbf::Status vaciada = tabla_.emptyTable();
  if (!vaciada) {
    almacen::FalloEscrituraTabla(archivo_, vaciada.message);
    bien_ = false;
  }
  // Nothing sets bien_ back to true, so an object that failed earlier still answers false here.
  return bien_;
}

bool Destino::Nueva() {
  if (!bien_) return false;
  return tabla_.append() || Fallo();
}

void Destino::Texto(const char* campo, const std::string& valor) {
  // The setters return nothing: a refused field shows up in Grabar, which then leaves the row
  // unposted.
  if (bien_ && !tabla_.setFieldString(campo, valor)) Fallo();
}

void Destino::Entero(const char* campo, long long valor) {
  if (bien_ && !tabla_.setFieldInt(campo, valor)) Fallo();
}

bool Destino::Grabar() {
  if (!bien_) return false;
  return tabla_.post() || Fallo();
}

// ---- values

std::optional<double> LeerNumero(std::string_view texto) {
  texto = SinBlancos(texto);
  if (texto.empty()) return 0.0;
  bool negativo = false;
  if (texto.front() == '+' || texto.front() == '-') {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  // The half mark must come last and may follow digits only: "2\xBD" gives 2 + 0.5 = 2.5, "\xBD"
  // alone gives 0.5, and "1.5\xBD" is refused.
  if (!texto.empty() && texto.back() == cp1252::kHalf) {
    texto.remove_suffix(1);
    if (!texto.empty() && !SoloDigitos(texto)) return std::nullopt;
    const double horas = (texto.empty() ? 0.0 : std::atof(std::string(texto).c_str())) + 0.5;
    return negativo ? -horas : horas;
  }
  // Only the first separator splits the text. "1.234,5" leaves "234,5" as decimals, which is
  // refused, so thousands separators are not accepted.
  const size_t separador = texto.find_first_of(".,");
  const std::string_view entera = texto.substr(0, separador);
  const std::string_view decimales =
      separador == std::string_view::npos ? std::string_view() : texto.substr(separador + 1);
  // A lone sign or separator leaves both parts empty and is refused, while "5." and ".5" pass.
  if (entera.empty() && decimales.empty()) return std::nullopt;
  if ((!entera.empty() && !SoloDigitos(entera)) || (!decimales.empty() && !SoloDigitos(decimales)))
    return std::nullopt;
  const std::string numero = std::string(entera) + "." + std::string(decimales);
  const double valor = std::strtod(numero.c_str(), nullptr);
  return negativo ? -valor : valor;
}

std::optional<int> LeerEntero(std::string_view texto) {
  texto = SinBlancos(texto);
  bool negativo = false;
  if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  // Nine digits at most, leading zeros included, keep the value within 999999999, which fits a
  // 32-bit int.
  if (!SoloDigitos(texto) || texto.size() > 9) return std::nullopt;
  const int valor = std::atoi(std::string(texto).c_str());
  return negativo ? -valor : valor;
}

std::string TextoHoras(double horas) {
  // Written as a negation so that NaN, which fails every comparison, also gives "0".
  if (!(horas > 0)) return "0";
  const double enteras = std::floor(horas);
  // The fraction is cut down, not rounded: 2.75 gives "2\xBD" and 2.4 gives "2".
  const bool media = horas - enteras >= 0.5;
  std::string texto = enteras > 0 ? std::to_string(static_cast<long long>(enteras)) : "";
  if (media) texto += cp1252::kHalf;
  return texto.empty() ? "0" : texto;
}

std::string TextoHorasLinea(double horas) {
  // Comparing the text rather than the number also raises 0.3, which TextoHoras writes as "0".
  const std::string texto = TextoHoras(horas);
  return texto == "0" ? "1" : texto;
}

std::string MitadLibre() { return std::string(200, '.'); }

std::string MitadOLibre(const std::string& texto) { return texto.empty() ? MitadLibre() : texto; }

void AvisarImportacionCancelada(const std::string& motivo) {
  const std::string cancelada = Traducir("SImportCancelada", "No se ha importado ning\xFAn dato.");
  screen().message(motivo + "\n" + cancelada, TituloAtencion, Buttons::Ok, Icon::Error);
}

}  // namespace zel::importar
