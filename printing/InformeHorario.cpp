/*
 * Prints single timetables as a report of two bands: the detail band is a timetable's head with
 * the day names, and the sub-detail below it gives the hour rows, then an optional comment and an
 * optional subject list. PrepararInformeHorario has to succeed before the report runs, since it
 * measures page, fonts and cells and creates the items. In a run, SiguienteRegistro moves through
 * records and page parts, DetailBandBeforePrint filters and fills the head, and
 * SubDetailBandBeforePrint writes one row at a time, steered by FilaInforme. The items are made
 * once and rewritten for every row.
 */
#include "printing/InformeHorario.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/report/TextMetrics.h"
#include "printing/AjusteImpreso.h"
#include "printing/ElementosDiseno.h"
#include "solutions/Colores.h"
#include "solutions/VistaHorario.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

using report::Band;
using report::Item;
using report::RunControl;

QFont Arial(int puntos, bool negrita = false) {
  QFont f(QStringLiteral("Arial"), puntos);
  f.setBold(negrita);
  return f;
}

// A head element as the report engine sizes a label to its text.
void AjustarATexto(Item& item, double clip) {
  const QFont f = item.font.value_or(QFont(QStringLiteral("Arial"), 10));
  std::string texto = item.text;
  // The page number is not known yet, so room for four digits is kept after the prefix.
  if (item.kind == report::ItemKind::SystemData) texto += "9999";
  item.width = report::textWidth(f, texto) + 4;
  item.height = report::textHeight(f) + 2;
  report::clipToWidth(item, clip);
}

std::string TerminoKind(int vista) {
  switch (vista) {
    case 1:
      return NomProfesor;
    case 2:
      return NomGrupo;
    default:
      return NomAula;
  }
}

// Compares the array's address to find the count that belongs to it; whatever is neither teachers
// nor groups is taken as rooms.
int* CuentaDeKind(const HorarioEntidad* entidades) {
  return entidades == Profes ? &NumProfes : entidades == Grupos ? &NumGrupos : &NumAulas;
}

}  // namespace

// Only page geometry and the items that do not depend on the layout are set here. The day columns,
// cells and list need measured sizes and wait for PrepararInformeHorario. The report callbacks
// keep this, so the object must not move once built.
TFormHorario::TFormHorario(const VistaImpresion& vista, const OpcionesImpresion& opciones)
    : vista_(vista),
      opciones_(opciones),
      conf_(vista.Conf),
      entidades_(EntidadesDeVista(vista.Vista)) {
  qr_.title = "Horarios";
  report::PageSetup& p = qr_.page;
  p.columns = std::max(1, static_cast<int>(opciones.Columnas));
  p.columnGap = p.columns > 1 ? 5 : 0;
  p.paperWidth = opciones.Ancho;
  p.paperLength = opciones.Alto;
  p.orientation = report::Orientation::Portrait;
  p.marginTop = opciones.MargenSup;
  p.marginLeft = opciones.MargenIzq;
  p.marginBottom = opciones.MargenInf;
  p.marginRight = opciones.MargenDer;
  CrearCabecera();
  sub_ = &qr_.addSubDetail();
  sub_->footer.height = 17;
  // The head is printed again wherever the rows run on to a new page or column; FilaHorario
  // subtracts its height when it reckons the room there.
  sub_->repeatMasterOnBreak = true;
  labelHora_ = &sub_->band.addLabel("", 2, 2, 0, 0);
  labelHora_->name = "LabelHora";
  memoComent_ = &sub_->band.addMemo("", 0, 2, 0, 0);
  memoComent_->name = "MemoComent";
  memoComent_->font = Arial(10);
  memoComent_->enabled = false;

  qr_.beforePrint = [this](RunControl& run) { QRBeforePrint(run); };
  qr_.needData = [this](RunControl& run) { return SiguienteRegistro(run); };
  qr_.detail.beforePrint = [this](Band& b, RunControl& run) {
    return DetailBandBeforePrint(b, run);
  };
  sub_->needData = [this](RunControl& run) { return SubDetailBandNeedData(run); };
  sub_->band.beforePrint = [this](Band& b, RunControl& run) {
    return SubDetailBandBeforePrint(b, run);
  };
}

void TFormHorario::CrearCabecera() {
  Band& b = qr_.detail;
  auto etiqueta = [&](const char* nombre, double x, double y) -> Item& {
    Item& i = b.addLabel("", x, y, 0, 0);
    i.name = nombre;
    i.font = Arial(10);
    return i;
  };
  labZelterra_ = &etiqueta("LabZelterra", 2, 1);
  labZelterra_->text = kEtiquetaPrograma;
  labZelterra_->font = Arial(8);
  labCentro_ = &etiqueta("LabCentro", 112, 0);
  labCentro_->font = Arial(10, true);
  labTitulo_ = &etiqueta("LabTitulo", 0, 20);
  sysPagina_ = &b.addSystemData(report::SystemDataKind::PageNumber, "P.: ", 200, 20, 0, 0);
  sysPagina_->name = "QRSysData1";
  sysPagina_->font = Arial(10);
  // The record's number is written by the head's hook: the report engine
  // counts a timetable once per page part.
  sysNumero_ = &etiqueta("QRSysData2", 0, 40);
  exprAbrev_ = &etiqueta("ExprAbrev", 60, 40);
  exprNombre_ = &etiqueta("ExprNombre", 130, 40);
  exprTNCG_ = &etiqueta("ExprTNCG", 130, 40);
  labDepart_ = &etiqueta("LabDepart", 0, 60);
  labTutor_ = &etiqueta("LabTutor", 0, 60);
}

