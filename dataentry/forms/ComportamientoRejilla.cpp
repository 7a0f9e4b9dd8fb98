/*
 * Gives the data grids their shared behaviour through callbacks that hold the frame and the grid
 * by reference, so both must stay alive while the callbacks can fire. A title click sorts the
 * page's table and repaints; mouse and key events work on a list of selected bookmarks and then
 * switch the commands that depend on it; title and cell colours are worked out afresh whenever the
 * grid asks for them. The shared state is the data module's busy guards, the option flags of the
 * optional columns and one registry of line grids, through which a change of options reaches the
 * grids already built.
 */
#include "dataentry/forms/ComportamientoRejilla.h"

#include <QHeaderView>
#include <QPointer>
#include <algorithm>
#include <cstdlib>

#include "dataentry/OrdenTitulo.h"
#include "dataentry/ReglasRejilla.h"
#include "dataentry/SeleccionFilas.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "storage/CamposDeclarados.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// The program itself is filling or walking the tables: the grids stay out.
bool Ocupado() {
  // The null test comes first, so a handler that returns on Ocupado() may use DataMod freely
  // afterwards.
  return DataMod == nullptr || DataMod->CargandoDatos || DataMod->SinRefresco ||
         DataMod->IndiceNuevo >= 0;
}

// Entries are QPointers, which turn null when their grid is destroyed. A grid therefore needs no
// call to leave the registry; RejillasDeLineas sweeps the null entries out.
std::vector<QPointer<Grid>>& Registro() {
  static std::vector<QPointer<Grid>> rejillas;
  return rejillas;
}

// Whether a column of a line grid is shown with the options in force.
bool VisibleConOpciones(const std::string& campo, bool visible) {
  // For the six optional fields the option alone decides and `visible` is ignored, so a column
  // hidden earlier comes back once its option is on. Other fields keep the value passed in.
  if (campo == "NCONFLEX" || campo == "NIVELCON") return UsarConexFlex != 0;
  if (campo == "AULA1" || campo == "AULA2" || campo == "AULA3" || campo == "AULA4")
    return UsarAulaIndet != 0;
  return visible;
}

// Works on a copy of the columns and puts it back only if some visibility differs, so calling it
// again with unchanged options leaves the grid untouched.
void AplicarOpciones(Grid& rejilla) {
  std::vector<GridColumn> columnas = rejilla.Columns();
  bool cambio = false;
  for (GridColumn& c : columnas) {
    const bool visible = VisibleConOpciones(c.field, c.visible);
    cambio = cambio || visible != c.visible;
    c.visible = visible;
  }
  if (!cambio) return;
  // The current column is remembered by field name across the replacement of the columns; an empty
  // name means there is none to go back to.
  const std::string actual = rejilla.CurrentField();
  rejilla.SetColumns(std::move(columnas));
  if (!actual.empty()) rejilla.SetCurrentField(actual);
}

void HabilitarSeleccion(MarcoRejillas& marco, Grid& rejilla, bool ocultarColumnas) {
  const bool hay = !rejilla.SelectedList().empty();
  if (hay) rejilla.RefreshRows();
  if (ocultarColumnas) OcultarColumnasOpcionales();
  marco.HabilitarComando(ComandoDatos::Seleccion, hay);
}

// A newly selected row goes to the end, so the list is in click order, not row order: with {5, 9},
// a click on 5 leaves {9} and another gives {9, 5}.
void Alternar(std::vector<dbf::Bookmark>& lista, dbf::Bookmark fila) {
  const auto en = std::find(lista.begin(), lista.end(), fila);
  if (en != lista.end())
    lista.erase(en);
  else
    lista.push_back(fila);
}

// A Windows colour (0x00BBGGRR) as a screen colour.
QColor ColorDeTabla(int32_t color) {
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void ColoresDe(int32_t fondo, int32_t fuente, QColor& colorFondo, QColor& colorTexto) {
  colorFondo = ColorDeTabla(fondo);
  colorTexto = ColorDeTabla(fuente);
}

}  // namespace

