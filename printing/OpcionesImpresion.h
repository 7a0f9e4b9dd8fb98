#pragma once
// The choices of one timetable print run and the checking of the print
// selection's boxes. The boxes hold texts the planner typed; decimals are
// written in the system's number format (QLocale), so "12,5" is twelve and a
// half under a Spanish format. Every box is checked before anything is
// stored, so a refused box leaves the layout record as it was.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/Configuracion.h"

namespace zel {

// One print run, filled from the print selection when it closes with OK.
// The print path takes paper and margins from here, not from the layout.
struct OpcionesImpresion {
  int32_t Orienta = 0;  // 0 portrait, 1 landscape
  float Ancho = 210;    // page width and height, millimetres
  float Alto = 297;
  float Columnas = 1;
  float MargenIzq = 10;
  float MargenSup = 10;
  float MargenDer = 10;
  float MargenInf = 10;
  int32_t Desde = 0;  // range of timetable numbers, 0 when not given
  int32_t Hasta = 0;
  uint8_t SoloActual = 0;
  // ",A1,B2,": each abbreviation between two commas; "" prints every
  // timetable. Windows-1252.
  std::string AbrevHorarios;
  std::string Depart;  // department of the teachers printed, "" for all
};

// The print selection's boxes as the planner left them.
struct CasillasSeleccion {
  uint8_t Lineas = 1;
  uint8_t Borrador = 0;
  uint8_t EnColor = 1;
  uint8_t Comentarios = 0;
  uint8_t ListaProf = 0;
  uint8_t UnoSolo = 0;
  uint8_t AjustarCeldas = 0;
  int IndicePapel = -1;  // -1: no entry selected
  int Orienta = 0;
  QString Ancho, Alto, Columnas, MargenSup, MargenIzq, MargenInf, MargenDer;
  QString Desde, Hasta;
  uint8_t SoloActual = 0;
  QString AbrevHorarios;
  QString Depart;
};

// The boxes once read as numbers.
struct MedidasSeleccion {
  float Ancho = 0, Alto = 0;
  int Columnas = 1;
  float MargenSup = 0, MargenIzq = 0, MargenInf = 0, MargenDer = 0;
};

// A refused box: its objectName and why.
struct CasillaRechazada {
  const char* Casilla;
  std::string Mensaje;  // Windows-1252, for the planner
};

// A decimal written in the locale's format (or, failing that, with a point),
// blanks around it ignored; nothing for any other text or a non-finite value.
std::optional<double> LeerDecimal(const QString& texto, const QLocale& formato);
// The decimal written in the locale's format, without needless zeros.
QString EscribirDecimal(double valor, const QLocale& formato);

// Reads size, columns and margins in the order width, height, columns, top,
// left, bottom, right margin. A box that is not a number, a size not above 0,
// columns not a whole number of at least 1, a negative margin, or margins
// that leave no printable width or height are refused, the first of them
// named.
std::optional<MedidasSeleccion> LeerMedidas(const CasillasSeleccion& casillas,
                                            const QLocale& formato, CasillaRechazada& rechazo);

// Writes the options, the paper and its measures into the layout record;
// "Borrador" switches colour off. A paper index of -1 keeps the stored one.
void GuardarSeleccion(const CasillasSeleccion& casillas, const MedidasSeleccion& medidas,
                      ConfCelda& conf);

// The leading whole number of a text (blanks before it and a sign allowed),
// 0 when it starts with none.
int EnteroInicial(std::string_view texto);

// The abbreviation filter: each abbreviation between commas stripped of the
// blanks around it, empty ones dropped, the list framed by commas
// ("A1, B2" gives ",A1,B2,"); "" when none is left.
std::string FiltroAbreviaturas(std::string_view texto);

// The run's options: the measures, the range, the filters (the department
// only on the teacher views 1 and 4) and "solo actual" on the single views.
OpcionesImpresion OpcionesDeSeleccion(const CasillasSeleccion& casillas,
                                      const MedidasSeleccion& medidas, int vista);

}  // namespace zel
