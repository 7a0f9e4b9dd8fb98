/*
 * Keeps the program's settings in global variables and moves them to and from a binary image with
 * fixed offsets, stored once for the program and once beside each document. Reading the global
 * file starts from full defaults; a document's file is applied over whatever is in force. Either
 * read then corrects the panel sizes, hands them to the window and names the views whose layout
 * had to be reset. Saving builds the whole image in memory and writes it atomically. Apart from
 * this, ConvertirOemAnsi recodes the texts of the loaded model in place.
 */
#include "storage/Configuracion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "model/Carpetas.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
#include "storage/BytesLE.h"
#include "storage/ConfCelda.h"
#include "storage/Documento.h"
#include "storage/FormatoDocumento.h"
#include "storage/Historia.h"
#include "storage/Idioma.h"
#include "storage/MensajesAlmacen.h"

namespace zel {

using namespace bytes;

// One layout per view, indexed by the VistaConf value; the blocks in the file follow the same
// order.
ConfCelda ConfCeldas[NUM_CONF_CELDA];
char ArchivoRespaldo[256];
double IntervaloRespaldo = 10.0;
char NomHorario[21];
char NomProfesor[21];
char NomGrupo[21];
char NomAula[21];
char IdiomaActual[41];
char PlantillaActual[41];
// Two rows per hour: row 2 * (n - 1) is hour n and the next row its half hour.
FilaHora TablaHoras[FILAS_HORA];
char EtiquetasHoraDia[DIAS_SEMANA][FILAS_HORA][21];
Fuente FuenteRejilla;
int32_t AnchoPanelInfo;
int32_t AltoPanelSol;
int32_t ReservadoConfiguracion;
int32_t DivisorPlanti1;
int32_t DivisorPlanti2;

namespace {

// File offsets.
constexpr int kFirma = 0, kTamFirma = 20, kBloques = 20, kRespaldo = 13460, kIntervalo = 13716;
// Each offset is the one before plus the size of its data, so resizing a field moves all that
// follow. For example, 13825 plus four terms of 21 bytes gives 13909, and 13991 plus seven day
// names of 21 bytes gives 14138.
constexpr int kForma = 13724, kDirDatos = 13744, kTerminos = 13825, kIdioma = 13909;
constexpr int kPlantilla = 13950, kDias = 13991, kHoras = 14138, kEtiquetas = 16018;
constexpr int kFuenteRejilla = 21898, kReorganizar = 21962, kPaneles = 21964;
constexpr int kSincronizar = 21984, kHistoria = 21986;
// Number 4, label 21, start 11 and duration 11 bytes.
constexpr int kTamFilaHora = 47;
const uint8_t kColaFirma[6] = {0x0D, 0x0A, 0x00, 0x2C, 0x00, 0x41};

// The window the settings talk to until another one is installed in the seam. It ignores panel
// sizes but remembers the synchronise mark, so a value read from a file is still there when the
// image is built.
class VentanaProvisional : public VentanaConfiguracion {
 public:
  int AnchoVentana() const override { return 1024; }
  int AltoVentana() const override { return 768; }
  int AltoPantalla() const override { return 768; }
  void AplicarPaneles(int, int) override {}
  bool Sincro() const override { return sincro_; }
  void FijarSincro(bool marcado) override { sincro_ = marcado; }

