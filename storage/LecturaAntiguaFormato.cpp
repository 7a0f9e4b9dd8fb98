/*
 * Knows the byte layout of the early document versions and turns their records into the model's
 * structures. The version letter selects record sizes, field offsets and optional blocks;
 * PlanificarAntiguo checks the header numbers against them and works out where each block starts.
 * The decoders then read one record each from a bare pointer, without checking bounds, so they may
 * run only on a plan that ended in Fallo::Ninguno. Texts are copied in the file's own code page,
 * and converting them is left to the caller.
 */
#include "storage/LecturaAntiguaFormato.h"

#include <cstring>

#include "model/Textos.h"
#include "platform/core/BinaryIO.h"
#include "storage/ArchivoDocumento.h"
#include "storage/BytesLE.h"
#include "storage/MensajesAlmacen.h"

namespace zel::antiguo {

using lectura::Fallo;

namespace {

// The early versions: the digits '2' to '9', then the letters 'A' to 'G'.
bool EsVersionAntigua(char letra) {
  // The characters between '9' and 'A' are refused here, so the comparisons by letter below can
  // rely on the digits coming before the letters.
  return (letra >= '2' && letra <= '9') || (letra >= 'A' && letra <= 'G');
}

// The sizes are sums of the fields that DecodificaNomAsigAntigua reads: name 21 or 41 and
// abbreviation 5, then a weight byte (27 or 47), a second abbreviation of 9 from 'C' on (56), and
// three 32-bit colour values from 'D' on (68). Change both functions together.
int TamNomAsig(char letra, bool nombresCortos) {
  if (letra <= '4') return 26;
  if (letra <= 'B') return nombresCortos ? 27 : 47;
  if (letra == 'C') return 56;
  return 68;
}

int TamEntidad(char letra) {
  if (letra <= '9') return 37;
  if (letra == 'A') return 98;
  if (letra == 'B') return 100;
  return 144;
}

// Each size is where the last field of CamposLineaDe ends: 34 + 8 = 42 up to version '8', and 95 +
// 41 = 136 from 'E' on.
int TamLinea(char letra) {
  if (letra <= '8') return 42;
  if (letra <= 'A') return 100;
  if (letra <= 'C') return 102;
  if (letra == 'D') return 106;
  return 136;
}

DisposicionAntigua DisposicionDe(const lectura::Cabecera& cabecera) {
  DisposicionAntigua d;
  d.letra = cabecera.letra;
  // In versions '5' to 'B' a '0' as the first digit of the signature marks
  // the short subject names.
  d.nomAsig = TamNomAsig(d.letra, cabecera.firma[10] == '0');
  d.entidad = TamEntidad(d.letra);
  d.linea = TamLinea(d.letra);
  // Up to version '8' a grid has one byte per hour, afterwards one per half hour.
  d.rejillaPorHora = d.letra <= '8';
  d.asigProf = d.letra >= 'A';
  d.comentarios = d.letra >= '4';
  d.colores = d.letra >= 'D';
  return d;
}

// Tells a damaged header from a sound one that is too big for the model: signs and ranges are
// tested first and give Danado, capacities last and give NoCabe. Negative counts must not get
// through, as PlanificarAntiguo converts the counts to size_t, where they would become huge.
Fallo ComprobarNumeros(const int32_t* n, const DisposicionAntigua& d) {
  if (n[kDias] < 1 || n[kDias] > 7 || n[kHoras] < 1 || n[kHoras] > 20) return Fallo::Danado;
  if (n[kMedias] != 0 && n[kMedias] != 1) return Fallo::Danado;
  // Each packed number must split into two cuts of 0 to 20, so 440 passes as 20 and 20, while 441
  // is refused because its quotient is 21.
  const int32_t cortes[] = {n[kCortes15] % 21, n[kCortes15] / 21, n[kCortes26] % 21,
                            n[kCortes26] / 21, n[kCorte3],        n[kCorte4]};
  if (n[kCortes15] < 0 || n[kCortes26] < 0) return Fallo::Danado;
  for (int32_t corte : cortes)
    if (corte < 0 || corte > 20) return Fallo::Danado;
  for (int k : {kNomAsig, kGrupos, kProfes, kAulas, kLineas})
    if (n[k] < 0) return Fallo::Danado;
  if (d.asigProf && n[kAsigProf] < 0) return Fallo::Danado;
  if (n[kNomAsig] > CapNomAsig || n[kGrupos] > CapGrupos || n[kProfes] > CapProfes ||
      n[kAulas] > CapAulas || n[kLineas] > CapLineas || (d.asigProf && n[kAsigProf] > CapAsigProf))
    return Fallo::NoCabe;
  return Fallo::Ninguno;
}

// A fixed text of `n` bytes into a field, always terminated.
template <size_t N>
void Texto(char (&campo)[N], const uint8_t* p, size_t n) {
  bytes::TomaTexto(campo, N, p, n);
}

// A text cut to its field.
template <size_t N>
void Parte(char (&campo)[N], const char* texto, size_t largo) {
  // Clearing the field first supplies the terminator, as at most N - 1 characters are copied.
  std::memset(campo, 0, N);
  std::memcpy(campo, texto, largo < N - 1 ? largo : N - 1);
}

// The name of a group of version '9' holds its course and group at the
// front and its level from the seventh character on.
void PartirNombreGrupo(const char* nombre, HorarioEntidad& g) {
  // With "1A" the course is "1", the group "A" and the level stays empty, since it needs more than
  // six characters. A name of one character fills none of the three, and the caller then falls
  // back on the abbreviation.
  const size_t n = strnlen(nombre, 20);
  std::memset(g.NOMBRE, 0, sizeof g.NOMBRE);
  if (n > 6) Parte(g.NIVEL, nombre + 6, n - 6);
  if (n >= 1) Parte(g.CURSO, nombre, n - 1);
  if (n >= 2) Parte(g.GRUPO, nombre + n - 1, 1);
}

// The group's parts are fixed fields that end in a terminator each.
void TerminaPartesGrupo(HorarioEntidad& g) {
  g.TURNO[sizeof g.TURNO - 1] = '\0';
  g.NIVEL[sizeof g.NIVEL - 1] = '\0';
  g.CURSO[sizeof g.CURSO - 1] = '\0';
  g.GRUPO[sizeof g.GRUPO - 1] = '\0';
  g.TUTOR[sizeof g.TUTOR - 1] = '\0';
}

// Where the fields of an entity record lie in each version.
struct CamposEntidad {
  int n = -1;  // -1: the version has no order number
  // These are offsets from the start of the record, except largoNombre, which is a length. palabra
  // is the 16-bit word that packs both daily limits.
  int nombre, largoNombre, abrev, palabra;
  int segunda = -1;  // -1: no second text area
  int pref = -1;     // -1: no preference code
};

CamposEntidad CamposDe(char letra) {
  if (letra <= '9') return {-1, 0, 20, 21, 26, -1, -1};
  if (letra <= 'B') return {-1, 0, 40, 41, 46, -1, 49};
  // The 40 characters of the name start at 2 and the byte at 42 is left for its terminator, so the
  // abbreviation begins at 43.
  return {0, 2, 40, 43, 48, 50, 92};
}

// Where the fields of a line lie in each version; -1 where it has none.
struct CamposLinea {
  int nhoras, largoNhoras;  // largoNhoras 0: one byte holding the number
  // largoSesi is also the length of the text at sesicon.
  int sesi, largoSesi;
  int nalum, tipo, ncon;
  int nconflex, reservado, nivelcon;
  int sesicon, pref;
};

CamposLinea CamposLineaDe(char letra) {
  if (letra <= '8') return {20, 0, 21, 8, 29, 31, 32, -1, -1, -1, 34, -1};
  if (letra <= 'A') return {20, 4, 24, 15, 39, 41, 42, -1, -1, -1, 44, 59};
  if (letra == 'B') return {20, 4, 24, 15, 40, 42, 44, -1, -1, -1, 46, 61};
  if (letra == 'C') return {21, 4, 25, 15, 40, 42, 44, -1, -1, -1, 46, 61};
  if (letra == 'D') return {21, 4, 25, 15, 40, 42, 44, -1, 46, 48, 50, 65};
  return {21, 4, 25, 29, 54, 56, 58, 60, 62, 64, 66, 95};
}

// The decimal text of a byte (at most three digits).
void TextoDecimal(char (&campo)[4], uint8_t valor) {
  char* fin = campo;
  if (valor >= 100) *fin++ = static_cast<char>('0' + valor / 100);
  // The test looks at the whole value and not at the tens digit, so 105 keeps its zero and gives
  // "105", while 7 gives just "7".
  if (valor >= 10) *fin++ = static_cast<char>('0' + valor / 10 % 10);
  *fin++ = static_cast<char>('0' + valor % 10);
  *fin = '\0';
}

// A connection number the model can index: 1 to 999, or none.
int16_t NumeroConexion(int16_t valor) {
  return valor >= 1 && valor < NUM_CONEXIONES ? valor : static_cast<int16_t>(SIN_VALOR);
}

// Levels run from 1 to 20; any other value in the file, such as 0 or 21, becomes SIN_VALOR.
int16_t NivelConexion(int16_t valor) {
  return valor >= 1 && valor <= 20 ? valor : static_cast<int16_t>(SIN_VALOR);
}

}  // namespace

Fallo PlanificarAntiguo(const std::vector<uint8_t>& datos, PlanAntiguo& plan) {
  const Fallo cabecera = lectura::LeerCabeceraDe(datos, plan.cabecera, kNumerosAntiguos);
  if (cabecera != Fallo::Ninguno) return cabecera;
  // The layout depends on the letter, so an unknown version is refused before its numbers are
  // interpreted.
  if (!EsVersionAntigua(plan.cabecera.letra)) return Fallo::Incompatible;
  plan.disposicion = DisposicionDe(plan.cabecera);
  const DisposicionAntigua& d = plan.disposicion;
  const int32_t* n = plan.cabecera.numeros;
  const Fallo numeros = ComprobarNumeros(n, d);
  if (numeros != Fallo::Ninguno) return numeros;

  // Five days of eight hours take 40 bytes per grid when stored by hour and 80 when stored by half
  // hour.
  plan.bytesRejilla = n[kDias] * n[kHoras] * (d.rejillaPorHora ? 1 : 2);
  const size_t rejilla = static_cast<size_t>(plan.bytesRejilla);
  // The sizes follow the order of the blocks in the file, which is also that of the kBloque
  // indices. A block that the version lacks has size 0 and so does not shift the ones after it.
  const size_t tamanos[kFinAntiguo] = {
      static_cast<size_t>(n[kNomAsig]) * d.nomAsig,
      static_cast<size_t>(n[kGrupos]) * d.entidad,
      static_cast<size_t>(n[kGrupos]) * rejilla,
      static_cast<size_t>(n[kProfes]) * d.entidad,
      static_cast<size_t>(n[kProfes]) * rejilla,
      static_cast<size_t>(n[kAulas]) * d.entidad,
      static_cast<size_t>(n[kAulas]) * rejilla,
      static_cast<size_t>(n[kLineas]) * d.linea,
      d.asigProf ? static_cast<size_t>(n[kAsigProf]) * TAM_ASIG_PROF_ANTIGUA : 0,
      d.comentarios ? static_cast<size_t>(formato::TAM_BLOQUE_COMENTARIOS) : 0,
      d.colores ? static_cast<size_t>(NUM_CONEXIONES) * TAM_COLOR_CONEXION : 0,
  };
  plan.inicio[0] = plan.cabecera.inicioBloques;
  for (int b = 0; b < kFinAntiguo; ++b) {
    plan.inicio[b + 1] = plan.inicio[b] + tamanos[b];
    // Each block's end is checked as soon as it is known, so every record of an accepted plan lies
    // inside datos. Bytes left over after the last block are accepted.
    if (plan.inicio[b + 1] > datos.size()) return Fallo::Danado;
  }
  return Fallo::Ninguno;
}

void DecodificaNomAsigAntigua(const uint8_t* p, const DisposicionAntigua& d, int indice,
                              NomAsig& r) {
  std::memset(&r, 0, sizeof r);
  r.ID = indice;
  // These defaults stand for what the version does not store; the weight and the colours are
  // overwritten below where the record has them.
  r.POND = 1;
  r.COLORFONDO = ColorConexion(indice);
  r.ESTILOFOND = 4;
  r.COLORFUENT = 0;
  const int largoNombre = d.nomAsig <= 27 ? 21 : 41;
  Texto(r.NOMBRE, p, largoNombre);
  Texto(r.ABREV, p + largoNombre, 5);
  int pos = largoNombre + 5;
  if (d.letra >= 'C') {
    Texto(r.ABREV8, p + pos, 9);
    pos += 9;
  }
  // Only the 26-byte record lacks the weight. The byte is at offset 26 in the 27-byte record, at
  // 46 in the 47-byte one and at 55 from 'C' on.
  if (d.nomAsig != 26) r.POND = bytes::Toma8(p + pos);
  if (d.letra >= 'D') {
    r.COLORFONDO = bytes::Toma32(p + 56);
    r.ESTILOFOND = bytes::Toma32(p + 60);
    r.COLORFUENT = bytes::Toma32(p + 64);
  }
}

void DecodificaEntidadAntigua(const uint8_t* p, const DisposicionAntigua& d,
                              formato::ClaseEntidad clase, int indice, HorarioEntidad& r) {
  using formato::ClaseEntidad;
  // The pointer is set aside because the memset would erase it and the entity would lose its
  // occupancy buffer.
  int32_t* const ocupacion = r.Ocupacion;
  std::memset(&r, 0, sizeof r);
  r.Ocupacion = ocupacion;
  r.ID = indice;
  // The file's grid covers only its own days and hours; the cells beyond them keep this '.'.
  std::memset(r.Cuadricula, '.', sizeof r.Cuadricula);
  const CamposEntidad c = CamposDe(d.letra);
  if (c.n >= 0) r.N = bytes::Toma16(p + c.n);
  char nombre[41] = {};
  Texto(nombre, p + c.nombre, static_cast<size_t>(c.largoNombre));
  Texto(r.ABREV, p + c.abrev, 4);
  // The maximum is in the low byte and the minimum in the high one: 518 gives MAXHDIA = 6 and
  // MINHDIA = 2. The unsigned type keeps a high byte of 128 or more from making the results
  // negative.
  const auto palabra = static_cast<uint16_t>(bytes::Toma16(p + c.palabra));
  r.MAXHDIA = palabra % 256;
  r.MINHDIA = palabra / 256;
  if (c.segunda >= 0) {
    if (clase == ClaseEntidad::Aula)
      Texto(r.EDIFICIO, p + c.segunda, 4);
    else if (clase == ClaseEntidad::Profesor)
      Texto(r.DEPART, p + c.segunda, 41);
    else
      Texto(r.DESCRIP, p + c.segunda, 41);
  }
  // The code takes 41 bytes for every class up to version 'B'; from 'C' on only groups keep that
  // length, and teachers and rooms have 4.
  if (c.pref >= 0)
    Texto(r.CodigoPref, p + c.pref, clase == ClaseEntidad::Grupo || d.letra <= 'B' ? 41 : 4);
  if (clase != ClaseEntidad::Grupo) {
    std::memcpy(r.NOMBRE, nombre, sizeof nombre);
    return;
  }
  // Groups of versions '2' to '8' enter neither branch: their name is not kept, and the parts come
  // from the abbreviation.
  if (d.letra == '9') {
    PartirNombreGrupo(nombre, r);
  } else if (d.letra >= 'A') {
    std::memcpy(r.NOMBRE, nombre, sizeof nombre);
    TerminaPartesGrupo(r);
  }
  if (r.NIVEL[0] == '\0' && r.CURSO[0] == '\0' && r.GRUPO[0] == '\0') PartesDeAbreviatura(r);
}

void DecodificaRejillaAntigua(const uint8_t* p, const PlanAntiguo& plan, char* cuadricula) {
  const bool porHora = plan.disposicion.rejillaPorHora;
  for (int k = 0; k < plan.bytesRejilla; ++k) {
    const char codigo = static_cast<char>(p[k]);
    if (porHora) {
      // One hour fills two half-hour cells, so byte 3 goes to cells 6 and 7 and the model always
      // receives a half-hour grid.
      cuadricula[2 * k] = codigo;
      cuadricula[2 * k + 1] = codigo;
    } else {
      cuadricula[k] = codigo;
    }
  }
}

// The record is not cleared first. Fields that the version lacks, such as CodigoPref up to '8',
// keep what r already held, so the caller must pass an emptied line.
void DecodificaLineaAntigua(const uint8_t* p, const DisposicionAntigua& d, int indice,
                            LineaAsig& r) {
  r.ID = indice;
  r.IdActiv = SIN_VALOR;
  Texto(r.ASIG, p, 5);
  Texto(r.GRUP, p + 5, 5);
  Texto(r.PROF, p + 10, 5);
  Texto(r.AULA0, p + 15, 5);
  const CamposLinea c = CamposLineaDe(d.letra);
  if (c.largoNhoras == 0)
    TextoDecimal(r.NHORAS, p[c.nhoras]);
  else
    Texto(r.NHORAS, p + c.nhoras, static_cast<size_t>(c.largoNhoras));
  Texto(r.SESI, p + c.sesi, static_cast<size_t>(c.largoSesi));
  r.NALUM = bytes::Toma16(p + c.nalum);
  r.TIPO = static_cast<char>(p[c.tipo]);
  r.NCON = NumeroConexion(bytes::Toma16(p + c.ncon));
  if (c.nconflex >= 0) r.NCONFLEX = NumeroConexion(bytes::Toma16(p + c.nconflex));
  if (c.reservado >= 0) r.ReservadoLinea = p[c.reservado];
  if (c.nivelcon >= 0) r.NIVELCON = NivelConexion(bytes::Toma16(p + c.nivelcon));
  Texto(r.SESICON, p + c.sesicon, static_cast<size_t>(c.largoSesi));
  if (c.pref >= 0) Texto(r.CodigoPref, p + c.pref, 41);
  // Version 'D' marks a flexible connection in the reserved byte.
  if (d.letra == 'D' && r.ReservadoLinea == 'F') {
    // NCON is copied before it is cleared: a line with connection 12 ends with NCONFLEX = 12 and
    // no fixed connection. Version 'D' has no offset for NCONFLEX, so no value read earlier is
    // lost.
    r.NCONFLEX = r.NCON;
    r.NCON = SIN_VALOR;
  }
}

void DecodificaAsigProfAntigua(const uint8_t* p, AsigProfAntigua& r) {
  std::memset(&r, 0, sizeof r);
  Texto(r.asig, p, 5);
  Texto(r.nivel, p + 5, 6);
  Texto(r.curso, p + 11, 4);
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    // The abbreviations take five bytes each from offset 15 and the group counts one byte each
    // from 65, so teacher 2 is read at 25 and 67.
    Texto(r.profes[k], p + 15 + 5 * k, 5);
    r.grupos[k] = p[65 + k];
  }
}