// The title callbacks are set for every grid; those of an option that is off are left as they
// were.
void EnlazarRejilla(Grid& rejilla, MarcoRejillas& marco, OpcionesRejilla opciones) {
  rejilla.onCalcTitleColor = [&marco](const std::string& campo) {
    return DBGridCalcTitleAttributes(marco, campo);
  };
  rejilla.onTitleButtonClick = [&marco, &rejilla](const std::string& campo) {
    DBGridTitleButtonClick(marco, rejilla, campo);
  };
  if (opciones.filtroTeclas) {
    rejilla.onKeyPress = DBGridAsigKeyPress;
    // The text is corrected in place through the reference; the returned string is empty whatever
    // the text was.
    rejilla.onCheckText = [](const std::string& campo, std::string& texto) {
      NormalizarTextoRejilla(campo, texto);
      return std::string();
    };
  }
  if (opciones.seleccion) {
    rejilla.onMouseDown = [&marco, &rejilla](Qt::MouseButton boton, Qt::KeyboardModifiers teclas,
                                             dbf::Bookmark fila) {
      DBGridMouseDown(marco, rejilla, boton, teclas, fila);
    };
    // Key and modifiers are ignored: only the state of the selection after the key counts.
    rejilla.onKeyUp = [&marco, &rejilla](int, Qt::KeyboardModifiers) {
      DBGridKeyUp(marco, rejilla);
    };
  }
  if (opciones.coloresCeldas)
    rejilla.onCalcCellColors = [&marco, &rejilla](const std::string& campo, dbf::Bookmark fila,
                                                  bool seleccionada, bool enfocada, QColor& fondo,
                                                  QColor& texto) {
      DBGridCalcCellColors(marco, rejilla, campo, fila, seleccionada, enfocada, fondo, texto);
    };
  if (opciones.lineas) {
    // The registry is not searched for duplicates, so a line grid should be bound once.
    Registro().emplace_back(&rejilla);
    AplicarOpciones(rejilla);
  }
}

bool DBGridAsigKeyPress(const std::string& campo, char& tecla) {
  return FiltrarTeclaRejilla(campo, tecla);
}

std::string OrdenDePagina(PaginaMarco pagina) {
  switch (pagina) {
    case PaginaMarco::NomAsg:
    case PaginaMarco::Asig:
    case PaginaMarco::Grupos:
    case PaginaMarco::Profes:
    case PaginaMarco::Aulas:
    case PaginaMarco::Conex:
    case PaginaMarco::AsigProf:
    case PaginaMarco::Depart:
      return CampoOrden(pagina);
    default:
      return {};
  }
}

QColor DBGridCalcTitleAttributes(const MarcoRejillas& marco, const std::string& campo) {
  // The sort field is read at each call and not cached, which is why a title click has to repaint
  // the header to move the red title.
  const bool rojo = TituloEnRojo(campo, OrdenDePagina(marco.PaginaActual()),
                                 EsTablaDeLineas(Marco().TablaActual));
  return rojo ? QColor(Qt::red) : QColor(Qt::black);
}

void PonerTitulosOrden(Grid& rejilla, const std::string& orden) {
  for (const char* campo : {"PROF", "GRUP", "AULA0"})
    rejilla.SetColumnTitle(campo, TituloColumnaOrden(campo, orden));
}

void DBGridTitleButtonClick(MarcoRejillas& marco, Grid& rejilla, const std::string& pulsado) {
  // A copy: the titles rebuilt below replace the grid's columns, which may
  // hold the clicked name.
  const std::string campo = pulsado;
  if (Ocupado() || Marco().TablaActual == nullptr || campo == "N") return;
  const PaginaMarco pagina = marco.PaginaActual();
  const bool lineas = EsTablaDeLineas(Marco().TablaActual);
  if (lineas) {
    // No lookup editor of ASIG, GRUP, PROF or AULA0 may stay open.
    rejilla.SetCurrentField("EDIFICIO");
    // The new order depends on the one in force, so it is worked out before OrdenarPorTitulo sorts
    // the table.
    const std::string nuevo = CampoTrasClicTitulo(campo, CampoOrden(pagina));
    // Only the clicked column is given the new order. The other two get an empty one, and so do
    // all three when another title, such as ASIG, was clicked.
    for (const char* columna : {"PROF", "GRUP", "AULA0"})
      rejilla.SetColumnTitle(columna, TituloColumnaOrden(columna, columna == campo ? nuevo : ""));
  }
  const ResultadoOrden resultado = OrdenarPorTitulo(pagina, campo);
  if (resultado.lineasFiltradas) marco.HabilitarComando(ComandoDatos::Filtro, false);
  // The re-read walked the rows quietly: the preference panel shows the
  // row the cursor came back to.
  if (resultado.hecho) marco.ActualizarPref();
  // Done even when no sort took place, since the titles may have changed above. A header view
  // paints on its viewport, so that is the widget to update.
  rejilla.horizontalHeader()->viewport()->update();
  rejilla.RefreshRows();
}

