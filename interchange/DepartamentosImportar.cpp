// The import of one department's planning from the departments tool: the
// teachers' group counts go to the department lines and their availability
// to the teachers. Keys are resolved to one teacher or subject each, and
// rows the tool left untouched change nothing.

#include <cstring>
#include <optional>
#include <vector>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteComun.h"
#include "interchange/CamposIntercambio.h"
#include "interchange/Departamentos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "platform/core/SafeFormat.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Cells of the week held in CUAD1; CUAD2 takes those from cell 200 on. EscribirProfe writes the
// same width, and the split below needs CELDAS_SEMANA to be no smaller.
constexpr std::size_t kCeldasCuad1 = 200;

// One row of asigdeprof with its keys as the tool left them; `prof` and `asig` may be shortened
// and go through Resolver before use.
struct Asignacion {
  int fila;  // from 1, for the errors list
  std::string prof, asig, nivel, curso;
  int grupos;
};

struct Disponibilidad {
  int fila;
  std::string abrev, cuad1, cuad2;
};

// The one candidate equal to the key, else the only one beginning with it.
std::optional<std::string> Resolver(const std::string& clave,
                                    const std::vector<std::string>& candidatos) {
  // With the candidates "MAT" and "MATE", the key "MAT" gives "MAT", while "MA" begins both and
  // gives nothing. An empty key can only match an empty candidate.
  std::optional<std::string> unico;
  int prefijos = 0;
  for (const std::string& c : candidatos) {
    // An exact match wins even after several prefixes were counted, which is why the loop does not
    // stop at the second one.
    if (c == clave) return c;
    if (!clave.empty() && c.compare(0, clave.size(), clave) == 0) {
      ++prefijos;
      unico = c;
    }
  }
  if (prefijos == 1) return unico;
  return std::nullopt;
}

// Limiting the candidates to the department lets a short key resolve even if teachers elsewhere
// begin alike. Entries whose ID is SIN_VALOR are passed over.
std::vector<std::string> ProfesoresDe(const std::string& dep) {
  std::vector<std::string> abrevs;
  for (int i = 0; Profes != nullptr && i < NumProfes; ++i)
    if (Profes[i].ID != SIN_VALOR && TextoDe(Profes[i].DEPART) == dep)
      abrevs.push_back(TextoDe(Profes[i].ABREV));
  return abrevs;
}

std::vector<std::string> Asignaturas() {
  std::vector<std::string> abrevs;
  for (int i = 0; NomAsignaturas != nullptr && i < NumNomAsig; ++i)
    if (NomAsignaturas[i].ID != SIN_VALOR) abrevs.push_back(TextoDe(NomAsignaturas[i].ABREV));
  return abrevs;
}

// Gives the index in Profes, or -1. It needs the full abbreviation, so the key must go through
// Resolver first.
int ProfesorPorAbrev(const std::string& abrev) {
  for (int i = 0; Profes != nullptr && i < NumProfes; ++i)
    if (Profes[i].ID != SIN_VALOR && TextoDe(Profes[i].ABREV) == abrev) return i;
  return -1;
}

// A translation of the text must keep the order of the arguments: key, table, row. Each call also
// adds to r.errores.
void ErrorDeClave(const char* clave, const char* defecto, const std::string& valor,
                  const char* tabla, int fila, ResultadoImportacion& r) {
  const std::string texto = safeFormat(Traducir(clave, defecto), defecto, valor, tabla, fila);
  AnadirError(texto.c_str(), tabla, fila, 0);
  ++r.errores;
}

// An unopened table gives an empty list, not an error; ComprobarTablasImportacion is where that
// gets reported.
std::vector<Asignacion> LeerAsignaciones(const dbf::Database& base) {
  std::vector<Asignacion> filas;
  dbf::Cursor t;
  if (!t.open(base, "asigdeprof")) return filas;
  int numero = 0;
  for (t.first(); !t.eof(); t.next()) {
    ++numero;
    filas.push_back({numero, t.fieldAsString("PROF"), t.fieldAsString("ASIG"),
                     t.fieldAsString("NIVEL"), t.fieldAsString("CURSO"),
                     static_cast<int>(t.fieldAsInt("NGRUPOSPROF"))});
  }
  return filas;
}

