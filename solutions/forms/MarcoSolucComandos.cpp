// The commands the solution view offers the main window's menus and toolbar
// through the command table (model/TablaComandos.h), registered with the
// view as their owner so that the main window runs those of the active view.

#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "printing/VistaImpresion.h"
#include "printing/forms/FormListas.h"
#include "printing/forms/ImprimirHorarios.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/MarcoSoluc.h"

namespace zel {

void TMarcoSoluc::RegistrarComandos() {
  // What edits the timetable is the editing side's.
  for (const char* manejador :
       {"MEditarClick", "MEditar2Click", "MCopiarClick", "MCopiar1Click", "MQuitarClick",
        "MPonerClick", "MFijarClick", "MFijartodoClick", "MFijarhorarioClick", "MMarcarClick",
        "MMarcartodoClick", "MPermutarClick", "MIntercambiarClick", "MPonerGenerarClick",
        "MMoverGenerarClick", "ConfigurarCelda", "CopiarHorariosPortapapeles",
        "CopiarHorariosTodosPortapapeles"}) {
    const std::string nombre = manejador;
    RegistrarComando(
        nombre, [this, nombre] { edicionSoluc().Comando(*this, nombre); }, this);
  }
  // The timetable prints start from the view's layout and rows.
  RegistrarComando(
      "ImprimirHorariosIndividuales",
      [this] { ImprimirHorariosIndividuales(DatosImpresion(), principal_); }, this);
  RegistrarComando(
      "ImprimirHorariosTodos", [this] { ImprimirHorariosTodos(DatosImpresion(), principal_); },
      this);
  RegistrarComando(
      "FormListasd", [this] { ImprimirListasd(); }, this);
  RegistrarComando(
      "FormListasE", [this] { ImprimirListasE(); }, this);
}

void TMarcoSoluc::ImprimirListasd() {
  const Informe* informe = InformeDe(InformeActual);
  if (informe == nullptr || informe->tabla == nullptr || TituloListasd(InformeActual).empty())
    return;
  TFormListasd lista(*informe->tabla, InformeActual, principal_);
  lista.Imprimir(principal_);
}

void TMarcoSoluc::ImprimirListasE() {
  const QString pagina = PaginaOtrosActual();
  const bool horarios = pagina == QLatin1String("TabInfHorProf");
  if (!horarios && pagina != QLatin1String("TabProfDisp")) return;
  const Informe* informe = InformeDe(horarios ? "infoprof" : "profdisp");
  if (informe == nullptr || informe->tabla == nullptr) return;
  TFormListasE lista(*informe->tabla,
                     horarios ? InformeProfes::Horarios : InformeProfes::Disponibilidad, NumDias,
                     NumHoras, principal_);
  lista.Imprimir(principal_);
}

}  // namespace zel
