#pragma once
// The week of one subject on paper (TFormHorarioPorAsig): one framed band
// per row of horarioasig.dbf, the hour's label at the left and a column per
// day of the week with the lines of that day and hour. A fixed design on A4
// landscape that asks no print settings. A week of six or seven days gets
// a column for Saturday and Sunday too, narrower so that all fit the page.

#include <string>
#include <vector>

#include "platform/dbf/Cursor.h"
#include "printing/forms/FormListaFija.h"

namespace zel {

// The left edge and width of the day columns of a week of `numDias` days, in
// report pixels: the five columns of the design for up to five days, and
// the same room shared evenly by six or seven.
struct ColumnaDia {
  double izquierda;
  double ancho;
};
std::vector<ColumnaDia> ColumnasDias(int numDias);

class TFormHorarioPorAsig : public TFormListaFija {
 public:
  // Opens horarioasig.dbf in `carpeta`; `nombreAsig` is the subject's full
  // name for the title, `maxSesionesCelda` the most lines of one cell.
  TFormHorarioPorAsig(const std::string& carpeta, const std::string& nombreAsig,
                      int maxSesionesCelda);
  ~TFormHorarioPorAsig() override;

  // The height of one line of a day cell.
  double AltoLinea() const { return altoLinea_; }

  dbf::Cursor Tabla;

 private:
  void Cabecera(const std::string& nombreAsig, const std::vector<ColumnaDia>& dias);
  void Detalle(int maxSesionesCelda, const std::vector<ColumnaDia>& dias);

  double altoLinea_ = 10;
};

}  // namespace zel
