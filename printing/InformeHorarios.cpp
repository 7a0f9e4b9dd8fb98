/*
 * Prints many timetables as one grid: a row per entity of the view's list, a column per shown hour
 * of each day. The constructor sets up the page and hooks the report's callbacks.
 * ConstruirCuadricula must succeed before the report runs, since it measures the grid and makes
 * the labels and shapes that every row then reuses. While printing, needData moves the shared row
 * and part counters, the page header names the columns of the current part, and the detail band
 * clears and refills its cells. A week too wide for the page is printed in parts, the whole list
 * being repeated for each.
 */
#include "printing/InformeHorarios.h"

#include <algorithm>
#include <cmath>

#include "model/Anillos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/report/TextMetrics.h"
#include "printing/ElementosDiseno.h"
#include "solutions/Colores.h"
#include "solutions/VistaHorario.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

using report::Band;
using report::Item;
using report::RunControl;

constexpr int MAX_LINEAS_CELDA_TODOS = 20;

// Views 4 and 5 are teachers and groups; any other value is taken as rooms.
std::string TerminoKind(int vista) {
  switch (vista) {
    case 4:
      return NomProfesor;
    case 5:
      return NomGrupo;
    default:
      return NomAula;
  }
}

// The text of an entity's name column: the teacher's name, the group's or
// room's abbreviation.
std::string NombreFila(const HorarioEntidad* entidades, int e) {
  return entidades == Profes ? TextoCampo(entidades[e].NOMBRE, 81)
                             : TextoCampo(entidades[e].ABREV, 11);
}

QFont Arial(int puntos) { return QFont(QStringLiteral("Arial"), puntos); }

// Sizes an item to its own text, so font and text must be set first. Without a font it measures
// with Arial 10.
void AjustarATexto(Item& item) {
  const QFont f = item.font.value_or(Arial(10));
  std::string texto = item.text;
  // A page number is not known yet, so room for four digits is added to its prefix.
  if (item.kind == report::ItemKind::SystemData) texto += "9999";
  item.width = report::textWidth(f, texto) + 4;
  item.height = report::textHeight(f) + 2;
}

}  // namespace

TFormHorarios::TFormHorarios(const VistaImpresion& vista, const OpcionesImpresion& opciones)
    : vista_(vista),
      opciones_(opciones),
      conf_(vista.Conf),
      entidades_(EntidadesDeVista(vista.Vista)) {
  report::PageSetup& p = qr_.page;
  p.columns = 1;
  p.paperWidth = opciones.Ancho;
  p.paperLength = opciones.Alto;
  p.orientation = report::Orientation::Portrait;
  p.marginTop = opciones.MargenSup;
  p.marginLeft = opciones.MargenIzq;
  p.marginBottom = opciones.MargenInf;
  p.marginRight = opciones.MargenDer;

  // The head labels are made with no size here; ConstruirCuadricula places them and fits them to
  // their texts.
  Band& cabecera = qr_.pageHeader;
  labZelterra_ = &cabecera.addLabel(kEtiquetaPrograma, 1, 1, 0, 0);
  labZelterra_->name = "LabZelterra";
  labZelterra_->font = Arial(8);
  labCentro_ = &cabecera.addLabel("", 0, 37, 0, 0);
  labCentro_->name = "LabCentro";
  labCentro_->font = Arial(10);
  labTitulo_ = &cabecera.addLabel("", 0, 20, 0, 0);
  labTitulo_->name = "LabTitulo";
  labTitulo_->font = Arial(10);
  sysPagina_ = &cabecera.addSystemData(report::SystemDataKind::PageNumber, "P.: ", 200, 20, 0, 0);
  sysPagina_->name = "QRSysData1";
  sysPagina_->font = Arial(10);
  labNombreST_ = &qr_.detail.addLabel("", 0, 2, 0, 0);
  labNombreST_->name = "LabNombreST";

  // The callbacks capture this, so the form must outlive every run of the report and stay at its
  // address. The row starts at -1 because needData increments it before testing it.
  qr_.beforePrint = [this](RunControl&) {
    FilaHorarios = -1;
    ParteHorarios = 0;
    ContadorHorarios = 0;
    hojas_.Reiniciar();
    // One entry per list row, -1 until that row's table has been started.
    hojaDeFila_.assign(vista_.Entidades.size(), -1);
  };
  qr_.needData = [this](RunControl& run) {
    const int n = static_cast<int>(vista_.Entidades.size());
    if (++FilaHorarios < n) return true;
    // The list is used up: stop if it is empty or the last part is done, otherwise start it again
    // with the next columns. With 4 parts, parts 0 to 3 print.
    if (n == 0 || ParteHorarios >= numPartes_ - 1) return false;
    // The part is raised before the page break because the page header works out its day and hour
    // names from it. The counter restarts too, so a record range picks the same rows in every
    // part.
    ++ParteHorarios;
    FilaHorarios = 0;
    ContadorHorarios = 0;
    run.newPage();
    return true;
  };
  cabecera.beforePrint = [this](Band&, RunControl&) {
    ActualizarCabeceraHorarios();
    return true;
  };
  qr_.detail.beforePrint = [this](Band& b, RunControl& run) {
    return DetailBandBeforePrint(b, run);
  };
}

