#pragma once
// What a timetable print takes from the solution view it is started from,
// and the report-side helpers the two timetable reports share.

#include <QColor>
#include <QFont>
#include <string>
#include <vector>

#include "platform/report/Item.h"
#include "storage/Configuracion.h"

namespace zel {

// One record of a view's entity table (teachers, groups or rooms) as the
// single-timetable print reads it. Texts are Windows-1252 without trailing
// blanks; TNCG is "TURNO - NIVEL - CURSO - GRUPO" for groups.
struct RegistroEntidad {
  std::string ABREV, NOMBRE, DEPART, TUTOR, TNCG;
};

struct VistaImpresion {
  int Vista = 1;              // 1 .. 6, as the solution views are numbered
  ConfCelda* Conf = nullptr;  // the view's layout record
  // Views 1 to 3: the entity table in its current order, and the
  // abbreviation of the record the view stands on.
  std::vector<RegistroEntidad> Registros;
  std::string AbrevActual;
  // Views 4 to 6: the rows of the view (ListaEntidades), entity indices.
  std::vector<int> Entidades;
};

// The used records of the view's kind in index order.
std::vector<RegistroEntidad> RegistrosDeEntidades(int vista);

// The report font of a stored font and its colour (the window-text colour
// of a new font prints black).
QFont FuenteInforme(const Fuente& fuente);
QColor ColorDeFuente(const Fuente& fuente);

// Heading backgrounds: white in draft mode, light grey otherwise.
QColor FondoEncabezado(const ConfCelda& conf);

// The last item slot whose code has two characters or more; -1 when none.
int UltimaRanuraUsada(const ConfCelda& conf);

// The text with its trailing blanks removed.
std::string SinBlancosFinales(std::string texto);

// A fixed-width field of the model as text, without its trailing blanks.
std::string TextoCampo(const char* campo, std::size_t ancho);

// The width and height of the letter "O" in a font, in report pixels.
double AnchoO(const QFont& fuente);
double AltoO(const QFont& fuente);

}  // namespace zel