// banda 1 puts the label in the head band, any other value in the row band. The label is cut at
// clip, so that it cannot reach past the page column.
Item& TFormHorario::CrearEtiquetaQR(const std::string& caption, double left, double top,
                                    double width, double height, int banda, double clip) {
  Band& b = banda == 1 ? qr_.detail : sub_->band;
  Item& i = b.addLabel(caption, left, top, width, height);
  i.opaque = false;
  i.enabled = true;
  report::clipToWidth(i, clip);
  return i;
}

Item& TFormHorario::CrearFormaQR(double left, double top, double width, double height,
                                 const QColor& brush, report::FillStyle estilo) {
  Item& i = sub_->band.addShape(left, top, width, height);
  i.frame = report::Frame::all();
  i.pen = conf_->Borrador ? report::PenStyle::Dotted : report::PenStyle::Solid;
  i.fillColor = brush;
  i.fill = estilo;
  return i;
}

// The order matters: fonts give the heights and the hour column's width, CabenDias then settles
// the final day width and escala_, and only after that can the item boxes be measured and the
// items created. Returns false, with no day columns made, when not even one day fits.
bool TFormHorario::PrepararInformeHorario() {
  ConfCelda& c = *conf_;
  const HorasMostradas horas = HorasMostradasDe(c, NumHoras);
  // The hours really shown are also written back to the layout, not only kept here.
  c.HoraDesde = desde_ = horas.Desde;
  c.HoraHasta = hasta_ = horas.Hasta;

  qr_.font = FuenteInforme(c.Fuentes[FuenteListados]);
  const QColor colorInforme = ModoDeImpresion(c) == ModoImpresion::Color
                                  ? ColorDeFuente(c.Fuentes[FuenteListados])
                                  : ColorNegro();
  const QFont fila0 = FuenteInforme(c.Fuentes[FuenteFila0]);
  const QFont columna0 = FuenteInforme(c.Fuentes[FuenteColumna0]);
  altoLista_ = AltoO(qr_.font) + 2;
  anchoLista_ = AnchoO(qr_.font);
  altoFila0_ = AltoO(fila0) + 2;
  altoColumna0_ = AltoO(columna0) + 2;
  altoLinea_ = c.AltoLinea;
  anchoDiseno_ = c.AnchoCelda;
  // The day column is widened to hold the rightmost used item: with AnchoCelda 100 and an item
  // ending at 120, the cell becomes 120 + 4 = 124. Codes shorter than two characters are empty
  // slots and do not count.
  for (int j = 0; j <= UltimaRanuraUsada(c); ++j)
    if (cp1252::fieldText(c.CodigosElemento[j], 5).size() >= 2)
      anchoDiseno_ = std::max(anchoDiseno_, static_cast<double>(c.RectElemento[j][2]));
  anchoCelda_ = anchoDiseno_ + 4;
  lineasPorCelda_ = std::clamp(static_cast<int>(c.NumLineasCelda), 1, MAX_LINEAS_CELDA);
  const int paso = MediasHoras ? 1 : 2;
  double ancho = 0;
  for (int r = 2 * (desde_ - 1); r <= 2 * hasta_ - 1 && r < FILAS_HORA; r += paso)
    ancho = std::max(ancho, report::textWidth(columna0, TextoCampo(TablaHoras[r].Etiqueta, 21)));
  // A hidden hour column still leaves 5 before the first day; a shown one is as wide as its widest
  // label, at least 10, plus 10.
  anchoHoras_ = c.OcultarColumnaHoras ? 5 : std::max(ancho, 10.0) + 10;
  anchoPagina_ = std::trunc(qr_.page.columnWidth());
  // Has to come before MedirElementos and CrearDias, which use the day width and scale it sets.
  if (!CabenDias()) return false;
  MedirElementos();

  qr_.detail.height = c.AltoCabecera + altoFila0_;
  ColocarCabecera();
  izquierdasCabecera_.clear();
  for (Item* i : {labZelterra_, labCentro_, labTitulo_, sysPagina_, sysNumero_, exprAbrev_,
                  exprNombre_, exprTNCG_, labDepart_, labTutor_})
    izquierdasCabecera_.emplace_back(i, i->left);
  labCentro_->text = NombreCentro();
  labTitulo_->text = std::string(NomHorario) + " - " + TerminoKind(vista_.Vista);

  labelHora_->font = columna0;
  labelHora_->height = altoColumna0_;
  labelHora_->width = c.OcultarColumnaHoras ? 0 : anchoHoras_ - 4;
  labelHora_->opaque = true;
  labelHora_->background = FondoEncabezado(c);
  CrearDias();
  CrearLista();
  for (Item* i : etiquetasLista_) i->color = colorInforme;
  return true;
}

