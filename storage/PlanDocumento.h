#pragma once
// Checks a whole document image before anything of it reaches the model.
//
// The reader loads the file into memory and has it planned here: the header
// is parsed, every count is held against the capacities, the position of
// every block is worked out and the sizes must add up to the file's length
// exactly, and the references that other code follows blindly (ring links,
// entity and line indices, connection numbers, matrix sizes) are checked. Only
// a document that passes is copied into the model, so a damaged file is
// refused with the model as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "storage/FormatoDocumento.h"

namespace zel::lectura {

enum class Fallo {
  Ninguno,
  Incompatible,  // not a document, or a version this reader does not know
  NoCabe,        // a count beyond the capacities
  Danado,        // truncated, sizes that do not add up, references out of range
};

// The header numbers, in file order.
enum NumeroCabecera {
  kNumDias,
  kNumHoras,
  kNumNomAsig,
  kNumGrupos,
  kNumProfes,
  kNumAulas,
  kNumLineas,
  kNumAsigProf,
  kUltimaSesion,
  kNumTextosLibres,
  kCorte1,
  kCorte2,
  kCorte3,
  kCorte4,
  kCorte5,
  kCorte6,
  kMaxHDiaDefecto,
  kMinHDiaDefecto,
  kMediasHoras,
  kSesionesEnMitadHora,
  kUsarVistaPrGrAs,
  kUsarProfIndet,
  kUsarAulaIndet,
  kUsarConexFlex,
  kUsarMacrosPref,
  kNoNuevosNombres,
  kNumAsigDepart,
};

struct Cabecera {
  char firma[TAM_VERSION_ARCHIVO];  // the signature token, cut to the buffer
  char letra;                       // its ninth character, 0 when shorter
  int32_t numeros[formato::NUMEROS_CABECERA];
  size_t inicioBloques;  // first byte after the header
};

// Reads the signature token. Incompatible when it does not begin with
// "TALUMA-V" (any letter case) or its version letter is below '2'.
Fallo LeerFirma(const std::vector<uint8_t>& datos, Cabecera& cabecera);
// Reads the signature and the thirty numbers, then skips the one byte that
// separates the header from the first block.
Fallo LeerCabecera(const std::vector<uint8_t>& datos, Cabecera& cabecera);
// The same for a header of `cuantos` numbers (at most thirty), as the early
// versions write it. Fewer numbers than that, or no byte after the last one,
// is a damaged file.
Fallo LeerCabeceraDe(const std::vector<uint8_t>& datos, Cabecera& cabecera, int cuantos);

// Blocks of a document, numbered as they follow each other in the file.
enum Bloque {
  kBloqueNomAsig = 1,
  kBloqueGrupos,
  kBloqueProfes,
  kBloqueAulas,
  kBloqueLineas,
  kBloqueAsigProf,
  kBloqueAsigDepart,
  kBloqueConexiones,
  kBloqueMatrices,
  kBloqueComentariosDatos,
  kBloqueSesiones,
  kBloqueComentariosSolucion,
  kBloqueTextosLibres,
  kBloqueNotas,
  kFinBloques,
};

struct Plan {
  Cabecera cabecera;
  const formato::Disposicion* disposicion = nullptr;
  size_t inicio[kFinBloques + 1] = {};  // inicio[b]: first byte of block b
  int notasEnArchivo = 0;               // whole note records after the free texts
};

// Tells the planner why a document was refused ("SArchivNoComp",
// "SArchivNoCabe" or "SArchivDanado" with the path); nothing for Ninguno.
void MostrarFallo(Fallo fallo, const std::string& ruta);

// Whether the reader takes session `s` of a stack whose last index is
// `ultima`: references inside the capacities or a sentinel, a successor
// inside the stack, and a length of at least one cell when it belongs to a
// line. Every other reader of sessions holds them to the same rule, so that
// nothing it accepts is saved into a document this reader refuses.
bool SesionValida(const Sesion& s, int ultima);

// Plans a document of version 'H' to 'O'. On success every block lies inside
// `datos` and every record can be decoded and stored without a further check.
Fallo PlanificarDocumento(const std::vector<uint8_t>& datos, Plan& plan);

}  // namespace zel::lectura
