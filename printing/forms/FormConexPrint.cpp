/*
 * Builds the printed list of connections: a page header, a master band for each row of conex.DBF
 * and a sub-detail band with the matching rows of asig.DBF. The constructor takes the page
 * settings first, lays out the bands from one column table and then opens the tables. Before a
 * master band prints, its hook looks the connection up in the model's table, rewrites the heading
 * and switches the index of Table2, so that the lines that follow are found by the right number.
 */
#include "printing/forms/FormConexPrint.h"

#include <algorithm>
#include <iterator>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/report/TextMetrics.h"
#include "printing/forms/FormListas.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

constexpr double kAltoCabecera = 76;
constexpr double kAltoMaestro = 55;
constexpr double kAltoLinea = 25;
constexpr double kArribaValores = 4;

// One column of the member lines: heading (pieces translated and joined)
// and value. A zero value width sizes the value to the room up to the next
// column.
struct ColumnaConexion {
  // A null key prints the Spanish text as it stands, without going through Traducir.
  const char* clave1;
  const char* espanol1;
  const char* clave2;
  const char* espanol2;
  double xEncabezado;
  const char* campo;
  double xValor;
  double anchoValor;
};

// Headings and values both walk this table, so adding or moving a column changes the two bands
// together. The last entry must keep a non-zero width, because a zero makes Lineas read the entry
// after it.
constexpr ColumnaConexion kColumnas[] = {
    {"SNum", "N\xBA", nullptr, nullptr, 3, "N", 1, 48},
    {"SAsig", "Asig", nullptr, nullptr, 54, "ASIG", 52, 35},
    {"SGrup", "Grup", nullptr, nullptr, 93, "GRUP", 91, 37},
    {"SProf", "Prof", nullptr, nullptr, 132, "PROF", 130, 36},
    {"SAula", "Aula", nullptr, nullptr, 171, "AULA0", 171, 0},
    {nullptr, "NALUM", nullptr, nullptr, 329, "NALUM", 326, 29},
    {nullptr, "N\xBAH", nullptr, nullptr, 368, "NHORAS", 365, 22},
    {"SSesiones", "Sesiones", nullptr, nullptr, 400, "SESI", 397, 77},
    {nullptr, "TIPO", nullptr, nullptr, 477, "TIPO", 475, 14},
    {"SCon", "Con", nullptr, nullptr, 495, "NCON", 496, 33},
    {"SCon", "Con", "SFlex", "Flex", 535, "NCONFLEX", 536, 33},
    {"SNiv", "Niv", "SCon", "Con", 583, "NIVELCON", 584, 33},
    {"SSesiones", "Sesiones", nullptr, nullptr, 631, "SESICON", 631, 76},
};

// The null text is tested first: a heading of one piece has no second text, and building a
// std::string from a null pointer is undefined.
std::string Pieza(const char* clave, const char* espanol) {
  if (espanol == nullptr) return {};
  return clave != nullptr ? Traducir(clave, espanol) : std::string(espanol);
}

// The connection number of a row's ABREV: 1 to 999, or 0 for anything else
// (blank, letters, out of range).
int NumeroConexion(const std::string& abrev) {
  const auto inicio = abrev.find_first_not_of(' ');
  const auto fin = abrev.find_last_not_of(' ');
  // At most four characters may remain between the outer blanks, which also keeps the sum below
  // from overflowing. " 005 " gives 5; "1000" passes here but fails the range test at the end.
  if (inicio == std::string::npos || fin - inicio >= 4) return 0;
  int n = 0;
  for (std::size_t i = inicio; i <= fin; ++i) {
    if (abrev[i] < '0' || abrev[i] > '9') return 0;
    n = n * 10 + (abrev[i] - '0');
  }
  return n >= 1 && n <= 999 ? n : 0;
}

}  // namespace

bool ConexionListadaFlexible(const std::string& abrev) {
  const int n = NumeroConexion(abrev);
  // Both tests come before the lookup, since 0 means no usable number and the table may not be
  // allocated.
  if (n == 0 || Conexiones == nullptr) return false;
  return Conexiones[n].TipoConexion != 0;
}

std::string EncabezadoConexion(bool flexible) {
  const std::string nombre = flexible ? Traducir("SConexionFlex", "Conexi\xF3n flexible")
                                      : Traducir("SConexion", "Conexi\xF3n");
  return nombre + " n\xBA:";
}

