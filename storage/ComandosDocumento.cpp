#include "storage/ComandosDocumento.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/Carpetas.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileChooser.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/EstadosGuardados.h"
#include "storage/FormatoDocumento.h"
#include "storage/IniPrograma.h"
#include "storage/MensajesAlmacen.h"
#include "storage/RutasDocumento.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

int ParametrosSinDialogo() { return 1; }
void SinSolucionAntigua() {}
void SinNuevaSolucion() {}

Seam<int()> dialogoParametros{ParametrosSinDialogo};
Seam<void()> abrirSolucionAntigua{SinSolucionAntigua};
Seam<void()> nuevaSolucion{SinNuevaSolucion};

void MensajeExtension() {
  screen().message(almacen::Texto("SExtension", "La extensi\xF3n debe ser ") + " 'DAT'",
                   TituloAtencion, Buttons::Ok, Icon::Error);
}

// The path to save under: the chosen one with the extension ".DAT" (one
// already ".dat" in any case is kept), named as the file already on disk
// when one differs from it only in case.
std::string DestinoDat(const std::string& elegido) {
  fs::path destino(elegido);
  if (!EsExtensionDat(elegido)) destino.replace_extension(".DAT");
  return RutaSinCaso(destino.string());
}

// The legacy notes follow the document to its new name, unless it is the same
// document or the new name has notes of its own; they are never deleted.
void MoverNotas(const std::string& anterior, const std::string& nuevo) {
  if (anterior.empty() || MismoDocumento(anterior, nuevo)) return;
  const std::string notas = RutaSinCaso(fs::path(anterior).replace_extension(".QOM").string());
  std::error_code error;
  if (!fs::exists(notas, error)) return;
  const std::string destino = fs::path(nuevo).replace_extension(".QOM").string();
  if (fs::exists(RutaSinCaso(destino), error)) return;
  fs::rename(notas, destino, error);  // on failure the notes stay under the old name
}

}  // namespace

Seam<int()>& CosturaDialogoParametrosGenerales() { return dialogoParametros; }
Seam<void()>& CosturaAbrirSolucionAntigua() { return abrirSolucionAntigua; }
Seam<void()>& CosturaNuevaSolucion() { return nuevaSolucion; }

void AjustarPanelesNuevoDocumento() {
  VentanaConfiguracion& ventana = ventanaConfiguracion();
  AnchoPanelInfo = std::max(0, ventana.AnchoVentana() - 500);
  AltoPanelSol =
      std::max(0, static_cast<int32_t>((ventana.AltoVentana() - ventana.AltoBarraAbrir()) * 0.5));
  ventana.AplicarPaneles(AnchoPanelInfo, AltoPanelSol);
}

std::string NombreDocumento() { return fs::path(ArchivoDatos).stem().string(); }

bool PreguntarGuardarCambios(bool conCancelar) {
  // What the data view still holds goes into the model first, so that the
  // question is about everything the planner entered and a Yes saves it all.
  serviciosDatos().GrabarTodo();
  if (ArchivoModificado == 0 && SolucionModificada == 0) return true;
  const char* const espanol = "Archivo actual (%s) ha sido modificado. \xBFSalvar?";
  const std::string texto =
      safeFormat(almacen::Texto("SArchivActModif", espanol), espanol, {NombreDocumento()});
  const Answer respuesta =
      screen().message(texto, TituloAdvertencia,
                       conCancelar ? Buttons::YesNoCancel : Buttons::YesNo, Icon::Question);
  if (respuesta == Answer::No) return true;
  if (respuesta != Answer::Yes) return false;
  return MSalvarDatosClick() == 1;
}

void CerrarDocumentoAnterior() {
  ValidacionActiva = 0;
  serviciosShell().CerrarVentanas();
  ValidacionActiva = 1;
  CrearTablas();
}

void EmpezarDocumentoAnonimo() {
  cp1252::copyToField(VersionArchivo, sizeof VersionArchivo, formato::FIRMA_DATOS);
  VersionDatos = formato::FIRMA_DATOS[8];
  CerrarDocumentoAnterior();
  DirDatos = LeerCarpetaDatosIni();
  DocumentoEnCurso.Nombrado(UnirRuta(DirDatos, "anonimo.dat"));
  HayErrores = 0;
  InicializaDatos();
}

int LeerDocumento(const std::string& ruta) { return Leer(RutaSinCaso(ruta)); }

void MostrarDocumentoLeido() {
  ServiciosShell& shell = serviciosShell();
  shell.MostrarMarcoDatos(0);
  if (static_cast<unsigned char>(VersionDatos) >= 'H')
    shell.MostrarMarcoSoluc();
  else
    abrirSolucionAntigua.get()();
  if (HaySolucion == 0) nuevaSolucion.get()();
  shell.ActualizarTitulo();
}