// Splits the week into page parts and stretches the day columns to fill the page column.
// anchoCelda_ comes in as the least width a day needs and goes out as the width printed.
bool TFormHorario::CabenDias() {
  const int dias = std::clamp(static_cast<int>(NumDias), 1, DIAS_SEMANA);
  const int caben = static_cast<int>((anchoPagina_ - anchoHoras_ - 2) / anchoCelda_);
  if (caben < 1) {
    // The page column is narrower than the hour column and one day.
    const std::string texto = Traducir("SNoCabeColumnaDia",
                                       "No cabe ninguna columna de d\xED"
                                       "a junto a la columna de horas.") +
                              " " + Traducir("SAnchoCelda", "Ancho de celda:") + " " +
                              std::to_string(static_cast<int>(anchoCelda_)) + ", " +
                              Traducir("SAnchoPagina", "ancho de p\xE1gina:") + " " +
                              std::to_string(static_cast<int>(anchoPagina_)) + ".";
    screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Warning);
    return false;
  }
  diasPorParte_ = std::min(caben, dias);
  // Rounded up: 5 days with room for 4 make (5 + 3) / 4 = 2 parts.
  numPartes_ = (dias + diasPorParte_ - 1) / diasPorParte_;
  // Parts as even as the days allow (3 + 2 rather than 4 + 1), and the day
  // columns share the page column's width.
  diasPorParte_ = (dias + numPartes_ - 1) / numPartes_;
  const double minimo = anchoCelda_;
  // With a page column of 700, an hour column of 48 and a least width of 144, 4 days fit, so 5
  // days go 3 to a part. Each gets floor(650 / 3) = 216, and escala_ is 216 / 144 = 1.5.
  anchoCelda_ = std::max(minimo, std::floor((anchoPagina_ - anchoHoras_ - 2) / diasPorParte_));
  escala_ = anchoCelda_ / minimo;
  return true;
}

void TFormHorario::ColocarCabecera() {
  const ConfCelda& c = *conf_;
  // These start switched off and only those the layout places are switched on below. The program
  // label and the school's name are left out of both steps, so they print whether or not the
  // layout names them.
  for (Item* i : {labTitulo_, sysPagina_, sysNumero_, exprAbrev_, exprNombre_, exprTNCG_,
                  labDepart_, labTutor_})
    i->enabled = false;
  const struct {
    const char* codigo;
    Item* item;
  } tabla[] = {{"ZTV", labZelterra_}, {"Cen", labCentro_}, {"Tit", labTitulo_},
               {"Pag", sysPagina_},   {"Num", sysNumero_}, {"Abr", exprAbrev_},
               {"Nom", exprNombre_},  {"TNCG", exprTNCG_}, {"Dep", labDepart_},
               {"Tut", labTutor_}};
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    const std::string codigo = cp1252::fieldText(c.CodigosCabecera[k], 5);
    for (const auto& t : tabla) {
      if (codigo != t.codigo) continue;
      t.item->left = c.RectCabecera[k][0];
      t.item->top = c.RectCabecera[k][1];
      // Slot k of the head has its font and colour in entry 11 + k of the layout's fonts, whatever
      // element sits in the slot.
      t.item->font = FuenteInforme(c.Fuentes[11 + k]);
      t.item->color = ColorDeFuente(c.Fuentes[11 + k]);
      if (t.item != labZelterra_ && t.item != labCentro_) t.item->enabled = true;
    }
  }
}

// Makes columns for one page part only; later parts reuse them with other days. Hence the position
// on paper, pos, is not the day of the week, and RotularDias and FilaHorario work the day out from
// parte_.
void TFormHorario::CrearDias() {
  const ConfCelda& c = *conf_;
  const QFont fila0 = FuenteInforme(c.Fuentes[FuenteFila0]);
  for (int pos = 0; pos < diasPorParte_; ++pos) {
    const double x = pos * anchoCelda_ + anchoHoras_ + 2;
    Item& dia = CrearEtiquetaQR("", x, c.AltoCabecera + 0.2 * altoFila0_, anchoCelda_ - 3,
                                altoFila0_, 1, anchoPagina_);
    dia.name = "Dia" + std::to_string(pos);
    dia.font = fila0;
    dia.color = ColorDeFuente(c.Fuentes[FuenteFila0]);
    dia.opaque = true;
    dia.background = FondoEncabezado(c);
    dias_[pos] = &dia;
    CrearObjetosDia(pos);
  }
}

// The day names of the page part being printed; the columns past the last
// day of the week stay blank.
void TFormHorario::RotularDias() {
  const QFont fila0 = FuenteInforme(conf_->Fuentes[FuenteFila0]);
  for (int pos = 0; pos < diasPorParte_; ++pos) {
    // With 3 days to a part, part 1 shows days 3, 4 and 5; in a week of 5 days the last column has
    // no day and is switched off.
    const int d = parte_ * diasPorParte_ + pos;
    Item& dia = *dias_[pos];
    dia.enabled = d < NumDias;
    if (!dia.enabled) continue;
    std::string nombre = " " + NombreDia(d);
    // Letters are taken off the end until the name fits its column; at least the leading blank
    // stays.
    while (nombre.size() > 1 && report::textWidth(fila0, nombre) > anchoCelda_ - 3)
      nombre.pop_back();
    dia.text = nombre;
  }
}

void TFormHorario::CrearObjetosDia(int d) {
  const ConfCelda& c = *conf_;
  // The same left edge is worked out again in CrearDias and RestablecerLinea; the three must
  // agree, or texts leave their column after the first row is reset.
  const double x = d * anchoCelda_ + anchoHoras_ + 2;
  Item& marco =
      CrearEtiquetaQR("", x, 2, anchoCelda_ - 2, altoLinea_ * lineasPorCelda_ + 2, 2, anchoPagina_);
  marco.name = "Marco" + std::to_string(d);
  marco.frame = report::Frame::all();
  // Behind the texts, which are added after it and must stay readable inside the frame.
  sub_->band.sendToBack(marco);
  marcos_[d] = &marco;
  const int ultima = UltimaRanuraUsada(c);
  for (int r = 0; r < lineasPorCelda_; ++r) {
    LineaImpresa& l = lineas_[d][r];
    for (int j = 0; j <= ultima; ++j) {
      const CajaElemento& k = cajas_[j];
      Item& i = CrearEtiquetaQR("", x + k.Izquierda, k.Arriba + r * altoLinea_ + 4, k.Ancho, k.Alto,
                                2, anchoPagina_);
      i.name = "Elemento";
      i.font = k.Fuente;
      l.Elementos[j] = &i;
    }
    Item& fondo = CrearEtiquetaQR("", d * anchoCelda_ + anchoHoras_ + 5, r * altoLinea_ + 4,
                                  anchoCelda_ - 7, altoLinea_ - 1, 2, anchoPagina_);
    fondo.name = "TextoLibre";
    l.Fondo = &fondo;
    Item& forma = CrearFormaQR(fondo.left, fondo.top, anchoCelda_ - 7, altoLinea_ - 1,
                               ColorBlanco(), report::FillStyle::Clear);
    report::clipToWidth(forma, anchoPagina_);
    forma.name = "Forma";
    // The coloured shape of a line has no outline of its own, in place of the pen CrearFormaQR
    // gave it; the visible border is the cell's frame.
    forma.pen = report::PenStyle::Clear;
    sub_->band.sendToBack(forma);
    l.Forma = &forma;
  }
}

