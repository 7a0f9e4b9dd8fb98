/*
 * Converts model records to and from the fixed-size byte records of a document. For the current
 * version one table per record type pairs fields with offsets and drives both the writer and the
 * reader, so a changed entry affects both. Five readers also take the stored size: the current
 * size selects the table, another size leads to the hand-written offsets of older layouts.
 * DisposicionDe gives those sizes for a version letter. The caller has to supply a buffer that
 * holds the whole record.
 */
#include "storage/FormatoDocumento.h"

#include <cstring>

#include "storage/BytesLE.h"
#include "storage/CamposRegistro.h"

namespace zel::formato {

using namespace zel::bytes;

namespace {

constexpr Disposicion kDisposiciones[] = {
    {'H', 72, 432, 156, 136, 0, false, true},
    {'I', 72, 432, 156, 136, 0, false, false},
    {'J', 72, 432, 156, 136, 0, false, false},
    {'K', 76, 440, 168, 136, 0, true, false},
    {'L', 76, 440, 168, 136, 500, true, false},
    {'M', 76, 440, 188, 136, 500, true, false},
    {'N', 76, 440, 188, 136, 500, true, false},
    {'O', TAM_NOM_ASIG, TAM_ENTIDAD, TAM_LINEA, TAM_ASIG_PROF, TAM_ASIG_DEPART, true, false},
};

// Sets what the older line layouts do not supply: no activity index and a grid of '.'. A current
// record overwrites both from its table.
void LimpiaLinea(LineaAsig& r) {
  std::memset(&r, 0, sizeof r);
  r.IdActiv = SIN_VALOR;
  std::memset(r.Cuadricula, '.', sizeof r.Cuadricula);
}

}  // namespace

const Disposicion* DisposicionDe(char letra) {
  for (const Disposicion& d : kDisposiciones)
    if (d.letra == letra) return &d;
  return nullptr;
}

// ------------------------------------------------------------------ the records
// Each table below is the one description of a record of the current
// version: the writer packs every field at its offset, and the reader of
// the current version unpacks the same fields from the same offsets. The
// readers of older versions keep their own offsets further down.

namespace {

constexpr CampoRegistro<NomAsig> kNomAsig[] = {
    E32<&NomAsig::ID>(0),           Texto<&NomAsig::NOMBRE>(4),     Texto<&NomAsig::ABREV>(85),
    Texto<&NomAsig::ABREV8>(96),    E8<&NomAsig::POND>(107),        E32<&NomAsig::COLORFONDO>(108),
    E32<&NomAsig::ESTILOFOND>(112), E32<&NomAsig::COLORFUENT>(116), E32<&NomAsig::ACTIV>(120),
};

// Cuadricula runs from 230 up to 516, which leaves 286 bytes, the same room the older layout has
// between 146 and 432. Ocupacion is a pointer into memory and has no entry, so it is not stored.
constexpr CampoRegistro<HorarioEntidad> kEntidad[] = {
    E32<&HorarioEntidad::ID>(0),
    E32<&HorarioEntidad::N>(4),
    Texto<&HorarioEntidad::NOMBRE>(8),
    Texto<&HorarioEntidad::ABREV>(89),
    E32<&HorarioEntidad::MAXHDIA>(100),
    E32<&HorarioEntidad::MINHDIA>(104),
    Texto<&HorarioEntidad::DESCRIP>(108),
    Texto<&HorarioEntidad::CodigoPref>(189),
    Bytes<&HorarioEntidad::Cuadricula>(230),
    E32<&HorarioEntidad::Reservado1>(516),
    E32<&HorarioEntidad::Reservado2>(520),
};

// Gaps between offsets belong to no field, such as byte 161 between TIPO and NCON; the writer's
// memset makes them zero.
constexpr CampoRegistro<LineaAsig> kLinea[] = {
    E32<&LineaAsig::ID>(0),
    Texto<&LineaAsig::ASIG>(4),
    Texto<&LineaAsig::GRUP>(15),
    Texto<&LineaAsig::PROF>(26),
    Texto<&LineaAsig::AULA0>(37),
    Texto<&LineaAsig::AULA1>(48),
    Texto<&LineaAsig::AULA2>(59),
    Texto<&LineaAsig::AULA3>(70),
    Texto<&LineaAsig::AULA4>(81),
    Texto<&LineaAsig::ACTIV>(92),
    E32<&LineaAsig::IdAsig>(104),
    E32<&LineaAsig::IdGrupo>(108),
    E32<&LineaAsig::IdProf>(112),
    E32<&LineaAsig::IdAula>(116),
    E32<&LineaAsig::IdActiv>(120),
    E8<&LineaAsig::EDIFICIO>(124),
    Texto<&LineaAsig::NHORAS>(125),
    Texto<&LineaAsig::SESI>(129),
    E16<&LineaAsig::NALUM>(158),
    E8<&LineaAsig::TIPO>(160),
    E16<&LineaAsig::NCON>(162),
    E16<&LineaAsig::NCONFLEX>(164),
    E8<&LineaAsig::ReservadoLinea>(166),
    E16<&LineaAsig::NIVELCON>(168),
    Texto<&LineaAsig::SESICON>(170),
    Texto<&LineaAsig::CodigoPref>(199),
    Bytes<&LineaAsig::Cuadricula>(240),
};

// The second template argument is the distance in bytes between array elements. For teacher 2 that
// puts the index at 32 + 2*4 = 40, the text at 72 + 2*11 = 94 and NGR at 182 + 2 = 184. The ranges
// leave room for ten teachers.
constexpr CampoRegistro<RegAsigProf> kAsigProf[] = {
    E32<&RegAsigProf::ID>(0),
    E32<&RegAsigProf::IdAsig>(4),
    Texto<&RegAsigProf::ASIG>(8),
    Texto<&RegAsigProf::NIVEL>(19),
    Texto<&RegAsigProf::CURSO>(25),
    E32s<&RegAsigProf::IdsProf, 4>(32),
    Textos<&RegAsigProf::PR, 11>(72),
    E8s<&RegAsigProf::NGR, 1>(182),
    E8s<&RegAsigProf::UsosProf, 1>(192),
};

constexpr CampoRegistro<RegAsigDepart> kAsigDepart[] = {
    E32<&RegAsigDepart::ID>(0),
    E8<&RegAsigDepart::MARCA>(4),
    Texto<&RegAsigDepart::DEPART>(5),
    E32<&RegAsigDepart::IdAsig>(48),
    Texto<&RegAsigDepart::ASIG>(52),
    Texto<&RegAsigDepart::NIVEL>(63),
    Texto<&RegAsigDepart::CURSO>(69),
    Texto<&RegAsigDepart::NHORAS>(73),
    Texto<&RegAsigDepart::SESI>(77),
    E8<&RegAsigDepart::TIPO>(106),
    E32<&RegAsigDepart::NGRUPOS>(108),
    E32<&RegAsigDepart::THORAS>(112),
    Texto<&RegAsigDepart::GRUPOS>(116),
    E8<&RegAsigDepart::PROFINDET>(157),
    E32s<&RegAsigDepart::IdsProf, 4>(160),
    Textos<&RegAsigDepart::PR, 11>(200),
    E32s<&RegAsigDepart::NGR, 4>(312),
    Textos<&RegAsigDepart::GR, 21>(352),
};

// Miembros and Matriz are pointers and are not stored. FilasAlmacenadas and ColumnasAlmacenadas
// read offsets 24 and 28 on their own, so moving either field means changing them too.
constexpr CampoRegistro<Conexion> kConexion[] = {
    E32<&Conexion::COLORFONDO>(4),    E32<&Conexion::ESTILOFOND>(8), E32<&Conexion::COLORFUENT>(12),
    E32<&Conexion::TipoConexion>(16), E32<&Conexion::Filas>(24),     E32<&Conexion::Columnas>(28),
};

constexpr CampoRegistro<CeldaConexion> kCeldaConexion[] = {
    E32<&CeldaConexion::Linea>(0),           E8<&CeldaConexion::Duracion>(4),
    E16<&CeldaConexion::Pieza>(6),           E16<&CeldaConexion::NumPiezas>(8),
    E16<&CeldaConexion::Desplazamiento>(10), E16<&CeldaConexion::NumConexion>(12),
    E16<&CeldaConexion::IdPieza>(14),        E32<&CeldaConexion::Celda>(16),
    E32<&CeldaConexion::SesionPuesta>(20),
};

// Only the fixed and marked flags of a session are stored.
constexpr CampoRegistro<Sesion> kMarcas = {
    56, [](const Sesion& r, uint8_t* p) { Pon8(p, r.Marcas & (MARCA_FIJA | MARCA_MARCADA)); },
    [](const uint8_t* p, Sesion& r) {
      // Masked again on reading, so other bits that a document holds at this offset do not turn
      // into session flags.
      r.Marcas = static_cast<uint8_t>(Toma8(p) & (MARCA_FIJA | MARCA_MARCADA));
    }};

constexpr CampoRegistro<Sesion> kSesion[] = {
    E32<&Sesion::Linea>(0),
    E32<&Sesion::Asig>(4),
    E32<&Sesion::Grupo>(8),
    E32<&Sesion::Prof>(12),
    E32<&Sesion::ProfElegido>(16),
    E32<&Sesion::ProfElegidoGuardado>(20),
    E32<&Sesion::Aula>(24),
    E32<&Sesion::AulaElegida>(28),
    E32<&Sesion::AulaElegidaGuardada>(32),
    E32<&Sesion::GrupoReasig>(36),
    E32<&Sesion::ProfReasig>(40),
    E32<&Sesion::AulaReasig>(44),
    E32<&Sesion::IndiceAsigProf>(48),
    E32<&Sesion::Siguiente>(52),
    kMarcas,
    E32<&Sesion::Celda>(60),
    E8<&Sesion::Duracion>(64),
    E32<&Sesion::NALUM>(68),
    E8<&Sesion::TIPO>(72),
    E16<&Sesion::Desplazamiento>(74),
    E16<&Sesion::Pieza>(76),
    E16<&Sesion::NumPiezas>(78),
    E16<&Sesion::IdPieza>(80),
    E8<&Sesion::EDIFICIO>(82),
    E16<&Sesion::NCON>(84),
    E16<&Sesion::NCONFLEX>(86),
    E16<&Sesion::NIVELCON>(88),
    E8<&Sesion::Disgregada>(90),
    E8<&Sesion::Fila>(91),
    E8<&Sesion::Columna>(92),
    E32<&Sesion::Auxiliar>(96),
};

void TomaRenglones(TextoLibre& r, const uint8_t* p) {
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k)
    TomaTexto(r.Renglones[k], ANCHO_RENGLON, p + ANCHO_RENGLON * k, ANCHO_RENGLON);
}

// The lines of a free text are stored as they stand and read back each with
// a terminator.
constexpr CampoRegistro<TextoLibre> kRenglones = {
    16, [](const TextoLibre& r, uint8_t* p) { PonBytes(p, r.Renglones, sizeof r.Renglones); },
    [](const uint8_t* p, TextoLibre& r) { TomaRenglones(r, p); }};

constexpr CampoRegistro<TextoLibre> kTextoLibre[] = {
    E16<&TextoLibre::Celda>(0),
    E32<&TextoLibre::Prof>(4),
    E32<&TextoLibre::Grupo>(8),
    E32<&TextoLibre::Aula>(12),
    kRenglones,
};

constexpr CampoRegistro<NotaEntidad> kNota[] = {
    E8<&NotaEntidad::Clase>(0),
    E32<&NotaEntidad::Entidad>(4),
    Texto<&NotaEntidad::Texto>(8),
};

}  // namespace

