#pragma once
// Record layouts of the document file (".DAT"), versions 'H' to 'O'.
//
// The file is a text header (signature and thirty numbers) followed by
// fourteen binary blocks of fixed-size records, little-endian, nothing between
// them. The program writes version 'O' only; older versions differ in the
// sizes of some records (shorter texts, fields that came later) and in which
// blocks they carry. Each record is packed and unpacked field by field at the
// offsets of its version.

#include <cstdint>

#include "model/Modelo.h"

namespace zel::formato {

// The signature written into every document and settings file.
inline constexpr char FIRMA_DATOS[] = "TALUMA-VO.00E";
inline constexpr char PREFIJO_FIRMA[] = "TALUMA-V";  // the part every version shares
constexpr int NUMEROS_CABECERA = 30;

// Record sizes of the current version.
constexpr int TAM_NOM_ASIG = 124;
constexpr int TAM_ENTIDAD = 524;
constexpr int TAM_LINEA = 520;
constexpr int TAM_ASIG_PROF = 204;
constexpr int TAM_ASIG_DEPART = 564;
constexpr int TAM_CONEXION = 32;
constexpr int TAM_CELDA_CONEXION = 24;
constexpr int TAM_BLOQUE_COMENTARIOS = 1200;
constexpr int TAM_SESION = 100;
constexpr int TAM_TEXTO_LIBRE = 148;
constexpr int TAM_NOTA_ENTIDAD = 308;

// What one version letter stores: record sizes and optional blocks.
struct Disposicion {
  char letra;
  int nomAsig;
  int entidad;
  int linea;
  int asigProf;
  int asigDepart;          // 0: the block of department lines is absent
  bool matrices;           // the block of connection matrices is present
  bool textoLibreAntiguo;  // free texts name their entities by abbreviation
};

// The layout of version `letra` ('H' to 'O'); null for any other letter.
const Disposicion* DisposicionDe(char letra);

enum class ClaseEntidad { Grupo, Profesor, Aula };

// ---- writing (current version)
void CodificaNomAsig(const NomAsig& r, uint8_t* p);
void CodificaEntidad(const HorarioEntidad& r, uint8_t* p);
void CodificaLinea(const LineaAsig& r, uint8_t* p);
void CodificaAsigProf(const RegAsigProf& r, uint8_t* p);
void CodificaAsigDepart(const RegAsigDepart& r, uint8_t* p);
// `columnas` is the stored column count, which the writer works out.
void CodificaConexion(const Conexion& r, int32_t filas, int32_t columnas, uint8_t* p);
void CodificaCeldaConexion(const CeldaConexion& r, uint8_t* p);
void CodificaSesion(const Sesion& r, uint8_t* p);
void CodificaTextoLibre(const TextoLibre& r, uint8_t* p);
void CodificaNota(const NotaEntidad& r, uint8_t* p);

// ---- reading (any version 'H' to 'O'; `tam` is the version's record size)
// The record is cleared, then filled; fields a version lacks get the values
// the current program gives them. Texts always end in a terminator.
void DecodificaNomAsig(const uint8_t* p, int tam, NomAsig& r);
// The occupancy pointer of `r` is kept.
void DecodificaEntidad(const uint8_t* p, int tam, ClaseEntidad clase, HorarioEntidad& r);
void DecodificaLinea(const uint8_t* p, int tam, LineaAsig& r);
void DecodificaAsigProf(const uint8_t* p, int tam, RegAsigProf& r);
void DecodificaAsigDepart(const uint8_t* p, int tam, RegAsigDepart& r);
// Colours, fill style, kind, stored rows and stored columns; pointers cleared.
void DecodificaConexion(const uint8_t* p, Conexion& r);
void DecodificaCeldaConexion(const uint8_t* p, CeldaConexion& r);
void DecodificaSesion(const uint8_t* p, Sesion& r);
void DecodificaTextoLibre(const uint8_t* p, TextoLibre& r);
// Free text of version 'H': the cell and the lines, plus the teacher, group
// and room abbreviations for the caller to look up.
void DecodificaTextoLibreAntiguo(const uint8_t* p, TextoLibre& r, char abrevProf[6],
                                 char abrevGrupo[6], char abrevAula[6]);
void DecodificaNota(const uint8_t* p, NotaEntidad& r);

// A line without a subject is an empty record: every reader keeps it as
// one, with no texts, no references and a free grid.
void VaciaLinea(LineaAsig& l);

// Every cell of the week's grids of `cuenta` entities that holds no grid code
// ('.', 'p', 'x', 'z', 'o', 'a', 'd', and for rooms '0' to '9') becomes '.'.
void LimpiaCuadriculas(HorarioEntidad* entidades, int cuenta, bool aula);

// Stored rows and columns of a connection record, read without decoding it.
int32_t FilasAlmacenadas(const uint8_t* p);
int32_t ColumnasAlmacenadas(const uint8_t* p);

}  // namespace zel::formato
