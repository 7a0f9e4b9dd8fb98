/*
 * Builds the printed lists on top of one base form, which fixes an A4 page, lets the user change
 * it in a dialog and lays out the page header. Three derived forms hand the report a table cursor
 * to walk; the fourth feeds it rows of a grid in memory through callbacks. The dialog already runs
 * inside the base constructor and its answer stays in Tag, so a cancelled form is still built in
 * full and Imprimir merely shows nothing. Dialogs and preview are reached through one shared
 * service object.
 */
#include "printing/FormListas.h"

#include <QDialog>
#include <algorithm>

#include "model/Traduccion.h"
#include "platform/dbf/Cursor.h"
#include "platform/report/Preview.h"
#include "platform/report/TextMetrics.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/FormConfImp.h"
#include "printing/VistaImpresion.h"
#include "storage/Configuracion.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

constexpr double kAltoCabecera = 75;
constexpr double kAltoDetalle = 20;
constexpr double kMargen = 10;  // millimetres, all four sides
constexpr double kXInicial = 5;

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

// The one instance is made at the first call. PedirConfiguracion and Imprimir ask it for the
// dialog and the preview on every use, so a service put in its place takes effect at the next
// call.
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
  // Runs after a cancel too: the page takes the dialog's settings either way, and only the
  // returned 0 tells the caller not to print.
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
  Tag = PedirConfiguracion(QR.page, dueno);
  QR.font = FuenteInforme(FuenteRejilla);
  // H and W are the letter height and width that the derived forms turn into column sizes, so the
  // listing font has to be set before them.
  H = report::textHeight(QR.font);
  W = report::textWidth(QR.font, QStringLiteral("O"));

  QR.pageHeader.height = kAltoCabecera;
  // Read after the dialog has settled paper and orientation, so that the rule under the header
  // spans the body of the page really chosen.
  const double anchoCuerpo = QR.page.bodyWidth();
  QR.pageHeader.addShape(0, kAltoCabecera - 1, anchoCuerpo, 1).name = "ReglaTitulo";
  auto& centro = QR.pageHeader.addLabel(NombreCentro(), 1, 24, 400, 16);
  centro.name = "LabelCentro";
  centro.font = FuenteCabecera(false);
  auto& producto = QR.pageHeader.addLabel("ZelTerra R12", 342, 1, 120, 16);
  producto.name = "QRLabel7";
  producto.font = FuenteCabecera(false);
  auto& fecha = QR.pageHeader.addSystemData(report::SystemDataKind::DateTime, "", 227, 2, 110, 16);
  fecha.name = "QRSysData1";
  fecha.font = FuenteCabecera(false);
  // altoTitulo_ is the label's top, not its height: 0 for the two landscape cursor lists, 3 for
  // the two portrait lists.
  auto& titulo = QR.pageHeader.addLabel("", 0, altoTitulo_, 226, 16);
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

// The width only grows: it starts at 226, and a short title set after a long one keeps the wider
// label. The report's own title is set along with the label.
void TFormLista::PonerTitulo(const std::string& titulo) {
  if (report::Item* etiqueta = QR.pageHeader.find("LabelTitulo")) {
    etiqueta->text = titulo;
    // The title may be longer than the room before the date: it then runs
    // under the date rather than being cut.
    etiqueta->width = std::max(etiqueta->width, report::textWidth(*etiqueta->font, titulo) + 4);
  }
  QR.title = titulo;
}

// Adds a heading to the page header, its foot 2 above the header's end, and a value to the detail
// band at the same left and width. With an empty campo the value is a plain label bound to no
// field, and the caller has to write its text for every row, as TFormListasb does through the
// returned reference.
report::Item& TFormLista::AnadirColumna(const std::string& campo, const std::string& titulo,
                                        double x, double ancho) {
  QR.pageHeader.addLabel(titulo, x, kAltoCabecera - H - 2, ancho, H).name = "Titulo" + campo;
  QR.columnTitles.push_back(titulo);
  report::Item& valor = campo.empty() ? QR.detail.addLabel("", x, 2, ancho, H)
                                      : QR.detail.addField(campo, x, 2, ancho, H);
  valor.name = "Valor" + campo;
  return valor;
}

void TFormLista::Imprimir(QWidget* padre) {
  if (Tag != 0) CosturaListas().get().VistaPrevia(QR, padre);
}