void DBGridMouseDown(MarcoRejillas& marco, Grid& rejilla, Qt::MouseButton boton,
                     Qt::KeyboardModifiers teclas, dbf::Bookmark fila) {
  if (Ocupado()) return;
  // The frame's current grid is preferred to the one that raised the event, which serves only when
  // the frame has none.
  Grid& actual = marco.RejillaActual() != nullptr ? *marco.RejillaActual() : rejilla;
  std::vector<dbf::Bookmark>& lista = actual.SelectedList();
  const bool subrejilla = Marco().TablaActual == &DataMod->TablaAsigEstruct;
  if (subrejilla) {
    lista.clear();
  } else if (boton == Qt::LeftButton) {
    // Ctrl wins over Shift when both are held. With either key, a click outside the rows changes
    // nothing, while a plain left click there still empties the list. Other buttons leave the
    // selection alone, so a pop-up menu can act on it.
    const bool ctrl = teclas & Qt::ControlModifier;
    const bool shift = teclas & Qt::ShiftModifier;
    dbf::Cursor* tabla = actual.source().cursor();
    if (ctrl && fila != dbf::kNoBookmark) {
      Alternar(lista, fila);
    } else if (shift && !ctrl && fila != dbf::kNoBookmark && tabla != nullptr) {
      // The range end is the clicked row's N value: the text "12" is passed as 12, and a blank one
      // as 0.
      ExtenderSeleccion(*tabla, lista, std::atoll(tabla->fieldAsStringOf(fila, "N").c_str()));
    } else if (!ctrl && !shift && !lista.empty()) {
      lista.clear();
      // Repainted here because HabilitarSeleccion repaints only while rows remain selected.
      actual.RefreshRows();
    }
  }
  HabilitarSeleccion(marco, actual, true);
}

void DBGridKeyUp(MarcoRejillas& marco, Grid& rejilla) {
  if (Ocupado()) return;
  Grid& actual = marco.RejillaActual() != nullptr ? *marco.RejillaActual() : rejilla;
  marco.HabilitarComando(ComandoDatos::Seleccion, !actual.SelectedList().empty());
}

// `fondo` and `texto` come in with the grid's own choice and keep it unless a rule below applies.
// The selection is decided first, so subject and connection colours show in a selected row only on
// its focused cell.
void DBGridCalcCellColors(const MarcoRejillas& marco, Grid& rejilla, const std::string& campo,
                          dbf::Bookmark fila, bool seleccionada, bool enfocada, QColor& fondo,
                          QColor& texto) {
  // The data view has no current grid while a solution view is the active
  // one: the selection is then not shown, the subjects' and connections'
  // colours always are.
  const bool actual = marco.RejillaActual() != nullptr;
  if (actual && seleccionada && !enfocada && campo != "N") {
    fondo = QColor(Qt::blue);
    texto = QColor(Qt::white);
    return;
  }
  if (actual && seleccionada && campo == "N") {
    // The N cell of a selected row keeps its own colours.
    fondo = rejilla.FixedCols() > 0 ? rejilla.palette().color(QPalette::Button) : QColor();
    texto = QColor();
  }
  if (fila == dbf::kNoBookmark) return;
  // A bookmark may have no row in the grid's model; the cell then keeps the colours it has.
  const int filaModelo = rejilla.dataModel().rowOfBookmark(fila);
  if (filaModelo < 0) return;
  const std::string valor = rejilla.dataModel().cellText(filaModelo, campo);
  if (campo == "ASIG") {
    // The id indexes NomAsignaturas only if it is not negative and lies below both INDETERMINADO
    // and CapNomAsig; an unknown name yields -1 and no colour.
    const int id = BuscaNomAsig(valor.c_str(), -1);
    if (id >= 0 && id < INDETERMINADO && NomAsignaturas != nullptr && id < CapNomAsig)
      ColoresDe(NomAsignaturas[id].COLORFONDO, NomAsignaturas[id].COLORFUENT, fondo, texto);
  } else if ((campo == "NCON" || campo == "NCONFLEX") && !valor.empty()) {
    // Text that is not a number becomes 0, which the range test rejects along with NUM_CONEXIONES
    // and above; "7" takes the colours of Conexiones[7].
    const int numero = std::atoi(valor.c_str());
    if (numero >= 1 && numero < NUM_CONEXIONES && Conexiones != nullptr)
      ColoresDe(Conexiones[numero].COLORFONDO, Conexiones[numero].COLORFUENT, fondo, texto);
  }
}

