#pragma once
// The in-memory model of one school: fixed-capacity arrays of plain records,
// their counts, the shape of the week and the shared state flags.
//
// Every array is allocated once at full capacity (ReservaMemoria) so that
// loading, generation and editing never allocate records. A record's index is
// its identity: a used record holds its own index in ID, a free one SIN_VALOR.
// Counts are one past the highest index in use; loops skip free records.
//
// Field order, types and widths are those of the current document version,
// which stores these records field by field. Texts are zero-terminated
// Windows-1252 byte strings in fixed arrays (the width includes the
// terminator); the half mark is byte 0xBD.
//
// Heap parts that other modules own and that LiberaMemoria releases are
// allocated with new[]: Conexion::Miembros, Conexion::Matriz, InfoLineas.

#include <cstdint>

#include "model/EstadoDocumento.h"

namespace zel {

// ---------------------------------------------------------------- sentinels
constexpr int SIN_VALOR = 29999;      // none, free record slot, unset
constexpr int INDETERMINADO = 29998;  // teacher "*", several rooms, room pattern

// ------------------------------------------------------------- capacities
constexpr int CELDAS_SEMANA = 280;    // half-hour slots of the longest week
constexpr int CAPAS_AULA = 10;        // parallel uses of one room
constexpr int NUM_CONEXIONES = 1000;  // index = connection number
constexpr int MAX_MIEMBROS_CONEXION = 99;
constexpr int NUM_COLORES_PALETA = 23;
constexpr int TAM_COMENTARIOS = 1200;
constexpr int MAX_CAR_COMENTARIOS = 1190;
constexpr int TAM_NOTA = 300;
constexpr int EXTRA_REGISTROS = 5;  // spare records past some capacities

constexpr int CAP_NOM_ASIG = 2000;
constexpr int CAP_GRUPOS = 1000;
constexpr int CAP_PROFES = 1000;
constexpr int CAP_AULAS = 1000;
constexpr int CAP_LINEAS = 10000;
constexpr int CAP_SESIONES = 20000;
constexpr int CAP_ASIG_PROF = 1000;
constexpr int CAP_ASIG_DEPART = 1000;
constexpr int CAP_TEXTOS_LIBRES = 3000;
constexpr int CAP_NOTAS = CAP_GRUPOS + CAP_PROFES + CAP_AULAS + 2;

// ----------------------------------------------------------------- records
struct NomAsig {
  int32_t ID;
  char NOMBRE[81];
  char ABREV[11];
  char ABREV8[11];
  uint8_t POND;        // weighting 1..5
  int32_t COLORFONDO;  // Windows colour 0x00BBGGRR
  int32_t ESTILOFOND;  // fill style 0..7
  int32_t COLORFUENT;
  int32_t ACTIV;  // 1 when some line uses this name as its activity
};

// One layout for a group, a teacher and a room; the array tells the kind.
struct HorarioEntidad {
  int32_t ID;
  int32_t N;          // order number shown in the data tables
  union {             // name area, 81 bytes
    char NOMBRE[81];  // teacher, room
    struct {          // group
      char TURNO[2];
      char NIVEL[6];
      char CURSO[4];
      char GRUPO[2];
      char TUTOR[11];
    };
  };
  char ABREV[11];
  union {
    int32_t MAXHDIA;  // teacher: maximum class hours a day
    int32_t MAXALUM;  // group, room: maximum students
  };
  int32_t MINHDIA;     // teacher; 0 for groups and rooms
  union {              // second text area, 81 bytes
    char DEPART[41];   // teacher
    char DESCRIP[81];  // group
    char EDIFICIO[2];  // room: one-letter building
  };
  char CodigoPref[41];
  char Cuadricula[CELDAS_SEMANA];
  int32_t* Ocupacion;  // session per slot, -1 free; room layer k slot s at k*280+s
  int32_t Reservado1;  // carried to and from the document, never interpreted
  int32_t Reservado2;
};

struct LineaAsig {
  int32_t ID;
  char ASIG[11];
  char GRUP[11];
  char PROF[11];  // beginning with '*': undetermined teacher
  char AULA0[11];
  char AULA1[11];
  char AULA2[11];
  char AULA3[11];
  char AULA4[11];
  char ACTIV[11];
  int32_t IdAsig;
  int32_t IdGrupo;
  int32_t IdProf;  // INDETERMINADO for '*'
  int32_t IdAula;  // INDETERMINADO for several rooms or a pattern
  int32_t IdActiv;
  char EDIFICIO;
  char NHORAS[4];
  char SESI[29];
  int16_t NALUM;
  char TIPO;         // ' ', 'G' or 'B'
  int16_t NCON;      // 1..999, SIN_VALOR none
  int16_t NCONFLEX;  // 1..999, SIN_VALOR none
  uint8_t ReservadoLinea;
  int16_t NIVELCON;  // 1..20, SIN_VALOR none
  char SESICON[29];
  char CodigoPref[41];
  char Cuadricula[CELDAS_SEMANA];
};

// Per line, same index; built by the key build.
struct InfoSesAsig {
  int32_t N;
  int32_t IndiceAsigProf;
  int32_t NumSesiones;
  int32_t NumSesConex;
  int32_t SesionesSemana;
  int32_t NumBloquesConex;
  char Sesiones[15];
  char SesConex[15];
  uint8_t Trabajo;  // work byte of the connection-matrix build
};

// Bits of Sesion::Marcas.
constexpr uint8_t MARCA_FIJA = 1;
constexpr uint8_t MARCA_MARCADA = 2;
constexpr uint8_t MARCA_BUSQUEDA = 4;  // placement-search state, never saved

struct Sesion {
  int32_t Linea;  // SIN_VALOR for a filler cell of a connection matrix
  int32_t Asig;
  int32_t Grupo;
  int32_t Prof;  // may be INDETERMINADO
  int32_t ProfElegido;
  int32_t ProfElegidoGuardado;
  int32_t Aula;  // INDETERMINADO when chosen at placement
  int32_t AulaElegida;
  int32_t AulaElegidaGuardada;
  int32_t GrupoReasig;
  int32_t ProfReasig;
  int32_t AulaReasig;
  int32_t IndiceAsigProf;
  int32_t Siguiente;  // next member of the ring (circular)
  uint8_t Marcas;
  int32_t Celda;    // start slot, -1 unplaced
  int8_t Duracion;  // half-hour cells
  int32_t NALUM;
  uint8_t TIPO;
  int16_t Desplazamiento;
  int16_t Pieza;
  int16_t NumPiezas;
  int16_t IdPieza;  // SIN_VALOR for a one-unit piece
  uint8_t EDIFICIO;
  int16_t NCON;
  int16_t NCONFLEX;
  int16_t NIVELCON;
  uint8_t Disgregada;
  uint8_t Fila;     // 255 none
  uint8_t Columna;  // 255 none
  int32_t Auxiliar;
};

struct CeldaConexion {
  int32_t Linea;     // SIN_VALOR empty
  uint8_t Duracion;  // 255 empty; block number in the block row
  int16_t Pieza;
  int16_t NumPiezas;
  int16_t Desplazamiento;
  int16_t NumConexion;  // SIN_VALOR empty
  int16_t IdPieza;
  int32_t Celda;         // -1 none
  int32_t SesionPuesta;  // -1 none
};

struct Conexion {
  int32_t* Miembros;  // member lines, -1 after the last; null without members
  int32_t COLORFONDO;
  int32_t ESTILOFOND;     // default 5
  int32_t COLORFUENT;     // default 0
  int32_t TipoConexion;   // 0 normal, 1 flexible, 2 flexible with fixed arrangement
  CeldaConexion* Matriz;  // (Filas + 1) x Columnas, row-major; null when not built
  int32_t Filas;
  int32_t Columnas;
};

constexpr int PROFES_POR_ASIG = 10;

// Teacher-subject line. PR[k]/NGR[k] are the fields PR1..PR10 / NGR1..NGR10.
struct RegAsigProf {
  int32_t ID;
  int32_t IdAsig;  // subject-name index
  char ASIG[11];
  char NIVEL[6];
  char CURSO[4];
  int32_t IdsProf[PROFES_POR_ASIG];  // SIN_VALOR none
  char PR[PROFES_POR_ASIG][11];
  uint8_t NGR[PROFES_POR_ASIG];
  uint8_t UsosProf[PROFES_POR_ASIG];  // groups given by the current placement
};

// Department planning line. PR/NGR/GR[k] are PR1..PR10, NGR1..NGR10, GR1..GR10.
struct RegAsigDepart {
  int32_t ID;
  uint8_t MARCA;  // 1 = ticked
  char DEPART[41];
  int32_t IdAsig;
  char ASIG[11];
  char NIVEL[6];
  char CURSO[4];
  char NHORAS[4];
  char SESI[29];
  char TIPO;
  int32_t NGRUPOS;
  int32_t THORAS;
  char GRUPOS[41];
  uint8_t PROFINDET;
  int32_t IdsProf[PROFES_POR_ASIG];
  char PR[PROFES_POR_ASIG][11];
  int32_t NGR[PROFES_POR_ASIG];
  char GR[PROFES_POR_ASIG][21];
};

constexpr int RENGLONES_TEXTO_LIBRE = 5;
constexpr int ANCHO_RENGLON = 26;

struct TextoLibre {
  int16_t Celda;  // -1 when the record is free
  int32_t Prof;   // SIN_VALOR none
  int32_t Grupo;
  int32_t Aula;
  char Renglones[RENGLONES_TEXTO_LIBRE][ANCHO_RENGLON];
};

struct NotaEntidad {
  char Clase;       // 'P' teacher, 'G' group, 'A' room
  int32_t Entidad;  // SIN_VALOR: free record
  char Texto[TAM_NOTA];
};

struct OrdenAsig {
  int32_t Linea;
  int32_t CeldasLibres;
  float Dificultad;
};

// ------------------------------------------------------------------ arrays
extern NomAsig* NomAsignaturas;
extern HorarioEntidad* Grupos;
extern HorarioEntidad* Profes;
extern HorarioEntidad* Aulas;
extern LineaAsig* Lineas;
extern InfoSesAsig* InfoLineas;  // allocated by the key build, CapLineas + 5
extern Sesion* SesionesHorario;
extern RegAsigProf* AsigProfs;
extern RegAsigDepart* AsigDeparts;
extern TextoLibre* TextosLibres;
extern NotaEntidad* NotasEntidad;
extern Conexion* Conexiones;
extern Conexion* ConexionesAnteriores;
extern char* ComentariosDatos;     // TAM_COMENTARIOS bytes
extern char* ComentariosSolucion;  // TAM_COMENTARIOS bytes
extern char* NotaActual;           // TAM_NOTA bytes

extern int32_t PaletaColores[NUM_COLORES_PALETA];

// Capacities in force (set by ReservaMemoria; every loop and check uses them).
extern int CapNomAsig, CapGrupos, CapProfes, CapAulas, CapLineas, CapSesiones;
extern int CapAsigProf, CapAsigDepart, CapTextosLibres;

// Counts: one past the highest index in use (UltimaSesion is the last index).
extern int NumNomAsig, NumGrupos, NumProfes, NumAulas, NumLineas;
extern int NumAsigProf, NumAsigDepart, NumTextosLibres;
extern int UltimaSesion;

// ------------------------------------------------- shape of the week, options
constexpr int MAX_TRAMOS = 10;
extern int32_t NumDias;                                         // 1..7
extern int32_t NumHoras;                                        // 1..20
extern int32_t MediasHoras;                                     // 1 half-hour mode, 0 hour mode
extern int32_t Corte1, Corte2, Corte3, Corte4, Corte5, Corte6;  // 0 = none
extern int32_t NumTramos;
extern int32_t InicioTramo[MAX_TRAMOS];
extern int32_t MaxHDiaDefecto, MinHDiaDefecto;
extern int32_t SesionesEnMitadHora, UsarVistaPrGrAs, UsarProfIndet, UsarAulaIndet;
extern int32_t UsarConexFlex, UsarMacrosPref, NoNuevosNombres;

// ---------------------------------------------------------- shared flags
// DocumentoCargado, HaySolucion, SolucionModificada and ArchivoModificado are
// the document's state (model/EstadoDocumento.h).
extern uint8_t ClavesPendientes;
extern uint8_t ValidacionActiva;
extern int32_t HayErrores;
extern int32_t ModeloRegenerado;
extern uint8_t PreguntarComprobaciones;
extern uint8_t ReorganizacionAutomatica;
extern uint8_t Sincronizar;
constexpr int TAM_VERSION_ARCHIVO = 32;
extern char VersionArchivo[TAM_VERSION_ARCHIVO];  // signature of the document
extern char VersionDatos;                         // its ninth character

// --------------------------------------- cell state of the solution views
// The stored session and free text (what copy, cut or edit took and what a
// paste places), the session the session panel acts on, the free text at the
// clicked cell (the one the panel's text tab shows) and the selected session
// (the session at the clicked cell, a chosen report row, a cell chosen in the
// panel's connection grid or a found session); -1 none. The views and the
// panel set them; BorraSesiones resets all five.
extern int SesionCelda;
extern int TextoLibreCelda;
extern int SesionPanel;
extern int TextoLibrePanel;
extern int SesionSeleccionada;

// ------------------------------------------------------------- edit state
// The session or free text the planner is working with in the solution views
// (copied, cut, searched or being edited) and its description. SesionActual
// -1 none; TextoLibreActual is a copy, present while its Celda is 0 or more.
// The edit texts hold what the session editor typed or what the description
// of the current session wrote (Windows-1252, zero-terminated).
constexpr int TAM_TEXTO_EDICION = 11;
constexpr int TAM_TEXTO_DIA_HORA = 40;
extern int SesionActual;
extern TextoLibre TextoLibreActual;
extern int CeldaSesionActual;  // cell of the current session or free text, -1 none
extern char TextoAsigActual[TAM_TEXTO_EDICION];
extern char TextoGrupActual[TAM_TEXTO_EDICION];
extern char TextoProfActual[TAM_TEXTO_EDICION];
extern char TextoAulaActual[TAM_TEXTO_EDICION];
extern char TextoHorasActual[TAM_TEXTO_EDICION];
extern char TextoTipoActual[TAM_TEXTO_EDICION];
extern char TextoDiaHoraActual[TAM_TEXTO_DIA_HORA];
extern char MarcaProfIndetActual[TAM_TEXTO_EDICION];
extern char PatronAulaActual[TAM_TEXTO_EDICION];
// The room-choice answer of one placement: -1 not asked yet, 0 ask for each
// room, 1 take the first free candidate without asking.
extern int CualquierAula;
// Puts the edit state above back to its start values (ReiniciarModelo does).
void ReiniciarEstadoEdicion();

// ---------------------------------------------------------------- lifecycle
// Allocates every array at full capacity, sets the week's start shape and
// empties the model. Returns 1, or 0 (with nothing allocated) on failure.
[[nodiscard]] int ReservaMemoria();
// Releases everything, including connection lists and matrices; safe to repeat.
void LiberaMemoria();
// Empties records, notes, comments and connections; counts to 0. Leaves the
// sessions, the free texts and the week's shape alone.
void InicializaDatos();
// Empties the placement and the session stack; the free texts too when flag != 0.
void BorraSesiones(int flag);
// Zeroes every InfoSesAsig record of the line capacity when the array exists.
void BorraInfoSesAsig();
// Releases one connection's member list and matrix (pointers left null).
void LiberaConexion(Conexion& conexion);
// Puts every global of the model back to its program-start value and
// reallocates (LiberaMemoria + start values + ReservaMemoria). For tests and
// for a clean restart; the day names come back as the language file (or the
// Spanish defaults) gives them. Returns ReservaMemoria's result.
[[nodiscard]] int ReiniciarModelo();

// --------------------------------------------------------------- accessors
// Null when i is not below the capacity (callers pass i >= 0).
LineaAsig* PunteroLinea(int i);
Sesion* PunteroSesion(int i);
InfoSesAsig* PunteroInfoSesAsig(int i);  // also null while InfoLineas is absent
TextoLibre* PunteroTextoLibre(int i);
// Cell (fila, columna) of a connection's matrix; row Filas is the block row.
// Null without a matrix, for fila > Filas or columna >= Columnas.
CeldaConexion* PunteroCeldaConexion(int conexion, int fila, int columna);

// -------------------------------------------------------------------- notes
// `entidades` is Grupos, Profes or Aulas. LeeNota copies the entity's note into
// NotaActual (1 found, 0 none); GuardaNota stores NotaActual as its note.
int LeeNota(const HorarioEntidad* entidades, int indice);
void GuardaNota(const HorarioEntidad* entidades, int indice);

// Entry i mod 23 of the default palette.
int32_t ColorConexion(int i);

// Layers of a room's occupancy grid and the size of one entity's grid.
int CeldasOcupacion(const HorarioEntidad* entidades);

}  // namespace zel