TFormListas::TFormListas(dbf::Cursor& tabla, FuenteListado fuente,
                         const std::vector<EntradaColumna>& lista, QWidget* dueno)
    : TFormLista(report::Orientation::Landscape, 0, dueno), tabla_(tabla) {
  PonerTitulo(TituloListado(fuente));
  QR.cursor = &tabla_;
  const std::vector<EntradaColumna> ficticias = ColumnasFicticias(fuente);
  // When the source has made-up columns of its own they replace the caller's list altogether; the
  // two are never mixed.
  columnas_ = ColumnasListas(fuente, tabla_.fieldDefs(), ficticias.empty() ? lista : ficticias);
  double x = kXInicial;
  for (const auto& columna : columnas_) {
    // A column's ancho is multiplied by W - 2, not by W: an ancho of 10 with W = 9 takes 70.
    // Columns follow one another from kXInicial without a gap.
    const double ancho = columna.ancho * (W - 2);
    AnadirColumna(columna.campo, columna.titulo, x, ancho);
    x += ancho;
  }
  // The grids over the table stay still while the report walks it.
  tabla_.disableControls();
  // The row the user was on, kept because the report moves this same cursor; the destructor goes
  // back to it.
  marca_ = tabla_.bookmark();
}

TFormListas::~TFormListas() {
  // The row is restored while the controls are still off, so the grids wake up on the row they
  // showed before.
  if (marca_ != dbf::kNoBookmark) tabla_.gotoBookmark(marca_);
  tabla_.enableControls();
}

TFormListasE::TFormListasE(dbf::Cursor& tabla, InformeProfes informe, int numDias, int numHoras,
                           QWidget* dueno)
    : TFormLista(report::Orientation::Landscape, 0, dueno), tabla_(tabla) {
  PonerTitulo(TituloListasE(informe));
  QR.cursor = &tabla_;
  columnas_ = ColumnasListasE(informe, tabla_.fieldDefs(), numDias, numHoras);
  double x = kXInicial;
  for (const auto& columna : columnas_) {
    const double ancho = columna.ancho * W;
    AnadirColumna(columna.campo, columna.titulo, x, ancho);
    x += ancho;
  }
  tabla_.disableControls();
  marca_ = tabla_.bookmark();
}

TFormListasE::~TFormListasE() {
  if (marca_ != dbf::kNoBookmark) tabla_.gotoBookmark(marca_);
  tabla_.enableControls();
}

// Row 0 of celdas holds the headings and the data starts at row 1. The number of columns is that
// of anchos; a heading or cell missing from a shorter row prints empty. The callbacks keep this
// and valores_ keeps item addresses, so the form must stay where it was built.
TFormListasb::TFormListasb(std::vector<std::vector<std::string>> celdas,
                           const std::vector<int>& anchos, const std::string& titulo,
                           QWidget* dueno)
    : TFormLista(report::Orientation::Portrait, 3, dueno), celdas_(std::move(celdas)) {
  PonerTitulo(titulo);
  ultimaFila_ = UltimaFilaListasb(celdas_);
  double x = kXInicial;
  for (std::size_t c = 0; c < anchos.size(); ++c) {
    const double ancho = std::max(anchos[c], 3);
    const std::string encabezado =
        !celdas_.empty() && c < celdas_[0].size() ? celdas_[0][c] : std::string();
    valores_.push_back(&AnadirColumna({}, encabezado, x, ancho));
    x += ancho;
  }
  // Back to the heading row at the start of each run, so the same form can be laid out more than
  // once.
  QR.beforePrint = [this](report::RunControl&) { fila_ = 0; };
  QR.needData = [this](report::RunControl&) {
    // The index moves before the row prints: with ultimaFila_ = 3 the calls give rows 1, 2 and 3,
    // and the fourth call ends the report.
    if (fila_ >= ultimaFila_) return false;
    ++fila_;
    return true;
  };
  QR.detail.beforePrint = [this](report::Band&, report::RunControl&) {
    const auto& fila = celdas_[static_cast<std::size_t>(fila_)];
    for (std::size_t c = 0; c < valores_.size(); ++c)
      valores_[c]->text = c < fila.size() ? fila[c] : std::string();
    return true;
  };
}

TFormListasd::TFormListasd(dbf::Cursor& tabla, const std::string& clave, QWidget* dueno)
    : TFormLista(report::Orientation::Portrait, 3, dueno), tabla_(tabla) {
  PonerTitulo(TituloListasd(clave));
  tabla_.disableControls();
  QR.cursor = &tabla_;
  // Values use this fixed font, while the headings follow the listing font chosen in the settings;
  // hence the two separate heights, altoValor and H.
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
