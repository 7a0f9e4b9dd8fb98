// Reading a document: Leer and the reader of versions 'H' to 'O'.

#include <array>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Regenerar.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/SafeFormat.h"
#include "storage/ArchivoDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/DocumentoOcupacion.h"
#include "storage/DocumentoTablas.h"
#include "storage/FormatoDocumento.h"
#include "storage/Historia.h"
#include "storage/MensajesAlmacen.h"
#include "storage/NotasAntiguas.h"
#include "storage/ParametrosGenerales.h"
#include "storage/PlanDocumento.h"

namespace zel {

namespace {

using lectura::Fallo;
using lectura::Plan;
using namespace formato;

// Reads the file whole; a refusal (not a file, too large for a document,
// unreadable) is shown with its reason naming the file.
bool CargarArchivo(const std::string& ruta, std::vector<uint8_t>& datos) {
  std::string motivo;
  if (CargarArchivoDocumento(ruta, datos, motivo)) return true;
  almacen::Error(almacen::Texto("SImposibleAbrir", "Imposible abrir archivo.") + "\n" + motivo);
  return false;
}

using lectura::MostrarFallo;

// Without a reader the early versions are refused before the model is
// touched (Leer asks whether one is installed); were the stand-in ever
// called, it would refuse the same way.
int SinLectorAntiguo(const std::string& origen, PasoLecturaAntigua) {
  MostrarFallo(Fallo::Incompatible, origen);
  return 0;
}

Seam<FuncionLectorAntiguo> lectorAntiguo{SinLectorAntiguo};

// Reads the records of one block through `decodifica`.
template <typename Decodifica>
void LeerBloque(const std::vector<uint8_t>& datos, const Plan& plan, int bloque, int registros,
                int tam, Decodifica decodifica) {
  for (int i = 0; i < registros; ++i)
    decodifica(&datos[plan.inicio[bloque] + static_cast<size_t>(i) * tam], i);
}

void AplicarCabecera(const int32_t* n) {
  using namespace lectura;
  NumDias = n[kNumDias];
  NumHoras = n[kNumHoras];
  NumNomAsig = n[kNumNomAsig];
  NumGrupos = n[kNumGrupos];
  NumProfes = n[kNumProfes];
  NumAulas = n[kNumAulas];
  NumLineas = n[kNumLineas];
  NumAsigProf = n[kNumAsigProf];
  UltimaSesion = n[kUltimaSesion];
  NumTextosLibres = n[kNumTextosLibres];
  int32_t* const cortes[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  for (int k = 0; k < 6; ++k) *cortes[k] = n[kCorte1 + k];
  MaxHDiaDefecto = n[kMaxHDiaDefecto];
  MinHDiaDefecto = n[kMinHDiaDefecto];
  MediasHoras = n[kMediasHoras];
  SesionesEnMitadHora = n[kSesionesEnMitadHora];
  UsarVistaPrGrAs = n[kUsarVistaPrGrAs];
  UsarProfIndet = n[kUsarProfIndet];
  UsarAulaIndet = n[kUsarAulaIndet];
  UsarConexFlex = n[kUsarConexFlex];
  UsarMacrosPref = n[kUsarMacrosPref];
  NoNuevosNombres = n[kNoNuevosNombres];
  NumAsigDepart = n[kNumAsigDepart];
  CalculaTramos();
}

void LeerEntidades(const std::vector<uint8_t>& datos, const Plan& plan) {
  const int tam = plan.disposicion->entidad;
  const struct {
    int bloque;
    HorarioEntidad* entidades;
    int cuenta;
    ClaseEntidad clase;
  } tipos[] = {{lectura::kBloqueGrupos, Grupos, NumGrupos, ClaseEntidad::Grupo},
               {lectura::kBloqueProfes, Profes, NumProfes, ClaseEntidad::Profesor},
               {lectura::kBloqueAulas, Aulas, NumAulas, ClaseEntidad::Aula}};
  for (const auto& t : tipos) {
    LeerBloque(datos, plan, t.bloque, t.cuenta, tam, [&](const uint8_t* p, int i) {
      DecodificaEntidad(p, tam, t.clase, t.entidades[i]);
    });
    LimpiaCuadriculas(t.entidades, t.cuenta, t.clase == ClaseEntidad::Aula);
  }
}

void ResolverLineas() {
  CuentaBusqueda = &NumAulas;
  for (int i = 0; i < NumLineas; ++i) {
    LineaAsig& l = Lineas[i];
    if (l.ASIG[0] == '\0') formato::VaciaLinea(l);
    const char* aulas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
    int conAula = 0;
    for (const char* aula : aulas)
      if (aula[0] != '\0') ++conAula;
    l.IdAula = conAula >= 2 ? INDETERMINADO : BuscaEntidad(Aulas, l.AULA0, -1);
    if (l.IdAula == INDETERMINADO) UsarAulaIndet = 1;
    if (l.IdProf == INDETERMINADO) UsarProfIndet = 1;
    if (l.NCONFLEX < INDETERMINADO) UsarConexFlex = 1;
  }
  CuentaBusqueda = nullptr;
}

void AjustarOpcionesDeDatos() {
  if (UsaMediasHoras() != 0) MediasHoras = 1;
  for (HorarioEntidad* entidades : {Grupos, Profes, Aulas}) {
    const int cuenta = entidades == Grupos ? NumGrupos : entidades == Profes ? NumProfes : NumAulas;
    for (int i = 0; i < cuenta; ++i)
      if (entidades[i].CodigoPref[0] != '\0') UsarMacrosPref = 1;
  }
}

void LeerAsignaciones(const std::vector<uint8_t>& datos, const Plan& plan) {
  const Disposicion& d = *plan.disposicion;
  LeerBloque(datos, plan, lectura::kBloqueAsigProf, NumAsigProf, d.asigProf,
             [&](const uint8_t* p, int i) { DecodificaAsigProf(p, d.asigProf, AsigProfs[i]); });
  NumAsigProf = 0;
  for (int i = 0; i < CapAsigProf; ++i) {
    RegAsigProf& r = AsigProfs[i];
    if (r.ID != i && r.ID != SIN_VALOR) {
      std::memset(&r, 0, sizeof r);
      r.ID = r.IdAsig = SIN_VALOR;
      for (int32_t& id : r.IdsProf) id = SIN_VALOR;
    }
    if (r.ID != SIN_VALOR) NumAsigProf = i + 1;
  }
  const int departs = d.asigDepart != 0 ? NumAsigDepart : 0;
  LeerBloque(
      datos, plan, lectura::kBloqueAsigDepart, departs, d.asigDepart,
      [&](const uint8_t* p, int i) { DecodificaAsigDepart(p, d.asigDepart, AsigDeparts[i]); });
  NumAsigDepart = 0;
  for (int i = 0; i < CapAsigDepart; ++i)
    if (AsigDeparts[i].ID != SIN_VALOR) NumAsigDepart = i + 1;
}

void LeerConexiones(const std::vector<uint8_t>& datos, const Plan& plan) {
  for (int c = 0; c < NUM_CONEXIONES; ++c)
    DecodificaConexion(&datos[plan.inicio[lectura::kBloqueConexiones] + c * TAM_CONEXION],
                       Conexiones[c]);
  if (!plan.disposicion->matrices) return;
  const int columnasSemana = NumDias * NumHoras * (MediasHoras + 1);
  size_t pos = plan.inicio[lectura::kBloqueMatrices];
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    Conexion& con = Conexiones[c];
    if (con.Filas <= 0 || con.Columnas <= 0) continue;
    const size_t celdas = static_cast<size_t>(con.Filas + 1) * columnasSemana + 1;
    con.Matriz = new (std::nothrow) CeldaConexion[celdas];
    const size_t bytesFila = static_cast<size_t>(con.Columnas + 1) * TAM_CELDA_CONEXION;
    if (con.Matriz == nullptr) {  // the key build makes it again
      pos += bytesFila * (con.Filas + 1);
      con.Filas = con.Columnas = 0;
      continue;
    }
    for (size_t k = 0; k < celdas; ++k) IniciaCeldaConexion(&con.Matriz[k]);
    for (int k = 0; k <= con.Filas; ++k)
      for (int l = 0; l <= con.Columnas; ++l, pos += TAM_CELDA_CONEXION)
        DecodificaCeldaConexion(&datos[pos],
                                con.Matriz[static_cast<size_t>(k) * columnasSemana + l]);
    con.Columnas = columnasSemana;
  }
}

void LeerComentarios(const std::vector<uint8_t>& datos, const Plan& plan, int bloque,
                     char* destino) {
  std::memcpy(destino, &datos[plan.inicio[bloque]], TAM_BLOQUE_COMENTARIOS);
  destino[TAM_BLOQUE_COMENTARIOS - 1] = '\0';
}

void LeerTextosLibres(const std::vector<uint8_t>& datos, const Plan& plan) {
  const bool antiguo = plan.disposicion->textoLibreAntiguo;
  LeerBloque(datos, plan, lectura::kBloqueTextosLibres, NumTextosLibres, TAM_TEXTO_LIBRE,
             [&](const uint8_t* p, int i) {
               if (!antiguo) {
                 DecodificaTextoLibre(p, TextosLibres[i]);
                 return;
               }
               char prof[6], grupo[6], aula[6];
               DecodificaTextoLibreAntiguo(p, TextosLibres[i], prof, grupo, aula);
               CuentaBusqueda = &NumProfes;
               TextosLibres[i].Prof = BuscaEntidad(Profes, prof, -1);
               CuentaBusqueda = &NumGrupos;
               TextosLibres[i].Grupo = BuscaEntidad(Grupos, grupo, -1);
               CuentaBusqueda = &NumAulas;
               TextosLibres[i].Aula = BuscaEntidad(Aulas, aula, -1);
               CuentaBusqueda = nullptr;
             });
}

// Copies every block of a planned document into the emptied model.
int LlenarModelo(const std::string& origen, const std::vector<uint8_t>& datos, const Plan& plan) {
  const Disposicion& d = *plan.disposicion;
  AplicarCabecera(plan.cabecera.numeros);
  LeerBloque(datos, plan, lectura::kBloqueNomAsig, NumNomAsig, d.nomAsig,
             [&](const uint8_t* p, int i) { DecodificaNomAsig(p, d.nomAsig, NomAsignaturas[i]); });
  LeerEntidades(datos, plan);
  // The model is the master copy: a departments or words table that refused
  // a row has been reported to the planner and is filled again at the next
  // read, so the document itself is still read whole.
  static_cast<void>(AnadirDepartamentosDeProfesores());
  LeerBloque(datos, plan, lectura::kBloqueLineas, NumLineas, d.linea,
             [&](const uint8_t* p, int i) { DecodificaLinea(p, d.linea, Lineas[i]); });
  ResolverLineas();
  AjustarOpcionesDeDatos();
  LeerAsignaciones(datos, plan);
  LeerConexiones(datos, plan);
  LeerComentarios(datos, plan, lectura::kBloqueComentariosDatos, ComentariosDatos);
  LeerBloque(datos, plan, lectura::kBloqueSesiones, UltimaSesion + 1, TAM_SESION,
             [&](const uint8_t* p, int i) { DecodificaSesion(p, SesionesHorario[i]); });
  const int sinColocar = ReconstruirOcupacion();
  LeerComentarios(datos, plan, lectura::kBloqueComentariosSolucion, ComentariosSolucion);
  LeerTextosLibres(datos, plan);
  static_cast<void>(AnadirTextosCeldaDeTextosLibres());  // as the departments above
  LeerNotasAntiguas(origen);
  LeerBloque(datos, plan, lectura::kBloqueNotas, plan.notasEnArchivo, TAM_NOTA_ENTIDAD,
             [&](const uint8_t* p, int i) { DecodificaNota(p, NotasEntidad[i]); });
  return sinColocar;
}

void AvisarSinColocar(int sinColocar) {
  if (sinColocar == 0) return;
  const char* const espanol =
      "%d sesiones guardadas chocaban con otras o ca\xED"
      "an fuera de la semana: "
      "han quedado sin colocar.";
  almacen::Aviso(
      safeFormat(almacen::Texto("SSesionesNoRecolocadas", espanol), espanol, sinColocar));
}

}  // namespace

namespace lectura {

void MostrarFallo(Fallo fallo, const std::string& ruta) {
  switch (fallo) {
    case Fallo::Incompatible:
      almacen::Error(almacen::Texto("SArchivNoComp", "Archivo incompatible."));
      break;
    case Fallo::NoCabe:
      almacen::Error(almacen::Texto("SArchivNoCabe", "Este archivo no cabe en la memoria."));
      break;
    case Fallo::Danado:
      almacen::Error(almacen::Texto("SArchivDanado",
                                    "El archivo est\xE1 da\xF1"
                                    "ado o incompleto; no se ha le\xED"
                                    "do.") +
                     "\n" + ruta);
      break;
    case Fallo::Ninguno:
      break;
  }
}

}  // namespace lectura

namespace formato {

void VaciaLinea(LineaAsig& l) {
  std::memset(&l, 0, sizeof l);
  l.ID = l.IdAsig = l.IdGrupo = l.IdProf = l.IdAula = l.IdActiv = SIN_VALOR;
  l.NCON = l.NCONFLEX = l.NIVELCON = SIN_VALOR;
  std::memset(l.Cuadricula, '.', sizeof l.Cuadricula);
}

void LimpiaCuadriculas(HorarioEntidad* entidades, int cuenta, bool aula) {
  const int semana = CeldasSemanaUsadas();
  for (int i = 0; i < cuenta; ++i)
    for (int c = 0; c < semana; ++c) {
      char& codigo = entidades[i].Cuadricula[c];
      const bool valido = std::strchr(".pxzoad", codigo) != nullptr && codigo != '\0';
      if (!valido && !(aula && codigo >= '0' && codigo <= '9')) codigo = '.';
    }
}

}  // namespace formato

Seam<FuncionLectorAntiguo>& CosturaLectorVersionAntigua() { return lectorAntiguo; }

namespace {

int LeerDatosNuevosDe(const std::string& origen, const std::vector<uint8_t>& datos) {
  Plan plan;
  const Fallo fallo = lectura::PlanificarDocumento(datos, plan);
  if (fallo != Fallo::Ninguno) {
    MostrarFallo(fallo, origen);
    return 0;
  }
  almacen::EmpiezaTrabajo(origen);
  std::memcpy(VersionArchivo, plan.cabecera.firma, sizeof VersionArchivo);
  VersionDatos = plan.cabecera.letra;
  HayErrores = 0;
  InicializaDatos();
  BorraSesiones(1);
  const int sinColocar = LlenarModelo(origen, datos, plan);
  DocumentoEnCurso.Abierto(origen, true);
  // The sessions came with the data they were made for: nothing to regenerate
  // until the planner changes the data. Formats before regeneration existed
  // are matched to the current rules by one regeneration.
  ModeloRegenerado = static_cast<unsigned char>(VersionDatos) >= VERSION_REGENERADA ? 1 : 0;
  ClavesPendientes = 1;
  almacen::TerminaTrabajo();
  ActualizarHistoria();
  serviciosShell().ActualizarTitulo();
  DirDatos = std::filesystem::path(ArchivoDatos).parent_path().string();
  serviciosShell().MarcarReorganizarAutomatico(ReorganizacionAutomatica != 0);
  AvisarSinColocar(sinColocar);
  return 1;
}

}  // namespace

int LeerDatosNuevos(const std::string& ruta) {
  const std::string origen = ruta.empty() ? ArchivoDatos : ruta;
  std::vector<uint8_t> datos;
  if (!CargarArchivo(origen, datos)) return 0;
  return LeerDatosNuevosDe(origen, datos);
}

namespace {

// The settings file of the open document carries a week shape too, which may
// be older than the model's (the week changed since the last save). A read
// that ends before it empties the model puts the model's own shape back, so
// the model it leaves keeps the week its grids and sessions were made for.
class FormaDelModelo {
 public:
  FormaDelModelo() {
    for (size_t k = 0; k < kValores.size(); ++k) guardados_[k] = *kValores[k];
  }
  ~FormaDelModelo() {
    if (conservar_) return;
    for (size_t k = 0; k < kValores.size(); ++k) *kValores[k] = guardados_[k];
  }
  FormaDelModelo(const FormaDelModelo&) = delete;
  FormaDelModelo& operator=(const FormaDelModelo&) = delete;
  void Conservar() { conservar_ = true; }

