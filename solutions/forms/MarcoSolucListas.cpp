// The session lists, the teacher reports and the comments page of the
// solution view: every list is emptied and refilled from the model each time
// its page shows; the comments are loaded when their page shows and stored
// when the planner leaves it.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "model/Textos.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "solutions/ComentariosSoluc.h"
#include "solutions/InformesProfes.h"
#include "solutions/ListasSesiones.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// The hourglass for the time a list takes to refill.
class CursorEspera {
 public:
  // Qt keeps override cursors on a stack, so each object must undo exactly one push. Tying that to
  // the lifetime restores the cursor on early returns too, as in RellenarInforme.
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  // A copy would call restoreOverrideCursor a second time for a single push.
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

// Pairs a page's object name with the method that loads it.
struct PaginaInforme {
  const char* pagina;
  void (TMarcoSoluc::*mostrar)();
};

constexpr PaginaInforme kPaginas[] = {
    {"TabSinColocar", &TMarcoSoluc::TabSinColocarShow},
    {"TabColocadas", &TMarcoSoluc::TabColocadasShow},
    {"TabFijas", &TMarcoSoluc::TabFijasShow},
    {"TabMarcadas", &TMarcoSoluc::TabMarcadasShow},
    {"TabLibres", &TMarcoSoluc::TabLibresShow},
    {"TabNoProhib", &TMarcoSoluc::TabNoProhibShow},
    {"TabNoPrefer", &TMarcoSoluc::TabNoPreferShow},
    {"TabNoAlter", &TMarcoSoluc::TabNoAlterShow},
    {"TabInfHorProf", &TMarcoSoluc::TabInfHorProfShow},
    {"TabProfDisp", &TMarcoSoluc::TabProfDispShow},
    {"TabComent", &TMarcoSoluc::TabComentShow},
};

}  // namespace

// Runs the method of the page on view, going one level down for "TabOtros". A page that is not in
// kPaginas does nothing.
void TMarcoSoluc::MostrarPaginaInforme() {
  QString pagina = PaginaActual();
  if (pagina == QLatin1String("TabOtros")) pagina = PaginaOtrosActual();
  for (const PaginaInforme& p : kPaginas)
    if (pagina == QLatin1String(p.pagina)) (this->*p.mostrar)();
}

void TMarcoSoluc::RefrescarInforme() {
  // Filling a list shows its first session in the panel, which refreshes
  // the views again: that refresh finds the list being filled.
  static bool refrescando = false;
  // RellenandoInforme is already back to 0 when RellenarInforme shows the session at its end, so
  // the static flag is needed to stop the refresh that this sets off. Being static, it is shared
  // by all solution views.
  if (RellenandoInforme != 0 || refrescando) return;
  refrescando = true;
  // Read before the refill, which empties the table and loses the current row.
  const int sesion = SesionFilaActual();
  MostrarPaginaInforme();
  dbf::Cursor* tabla = sesion >= 0 ? TablaInforme(InformeActual) : nullptr;
  if (tabla != nullptr && tabla->isOpen()) {
    const std::string buscada = std::to_string(sesion);
    // Looks for the same session in the new rows and goes back to it. If it has left the list, the
    // first row stays current.
    for (int k = 0; k < tabla->rowCountInOrder(); ++k) {
      const dbf::Bookmark fila = tabla->bookmarkAt(k);
      std::string posicion = tabla->fieldAsStringOf(fila, "POSICION");
      // Numbers may come padded with blanks on the left: "   12" becomes "12" and matches. An
      // all-blank value becomes empty and matches no session.
      posicion.erase(0, posicion.find_first_not_of(' '));
      if (posicion == buscada) {
        tabla->gotoBookmark(fila);
        break;
      }
    }
  }
  refrescando = false;
}

void TMarcoSoluc::OcultarPanelesFlotantes() {
  if (principal_ != nullptr)
    for (const char* nombre : {"FormDistriConex", "FormColorNomAsg", "FormPref"})
      if (auto* panel = principal_->findChild<QWidget*>(nombre)) panel->hide();
  if (FormInfoSesion != nullptr) FormInfoSesion->hide();
}

// Empties the report's table and fills it again from the model, then reopens it for the grid. The
// order matters: controls off, table closed, emptied, reopened, filled, closed, controls on.
void TMarcoSoluc::RellenarInforme(const std::string& clave, bool panelesFuera) {
  if (panelesFuera) OcultarPanelesFlotantes();
  CursorEspera espera;
  // Set before the early return and the filling, because AnadirSesionInforme and the title
  // handlers take their report from it.
  InformeActual = clave;
  const Informe* informe = InformeDe(clave);
  // Without a data module the grids stand on an empty cursor of their own.
  TablaDatos* tabla = informe != nullptr && informe->tabla != sinTabla_.get()
                          ? static_cast<TablaDatos*>(informe->tabla)
                          : nullptr;
  if (tabla == nullptr || DataMod == nullptr) return;
  informe->fuente->DisableControls();
  tabla->close();
  // An empty text means the table was emptied. On failure the filling is skipped, but the steps
  // after it still reopen the table and turn the controls back on.
  const std::string fallo = DataMod->VaciarTabla(*tabla);
  if (fallo.empty() && tabla->Abrir()) {
    (void)tabla->setIndex("NUM");
    // From here until it returns to 0, the grids' row changes do not reach the session panel and
    // RefrescarInforme does nothing.
    RellenandoInforme = 1;
    if (clave == "infoprof")
      LlenarInfoProf(*tabla);
    else if (clave == "profdisp")
      LlenarProfDisp(*tabla);
    else
      for (int s = 0, contador = 0; s <= UltimaSesion; ++s)
        if (SesionEnLista(clave, s)) AnadirSesionInforme(s, contador++);
    tabla->close();
  }
  informe->fuente->EnableControls();
  (void)tabla->Abrir();
  // The table was closed after the filling, so order and position are set again: by NUM, on the
  // first row.
  if (tabla->isOpen()) {
    (void)tabla->setIndex("NUM");
    tabla->first();
  }
  TraducirMarcoSoluc();
  // Cleared only after the titles are set, so changes raised by the reopening or by
  // TraducirMarcoSoluc are still ignored after a fill; the panel is then updated once.
  RellenandoInforme = 0;
  if (clave != "infoprof" && clave != "profdisp") MostrarSesionInforme();
}

