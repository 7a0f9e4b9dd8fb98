/*
 * Records printed timetables as sheets of the report run while the report is being laid out.
 * Empezar takes hold of the run's sheet list, adds a sheet and makes it current; the calls that
 * follow write into it by number. They do nothing while no sheet is current, so callers need no
 * test of their own. Half-hour numbers become sheet rows through primera_ and paso_, which Empezar
 * sets.
 */
#include "printing/HojasHorario.h"

#include <algorithm>

#include "model/Traduccion.h"
#include "printing/VistaImpresion.h"
#include "solutions/Colores.h"
#include "storage/Configuracion.h"

namespace zel {

namespace {

bool ConTexto(const report::Item* i) {
  return i != nullptr && i->enabled && i->width > 0 &&
         i->text.find_first_not_of(' ') != std::string::npos;
}

// Head items sharing a top make one line, left to right.
std::vector<std::string> LineasCabecera(std::vector<const report::Item*> items) {
  // Blank items go first, so the substr below always finds a character to start from.
  items.erase(std::remove_if(items.begin(), items.end(), [](auto* i) { return !ConTexto(i); }),
              items.end());
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<std::string> lineas;
  double arriba = -1e9;
  for (const report::Item* i : items) {
    const std::string texto = SinBlancosFinales(i->text.substr(i->text.find_first_not_of(' ')));
    if (lineas.empty() || i->top != arriba)
      lineas.push_back(texto);
    else
      lineas.back() += "  " + texto;
    arriba = i->top;
  }
  return lineas;
}

}  // namespace

void HojasHorario::Reiniciar() {
  hojas_ = nullptr;
  actual_ = -1;
}

int HojasHorario::Empezar(report::RunControl& run, const std::string& abrev,
                          const std::vector<const report::Item*>& cabecera, int desde, int hasta,
                          double anchoHoras, double anchoCelda, bool porHoras) {
  hojas_ = &run.sheets();
  paso_ = MediasHoras && !porHoras ? 1 : 2;
  primera_ = 2 * (desde - 1);
  report::Sheet hoja;
  hoja.name = abrev;
  hoja.heading = LineasCabecera(cabecera);
  const int dias = std::clamp(static_cast<int>(NumDias), 0, DIAS_SEMANA);
  for (int d = 0; d < dias; ++d) hoja.columnTitles.push_back(NombreDia(d));
  // For hours 1 to 6 the rows are 0, 2 .. 10 in whole hours and 0 .. 11 in half hours.
  for (int r = primera_; r <= 2 * hasta - 1 && r < FILAS_HORA; r += paso_)
    hoja.rowTitles.push_back(TextoCampo(TablaHoras[r].Etiqueta, 21));
  hoja.resize(static_cast<int>(hoja.rowTitles.size()), dias);
  hoja.rowTitleWidth = anchoHoras;
  hoja.cellWidth = anchoCelda;
  hojas_->push_back(std::move(hoja));
  actual_ = static_cast<int>(hojas_->size()) - 1;
  return actual_;
}

// Only the sheet changes: primera_ and paso_ stay as the last Empezar left them, so sheets chosen
// in turn must share their first hour and step.
void HojasHorario::Elegir(int hoja) {
  actual_ = hojas_ != nullptr && hoja >= 0 && hoja < static_cast<int>(hojas_->size()) ? hoja : -1;
}

report::SheetCell* HojasHorario::CeldaHoja(int dia, int media) {
  if (hojas_ == nullptr || actual_ < 0 || media < primera_) return nullptr;
  // With primera_ = 2 and paso_ = 2, half-hour 6 is sheet row 2. Rows before primera_ were refused
  // above.
  return (*hojas_)[static_cast<std::size_t>(actual_)].cell((media - primera_) / paso_, dia);
}

std::string HojasHorario::TextoLinea(const LineaImpresa& linea) {
  std::vector<const report::Item*> items;
  for (const report::Item* i : linea.Elementos)
    if (ConTexto(i)) items.push_back(i);
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->left < b->left; });
  std::string texto;
  for (const report::Item* i : items) {
    const std::string parte = SinBlancosFinales(i->text);
    if (!texto.empty()) texto += ' ';
    texto += parte.substr(std::min(parte.size(), parte.find_first_not_of(' ')));
  }
  // The free text counts only when no item of the line has text.
  if (texto.empty() && ConTexto(linea.Fondo)) texto = SinBlancosFinales(linea.Fondo->text);
  return texto;
}

void HojasHorario::Celda(int dia, int media, std::span<const LineaImpresa> lineas) {
  report::SheetCell* celda = CeldaHoja(dia, media);
  if (celda == nullptr) return;
  *celda = report::SheetCell{};
  // A sheet cell has one fill and one text colour, so both come from the first line with text;
  // later lines add only their words.
  bool colorTomado = false;
  for (const LineaImpresa& l : lineas) {
    const std::string texto = TextoLinea(l);
    if (texto.empty()) continue;
    celda->lines.push_back(texto);
    if (colorTomado) continue;
    colorTomado = true;
    const report::Item* forma = l.Forma;
    // A white fill is left out, as it would look like none.
    if (forma != nullptr && forma->enabled && forma->fill != report::FillStyle::Clear &&
        forma->fillColor != ColorBlanco())
      celda->fill = forma->fillColor;
    for (const report::Item* i : l.Elementos)
      if (ConTexto(i)) {
        celda->text = i->color;
        break;
      }
  }
}

void HojasHorario::Continua(int dia, int media) {
  if (hojas_ == nullptr || actual_ < 0 || media < primera_) return;
  (*hojas_)[static_cast<std::size_t>(actual_)].continueBlock((media - primera_) / paso_, dia);
}

void HojasHorario::Pie(const std::string& linea) {
  if (hojas_ == nullptr || actual_ < 0) return;
  // A blank line is dropped, so an empty comment adds nothing below the table.
  const std::string texto = SinBlancosFinales(linea);
  if (texto.find_first_not_of(' ') != std::string::npos)
    (*hojas_)[static_cast<std::size_t>(actual_)].footer.push_back(texto);
}

}  // namespace zel
