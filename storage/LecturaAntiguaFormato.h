#pragma once
// Record layouts of the documents written by the early versions ('2' to
// 'G'): a header of fifteen numbers, then subject names, groups, teachers and
// rooms (each kind's records, then its grids), lines, teacher-subject lines,
// data comments and connection colours. These documents hold no sessions:
// their timetable lies in a separate solution file.
//
// The whole file is planned first (every count against its capacity, the
// week's shape, every block inside the file); only a planned file is
// decoded into the model, so a damaged one costs the planner nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "storage/FormatoDocumento.h"
#include "storage/PlanDocumento.h"

namespace zel::antiguo {

// The numbers of the header, in file order. The third and fourth pack two
// cuts each: Corte1 + 21 x Corte5 and Corte2 + 21 x Corte6.
enum NumeroAntiguo {
  kDias,
  kHoras,
  kCortes15,
  kCortes26,
  kMaxHDia,
  kMinHDia,
  kNomAsig,
  kGrupos,
  kProfes,
  kAulas,
  kLineas,
  kCorte3,
  kCorte4,
  kMedias,
  kAsigProf,
  kNumerosAntiguos,
};

// What one early version stores: record sizes and optional blocks.
struct DisposicionAntigua {
  char letra = 0;
  int nomAsig = 0;
  int entidad = 0;
  int linea = 0;
  bool rejillaPorHora = false;  // grids of one byte per hour, not per cell
  bool asigProf = false;        // teacher-subject lines ('A' on)
  bool comentarios = false;     // data comments ('4' on)
  bool colores = false;         // connection colours ('D' on)
};

constexpr int TAM_ASIG_PROF_ANTIGUA = 85;
constexpr int TAM_COLOR_CONEXION = 16;

// Blocks of an early document, as they follow each other.
enum BloqueAntiguo {
  kBloqueNombres,
  kBloqueGrupos,
  kBloqueRejillasGrupos,
  kBloqueProfes,
  kBloqueRejillasProfes,
  kBloqueAulas,
  kBloqueRejillasAulas,
  kBloqueLineas,
  kBloqueAsigProfs,
  kBloqueComentarios,
  kBloqueColores,
  kFinAntiguo,
};

struct PlanAntiguo {
  lectura::Cabecera cabecera;
  DisposicionAntigua disposicion;
  int bytesRejilla = 0;                 // bytes of one entity's grid
  size_t inicio[kFinAntiguo + 1] = {};  // inicio[b]: first byte of block b
};

// Plans a document of version '2' to 'G'. Incompatible for another
// signature or version; NoCabe for a count beyond the capacities; Danado
// for a header of fewer than fifteen numbers, a week outside 1 to 7 days or
// 1 to 20 hours, cuts or counts out of range, or a block past the file's end.
lectura::Fallo PlanificarAntiguo(const std::vector<uint8_t>& datos, PlanAntiguo& plan);

// ---- records (the model record is filled over the emptied one)

// `indice` is the record's index; subject names without colours take the
// palette colour of their index.
void DecodificaNomAsigAntigua(const uint8_t* p, const DisposicionAntigua& d, int indice,
                              NomAsig& r);
// The record without its grid. Groups of versions '2' to '8' drop their
// name, those of version '9' split it into level, course and group, and a
// group left without level, course and group takes them from its
// abbreviation. The occupancy pointer of `r` is kept.
void DecodificaEntidadAntigua(const uint8_t* p, const DisposicionAntigua& d,
                              formato::ClaseEntidad clase, int indice, HorarioEntidad& r);
// One entity's grid: a byte per cell, or a byte per hour that fills both
// cells of its hour. Cells past the week stay '.'.
void DecodificaRejillaAntigua(const uint8_t* p, const PlanAntiguo& plan, char* cuadricula);
// The texts and numbers of a line; its indices are looked up by the caller.
void DecodificaLineaAntigua(const uint8_t* p, const DisposicionAntigua& d, int indice,
                            LineaAsig& r);

// A teacher-subject line as stored: abbreviations the reader looks up.
struct AsigProfAntigua {
  char asig[6];
  char nivel[6];
  char curso[4];
  char profes[PROFES_POR_ASIG][6];
  uint8_t grupos[PROFES_POR_ASIG];
};
void DecodificaAsigProfAntigua(const uint8_t* p, AsigProfAntigua& r);

// Level, course and group of a group from its abbreviation of 1 to 4
// characters ("1ESA": level "1E", course "S", group "A").
void PartesDeAbreviatura(HorarioEntidad& grupo);

// Reads a whole early document or solution file; one that cannot be read is
// told, naming it.
[[nodiscard]] bool CargarArchivoAntiguo(const std::string& ruta, std::vector<uint8_t>& datos);

// The entity named `texto` among `entidades`, looked up over the `cuenta`
// records in use (the early files name entities by abbreviation); none for
// an empty text.
int BuscarAbreviaturaAntigua(const HorarioEntidad* entidades, int* cuenta, const char* texto);

}  // namespace zel::antiguo
