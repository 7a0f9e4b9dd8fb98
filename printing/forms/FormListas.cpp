/*
 * Builds the list reports on one shared frame: settings dialog, page header, title and a detail
 * band whose cells come from a table or from a grid held in memory. The base constructor asks for
 * the paper first, because the layout depends on the page width; the derived constructors then set
 * the title and add their columns. Reports over a table borrow the caller's cursor and keep its
 * controls disabled until they are destroyed, so the cursor must outlive the form. Cancelling the
 * settings still gives a complete report, but Imprimir does not show it.
 */
#include "printing/forms/FormListas.h"

#include <QDialog>
#include <algorithm>

#include "model/Traduccion.h"
#include "platform/dbf/Cursor.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/forms/Preview.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/VistaImpresion.h"
#include "printing/forms/FormConfImp.h"
#include "storage/Configuracion.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

constexpr double kAltoCabecera = 75;
constexpr double kAltoDetalle = 20;
constexpr double kMargen = 10;  // millimetres, all four sides
constexpr double kXInicial = 5;
constexpr double kXFecha = 227;
constexpr double kXProducto = 342;
constexpr double kAnchoFecha = 110;
constexpr double kAnchoProducto = 120;
constexpr double kAnchoTitulo = 226;
constexpr double kHuecoCabecera = 8;  // between the title, the date and the product label

report::Orientation Girada(report::Orientation o) {
  return o == report::Orientation::Portrait ? report::Orientation::Landscape
                                            : report::Orientation::Portrait;
}

// The seam is built on this object, which shows the real dialogs and the real preview.
ServiciosListas serviciosPorDefecto;

QFont FuenteCabecera(bool negrita) {
  QFont fuente(QStringLiteral("Arial"), 8);
  fuente.setBold(negrita);
  return fuente;
}

}  // namespace

bool ServiciosListas::Configurar(TFormConfImp& dialogo) {
  return dialogo.exec() == QDialog::Accepted;
}

void ServiciosListas::VistaPrevia(report::Report& informe, QWidget* padre) {
  report::showPreview(informe, padre);
}

void ServiciosListas::ElegirAsignatura(QDialog& dialogo) { dialogo.exec(); }

Seam<ServiciosListas>& CosturaListas() {
  static Seam<ServiciosListas> costura{serviciosPorDefecto};
  return costura;
}

int PedirConfiguracion(report::PageSetup& pagina, QWidget* dueno) {
  // The settings start on A4 portrait at every print command.
  TFormConfImp dialogo(dueno);
  TraducirForm(&dialogo);
  dialogo.FijarIndices(0, 0);
  const int tag = CosturaListas().get().Configurar(dialogo) ? 1 : 0;
  // Applied after a cancel as well: TFormLista's constructor goes on to measure and lay out the
  // page, and only the tag stops the report from being shown.
  dialogo.AplicarA(pagina);
  return tag;
}

TFormLista::TFormLista(report::Orientation diseno, double altoTitulo, QWidget* dueno)
    : altoTitulo_(altoTitulo) {
  QR.page.paperWidth = 210;
  QR.page.paperLength = 297;
  QR.page.orientation = diseno;
  QR.page.marginLeft = QR.page.marginRight = kMargen;
  QR.page.marginTop = QR.page.marginBottom = kMargen;
  // Must come before anything that reads bodyWidth, since the answer may change both paper and
  // orientation.
  Tag = PedirConfiguracion(QR.page, dueno);
  QR.font = FuenteInforme(FuenteRejilla);
  // H and W are measured from the font just set; the column layout derives its heights and widths
  // from them, so a later change of font would leave them stale.
  H = report::textHeight(QR.font);
  W = report::textWidth(QR.font, QStringLiteral("O"));

  QR.pageHeader.height = kAltoCabecera;
  const double anchoCuerpo = QR.page.bodyWidth();
  QR.pageHeader.addShape(0, kAltoCabecera - 1, anchoCuerpo, 1).name = "ReglaTitulo";
  auto& centro = QR.pageHeader.addLabel(NombreCentro(), 1, 24, 400, 16);
  centro.name = "LabelCentro";
  centro.font = FuenteCabecera(false);
  auto& producto = QR.pageHeader.addLabel("Zelterra R12", kXProducto, 1, kAnchoProducto, 16);
  producto.name = "QRLabel7";
  producto.font = FuenteCabecera(false);
  auto& fecha = QR.pageHeader.addSystemData(report::SystemDataKind::DateTime, "", kXFecha, 2,
                                            kAnchoFecha, 16);
  fecha.name = "QRSysData1";
  fecha.font = FuenteCabecera(false);
  auto& titulo = QR.pageHeader.addLabel("", 0, altoTitulo_, kAnchoTitulo, 16);
  titulo.name = "LabelTitulo";
  titulo.font = FuenteCabecera(true);
  QR.detail.height = kAltoDetalle;
  // An empty source gives no page at all.
  QR.printWhenEmpty = false;
}