// ------------------------------------------------------------------ writing

void CodificaNomAsig(const NomAsig& r, uint8_t* p) {
  // Cleared first because the table writes only its fields: the gaps would otherwise carry
  // whatever the buffer held before, and equal records could give different bytes. The other
  // writers do the same.
  std::memset(p, 0, TAM_NOM_ASIG);
  CodificaCampos(kNomAsig, r, p);
}

void CodificaEntidad(const HorarioEntidad& r, uint8_t* p) {
  std::memset(p, 0, TAM_ENTIDAD);
  CodificaCampos(kEntidad, r, p);
}

void CodificaLinea(const LineaAsig& r, uint8_t* p) {
  std::memset(p, 0, TAM_LINEA);
  CodificaCampos(kLinea, r, p);
}

void CodificaAsigProf(const RegAsigProf& r, uint8_t* p) {
  std::memset(p, 0, TAM_ASIG_PROF);
  CodificaCampos(kAsigProf, r, p);
}

void CodificaAsigDepart(const RegAsigDepart& r, uint8_t* p) {
  std::memset(p, 0, TAM_ASIG_DEPART);
  CodificaCampos(kAsigDepart, r, p);
}

void CodificaConexion(const Conexion& r, int32_t filas, int32_t columnas, uint8_t* p) {
  std::memset(p, 0, TAM_CONEXION);
  // Works on a copy, so the stored dimensions can differ from the record's own Filas and Columnas
  // without changing the caller's object.
  Conexion guardada = r;
  guardada.Filas = filas;
  guardada.Columnas = columnas;
  CodificaCampos(kConexion, guardada, p);
}