// The item boxes of a line, from the left of its day column and the top of
// the line: the layout's rectangles drawn as much wider as the day column
// is, never past the column's inner edge, each as tall as the room down to
// the next item below it or the line's foot.
void TFormHorario::MedirElementos() {
  const ConfCelda& c = *conf_;
  const int ultima = UltimaRanuraUsada(c);
  const double derecha = anchoCelda_ - 3;
  for (int j = 0; j <= ultima && j < ELEMENTOS_CELDA; ++j) {
    const int32_t* rect = c.RectElemento[j];
    CajaElemento& k = cajas_[j];
    // Only horizontal measures are scaled: the day column was stretched, while the line height is
    // still the layout's.
    k.Izquierda = 5 + rect[0] * escala_;
    k.Arriba = rect[1];
    // A text may run on into the blank room at its right, up to the next
    // item on its lines or the column's inner edge.
    double hasta = derecha;
    double abajo = altoLinea_ - 1;
    for (int o = 0; o <= ultima; ++o) {
      const int32_t* otro = c.RectElemento[o];
      if (o == j || cp1252::fieldText(c.CodigosElemento[o], 5).size() < 2) continue;
      // An item counts as below when it starts lower and the two overlap from left to right, and
      // as being at the right when they overlap from top to bottom. An item clear in both ways
      // limits nothing.
      const bool debajo = otro[1] > rect[1] && otro[0] < rect[2] && rect[0] < otro[2];
      const bool aLaDerecha = otro[0] >= rect[0] && otro[1] < rect[3] && rect[1] < otro[3];
      if (debajo) abajo = std::min(abajo, static_cast<double>(otro[1]) - 1);
      // Of two items with the same left, only the one in the earlier slot is held back, and it
      // then keeps its own scaled width.
      if (aLaDerecha && (otro[0] > rect[0] || o > j))
        hasta = std::min(hasta, 5 + otro[0] * escala_ - 2);
    }
    // With escala_ 1.5 and a column of 216, an item from 10 to 60 starts at 20 and is 75 wide by
    // itself. With nothing at its right it grows to 213 - 20 = 193; with a neighbour starting at
    // 80 it stops at 123, so it is 103 wide. The next line keeps even a wide layout rectangle
    // inside the column.
    k.Ancho = std::max(0.0, std::max((rect[2] - rect[0]) * escala_, hasta - k.Izquierda));
    k.Ancho = std::min(k.Ancho, std::max(0.0, derecha - k.Izquierda));
    k.Alto = std::max(1.0, abajo - rect[1]);
    k.Fuente = FuenteInforme(c.Fuentes[j]);
  }
}

void TFormHorario::CrearLista() {
  const double c = anchoLista_;
  // First places only: MedirLista works out columns from the texts of each timetable, and
  // FilaLista applies them.
  const double xs[4] = {0, 6 * c, 36 * c, 42 * c}, anchos[4] = {6 * c, 30 * c, 6 * c, 30 * c};
  for (int k = 0; k < 4; ++k) {
    etiquetasLista_[k] = &CrearEtiquetaQR("", xs[k], 2, anchos[k], altoLista_, 2, anchoPagina_);
    etiquetasLista_[k]->name = "Lista" + std::to_string(k);
    lista_[k].clear();
  }
}

void TFormHorario::QRBeforePrint(RunControl&) {
  // One before the first record, because SiguienteRegistro advances before it is used. Everything
  // that counts is reset here, so the same report can run again.
  registro_ = -1;
  parte_ = 0;
  ContadorHorarios = 0;
  FilaInforme = 2 * (desde_ - 1);
  hojas_.Reiniciar();
}

// A printed timetable is supplied once per page part before the next
// record comes.
bool TFormHorario::SiguienteRegistro(RunControl&) {
  // ImprimirEntidad still tells about the record just handled, so one that was filtered out gets
  // no further parts.
  if (registro_ >= 0 && ImprimirEntidad && parte_ + 1 < numPartes_) {
    ++parte_;
    return true;
  }
  parte_ = 0;
  return ++registro_ < static_cast<int>(vista_.Registros.size());
}