std::string TFormLista::Titulo() const {
  const report::Item* titulo = QR.pageHeader.find("LabelTitulo");
  return titulo != nullptr ? titulo->text : std::string();
}

// Sets the visible label and the report's own title together. The label starts from the wider of
// its default and the measured text, and ApartarDelTitulo then settles its final width against the
// date.
void TFormLista::PonerTitulo(const std::string& titulo) {
  if (report::Item* etiqueta = QR.pageHeader.find("LabelTitulo")) {
    etiqueta->text = titulo;
    etiqueta->width = std::max(kAnchoTitulo, report::textWidth(*etiqueta->font, titulo) + 4);
  }
  QR.title = titulo;
  ApartarDelTitulo();
}

void TFormLista::ApartarDelTitulo() {
  report::Item* titulo = QR.pageHeader.find("LabelTitulo");
  report::Item* fecha = QR.pageHeader.find("QRSysData1");
  report::Item* producto = QR.pageHeader.find("QRLabel7");
  if (titulo == nullptr || fecha == nullptr || producto == nullptr) return;
  // A long title pushes the date and the product label to its right; where
  // the page ends first, they keep to its right edge and the title gives way.
  const double ancho = QR.page.bodyWidth();
  const double texto = report::textWidth(titulo->font ? *titulo->font : QR.font, titulo->text);
  // With a body of 718 pixels, a title 300 wide moves the date by 300 + 8 - 227 = 81, to 308, and
  // the product label to 423. A title 600 wide would ask for 608, but the limit is 718 - 120 - 115
  // = 483, so the product label ends exactly at the page edge.
  const double desplazamiento = std::max(0.0, titulo->left + texto + kHuecoCabecera - kXFecha);
  const double maximo = ancho - kAnchoProducto - (kXProducto - kXFecha);
  // The outer maximum holds the date at its design position even when the page is so narrow that
  // the limit falls to the left of it.
  fecha->left = std::max(kXFecha, std::min(kXFecha + desplazamiento, maximo));
  producto->left = fecha->left + (kXProducto - kXFecha);
  // Even a short title is trimmed here: 227 - 8 leaves 219 pixels of the default 226.
  titulo->width = std::min(titulo->width, fecha->left - kHuecoCabecera - titulo->left);
}

report::Item& TFormLista::AnadirColumna(const std::string& campo, const std::string& titulo,
                                        double x, double ancho) {
  // The heading ends two pixels above the bottom of the header, just over the rule, so a larger
  // font grows upwards.
  QR.pageHeader.addLabel(titulo, x, kAltoCabecera - H - 2, ancho, H).name = "Titulo" + campo;
  QR.columnTitles.push_back(titulo);
  report::Item& valor = campo.empty() ? QR.detail.addLabel("", x, 2, ancho, H)
                                      : QR.detail.addField(campo, x, 2, ancho, H);
  valor.name = "Valor" + campo;
  return valor;
}

