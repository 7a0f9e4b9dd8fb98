/*
 * Derives the default sessions text from an hours text and turns the filter boxes into one
 * expression. Both work on their arguments without changing them; only the choice of connection
 * column looks at the model. The filter grows term by term, and each value is quoted on its way
 * in.
 */
#include "dataentry/ReglasAsig.h"

#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "platform/dbf/Dbf.h"

namespace zel {
namespace {

constexpr char kMedia = '\xBD';

// Trims spaces only, not tabs; a text of nothing but spaces becomes empty.
std::string Recortado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

void AnadirTermino(std::string& expresion, const char* campo, const std::string& valor) {
  if (!expresion.empty()) expresion += " AND ";
  expresion += campo;
  expresion += '=';
  expresion += dbf::quoteLiteral(valor);
}

// The number must be a valid index, which ConexionDeFiltro ensures. Without a connection array
// every connection counts as not flexible.
bool ConexionFlexible(int numero) {
  return Conexiones != nullptr && Conexiones[numero].TipoConexion != 0;
}

}  // namespace

std::string SesionesPorDefecto(const std::string& horas) {
  const int medias = HorasAMedias(horas.c_str());
  std::string sesiones;
  if (medias >= 57) return sesiones;
  if (medias <= 28) {
    sesiones.assign(static_cast<std::size_t>(medias / 2), '1');
  } else {
    sesiones.assign(static_cast<std::size_t>(medias / 4), '2');
    // With 31 half hours there are 7 twos (28 halves), a remainder of 3 gives the 1, and the odd
    // half adds the half mark: 14 + 1 + 0.5 = 15.5 hours.
    if (medias % 4 >= 2) sesiones += '1';
  }
  if (medias % 2 == 1) sesiones += kMedia;
  return sesiones;
}

int ConexionDeFiltro(const std::string& texto) {
  const std::string numero = Recortado(texto);
  // Four digits at most keep the conversion from overflowing, while leading zeros still pass: 0005
  // gives 5.
  if (numero.empty() || numero.size() > 4) return 0;
  for (const char c : numero)
    if (c < '0' || c > '9') return 0;
  const int k = std::stoi(numero);
  return k >= 1 && k < NUM_CONEXIONES ? k : 0;
}

std::string ConstruirFiltroAsig(const FiltrosAsig& filtros) {
  std::string expresion;
  const std::pair<const char*, const std::string*> cajas[] = {{"ASIG", &filtros.asignatura},
                                                              {"PROF", &filtros.profesor},
                                                              {"GRUP", &filtros.grupo},
                                                              {"AULA0", &filtros.aula}};
  // Trimming only decides whether a box counts; the term receives the text with its spaces.
  for (const auto& [campo, texto] : cajas)
    if (!Recortado(*texto).empty()) AnadirTermino(expresion, campo, *texto);
  if (const int k = ConexionDeFiltro(filtros.conexion); k > 0)
    AnadirTermino(expresion, ConexionFlexible(k) ? "NCONFLEX" : "NCON", TextoConexion(k));
  return expresion;
}

}  // namespace zel
