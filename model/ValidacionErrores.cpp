// The writer of the errors table, the row-number tables and the helpers that
// every validator shares.

#include <cstring>
#include <vector>

#include "model/TablaErrores.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "model/ValidacionAsigReglas.h"
#include "model/ValidacionComun.h"
#include "platform/core/SafeFormat.h"

namespace zel {

// The five tables are indexed by record and hold rows counted from 1, so 0 means the record has
// not been numbered since the last ReiniciarValidacion.
int FilaNomAsig[CAP_NOM_ASIG];
int FilaAsigProf[CAP_ASIG_PROF];
int FilaGrup[CAP_GRUPOS];
int FilaProf[CAP_PROFES];
int FilaAula[CAP_AULAS];
int ErroresEnAsig = 0;

namespace {

VistaValidacionAusente& vistaAusente() {
  static VistaValidacionAusente vista;
  return vista;
}

}  // namespace

Seam<VistaValidacion>& CosturaVistaValidacion() {
  static Seam<VistaValidacion> costura{vistaAusente()};
  return costura;
}

std::vector<int>& FilasSinInfo() {
  static std::vector<int> filas;
  return filas;
}

VistaValidacion& vistaValidacion() { return CosturaVistaValidacion().get(); }

// NumerarFilas writes only the entries of rows it meets, so this clearing is what removes the
// numbers of records that have since gone.
void ReiniciarValidacion() {
  std::memset(FilaNomAsig, 0, sizeof FilaNomAsig);
  std::memset(FilaAsigProf, 0, sizeof FilaAsigProf);
  std::memset(FilaGrup, 0, sizeof FilaGrup);
  std::memset(FilaProf, 0, sizeof FilaProf);
  std::memset(FilaAula, 0, sizeof FilaAula);
  FilasSinInfo().clear();
  ErroresEnAsig = 0;
}

// A negative `linea` marks a heading: it is written to the table but leaves HayErrores as it was.
void AnadirError(const char* texto, const char* tabla, int linea, int item) {
  if (texto == nullptr) texto = "";
  if (tabla == nullptr) tabla = "";
  tablaErrores().anadir(texto, tabla, linea, item);
  if (linea >= 0) HayErrores = 1;
  // The "ASIG" heading arrives through this same function, so it is told apart by its text,
  // translated again here to match in any language. Any other text for that table raises
  // ErroresEnAsig, whatever its line.
  if (std::strcmp(tabla, "ASIG") == 0 &&
      TraduccionValidacion("SErrAsig", "EN ASIGNATURAS") != texto)
    ErroresEnAsig = 1;
}

std::string TraduccionValidacion(const char* clave, const char* defecto) {
  char traducido[TAM_TEXTO_MENSAJE] = {};
  Traducir(clave, defecto, traducido);
  return traducido;
}

std::string FormatearEnteros(const std::string& formato, const char* defecto,
                             std::initializer_list<int> argumentos) {
  std::vector<FormatArg> valores(argumentos.begin(), argumentos.end());
  return safeFormat(formato, defecto, valores);
}

std::string TextoValidacion(const char* clave, const char* defecto,
                            std::initializer_list<int> argumentos) {
  const std::string formato = TraduccionValidacion(clave, defecto);
  return FormatearEnteros(formato, defecto, argumentos);
}

int NumerarFilas(TablaValidada tabla, int* filas, int capacidad, int cuenta,
                 bool (*enUso)(int indice)) {
  std::vector<int> ids;
  int fila = 0;
  if (vistaValidacion().idsEnOrden(tabla, ids)) {
    for (int id : ids) {
      // Counted before the range test, so a row with an unusable id still takes its number. With
      // capacity 50, ids 3, 99, 5 give record 3 row 1 and record 5 row 3, and the result is 3.
      ++fila;
      if (id >= 0 && id < capacidad) filas[id] = fila;
    }
    return fila;
  }
  // Here unused records take no number: with 0 and 2 in use out of three, they get rows 1 and 2.
  for (int i = 0; i < cuenta && i < capacidad; ++i)
    if (enUso(i)) filas[i] = ++fila;
  return fila;
}

void AnadirHallazgo(const std::string& texto, const char* tabla, int fila, int item) {
  AnadirError(texto.c_str(), tabla, fila - 1, item);
}

}  // namespace zel