Item& TFormHorarios::CrearEtiquetaQRTodos(const std::string& caption, double left, double top,
                                          double width, double height) {
  return qr_.detail.addLabel(caption, left, top, width, height);
}

Item& TFormHorarios::CrearFormaQRTodos(double left, double top, double width, double height,
                                       const QColor& brush, report::FillStyle estilo) {
  Item& i = qr_.detail.addShape(left, top, width, height);
  i.frame = report::Frame::all();
  // Turning the lines off wins over draft mode, which only makes them dotted.
  i.pen = !conf_->DibujarLineas ? report::PenStyle::Clear
          : conf_->Borrador     ? report::PenStyle::Dotted
                                : report::PenStyle::Solid;
  i.fillColor = brush;
  i.fill = estilo;
  i.enabled = false;
  return i;
}

bool TFormHorarios::ConstruirCuadricula() {
  ConfCelda& c = *conf_;
  const QFont columna0 = FuenteInforme(c.Fuentes[FuenteColumna0]);
  const QFont fila0 = FuenteInforme(c.Fuentes[FuenteFila0]);
  qr_.font = columna0;
  const QColor colorInforme = ModoDeImpresion(c) == ModoImpresion::Color
                                  ? ColorDeFuente(c.Fuentes[FuenteColumna0])
                                  : ColorNegro();
  labNombreST_->font = columna0;
  labNombreST_->color = ColorDeFuente(c.Fuentes[FuenteColumna0]);

  altoColumna0_ = AltoO(columna0) + 2;
  altoFila0_ = AltoO(fila0) + 2;
  // Keeps the line count between 1 and 20: a stored 0 gives 1, and 25 gives 20.
  lineasPorCelda_ = std::clamp(static_cast<int>(c.NumLineasCelda), 1, MAX_LINEAS_CELDA_TODOS);
  // With half hours a row holds two sets of lines. Line height 12 and 2 lines per cell give 12 * 2
  // * 2 + 4 = 52.
  altoFila_ = c.AltoLinea * lineasPorCelda_ * (MediasHoras ? 2 : 1) + 4;
  anchoHora_ = c.AnchoCelda + 4;
  double ancho = 0;
  const int numEntidades = NumEntidadesDeVista(vista_.Vista);
  // Measures every entity in use in the view, not just the listed ones, so the column width does
  // not depend on the selection. A widest name of 85 gives 95, and the minimum is 20.
  for (int e = 0; e < numEntidades; ++e)
    if (entidades_[e].ID != SIN_VALOR)
      ancho = std::max(ancho, report::textWidth(columna0, NombreFila(entidades_, e)));
  anchoNombres_ = std::max(ancho, 10.0) + 10;
  const HorasMostradas horas = HorasMostradasDe(c, NumHoras);
  // The hours actually shown are written back to the configuration.
  c.HoraDesde = desde_ = horas.Desde;
  c.HoraHasta = horas.Hasta;
  horasMostradas_ = horas.Cuantas();

  const double anchoBanda = std::trunc(qr_.page.columnWidth());
  // Only whole hour columns count: a band of 700 with names of 100 and hours of 60 holds 10.
  columnasPorParte_ =
      anchoHora_ > 0 ? static_cast<int>((anchoBanda - anchoNombres_) / anchoHora_) : 0;
  if (columnasPorParte_ < 1) {
    // The page is narrower than the names and one hour column together.
    const std::string texto =
        Traducir("SNoCabeColumnaHoras",
                 "No cabe ninguna columna de horas junto a la columna de nombres.") +
        " " + Traducir("SAnchoCelda", "Ancho de celda:") + " " +
        std::to_string(static_cast<int>(anchoHora_)) + ", " +
        Traducir("SAnchoPagina", "ancho de p\xE1gina:") + " " +
        std::to_string(static_cast<int>(anchoBanda)) + ".";
    screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Warning);
    return false;
  }
  // Rounds up so the last columns get a part of their own: 5 days of 6 hours are 30 columns, and
  // at 8 per part (30 + 7) / 8 gives 4.
  numPartes_ = (NumDias * horasMostradas_ + columnasPorParte_ - 1) / columnasPorParte_;

  labNombreST_->width = anchoNombres_ - 4;
  labNombreST_->height = altoColumna0_;
  labNombreST_->opaque = true;
  labNombreST_->background = FondoEncabezado(c);
  // Two heading rows, days above hours, are added below the layout's own head. CrearColumna places
  // its headings from the foot of this height, so it has to be set first.
  qr_.pageHeader.height = c.AltoCabecera + 2 * altoFila0_;
  qr_.detail.height = altoFila_ + 3;
  ColocarCabecera();
  labCentro_->text = NombreCentro();
  labTitulo_->text = std::string(NomHorario) + " x " + TerminoKind(vista_.Vista);
  // Runs after ColocarCabecera and the captions, because the fit depends on both font and text.
  for (Item* i : {labZelterra_, labCentro_, labTitulo_, sysPagina_}) AjustarATexto(*i);

  columnas_.resize(columnasPorParte_);
  for (int k = 0; k < columnasPorParte_; ++k) CrearColumna(k);
  for (Columna& col : columnas_) {
    col.Dia->color = colorInforme;
    col.Hora->color = colorInforme;
    for (LineaImpresa& l : col.Lineas) {
      l.Fondo->color = colorInforme;
    }
  }
  return true;
}