// Adds session s to the current list. contador starts at 0 and the row number at 1: if sessions 2
// and 5 belong to the list, they get rows 1 and 2.
void TMarcoSoluc::AnadirSesionInforme(int s, int contador) {
  const Informe* informe = InformeDe(InformeActual);
  if (informe == nullptr || informe->tabla == nullptr || !informe->tabla->isOpen()) return;
  if (InformeActual == "infoprof" || InformeActual == "profdisp") return;
  (void)AnadirFilaLista(*informe->tabla, s, contador + 1);
}

void TMarcoSoluc::TabSinColocarShow() { RellenarInforme("sincolocar", false); }
void TMarcoSoluc::TabColocadasShow() { RellenarInforme("colocadas", false); }
void TMarcoSoluc::TabFijasShow() { RellenarInforme("fijas", false); }
void TMarcoSoluc::TabMarcadasShow() { RellenarInforme("marcadas", false); }
void TMarcoSoluc::TabLibresShow() { RellenarInforme("libres", false); }
// This list and the two teacher reports hide the floating panels first; the others leave them
// open.
void TMarcoSoluc::TabNoProhibShow() { RellenarInforme("noprohib", true); }
void TMarcoSoluc::TabNoPreferShow() { RellenarInforme("nopref", false); }
void TMarcoSoluc::TabNoAlterShow() { RellenarInforme("noalter", false); }
void TMarcoSoluc::TabInfHorProfShow() { RellenarInforme("infoprof", true); }
void TMarcoSoluc::TabProfDispShow() { RellenarInforme("profdisp", true); }

// Gives the session of the current row, or -1 if the page is not a session list or its table is
// closed or empty. RefrescarInforme relies on that to skip its search.
int TMarcoSoluc::SesionFilaActual() const {
  const QString pagina = PaginaActual();
  std::string clave;
  if (pagina == QLatin1String("TabSinColocar"))
    clave = "sincolocar";
  else if (pagina == QLatin1String("TabColocadas"))
    clave = "colocadas";
  else if (pagina == QLatin1String("TabOtros") && InformeActual != "infoprof" &&
           InformeActual != "profdisp")
    clave = InformeActual;
  dbf::Cursor* tabla = clave.empty() ? nullptr : TablaInforme(clave);
  if (tabla == nullptr || !tabla->isOpen() || tabla->isEmpty()) return -1;
  return static_cast<int>(tabla->fieldAsInt("POSICION"));
}

// Only repaints what is already in the grid; the rows are not read again from the model.
void TMarcoSoluc::RepintarInforme() {
  if (Grid* rejilla = GridInforme(InformeActual)) rejilla->viewport()->update();
}

// ------------------------------------------------------------- comments

void TMarcoSoluc::TabComentShow() {
  OcultarPanelesFlotantes();
  auto* memo = findChild<QPlainTextEdit*>("MemoComent");
  auto* individual = findChild<QPlainTextEdit*>("MemoComentIndiv");
  auto* aplicar = findChild<QLineEdit*>("EdAplicar");
  if (memo == nullptr || individual == nullptr || aplicar == nullptr) return;
  // The notes are put in order before any text is read from them.
  OrdenarNotas();
  memo->setPlainText(cp1252::toUnicode(ComentarioParaMemo()));
  individual->setPlainText(cp1252::toUnicode(NotaParaMemo(EntidadesVista, FilaEntidad)));
  aplicar->setText(cp1252::toUnicode(AbrevEntidad(EntidadesVista, FilaEntidad)));
  // Tells TabComentExit that the fields now hold loaded text, so it never stores fields that were
  // not filled.
  comentCargado_ = true;
  OcultarPanelesFlotantes();
}

void TMarcoSoluc::TabComentExit() {
  if (!comentCargado_) return;
  auto* memo = findChild<QPlainTextEdit*>("MemoComent");
  auto* individual = findChild<QPlainTextEdit*>("MemoComentIndiv");
  auto* aplicar = findChild<QLineEdit*>("EdAplicar");
  if (memo == nullptr || individual == nullptr || aplicar == nullptr) return;
  // Cleared before storing, so a second exit without a new load stores nothing.
  comentCargado_ = false;
  const bool cambios = GuardarComentarios(cp1252::fromUnicode(memo->toPlainText()),
                                          cp1252::fromUnicode(individual->toPlainText()),
                                          cp1252::fromUnicode(aplicar->text()), EntidadesVista);
  // The document counts as changed only if the stored comments really differ, so merely visiting
  // the page does not mark it.
  if (cambios) DocumentoEnCurso.SolucionCambiada();
}

}  // namespace zel
