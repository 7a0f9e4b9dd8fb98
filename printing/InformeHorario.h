#pragma once
// The report of single timetables: one timetable after another, each a
// head (the page-header elements placed by the layout and the day names)
// followed by one row per shown hour (or half hour), an optional comment
// row and an optional list of the timetable's subjects.
//
// The report is laid out at run time in report pixels from the layout of
// the printed kind; every label and shape is made once by
// PrepararInformeHorario and only changes captions, colours, sizes and
// on/off states from row to row. Which records print follows the run's
// options, the first filter set winning: only the current timetable, a
// range of record numbers (both numbers given), a list of abbreviations,
// and for teachers a department. A record whose abbreviation is not a
// model entity prints its head and an empty timetable.
//
// When the week is wider than the page column, the days are cut into page
// parts: a timetable prints its head and rows with the days of the first
// part, then again with those of the next part, so that no day is dropped.
// Every part is kept in one piece: one that does not fit below the previous
// one starts a new page column (or page); one taller than a page is cut at
// an hour row and its head, with the day names, is printed again above the
// rows that continue it.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/Report.h"
#include "printing/CeldaImpresa.h"
#include "printing/HojasHorario.h"
#include "printing/OpcionesImpresion.h"
#include "printing/VistaImpresion.h"

namespace zel {

constexpr int MAX_LINEAS_CELDA = 20;

class TFormHorario {
 public:
  // Page set-up from the options (FormCreate). `vista` is 1, 2 or 3.
  TFormHorario(const VistaImpresion& vista, const OpcionesImpresion& opciones);
  TFormHorario(const TFormHorario&) = delete;
  TFormHorario& operator=(const TFormHorario&) = delete;

  // Builds the run-time objects from the view's layout; clamps its shown
  // hours and stores them back. False, after telling the planner, when not
  // one day column fits beside the hour column.
  [[nodiscard]] bool PrepararInformeHorario();
  report::Report& QR() { return qr_; }

  // Rows of the current timetable's subject list, its four columns filled.
  int ListaProfesoresHorario();
  const std::array<std::vector<std::string>, 4>& ColumnasLista() const { return lista_; }

  // The page-column width the objects are clipped to.
  double AnchoColumna() const { return anchoPagina_; }
  // Day columns of one page part, and the parts a week takes.
  int DiasPorParte() const { return diasPorParte_; }
  int NumPartes() const { return numPartes_; }

 private:
  report::Item& CrearEtiquetaQR(const std::string& caption, double left, double top, double width,
                                double height, int banda, double clip);
  report::Item& CrearFormaQR(double left, double top, double width, double height,
                             const QColor& brush, report::FillStyle estilo);
  void CrearCabecera();
  void ColocarCabecera();
  bool CabenDias();
  void CrearDias();
  void CrearObjetosDia(int pos);
  void MedirElementos();
  void RotularDias();
  double AltoHorario() const;
  void CrearLista();

  bool SiguienteRegistro(report::RunControl& run);
  void QRBeforePrint(report::RunControl& run);
  bool DetailBandBeforePrint(report::Band& band, report::RunControl& run);
  bool Filtrar(const RegistroEntidad& r) const;
  void RellenarCabecera(const RegistroEntidad& r);
  bool SubDetailBandNeedData(report::RunControl& run);
  bool SubDetailBandBeforePrint(report::Band& band, report::RunControl& run);
  void FilaComentario(report::Band& band);
  void FilaLista(report::Band& band);
  void FilaHorario(report::Band& band, report::RunControl& run);
  double AltoFila(int media) const;
  void RestablecerLinea(int pos, int r);
  void AjustarTextosLinea(int pos, int r);
  void MedirLista();
  int LineasAjustadas(int media) const;
  int SesionesQueEmpiezan(int dia, int media) const;

  VistaImpresion vista_;
  OpcionesImpresion opciones_;
  ConfCelda* conf_;
  const HorarioEntidad* entidades_;
  report::Report qr_;
  report::SubDetail* sub_ = nullptr;

  // Head components.
  report::Item* labZelterra_ = nullptr;
  report::Item* labCentro_ = nullptr;
  report::Item* labTitulo_ = nullptr;
  report::Item* sysPagina_ = nullptr;
  report::Item* sysNumero_ = nullptr;
  report::Item* exprAbrev_ = nullptr;
  report::Item* exprNombre_ = nullptr;
  report::Item* exprTNCG_ = nullptr;
  report::Item* labDepart_ = nullptr;
  report::Item* labTutor_ = nullptr;
  report::Item* labelHora_ = nullptr;
  report::Item* memoComent_ = nullptr;

  // Run-time objects per day column of a page part.
  std::array<report::Item*, DIAS_SEMANA> dias_{};
  std::array<report::Item*, DIAS_SEMANA> marcos_{};
  std::array<std::array<LineaImpresa, MAX_LINEAS_CELDA>, DIAS_SEMANA> lineas_{};
  // The box each item label of a line may write in (its layout rectangle
  // widened with the day column, down to the next item below it or the
  // line's foot), and its font at full size.
  struct CajaElemento {
    double Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;
    QFont Fuente;
  };
  std::array<CajaElemento, ELEMENTOS_CELDA> cajas_{};
  std::vector<std::pair<report::Item*, double>> izquierdasCabecera_;
  std::array<report::Item*, 4> etiquetasLista_{};
  std::array<double, 4> xLista_{}, anchoLista4_{};
  std::array<std::vector<std::string>, 4> lista_;

  // Metrics, report pixels.
  double anchoPagina_ = 0, altoLista_ = 0, anchoLista_ = 0, altoFila0_ = 0, altoColumna0_ = 0;
  double anchoCelda_ = 0, altoLinea_ = 0, anchoHoras_ = 0;
  // The layout's own cell width (its items included) and how much wider
  // the printed day column draws it.
  double anchoDiseno_ = 0, escala_ = 1;
  int lineasPorCelda_ = 1;
  int desde_ = 1, hasta_ = 1;
  int diasPorParte_ = 1, numPartes_ = 1;

  // Run state.
  int registro_ = -1;
  int parte_ = 0;
  int ContadorHorarios = 0;
  int FilaInforme = 0;
  int FilasLista = 0;
  bool ImprimirEntidad = false;
  int LineasFila = 1;
  int entidad_ = -1;
  InstantaneaDia InstantaneaDia_{};
  // Each printed timetable as a table, for the table savers.
  HojasHorario hojas_;
};

}  // namespace zel