// The last character is the group, the one before it the course and the rest the level: "ES1A"
// gives "ES", "1" and "A". Shorter abbreviations reuse characters, so "1A" gives level "1", course
// "1" and group "A". An empty one changes nothing.
void PartesDeAbreviatura(HorarioEntidad& g) {
  const size_t n = strnlen(g.ABREV, sizeof g.ABREV);
  if (n < 1 || n > 4) return;
  Parte(g.NIVEL, g.ABREV, n == 4 ? 2 : 1);
  Parte(g.CURSO, g.ABREV + (n <= 2 ? 0 : n - 2), 1);
  Parte(g.GRUPO, g.ABREV + n - 1, 1);
}

bool CargarArchivoAntiguo(const std::string& ruta, std::vector<uint8_t>& datos) {
  std::string motivo;
  if (CargarArchivoDocumento(ruta, datos, motivo)) return true;
  // The message is shown here with the reason from the loader, so the caller only has to stop on
  // false.
  almacen::Error(almacen::Texto("SImposibleAbrir", "Imposible abrir archivo.") + "\n" + motivo);
  return false;
}

int BuscarAbreviaturaAntigua(const HorarioEntidad* entidades, int* cuenta, const char* texto) {
  // An empty abbreviation means no entity, so it is answered without a search.
  if (texto[0] == '\0') return SIN_VALOR;
  CuentaBusqueda = cuenta;
  const int indice = BuscaEntidad(entidades, texto, -1);
  CuentaBusqueda = nullptr;
  return indice;
}

}  // namespace zel::antiguo