 private:
  static constexpr std::array<int32_t*, 10> kValores = {
      &NumDias, &NumHoras, &Corte1, &Corte2,         &Corte3,
      &Corte4,  &Corte5,   &Corte6, &MaxHDiaDefecto, &MinHDiaDefecto};
  std::array<int32_t, 10> guardados_{};
  bool conservar_ = false;
};

}  // namespace

int DocumentoLegible(const std::string& ruta) {
  std::vector<uint8_t> datos;
  if (!CargarArchivo(ruta, datos)) return 0;
  lectura::Cabecera cabecera;
  Fallo fallo = lectura::LeerFirma(datos, cabecera);
  if (fallo == Fallo::Ninguno && static_cast<unsigned char>(cabecera.letra) >= 'H') {
    Plan plan;
    fallo = lectura::PlanificarDocumento(datos, plan);
  } else if (fallo == Fallo::Ninguno && lectorAntiguo.standInInForce()) {
    fallo = Fallo::Incompatible;
  } else if (fallo == Fallo::Ninguno) {
    // The early-version reader shows its own refusal.
    return lectorAntiguo.get()(ruta, PasoLecturaAntigua::Comprobar);
  }
  if (fallo == Fallo::Ninguno) return 1;
  MostrarFallo(fallo, ruta);
  return 0;
}

int Leer(const std::string& ruta) {
  FormaDelModelo forma;
  // Without its settings file a document shows every hour of its own day,
  // not the shown hours left by the first run or the previous document.
  const std::string origen = ruta;  // a copy: `ruta` may be ArchivoDatos itself
  const bool conAjustes =
      LeerConfiguracionJuntoA(origen, ParametrosDialogoGenerar().ParaConfiguracion());
  std::vector<uint8_t> datos;
  if (!CargarArchivo(origen, datos)) return 0;
  lectura::Cabecera cabecera;
  const Fallo firma = lectura::LeerFirma(datos, cabecera);
  if (firma != Fallo::Ninguno) {
    MostrarFallo(firma, origen);
    return 0;
  }
  if (static_cast<unsigned char>(cabecera.letra) >= 'H') {
    const int leido = LeerDatosNuevosDe(origen, datos);
    if (leido == 1) forma.Conservar();
    if (leido == 1 && !conAjustes) MostrarTodasLasHoras();
    return leido;
  }
  if (lectorAntiguo.standInInForce()) {
    MostrarFallo(Fallo::Incompatible, origen);
    return 0;
  }
  // A file the reader refuses leaves the open document as it was.
  if (lectorAntiguo.get()(origen, PasoLecturaAntigua::Comprobar) != 1) return 0;
  forma.Conservar();
  HayErrores = 0;
  InicializaDatos();
  BorraSesiones(1);
  if (lectorAntiguo.get()(origen, PasoLecturaAntigua::Llenar) == 1) {
    // Whatever reader filled the model, the document read is now the open
    // one (the early reader records it itself before its recent list).
    DocumentoEnCurso.Abierto(origen, HaySolucion != 0);
    if (!conAjustes) MostrarTodasLasHoras();
    return 1;
  }
  // The early formats are read straight into the model, so a failure leaves
  // it emptied: it must not pass for a loaded document that the backup clock
  // or a save could write over a good file. It becomes a new, unnamed one.
  InicializaDatos();
  BorraSesiones(1);
  DocumentoEnCurso.Vaciado(UnirRuta(DirDatos, "anonimo.dat"));
  serviciosShell().ActualizarTitulo();
  return 0;
}

}  // namespace zel