TFormConexPrint::TFormConexPrint(const dbf::Database& base, QWidget* dueno)
    : TFormListaFija(report::Orientation::Portrait) {
  // The settings must be in QR.page before the layout, because the rule under the master band
  // takes its width from the page.
  Tag = PedirConfiguracion(QR.page, dueno);
  QR.title = Traducir("SConexiones", "Conexi\xF3nes");

  QR.pageHeader.height = kAltoCabecera;
  Texto(QR.pageHeader, "QRLabel1", QR.title, 0, 3, FuenteArial(8, true));
  auto& fecha = QR.pageHeader.addSystemData(report::SystemDataKind::Date, "", 341, 3, 75, 14);
  fecha.name = "QRSysData1";
  Texto(QR.pageHeader, "QRLabel7", "Zelterra R12", 606, 4, FuenteArial(8));
  report::Item& centro = Texto(QR.pageHeader, "QRLabel3", "", 1, 29, FuenteArial(8), 500);
  // The centre's name is fetched when the report runs, not when the form is built. The hook holds
  // a reference to the item, so that item must stay in the header band.
  QR.beforePrint = [&centro](report::RunControl&) { centro.text = NombreCentro(); };

  // The connection: its heading and number, the column headings below, a
  // rule under them.
  QR.detail.height = kAltoMaestro;
  QR.detail.addShape(0, kAltoMaestro - 1, QR.page.bodyWidth(), 1).name = "ReglaAbajo";
  const QFont negrita = FuenteArial(9, true);
  encabezado_ = &Texto(QR.detail, "QRLabel2", EncabezadoConexion(false), 6, 11, negrita);
  Campo(QR.detail, "ABREV", 148, 11, report::textWidth(negrita, std::string_view("0000")) + 2,
        negrita);
  Encabezados();
  Lineas();
  RecortarAlPapel();

  (void)Table1.open(base, "conex.DBF");
  (void)Table2.open(base, "asig.DBF");
  (void)Table2.setIndex("NCON");
  QR.cursor = &Table1;
  // Each connection chooses the number its lines are found by; the lines
  // are then selected under that index (the sub-detail follows the band).
  QR.detail.beforePrint = [this, negrita](report::Band&, report::RunControl&) {
    const bool flexible = ConexionListadaFlexible(Table1.fieldAsString("ABREV"));
    encabezado_->text = EncabezadoConexion(flexible);
    // The flexible heading is longer, so the width is measured again for each connection.
    encabezado_->width = report::textWidth(negrita, encabezado_->text) + 2;
    (void)Table2.setIndex(flexible ? "NCONFLEX" : "NCON");
    return true;
  };
}

TFormConexPrint::~TFormConexPrint() {
  Table1.close();
  Table2.close();
}

void TFormConexPrint::Encabezados() {
  for (std::size_t i = 0; i < std::size(kColumnas); ++i) {
    const ColumnaConexion& columna = kColumnas[i];
    const std::string texto =
        Pieza(columna.clave1, columna.espanol1) + Pieza(columna.clave2, columna.espanol2);
    const std::string nombre = "Encabezado" + std::to_string(i);
    // Heading and value of the first column are right-aligned to the same edge: 3 + 46 here and 1
    // + 48 in the lines both end at 49.
    if (i == 0) {
      Texto(QR.detail, nombre, texto, columna.xEncabezado, 35, FuenteArial(8), 46).alignment =
          report::HAlign::Right;
      continue;
    }
    // The room for a heading runs to the start of the next one, for example 93 - 54 = 39 for
    // "Asig"; the last has no neighbour and gets 200.
    const double hueco =
        i + 1 < std::size(kColumnas) ? kColumnas[i + 1].xEncabezado - columna.xEncabezado : 200.0;
    Encabezado(QR.detail, nombre, texto, columna.xEncabezado, 36, hueco);
  }
}

void TFormConexPrint::Lineas() {
  report::SubDetail& lineas = QR.addSubDetail();
  lineas.cursor = &Table2;
  lineas.masterField = "ABREV";
  lineas.band.height = kAltoLinea;
  const QFont fuente = FuenteArial(8);
  for (std::size_t i = 0; i < std::size(kColumnas); ++i) {
    const ColumnaConexion& columna = kColumnas[i];
    // Only AULA0 has no width of its own: 326 - 171 - 2 leaves it 153, with a gap of 2 before
    // NALUM.
    const double ancho =
        columna.anchoValor > 0 ? columna.anchoValor : kColumnas[i + 1].xValor - columna.xValor - 2;
    report::Item& valor =
        Campo(lineas.band, columna.campo, columna.xValor, kArribaValores, ancho, fuente);
    if (i == 0) valor.alignment = report::HAlign::Right;
  }
}

}  // namespace zel