void FileNew() {
  if (!PreguntarGuardarCambios()) return;
  EmpezarDocumentoAnonimo();
  BorraSesiones(1);
  NumDias = 5;
  NumHoras = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  // The hour rows in force are the last document's or the settings file's,
  // which may hold none: a new school's grids, all-timetables views and
  // clipboard copies would show no hour labels.
  HorasPorDefecto();
  CalculaTramos();
  MaxHDiaDefecto = 5;
  MinHDiaDefecto = 2;
  MediasHoras = 0;
  UsarVistaPrGrAs = UsarProfIndet = UsarAulaIndet = UsarConexFlex = UsarMacrosPref = 0;
  NoNuevosNombres = 0;
  while (dialogoParametros.get()() == 3) {
  }
  DocumentoEnCurso.Nuevo();
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  screen().message(almacen::Texto("SHabilDatos",
                                  "Se ha habilitado espacio para un nuevo conjunto de datos. Su "
                                  "nombre es 'ANONIMO.DAT'"),
                   TituloInformacion, Buttons::Ok, Icon::Information);
  ServiciosShell& shell = serviciosShell();
  shell.MostrarMarcoDatos(0);
  shell.MostrarMarcoSoluc();
  shell.ActualizarTitulo();
  AjustarPanelesNuevoDocumento();
}

namespace {

// The open of a chosen path, after the unsaved-changes question.
void AbrirElegido(const std::string& elegido) {
  if (!EsExtensionDat(elegido)) {
    MensajeExtension();
    return;
  }
  // A file that cannot be read is refused before anything of the open
  // document is closed: it stays as it was, views and flags included.
  if (DocumentoLegible(RutaSinCaso(elegido)) != 1) return;
  CerrarDocumentoAnterior();
  if (LeerDocumento(elegido) != 1) return;
  EscribirCarpetaDatosIni(DirDatos);
  MostrarDocumentoLeido();
}

}  // namespace

void FileOpen() {
  if (!PreguntarGuardarCambios()) return;
  FileRequest peticion;
  peticion.folder = LeerCarpetaDatosIni();
  peticion.filter = almacen::Texto("SArchiDatos", "Archivos de datos de Zelterra") + "|*.dat";
  const std::optional<std::string> elegido = fileChooser().chooseToOpen(peticion);
  if (!elegido) return;
  AbrirElegido(*elegido);
}

void AbrirDocumento(const std::string& ruta) {
  if (!PreguntarGuardarCambios()) return;
  AbrirElegido(ruta);
}

void MHistClick(const std::string& ruta) {
  if (!PreguntarGuardarCambios(false)) return;
  if (!EsExtensionDat(ruta)) {
    MensajeExtension();
    return;
  }
  if (DocumentoLegible(RutaSinCaso(ruta)) != 1) return;
  CerrarDocumentoAnterior();
  if (LeerDocumento(ruta) != 1) return;
  MostrarDocumentoLeido();
}

namespace {

// Saves into `destino`, which becomes the current document (SalvarDatosComo);
// on failure the current document stays what it was.
int SalvarComoDocumento(const std::string& destino) {
  if (SalvarDatosComo(destino) != 1) return 0;
  serviciosShell().ActualizarTitulo();
  return 1;
}

}  // namespace

int MSalvarDatosClick() {
  const std::string nombre = NombreDocumento();
  if (nombre.empty() || cp1252::equalNoCase(nombre, "ANONIMO")) return MSalvarDatosComoClick();
  switch (PreguntarDestinoSalvar()) {
    case DestinoSalvar::Cancelado:
      return 0;
    case DestinoSalvar::Documento:
      return SalvarComoDocumento(DocumentoDeEstado(ArchivoDatos));
    case DestinoSalvar::Actual:
      break;
  }
  return SalvarDatos();
}

int MSalvarDatosComoClick() {
  const char* const espanol = "Archivos de datos de Zelterra ";
  const std::string formato = " (%s.dat)|*.dat";
  FileRequest peticion;
  peticion.folder = DirDatos;
  peticion.filter = safeFormat(almacen::Texto("SArchiDatos", espanol) + formato,
                               std::string(espanol) + formato, {NombreDocumento()});
  // A recovered state is offered as its document: the dialog saves ".DAT" files.
  peticion.proposedName =
      EsRutaEstado(ArchivoDatos) ? DocumentoDeEstado(ArchivoDatos) : ArchivoDatos;
  peticion.defaultExtension = "dat";
  const std::optional<std::string> elegido = fileChooser().chooseToSave(peticion);
  if (!elegido) return 0;
  const std::string destino = DestinoDat(*elegido);
  std::error_code error;
  // The dialog asked about the file it was given; a name it never saw is asked about here.
  if (destino != *elegido && fs::exists(destino, error) && !MismoDocumento(destino, ArchivoDatos)) {
    const char* const reemplazar =
        "El archivo %s ya existe. \xBF"
        "Desea reemplazarlo?";
    if (!almacen::PreguntaSiNo(
            safeFormat(almacen::Texto("SReemplazarArchivo", reemplazar), reemplazar, {destino})))
      return 0;
  }
  const std::string anterior = ArchivoDatos;
  if (SalvarComoDocumento(destino) != 1) return 0;
  DirDatos = fs::path(destino).parent_path().string();
  EscribirCarpetaDatosIni(DirDatos);
  MoverNotas(anterior, destino);
  return 1;
}

}  // namespace zel