void TFormLista::ColocarColumnas(dbf::Cursor& tabla, const std::vector<ColumnaListado>& columnas,
                                 double anchoCaracter) {
  std::vector<double> anchos;
  double total = 0;
  const double anchoMaximo = QR.page.bodyWidth() - kXInicial;
  for (const auto& columna : columnas) {
    // Half a letter of slack keeps a heading from touching the next one when it sets the column's
    // width.
    const double titulo = report::textWidth(QR.font, columna.titulo) + W / 2;
    // A column wider than the page (a long name at a large font) gets the
    // page's width: its block is that column alone, and its heading and
    // values stay inside the page instead of running past its edge.
    anchos.push_back(std::min(std::max(columna.ancho * anchoCaracter, titulo), anchoMaximo));
    total += anchos.back();
  }
  // The page turns only if the other orientation takes every column at once. Otherwise the
  // planner's choice stands and the columns are split into blocks.
  if (kXInicial + total > QR.page.bodyWidth()) {
    report::PageSetup girada = QR.page;
    girada.orientation = Girada(QR.page.orientation);
    if (kXInicial + total <= girada.bodyWidth()) {
      QR.page.orientation = girada.orientation;
      // The rule and the header labels were placed for the old body width, so both have to be
      // adjusted after the turn.
      if (report::Item* regla = QR.pageHeader.find("ReglaTitulo"))
        regla->width = QR.page.bodyWidth();
      ApartarDelTitulo();
    }
  }
  bloques_.clear();
  double x = kXInicial;
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    // A column that would cross the right edge opens a new block at the left. On a body of 1000,
    // columns of 400, 400 and 300 start at 5 and 405; the third would end at 1105, so it begins
    // block two at 5. The test on x keeps a column already at the left edge from leaving an empty
    // block behind.
    if (bloques_.empty() || (x > kXInicial && x + anchos[i] > QR.page.bodyWidth())) {
      bloques_.emplace_back();
      x = kXInicial;
    }
    report::Item& valor = AnadirColumna(columnas[i].campo, columnas[i].titulo, x, anchos[i]);
    valor.cursor = &tabla;
    // AnadirColumna has just appended this column's heading, so it is the last item of the page
    // header. Adding another header item in between would put the wrong one in the block.
    bloques_.back().push_back(QR.pageHeader.items().back().get());
    bloques_.back().push_back(&valor);
    x += anchos[i];
  }
  QR.cursor = &tabla;
  if (bloques_.size() < 2) return;
  // Blocks: the report asks for its rows and walks the table once per block.
  QR.cursor = nullptr;
  // Every run starts over at the first block and the first row, so the same report can be produced
  // more than once.
  QR.beforePrint = [this](report::RunControl&) {
    bloque_ = 0;
    primeraFila_ = true;
    MostrarBloque(0);
  };
  // Walks the table from top to bottom once per block: 40 rows in two blocks give 80 detail rows.
  // The callback keeps a reference to the table and a pointer to this form, so both must live as
  // long as the report is used.
  QR.needData = [this, &tabla](report::RunControl& control) {
    if (primeraFila_) {
      primeraFila_ = false;
      tabla.first();
    } else {
      tabla.next();
    }
    if (!tabla.eof() && !tabla.isEmpty()) return true;
    // An empty table ends the report here; without that test it would move on through the
    // remaining blocks.
    if (bloque_ + 1 >= bloques_.size() || tabla.isEmpty()) return false;
    // The columns are switched before the page break, so the new page carries the headings of the
    // block it shows.
    MostrarBloque(++bloque_);
    control.newPage();
    tabla.first();
    return true;
  };
}

// Headings and value cells of all blocks overlap from the left edge, so exactly one block may be
// enabled at a time.
void TFormLista::MostrarBloque(std::size_t bloque) {
  for (std::size_t b = 0; b < bloques_.size(); ++b)
    for (report::Item* item : bloques_[b]) item->enabled = b == bloque;
}

void TFormLista::Imprimir(QWidget* padre) {
  if (Tag != 0) CosturaListas().get().VistaPrevia(QR, padre);
}

TFormListas::TFormListas(dbf::Cursor& tabla, FuenteListado fuente,
                         const std::vector<EntradaColumna>& lista, QWidget* dueno)
    : TFormLista(report::Orientation::Landscape, 0, dueno), tabla_(tabla) {
  PonerTitulo(TituloListado(fuente));
  // When the source has a hidden column list of its own, it takes precedence over the list passed
  // by the caller.
  const std::vector<EntradaColumna> ficticias = ColumnasFicticias(fuente);
  columnas_ = ColumnasListas(fuente, tabla_.fieldDefs(), ficticias.empty() ? lista : ficticias);
  ColocarColumnas(tabla_, columnas_, W - 2);
  // The grids over the table stay still while the report walks it.
  tabla_.disableControls();
  marca_ = tabla_.bookmark();
}

TFormListas::~TFormListas() {
  // The record is restored while the controls are still disabled, so the grids do not follow the
  // jump back.
  if (marca_ != dbf::kNoBookmark) tabla_.gotoBookmark(marca_);
  tabla_.enableControls();
}