// The choices are tried in a fixed order and the first one in use decides alone: current
// timetable, range, list of abbreviations, department. With none in use the record prints.
bool TFormHorario::Filtrar(const RegistroEntidad& r) const {
  // An abbreviation that begins with an asterisk is left out under every choice.
  if (!r.ABREV.empty() && r.ABREV[0] == '*') return false;
  const OpcionesImpresion& o = opciones_;
  if (o.SoloActual) return r.ABREV == vista_.AbrevActual;
  // The range goes by position among all the records, since the counter rises before the filter is
  // asked: 2 to 3 prints the second and third records, and a record left out still uses up its
  // number.
  if (o.Desde > 0 && o.Hasta > 0) return o.Desde <= ContadorHorarios && ContadorHorarios <= o.Hasta;
  if (!o.AbrevHorarios.empty())
    return o.AbrevHorarios.find("," + r.ABREV + ",") != std::string::npos;
  if (!o.Depart.empty() && vista_.Vista == 1) return cp1252::equalNoCase(r.DEPART, o.Depart);
  return true;
}

// Runs once per page part, but the filter, the head texts, the sheet, the lookup and the list are
// done in part 0 only and serve the parts after it. A false result drops the head, and
// SubDetailBandNeedData then gives no rows either.
bool TFormHorario::DetailBandBeforePrint(Band&, RunControl& run) {
  const RegistroEntidad& r = vista_.Registros[registro_];
  FilaInforme = 2 * (desde_ - 1);
  RotularDias();
  if (parte_ == 0) {
    ++ContadorHorarios;
    ImprimirEntidad = Filtrar(r);
    if (!ImprimirEntidad) return false;
    if (conf_->UnoPorHoja) {
      if (qr_.page.columns > 1)
        run.newColumn();
      else
        run.newPage();
    }
    sysNumero_->text = "N\xBA " + std::to_string(registro_ + 1);
    RellenarCabecera(r);
    // Comes after RellenarCabecera, since the sheet's heading copies the head texts as they stand
    // now.
    hojas_.Empezar(run, r.ABREV,
                   {labCentro_, labTitulo_, sysNumero_, exprAbrev_, exprNombre_, exprTNCG_,
                    labDepart_, labTutor_},
                   desde_, hasta_, anchoHoras_, anchoCelda_);
    // CuentaBusqueda is shared with other searches, so it is pointed at this view's count for the
    // lookup and put back at once.
    int* anterior = CuentaBusqueda;
    CuentaBusqueda = CuentaDeKind(entidades_);
    const int e = BuscaEntidad(entidades_, r.ABREV.c_str(), -1);
    CuentaBusqueda = anterior;
    // A record not found in the model gets -1: its head and hour rows still print, with empty
    // cells and no list.
    entidad_ = e >= 0 && e < NumEntidadesDeVista(vista_.Vista) ? e : -1;
    FilasLista = conf_->AnadirLista ? ListaProfesoresHorario() : 0;
    MedirLista();
  }
  // A timetable that does not fit below the previous one starts afresh
  // rather than leave its first hours at the foot of a page.
  if (AltoHorario() > run.roomLeft()) run.newColumn();
  return true;
}

// The height of one page part of the current timetable, its head included
// and the footer gap left out (a gap may fall off the page).
double TFormHorario::AltoHorario() const {
  double alto = qr_.detail.height;
  const int paso = MediasHoras ? 1 : 2;
  // Adds up the same heights the row methods give: hours 1 to 6 as whole hours, two lines of 20
  // each, make 6 rows of 44, which is 264. A change to the row height in FilaHorario has to be
  // made here and in AltoFila as well.
  for (int r = 2 * (desde_ - 1); r < 2 * hasta_; r += paso)
    alto += altoLinea_ * (conf_->AjustarCeldas ? LineasAjustadas(r) : lineasPorCelda_) + 4;
  if (conf_->AnadirComentarios)
    alto += 6 * altoLista_ + 4;
  else if (conf_->AnadirLista)
    alto += 4;
  return alto + FilasLista * altoLista_;
}

void TFormHorario::RellenarCabecera(const RegistroEntidad& r) {
  exprAbrev_->text = r.ABREV;
  exprNombre_->text = r.NOMBRE;
  exprTNCG_->text = r.TNCG;
  labDepart_->text = TraducirEnSeccion("Datos", "LDeparProf", "Departamento:") + " " + r.DEPART;
  std::string tutor = Traducir("STutor", "Tutor:") + " " + r.TUTOR;
  // A group's tutor is looked up among the teachers and shown by full name; when no teacher
  // matches, the stored text is printed as it is.
  if (vista_.Vista == 2 && !r.TUTOR.empty()) {
    int* anterior = CuentaBusqueda;
    CuentaBusqueda = &NumProfes;
    const int p = BuscaEntidad(Profes, r.TUTOR.c_str(), -1);
    CuentaBusqueda = anterior;
    if (p >= 0 && p < NumProfes)
      tutor = Traducir("STutor", "Tutor:") + " " + TextoCampo(Profes[p].NOMBRE, 81);
  }
  labTutor_->text = tutor;
  const std::vector<Item*> cabeza = {labZelterra_, labCentro_,  labTitulo_, sysPagina_, sysNumero_,
                                     exprAbrev_,   exprNombre_, exprTNCG_,  labDepart_, labTutor_};
  // Each head starts from the places the layout gives (the previous one may
  // have moved an element aside).
  for (const auto& [item, izquierda] : izquierdasCabecera_) item->left = izquierda;
  for (Item* i : cabeza)
    if (i->enabled) AjustarATexto(*i, anchoPagina_);
  // Elements can be kept apart only once each has the width of its new text, so this comes after
  // the sizing loop.
  SepararElementos(cabeza, anchoPagina_);
}