std::vector<Disponibilidad> LeerDisponibilidades(const dbf::Database& base,
                                                 const std::string& dep) {
  std::vector<Disponibilidad> filas;
  dbf::Cursor t;
  if (!t.open(base, "Profe")) return filas;
  int numero = 0;
  for (t.first(); !t.eof(); t.next()) {
    // Counted before the department filter, so the number in an error is the row's place in the
    // whole table.
    ++numero;
    if (t.fieldAsString("DEPART") != dep) continue;
    filas.push_back(
        {numero, t.fieldAsString("ABREV"), t.fieldAsString("CUAD1"), t.fieldAsString("CUAD2")});
  }
  return filas;
}

// Puts teacher `prof` with `grupos` groups on the first active line of the
// department with that subject, level and course that has him or a free
// slot; true when one took him.
bool Asignar(dbf::Cursor& lineas, const std::string& dep, const Asignacion& a,
             const std::string& prof, const std::string& asig) {
  for (lineas.first(); !lineas.eof(); lineas.next()) {
    if (lineas.fieldAsString("MARCA") != "T" || lineas.fieldAsString("DEPART") != dep ||
        lineas.fieldAsString("ASIG") != asig || lineas.fieldAsString("NIVEL") != a.nivel ||
        lineas.fieldAsString("CURSO") != a.curso)
      continue;
    // The teacher's own slot is looked for first, and a free one only if he has none. With PR1
    // "ANA", PR2 empty and PR3 "LUIS", LUIS stays in slot 3 instead of appearing twice.
    int ranura = -1;
    for (int n = 1; n <= 10 && ranura < 0; ++n)
      if (lineas.fieldAsString("PR" + std::to_string(n)) == prof) ranura = n;
    for (int n = 1; n <= 10 && ranura < 0; ++n)
      if (lineas.fieldAsString("PR" + std::to_string(n)).empty()) ranura = n;
    if (ranura < 0) continue;  // ten other teachers: the next such line
    const std::string n = std::to_string(ranura);
    // The count replaces the one in the slot and is not added to it, so importing the same row
    // again gives the same result.
    if (!lineas.edit() || !lineas.setFieldString("PR" + n, prof) ||
        !lineas.setFieldString("NGR" + n, std::to_string(a.grupos)) || !lineas.post()) {
      lineas.cancel();
      return false;
    }
    LeerRegistroAsigDepart(lineas, static_cast<int>(lineas.fieldAsInt("ID")));
    return true;
  }
  return false;
}

// Works in two steps for each row: both keys are resolved to full abbreviations, then Asignar
// looks for the line. A key that does not resolve is listed as an error and the next row goes on.
void AplicarAsignaciones(const std::vector<Asignacion>& filas, const std::string& dep,
                         ResultadoImportacion& r) {
  if (DataMod == nullptr) return;
  dbf::Cursor lineas;
  if (!lineas.open(DataMod->Database, DataMod->TablaAsigDepart.Archivo())) return;
  const std::vector<std::string> profes = ProfesoresDe(dep);
  const std::vector<std::string> asignaturas = Asignaturas();
  for (const Asignacion& a : filas) {
    // This test comes before the keys are resolved, so a row without groups cannot raise an error
    // about its teacher or subject.
    if (a.prof.empty() || a.grupos == 0) continue;
    const std::optional<std::string> prof = Resolver(a.prof, profes);
    if (!prof) {
      ErrorDeClave("SProfDepartDudoso",
                   "El profesor \"%s\" de la tabla %s (fila %d) no es uno solo del departamento.",
                   a.prof, "asigdeprof", a.fila, r);
      continue;
    }
    const std::optional<std::string> asig = Resolver(a.asig, asignaturas);
    if (!asig) {
      ErrorDeClave("SAsigDepartDudosa",
                   "La asignatura \"%s\" de la tabla %s (fila %d) no es una sola.", a.asig,
                   "asigdeprof", a.fila, r);
      continue;
    }
    if (Asignar(lineas, dep, a, *prof, *asig)) ++r.cambios;
  }
}

// Compares with exactly what EscribirProfe wrote. A single changed cell, or a CUAD1 of another
// length, makes the row count as filled in.
bool EnBlanco(const Disponibilidad& d) {
  return d.cuad1 == std::string(kCeldasCuad1, '.') && d.cuad2.empty();
}

