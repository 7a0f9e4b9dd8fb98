/*
 * Decides which keys and texts the grid columns accept and how sorting shows in their titles. The
 * functions keep no state: callers pass the column and the current sort field, and the key filter
 * and the text normaliser change their argument in place. The title functions share one mapping
 * from an entity column to its number field, whose empty result marks all other columns.
 */
#include "dataentry/ReglasRejilla.h"

#include <iterator>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"

namespace zel {
namespace {

constexpr char kMedia = '\xBD';
constexpr char kRetroceso = '\b';

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The number field that sorts an entity column, or "" for other columns.
std::string CampoNumero(const std::string& campo) {
  if (campo == "PROF") return "PROFN";
  if (campo == "GRUP") return "GRUPN";
  if (campo == "AULA0") return "AULAN";
  return {};
}

}  // namespace

bool FiltrarTeclaRejilla(const std::string& campo, char& tecla) {
  if (tecla == kRetroceso) return true;
  const bool numero = campo == "NALUM" || campo == "NCON" || campo == "NCONFLEX";
  const bool horas = campo == "NHORAS";
  const bool sesiones = campo == "SESI";
  const bool conexion = campo == "SESICON";
  if (!numero && !horas && !sesiones && !conexion) return true;
  if (EsDigito(tecla)) return true;
  // Digits have already passed, so whole-number columns refuse everything else here, the half mark
  // included.
  if (numero) return false;
  if (tecla == '"') {
    tecla = kMedia;
    return true;
  }
  if (tecla == kMedia) return true;  // what a double quote has become
  if (tecla == '.') return sesiones || conexion;
  if (tecla == '(' || tecla == ')') return conexion;
  return false;
}

// Only an hours text of digits around one separator is changed. 1,50 becomes 1 with the half mark,
// 2,0 becomes 2, and 1,25 stays as typed.
void NormalizarTextoRejilla(const std::string& campo, std::string& texto) {
  if (campo != "NHORAS") return;
  const std::size_t coma = texto.find_first_of(",.");
  // A separator with nothing after it, as in 2, is left alone.
  if (coma == std::string::npos || coma + 1 >= texto.size()) return;
  const std::string entera = texto.substr(0, coma);
  const std::string decimal = texto.substr(coma + 1);
  for (char c : entera + decimal)
    if (!EsDigito(c)) return;
  if (decimal.find_first_not_of('0') == std::string::npos) {
    // Without a whole part, as in ,0, the text stays, since dropping the decimals would leave it
    // empty.
    if (!entera.empty()) texto = entera;
  } else if (decimal[0] == '5' && decimal.find_first_not_of('0', 1) == std::string::npos) {
    texto = entera + kMedia;
  }
}

std::string CampoDeErrorAsig(int item) {
  // The position in this array is the item number, so the order must match the line checks.
  static const char* const kCampos[] = {"ASIG", "GRUP", "PROF", "AULA0",  "NHORAS",
                                        "SESI", "TIPO", "NCON", "SESICON"};
  if (item < 0 || item >= static_cast<int>(std::size(kCampos))) return "EDIFICIO";
  return kCampos[item];
}

bool EsColumnaDeOrden(const std::string& campo) { return !CampoNumero(campo).empty(); }

std::string TituloColumnaOrden(const std::string& campo, const std::string& orden) {
  std::string titulo;
  if (campo == "PROF") {
    titulo = Traducir("SProf", "Prof.");
  } else if (campo == "GRUP") {
    titulo = Traducir("SGrupo", "Grupo");
  } else if (campo == "AULA0") {
    titulo = Traducir("SAula", "Aula");
    if (UsarAulaIndet) titulo += '1';
  } else {
    return titulo;
  }
  if (orden == campo) titulo += "~(abr)";
  // Other columns have already returned, so the number field is not empty here and an unsorted
  // table cannot match it.
  if (orden == CampoNumero(campo)) titulo += "~(num)";
  return titulo;
}

bool TituloEnRojo(const std::string& campo, const std::string& orden, bool tablaDeLineas) {
  if (orden.empty()) return false;
  // Sorting by PROFN paints the PROF title red, although no title bears that field's name. This
  // comparison is exact, while the one below ignores case.
  if (tablaDeLineas && EsColumnaDeOrden(campo))
    return orden == campo || orden == CampoNumero(campo);
  return cp1252::upper(campo) == cp1252::upper(orden);
}

std::string CampoTrasClicTitulo(const std::string& campo, const std::string& ordenAnterior) {
  // Only a sort by the abbreviation switches to the number. After PROFN, a click on PROF falls
  // through and returns PROF, which closes the cycle.
  if (EsColumnaDeOrden(campo) && ordenAnterior == campo) return CampoNumero(campo);
  return campo;
}

}  // namespace zel