 private:
  bool sincro_ = true;
};

// Must stay above the seam, which is built from it: objects in one source file are initialised in
// order of definition.
VentanaProvisional ventanaProvisional;
Seam<VentanaConfiguracion> ventanaActual{ventanaProvisional};

template <size_t N>
void Texto(char (&campo)[N], const char* texto) {
  // Clears the whole field first, so a shorter text leaves no remains of the old one; a longer
  // text is cut to N - 1 characters.
  std::memset(campo, 0, N);
  std::strncpy(campo, texto, N - 1);
}

// The order is that of the file, as ten 16-bit values. AplicaForma also counts on days and hours
// being the first two.
int32_t* const kValoresForma[] = {&NumDias, &NumHoras, &Corte1, &Corte2,         &Corte3,
                                  &Corte4,  &Corte5,   &Corte6, &MaxHDiaDefecto, &MinHDiaDefecto};
// The ten values of the panels block: five of the window, then the five
// weights of the engine record the file is read into or written from.
int32_t* const kValoresPaneles[] = {&AnchoPanelInfo, &AltoPanelSol, &ReservadoConfiguracion,
                                    &DivisorPlanti1, &DivisorPlanti2};
constexpr int kNumValoresPaneles = 5;
// Member pointers let the same list serve whichever engine record the caller passes.
int ParametrosMotor::*const kPesos[] = {&ParametrosMotor::PesoHuecos, &ParametrosMotor::PesoProhib,
                                        &ParametrosMotor::PesoPrefer, &ParametrosMotor::PesoPonder,
                                        &ParametrosMotor::PesoAlter};
constexpr int kNumPesos = 5;
// Through these pointers the array size is lost, so the users of the list state the 21 bytes
// themselves.
char* const kTerminosConf[] = {NomHorario, NomProfesor, NomGrupo, NomAula};

// A text stored as a length byte followed by up to ten characters.
void PonCorto(uint8_t* p, const char* texto) {
  // Clears the length byte and the ten characters. "08:00" is stored as 5, its five characters and
  // five zeros.
  std::memset(p, 0, 11);
  const size_t largo = strnlen(texto, 10);
  p[0] = static_cast<uint8_t>(largo);
  std::memcpy(p + 1, texto, largo);
}
void TomaCorto(char (&destino)[11], const uint8_t* p) {
  std::memset(destino, 0, sizeof destino);
  // The length byte of a damaged file may say up to 255; the limit of 10 keeps the copy inside the
  // field and leaves the last byte as terminator.
  const size_t largo = p[0] < 10 ? p[0] : 10;
  std::memcpy(destino, p + 1, largo);
}

}  // namespace

// Rebuilds all hour rows and the labels per day, overwriting names the planner gave them. It does
// not depend on NumHoras: rows beyond the current day are filled too.
void HorasPorDefecto() {
  for (int r = 0; r < FILAS_HORA; ++r) {
    // Row 4 gives hour 3, "03:00" and 60 minutes; row 5 gives the half hour after it, "03:30" and
    // 30 minutes. On the first day their labels begin with "1-3".
    const int n = r / 2 + 1;
    const bool media = r % 2 != 0;
    FilaHora& fila = TablaHoras[r];
    std::memset(&fila, 0, sizeof fila);
    std::snprintf(fila.Numero, sizeof fila.Numero, media ? "%d\xBD" : "%d", n);
    std::snprintf(fila.Etiqueta, sizeof fila.Etiqueta, media ? "%d\xBD" : "%d", n);
    std::snprintf(fila.Inicio, sizeof fila.Inicio, media ? "%02d:30" : "%02d:00", n);
    Texto(fila.Duracion, media ? "30" : "60");
    for (int d = 0; d < DIAS_SEMANA; ++d)
      std::snprintf(EtiquetasHoraDia[d][r], sizeof EtiquetasHoraDia[d][r],
                    media ? "%d-%d\xBD" : "%d-%d", d + 1, n);
  }
}

namespace {

// The single view and the view of all entities share one entity array. NumHoras must be set
// before, since the default layout copies it as the last shown hour.
void VistasPorDefecto() {
  const struct {
    VistaConf vista;
    HorarioEntidad* entidades;
  } orden[] = {{VistaGrupo, Grupos},  {VistaProf, Profes},   {VistaAula, Aulas},
               {VistaGrupos, Grupos}, {VistaProfes, Profes}, {VistaAulas, Aulas}};
  for (const auto& o : orden) {
    ConfCelda& c = ConfCeldas[o.vista];
    // This empties the cell rectangles, so ElementosCeldaIniciales has to come after it.
    ConfCeldaPorDefecto(c, 0, o.vista);
    c.Entidades = o.entidades;
    ElementosCeldaIniciales(c, o.vista);
  }
}

// Brings the panel sizes into the window and applies them. In a window 1024 wide, a stored width
// of 0 or 1024 becomes 524, while 700 is kept. The corrected values stay in the globals and go
// into the next image.
void AjustaPaneles() {
  VentanaConfiguracion& v = ventanaConfiguracion();
  v.FijarSincro(Sincronizar != 0);
  if (AnchoPanelInfo <= 0 || AnchoPanelInfo >= v.AnchoVentana())
    AnchoPanelInfo = v.AnchoVentana() - 500;
  if (AltoPanelSol <= 0 || AltoPanelSol >= v.AltoVentana()) AltoPanelSol = v.AltoVentana() / 2;
  v.AplicarPaneles(AnchoPanelInfo, AltoPanelSol);
}

// Two paths that name one file, whether it exists yet or not.
bool MismaRuta(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::error_code error;
  // Resolves links and dots in the part of the path that exists and keeps the rest as written. If
  // either path cannot be resolved, the two count as different.
  const auto ca = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const auto cb = std::filesystem::weakly_canonical(b, error);
  return !error && ca == cb;
}

void AvisarFalloConfiguracion(const std::string& ruta, const std::string& error) {
  const char* const espanol = "No se ha podido escribir el archivo de configuraci\xF3n %s";
  almacen::Error(safeFormat(almacen::Texto("SFalloConfiguracion", espanol), espanol, {ruta}) +
                 "\n" + error);
}

// "La configuraci\xF3n de ... no era v\xE1lida": the views named in the
// planner's language, once for the whole file.
void AvisarVistasRestablecidas(const std::string& ruta, const std::vector<VistaConf>& vistas) {
  // Indexed by the VistaConf value, so the rows must follow the order of that enumeration.
  static const struct {
    const char* clave;
    const char* espanol;
  } kNombres[NUM_CONF_CELDA] = {
      {"SConfVistaGrupo", "horario de un grupo"},
      {"SConfVistaGrupos", "horarios de todos los grupos"},
      {"SConfVistaProf", "horario de un profesor"},
      {"SConfVistaProfes", "horarios de todos los profesores"},
      {"SConfVistaAula", "horario de un aula"},
      {"SConfVistaAulas", "horarios de todas las aulas"},
  };
  std::string lista;
  for (VistaConf v : vistas) {
    if (!lista.empty()) lista += ", ";
    lista += almacen::Texto(kNombres[v].clave, kNombres[v].espanol);
  }
  const char* const espanol =
      "El archivo de configuraci\xF3n %s ten\xED"
      "a medidas de celda o de p\xE1gina que no se "
      "pueden usar en: %s. Se han puesto las predeterminadas.";
  almacen::Aviso(safeFormat(almacen::Texto("SConfRestablecida", espanol), espanol, {ruta, lista}));
}

}  // namespace

Fuente FuentePredeterminada() {
  Fuente f{};
  f.Color = COLOR_TEXTO_VENTANA;
  Texto(f.Nombre, "MS Sans Serif");
  f.Tamano = 8;
  return f;
}

// Differs from the predetermined font in face and size only; colour and style are taken over.
Fuente FuenteTrabajo() {
  Fuente f = FuentePredeterminada();
  Texto(f.Nombre, "Arial");
  f.Tamano = 10;
  return f;
}

Seam<VentanaConfiguracion>& CosturaVentanaConfiguracion() { return ventanaActual; }
VentanaConfiguracion& ventanaConfiguracion() { return ventanaActual.get(); }

// The path of a document's settings follows ArchivoDatos and is empty while that is empty, which
// the save functions take as nothing to write.
std::string RutaConfiguracion(TipoConfiguracion tipo) {
  if (tipo == ConfGlobal) return UnirRuta(DirPrograma, "ZELTERRA.CFG");
  return RutaConfiguracionDe(ArchivoDatos);
}

// Sets the globals to a complete state that needs no file. The engine weights are not among them,
// as they live in the caller's record: PesosPorDefecto sets those.
void ConfiguracionPorDefecto() {
  NumDias = 5;
  NumHoras = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHDiaDefecto = 5;
  MinHDiaDefecto = 2;
  Sincronizar = 1;
  // With the error argument a failure gives an empty folder instead of an exception.
  std::error_code error;
  DirDatos = std::filesystem::current_path(error).string();
  Texto(NomHorario, "HORARIO");
  Texto(NomProfesor, "PROFESOR");
  Texto(NomGrupo, "GRUPO");
  Texto(NomAula, "AULA");
  const char* dias[DIAS_SEMANA] = {"LUNES",   "MARTES", "MIERCOLES", "JUEVES",
                                   "VIERNES", "SABADO", "DOMINGO"};
  for (int d = 0; d < DIAS_SEMANA; ++d) Texto(NombresDias[d], dias[d]);
  HorasPorDefecto();
  ReorganizacionAutomatica = 1;
  AnchoPanelInfo = ventanaConfiguracion().AnchoVentana() - 500;
  AltoPanelSol = ventanaConfiguracion().AltoPantalla() / 2;
  ReservadoConfiguracion = 0;
  DivisorPlanti1 = 450;
  DivisorPlanti2 = 540;
  // Comes after NumHoras = 6, which the layouts copy as their last shown hour.
  VistasPorDefecto();
  FuenteRejilla = FuenteTrabajo();
  Texto(ArchivoRespaldo, "RESPALDO");
  IntervaloRespaldo = 10.0;
  Texto(IdiomaActual, "Castellano");
  Texto(PlantillaActual, "");
  std::memset(Historia, 0, sizeof Historia);
}

void PesosPorDefecto(ParametrosMotor& parametros) {
  // The engine documents the weights' start values once.
  for (int ParametrosMotor::*peso : kPesos) parametros.*peso = PARAMETROS_INICIALES.*peso;
}

// Builds the complete file content from the globals and the given weights. Bytes not written stay
// zero. It also has a side effect: Sincronizar is refreshed from the window, which holds the
// current mark. A document's image carries the folder and the language too, though AplicaTextos
// takes them from the global file alone.
std::string ImagenConfiguracion(TipoConfiguracion tipo, const ParametrosMotor& parametros) {
  std::string imagen(tipo == ConfGlobal ? TAM_CONF_GLOBAL : TAM_CONF_DOCUMENTO, '\0');
  uint8_t* p = reinterpret_cast<uint8_t*>(imagen.data());
  std::memcpy(p + kFirma, formato::FIRMA_DATOS, sizeof formato::FIRMA_DATOS - 1);
  // Fills the last six of the 20 signature bytes; the reader compares just the prefix at the
  // start.
  std::memcpy(p + kFirma + kTamFirma - sizeof kColaFirma, kColaFirma, sizeof kColaFirma);
  for (int v = 0; v < NUM_CONF_CELDA; ++v)
    confcelda::CodificaBloque(ConfCeldas[v], p + kBloques + confcelda::TAM_BLOQUE * v);
  PonTextoCorto(p + kRespaldo, ArchivoRespaldo, sizeof ArchivoRespaldo);
  PonDouble(p + kIntervalo, IntervaloRespaldo);
  for (int k = 0; k < 10; ++k) Pon16(p + kForma + 2 * k, *kValoresForma[k]);
  PonTextoCorto(p + kDirDatos, DirDatos.c_str(), 81);
  for (int k = 0; k < 4; ++k) PonTextoCorto(p + kTerminos + 21 * k, kTerminosConf[k], 21);
  PonTextoCorto(p + kIdioma, IdiomaActual, sizeof IdiomaActual);
  PonTextoCorto(p + kPlantilla, PlantillaActual, sizeof PlantillaActual);
  for (int d = 0; d < DIAS_SEMANA; ++d) PonTextoCorto(p + kDias + 21 * d, NombresDias[d], 21);
  for (int r = 0; r < FILAS_HORA; ++r) {
    uint8_t* fila = p + kHoras + kTamFilaHora * r;
    PonTextoCorto(fila, TablaHoras[r].Numero, 4);
    PonTextoCorto(fila + 4, TablaHoras[r].Etiqueta, 21);
    PonCorto(fila + 25, TablaHoras[r].Inicio);
    PonCorto(fila + 36, TablaHoras[r].Duracion);
  }
  // Labels run day by day with 40 rows each: day 1, row 2 is entry 42, at 16018 + 21 * 42 = 16900.
  for (int d = 0; d < DIAS_SEMANA; ++d)
    for (int r = 0; r < FILAS_HORA; ++r)
      PonTextoCorto(p + kEtiquetas + 21 * (d * FILAS_HORA + r), EtiquetasHoraDia[d][r], 21);
  confcelda::CodificaFuente(FuenteRejilla, p + kFuenteRejilla);
  Pon16(p + kReorganizar, ReorganizacionAutomatica);
  for (int k = 0; k < kNumValoresPaneles; ++k) Pon16(p + kPaneles + 2 * k, *kValoresPaneles[k]);
  // The weights follow the five window values: 21964 + 2 * 5 = 21974.
  for (int k = 0; k < kNumPesos; ++k)
    Pon16(p + kPaneles + 2 * (kNumValoresPaneles + k), parametros.*kPesos[k]);
  Sincronizar = ventanaConfiguracion().Sincro() ? 1 : 0;
  Pon16(p + kSincronizar, Sincronizar);
  // The list of recent documents belongs to the program, so a document's file ends before it.
  if (tipo == ConfGlobal)
    for (int k = 0; k < ENTRADAS_HISTORIA; ++k)
      PonTextoCorto(p + kHistoria + TAM_ENTRADA_HISTORIA * k, Historia[k], TAM_ENTRADA_HISTORIA);
  return imagen;
}

namespace {

// Takes the ten values together or not at all. With 5 days and 25 hours in the file, the previous
// week stays whole, cuts and daily limits included.
void AplicaForma(const uint8_t* p) {
  int32_t forma[10];
  for (int k = 0; k < 10; ++k) forma[k] = Toma16(p + kForma + 2 * k);
  // A week outside 1..7 days of 1..20 hours, or cuts outside the day, would
  // break every grid: such values are not taken.
  bool valida = forma[0] >= 1 && forma[0] <= 7 && forma[1] >= 1 && forma[1] <= 20;
  // Covers the six cuts and the daily maximum and minimum.
  for (int k = 2; k < 10; ++k) valida = valida && forma[k] >= 0 && forma[k] <= 20;
  if (!valida) return;
  for (int k = 0; k < 10; ++k) *kValoresForma[k] = forma[k];
}

void AplicaTextos(TipoConfiguracion tipo, const uint8_t* p) {
  TomaCampo(ArchivoRespaldo, p + kRespaldo);
  if (ArchivoRespaldo[0] == '\0') Texto(ArchivoRespaldo, "RESPALDO");
  const double intervalo = TomaDouble(p + kIntervalo);
  // Written as a negated comparison so that NaN, which fails any comparison, becomes 1.0 as well.
  // 0.5 gives 1.0 and 250000 gives 100000.
  IntervaloRespaldo = !(intervalo >= 1.0) ? 1.0 : intervalo > 100000.0 ? 100000.0 : intervalo;
  AplicaForma(p);
  // The data folder and, below, the language are the program's own: opening a document must not
  // change them.
  if (tipo == ConfGlobal) {
    char dir[81];
    TomaCampo(dir, p + kDirDatos);
    DirDatos = dir;
  }
  for (int k = 0; k < 4; ++k) TomaTexto(kTerminosConf[k], 21, p + kTerminos + 21 * k, 21);
  if (tipo == ConfGlobal) {
    TomaCampo(IdiomaActual, p + kIdioma);
    NormalizarIdiomaActual();
  }
  TomaCampo(PlantillaActual, p + kPlantilla);
  for (int d = 0; d < DIAS_SEMANA; ++d) TomaCampo(NombresDias[d], p + kDias + 21 * d);
  for (int r = 0; r < FILAS_HORA; ++r) {
    const uint8_t* fila = p + kHoras + kTamFilaHora * r;
    TomaCampo(TablaHoras[r].Numero, fila);
    TomaCampo(TablaHoras[r].Etiqueta, fila + 4);
    TomaCorto(TablaHoras[r].Inicio, fila + 25);
    TomaCorto(TablaHoras[r].Duracion, fila + 36);
  }
  for (int d = 0; d < DIAS_SEMANA; ++d)
    for (int r = 0; r < FILAS_HORA; ++r)
      TomaCampo(EtiquetasHoraDia[d][r], p + kEtiquetas + 21 * (d * FILAS_HORA + r));
}

}  // namespace

bool AplicarConfiguracion(TipoConfiguracion tipo, const std::string& bytes,
                          ParametrosMotor& parametros, std::vector<VistaConf>* restablecidas) {
  // Size and signature are checked before anything is assigned, so a refused file leaves the
  // settings as they were. The document size is enough for the global file too.
  const size_t prefijo = sizeof formato::PREFIJO_FIRMA - 1;
  if (bytes.size() < static_cast<size_t>(TAM_CONF_DOCUMENTO) ||
      bytes.compare(0, prefijo, formato::PREFIJO_FIRMA) != 0)
    return false;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
  // Layouts are taken as stored here, valid or not; the check has to wait until AplicaTextos has
  // set the week.
  for (int v = 0; v < NUM_CONF_CELDA; ++v)
    confcelda::DecodificaBloque(p + kBloques + confcelda::TAM_BLOQUE * v, ConfCeldas[v]);
  AplicaTextos(tipo, p);
  // After the week's shape: the default shown hours run to its last hour.
  for (int v = 0; v < NUM_CONF_CELDA; ++v) {
    const VistaConf vista = static_cast<VistaConf>(v);
    if (RestablecerMitadesInvalidas(ConfCeldas[v], vista) && restablecidas != nullptr)
      restablecidas->push_back(vista);
  }
  // A grid font stored without a name or a size (a file written before one
  // was chosen) would leave the grids unchanged by the toolbar's boxes and
  // show a size of 0: the font in use stays.
  if (const Fuente rejilla = confcelda::DecodificaFuenteSiempre(p + kFuenteRejilla);
      rejilla.Nombre[0] != '\0' && rejilla.Tamano > 0)
    FuenteRejilla = rejilla;
  ReorganizacionAutomatica = Toma16(p + kReorganizar) != 0 ? 1 : 0;
  // Panel sizes are taken unchecked; LeerConfiguracionDe corrects them afterwards through
  // AjustaPaneles.
  for (int k = 0; k < kNumValoresPaneles; ++k) *kValoresPaneles[k] = Toma16(p + kPaneles + 2 * k);
  for (int k = 0; k < kNumPesos; ++k)
    parametros.*kPesos[k] = Toma16(p + kPaneles + 2 * (kNumValoresPaneles + k));
  Sincronizar = Toma16(p + kSincronizar) != 0 ? 1 : 0;
  // A global file that ends before the history is still accepted, and the recent list then stays
  // as it was.
  if (tipo == ConfGlobal && bytes.size() >= static_cast<size_t>(TAM_CONF_GLOBAL)) {
    for (int k = 0; k < ENTRADAS_HISTORIA; ++k)
      TomaTexto(Historia[k], TAM_ENTRADA_HISTORIA, p + kHistoria + TAM_ENTRADA_HISTORIA * k,
                TAM_ENTRADA_HISTORIA);
    NormalizarHistoriaLeida();
  }
  return true;
}

namespace {

bool LeerConfiguracionDe(TipoConfiguracion tipo, const std::string& ruta,
                         ParametrosMotor& parametros) {
  std::string bytes;
  std::vector<VistaConf> restablecidas;
  // The chain stops at the first failure, so an absent file is not read and gives false without a
  // message.
  const bool aplicada = !ruta.empty() && std::filesystem::exists(ruta) &&
                        readWholeFile(ruta, bytes, nullptr) &&
                        AplicarConfiguracion(tipo, bytes, parametros, &restablecidas);
  // Runs even when no file was applied, because the values in force must still reach the window.
  AjustaPaneles();
  if (!restablecidas.empty()) AvisarVistasRestablecidas(ruta, restablecidas);
  return aplicada;
}

}  // namespace

bool LeerConfiguracion(TipoConfiguracion tipo, ParametrosMotor& parametros) {
  if (tipo == ConfGlobal) {
    // Defaults go first so that a missing or refused global file still leaves complete settings. A
    // document's file gets no such reset: without one, the current settings carry on.
    ConfiguracionPorDefecto();
    PesosPorDefecto(parametros);
  }
  return LeerConfiguracionDe(tipo, RutaConfiguracion(tipo), parametros);
}

// Reads the settings beside the given document and not beside ArchivoDatos, so it can be used
// before that document becomes the current one.
bool LeerConfiguracionJuntoA(const std::string& rutaDocumento, ParametrosMotor& parametros) {
  return LeerConfiguracionDe(ConfDocumento, RutaConfiguracionDe(rutaDocumento), parametros);
}

std::string RutaConfiguracionDe(const std::string& rutaDocumento) {
  if (rutaDocumento.empty()) return {};
  // "curso.dat" gives "curso.CFG"; documents that differ only in extension therefore share one
  // settings file.
  return std::filesystem::path(rutaDocumento).replace_extension("CFG").string();
}

bool SalvarConfiguracion(TipoConfiguracion tipo, const ParametrosMotor& parametros,
                         std::string* error) {
  const std::string ruta = RutaConfiguracion(tipo);
  // Without a document path there is nowhere to write, and that counts as success.
  if (ruta.empty()) return true;
  return writeFileAtomically(ruta, ImagenConfiguracion(tipo, parametros), error);
}

bool SalvarConfiguracionJuntoA(const std::string& rutaDocumento, const ParametrosMotor& parametros,
                               std::string* error) {
  const std::string ruta = RutaConfiguracionDe(rutaDocumento);
  if (ruta.empty()) return true;
  // Protects the current document's settings when another file with the same stem is saved. With
  // "curso.dat" open, saving "curso.bak" would also write "curso.CFG", so the write is skipped and
  // reported as success. Saving the current document itself passes the first test and does write.
  if (!MismaRuta(rutaDocumento, ArchivoDatos) && MismaRuta(ruta, RutaConfiguracion(ConfDocumento)))
    return true;
  return writeFileAtomically(ruta, ImagenConfiguracion(ConfDocumento, parametros), error);
}

// Same result as SalvarConfiguracion, but a failure is also shown to the planner with the path and
// the system's reason.
bool SalvarConfiguracionAvisando(TipoConfiguracion tipo, const ParametrosMotor& parametros) {
  std::string error;
  if (SalvarConfiguracion(tipo, parametros, &error)) return true;
  AvisarFalloConfiguracion(RutaConfiguracion(tipo), error);
  return false;
}

bool SalvarConfiguracionJuntoAAvisando(const std::string& rutaDocumento,
                                       const ParametrosMotor& parametros) {
  std::string error;
  if (SalvarConfiguracionJuntoA(rutaDocumento, parametros, &error)) return true;
  AvisarFalloConfiguracion(RutaConfiguracionDe(rutaDocumento), error);
  return false;
}

}  // namespace zel

