/*
 * Keeps the model's fixed-capacity arrays consistent when a record is claimed or freed. A record
 * whose ID is SIN_VALOR is free, gaps may stay between used ones, and a count is one past the
 * highest used index, so a loop over a count can still meet free records. Freeing blanks a record
 * and recounts its array; references to it are matched by index and cut in separate passes. When
 * an entity or a line goes, its placed sessions leave the timetable before the data that names it
 * changes.
 */
#include "storage/EventosModelo.h"

#include <cstring>

#include "model/Anillos.h"

namespace zel {
namespace {

// Returns the lowest free index, inside a gap or past the count: with records 0 and 2 in use it
// gives 1, with 0 to 2 in use it gives 3. Nothing is claimed here, so a second call before the ID
// is set returns the same index.
template <typename Registro>
int PrimerLibre(const Registro* registros, int capacidad) {
  if (registros == nullptr) return -1;
  for (int i = 0; i < capacidad; ++i)
    if (registros[i].ID == SIN_VALOR) return i;
  return -1;
}

// Scans downwards so that free records below the last used one stay inside the count: IDs in use
// at 0 and 4 give 5. Records at or above the limit are not looked at, so the limit has to cover
// the highest one in use.
template <typename Registro>
int Recuento(const Registro* registros, int limite) {
  for (int i = limite - 1; i >= 0; --i)
    if (registros[i].ID != SIN_VALOR) return i + 1;
  return 0;
}

bool Valido(int indice, int capacidad) { return indice >= 0 && indice < capacidad; }

// The session fields that may name an entity of the kind, in the order the
// deletion looks at them.
int CamposSesion(ClaseEntidad clase, Sesion& s, int32_t* campos[4]) {
  // The pointers lead into the session itself, so a caller can clear a field through them. Only as
  // many entries as the returned number are set; the rest stay uninitialized.
  switch (clase) {
    case ClaseEntidad::Profesor:
      campos[0] = &s.Prof, campos[1] = &s.ProfElegido, campos[2] = &s.ProfElegidoGuardado,
      campos[3] = &s.ProfReasig;
      return 4;
    case ClaseEntidad::Grupo:
      campos[0] = &s.Grupo, campos[1] = &s.GrupoReasig;
      return 2;
    case ClaseEntidad::Aula:
      campos[0] = &s.Aula, campos[1] = &s.AulaElegida, campos[2] = &s.AulaElegidaGuardada,
      campos[3] = &s.AulaReasig;
      return 4;
  }
  return 0;
}

}  // namespace

int32_t& IndiceEnLinea(ClaseEntidad clase, LineaAsig& linea) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return linea.IdProf;
    case ClaseEntidad::Grupo:
      return linea.IdGrupo;
    case ClaseEntidad::Aula:
      break;
  }
  return linea.IdAula;
}

char* TextoEnLinea(ClaseEntidad clase, LineaAsig& linea) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return linea.PROF;
    case ClaseEntidad::Grupo:
      return linea.GRUP;
    case ClaseEntidad::Aula:
      break;
  }
  return linea.AULA0;
}

HorarioEntidad* EntidadesDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return Profes;
    case ClaseEntidad::Grupo:
      return Grupos;
    case ClaseEntidad::Aula:
      break;
  }
  return Aulas;
}

int& CuentaDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return NumProfes;
    case ClaseEntidad::Grupo:
      return NumGrupos;
    case ClaseEntidad::Aula:
      break;
  }
  return NumAulas;
}

int CapacidadDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return CapProfes;
    case ClaseEntidad::Grupo:
      return CapGrupos;
    case ClaseEntidad::Aula:
      break;
  }
  return CapAulas;
}

int PrimerLibreNomAsig() { return PrimerLibre(NomAsignaturas, CapNomAsig); }
int PrimerLibreEntidad(ClaseEntidad clase) {
  return PrimerLibre(EntidadesDe(clase), CapacidadDe(clase));
}
int PrimerLibreLinea() { return PrimerLibre(Lineas, CapLineas); }
int PrimerLibreAsigProf() { return PrimerLibre(AsigProfs, CapAsigProf); }
int PrimerLibreAsigDepart() { return PrimerLibre(AsigDeparts, CapAsigDepart); }