// Fills the four list columns with subject abbreviation, subject name, group and teacher, one row
// per different class of the current timetable, and returns the number of rows. The columns always
// have the same length, because a value that does not apply is added as an empty text.
int TFormHorario::ListaProfesoresHorario() {
  for (auto& columna : lista_) columna.clear();
  if (!conf_->AnadirLista || entidad_ < 0) return 0;
  std::vector<int> listadas;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (!EsMiembroReal(s) || Lineas[s.Linea].ID == SIN_VALOR) continue;
    const int grupo = GrupoOcupado(s), prof = ProfOcupado(s), aula = AulaOcupada(s);
    // The value to compare with entidad_ depends on the view: group in view 2, room in view 3,
    // teacher otherwise.
    const int propio = vista_.Vista == 2 ? grupo : vista_.Vista == 3 ? aula : prof;
    if (propio == SIN_VALOR || propio != entidad_) continue;
    // A class taught several times a week is listed once: a session is skipped when one already
    // listed has the same Linea, or the same subject, teacher and group. The earlier session's
    // reassigned, chosen and own teacher are all tried.
    const bool repetida = std::any_of(listadas.begin(), listadas.end(), [&](int k) {
      const Sesion& o = SesionesHorario[k];
      if (o.Linea == s.Linea) return true;
      const bool mismoProf = o.ProfReasig == prof || o.ProfElegido == prof || o.Prof == prof;
      const bool mismoGrupo = o.GrupoReasig == grupo || o.Grupo == grupo;
      return o.Asig == s.Asig && mismoProf && mismoGrupo;
    });
    if (repetida) continue;
    listadas.push_back(i);
    const bool asig = s.Asig >= 0 && s.Asig < NumNomAsig;
    lista_[0].push_back(asig ? TextoCampo(NomAsignaturas[s.Asig].ABREV, 11) : std::string());
    lista_[1].push_back(asig ? TextoCampo(NomAsignaturas[s.Asig].NOMBRE, 81) : std::string());
    // The group is blank in the group view and the teacher in the teacher view, as the head
    // already names them. A column left blank throughout gets no width in MedirLista.
    lista_[2].push_back(vista_.Vista != 2 && grupo != SIN_VALOR
                            ? TextoCampo(Grupos[grupo].ABREV, 11)
                            : std::string());
    lista_[3].push_back(vista_.Vista != 1 && prof != SIN_VALOR ? TextoCampo(Profes[prof].NOMBRE, 81)
                                                               : std::string());
  }
  return static_cast<int>(lista_[0].size());
}

// FilaInforme tells which kind of row comes next: below 2 * hasta_ an hour, at that value the
// comment or gap, above it the list. With hasta_ = 6 and 3 list rows, the hours end before 12, row
// 12 is the comment, 13 to 15 are the list, and 16 ends the timetable.
bool TFormHorario::SubDetailBandNeedData(RunControl&) {
  if (!ImprimirEntidad) return false;
  const int h = 2 * hasta_;
  if (FilaInforme < h) return true;
  if (FilaInforme == h && conf_->AnadirComentarios) return true;
  return conf_->AnadirLista && FilaInforme < h + FilasLista + 1;
}

bool TFormHorario::SubDetailBandBeforePrint(Band& band, RunControl& run) {
  const uint8_t repetir = conf_->RepetirEnCadaCelda;
  // In the room view every hour writes its own text and blocks are not joined. The setting belongs
  // to the layout, so its value is put back before returning.
  if (vista_.Vista == 3) conf_->RepetirEnCadaCelda = 1;
  // The three kinds of row share this one band, so everything is switched off first and each kind
  // switches on what it uses; otherwise texts of the previous row would print again.
  for (int d = 0; d < DIAS_SEMANA; ++d) {
    if (marcos_[d] != nullptr) marcos_[d]->enabled = false;
    for (LineaImpresa& l : lineas_[d]) {
      for (Item* i : l.Elementos)
        if (i != nullptr) i->enabled = false;
      if (l.Fondo != nullptr) l.Fondo->enabled = false;
      if (l.Forma != nullptr) l.Forma->enabled = false;
    }
  }
  memoComent_->enabled = false;
  for (Item* i : etiquetasLista_) i->enabled = false;
  labelHora_->enabled = false;

  const int h = 2 * hasta_;
  if (FilaInforme == h)
    FilaComentario(band);
  else if (FilaInforme > h)
    FilaLista(band);
  else
    FilaHorario(band, run);
  conf_->RepetirEnCadaCelda = repetir;
  return true;
}

void TFormHorario::FilaComentario(Band& band) {
  if (conf_->AnadirComentarios) {
    band.height = 6 * altoLista_ + 4;
    memoComent_->enabled = true;
    memoComent_->left = 0;
    memoComent_->top = 2;
    memoComent_->height = 6 * altoLista_;
    memoComent_->width = anchoPagina_;
    std::string nota;
    // NotaActual is read only after LeeNota has succeeded for this entity; if it fails, the note
    // stays empty.
    if (entidad_ >= 0 && LeeNota(entidades_, entidad_))
      nota = SinBlancosFinales(cp1252::fieldText(NotaActual, TAM_NOTA));
    memoComent_->text = nota.empty() ? " " : nota;
    hojas_.Pie(nota);
  } else {
    band.height = 4;
  }
  ++FilaInforme;
}