void TFormHorarios::ColocarCabecera() {
  const ConfCelda& c = *conf_;
  // Title and page number print only if the layout has a slot for them; the other two labels stay
  // on and keep their initial place when they have none.
  labTitulo_->enabled = false;
  sysPagina_->enabled = false;
  const struct {
    const char* codigo;
    Item* item;
  } tabla[] = {
      {"ZTV", labZelterra_}, {"Cen", labCentro_}, {"Tit", labTitulo_}, {"Pag", sysPagina_}};
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    const std::string codigo = cp1252::fieldText(c.CodigosCabecera[k], 5);
    for (const auto& t : tabla) {
      if (codigo != t.codigo) continue;
      t.item->left = c.RectCabecera[k][0];
      t.item->top = c.RectCabecera[k][1];
      // Head slot k takes font and colour from entry 11 + k of Fuentes.
      t.item->font = FuenteInforme(c.Fuentes[11 + k]);
      t.item->color = ColorDeFuente(c.Fuentes[11 + k]);
      if (t.item == labTitulo_ || t.item == sysPagina_) t.item->enabled = true;
    }
  }
}

void TFormHorarios::CrearColumna(int k) {
  const ConfCelda& c = *conf_;
  Columna& col = columnas_[k];
  const double w = anchoHora_, x = k * w + anchoNombres_ + 2;
  const double altoCabecera = qr_.pageHeader.height;
  col.Dia = &qr_.pageHeader.addLabel(std::string(9, ' '), x, altoCabecera - 2 * altoFila0_ - 4,
                                     horasMostradas_ * w - 4, altoFila0_ - 4);
  col.Hora =
      &qr_.pageHeader.addLabel("  ", x, altoCabecera - altoFila0_ - 2, w - 4, altoFila0_ - 4);
  for (Item* i : {col.Dia, col.Hora}) {
    i->opaque = true;
    i->background = FondoEncabezado(c);
  }
  col.Dia->name = "Dia";
  col.Hora->name = "Hora";
  // With half hours each half has its own frame. Otherwise Marco2 stays null, which the loops over
  // both frames must allow for.
  if (MediasHoras) {
    const double mitad = std::trunc((altoFila_ - 2) / 2);
    col.Marco1 = &CrearFormaQRTodos(x, 2, w - 2, mitad, ColorBlanco(), report::FillStyle::Clear);
    col.Marco2 =
        &CrearFormaQRTodos(x, 2 + mitad, w - 2, mitad, ColorBlanco(), report::FillStyle::Clear);
  } else {
    col.Marco1 =
        &CrearFormaQRTodos(x, 2, w - 2, altoFila_ - 2, ColorBlanco(), report::FillStyle::Clear);
  }
  for (Item* m : {col.Marco1, col.Marco2})
    if (m != nullptr) {
      m->name = "MarcoHora";
      // The frames are filled solid white for each row, so they must lie behind the cell texts or
      // they would hide them.
      qr_.detail.sendToBack(*m);
    }
  const int ultima = UltimaRanuraUsada(c);
  col.Lineas.resize(lineasPorCelda_ * (MediasHoras ? 2 : 1));
  for (int r = 0; r < static_cast<int>(col.Lineas.size()); ++r) {
    LineaImpresa& l = col.Lineas[r];
    Item& forma = CrearFormaQRTodos(x + 1, c.AltoLinea * r + 4, w - 5, c.AltoLinea, ColorBlanco(),
                                    report::FillStyle::Clear);
    // Overrides the pen set by CrearFormaQRTodos, so a line's shape shows only its fill and the
    // frame alone draws borders.
    forma.pen = report::PenStyle::Clear;
    forma.name = "Forma";
    l.Forma = &forma;
    // Labels are made only up to the last slot the layout uses; LlenarColumna skips null ones.
    for (int j = 0; j <= ultima; ++j) {
      const int32_t* rect = c.RectElemento[j];
      Item& i = CrearEtiquetaQRTodos("", x + 5 + rect[0], rect[1] + c.AltoLinea * r + 4,
                                     rect[2] - rect[0] - 1, c.AltoLinea);
      i.name = "Elemento";
      i.font = FuenteInforme(c.Fuentes[j]);
      i.enabled = false;
      l.Elementos[j] = &i;
    }
    Item& fondo = CrearEtiquetaQRTodos("", k * w + anchoNombres_ + 5, c.AltoLinea * r + 5, w - 7,
                                       c.AltoLinea);
    fondo.name = "TextoLibre";
    fondo.enabled = false;
    l.Fondo = &fondo;
  }
}