// The teacher's grid with the tool's cells over it; cells the tool did not
// send, or sent as no known code, keep what they held.
void Superponer(char* cuadricula, const Disponibilidad& d) {
  const auto poner = [cuadricula](std::size_t celda, char codigo) {
    // std::strchr also finds the closing null of the list, so a '\0' has to be ruled out apart.
    // The bound keeps a long CUAD2 from writing past the grid.
    if (celda < CELDAS_SEMANA && codigo != '\0' && std::strchr(".pxzado", codigo) != nullptr)
      cuadricula[celda] = codigo;
  };
  for (std::size_t i = 0; i < d.cuad1.size() && i < kCeldasCuad1; ++i) poner(i, d.cuad1[i]);
  // CUAD2 continues where CUAD1 ends: its character 5 is cell 205.
  for (std::size_t i = 0; i < d.cuad2.size(); ++i) poner(kCeldasCuad1 + i, d.cuad2[i]);
}

void AplicarDisponibilidades(const std::vector<Disponibilidad>& filas, const std::string& dep,
                             ResultadoImportacion& r) {
  if (DataMod == nullptr) return;
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  dbf::Cursor tabla;
  if (!tabla.open(DataMod->Database, DataMod->TablaProf.Archivo())) return;
  const std::vector<std::string> profes = ProfesoresDe(dep);
  for (const Disponibilidad& d : filas) {
    if (EnBlanco(d)) continue;
    const std::optional<std::string> abrev = Resolver(d.abrev, profes);
    // One test covers both failures: a key that did not resolve and an abbreviation not found in
    // Profes.
    const int p = abrev ? ProfesorPorAbrev(*abrev) : -1;
    if (p < 0) {
      ErrorDeClave("SProfDepartDudoso",
                   "El profesor \"%s\" de la tabla %s (fila %d) no es uno solo del departamento.",
                   d.abrev, "Profe", d.fila, r);
      continue;
    }
    // The grid in memory is merged first and the table is then written from it, so cells the tool
    // did not send are stored with the values they had.
    Superponer(Profes[p].Cuadricula, d);
    const std::string celdas(Profes[p].Cuadricula, CELDAS_SEMANA);
    // The walk does not stop at the first match: every record with this abbreviation gets the
    // grid. A record that fails is cancelled and the rest go on.
    for (tabla.first(); !tabla.eof(); tabla.next()) {
      if (tabla.fieldAsString("ABREV") != *abrev) continue;
      if (!tabla.edit() || !tabla.setFieldString("CUAD1", celdas.substr(0, kCeldasCuad1)) ||
          !tabla.setFieldString("CUAD2", celdas.substr(kCeldasCuad1)) || !tabla.post())
        tabla.cancel();
    }
    ++r.cambios;
  }
}

}  // namespace

// Meant to run before AplicarTablasDepartamento, whose readers take a table that does not open for
// an empty one. It checks the folder it is given, while the import reads CarpetaDepartamentos().
dbf::Status ComprobarTablasImportacion(const std::string& carpeta) {
  const dbf::Database base(carpeta);
  if (dbf::Status bien = ComprobarCamposTabla(base, "asigdeprof",
                                              {"PROF", "ASIG", "NIVEL", "CURSO", "NGRUPOSPROF"});
      !bien)
    return bien;
  return ComprobarCamposTabla(base, "Profe", {"ABREV", "DEPART", "CUAD1", "CUAD2"});
}

// Each table is read whole into memory before its rows are applied. Both steps add to the same
// result, so its counts cover groups and availability together.
ResultadoImportacion AplicarTablasDepartamento(const std::string& dep) {
  ResultadoImportacion r;
  const dbf::Database base(CarpetaDepartamentos());
  AplicarAsignaciones(LeerAsignaciones(base), dep, r);
  AplicarDisponibilidades(LeerDisponibilidades(base, dep), dep, r);
  // An import that changed nothing leaves the document unmarked.
  if (r.cambios > 0) {
    DocumentoEnCurso.DatosModificados();
    DatosModificados = 1;
  }
  return r;
}

}  // namespace zel