TFormListasE::TFormListasE(dbf::Cursor& tabla, InformeProfes informe, int numDias, int numHoras,
                           QWidget* dueno)
    : TFormLista(report::Orientation::Landscape, 0, dueno), tabla_(tabla) {
  PonerTitulo(TituloListasE(informe));
  columnas_ = ColumnasListasE(informe, tabla_.fieldDefs(), numDias, numHoras);
  ColocarColumnas(tabla_, columnas_, W);
  tabla_.disableControls();
  marca_ = tabla_.bookmark();
}

TFormListasE::~TFormListasE() {
  // Same order as in TFormListas: first the record, then the controls.
  if (marca_ != dbf::kNoBookmark) tabla_.gotoBookmark(marca_);
  tabla_.enableControls();
}

TFormListasb::TFormListasb(std::vector<std::vector<std::string>> celdas,
                           const std::vector<int>& anchos, const std::string& titulo,
                           QWidget* dueno)
    : TFormLista(report::Orientation::Portrait, 3, dueno), celdas_(std::move(celdas)) {
  PonerTitulo(titulo);
  // Reads the member, because the parameter has already been moved from.
  ultimaFila_ = UltimaFilaListasb(celdas_);
  double x = kXInicial;
  for (std::size_t c = 0; c < anchos.size(); ++c) {
    // A grid column of zero or negative width still takes three pixels, so the columns after it
    // keep advancing.
    const double ancho = std::max(anchos[c], 3);
    const std::string encabezado =
        !celdas_.empty() && c < celdas_[0].size() ? celdas_[0][c] : std::string();
    valores_.push_back(&AnadirColumna({}, encabezado, x, ancho));
    x += ancho;
  }
  QR.beforePrint = [this](report::RunControl&) { fila_ = 0; };
  // Advances before the band prints, so fila_ runs from 1 to ultimaFila_ and the heading row 0 is
  // not repeated as data. With ultimaFila_ at 3, rows 1, 2 and 3 are printed and the next call
  // ends the report.
  QR.needData = [this](report::RunControl&) {
    if (fila_ >= ultimaFila_) return false;
    ++fila_;
    return true;
  };
  QR.detail.beforePrint = [this](report::Band&, report::RunControl&) {
    const auto& fila = celdas_[static_cast<std::size_t>(fila_)];
    // Cells missing from a short row are blanked; otherwise they would keep the text of the row
    // before.
    for (std::size_t c = 0; c < valores_.size(); ++c)
      valores_[c]->text = c < fila.size() ? fila[c] : std::string();
    return true;
  };
}

// Uses fixed column positions instead of ColocarColumnas, so this list neither turns the page nor
// splits into blocks.
TFormListasd::TFormListasd(dbf::Cursor& tabla, const std::string& clave, QWidget* dueno)
    : TFormLista(report::Orientation::Portrait, 3, dueno), tabla_(tabla) {
  PonerTitulo(TituloListasd(clave));
  tabla_.disableControls();
  QR.cursor = &tabla_;
  const QFont fuenteValor(QStringLiteral("Arial"), 7);
  const double altoValor = report::textHeight(fuenteValor);
  const std::vector<ColumnaListasd> columnas = ColumnasListasd();
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    const ColumnaListasd& columna = columnas[i];
    // A heading ends where the next one starts: in a large listing font a
    // long heading is cut there rather than printed over its neighbour.
    const double hueco = i + 1 < columnas.size()
                             ? columnas[i + 1].izquierdaEncabezado - columna.izquierdaEncabezado
                             : columna.anchoValor + 30.0;
    QR.pageHeader
        .addLabel(columna.encabezado, columna.izquierdaEncabezado, 56,
                  std::min(report::textWidth(QR.font, columna.encabezado) + 1, hueco), H)
        .name = std::string("Titulo") + columna.campo;
    QR.columnTitles.push_back(columna.encabezado);
    auto& valor =
        QR.detail.addField(columna.campo, columna.izquierdaValor, 0, columna.anchoValor, altoValor);
    valor.name = std::string("Valor") + columna.campo;
    valor.font = fuenteValor;
  }
}

TFormListasd::~TFormListasd() { tabla_.enableControls(); }

}  // namespace zel