void CodificaCeldaConexion(const CeldaConexion& r, uint8_t* p) {
  std::memset(p, 0, TAM_CELDA_CONEXION);
  CodificaCampos(kCeldaConexion, r, p);
}

void CodificaSesion(const Sesion& r, uint8_t* p) {
  std::memset(p, 0, TAM_SESION);
  CodificaCampos(kSesion, r, p);
}

void CodificaTextoLibre(const TextoLibre& r, uint8_t* p) {
  std::memset(p, 0, TAM_TEXTO_LIBRE);
  CodificaCampos(kTextoLibre, r, p);
}

void CodificaNota(const NotaEntidad& r, uint8_t* p) {
  std::memset(p, 0, TAM_NOTA_ENTIDAD);
  CodificaCampos(kNota, r, p);
}

// ------------------------------------------------------------------ reading

void DecodificaNomAsig(const uint8_t* p, int tam, NomAsig& r) {
  std::memset(&r, 0, sizeof r);
  r.ID = Toma32(p);
  if (tam == TAM_NOM_ASIG) {
    DecodificaCampos(kNomAsig, p, r);
    return;
  }
  // Older texts are narrower and sit back to back: 4 + 41 = 45 for ABREV, 45 + 5 = 50 for ABREV8,
  // 50 + 9 = 59 for POND.
  TomaCampo(r.NOMBRE, p + 4, 41);
  TomaCampo(r.ABREV, p + 45, 5);
  TomaCampo(r.ABREV8, p + 50, 9);
  r.POND = Toma8(p + 59);
  r.COLORFONDO = Toma32(p + 60);
  r.ESTILOFOND = Toma32(p + 64);
  r.COLORFUENT = Toma32(p + 68);
  // A 72-byte record ends right before offset 72, so reading there would run past it; the field is
  // present only from 76 bytes on.
  r.ACTIV = tam >= 76 ? Toma32(p + 72) : 0;
}

