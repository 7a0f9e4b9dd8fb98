/*
 * Lays out one subject's week as a landscape report over horarioasig.dbf. The constructor works
 * out the day columns once and passes the same list to the page header and the detail band, so
 * headings, cells and rules share their positions. It then trims the filled bands to the page,
 * opens the table and makes it the report's cursor. The table has to be written beforehand, and it
 * stays in use until the destructor closes it.
 */
#include "printing/forms/FormHorarioPorAsig.h"

#include <algorithm>
#include <cmath>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/dbf/Database.h"
#include "platform/report/TextMetrics.h"
#include "storage/Configuracion.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

constexpr double kAltoCabecera = 75;
constexpr double kIzquierdaDias = 78;
constexpr double kDerechaDias = 1043;  // right edge of the last day column
constexpr double kAnchoMarco = 1045;

}  // namespace

// Six days share 1043 - 78 = 965 pixels: floor(965 / 6) = 160, so the columns start at 78, 238,
// 398 and so on, each 158 wide. The two pixels held back leave room for the rule between
// neighbours. More than seven days count as seven.
std::vector<ColumnaDia> ColumnasDias(int numDias) {
  if (numDias <= 5) return {{78, 192}, {272, 192}, {466, 192}, {660, 192}, {854, 189}};
  const int dias = std::min(numDias, 7);
  const double ancho = std::floor((kDerechaDias - kIzquierdaDias) / dias);
  std::vector<ColumnaDia> columnas;
  for (int d = 0; d < dias; ++d) columnas.push_back({kIzquierdaDias + d * ancho, ancho - 2});
  return columnas;
}

TFormHorarioPorAsig::TFormHorarioPorAsig(const std::string& carpeta, const std::string& nombreAsig,
                                         int maxSesionesCelda)
    : TFormListaFija(report::Orientation::Landscape) {
  const std::vector<ColumnaDia> dias = ColumnasDias(NumDias);
  Cabecera(nombreAsig, dias);
  Detalle(maxSesionesCelda, dias);
  // Only items already in the bands are cut, so this follows both Cabecera and Detalle.
  RecortarAlPapel();
  // The rows in the order they were written: by ascending N.
  (void)Tabla.open(dbf::Database(carpeta), "horarioasig");
  QR.cursor = &Tabla;
}

TFormHorarioPorAsig::~TFormHorarioPorAsig() { Tabla.close(); }

void TFormHorarioPorAsig::Cabecera(const std::string& nombreAsig,
                                   const std::vector<ColumnaDia>& dias) {
  QR.title = std::string(NomHorario) + " - " + nombreAsig;
  QR.pageHeader.height = kAltoCabecera;
  QR.pageHeader.addShape(0, kAltoCabecera - 1, QR.page.bodyWidth(), 1).name = "ReglaTitulo";
  const QFont fuente = FuenteArial(10);
  Texto(QR.pageHeader, "LabelTitulo", QR.title, 0, 0, FuenteArial(10, true));
  auto& fecha = QR.pageHeader.addSystemData(report::SystemDataKind::DateTime, "", 419, 2, 160,
                                            report::textHeight(fuente));
  fecha.name = "QRSysData1";
  fecha.font = fuente;
  Texto(QR.pageHeader, "QRLabel7", "Zelterra R12", 678, 1, fuente);
  Texto(QR.pageHeader, "LabelCentro", NombreCentro(), 1, 24, fuente, 600);
  // The design's headings stand a pixel or two off their columns.
  static const double kIzquierdaEncabezado[] = {79, 274, 463, 661, 855};
  for (std::size_t d = 0; d < dias.size(); ++d) {
    // The stored positions fit five columns only; a longer week takes each column's own edge plus
    // one pixel, which also keeps the index within the array.
    const double x = dias.size() == 5 ? kIzquierdaEncabezado[d] : dias[d].izquierda + 1;
    Texto(QR.pageHeader, "QRLabelDia" + std::to_string(d + 1), NombreDia(static_cast<int>(d)), x,
          54, fuente, dias[d].ancho);
  }
}

void TFormHorarioPorAsig::Detalle(int maxSesionesCelda, const std::vector<ColumnaDia>& dias) {
  const QFont fuenteHora = FuenteArial(8);
  const QFont fuenteDia = FuenteArial(6);
  // Rounded up to whole pixels and at least 10: a text height of 10.3 counts as 11, so a fullest
  // cell of four lines makes every row 44 high plus one for the frame.
  altoLinea_ = std::max(10.0, std::ceil(report::textHeight(fuenteDia)));
  // A row without sessions still shows its hour: one line at least, and as
  // high as the hour's label.
  const double alto = std::max(altoLinea_ * std::max(maxSesionesCelda, 1),
                               std::ceil(report::textHeight(fuenteHora)));
  QR.detail.height = alto + 1;
  report::Item& marco = QR.detail.addShape(0, 0, kAnchoMarco, alto + 1);
  marco.name = "MarcoFila";
  marco.fill = report::FillStyle::Clear;
  report::Item& hora = QR.detail.addMemo("Hora", 2, 0, 72, alto);
  hora.name = "ValorHora";
  hora.font = fuenteHora;
  QR.detail.addShape(74, 0, 1, alto + 1).name = "ReglaHora";
  for (std::size_t d = 0; d < dias.size(); ++d) {
    const std::string campo = "Dia" + std::to_string(d + 1);
    report::Item& celda = QR.detail.addMemo(campo, dias[d].izquierda, 0, dias[d].ancho, alto);
    celda.name = "Valor" + campo;
    celda.font = fuenteDia;
    // The last column gets no rule, as the frame already closes the row on its right.
    if (d + 1 < dias.size())
      QR.detail.addShape(dias[d].izquierda + dias[d].ancho, 0, 1, alto + 1).name = "Regla" + campo;
  }
}

}  // namespace zel
