/*
 * Owns the global state of the timetable model: the record tables, their counts and capacities,
 * the week grid and the editing state. ReiniciarModelo is the full restart: it frees the tables,
 * puts the scalars back and ends in ReservaMemoria, which allocates the tables and has
 * InicializaDatos and BorraSesiones fill them. The table pointers start null and are null again
 * after LiberaMemoria, so the index accessors test for that before they look anything up. Empty
 * ids hold SIN_VALOR and empty cells or selections hold -1, because 0 can be a real one.
 */
#include "model/Modelo.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "model/Cuadricula.h"
#include "model/Seams.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"

namespace zel {

NomAsig* NomAsignaturas = nullptr;
HorarioEntidad* Grupos = nullptr;
HorarioEntidad* Profes = nullptr;
HorarioEntidad* Aulas = nullptr;
LineaAsig* Lineas = nullptr;
InfoSesAsig* InfoLineas = nullptr;
Sesion* SesionesHorario = nullptr;
RegAsigProf* AsigProfs = nullptr;
RegAsigDepart* AsigDeparts = nullptr;
TextoLibre* TextosLibres = nullptr;
NotaEntidad* NotasEntidad = nullptr;
Conexion* Conexiones = nullptr;
Conexion* ConexionesAnteriores = nullptr;
char* ComentariosDatos = nullptr;
char* ComentariosSolucion = nullptr;
char* NotaActual = nullptr;

int32_t PaletaColores[NUM_COLORES_PALETA];

// Start values here and in ValoresIniciales (which puts them back).
int CapNomAsig = CAP_NOM_ASIG, CapGrupos = CAP_GRUPOS, CapProfes = CAP_PROFES;
// The index checks use these variables, while allocation goes by the CAP_ constants; a value above
// its constant would let an index run past the array.
int CapAulas = CAP_AULAS, CapLineas = CAP_LINEAS, CapSesiones = CAP_SESIONES;
int CapAsigProf = CAP_ASIG_PROF, CapAsigDepart = CAP_ASIG_DEPART;
int CapTextosLibres = CAP_TEXTOS_LIBRES;

int NumNomAsig = 0, NumGrupos = 0, NumProfes = 0, NumAulas = 0, NumLineas = 0;
int NumAsigProf = 0, NumAsigDepart = 0, NumTextosLibres = 0;
// An inclusive bound: the occupancy test in HorasClase.cpp still accepts a session whose index
// equals it.
int UltimaSesion = 0;

int32_t NumDias = 5, NumHoras = 6, MediasHoras = 0;
int32_t Corte1 = 0, Corte2 = 0, Corte3 = 0, Corte4 = 0, Corte5 = 0, Corte6 = 0;
int32_t NumTramos = 1;
// One part of the day, from position 0 up to 12, which is the 6 hours of NumHoras in half-hour
// positions; -1 marks an unused entry.
int32_t InicioTramo[MAX_TRAMOS] = {0, 12, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t MaxHDiaDefecto = 5, MinHDiaDefecto = 2;
int32_t SesionesEnMitadHora = 0, UsarVistaPrGrAs = 0, UsarProfIndet = 0, UsarAulaIndet = 0;
int32_t UsarConexFlex = 0, UsarMacrosPref = 0, NoNuevosNombres = 0;

uint8_t ClavesPendientes = 1, ValidacionActiva = 1;
int32_t HayErrores = 0, ModeloRegenerado = 0;
uint8_t PreguntarComprobaciones = 1, ReorganizacionAutomatica = 1, Sincronizar = 1;
char VersionArchivo[TAM_VERSION_ARCHIVO] = {};
char VersionDatos = 0;

int SesionCelda = -1, TextoLibreCelda = -1, SesionPanel = -1, TextoLibrePanel = -1;
int SesionSeleccionada = -1;

int SesionActual = -1;
TextoLibre TextoLibreActual = {-1, SIN_VALOR, SIN_VALOR, SIN_VALOR, {}};
int CeldaSesionActual = -1;
char TextoAsigActual[TAM_TEXTO_EDICION] = {};
char TextoGrupActual[TAM_TEXTO_EDICION] = {};
char TextoProfActual[TAM_TEXTO_EDICION] = {};
char TextoAulaActual[TAM_TEXTO_EDICION] = {};
char TextoHorasActual[TAM_TEXTO_EDICION] = {};
char TextoTipoActual[TAM_TEXTO_EDICION] = {};
char TextoDiaHoraActual[TAM_TEXTO_DIA_HORA] = {};
char MarcaProfIndetActual[TAM_TEXTO_EDICION] = {};
char PatronAulaActual[TAM_TEXTO_EDICION] = {};
int CualquierAula = -1;

void ReiniciarEstadoEdicion() {
  SesionActual = -1;
  // Zero would read as a real id or cell, so the id fields and the cell get their empty marks
  // after the wipe.
  std::memset(&TextoLibreActual, 0, sizeof TextoLibreActual);
  TextoLibreActual.Prof = TextoLibreActual.Grupo = TextoLibreActual.Aula = SIN_VALOR;
  TextoLibreActual.Celda = -1;
  CeldaSesionActual = -1;
  for (char* t : {TextoAsigActual, TextoGrupActual, TextoProfActual, TextoAulaActual,
                  TextoHorasActual, TextoTipoActual, MarcaProfIndetActual, PatronAulaActual}) {
    std::memset(t, 0, TAM_TEXTO_EDICION);
  }
  // Cleared apart from the loop because its length is TAM_TEXTO_DIA_HORA, not TAM_TEXTO_EDICION.
  std::memset(TextoDiaHoraActual, 0, sizeof TextoDiaHoraActual);
  CualquierAula = -1;
}

namespace {

// The fixed source of the colours: InicializaDatos copies it into PaletaColores, while
// ColorConexion reads it directly, so later changes to PaletaColores do not affect the colours it
// gives.
constexpr int32_t kPaleta[NUM_COLORES_PALETA] = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080, 0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF, 0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0xFF00FF, 0xFF40FF, 0xFF80FF};

// Program-start values of every scalar global of the model.
void ValoresIniciales() {
  CapNomAsig = CAP_NOM_ASIG;
  CapGrupos = CAP_GRUPOS;
  CapProfes = CAP_PROFES;
  CapAulas = CAP_AULAS;
  CapLineas = CAP_LINEAS;
  CapSesiones = CAP_SESIONES;
  CapAsigProf = CAP_ASIG_PROF;
  CapAsigDepart = CAP_ASIG_DEPART;
  CapTextosLibres = CAP_TEXTOS_LIBRES;
  NumNomAsig = NumGrupos = NumProfes = NumAulas = NumLineas = 0;
  NumAsigProf = NumAsigDepart = NumTextosLibres = 0;
  UltimaSesion = 0;
  NumDias = 5;
  NumHoras = 6;
  MediasHoras = 0;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  // NumTramos and InicioTramo are not assigned in this function but left to this call, which
  // therefore comes after the day length and the cuts are reset.
  CalculaTramos();
  MaxHDiaDefecto = 5;
  MinHDiaDefecto = 2;
  SesionesEnMitadHora = UsarVistaPrGrAs = UsarProfIndet = UsarAulaIndet = 0;
  UsarConexFlex = UsarMacrosPref = NoNuevosNombres = 0;
  DocumentoEnCurso.Descargado();
  ClavesPendientes = 1;
  ValidacionActiva = 1;
  HayErrores = ModeloRegenerado = 0;
  PreguntarComprobaciones = ReorganizacionAutomatica = Sincronizar = 1;
  std::memset(VersionArchivo, 0, sizeof VersionArchivo);
  VersionDatos = 0;
  SesionCelda = TextoLibreCelda = SesionPanel = TextoLibrePanel = SesionSeleccionada = -1;
}

// Overwrites the pointer without freeing it, so the caller must have released the old array. Plain
// fields of the new records are not zeroed and have to be filled before they are read. A failed
// allocation gives null and false instead of an exception.
template <typename T>
bool Reserva(T*& puntero, int cantidad) {
  puntero = new (std::nothrow) T[cantidad];
  return puntero != nullptr;
}

// Setting the pointer to null makes a second call harmless, since delete[] on null does nothing.
template <typename T>
void Libera(T*& puntero) {
  delete[] puntero;
  puntero = nullptr;
}

// Gives each entity its own row of `celdas` cells, with contents still undefined. The pointers are
// all nulled in a first pass so that, if an allocation fails halfway, LiberaOcupacion can go over
// the whole table without deleting garbage.
bool ReservaOcupacion(HorarioEntidad* entidades, int cantidad, int celdas) {
  for (int i = 0; i < cantidad; ++i) {
    entidades[i].Ocupacion = nullptr;
  }
  for (int i = 0; i < cantidad; ++i) {
    if (!Reserva(entidades[i].Ocupacion, celdas)) return false;
  }
  return true;
}

// Must run before the entity table itself is freed, because the rows are reached only through it.
void LiberaOcupacion(HorarioEntidad* entidades, int cantidad) {
  if (entidades == nullptr) return;
  for (int i = 0; i < cantidad; ++i) Libera(entidades[i].Ocupacion);
}

// Every cell to -1 (no session). -1 has every bit set, so one memset per
// entity does it: the model is emptied at every reset, and a cell-by-cell
// loop over the 3.4 million cells dominated it.
void VaciaOcupacion(HorarioEntidad* entidades, int cantidad, int celdas) {
  for (int i = 0; i < cantidad; ++i) {
    int32_t* ocupacion = entidades[i].Ocupacion;
    if (ocupacion != nullptr) std::memset(ocupacion, 0xFF, sizeof(int32_t) * celdas);
  }
}

// The row pointer is saved across the memset; otherwise the wipe would lose the allocated row. The
// cells themselves are emptied at the end by VaciaOcupacion.
void VaciaEntidades(HorarioEntidad* entidades, int cantidad, int celdas) {
  for (int i = 0; i < cantidad; ++i) {
    int32_t* ocupacion = entidades[i].Ocupacion;
    std::memset(&entidades[i], 0, sizeof(HorarioEntidad));
    entidades[i].Ocupacion = ocupacion;
    entidades[i].ID = SIN_VALOR;
    std::memset(entidades[i].Cuadricula, '.', CELDAS_SEMANA);
  }
  VaciaOcupacion(entidades, cantidad, celdas);
}

// The && chain stops at the first failure and leaves the cleaning up to ReservaMemoria. The order
// matters: the occupancy rows are stored in the entity records, so those tables come first. Rooms
// get CAPAS_AULA weeks of cells each, groups and teachers one.
bool ReservaTodo() {
  return Reserva(NomAsignaturas, CAP_NOM_ASIG + EXTRA_REGISTROS) && Reserva(Grupos, CAP_GRUPOS) &&
         Reserva(Profes, CAP_PROFES) && Reserva(Aulas, CAP_AULAS) &&
         ReservaOcupacion(Grupos, CAP_GRUPOS, CELDAS_SEMANA) &&
         ReservaOcupacion(Profes, CAP_PROFES, CELDAS_SEMANA) &&
         ReservaOcupacion(Aulas, CAP_AULAS, CAPAS_AULA * CELDAS_SEMANA) &&
         Reserva(Lineas, CAP_LINEAS + EXTRA_REGISTROS) &&
         Reserva(SesionesHorario, CAP_SESIONES + EXTRA_REGISTROS) &&
         Reserva(AsigProfs, CAP_ASIG_PROF + EXTRA_REGISTROS) &&
         Reserva(AsigDeparts, CAP_ASIG_DEPART + EXTRA_REGISTROS) &&
         Reserva(TextosLibres, CAP_TEXTOS_LIBRES) && Reserva(NotasEntidad, CAP_NOTAS) &&
         Reserva(Conexiones, NUM_CONEXIONES) && Reserva(ConexionesAnteriores, NUM_CONEXIONES) &&
         Reserva(ComentariosDatos, TAM_COMENTARIOS) &&
         Reserva(ComentariosSolucion, TAM_COMENTARIOS) && Reserva(NotaActual, TAM_NOTA);
}

void VaciaSesion(Sesion& s) {
  std::memset(&s, 0, sizeof s);
  s.Linea = s.Asig = s.Grupo = s.Prof = SIN_VALOR;
  s.ProfElegido = s.ProfElegidoGuardado = SIN_VALOR;
  s.Aula = s.AulaElegida = s.AulaElegidaGuardada = SIN_VALOR;
  s.GrupoReasig = s.ProfReasig = s.AulaReasig = SIN_VALOR;
  s.NCON = s.NCONFLEX = s.NIVELCON = SIN_VALOR;
  s.Fila = s.Columna = 255;
  s.Pieza = 0;
  // Together with Pieza 0 this makes an empty record a single undivided piece.
  s.NumPiezas = 1;
  s.IdPieza = SIN_VALOR;
}

// Tells tables apart by address, so it needs the start of the table, not a pointer to one record.
// Anything other than Profes or Grupos gives 'A'; LeeNota and GuardaNota rule out foreign tables
// beforehand with EntidadValida.
char ClaseNota(const HorarioEntidad* entidades) {
  if (entidades == Profes) return 'P';
  if (entidades == Grupos) return 'G';
  return 'A';
}

// One slot per existing entity, up to CAP_NOTAS: with 20 groups, 30 teachers and 15 rooms only the
// first 65 slots are searched or written.
int LimiteNotas() {
  int limite = NumGrupos + NumProfes + NumAulas;
  return limite < CAP_NOTAS ? limite : CAP_NOTAS;
}

// An unknown table gets capacity 0, so no index passes. The null test is still needed: before
// allocation a null argument equals the null Grupos and would be given CapGrupos.
bool EntidadValida(const HorarioEntidad* entidades, int indice) {
  const int capacidad = entidades == Grupos   ? CapGrupos
                        : entidades == Profes ? CapProfes
                        : entidades == Aulas  ? CapAulas
                                              : 0;
  return entidades != nullptr && indice >= 0 && indice < capacidad;
}

// SIN_VALOR in Entidad is what marks a slot as free for GuardaNota; a plain zero would look like
// the note of entity 0.
void VaciaNota(NotaEntidad& nota) {
  std::memset(&nota, 0, sizeof nota);
  nota.Entidad = SIN_VALOR;
}

}  // namespace

void LiberaConexion(Conexion& conexion) {
  Libera(conexion.Miembros);
  Libera(conexion.Matriz);
}

// All or nothing: returns 1 with the tables allocated and emptied, or 0 with the pointers null
// again. Freeing first means a repeated call does not leak the earlier tables, but it does discard
// their data.
int ReservaMemoria() {
  LiberaMemoria();
  if (!ReservaTodo()) {
    LiberaMemoria();
    return 0;
  }
  // Must precede InicializaDatos, which frees the arrays of both connection tables and would
  // otherwise delete undefined pointers.
  std::memset(Conexiones, 0, sizeof(Conexion) * NUM_CONEXIONES);
  std::memset(ConexionesAnteriores, 0, sizeof(Conexion) * NUM_CONEXIONES);
  std::memset(NotaActual, 0, TAM_NOTA);
  NumDias = 5;
  NumHoras = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHDiaDefecto = 5;
  MinHDiaDefecto = 2;
  CalculaTramos();
  InicializaDatos();
  // InicializaDatos leaves the session and free-text records untouched, so they get their first
  // contents here; flag 1 is what includes the free texts.
  BorraSesiones(1);
  return 1;
}

// Frees from the inside out: connection arrays and occupancy rows first, then the tables that hold
// their pointers. It can be called with nothing allocated, as ReiniciarModelo does on a first
// start.
void LiberaMemoria() {
  for (Conexion* tabla : {Conexiones, ConexionesAnteriores}) {
    if (tabla == nullptr) continue;
    for (int i = 0; i < NUM_CONEXIONES; ++i) LiberaConexion(tabla[i]);
  }
  LiberaOcupacion(Grupos, CAP_GRUPOS);
  LiberaOcupacion(Profes, CAP_PROFES);
  LiberaOcupacion(Aulas, CAP_AULAS);
  Libera(NomAsignaturas);
  Libera(Grupos);
  Libera(Profes);
  Libera(Aulas);
  Libera(Lineas);
  Libera(InfoLineas);
  Libera(SesionesHorario);
  Libera(AsigProfs);
  Libera(AsigDeparts);
  Libera(TextosLibres);
  Libera(NotasEntidad);
  Libera(Conexiones);
  Libera(ConexionesAnteriores);
  Libera(ComentariosDatos);
  Libera(ComentariosSolucion);
  Libera(NotaActual);
}

int ReiniciarModelo() {
  LiberaMemoria();
  ValoresIniciales();
  ReiniciarEstadoVistas();
  ReiniciarEstadoEdicion();
  ReiniciarValidacion();
  TraducirNombresDias();
  return ReservaMemoria();
}

// Empties the data tables without reallocating them. Loops run to the allocated size, extra
// records included, rather than to the Cap variables or the current counts, so no old record
// survives beyond a count. Sessions are left to BorraSesiones.
void InicializaDatos() {
  if (NomAsignaturas == nullptr) return;  // nothing allocated
  for (int i = 0; i < CAP_NOM_ASIG + EXTRA_REGISTROS; ++i) {
    std::memset(&NomAsignaturas[i], 0, sizeof(NomAsig));
    NomAsignaturas[i].ID = SIN_VALOR;
  }
  VaciaEntidades(Grupos, CAP_GRUPOS, CELDAS_SEMANA);
  VaciaEntidades(Profes, CAP_PROFES, CELDAS_SEMANA);
  VaciaEntidades(Aulas, CAP_AULAS, CAPAS_AULA * CELDAS_SEMANA);
  for (int i = 0; i < CAP_ASIG_PROF + EXTRA_REGISTROS; ++i) {
    RegAsigProf& r = AsigProfs[i];
    std::memset(&r, 0, sizeof r);
    r.ID = r.IdAsig = SIN_VALOR;
    for (int32_t& id : r.IdsProf) id = SIN_VALOR;
  }
  for (int i = 0; i < CAP_ASIG_DEPART + EXTRA_REGISTROS; ++i) {
    RegAsigDepart& r = AsigDeparts[i];
    std::memset(&r, 0, sizeof r);
    r.ID = r.IdAsig = SIN_VALOR;
    for (int32_t& id : r.IdsProf) id = SIN_VALOR;
  }
  for (int i = 0; i < CAP_LINEAS + EXTRA_REGISTROS; ++i) {
    LineaAsig& l = Lineas[i];
    std::memset(&l, 0, sizeof l);
    l.ID = l.IdAsig = l.IdGrupo = l.IdProf = l.IdAula = l.IdActiv = SIN_VALOR;
    l.NCON = l.NCONFLEX = l.NIVELCON = SIN_VALOR;
    std::memset(l.Cuadricula, '.', CELDAS_SEMANA);
  }
  std::memset(ComentariosDatos, 0, TAM_COMENTARIOS);
  std::memset(ComentariosSolucion, 0, TAM_COMENTARIOS);
  for (int i = 0; i < CAP_NOTAS; ++i) VaciaNota(NotasEntidad[i]);
  std::memcpy(PaletaColores, kPaleta, sizeof PaletaColores);
  for (int i = 0; i < NUM_CONEXIONES; ++i) {
    // Freed before the memset below, which would otherwise overwrite the only pointers to these
    // arrays.
    LiberaConexion(Conexiones[i]);
    LiberaConexion(ConexionesAnteriores[i]);
    std::memset(&Conexiones[i], 0, sizeof(Conexion));
    Conexiones[i].COLORFONDO = ColorConexion(i);
    Conexiones[i].ESTILOFOND = 5;
    Conexiones[i].COLORFUENT = 0;
  }
  NumNomAsig = NumLineas = NumGrupos = NumProfes = NumAulas = 0;
  NumAsigProf = NumAsigDepart = NumTextosLibres = 0;
}

// Removes the placed timetable but keeps the data it was built from: subjects, entities and lines
// stay. Occupancy rows are emptied along with the sessions because their cells hold session
// indices. A nonzero flag clears the free texts as well.
void BorraSesiones(int flag) {
  if (SesionesHorario == nullptr) return;  // nothing allocated
  VaciaOcupacion(Grupos, CAP_GRUPOS, CELDAS_SEMANA);
  VaciaOcupacion(Profes, CAP_PROFES, CELDAS_SEMANA);
  VaciaOcupacion(Aulas, CAP_AULAS, CAPAS_AULA * CELDAS_SEMANA);
  for (int i = 0; i < CAP_SESIONES + EXTRA_REGISTROS; ++i) VaciaSesion(SesionesHorario[i]);
  UltimaSesion = 0;
  for (int i = 0; i < CAP_ASIG_PROF + EXTRA_REGISTROS; ++i) {
    std::memset(AsigProfs[i].UsosProf, 0, sizeof AsigProfs[i].UsosProf);
  }
  if (flag != 0) {
    for (int i = 0; i < CAP_TEXTOS_LIBRES; ++i) LimpiaTextoLibre(TextosLibres[i]);
  }
  BorraInfoSesAsig();
  // These indices would otherwise go on pointing at records that have just been emptied.
  SesionCelda = TextoLibreCelda = SesionPanel = TextoLibrePanel = SesionSeleccionada = -1;
}

void BorraInfoSesAsig() {
  // ReservaMemoria does not allocate this table, so null is an ordinary case here.
  if (InfoLineas == nullptr) return;
  std::memset(InfoLineas, 0, sizeof(InfoSesAsig) * CapLineas);
}

// Checks against the capacity, not NumLineas, so a non-null result may still be an empty record
// with ID SIN_VALOR.
LineaAsig* PunteroLinea(int i) {
  return (Lineas != nullptr && i >= 0 && i < CapLineas) ? &Lineas[i] : nullptr;
}

Sesion* PunteroSesion(int i) {
  return (SesionesHorario != nullptr && i >= 0 && i < CapSesiones) ? &SesionesHorario[i] : nullptr;
}

InfoSesAsig* PunteroInfoSesAsig(int i) {
  return (InfoLineas != nullptr && i >= 0 && i < CapLineas) ? &InfoLineas[i] : nullptr;
}

TextoLibre* PunteroTextoLibre(int i) {
  return (TextosLibres != nullptr && i >= 0 && i < CapTextosLibres) ? &TextosLibres[i] : nullptr;
}

// Row Filas is accepted on purpose: it is the block row that follows the member rows. Cells lie
// row by row, so with 30 columns row 2, column 5 is cell 2 * 30 + 5 = 65.
CeldaConexion* PunteroCeldaConexion(int conexion, int fila, int columna) {
  if (Conexiones == nullptr || conexion < 0 || conexion >= NUM_CONEXIONES) return nullptr;
  const Conexion& c = Conexiones[conexion];
  if (c.Matriz == nullptr || fila < 0 || fila > c.Filas || columna < 0 || columna >= c.Columnas) {
    return nullptr;
  }
  return &c.Matriz[fila * c.Columnas + columna];
}

// Loads an entity's note into NotaActual and returns 1, or leaves it blank and returns 0. Notes
// are matched by class and entity ID, not by table index. The loop does not stop at the first
// match because it also tidies the slots: free ones are wiped and later duplicates released.
int LeeNota(const HorarioEntidad* entidades, int indice) {
  if (NotaActual == nullptr) return 0;
  std::memset(NotaActual, 0, TAM_NOTA);
  if (!EntidadValida(entidades, indice)) return 0;
  const char clase = ClaseNota(entidades);
  const int32_t id = entidades[indice].ID;
  const int limite = LimiteNotas();
  int encontrada = -1;
  for (int i = 0; i < limite; ++i) {
    NotaEntidad& nota = NotasEntidad[i];
    if (nota.Entidad == SIN_VALOR) {
      VaciaNota(nota);
    } else if (nota.Clase == clase && nota.Entidad == id) {
      if (encontrada < 0) {
        encontrada = i;
      } else {
        VaciaNota(nota);  // a later duplicate of the same entity's note
      }
    }
  }
  if (encontrada < 0) return 0;
  std::memcpy(NotaActual, NotasEntidad[encontrada].Texto, TAM_NOTA);
  NotaActual[TAM_NOTA - 1] = 0;
  return 1;
}

// Stores NotaActual under the entity's class and ID. An empty text changes nothing, so it does not
// erase a stored note. The first loop looks for the entity's existing note and the second takes a
// free slot only if there was none, which avoids creating a duplicate. With no slot left the text
// is not stored and the caller is not told.
void GuardaNota(const HorarioEntidad* entidades, int indice) {
  if (NotaActual == nullptr || NotaActual[0] == 0 || !EntidadValida(entidades, indice)) return;
  const char clase = ClaseNota(entidades);
  const int32_t id = entidades[indice].ID;
  const int limite = LimiteNotas();
  NotaEntidad* destino = nullptr;
  for (int i = 0; i < limite && destino == nullptr; ++i) {
    if (NotasEntidad[i].Clase == clase && NotasEntidad[i].Entidad == id) destino = &NotasEntidad[i];
  }
  for (int i = 0; i < limite && destino == nullptr; ++i) {
    if (NotasEntidad[i].Entidad == SIN_VALOR) destino = &NotasEntidad[i];
  }
  if (destino == nullptr) return;
  destino->Entidad = id;
  destino->Clase = clase;
  std::memcpy(destino->Texto, NotaActual, TAM_NOTA);
  destino->Texto[TAM_NOTA - 1] = 0;
}

int32_t ColorConexion(int i) {
  // In C++ the remainder of a negative number is negative, so the size is added and the remainder
  // taken again: -1 gives -1, then size - 1, the last colour. Indices past the end start over from
  // the first.
  const int indice = ((i % NUM_COLORES_PALETA) + NUM_COLORES_PALETA) % NUM_COLORES_PALETA;
  return kPaleta[indice];
}

// Length of one entity's occupancy row; it has to agree with the sizes used in ReservaTodo. Only
// the Aulas table itself gives the layered length.
int CeldasOcupacion(const HorarioEntidad* entidades) {
  return entidades == Aulas ? CAPAS_AULA * CELDAS_SEMANA : CELDAS_SEMANA;
}

}  // namespace zel