namespace {

// Every text of the two areas ends in a terminator, whatever the file held.
void TerminaAreas(ClaseEntidad clase, HorarioEntidad& r) {
  // Needed after the raw copies in DecodificaEntidad. Beyond the four common texts only those of
  // the given kind are closed, so clase has to be the record's real kind.
  r.NOMBRE[sizeof r.NOMBRE - 1] = '\0';
  r.DESCRIP[sizeof r.DESCRIP - 1] = '\0';
  r.ABREV[sizeof r.ABREV - 1] = '\0';
  r.CodigoPref[sizeof r.CodigoPref - 1] = '\0';
  switch (clase) {
    case ClaseEntidad::Grupo:
      r.TURNO[sizeof r.TURNO - 1] = '\0';
      r.NIVEL[sizeof r.NIVEL - 1] = '\0';
      r.CURSO[sizeof r.CURSO - 1] = '\0';
      r.GRUPO[sizeof r.GRUPO - 1] = '\0';
      r.TUTOR[sizeof r.TUTOR - 1] = '\0';
      break;
    case ClaseEntidad::Profesor:
      r.DEPART[sizeof r.DEPART - 1] = '\0';
      break;
    case ClaseEntidad::Aula:
      r.EDIFICIO[sizeof r.EDIFICIO - 1] = '\0';
      break;
  }
}

}  // namespace

