#include "interchange/ComandoImportar.h"

#include "interchange/Asistentes.h"
#include "interchange/CapacidadImportada.h"
#include "interchange/Importar.h"
#include "interchange/ImportarTablas.h"
#include "interchange/TransformadoresIni.h"
#include "model/Apila.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Seams.h"
#include "storage/ComandosDocumento.h"
#include "storage/Documento.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

// The wizard's entries that read the translator tables as they lie: the
// program's own interchange files, QGest, the IES 2000 bridge (whatever its
// flag says) and Carpetania.
constexpr int ENTRADA_GESTION = 0;
constexpr int ENTRADA_R10 = 1;
constexpr int ENTRADA_GRUPOS = 2;
constexpr int ENTRADA_QGEST = 3;
constexpr int ENTRADA_IES2000 = 6;
constexpr int ENTRADA_CARPETANIA = 20;

// The state of a command that imported nothing: no document, the model and
// the work tables empty, the start menu.
void Abandonar() {
  // No document is open, so the title names none (as when the program starts).
  DocumentoEnCurso.Cerrado();
  InicializaDatos();
  BorraSesiones(1);
  serviciosShell().ActualizarTitulo();
  serviciosShell().MostrarMenuInicio();
}

int Importar(Importador importador) {
  switch (importador) {
    case Importador::GestionR10:
      return ImportarDatosGestionR10();
    case Importador::Grupos:
      return ImportarDatosGrupos();
    case Importador::SegunTransformado:
      if (LeerTransformado() <= 0) return -1;
      return ImportardatosGestion();
    default:
      return ImportardatosGestion();
  }
}

// The imported school in the data view, then its sessions and the first
// solution view.
void MostrarImportado() {
  BorraSesiones(1);
  DocumentoEnCurso.Cargado(true);
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  ServiciosShell& shell = serviciosShell();
  shell.MostrarMarcoDatos(1);
  DocumentoEnCurso.DatosModificados();
  shell.ActualizarTitulo();
  AjustarPanelesNuevoDocumento();
  // Numbering an imported school asks nothing; the questions come back
  // once its sessions are stacked.
  PreguntarComprobaciones = 0;
  BorraSesiones(0);
  if (Numerar() == 1 && Apila() == 1) {
    PreguntarComprobaciones = 1;
    shell.MostrarMarcoSoluc();
  }
}

}  // namespace

Importador ImportadorDeEntrada(int entrada) {
  switch (entrada) {
    case ENTRADA_GESTION:
    case ENTRADA_QGEST:
    case ENTRADA_IES2000:
    case ENTRADA_CARPETANIA:
      return Importador::Gestion;
    case ENTRADA_R10:
      return Importador::GestionR10;
    case ENTRADA_GRUPOS:
      return Importador::Grupos;
    default:
      return entrada < 0 ? Importador::Ninguno : Importador::SegunTransformado;
  }
}

void MImportardatosClick() {
  if (!PreguntarGuardarCambios(false)) return;
  EmpezarDocumentoAnonimo();
  // The wizard shows over the closed document: the title leaves its name.
  serviciosShell().ActualizarTitulo();
  const Importador importador = ImportadorDeEntrada(CosturaAsistenteImportar().get()());
  if (importador == Importador::Ninguno) {
    Abandonar();
    return;
  }
  NoNuevosNombres = 1;
  int importado = Importar(importador);
  // A school larger than the model would be cut short when the data view
  // reads it: it is refused whole, saying which tables are too long.
  if (importado == 1) {
    const std::string exceso = importar::ExcesoImportacion();
    if (!exceso.empty()) {
      importar::AvisarImportacionCancelada(exceso);
      importado = 0;
    }
  }
  if (importado != 1) {
    // An importer that stopped may have filled part of the work tables.
    if (importado == 0) CrearTablas();
    Abandonar();
    return;
  }
  MostrarImportado();
}

}  // namespace zel
