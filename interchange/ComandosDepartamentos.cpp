// The departments page's two exchange buttons, registered with the data view
// that carries the page.

#include <filesystem>
#include <system_error>

#include "interchange/Departamentos.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"

namespace zel {

void BImportarDepartClick() {
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();
  const std::optional<std::string> origen =
      fileChooser().chooseFolder(Traducir("SSelecOrigen", "Seleccione un origen"));
  if (!origen) return;
  // An empty answer would read whatever lies in the current folder.
  if (origen->empty() || !dbf::Database(*origen).tableExists("asigdeprof")) {
    AvisoDepartamentos(Traducir("SNoDatosImport", "No hay datos para importar"));
    return;
  }
  // Everything is read before anything changes: a table the tool left
  // unreadable stops the import with the planner's data untouched.
  if (dbf::Status legibles = ComprobarTablasImportacion(*origen); !legibles) {
    AvisoDepartamentos(
        Traducir("SNoImportDepart", "No se pueden importar los datos del departamento.") + "\n" +
        legibles.message);
    return;
  }
  const std::string carpeta = CarpetaDepartamentos();
  // Copied onto themselves the tables would be emptied.
  if (!MismaCarpeta(*origen, carpeta)) {
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    if (dbf::Status copiada = CopiarEnMinusculas(*origen, carpeta, true); !copiada) {
      AvisoDepartamentos(copiada.message);
      return;
    }
  }
  const ResultadoImportacion r = AplicarTablasDepartamento(DepartamentoMostrado());
  if (r.errores > 0) serviciosShell().AjustarPaneles();
  if (r.cambios > 0)
    screen().message(Traducir("SProcesoFin", "Proceso terminado"), TituloInformacion, Buttons::Ok,
                     Icon::Information);
  else
    AvisoDepartamentos(Traducir("SNoDatosDepart", "No hay datos de este departamento."));
}

void RegistrarComandosDepartamentos(QObject* marcoDatos) {
  RegistrarComando(
      "BExportarDepartClick", [] { BExportarDepartClick(); }, marcoDatos);
  RegistrarComando(
      "BImportarDepartClick", [] { BImportarDepartClick(); }, marcoDatos);
}

}  // namespace zel