std::vector<GridColumn> ColumnasLineas(bool subrejilla) {
  struct Diseno {
    const char* campo;
    const char* titulo;
    const char* tituloSub;
    int ancho, anchoSub;
  };
  // The titles hold Latin-1 bytes as hex escapes. Such an escape swallows any hex digits after it,
  // so a title with a letter from a to f right behind one needs its literal split.
  static const Diseno kDiseno[] = {
      {"N", "N", "N\xBA", 4, 3},
      {"ASIG", "Asig.", "Asig", 10, 10},
      {"GRUP", "Grupo", "Grupo", 10, 10},
      {"PROF", "Prof.", "Prof.", 10, 10},
      {"AULA0", "Aula1", "Aula1", 10, 10},
      {"AULA1", "Aula2", "Aula2", 10, 10},
      {"AULA2", "Aula3", "Aula3", 10, 10},
      {"AULA3", "Aula4", "Aula4", 10, 10},
      {"AULA4", "Aula5", "Aula5", 10, 10},
      {"ACTIV", "Activ.", "Activ.", 10, 10},
      {"EDIFICIO", "Edif", "Edif", 3, 3},
      {"NALUM", "N\xBA~Alum", "N\xBA~Alum", 4, 4},
      {"NHORAS", "N\xBA~Hor", "N\xBA~Hor", 3, 4},
      {"SESI", "Sesiones", "Sesiones", 8, 8},
      {"TIPO", "Tipo~Hora", "Tip", 4, 4},
      {"NCON", "N\xBA~Con", "N\xBA~Conex", 4, 5},
      {"SESICON", "Sesiones~Conexi\xF3n", "Sesiones~Conexi\xF3n", 8, 8},
      {"NCONFLEX", "N\xBA~CFlex", "N\xBA~CFlex", 4, 4},
      {"NIVELCON", "Nivel~CFlex", "Nivel~CFlex", 4, 4},
  };
  const char* tabla = subrejilla ? "TablaAsigEstruct" : "TablaAsig";
  std::vector<GridColumn> columnas;
  for (const Diseno& d : kDiseno) {
    // Built in layers: the design values first, then the declared title and hidden flag. NHORAS,
    // for instance, is 3 wide in the assignment grid and 4 in a sub-grid.
    GridColumn c{d.campo, subrejilla ? d.tituloSub : d.titulo, subrejilla ? d.anchoSub : d.ancho};
    if (const CampoDeclarado* declarado = CampoDeclaradoDe(tabla, d.campo)) {
      if (!declarado->etiqueta.empty()) c.title = declarado->etiqueta;
      c.visible = !declarado->oculto;
    }
    c.readOnly = c.field == "N";
    // Applied last, so the options override the declared hidden flag of the optional fields.
    c.visible = VisibleConOpciones(c.field, c.visible);
    columnas.push_back(c);
  }
  return columnas;
}

// Null entries are removed first, so the pointers returned are not null. They are not owned and
// hold only until a grid is destroyed, so ask again instead of storing them.
std::vector<Grid*> RejillasDeLineas() {
  auto& registro = Registro();
  registro.erase(std::remove_if(registro.begin(), registro.end(),
                                [](const QPointer<Grid>& g) { return g.isNull(); }),
                 registro.end());
  std::vector<Grid*> rejillas;
  for (const QPointer<Grid>& g : registro) rejillas.push_back(g.data());
  return rejillas;
}

// The declared fields are updated first, so that grids built later by ColumnasLineas start out
// right, and then the live grids. It also runs on mouse presses, where AplicarOpciones returns
// early if nothing changed.
void OcultarColumnasOpcionales() {
  for (const char* tabla : {"TablaAsig", "TablaAsigEstruct"}) {
    for (const char* campo : {"NCONFLEX", "NIVELCON", "AULA1", "AULA2", "AULA3", "AULA4"})
      if (CampoDeclarado* declarado = CampoDeclaradoDe(tabla, campo))
        declarado->oculto = !VisibleConOpciones(campo, true);
  }
  for (Grid* rejilla : RejillasDeLineas()) AplicarOpciones(*rejilla);
}

}  // namespace zel