// The list's columns as wide as their texts, a letter apart; when the page
// column is narrower, the two name columns share what the others leave.
void TFormHorario::MedirLista() {
  std::array<double, 4> necesario{};
  for (int k = 0; k < 4; ++k)
    for (const std::string& t : lista_[k])
      necesario[k] = std::max(necesario[k], std::ceil(report::textWidth(qr_.font, t)) + 2);
  const double hueco = anchoLista_;
  double huecos = 0;
  for (int k = 0; k < 3; ++k)
    if (necesario[k] > 0) huecos += hueco;
  const double total = necesario[0] + necesario[1] + necesario[2] + necesario[3] + huecos;
  if (total > anchoPagina_) {
    const double nombres = necesario[1] + necesario[3];
    const double queda = std::max(0.0, anchoPagina_ - necesario[0] - necesario[2] - huecos);
    // On a page column of 500 with needs of 40, 300, 30 and 200 and gaps of 30 in all, 400 is left
    // for the names. They are cut from 300 and 200 to 240 and 160, in proportion.
    if (nombres > 0) {
      necesario[1] = std::floor(queda * necesario[1] / nombres);
      necesario[3] = std::floor(queda * necesario[3] / nombres);
    }
  }
  double x = 0;
  for (int k = 0; k < 4; ++k) {
    xLista_[k] = x;
    anchoLista4_[k] = necesario[k];
    // An empty column takes neither width nor gap, so the next one starts in its place.
    if (necesario[k] > 0) x += necesario[k] + hueco;
  }
}

void TFormHorario::FilaLista(Band& band) {
  // The first list row comes right after the comment row: with hasta_ = 6, FilaInforme 13 is row
  // 0.
  const std::size_t fila = static_cast<std::size_t>(FilaInforme - 2 * hasta_ - 1);
  const double renglon = AltoRenglonImpreso(qr_.font);
  double alto = altoLista_;
  for (int k = 0; k < 4; ++k) {
    Item& etiqueta = *etiquetasLista_[k];
    etiqueta.enabled = true;
    etiqueta.left = xLista_[k];
    etiqueta.top = 2;
    etiqueta.text = fila < lista_[k].size() ? lista_[k][fila] : std::string();
    // A name too long for its column takes a second line.
    AjustarEtiqueta(etiqueta, qr_.font, anchoLista4_[k], std::max(altoLista_, 2 * renglon));
    const auto lineas = std::count(etiqueta.text.begin(), etiqueta.text.end(), '\n') + 1;
    etiqueta.height = std::max(altoLista_, static_cast<double>(lineas) * renglon);
    report::clipToWidth(etiqueta, anchoPagina_);
    // The row is as tall as its tallest text, so a name on two lines does not run into the next
    // row.
    alto = std::max(alto, etiqueta.height + 2);
  }
  band.height = alto;
  hojas_.Pie(etiquetasLista_[0]->text + "  " + etiquetasLista_[1]->text + "  " +
             etiquetasLista_[2]->text + "  " + etiquetasLista_[3]->text);
  ++FilaInforme;
}

// Counts the sessions of the current entity that start at this half hour, which is the number of
// lines the cell needs. It goes through each ring found in the day's snapshot, because several
// sessions of a ring can share the cell.
int TFormHorario::SesionesQueEmpiezan(int dia, int media) const {
  InstantaneaDia inst;
  TomarInstantaneaDia(inst, entidades_, entidad_, dia);
  // Cells are numbered through the whole week: day 2, half hour 5 with 8 hours a day is 2 * 16 + 5
  // = 37.
  const int celda = dia * NumHoras * 2 + media;
  int cuenta = 0;
  std::vector<int> vistos;
  for (int capa = 0; capa < CAPAS_INSTANTANEA; ++capa) {
    const int s = inst[capa][media];
    if (s < 0) continue;
    bool visto = false;
    // One ring can stand in several layers of the snapshot, and counting it again would make the
    // row too tall.
    for (int v : vistos) visto = visto || MismoAnillo(v, s);
    if (visto) continue;
    vistos.push_back(s);
    RecorreAnillo(s, [&](int m) {
      const Sesion& x = SesionesHorario[m];
      if (!EsMiembroReal(x) || x.Celda != celda) return true;
      const int propio = vista_.Vista == 2   ? GrupoOcupado(x)
                         : vista_.Vista == 3 ? AulaOcupada(x)
                                             : ProfOcupado(x);
      if (propio == entidad_) ++cuenta;
      return true;
    });
  }
  return cuenta;
}

int TFormHorario::LineasAjustadas(int media) const {
  int mayor = 1;
  if (entidad_ >= 0)
    for (int d = 0; d < NumDias; ++d) mayor = std::max(mayor, SesionesQueEmpiezan(d, media));
  return std::min(lineasPorCelda_, mayor);
}

// Lets FilaHorario know the height of the next row before it is written, so it must match the
// height that row will really take.
double TFormHorario::AltoFila(int media) const {
  return altoLinea_ * (conf_->AjustarCeldas ? LineasAjustadas(media) : lineasPorCelda_) + 4;
}

// A line's items back in their boxes, empty, with their full-size fonts.
void TFormHorario::RestablecerLinea(int pos, int r) {
  const double x = pos * anchoCelda_ + anchoHoras_ + 2;
  LineaImpresa& l = lineas_[pos][r];
  // The same items serve every hour, and filling and fitting a cell may have changed their text,
  // size or font. The enabled flags are not touched here: SubDetailBandBeforePrint has already
  // switched everything off.
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    Item* i = l.Elementos[j];
    if (i == nullptr) continue;
    const CajaElemento& k = cajas_[j];
    i->text.clear();
    i->left = x + k.Izquierda;
    i->top = k.Arriba + r * altoLinea_ + 4;
    i->width = k.Ancho;
    i->height = k.Alto;
    i->font = k.Fuente;
    i->opaque = false;
    report::clipToWidth(*i, anchoPagina_);
  }
  if (l.Fondo != nullptr) {
    l.Fondo->text.clear();
    l.Fondo->opaque = false;
    l.Fondo->width = anchoCelda_ - 7;
    report::clipToWidth(*l.Fondo, anchoPagina_);
  }
  if (l.Forma != nullptr) {
    l.Forma->fillColor = ColorBlanco();
    l.Forma->fill = report::FillStyle::Solid;
  }
}

