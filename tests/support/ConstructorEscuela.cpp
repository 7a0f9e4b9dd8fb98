#include "tests/support/ConstructorEscuela.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Textos.h"
#include "tests/support/EscuelaPrueba.h"

namespace zel {

namespace {

// The rooms of a line's text "A1,A2": up to five names.
std::vector<std::string> Partes(const char* texto) {
  std::vector<std::string> partes;
  std::string actual;
  for (const char* c = texto; *c != 0; ++c) {
    if (*c == ',') {
      partes.push_back(actual);
      actual.clear();
    } else {
      actual += *c;
    }
  }
  if (!actual.empty()) partes.push_back(actual);
  return partes;
}

// First free slot of an array of records with an ID; throws when full, which
// can only be a fault of the test itself.
template <typename Registro>
int Libre(Registro* registros, int capacidad) {
  for (int i = 0; i < capacidad; ++i)
    if (registros[i].ID == SIN_VALOR) return i;
  throw std::runtime_error("ConstructorEscuela: array full");
}

}  // namespace

ConstructorEscuela::ConstructorEscuela(int dias, int horas, bool mediasHoras) {
  reinicia(dias, horas, mediasHoras);
}

void ConstructorEscuela::reinicia(int dias, int horas, bool mediasHoras) {
  prueba::EscuelaVacia(dias, horas, mediasHoras ? 1 : 0);
  ValidacionActiva = 1;
  PreguntarComprobaciones = 1;
}

void ConstructorEscuela::cortes(std::initializer_list<int> horas) {
  int32_t* cortes[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  int k = 0;
  for (int h : horas)
    if (k < 6) *cortes[k++] = h;
  CalculaTramos();
}

int ConstructorEscuela::asignatura(const char* abrev, int ponderacion) {
  int i = prueba::AnadeAsignatura(abrev);
  NomAsignaturas[i].POND = static_cast<uint8_t>(ponderacion);
  return i;
}

int ConstructorEscuela::grupo(const char* abrev, const char* nivel, const char* curso,
                              const char* letra) {
  int i = prueba::AnadeGrupo(abrev, nivel, curso);
  CopiaTexto(Grupos[i].GRUPO, letra);
  return i;
}

int ConstructorEscuela::profesor(const char* abrev) {
  int i = prueba::AnadeProfe(abrev);
  CopiaTexto(Profes[i].NOMBRE, abrev);
  return i;
}

int ConstructorEscuela::aula(const char* abrev, char edificio) {
  int i = prueba::AnadeAula(abrev, '.');
  CopiaTexto(Aulas[i].NOMBRE, abrev);
  Aulas[i].EDIFICIO[0] = edificio;
  return i;
}

int ConstructorEscuela::aulaCapacidad(const char* abrev, char capacidad) {
  int i = aula(abrev);
  llena(Aulas[i].Cuadricula, capacidad);
  return i;
}

int ConstructorEscuela::linea(const DatosLinea& d) {
  return prueba::AnadeLinea({.asig = d.asig,
                             .grup = d.grup,
                             .prof = d.prof,
                             .aula = d.aula,
                             .nhoras = d.nhoras,
                             .sesi = d.sesi,
                             .sesicon = d.sesicon,
                             .ncon = d.ncon,
                             .nconflex = d.nconflex,
                             .nivel = d.nivel,
                             .tipo = d.tipo,
                             .aula1 = d.aula1});
}

int ConstructorEscuela::linea(const char* asig, const char* grup, const char* prof,
                              const char* aula, const char* nhoras, const char* sesi) {
  int i = prueba::AnadeLinea(
      {.asig = asig, .grup = grup, .prof = prof, .nhoras = nhoras, .sesi = sesi});
  LineaAsig& l = Lineas[i];
  char* salas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  std::vector<std::string> partes = Partes(aula);
  for (size_t k = 0; k < partes.size() && k < 5; ++k)
    CopiaTexto(salas[k], sizeof l.AULA0, partes[k]);
  return i;
}

void ConstructorEscuela::conecta(int i, int ncon, const char* sesicon) {
  Lineas[i].NCON = static_cast<int16_t>(ncon);
  CopiaTexto(Lineas[i].SESICON, sesicon);
}

void ConstructorEscuela::conectaFlexible(int i, int nconflex, int nivel, const char* sesicon) {
  Lineas[i].NCONFLEX = static_cast<int16_t>(nconflex);
  Lineas[i].NIVELCON = static_cast<int16_t>(nivel);
  CopiaTexto(Lineas[i].SESICON, sesicon);
}

void ConstructorEscuela::cuadricula(HorarioEntidad& entidad, int dia, const char* texto) {
  const int inicio = dia * 2 * NumHoras;
  for (int k = 0; texto[k] != 0 && inicio + k < CELDAS_SEMANA; ++k)
    entidad.Cuadricula[inicio + k] = texto[k];
}

void ConstructorEscuela::cuadriculaLinea(int i, int dia, const char* texto) {
  const int inicio = dia * 2 * NumHoras;
  for (int k = 0; texto[k] != 0 && inicio + k < CELDAS_SEMANA; ++k)
    Lineas[i].Cuadricula[inicio + k] = texto[k];
}

void ConstructorEscuela::llena(char* cuadricula, char codigo) {
  std::memset(cuadricula, codigo, CELDAS_SEMANA);
}

int ConstructorEscuela::asigProf(const char* asig, const char* nivel, const char* curso,
                                 std::initializer_list<std::pair<const char*, int>> profesores) {
  int i = Libre(AsigProfs, CapAsigProf);
  RegAsigProf& r = AsigProfs[i];
  r.ID = i;
  CopiaTexto(r.ASIG, asig);
  CopiaTexto(r.NIVEL, nivel);
  CopiaTexto(r.CURSO, curso);
  r.IdAsig = BuscaNomAsig(asig, -1);
  int k = 0;
  for (const auto& [prof, grupos] : profesores) {
    if (k >= PROFES_POR_ASIG) break;
    CopiaTexto(r.PR[k], prof);
    CuentaBusqueda = &NumProfes;
    r.IdsProf[k] = BuscaEntidad(Profes, prof, -1);
    r.NGR[k] = static_cast<uint8_t>(grupos);
    ++k;
  }
  if (i + 1 > NumAsigProf) NumAsigProf = i + 1;
  return i;
}

int ConstructorEscuela::claves() {
  ClavesPendientes = 1;
  return AsignaClav();
}

void ConstructorEscuela::resuelveLineas() { prueba::ResuelveLineasPrueba(); }

int ConstructorEscuela::anillo(int l, int unidades) { return prueba::AnadeAnillo(l, unidades); }

int ConstructorEscuela::anilloDeLineas(std::initializer_list<int> lineas) {
  return prueba::AnadeAnilloDeLineas(lineas);
}

}  // namespace zel
