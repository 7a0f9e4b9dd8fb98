/*
 * Connects the print commands of the data view with the reports that carry them out.
 * RegistrarListadosMarco registers one handler per report; a handler looks at the view only when
 * its command runs, so it prints the page, focus and grid contents of that moment. Each report is
 * a local object that lives just for its call to Imprimir. The handlers keep a reference to the
 * view and use zel::DataMod unchecked, so both must exist whenever a command runs.
 */
#include "dataentry/forms/ListadosMarco.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "dataentry/forms/ListadoCuadroPGA.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaResPref.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/Grid.h"
#include "printing/forms/FormConexPrint.h"
#include "printing/forms/FormEstructPr.h"
#include "printing/forms/FormListas.h"
#include "storage/ModuloDatos.h"

namespace {

using zel::FuenteListado;
using zel::PaginaMarco;

// Copies the field, width and title of each column as the grid has them now. The current grid can
// be null, as on a page that is not built, and the list is then empty, like the one most pages
// pass on purpose.
std::vector<zel::EntradaColumna> ListaDeRejilla(const zel::Grid* rejilla) {
  std::vector<zel::EntradaColumna> lista;
  if (rejilla == nullptr) return lista;
  for (const auto& columna : rejilla->Columns())
    lista.push_back({columna.field, columna.width, columna.title});
  return lista;
}

bool ErroresConFoco(const TMarcoDatos& marco) {
  const QWidget* foco = QApplication::focusWidget();
  const QWidget* errores = marco.GridErrores();
  // While a cell is being edited the focus is on a child of the grid, not on the grid itself, so
  // descendants count too.
  return foco != nullptr && errores != nullptr && (foco == errores || errores->isAncestorOf(foco));
}

void ImprimirListado(TMarcoDatos& marco, zel::TablaDatos& tabla, FuenteListado fuente,
                     const std::vector<zel::EntradaColumna>& lista) {
  // A table that cannot be opened prints nothing.
  if (!tabla.Abrir().ok) return;
  zel::TFormListas listado(tabla, fuente, lista, &marco);
  listado.Imprimir(&marco);
}

// The table of the focused errors list or of the current page.
void ImprimirPagina(TMarcoDatos& marco) {
  zel::TDataMod& datos = *zel::DataMod;
  // The errors list is tested first: while it has the focus it is printed, whatever page is above
  // it.
  if (ErroresConFoco(marco)) {
    ImprimirListado(marco, datos.TablaErrores, FuenteListado::Errores,
                    ListaDeRejilla(marco.GridErrores()));
    return;
  }
  // Among the pages, only Asig passes the columns of its grid; the others pass an empty list.
  // Pages without a case here, such as Conex or ResPref, print nothing.
  switch (marco.PaginaActual()) {
    case PaginaMarco::NomAsg:
      return ImprimirListado(marco, datos.TablaNomAsg, FuenteListado::NomAsg, {});
    case PaginaMarco::Asig:
      return ImprimirListado(marco, datos.TablaAsig, FuenteListado::Asig,
                             ListaDeRejilla(marco.RejillaActual));
    case PaginaMarco::Profes:
      return ImprimirListado(marco, datos.TablaProf, FuenteListado::Prof, {});
    case PaginaMarco::Grupos:
      return ImprimirListado(marco, datos.TablaGrup, FuenteListado::Grup, {});
    case PaginaMarco::Aulas:
      return ImprimirListado(marco, datos.TablaAula, FuenteListado::Aula, {});
    case PaginaMarco::AsigProf:
      return ImprimirListado(marco, datos.TablaAsigProf, FuenteListado::AsigProf, {});
    default:
      return;
  }
}

// The preference summary grid as it stands on screen: its cells and the
// widths of its columns (a hidden column has width 0).
void ImprimirResumenPref(TMarcoDatos& marco) {
  // The page is looked up by its identifier, not taken from the current one, so the summary can be
  // printed while another page is shown. A page not plugged in, or of another class, gives null
  // and nothing is printed.
  auto* pagina = dynamic_cast<TPaginaResPref*>(marco.Pagina(PaginaMarco::ResPref));
  if (pagina == nullptr || pagina->SGResPref() == nullptr) return;
  const QTableWidget& rejilla = *pagina->SGResPref();
  std::vector<std::vector<std::string>> celdas;
  for (int fila = 0; fila < rejilla.rowCount(); ++fila) {
    std::vector<std::string> valores;
    for (int c = 0; c < rejilla.columnCount(); ++c) {
      const QTableWidgetItem* celda = rejilla.item(fila, c);
      // A cell that was never filled has no item. It still adds an empty text, so that every row
      // has as many values as there are columns and each value stays under its own width.
      valores.push_back(celda != nullptr ? zel::cp1252::fromUnicode(celda->text()) : "");
    }
    celdas.push_back(std::move(valores));
  }
  std::vector<int> anchos;
  // Hidden columns are kept with width 0 instead of being left out, because the rows above contain
  // their cells and the two lists are matched by position.
  for (int c = 0; c < rejilla.columnCount(); ++c)
    anchos.push_back(rejilla.isColumnHidden(c) ? 0 : rejilla.columnWidth(c));
  zel::TFormListasb resumen(std::move(celdas), anchos,
                            zel::Traducir("SRecPref", "Recuento de preferencias"), &marco);
  resumen.Imprimir(&marco);
}

// The teachers, groups or rooms of the current page, each with its lines.
void ImprimirEstructura(TMarcoDatos& marco) {
  // Left without a value on purpose: every case below either sets it or returns, so only the three
  // pages with a structure reach the report.
  zel::EntidadEstructura entidad;
  switch (marco.PaginaActual()) {
    case PaginaMarco::Profes:
      entidad = zel::EntidadEstructura::Profes;
      break;
    case PaginaMarco::Grupos:
      entidad = zel::EntidadEstructura::Grupos;
      break;
    case PaginaMarco::Aulas:
      entidad = zel::EntidadEstructura::Aulas;
      break;
    default:
      return;
  }
  zel::TFormEstructPr estructura(zel::DataMod->Database, entidad, &marco);
  estructura.Imprimir(&marco);
}

}  // namespace

void RegistrarListadosMarco(TMarcoDatos& marco) {
  zel::RegistrarComando(
      "FormListas", [&marco] { ImprimirPagina(marco); }, &marco);
  zel::RegistrarComando(
      "FormListasc",
      [&marco] {
        // The report reads the axes of the cross table in its constructor, so building it here,
        // and not at registration, makes it follow the axes chosen when the command runs.
        zel::TFormListasc cuadro(&marco);
        cuadro.Imprimir(&marco);
      },
      &marco);
  zel::RegistrarComando(
      "FormListasb", [&marco] { ImprimirResumenPref(marco); }, &marco);
  zel::RegistrarComando(
      "FormEstructPr", [&marco] { ImprimirEstructura(marco); }, &marco);
  zel::RegistrarComando(
      "FormConexPrint",
      [&marco] {
        zel::TFormConexPrint conexiones(zel::DataMod->Database, &marco);
        conexiones.Imprimir(&marco);
      },
      &marco);
}