namespace zel {

namespace {

void OemAAnsi(char* campo, size_t capacidad) {
  // strnlen bounds the read for a field that is full and has no terminator.
  cp1252::copyToField(campo, capacidad,
                      cp1252::fromOem850(std::string_view(campo, strnlen(campo, capacidad))));
}
template <size_t N>
void OemAAnsi(char (&campo)[N]) {
  // The template takes the size from the array; a plain pointer must use the form with an explicit
  // capacity.
  OemAAnsi(campo, N);
}

}  // namespace

// Recodes the model's texts from code page 850 to Windows 1252. It must run once per loaded text:
// byte A4 becomes F1, the same letter, but a second run would read F1 as another character and
// turn it into B1. Plain ASCII is unaffected.
void ConvertirOemAnsi() {
  for (int i = 0; i < NumNomAsig; ++i) {
    OemAAnsi(NomAsignaturas[i].ABREV);
    OemAAnsi(NomAsignaturas[i].NOMBRE);
  }
  for (int i = 0; i < NumGrupos; ++i) {
    HorarioEntidad& g = Grupos[i];
    OemAAnsi(g.ABREV);
    OemAAnsi(g.TURNO);
    OemAAnsi(g.NIVEL);
    OemAAnsi(g.CURSO);
    OemAAnsi(g.GRUPO);
    OemAAnsi(g.CodigoPref);
  }
  for (HorarioEntidad* entidades : {Profes, Aulas}) {
    // Teachers and rooms use the same record, so one loop serves both and picks the count by
    // comparing the array address.
    const int cuenta = entidades == Profes ? NumProfes : NumAulas;
    for (int i = 0; i < cuenta; ++i) {
      OemAAnsi(entidades[i].ABREV);
      OemAAnsi(entidades[i].NOMBRE);
      OemAAnsi(entidades[i].CodigoPref);
    }
  }
  for (int i = 0; i < NumLineas; ++i) {
    LineaAsig& l = Lineas[i];
    // The list holds pointers, which lose the field size, so the size of ASIG is used for all
    // eight; the fields must stay equally long.
    for (char* texto : {l.ASIG, l.GRUP, l.PROF, l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4})
      OemAAnsi(texto, sizeof l.ASIG);
    OemAAnsi(l.CodigoPref);
  }
  OemAAnsi(ComentariosDatos, TAM_COMENTARIOS);
}

}  // namespace zel