int SiguienteNumeroEntidad(ClaseEntidad clase) {
  const HorarioEntidad* entidades = EntidadesDe(clase);
  // Starting at 0 makes an empty array give 10. Records with N 10 and 25 give 35, and a largest N
  // of 32758 gives 32767, because adding 10 would exceed it.
  int mayor = 0;
  for (int i = 0; entidades != nullptr && i < CuentaDe(clase) && i < CapacidadDe(clase); ++i)
    if (entidades[i].ID != SIN_VALOR && entidades[i].N > mayor) mayor = entidades[i].N;
  // The tables keep N in a 16-bit field: a document holding a larger number
  // gives the largest one the field takes, never an overflowed one.
  return mayor > MAX_NUMERO_FILA - 10 ? MAX_NUMERO_FILA : mayor + 10;
}

// Expects a real record index: SIN_VALOR would match fields that name nobody. UltimaSesion is
// itself the last index, hence <=, while NumLineas and NumAsigProf are counts.
bool EntidadEnUso(ClaseEntidad clase, int id) {
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion && s < CapSesiones; ++s) {
    int32_t* campos[4];
    int n = CamposSesion(clase, SesionesHorario[s], campos);
    for (int k = 0; k < n; ++k)
      if (*campos[k] == id) return true;
  }
  for (int l = 0; Lineas != nullptr && l < NumLineas; ++l)
    if (Lineas[l].ID != SIN_VALOR && IndiceEnLinea(clase, Lineas[l]) == id) return true;
  if (clase == ClaseEntidad::Profesor)
    for (int r = 0; AsigProfs != nullptr && r < NumAsigProf; ++r)
      for (int k = 0; k < PROFES_POR_ASIG; ++k)
        if (AsigProfs[r].IdsProf[k] == id) return true;
  return false;
}

void LiberarEntidad(ClaseEntidad clase, int id) {
  HorarioEntidad* entidades = EntidadesDe(clase);
  if (entidades == nullptr || !Valido(id, CapacidadDe(clase))) return;
  HorarioEntidad& registro = entidades[id];
  // Saved because the memset below wipes the pointer, and the occupancy storage has to survive for
  // the next entity that takes the record.
  int32_t* ocupacion = registro.Ocupacion;
  std::memset(&registro, 0, sizeof registro);
  // Zero is a valid index, so the wiped ID would still read as in use.
  registro.ID = SIN_VALOR;
  registro.Ocupacion = ocupacion;
  std::memset(registro.Cuadricula, '.', sizeof registro.Cuadricula);
  if (ocupacion != nullptr) {
    const int celdas = CeldasOcupacion(entidades);
    for (int c = 0; c < celdas; ++c) ocupacion[c] = -1;
  }
  // Freeing can only lower the count, so the scan starts from the old one: with a count of 5 and
  // record 3 already free, freeing record 4 gives 3.
  CuentaDe(clase) = Recuento(entidades, CuentaDe(clase));
}

void DesvincularEntidad(ClaseEntidad clase, int id) {
  for (int l = 0; Lineas != nullptr && l < NumLineas; ++l) {
    LineaAsig& linea = Lineas[l];
    if (linea.ID == SIN_VALOR || IndiceEnLinea(clase, linea) != id) continue;
    TextoEnLinea(clase, linea)[0] = 0;
    IndiceEnLinea(clase, linea) = SIN_VALOR;
  }
  RecontarLineas();
  if (clase == ClaseEntidad::Profesor)
    for (int r = 0; AsigProfs != nullptr && r < NumAsigProf; ++r)
      for (int k = 0; k < PROFES_POR_ASIG; ++k)
        if (AsigProfs[r].IdsProf[k] == id) {
          AsigProfs[r].PR[k][0] = 0;
          AsigProfs[r].IdsProf[k] = SIN_VALOR;
        }
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion && s < CapSesiones; ++s) {
    int32_t* campos[4];
    int n = CamposSesion(clase, SesionesHorario[s], campos);
    bool usa = false;
    // Every field is tested before one is changed, so a session naming the teacher in both Prof
    // and ProfElegido reaches QuitaAnillo once, with both fields intact, and then loses both.
    for (int k = 0; k < n; ++k) usa = usa || *campos[k] == id;
    if (!usa) continue;
    if (SesionesHorario[s].Celda >= 0) QuitaAnillo(s);
    for (int k = 0; k < n; ++k)
      if (*campos[k] == id) *campos[k] = SIN_VALOR;
  }
}