void TFormHorarios::ActualizarCabeceraHorarios() {
  for (int pos = 0; pos < columnasPorParte_; ++pos) {
    Columna& col = columnas_[pos];
    // Column number within the whole week. In part 1 with 8 columns, position 3 is column 11; with
    // 6 hours a day that is day 1, hour 5, both counted from 0.
    const int n = ParteHorarios * columnasPorParte_ + pos;
    const int d = n / horasMostradas_, h = n % horasMostradas_;
    col.Dia->text = std::string(9, ' ');
    col.Dia->enabled = false;
    col.Hora->text = "  ";
    col.Hora->enabled = false;
    // The last part may have columns beyond the week; they stay blank and disabled.
    if (d >= NumDias) continue;
    col.Dia->text = " " + NombreDia(d);
    // A day is named above its first hour, and again at the start of a part that continues it.
    col.Dia->enabled = pos == 0 || h == 0;
    // A day's heading ends at its own last column, or at the part's end.
    const int columnas = std::min(horasMostradas_ - h, columnasPorParte_ - pos);
    col.Dia->width = columnas * anchoHora_ - 4;
    // The hour table has two rows per hour and desde_ counts from 1, so hour 3 reads row 4. Past
    // the table's end the label holds just a blank.
    const int fila = 2 * (desde_ + h - 1);
    col.Hora->text = " " + (fila < FILAS_HORA ? TextoCampo(TablaHoras[fila].Etiqueta, 21) : "");
    col.Hora->enabled = true;
  }
}

bool TFormHorarios::Filtrar(int e) const {
  const OpcionesImpresion& o = opciones_;
  // The range counts list rows from 1 and applies only when both ends are positive; it then
  // overrides the other filters.
  if (o.Desde > 0 && o.Hasta > 0) return o.Desde <= ContadorHorarios && ContadorHorarios <= o.Hasta;
  const bool valida = e >= 0 && e < NumEntidadesDeVista(vista_.Vista);
  if (!o.AbrevHorarios.empty())
    return valida && o.AbrevHorarios.find("," + TextoCampo(entidades_[e].ABREV, 11) + ",") !=
                         std::string::npos;
  if (!o.Depart.empty() && vista_.Vista == 4)
    return valida && cp1252::equalNoCase(TextoCampo(entidades_[e].DEPART, 41), o.Depart);
  return true;
}