// The written texts of a line fitted into their boxes; over a hatched fill
// each gets a white box behind it.
void TFormHorario::AjustarTextosLinea(int pos, int r) {
  LineaImpresa& l = lineas_[pos][r];
  // Hatched means a visible shape whose fill is neither solid nor clear; over those two the text
  // needs no box behind it.
  const bool rayado = l.Forma != nullptr && l.Forma->enabled &&
                      l.Forma->fill != report::FillStyle::Solid &&
                      l.Forma->fill != report::FillStyle::Clear;
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    Item* i = l.Elementos[j];
    if (i == nullptr || !i->enabled || i->text.empty() || i->width <= 0) continue;
    AjustarEtiqueta(*i, cajas_[j].Fuente, i->width, i->height);
    if (rayado) FondoLegible(*i);
  }
  if (rayado && l.Fondo != nullptr) FondoLegible(*l.Fondo);
}

// Writes one hour across the days of the current page part and then moves FilaInforme on. A block
// of equal hours is drawn by leaving out the borders between its rows, with the text only in its
// first row on each page.
void TFormHorario::FilaHorario(Band& band, RunControl& run) {
  const int r = FilaInforme;
  const int paso = MediasHoras ? 1 : 2;
  labelHora_->enabled = true;
  labelHora_->text =
      " " + (r < FILAS_HORA ? TextoCampo(TablaHoras[r].Etiqueta, 21) : std::string());
  LineasFila = conf_->AjustarCeldas ? LineasAjustadas(r) : lineasPorCelda_;
  const double altoFila = altoLinea_ * LineasFila + 4;
  band.height = altoFila;
  // ultima is the last row index, not a count: for hasta_ = 6 it is 10 in whole hours and 11 in
  // half hours.
  const int primera = 2 * (desde_ - 1), ultima = 2 * hasta_ - paso;
  // A block of hours cut by a page break is framed whole on each side of
  // it, and its continuation at the top of the new page is written again.
  const bool saltaAqui = altoFila > run.roomLeft();
  // If this row moves to a new page, the room for it and the next one is a fresh page less the
  // head, which is printed again there.
  const double sitio = saltaAqui ? run.freshRoom() - qr_.detail.height : run.roomLeft();
  const bool saltaDespues = r + paso <= ultima && altoFila + AltoFila(r + paso) > sitio;
  for (int pos = 0; pos < diasPorParte_; ++pos) {
    const int d = parte_ * diasPorParte_ + pos;
    Item* marco = marcos_[pos];
    if (marco == nullptr || d >= NumDias) continue;
    // The snapshot of this day has to be taken before iguales and LlenarParteCelda read it.
    TomarInstantaneaDia(InstantaneaDia_, entidades_, entidad_, d);
    for (int linea = 0; linea < lineasPorCelda_; ++linea) RestablecerLinea(pos, linea);
    marco->top = 2;
    marco->height = altoFila - 2;
    // The frame is closed again first, as the previous row may have left its top or bottom open.
    marco->frame = report::Frame::all();
    marco->enabled = marco->width > 0;
    if (entidad_ < 0) continue;
    const int base = d * NumHoras * 2;
    auto iguales = [&](int otra) {
      // Rows are compared by the first layer only, and an empty cell never joins another, so free
      // hours keep separate frames.
      const int a = InstantaneaDia_[0][r], b = InstantaneaDia_[0][otra];
      return a >= 0 && b >= 0 &&
             AnillosIgualesEnCeldaEntidad(a, b, base + r, base + otra, entidades_, entidad_);
    };
    bool sinTexto = false;
    if (!conf_->RepetirEnCadaCelda) {
      // When the block goes on below, the bottom border is dropped and the frame runs the whole
      // height of the row, leaving no gap between the two.
      if (r + paso <= ultima && !saltaDespues && iguales(r + paso)) {
        marco->frame.bottom = false;
        marco->height = altoFila;
      }
      // In a continued row the frame has no top and begins 5 above the band, to meet the row
      // before it. The text was written in the block's first row and is not repeated.
      if (r > primera && !saltaAqui && iguales(r - paso)) {
        marco->frame.top = false;
        marco->top = -5;
        marco->height = altoFila + 5;
        sinTexto = true;
      }
    }
    if (sinTexto) {
      // The sheet joins this cell to the one above, just as on paper, and the filling is skipped.
      hojas_.Continua(d, r);
      continue;
    }
    CeldaImpresa celda;
    celda.Banda = &band;
    celda.Conf = conf_;
    celda.Vista = vista_.Vista;
    celda.Entidad = entidad_;
    // The span covers all the lines made for the column, though only the first LineasFila of them
    // are filled, fitted and recorded in the sheet.
    celda.Lineas = std::span<LineaImpresa>(lineas_[pos].data(), lineasPorCelda_);
    celda.Instantanea = &InstantaneaDia_;
    LlenarParteCelda(celda, d, r, 0, LineasFila);
    for (int linea = 0; linea < LineasFila; ++linea) AjustarTextosLinea(pos, linea);
    hojas_.Celda(d, r, celda.Lineas.first(static_cast<std::size_t>(LineasFila)));
  }
  // Advancing by paso from an even start lands exactly on 2 * hasta_, the value that stands for
  // the comment row.
  FilaInforme += paso;
}

}  // namespace zel
