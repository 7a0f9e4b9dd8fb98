/*
 * Parses a document image held in memory and decides whether it can be loaded, without touching
 * the model. The text header comes first, then its counts are held to the capacities, then the
 * start of each block is found by adding up sizes, and last the records are decoded and their
 * references checked. Each stage relies on the one before: sizes are computed only from bounded
 * counts, and records are decoded only once their block is known to lie inside the file. The first
 * failure ends the work, and the Plan carries the results from stage to stage.
 */
#include "storage/PlanDocumento.h"

#include <cctype>
#include <cstring>
#include <limits>

#include "platform/core/Cp1252.h"
#include "storage/BytesLE.h"

namespace zel::lectura {

using formato::Disposicion;

namespace {

// Space, or one of the five codes from tab to carriage return, which include line feed. The test
// does not depend on the locale.
bool EsBlanco(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal number as the C library's "%d" reads it: blanks, an optional
// sign, at least one digit. False when there is none or it overflows.
bool LeerEntero(const std::vector<uint8_t>& datos, size_t& pos, int32_t& valor) {
  while (pos < datos.size() && EsBlanco(datos[pos])) ++pos;
  bool negativo = false;
  if (pos < datos.size() && (datos[pos] == '-' || datos[pos] == '+')) {
    negativo = datos[pos] == '-';
    ++pos;
  }
  // Gathered in 64 bits without its sign, so that the range can be tested before narrowing.
  int64_t acumulado = 0;
  size_t digitos = 0;
  while (pos < datos.size() && datos[pos] >= '0' && datos[pos] <= '9') {
    acumulado = acumulado * 10 + (datos[pos] - '0');
    // One more than the largest int32_t is let through because -2147483648 is a valid value.
    // Testing at each digit also keeps a long run of digits from overflowing the accumulator.
    if (acumulado > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
    ++pos;
    ++digitos;
  }
  if (digitos == 0) return false;
  if (negativo) acumulado = -acumulado;
  // Refuses 2147483648 without a minus sign, which the test inside the loop lets pass.
  if (acumulado > std::numeric_limits<int32_t>::max()) return false;
  valor = static_cast<int32_t>(acumulado);
  return true;
}

// A reference field: an index below the capacity, or one of the two sentinels.
bool Referencia(int32_t valor, int capacidad) {
  return (valor >= 0 && valor < capacidad) || valor == SIN_VALOR || valor == INDETERMINADO;
}
bool NumeroConexion(int32_t valor) {
  return (valor >= 0 && valor < NUM_CONEXIONES) || valor == SIN_VALOR || valor == INDETERMINADO;
}

// Impossible values are looked for before excessive ones, so a header with both a negative count
// and one that is too large is reported as Danado, not NoCabe.
Fallo ComprobarNumeros(const int32_t* n, const Disposicion& d) {
  if (n[kNumDias] < 1 || n[kNumDias] > 7 || n[kNumHoras] < 1 || n[kNumHoras] > 20)
    return Fallo::Danado;
  if (n[kMediasHoras] != 0 && n[kMediasHoras] != 1) return Fallo::Danado;
  for (int k = kCorte1; k <= kCorte6; ++k)
    if (n[k] < 0 || n[k] > 20) return Fallo::Danado;
  const int minimos[] = {kNumNomAsig, kNumGrupos,   kNumProfes,      kNumAulas,
                         kNumLineas,  kNumAsigProf, kNumTextosLibres};
  for (int k : minimos)
    if (n[k] < 0) return Fallo::Danado;
  // This is an index and not a count: -1 stands for an empty stack.
  if (n[kUltimaSesion] < -1) return Fallo::Danado;
  // The count of this block matters only in layouts that have the block; in the others the number
  // is ignored, here and when the sizes are worked out.
  if (d.asigDepart != 0 && n[kNumAsigDepart] < 0) return Fallo::Danado;
  // Counts may equal their capacity, but the last session index must stay below it, hence >= for
  // that one alone.
  if (n[kNumNomAsig] > CapNomAsig || n[kNumLineas] > CapLineas || n[kNumGrupos] > CapGrupos ||
      n[kNumProfes] > CapProfes || n[kNumAulas] > CapAulas || n[kNumAsigProf] > CapAsigProf ||
      n[kUltimaSesion] >= CapSesiones || n[kNumTextosLibres] > CapTextosLibres ||
      (d.asigDepart != 0 && n[kNumAsigDepart] > CapAsigDepart))
    return Fallo::NoCabe;
  return Fallo::Ninguno;
}

// The used records of the entity and subject blocks hold their own index.
bool IdentidadesValidas(const std::vector<uint8_t>& datos, size_t inicio, int registros, int tam) {
  for (int i = 0; i < registros; ++i) {
    // The index is the first 32-bit field of the record, whatever the record's length, so one
    // check serves blocks of different layouts.
    const int32_t id = bytes::Toma32(&datos[inicio + static_cast<size_t>(i) * tam]);
    if (id != i && id != SIN_VALOR) return false;
  }
  return true;
}

// Takes the line length from the layout, so older and newer records are decoded into the same
// LineaAsig before being checked. References are held to the capacities, not to the counts in this
// file.
bool LineasValidas(const std::vector<uint8_t>& datos, const Plan& plan, int registros) {
  LineaAsig linea;
  for (int i = 0; i < registros; ++i) {
    formato::DecodificaLinea(
        &datos[plan.inicio[kBloqueLineas] + static_cast<size_t>(i) * plan.disposicion->linea],
        plan.disposicion->linea, linea);
    if (linea.ID != i && linea.ID != SIN_VALOR) return false;
    if (!Referencia(linea.IdAsig, CapNomAsig) || !Referencia(linea.IdGrupo, CapGrupos) ||
        !Referencia(linea.IdProf, CapProfes) || !Referencia(linea.IdActiv, CapNomAsig) ||
        !NumeroConexion(linea.NCON) || !NumeroConexion(linea.NCONFLEX))
      return false;
  }
  return true;
}

bool ProfesoresValidos(const int32_t* ids) {
  for (int k = 0; k < PROFES_POR_ASIG; ++k)
    if (!Referencia(ids[k], CapProfes)) return false;
  return true;
}

bool AsignacionesValidas(const std::vector<uint8_t>& datos, const Plan& plan, int profes,
                         int departs) {
  const Disposicion& d = *plan.disposicion;
  RegAsigProf ap;
  for (int i = 0; i < profes; ++i) {
    formato::DecodificaAsigProf(
        &datos[plan.inicio[kBloqueAsigProf] + static_cast<size_t>(i) * d.asigProf], d.asigProf, ap);
    // References are looked at only when the record holds its own index. The second loop differs:
    // there a record is checked unless its ID is SIN_VALOR.
    if (ap.ID == i && (!Referencia(ap.IdAsig, CapNomAsig) || !ProfesoresValidos(ap.IdsProf)))
      return false;
  }
  RegAsigDepart ad;
  for (int i = 0; i < departs; ++i) {
    formato::DecodificaAsigDepart(
        &datos[plan.inicio[kBloqueAsigDepart] + static_cast<size_t>(i) * d.asigDepart],
        d.asigDepart, ad);
    if (ad.ID != SIN_VALOR &&
        (!Referencia(ad.IdAsig, CapNomAsig) || !ProfesoresValidos(ad.IdsProf)))
      return false;
  }
  return true;
}

// Works out the size of the matrices block from the stored rows and columns,
// and checks every stored cell.
bool PlanificarMatrices(const std::vector<uint8_t>& datos, const Plan& plan, size_t& tamano) {
  const int32_t* n = plan.cabecera.numeros;
  // The widest matrix has one column for each cell of the week: 5 days of 6 hours give 30, or 60
  // with half hours.
  const int64_t columnasSemana =
      static_cast<int64_t>(n[kNumDias]) * n[kNumHoras] * (n[kMediasHoras] + 1);
  tamano = 0;
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    const uint8_t* registro = &datos[plan.inicio[kBloqueConexiones] + c * formato::TAM_CONEXION];
    const int32_t filas = formato::FilasAlmacenadas(registro);
    const int32_t columnas = formato::ColumnasAlmacenadas(registro);
    // A connection without rows or columns has no matrix in the file and adds nothing to the size.
    if (filas <= 0 || columnas <= 0) continue;
    // These limits also keep the size computed below bounded, whatever the record claims.
    if (filas > MAX_MIEMBROS_CONEXION || columnas > columnasSemana) return false;
    // One extra row and one extra column are stored: 2 rows by 5 columns take 3 * 6 = 18 cells.
    tamano += static_cast<size_t>(filas + 1) * (columnas + 1) * formato::TAM_CELDA_CONEXION;
  }
  const size_t inicio = plan.inicio[kBloqueMatrices];
  // The total must fit in the file before the loop below decodes any cell.
  if (inicio + tamano > datos.size()) return false;
  CeldaConexion celda;
  for (size_t pos = inicio; pos < inicio + tamano; pos += formato::TAM_CELDA_CONEXION) {
    formato::DecodificaCeldaConexion(&datos[pos], celda);
    if (!(celda.Linea == SIN_VALOR || (celda.Linea >= 0 && celda.Linea < CapLineas)) ||
        celda.Celda < -1 || celda.Celda >= CELDAS_SEMANA || celda.SesionPuesta < -1 ||
        celda.SesionPuesta >= CapSesiones)
      return false;
  }
  return true;
}

// Every session valid, and the ring links a permutation of the sessions, so
// that every walk round a ring comes back to where it started.
bool SesionesValidas(const std::vector<uint8_t>& datos, const Plan& plan) {
  const int ultima = plan.cabecera.numeros[kUltimaSesion];
  // One mark for each session, set when some session names it as its successor. An empty stack has
  // `ultima` at -1, giving no marks and no passes of the loop.
  std::vector<uint8_t> apuntada(static_cast<size_t>(ultima + 1), 0);
  Sesion s;
  for (int i = 0; i <= ultima; ++i) {
    formato::DecodificaSesion(
        &datos[plan.inicio[kBloqueSesiones] + static_cast<size_t>(i) * formato::TAM_SESION], s);
    // SesionValida goes first because it proves Siguiente lies in 0 to `ultima`, which makes it
    // usable as an index. No successor may appear twice, so n sessions name n different ones:
    // links 1, 2, 0 pass, while 1, 2, 1 fail at the third, since a walk from 0 would never return
    // there.
    if (!SesionValida(s, ultima) || apuntada[static_cast<size_t>(s.Siguiente)] != 0) return false;
    apuntada[static_cast<size_t>(s.Siguiente)] = 1;
  }
  return true;
}

bool TextosLibresValidos(const std::vector<uint8_t>& datos, const Plan& plan) {
  const int cuantos = plan.cabecera.numeros[kNumTextosLibres];
  for (int i = 0; i < cuantos; ++i) {
    const uint8_t* p = &datos[plan.inicio[kBloqueTextosLibres] +
                              static_cast<size_t>(i) * formato::TAM_TEXTO_LIBRE];
    TextoLibre t;
    // The old layout yields three short texts in place of indices, so there are no references to
    // check, only the cell.
    if (plan.disposicion->textoLibreAntiguo) {
      char a[6], b[6], c[6];
      formato::DecodificaTextoLibreAntiguo(p, t, a, b, c);
    } else {
      formato::DecodificaTextoLibre(p, t);
      if (!Referencia(t.Prof, CapProfes) || !Referencia(t.Grupo, CapGrupos) ||
          !Referencia(t.Aula, CapAulas))
        return false;
    }
    if (t.Celda < -1 || t.Celda >= CELDAS_SEMANA) return false;
  }
  return true;
}

// Needs the block starts and the layout already set in `plan`. Matrix cells are not covered here,
// as PlanificarMatrices checks them while finding the block's size.
Fallo ComprobarContenido(const std::vector<uint8_t>& datos, const Plan& plan) {
  const int32_t* n = plan.cabecera.numeros;
  const Disposicion& d = *plan.disposicion;
  if (!IdentidadesValidas(datos, plan.inicio[kBloqueNomAsig], n[kNumNomAsig], d.nomAsig) ||
      !IdentidadesValidas(datos, plan.inicio[kBloqueGrupos], n[kNumGrupos], d.entidad) ||
      !IdentidadesValidas(datos, plan.inicio[kBloqueProfes], n[kNumProfes], d.entidad) ||
      !IdentidadesValidas(datos, plan.inicio[kBloqueAulas], n[kNumAulas], d.entidad) ||
      !LineasValidas(datos, plan, n[kNumLineas]) ||
      !AsignacionesValidas(datos, plan, n[kNumAsigProf], d.asigDepart ? n[kNumAsigDepart] : 0) ||
      !SesionesValidas(datos, plan) || !TextosLibresValidos(datos, plan))
    return Fallo::Danado;
  return Fallo::Ninguno;
}

}  // namespace

bool SesionValida(const Sesion& s, int ultima) {
  if (!(s.Linea == SIN_VALOR || (s.Linea >= 0 && s.Linea < CapLineas))) return false;
  if (s.Siguiente < 0 || s.Siguiente > ultima) return false;
  // Only a session tied to a line needs a length; a free one may hold 0.
  if (s.Linea != SIN_VALOR && s.Duracion < 1) return false;
  const int32_t profes[] = {s.Prof, s.ProfElegido, s.ProfElegidoGuardado, s.ProfReasig};
  const int32_t aulas[] = {s.Aula, s.AulaElegida, s.AulaElegidaGuardada, s.AulaReasig};
  for (int32_t p : profes)
    if (!Referencia(p, CapProfes)) return false;
  for (int32_t a : aulas)
    if (!Referencia(a, CapAulas)) return false;
  return Referencia(s.Asig, CapNomAsig) && Referencia(s.Grupo, CapGrupos) &&
         Referencia(s.GrupoReasig, CapGrupos) && Referencia(s.IndiceAsigProf, CapAsigProf) &&
         NumeroConexion(s.NCON) && NumeroConexion(s.NCONFLEX);
}

Fallo LeerFirma(const std::vector<uint8_t>& datos, Cabecera& cabecera) {
  // Clearing everything leaves `firma` ending in a zero and sets to zero any number that a shorter
  // header does not supply.
  std::memset(&cabecera, 0, sizeof cabecera);
  size_t pos = 0;
  while (pos < datos.size() && EsBlanco(datos[pos])) ++pos;
  size_t largo = 0;
  while (pos < datos.size() && !EsBlanco(datos[pos])) {
    // Characters beyond the buffer are dropped, but `pos` still moves on, so the numbers are read
    // from the true end of the token.
    if (largo + 1 < sizeof cabecera.firma) cabecera.firma[largo++] = static_cast<char>(datos[pos]);
    ++pos;
  }
  cabecera.inicioBloques = pos;
  const size_t prefijo = sizeof formato::PREFIJO_FIRMA - 1;
  // The prefix alone is not enough: one more character must follow it, the version letter.
  if (largo < prefijo + 1) return Fallo::Incompatible;
  if (!cp1252::equalNoCase(std::string(cabecera.firma, prefijo), formato::PREFIJO_FIRMA))
    return Fallo::Incompatible;
  cabecera.letra = cabecera.firma[prefijo];
  // Compared as unsigned, so a byte above 127 does not turn negative and fall below '2'.
  if (static_cast<unsigned char>(cabecera.letra) < '2') return Fallo::Incompatible;
  return Fallo::Ninguno;
}

Fallo LeerCabecera(const std::vector<uint8_t>& datos, Cabecera& cabecera) {
  return LeerCabeceraDe(datos, cabecera, formato::NUMEROS_CABECERA);
}

Fallo LeerCabeceraDe(const std::vector<uint8_t>& datos, Cabecera& cabecera, int cuantos) {
  const Fallo firma = LeerFirma(datos, cabecera);
  if (firma != Fallo::Ninguno) return firma;
  size_t pos = cabecera.inicioBloques;
  // The second bound keeps a larger `cuantos` from writing past the `numeros` array.
  for (int k = 0; k < cuantos && k < formato::NUMEROS_CABECERA; ++k)
    if (!LeerEntero(datos, pos, cabecera.numeros[k])) return Fallo::Danado;
  if (pos >= datos.size()) return Fallo::Danado;
  // Exactly one byte is skipped, not a run of blanks, because the first block is binary and may
  // itself begin with a byte that looks blank.
  cabecera.inicioBloques = pos + 1;
  return Fallo::Ninguno;
}

Fallo PlanificarDocumento(const std::vector<uint8_t>& datos, Plan& plan) {
  const Fallo cabecera = LeerCabecera(datos, plan.cabecera);
  if (cabecera != Fallo::Ninguno) return cabecera;
  plan.disposicion = formato::DisposicionDe(plan.cabecera.letra);
  if (plan.disposicion == nullptr) return Fallo::Incompatible;
  const Disposicion& d = *plan.disposicion;
  const int32_t* n = plan.cabecera.numeros;
  // Has to precede the size arithmetic: a negative count turned into size_t would become a huge
  // number.
  const Fallo numeros = ComprobarNumeros(n, d);
  if (numeros != Fallo::Ninguno) return numeros;

  // The leading 0 fills the unused place 0, so that the table is indexed by the block's own
  // number.
  const size_t tamanos[] = {
      0,
      static_cast<size_t>(n[kNumNomAsig]) * d.nomAsig,
      static_cast<size_t>(n[kNumGrupos]) * d.entidad,
      static_cast<size_t>(n[kNumProfes]) * d.entidad,
      static_cast<size_t>(n[kNumAulas]) * d.entidad,
      static_cast<size_t>(n[kNumLineas]) * d.linea,
      static_cast<size_t>(n[kNumAsigProf]) * d.asigProf,
      d.asigDepart != 0 ? static_cast<size_t>(n[kNumAsigDepart]) * d.asigDepart : 0,
      static_cast<size_t>(NUM_CONEXIONES) * formato::TAM_CONEXION,
  };
  plan.inicio[kBloqueNomAsig] = plan.cabecera.inicioBloques;
  // Each pass sets the start of the next block, so the last one leaves the start of the matrices.
  // With a first block at 200 and 10 records of 50 bytes, the second starts at 700. A start equal
  // to the file's size is allowed, since the remaining blocks may be empty.
  for (int b = kBloqueNomAsig; b <= kBloqueConexiones; ++b) {
    plan.inicio[b + 1] = plan.inicio[b] + tamanos[b];
    if (plan.inicio[b + 1] > datos.size()) return Fallo::Danado;
  }
  size_t matrices = 0;
  // The header has no size for this block; it comes from the connection records, which the loop
  // above has shown to be inside the file.
  if (d.matrices && !PlanificarMatrices(datos, plan, matrices)) return Fallo::Danado;
  const size_t resto[] = {
      matrices,
      formato::TAM_BLOQUE_COMENTARIOS,
      static_cast<size_t>(n[kUltimaSesion] + 1) * formato::TAM_SESION,
      formato::TAM_BLOQUE_COMENTARIOS,
      static_cast<size_t>(n[kNumTextosLibres]) * formato::TAM_TEXTO_LIBRE,
  };
  for (int b = kBloqueMatrices; b <= kBloqueTextosLibres; ++b) {
    plan.inicio[b + 1] = plan.inicio[b] + resto[b - kBloqueMatrices];
    if (plan.inicio[b + 1] > datos.size()) return Fallo::Danado;
  }
  // Cannot go below zero, as the loop above refused any start beyond the end of the file.
  const size_t colaNotas = datos.size() - plan.inicio[kBloqueNotas];
  const size_t notas = static_cast<size_t>(n[kNumGrupos]) + n[kNumProfes] + n[kNumAulas];
  // What is left must be whole note records, at most one for each group, teacher and room. Fewer
  // are accepted, including none.
  if (colaNotas % formato::TAM_NOTA_ENTIDAD != 0 || colaNotas / formato::TAM_NOTA_ENTIDAD > notas)
    return Fallo::Danado;
  plan.notasEnArchivo = static_cast<int>(colaNotas / formato::TAM_NOTA_ENTIDAD);
  plan.inicio[kFinBloques] = datos.size();
  return ComprobarContenido(datos, plan);
}

}  // namespace zel::lectura
