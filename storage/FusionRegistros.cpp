// The records of one document merged into the model.

#include "storage/FusionRegistros.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Textos.h"
#include "storage/DocumentoTablas.h"
#include "storage/FormatoDocumento.h"

namespace zel::fusion {

namespace {

using namespace formato;

// Records lie end to end, so record i starts `i * tam` bytes into its block: with `tam` 124,
// record 3 begins at byte 372. `tam` must be the size of the document's own version, and the
// callers keep i below the count in the header. The cast makes the product a size_t before it can
// overflow an int.
const uint8_t* Registro(const Documento& doc, int bloque, int i, int tam) {
  return &doc.datos[doc.plan.inicio[bloque] + static_cast<size_t>(i) * tam];
}

int Numero(const Documento& doc, int cual) { return doc.plan.cabecera.numeros[cual]; }

// Half-hour cells the document's first hour moves by.
int Desfase(const Documento& doc) { return 2 * (doc.comienzo - 1); }

// ------------------------------------------------------------ subject names
bool FundirNombres(const Documento& doc, Correspondencias& c) {
  const int tam = doc.plan.disposicion->nomAsig;
  const int cuenta = Numero(doc, lectura::kNumNomAsig);
  // The table has one entry per stored record, empty ones included, so document indexes can be
  // used on it directly; -1 stays for records that are skipped.
  c.nomAsig.assign(cuenta, -1);
  for (int i = 0; i < cuenta; ++i) {
    NomAsig r;
    DecodificaNomAsig(Registro(doc, lectura::kBloqueNomAsig, i, tam), tam, r);
    if (r.ABREV[0] == '\0') continue;
    // Names added earlier in this same loop are searched too, so a repeated abbreviation within
    // one document ends up on a single slot.
    for (int j = 0; j < NumNomAsig && c.nomAsig[i] < 0; ++j)
      if (NomAsignaturas[j].ID != SIN_VALOR && std::strcmp(NomAsignaturas[j].ABREV, r.ABREV) == 0)
        c.nomAsig[i] = j;
    if (c.nomAsig[i] >= 0) continue;
    // Capacity matters only for a new name: a full table still accepts a document whose names are
    // all matched.
    if (NumNomAsig >= CapNomAsig) return false;
    r.ID = NumNomAsig;
    NomAsignaturas[NumNomAsig] = r;
    c.nomAsig[i] = NumNomAsig++;
  }
  return true;
}

// ------------------------------------------------------------------ entities
// A grid of the document's week copied onto the merged week, shifted to the
// document's start; cells outside the merged day are dropped.
void DesplazaCuadricula(const Documento& doc, char* cuadricula) {
  // The copy is needed because source and target share one array but have different day widths.
  // With 6 document hours, start 3 and 10 merged hours, day 1's first cell moves from 12 to 1 * 20
  // + 4 = 24.
  char origen[CELDAS_SEMANA];
  std::memcpy(origen, cuadricula, sizeof origen);
  std::memset(cuadricula, '.', CELDAS_SEMANA);
  for (int d = 0; d < doc.dias && d < NumDias; ++d)
    for (int k = 0; k < 2 * doc.horas; ++k) {
      const int destino = k + Desfase(doc);
      const int desde = d * 2 * doc.horas + k;
      if (destino < 2 * NumHoras && desde < CELDAS_SEMANA && origen[desde] != '\0')
        cuadricula[d * 2 * NumHoras + destino] = origen[desde];
    }
}

// The positions (from, to) of a preference code moved to the document's
// start; an entry whose positions leave the merged day is dropped. Entries
// of blocks ('B', whose third character is a count) and unset positions
// ('@') are left alone.
void DesplazaPreferencias(const Documento& doc, char* codigo) {
  // A position may equal the limit, which marks the end of the day, but not pass it.
  const int limite = 2 * NumHoras;
  for (int e = 0; e < 10; ++e) {
    char* entrada = codigo + 4 * e;
    if (entrada[0] == '\0' || entrada[1] == '\0' || entrada[1] == 'B') continue;
    bool fuera = false;
    for (int p = 2; p < 4; ++p) {
      if (entrada[p] == '@' || entrada[p] == '\0') continue;
      // Positions are single characters counted up from '0' and run on past '9'. With start 3 the
      // shift is 4, so '5' becomes '9' and '8' becomes '<' (12).
      const int posicion = std::max(entrada[p] - '0', 0) + Desfase(doc);
      if (posicion > limite) fuera = true;
      entrada[p] = static_cast<char>('0' + std::min(posicion, limite));
    }
    // The whole entry is cleared if either position leaves the day; later entries keep their
    // places.
    if (fuera) std::memset(entrada, 0, 4);
  }
  codigo[40] = '\0';
}

// An entity both documents hold keeps the first's grid over the first's
// hours; the hours only the second covers take the second's cells, so a
// teacher's afternoon or a room's parallel uses are not lost by the match.
void CompletaCuadricula(const Documento& doc, const Correspondencias& c, HorarioEntidad r,
                        HorarioEntidad& enModelo) {
  // Within the first document a repeated abbreviation changes nothing: the record already held
  // stays as it is.
  if (doc.numero != 2) return;
  DesplazaCuadricula(doc, r.Cuadricula);
  // If the first document covers cells 0 to 11 and the second starts at hour 5 with 6 hours, a
  // merged day of 10 hours takes cells 12 to 19 from the second and leaves 8 to 11 alone. `r` is
  // passed by value, so the shift does not alter the caller's record.
  for (int d = 0; d < NumDias; ++d)
    for (int k = Desfase(doc); k < 2 * NumHoras && k < Desfase(doc) + 2 * doc.horas; ++k) {
      if (k >= c.primeraCelda && k < c.finCeldasPrimero) continue;
      enModelo.Cuadricula[d * 2 * NumHoras + k] = r.Cuadricula[d * 2 * NumHoras + k];
    }
}

bool FundirEntidades(const Documento& doc, int bloque, ClaseEntidad clase, HorarioEntidad* modelo,
                     int& cuentaModelo, int capacidad, std::vector<int>& tabla,
                     const Correspondencias& c) {
  const int tam = doc.plan.disposicion->entidad;
  // The counts of groups, teachers and rooms follow each other in the header in the same order as
  // their blocks, so the block's distance from the first one selects the count.
  const int cuenta = Numero(doc, lectura::kNumGrupos + (bloque - lectura::kBloqueGrupos));
  tabla.assign(cuenta, -1);
  // The search count points at the live count while the loop runs and must be cleared on both ways
  // out.
  CuentaBusqueda = &cuentaModelo;
  for (int i = 0; i < cuenta; ++i) {
    HorarioEntidad r;
    r.Ocupacion = nullptr;
    DecodificaEntidad(Registro(doc, bloque, i, tam), tam, clase, r);
    if (r.ABREV[0] == '\0') continue;
    for (int j = 0; j < cuentaModelo && tabla[i] < 0; ++j)
      if (modelo[j].ID != SIN_VALOR && std::strcmp(modelo[j].ABREV, r.ABREV) == 0) tabla[i] = j;
    if (tabla[i] >= 0) {
      CompletaCuadricula(doc, c, r, modelo[tabla[i]]);
      continue;
    }
    if (cuentaModelo >= capacidad) {
      CuentaBusqueda = nullptr;
      return false;
    }
    r.ID = cuentaModelo;
    r.Ocupacion = modelo[cuentaModelo].Ocupacion;  // the slot keeps its own storage
    DesplazaCuadricula(doc, r.Cuadricula);
    // strchr also finds the terminator of its list, so a zero cell needs its own test. Digits pass
    // here for every class; the final LimpiaCuadriculas in FundirHorarios removes them from groups
    // and teachers.
    for (char& codigo : r.Cuadricula)
      if (std::strchr(".pxzoad0123456789", codigo) == nullptr || codigo == '\0') codigo = '.';
    DesplazaPreferencias(doc, r.CodigoPref);
    modelo[cuentaModelo] = r;
    tabla[i] = cuentaModelo++;
  }
  CuentaBusqueda = nullptr;
  return true;
}

// --------------------------------------------------------------------- lines
// The model's number for a connection number of the document's lines. The
// first document keeps its numbers; the second keeps each number the model
// does not hold yet and takes the lowest free one for the others.
int NumeroConexion(const Documento& doc, int numero, Correspondencias& c) {
  // Zero, negative and out-of-range values are not connection numbers and pass through unchanged.
  if (numero <= 0 || numero >= NUM_CONEXIONES) return numero;
  if (doc.numero == 1) {
    c.numeroUsado[numero] = 1;
    return numero;
  }
  // The number is chosen once, so all lines of one connection stay joined under the same new
  // number.
  if (c.nuevoNumero[numero] >= 0) return c.nuevoNumero[numero];
  int nuevo = numero;
  if (c.numeroUsado[numero] != 0) {
    // If the first document uses 1, 2 and 5, the second's 2 becomes 3; its own 3, seen later, then
    // finds 3 taken and becomes 4. With no number free, the original one is kept and shared.
    for (int d = 1; d < NUM_CONEXIONES; ++d)
      if (c.numeroUsado[d] == 0) {
        nuevo = d;
        break;
      }
  }
  c.numeroUsado[nuevo] = 1;
  c.nuevoNumero[numero] = nuevo;
  return nuevo;
}

// Compares resolved indexes, not texts, so ResuelveIndicesLinea must have run on `r`. Grid,
// preferences and connection numbers play no part in the match.
bool LineaRepetida(const LineaAsig& r) {
  for (int j = 0; j < NumLineas; ++j) {
    const LineaAsig& l = Lineas[j];
    if (l.ID != SIN_VALOR && l.IdAsig == r.IdAsig && l.IdGrupo == r.IdGrupo &&
        l.IdProf == r.IdProf && l.IdAula == r.IdAula)
      return true;
  }
  return false;
}

// Turns options on when the merged data uses them, even if neither header did, and never turns one
// off. It has to run before FundirConexiones, which takes the width of the matrices from
// MediasHoras.
void AjustarOpcionesDeLineas() {
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (l.ID == SIN_VALOR) continue;
    if (l.IdAula == INDETERMINADO) UsarAulaIndet = 1;
    if (l.IdProf == INDETERMINADO) UsarProfIndet = 1;
    if (l.NCONFLEX < INDETERMINADO) UsarConexFlex = 1;
  }
  if (UsaMediasHoras() != 0) MediasHoras = 1;
  for (HorarioEntidad* entidades : {Grupos, Profes, Aulas}) {
    const int cuenta = entidades == Grupos ? NumGrupos : entidades == Profes ? NumProfes : NumAulas;
    for (int i = 0; i < cuenta; ++i)
      if (entidades[i].CodigoPref[0] != '\0') UsarMacrosPref = 1;
  }
}

bool FundirLineas(const Documento& doc, bool solapan, Correspondencias& c) {
  const int tam = doc.plan.disposicion->linea;
  const int cuenta = Numero(doc, lectura::kNumLineas);
  c.lineas.assign(cuenta, -1);
  for (int i = 0; i < cuenta; ++i) {
    LineaAsig r;
    DecodificaLinea(Registro(doc, lectura::kBloqueLineas, i, tam), tam, r);
    if (r.ASIG[0] == '\0') continue;
    // The texts are looked up in the model, so names, groups, teachers and rooms must already be
    // merged.
    ResuelveIndicesLinea(r);
    // The skipped line keeps -1 in the table, which later drops its sessions. Leaving here, before
    // the renumbering, also means it reserves no connection number.
    if (doc.numero == 2 && solapan && LineaRepetida(r)) continue;
    if (NumLineas >= CapLineas) return false;
    r.ID = NumLineas;
    // Values from SIN_VALOR up are markers and must not be renumbered.
    if (r.NCON < SIN_VALOR) r.NCON = static_cast<int16_t>(NumeroConexion(doc, r.NCON, c));
    if (r.NCONFLEX < SIN_VALOR)
      r.NCONFLEX = static_cast<int16_t>(NumeroConexion(doc, r.NCONFLEX, c));
    DesplazaCuadricula(doc, r.Cuadricula);
    DesplazaPreferencias(doc, r.CodigoPref);
    Lineas[NumLineas] = r;
    c.lineas[i] = NumLineas++;
  }
  AjustarOpcionesDeLineas();
  return true;
}

// --------------------------------------------- teacher-subject, departments
void ResuelveProfesores(const char (*textos)[11], int32_t* ids) {
  CuentaBusqueda = &NumProfes;
  // An empty text gets SIN_VALOR without a search.
  for (int k = 0; k < PROFES_POR_ASIG; ++k)
    ids[k] = textos[k][0] == '\0' ? SIN_VALOR : BuscaEntidad(Profes, textos[k], -1);
  CuentaBusqueda = nullptr;
}

// Shared by the teacher-subject and department blocks, whose records have the same key fields.
// `tabla` is null for departments; for teacher-subject lines it lets FundirSesion redirect each
// session's IndiceAsigProf.
template <typename Registro_t, typename Decodifica>
bool FundirAsignaciones(const Documento& doc, bool solapan, int bloque, int cuenta, int tam,
                        Registro_t* modelo, int& cuentaModelo, int capacidad,
                        std::vector<int>* tabla, Decodifica decodifica) {
  if (tabla != nullptr) tabla->assign(cuenta, -1);
  for (int i = 0; i < cuenta; ++i) {
    Registro_t r;
    decodifica(Registro(doc, bloque, i, tam), tam, r);
    if (r.ID == SIN_VALOR || r.ASIG[0] == '\0') continue;
    r.IdAsig = BuscaNomAsig(r.ASIG, -1);
    ResuelveProfesores(r.PR, r.IdsProf);
    bool repetida = false;
    // Subject, level and course decide the match; the teachers are not compared, so the line
    // already held keeps its own list.
    for (int j = 0; j < cuentaModelo && doc.numero == 2 && solapan && !repetida; ++j)
      repetida = modelo[j].ID != SIN_VALOR && modelo[j].IdAsig == r.IdAsig &&
                 std::strcmp(modelo[j].NIVEL, r.NIVEL) == 0 &&
                 std::strcmp(modelo[j].CURSO, r.CURSO) == 0;
    if (repetida) continue;
    if (cuentaModelo >= capacidad) return false;
    r.ID = cuentaModelo;
    modelo[cuentaModelo] = r;
    if (tabla != nullptr) (*tabla)[i] = cuentaModelo;
    ++cuentaModelo;
  }
  return true;
}

bool FundirAsignacionesYDepartamentos(const Documento& doc, bool solapan, Correspondencias& c) {
  const Disposicion& d = *doc.plan.disposicion;
  if (!FundirAsignaciones(doc, solapan, lectura::kBloqueAsigProf,
                          Numero(doc, lectura::kNumAsigProf), d.asigProf, AsigProfs, NumAsigProf,
                          CapAsigProf, &c.asigProf, DecodificaAsigProf))
    return false;
  // A size of 0 means this version has no department block, which counts as success.
  if (d.asigDepart == 0) return true;
  return FundirAsignaciones(doc, solapan, lectura::kBloqueAsigDepart,
                            Numero(doc, lectura::kNumAsigDepart), d.asigDepart, AsigDeparts,
                            NumAsigDepart, CapAsigDepart, nullptr, DecodificaAsigDepart);
}

}  // namespace