void DecodificaEntidad(const uint8_t* p, int tam, ClaseEntidad clase, HorarioEntidad& r) {
  // The occupancy pointer belongs to the array in memory, not to the document, and is carried over
  // the memset. The caller must therefore pass a record whose Ocupacion is already set or null,
  // not an uninitialized one.
  int32_t* const ocupacion = r.Ocupacion;
  std::memset(&r, 0, sizeof r);
  r.Ocupacion = ocupacion;
  r.ID = Toma32(p);
  r.N = Toma32(p + 4);
  if (tam == TAM_ENTIDAD) {
    DecodificaCampos(kEntidad, p, r);
  } else {
    std::memcpy(r.NOMBRE, p + 8, 40);
    std::memcpy(r.ABREV, p + 49, 4);
    r.MAXHDIA = Toma32(p + 56);
    r.MINHDIA = Toma32(p + 60);
    std::memcpy(r.DESCRIP, p + 64, 41);
    std::memcpy(r.CodigoPref, p + 105, 41);
    std::memcpy(r.Cuadricula, p + 146, sizeof r.Cuadricula);
    // The grid has to end by 432, the whole size of the shortest layout; 440-byte records append
    // these two values after it.
    if (tam >= 440) {
      r.Reservado1 = Toma32(p + 432);
      r.Reservado2 = Toma32(p + 436);
    }
  }
  TerminaAreas(clase, r);
}

void DecodificaLinea(const uint8_t* p, int tam, LineaAsig& r) {
  LimpiaLinea(r);
  r.ID = Toma32(p);
  if (tam == TAM_LINEA) {
    DecodificaCampos(kLinea, p, r);
    return;
  }
  TomaCampo(r.ASIG, p + 4, 5);
  TomaCampo(r.GRUP, p + 9, 5);
  TomaCampo(r.PROF, p + 14, 5);
  TomaCampo(r.AULA0, p + 19, 5);
  // In each layout CodigoPref ends 75 + 41 = 116 bytes after e, exactly at the record's end: 40 +
  // 116 = 156, 52 + 116 = 168, 72 + 116 = 188. Only the 188-byte layout supplies the four extra
  // rooms; in the others they stay empty.
  int e = 40;  // offset of EDIFICIO; every later field follows it
  if (tam == 188) {
    TomaCampo(r.AULA1, p + 24, 5);
    TomaCampo(r.AULA2, p + 29, 5);
    TomaCampo(r.AULA3, p + 34, 5);
    TomaCampo(r.AULA4, p + 39, 5);
    e = 72;
  } else if (tam == 168) {
    e = 52;
  }
  // For an older record these four come out as 0 whatever the bytes hold, so a 0 here is not a
  // resolved reference to record 0. The abbreviations read above are what identify the subject,
  // group, teacher and room.
  r.IdAsig = r.IdGrupo = r.IdProf = r.IdAula = 0;
  r.EDIFICIO = static_cast<char>(Toma8(p + e));
  TomaCampo(r.NHORAS, p + e + 1, 4);
  TomaCampo(r.SESI, p + e + 5, 29);
  r.NALUM = Toma16(p + e + 34);
  r.TIPO = static_cast<char>(Toma8(p + e + 36));
  r.NCON = Toma16(p + e + 38);
  r.NCONFLEX = Toma16(p + e + 40);
  r.ReservadoLinea = Toma8(p + e + 42);
  r.NIVELCON = Toma16(p + e + 44);
  TomaCampo(r.SESICON, p + e + 46, 29);
  TomaCampo(r.CodigoPref, p + e + 75, 41);
}