bool TFormHorarios::DetailBandBeforePrint(Band& band, RunControl& run) {
  const int e = vista_.Entidades[FilaHorarios];
  // Counted before filtering, so a range refers to positions in the full list and not among the
  // printed rows.
  ++ContadorHorarios;
  if (!Filtrar(e)) return false;
  LineasMitad1 = lineasPorCelda_;
  // Zero without half hours, so both halves together always equal the number of lines each column
  // has.
  LineasMitad2 = MediasHoras ? lineasPorCelda_ : 0;
  const bool valida = e >= 0 && e < NumEntidadesDeVista(vista_.Vista);
  labNombreST_->text = valida ? " " + NombreFila(entidades_, e) : std::string(" ");
  int& hoja = hojaDeFila_[static_cast<std::size_t>(FilaHorarios)];
  // A row's table is started in the first part that prints it and picked again in later parts, so
  // all its days end up in one table.
  if (hoja < 0)
    hoja = hojas_.Empezar(run, valida ? TextoCampo(entidades_[e].ABREV, 11) : std::string(),
                          {labCentro_, labTitulo_, labNombreST_}, desde_,
                          desde_ + horasMostradas_ - 1, anchoNombres_, anchoHora_, true);
  else
    hojas_.Elegir(hoja);
  // An invalid entity passes -1: its row still prints, with a blank name and empty cells.
  for (int pos = 0; pos < columnasPorParte_; ++pos) LlenarColumna(band, pos, valida ? e : -1);
  return true;
}

void TFormHorarios::LlenarColumna(Band& band, int pos, int e) {
  const ConfCelda& c = *conf_;
  Columna& col = columnas_[pos];
  const double mitad = MediasHoras ? std::trunc((altoFila_ - 2) / 2) : altoFila_ - 2;
  // The same objects serve every row, so whatever the previous row left, such as a first frame
  // stretched over both halves, is undone before filling.
  for (Item* m : {col.Marco1, col.Marco2}) {
    if (m == nullptr) continue;
    m->top = m == col.Marco1 ? 2 : std::trunc((altoFila_ - 2) / 2 + 2);
    m->height = mitad;
    m->fillColor = ColorBlanco();
    m->fill = report::FillStyle::Solid;
    m->frame = report::Frame::all();
    m->enabled = false;
  }
  for (int r = 0; r < LineasMitad1 + LineasMitad2; ++r) {
    LineaImpresa& l = col.Lineas[r];
    l.Forma->top = c.AltoLinea * r + 3;
    l.Forma->height = c.AltoLinea;
    l.Forma->fillColor = ColorBlanco();
    l.Forma->fill = report::FillStyle::Solid;
    l.Forma->enabled = false;
    for (Item* i : l.Elementos)
      if (i != nullptr) {
        i->text.clear();
        i->enabled = false;
      }
    l.Fondo->text.clear();
    l.Fondo->enabled = false;
  }
  const int n = ParteHorarios * columnasPorParte_ + pos;
  const int d = n / horasMostradas_;
  // Columns beyond the week and rows without an entity stop here, with everything cleared and
  // disabled.
  if (d >= NumDias || e < 0) return;
  // Hour from 0, then its first half-hour row: with desde_ 2 and the fourth shown hour, hora is 4
  // and r is 8.
  const int hora = desde_ - 1 + n % horasMostradas_;
  const int r = 2 * hora;
  // Looked up before the halves are compared, because a free text in the second half must keep
  // them apart.
  const int segundoTexto = MediasHoras ? BuscarTextoLibre(d, r + 1, entidades_, e) : -1;
  col.Marco1->enabled = true;
  TomarInstantaneaDia(InstantaneaDia_, entidades_, e, d);
  CeldaImpresa celda;
  celda.Banda = &band;
  celda.Conf = conf_;
  celda.Vista = vista_.Vista;
  celda.Entidad = e;
  celda.FilaLista = FilaHorarios;
  celda.Lista = vista_.Entidades;
  celda.Lineas = col.Lineas;
  celda.Instantanea = &InstantaneaDia_;
  celda.LineasMitad1 = LineasMitad1;
  LlenarParteCelda(celda, d, r, 0, LineasMitad1);
  if (!MediasHoras) return hojas_.Celda(d, r, col.Lineas);
  // Turns day and row into a half-hour index over the week: with 12 hours a day, day 2 starts at
  // 48 and its row 8 is 56.
  const int base = d * NumHoras * 2;
  const int a = InstantaneaDia_[0][r], b = InstantaneaDia_[0][r + 1];
  // When both halves hold an entry, their rings match and the second half has no free text, the
  // hour prints as one cell: the first frame grows to full height and the second stays off.
  if (a >= 0 && b >= 0 && segundoTexto < 0 && AnillosIgualesEnCelda(a, b, base + r, base + r + 1)) {
    col.Marco1->height = altoFila_ - 2;
    return hojas_.Celda(d, r, col.Lineas);
  }
  col.Marco2->enabled = true;
  // The second half writes to the lines after those of the first. The cell goes to the table only
  // afterwards, once both halves are filled.
  LlenarParteCelda(celda, d, r + 1, LineasMitad1, LineasMitad1 + LineasMitad2);
  hojas_.Celda(d, r, col.Lineas);
}

}  // namespace zel
