/*
 * Turns the records behind a solution view into trimmed text for the timetable prints, and stored
 * fonts and colours into Qt ones. RegistrosDeEntidades walks the view's entity table and sends
 * each field through Campo, TextoCampo and SinBlancosFinales in turn; the other functions answer
 * from their arguments alone.
 */
#include "printing/VistaImpresion.h"

#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/report/TextMetrics.h"
#include "printing/FuentesQt.h"
#include "solutions/Colores.h"
#include "solutions/VistaHorario.h"

namespace zel {

namespace {

// Taking the array by reference lets the compiler supply the field's width.
template <std::size_t N>
std::string Campo(const char (&campo)[N]) {
  return TextoCampo(campo, N);
}

}  // namespace

std::string TextoCampo(const char* campo, std::size_t ancho) {
  return SinBlancosFinales(cp1252::fieldText(campo, ancho));
}

std::string SinBlancosFinales(std::string texto) {
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.pop_back();
  return texto;
}

std::vector<RegistroEntidad> RegistrosDeEntidades(int vista) {
  std::vector<RegistroEntidad> r;
  const HorarioEntidad* entidades = EntidadesDeVista(vista);
  const int n = NumEntidadesDeVista(vista);
  for (int i = 0; entidades != nullptr && i < n; ++i) {
    const HorarioEntidad& e = entidades[i];
    // Unused records are skipped, so a position in the result need not be the entity's index.
    if (e.ID == SIN_VALOR) continue;
    RegistroEntidad x;
    x.ABREV = Campo(e.ABREV);
    if (entidades == Grupos) {
      x.TUTOR = Campo(e.TUTOR);
      x.TNCG =
          Campo(e.TURNO) + " - " + Campo(e.NIVEL) + " - " + Campo(e.CURSO) + " - " + Campo(e.GRUPO);
    } else {
      x.NOMBRE = Campo(e.NOMBRE);
    }
    if (entidades == Profes) x.DEPART = Campo(e.DEPART);
    r.push_back(std::move(x));
  }
  return r;
}

QFont FuenteInforme(const Fuente& fuente) { return QFontDeFuente(fuente); }

QColor ColorDeFuente(const Fuente& fuente) {
  // Other negative values print black too, so ColorWindows gets only values from zero up.
  if (fuente.Color == COLOR_TEXTO_VENTANA || fuente.Color < 0) return ColorNegro();
  return ColorWindows(fuente.Color);
}

QColor FondoEncabezado(const ConfCelda& conf) {
  return conf.Borrador ? ColorBlanco() : ColorPlata();
}

int UltimaRanuraUsada(const ConfCelda& conf) {
  int ultima = -1;
  // The scan keeps the last hit, so gaps count: codes in slots 0 and 3 give 3. strnlen stops at
  // the field's width, so a full field needs no terminator.
  for (int j = 0; j < ELEMENTOS_CELDA; ++j)
    if (strnlen(conf.CodigosElemento[j], sizeof conf.CodigosElemento[j]) >= 2) ultima = j;
  return ultima;
}

double AnchoO(const QFont& fuente) { return report::textWidth(fuente, std::string_view("O")); }
double AltoO(const QFont& fuente) { return report::textHeight(fuente); }

}  // namespace zel