void DecodificaAsigProf(const uint8_t* p, int tam, RegAsigProf& r) {
  std::memset(&r, 0, sizeof r);
  if (tam == TAM_ASIG_PROF) {
    DecodificaCampos(kAsigProf, p, r);
    return;
  }
  r.ID = Toma32(p);
  r.IdAsig = Toma32(p + 4);
  TomaCampo(r.ASIG, p + 8, 5);
  TomaCampo(r.NIVEL, p + 13);
  TomaCampo(r.CURSO, p + 19);
  // The ten-element arrays follow one another: 24 + 40 = 64, 64 + 50 = 114, 114 + 10 = 124.
  // Teacher 3 has its index at 36, its text at 79, NGR at 117 and UsosProf at 127.
  const int ids = 24, prs = 64, ngr = 114, usos = 124, anchoPr = 5;
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    r.IdsProf[k] = Toma32(p + ids + 4 * k);
    TomaCampo(r.PR[k], p + prs + anchoPr * k, anchoPr);
    r.NGR[k] = Toma8(p + ngr + k);
    r.UsosProf[k] = Toma8(p + usos + k);
  }
}

void DecodificaAsigDepart(const uint8_t* p, int tam, RegAsigDepart& r) {
  std::memset(&r, 0, sizeof r);
  if (tam == TAM_ASIG_DEPART) {
    DecodificaCampos(kAsigDepart, p, r);
    return;
  }
  r.ID = Toma32(p);
  r.MARCA = Toma8(p + 4);
  r.IdAsig = Toma32(p + 48);
  TomaCampo(r.ASIG, p + 52, 5);
  TomaCampo(r.NIVEL, p + 57);
  TomaCampo(r.CURSO, p + 63);
  TomaCampo(r.NHORAS, p + 67);
  TomaCampo(r.SESI, p + 71);
  r.TIPO = static_cast<char>(Toma8(p + 100));
  r.NGRUPOS = Toma32(p + 104);
  r.THORAS = Toma32(p + 108);
  TomaCampo(r.GRUPOS, p + 112);
  r.PROFINDET = Toma8(p + 153);
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    r.IdsProf[k] = Toma32(p + 156 + 4 * k);
    TomaCampo(r.PR[k], p + 196 + 5 * k, 5);
    r.NGR[k] = Toma32(p + 248 + 4 * k);
    TomaCampo(r.GR[k], p + 288 + 21 * k, 11);
  }
}

void DecodificaConexion(const uint8_t* p, Conexion& r) {
  // The old pointers are overwritten, not freed, so r must not hold the last reference to live
  // storage. Filas and Columnas come back filled while Matriz is null, so storage has to be
  // allocated before they serve as bounds.
  r.Miembros = nullptr;
  r.Matriz = nullptr;
  DecodificaCampos(kConexion, p, r);
}

int32_t FilasAlmacenadas(const uint8_t* p) { return Toma32(p + 24); }
int32_t ColumnasAlmacenadas(const uint8_t* p) { return Toma32(p + 28); }

void DecodificaCeldaConexion(const uint8_t* p, CeldaConexion& r) {
  DecodificaCampos(kCeldaConexion, p, r);
}

void DecodificaSesion(const uint8_t* p, Sesion& r) {
  // Clears the flags that are not stored, along with the other members outside the table.
  std::memset(&r, 0, sizeof r);
  DecodificaCampos(kSesion, p, r);
}

void DecodificaTextoLibre(const uint8_t* p, TextoLibre& r) {
  std::memset(&r, 0, sizeof r);
  DecodificaCampos(kTextoLibre, p, r);
}

void DecodificaTextoLibreAntiguo(const uint8_t* p, TextoLibre& r, char abrevProf[6],
                                 char abrevGrupo[6], char abrevAula[6]) {
  std::memset(&r, 0, sizeof r);
  r.Celda = Toma16(p + 0);
  // This layout names the entities by abbreviation, not by index. The three texts go back to the
  // caller in buffers of five characters plus a terminator, and the indices stay SIN_VALOR until
  // the caller resolves them.
  r.Prof = r.Grupo = r.Aula = SIN_VALOR;
  TomaTexto(abrevProf, 6, p + 2, 5);
  TomaTexto(abrevGrupo, 6, p + 7, 5);
  TomaTexto(abrevAula, 6, p + 12, 5);
  TomaRenglones(r, p + 17);
}

void DecodificaNota(const uint8_t* p, NotaEntidad& r) {
  std::memset(&r, 0, sizeof r);
  DecodificaCampos(kNota, p, r);
}

}  // namespace zel::formato
