#pragma once
// The report of all timetables of a kind in one table: one row per entity
// of the view's list, in the view's order, with the entity's name in a
// first column and one column per shown hour of every day. When the week
// does not fit the page width the hour columns are cut into page parts:
// every row is printed with the columns of the first part, then again, from
// a new page, with those of the next part, and so on.
//
// Each hour cell is one frame, or with half hours two frames, one per
// half-hour part; an hour whose two halves hold the same session lines and
// no second free text is one frame written in its first part.

#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "printing/CeldaImpresa.h"
#include "printing/HojasHorario.h"
#include "printing/OpcionesImpresion.h"
#include "printing/VistaImpresion.h"

namespace zel {

class TFormHorarios {
 public:
  // Page set-up from the options (FormCreate). `vista` is 4, 5 or 6.
  TFormHorarios(const VistaImpresion& vista, const OpcionesImpresion& opciones);
  TFormHorarios(const TFormHorarios&) = delete;
  TFormHorarios& operator=(const TFormHorarios&) = delete;

  // Builds the run-time objects from the view's layout, clamping its shown
  // hours into the record. False, after telling the planner, when not one
  // hour column fits beside the name column.
  [[nodiscard]] bool ConstruirCuadricula();
  report::Report& QR() { return qr_; }

  int ColumnasPorParte() const { return columnasPorParte_; }
  int NumPartesHorarios() const { return numPartes_; }
  double AnchoNombres() const { return anchoNombres_; }
  double AnchoHora() const { return anchoHora_; }

  // Captions, widths and on/off states of the day and hour headings for the
  // page part being printed.
  void ActualizarCabeceraHorarios();

 private:
  struct Columna {
    report::Item* Dia = nullptr;
    report::Item* Hora = nullptr;
    report::Item* Marco1 = nullptr;
    report::Item* Marco2 = nullptr;
    std::vector<LineaImpresa> Lineas;
  };

  report::Item& CrearEtiquetaQRTodos(const std::string& caption, double left, double top,
                                     double width, double height);
  report::Item& CrearFormaQRTodos(double left, double top, double width, double height,
                                  const QColor& brush, report::FillStyle estilo);
  void ColocarCabecera();
  void CrearColumna(int c);
  bool Filtrar(int entidad) const;
  bool DetailBandBeforePrint(report::Band& band, report::RunControl& run);
  void LlenarColumna(report::Band& band, int pos, int entidad);

  VistaImpresion vista_;
  OpcionesImpresion opciones_;
  ConfCelda* conf_;
  const HorarioEntidad* entidades_;
  report::Report qr_;

  report::Item* labZelterra_ = nullptr;
  report::Item* labCentro_ = nullptr;
  report::Item* labTitulo_ = nullptr;
  report::Item* sysPagina_ = nullptr;
  report::Item* labNombreST_ = nullptr;
  std::vector<Columna> columnas_;

  double altoColumna0_ = 0, altoFila0_ = 0, altoFila_ = 0, anchoHora_ = 0, anchoNombres_ = 0;
  int horasMostradas_ = 1, desde_ = 1;
  int columnasPorParte_ = 0, numPartes_ = 0;
  int lineasPorCelda_ = 1;

  int ContadorHorarios = 0;
  int FilaHorarios = -1;
  int ParteHorarios = 0;
  int LineasMitad1 = 0, LineasMitad2 = 0;
  InstantaneaDia InstantaneaDia_{};
  // Each printed timetable as a table for the table savers, and the sheet
  // of each row position (-1 before its first part).
  HojasHorario hojas_;
  std::vector<int> hojaDeFila_;
};

}  // namespace zel