void RecontarLineas() {
  // Scans from the capacity, so the count can also grow to take in a used record above its old
  // value.
  if (Lineas != nullptr) NumLineas = Recuento(Lineas, CapLineas);
}

void VaciarRegistroLinea(LineaAsig& linea) {
  std::memset(&linea, 0, sizeof linea);
  linea.ID = linea.IdAsig = linea.IdGrupo = linea.IdProf = linea.IdAula = SIN_VALOR;
  linea.IdActiv = SIN_VALOR;
  linea.NCON = linea.NCONFLEX = linea.NIVELCON = SIN_VALOR;
  std::memset(linea.Cuadricula, '.', sizeof linea.Cuadricula);
}

void LiberarLinea(int id) {
  if (Lineas == nullptr || !Valido(id, CapLineas)) return;
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion && s < CapSesiones; ++s)
    if (SesionesHorario[s].Linea == id && SesionesHorario[s].Celda >= 0) QuitaAnillo(s);
  VaciarRegistroLinea(Lineas[id]);
  RecontarLineas();
}

void LiberarAsigProf(int id) {
  if (AsigProfs == nullptr || !Valido(id, CapAsigProf)) return;
  RegAsigProf& registro = AsigProfs[id];
  std::memset(&registro, 0, sizeof registro);
  registro.ID = registro.IdAsig = SIN_VALOR;
  for (int32_t& prof : registro.IdsProf) prof = SIN_VALOR;
  NumAsigProf = Recuento(AsigProfs, CapAsigProf);
}

void LiberarAsigDepart(int id) {
  if (AsigDeparts == nullptr || !Valido(id, CapAsigDepart)) return;
  RegAsigDepart& registro = AsigDeparts[id];
  std::memset(&registro, 0, sizeof registro);
  registro.ID = registro.IdAsig = SIN_VALOR;
  for (int32_t& prof : registro.IdsProf) prof = SIN_VALOR;
  NumAsigDepart = Recuento(AsigDeparts, CapAsigDepart);
}

void ReservarAsigDepart(int id) {
  // Freeing first wipes leftovers but may lower the count, which is raised again below: claiming
  // record 7 with 5 counted gives 8.
  LiberarAsigDepart(id);
  if (AsigDeparts == nullptr || !Valido(id, CapAsigDepart)) return;
  AsigDeparts[id].ID = id;
  if (NumAsigDepart < id + 1) NumAsigDepart = id + 1;
}

void ReservarLinea(int id) {
  if (Lineas == nullptr || !Valido(id, CapLineas)) return;
  VaciarRegistroLinea(Lineas[id]);
  Lineas[id].ID = id;
  Lineas[id].TIPO = ' ';
  if (NumLineas < id + 1) NumLineas = id + 1;
}

void LiberarNomAsig(int id) {
  if (NomAsignaturas == nullptr || !Valido(id, CapNomAsig)) return;
  std::memset(&NomAsignaturas[id], 0, sizeof(NomAsig));
  NomAsignaturas[id].ID = SIN_VALOR;
  NumNomAsig = Recuento(NomAsignaturas, CapNomAsig);
  for (int l = 0; Lineas != nullptr && l < NumLineas; ++l) {
    LineaAsig& linea = Lineas[l];
    // Tested separately because one line may use the name as both subject and activity. Freed
    // lines hold SIN_VALOR in both indices, so they do not match.
    if (linea.IdAsig == id) std::strcpy(linea.ASIG, "-"), linea.IdAsig = SIN_VALOR;
    if (linea.IdActiv == id) std::strcpy(linea.ACTIV, "-"), linea.IdActiv = SIN_VALOR;
  }
  for (int r = 0; AsigProfs != nullptr && r < NumAsigProf; ++r)
    if (AsigProfs[r].IdAsig == id)
      std::strcpy(AsigProfs[r].ASIG, "-"), AsigProfs[r].IdAsig = SIN_VALOR;
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion && s < CapSesiones; ++s)
    if (SesionesHorario[s].Asig == id) SesionesHorario[s].Asig = SIN_VALOR;
}

}  // namespace zel