// The order of the calls matters: lines are resolved against names and entities, connections need
// the lines' numbers and also plan the session indexes, and sessions use every table filled before
// them. On false, records already added stay in the model, and FundirHorarios empties it.
bool FundirDocumento(const Documento& doc, bool solapan, Correspondencias& c) {
  if (doc.numero == 1) {
    // Reset for the first document only: the second must see which numbers the first took, so the
    // same `c` has to serve both calls, first document first.
    for (int k = 0; k < NUM_CONEXIONES; ++k) {
      c.numeroUsado[k] = 0;
      c.nuevoNumero[k] = -1;
    }
    // Kept for the second pass, where CompletaCuadricula protects these cells.
    c.primeraCelda = Desfase(doc);
    c.finCeldasPrimero = Desfase(doc) + 2 * doc.horas;
  }
  if (!FundirNombres(doc, c)) return false;
  if (!FundirEntidades(doc, lectura::kBloqueGrupos, ClaseEntidad::Grupo, Grupos, NumGrupos,
                       CapGrupos, c.grupos, c) ||
      !FundirEntidades(doc, lectura::kBloqueProfes, ClaseEntidad::Profesor, Profes, NumProfes,
                       CapProfes, c.profes, c) ||
      !FundirEntidades(doc, lectura::kBloqueAulas, ClaseEntidad::Aula, Aulas, NumAulas, CapAulas,
                       c.aulas, c))
    return false;
  // The model is the master copy: a departments table that refused a row
  // has told the planner, and is filled again at the next read.
  static_cast<void>(AnadirDepartamentosDeProfesores());
  if (!FundirLineas(doc, solapan, c)) return false;
  if (!FundirAsignacionesYDepartamentos(doc, solapan, c)) return false;
  if (!FundirConexiones(doc, c)) return false;
  return FundirSesionesYTextos(doc, c);
}

}  // namespace zel::fusion
