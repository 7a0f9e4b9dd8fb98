#pragma once
// The settings files: everything about the program's presentation that is
// not school data. The global file ("ZELTERRA.CFG" in the program folder)
// also holds the language, the data folder and the recent documents; the
// document's file (the document's path with the extension "CFG") lies beside
// each document and is read and written with it. Both share one binary
// layout, little-endian, opening with the document signature in a 20-byte
// field; the global one is 23546 bytes long, a document's 21986.
//
// The settings in memory are shared by both kinds: reading a document's file
// replaces the layouts, terms, hour rows, weights and switches of the running
// program; only the data folder, the language and the recent list belong to
// the global file alone.

#include <cstdint>
#include <string>
#include <vector>

#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"  // NombresDias, DIAS_SEMANA
#include "platform/core/Seam.h"

namespace zel {

enum TipoConfiguracion { ConfGlobal = 1, ConfDocumento = 2 };

constexpr int TAM_CONF_DOCUMENTO = 21986;
constexpr int TAM_CONF_GLOBAL = 23546;

// A font as the settings files keep it. Estilo: bit 0 bold, 1 italic,
// 2 underline, 3 strike-out. Colour is a Windows colour value.
struct Fuente {
  int32_t Color;
  char Nombre[52];
  int32_t Tamano;
  uint8_t Estilo;
};

// The colour of a new font (the system's window-text colour): a stored font
// whose colour is 0 is not applied and comes back as the default font.
constexpr int32_t COLOR_TEXTO_VENTANA = static_cast<int32_t>(0x80000008u);
Fuente FuentePredeterminada();  // "MS Sans Serif", 8 points, window-text colour
Fuente FuenteTrabajo();         // "Arial", 10 points, window-text colour

constexpr int ELEMENTOS_CELDA = 10;
constexpr int FUENTES_CONF_CELDA = 26;

// The fonts of a layout: 0..9 one per cell item, 11..20 one per header
// element, and these four; 10 and 21 are unused.
enum FuenteConfCelda {
  FuenteOtrosTextos = 22,
  FuenteFila0 = 23,
  FuenteColumna0 = 24,
  FuenteListados = 25,
};

// The layout of one kind of timetable view: the cells, the page header and
// the print options. Stored as a 704-byte image followed by 24 fonts.
struct ConfCelda {
  int32_t NumLineasCelda;
  int32_t AltoLinea;
  int32_t AnchoCelda;
  int32_t AltoCabecera;
  int32_t AnchoCabecera;
  char CodigosElemento[ELEMENTOS_CELDA][5];  // "." = empty slot
  char CodigosCabecera[ELEMENTOS_CELDA][5];
  int32_t RectElemento[ELEMENTOS_CELDA][4];  // left, top, right, bottom
  int32_t RectCabecera[ELEMENTOS_CELDA][4];
  int32_t HoraDesde;
  int32_t HoraHasta;
  uint8_t DibujarLineas;
  uint8_t Borrador;
  uint8_t EnColor;
  uint8_t AnadirLista;
  uint8_t AnadirComentarios;
  uint8_t UnoPorHoja;
  uint8_t AjustarCeldas;
  uint8_t AcumularGrupos;
  uint8_t RepetirEnCadaCelda;
  uint8_t OcultarColumnaHoras;
  uint8_t Reservado1[2];
  int32_t MediaFila;
  int32_t TamPapel;
  int32_t Orientacion;
  float AnchoPapel;
  float AltoPapel;
  int32_t ColumnasPapel;
  float MargenSup;
  float MargenIzq;
  float MargenInf;
  float MargenDer;
  uint8_t Reservado2[80];
  HorarioEntidad* Entidades;  // groups, teachers or rooms; not stored
  int32_t EntidadActual;
  int32_t DiaActual;
  int32_t MediaHoraActual;
  int32_t SesionCeldaActual;  // -1 none
  Fuente Fuentes[FUENTES_CONF_CELDA];
};

// The six views, in the order of the settings file.
enum VistaConf { VistaGrupo, VistaGrupos, VistaProf, VistaProfes, VistaAula, VistaAulas };
constexpr int NUM_CONF_CELDA = 6;
extern ConfCelda ConfCeldas[NUM_CONF_CELDA];

// One half-hour row of the day: row r is hour r / 2 + 1, its first half
// when r is even.
struct FilaHora {
  char Numero[4];
  char Etiqueta[21];
  char Inicio[11];    // "hh:mm"
  char Duracion[11];  // minutes
};
constexpr int FILAS_HORA = 40;

// ---- settings kept in the files (besides the model's week shape and day
// names, the globals of the document commands and the flags
// ReorganizacionAutomatica and Sincronizar)
extern char ArchivoRespaldo[256];  // name of the backup copy
extern double IntervaloRespaldo;   // minutes between backup copies, 1..100000
extern char NomHorario[21];
extern char NomProfesor[21];
extern char NomGrupo[21];
extern char NomAula[21];
extern char IdiomaActual[41];
extern char PlantillaActual[41];
extern FilaHora TablaHoras[FILAS_HORA];
extern char EtiquetasHoraDia[DIAS_SEMANA][FILAS_HORA][21];
extern Fuente FuenteRejilla;
extern int32_t AnchoPanelInfo;
extern int32_t AltoPanelSol;
extern int32_t ReservadoConfiguracion;
extern int32_t DivisorPlanti1;
extern int32_t DivisorPlanti2;
// The five generation weights the settings store (PesoHuecos ... PesoAlter,
// generation/ParametrosMotor.h) are read into and written from the record
// of engine parameters each function below is handed; the program hands the
// planner's (ParametrosDialogoGenerar, generation/FuenteParametros.h).

// What the settings need of the main window: its size, the screen height,
// the two panels sized from the settings and the synchronisation check box.
class VentanaConfiguracion {
 public:
  virtual ~VentanaConfiguracion() = default;
  virtual int AnchoVentana() const = 0;
  virtual int AltoVentana() const = 0;
  virtual int AltoPantalla() const = 0;
  // Height of the toolbar panel PanelSBAbrir (a new document sizes PanelSol by it).
  virtual int AltoBarraAbrir() const { return 0; }
  // Sizes PanelInfo and PanelSol (and remembers the solution-panel height).
  virtual void AplicarPaneles(int anchoInfo, int altoSol) = 0;
  virtual bool Sincro() const = 0;  // CBSincro
  virtual void FijarSincro(bool marcado) = 0;
};
// The window in force: until the shell installs its own, a stand-in of
// 1024 x 768 pixels on a 768-pixel screen that keeps the check box state.
VentanaConfiguracion& ventanaConfiguracion();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<VentanaConfiguracion>& CosturaVentanaConfiguracion();

// Path of the settings file of a kind ("" for a document when ArchivoDatos is empty).
std::string RutaConfiguracion(TipoConfiguracion tipo);

// Reads a settings file and applies it, the weights into `parametros`. The
// global kind first sets the first-run defaults (the weights of `parametros`
// too). A file whose signature is not "TALUMA-V" followed by a
// version letter, or that is too short, is ignored (never deleted). Out of
// range values are clamped or ignored; a view's layout that cannot be drawn
// or printed falls back to its defaults, and the planner is told once which
// views were reset. The panels are always set at the end. True when a
// settings file was found and applied.
bool LeerConfiguracion(TipoConfiguracion tipo, ParametrosMotor& parametros);
// Writes a settings file (atomically: a failed write leaves the previous
// file). Returns false, with the reason in `error` when given, when the file
// could not be written; true when written or when there is nothing to write
// (a document's settings without a document). The caller reports a failure.
[[nodiscard]] bool SalvarConfiguracion(TipoConfiguracion tipo, const ParametrosMotor& parametros,
                                       std::string* error = nullptr);
// SalvarConfiguracion that tells the planner when the file could not be
// written: "No se ha podido escribir el archivo de configuraci\xF3n <path>"
// and the reason, as an error notice. Returns what SalvarConfiguracion did.
bool SalvarConfiguracionAvisando(TipoConfiguracion tipo, const ParametrosMotor& parametros);

// LeerConfiguracion of the document kind for the document at `rutaDocumento`
// (which need not be the current one: the reader takes the settings of the
// document it is asked to read).
bool LeerConfiguracionJuntoA(const std::string& rutaDocumento, ParametrosMotor& parametros);
// The settings file that belongs beside the document at `rutaDocumento`:
// the same path with the extension "CFG".
std::string RutaConfiguracionDe(const std::string& rutaDocumento);
// The document settings in memory written beside a document just written
// at `rutaDocumento` (the current document, save as, a backup copy, the
// benchmark's result). A copy whose settings path is the current
// document's own (a saved state "<name>.Q01" beside "<name>.DAT") writes
// none: a copy never rewrites another document's settings. Failures as
// SalvarConfiguracion.
[[nodiscard]] bool SalvarConfiguracionJuntoA(const std::string& rutaDocumento,
                                             const ParametrosMotor& parametros,
                                             std::string* error = nullptr);
// SalvarConfiguracionJuntoA that tells the planner as SalvarConfiguracionAvisando.
bool SalvarConfiguracionJuntoAAvisando(const std::string& rutaDocumento,
                                       const ParametrosMotor& parametros);

// The bytes of a settings file of the kind, and their application (what the
// two functions above write and read). `AplicarConfiguracion` returns false,
// with nothing applied, when the bytes are not a settings file; the views
// whose layout it put back to the defaults are added to `restablecidas`
// when given.
std::string ImagenConfiguracion(TipoConfiguracion tipo, const ParametrosMotor& parametros);
[[nodiscard]] bool AplicarConfiguracion(TipoConfiguracion tipo, const std::string& bytes,
                                        ParametrosMotor& parametros,
                                        std::vector<VistaConf>* restablecidas = nullptr);

// Defaults of a layout: parte 0 both halves, 1 the cell half, 2 the page half.
void ConfCeldaPorDefecto(ConfCelda& conf, int parte, VistaConf vista);
// The same for one of the six records of ConfCeldas (its view follows from it).
void ConfCeldaPorDefecto(ConfCelda& conf, int parte);
// The cell items a view's layout starts with on the first run, laid over
// the cell half of ConfCeldaPorDefecto: subject and teacher for groups,
// subject and group for teachers, all three for rooms.
void ElementosCeldaIniciales(ConfCelda& conf, VistaConf vista);

// Whether a layout read from a file can be drawn and printed: the cell half
// (lines, line height, cell width, shown hours, cell fonts) and the page half
// (paper, margins inside the paper, columns, header, header fonts).
bool MitadCeldaValida(const ConfCelda& conf);
bool MitadPaginaValida(const ConfCelda& conf);
// Puts each half of the layout that is not valid back to its first-run
// defaults; true when one was.
bool RestablecerMitadesInvalidas(ConfCelda& conf, VistaConf vista);

// Every setting to the first-run defaults of the global file (the weights
// are the record's: PesosPorDefecto).
void ConfiguracionPorDefecto();
// The five weights of `parametros` to their first-run defaults.
void PesosPorDefecto(ParametrosMotor& parametros);
// The hour rows (number, label, start, length) and the per-day hour labels
// to their first-run defaults: hour h is "h", its second half "h\xBD".
void HorasPorDefecto();

// Converts the texts of the model from the OEM code page (850) to
// Windows-1252; the reader of the oldest documents calls it.
void ConvertirOemAnsi();

}  // namespace zel
