/*
 * Prints groups, rooms or teachers, each followed by its lines of asig.DBF. The entity chooses the
 * master file, the index its lines are found by and the title; the layout of the lines is the same
 * for all three. Two columns have no field of their own and are filled by a hook before each line
 * prints: the subject's name, looked up in Table3, and the rooms, joined from five fields. The
 * constructor takes the page settings before the layout, which depends on the page's width, and
 * opens the tables last.
 */
#include "printing/forms/FormEstructPr.h"

#include <algorithm>
#include <iterator>

#include "model/Traduccion.h"
#include "platform/report/TextMetrics.h"
#include "printing/ColumnasListas.h"
#include "printing/forms/FormListas.h"
#include "storage/NombreCentro.h"

namespace zel {

namespace {

constexpr double kAltoCabecera = 59;
constexpr double kAltoMaestro = 45;
constexpr double kAltoLinea = 24;
constexpr double kArribaEncabezados = 27;
constexpr double kArribaValores = 4;

// One column of the lines: its heading in the master band and its value in
// the sub-detail band. A heading with a key is translated; `campo` empty
// marks the two values the lines' hook fills (the subject's name, the rooms).
struct ColumnaEstructura {
  // Null for a heading that is not translated by a key of its own.
  const char* clave;
  const char* espanol;
  double xEncabezado;
  // Never null, only empty: Lineas reads its first character without a null test.
  const char* campo;
  double xValor;
  double anchoValor;
  bool derecha;
};

// "SSesiones" and "SCon" are joined for the last heading, below.
constexpr ColumnaEstructura kColumnas[] = {
    {"SNum", "N\xBA", 3, "N", 1, 29, true},
    {"SAsig", "Asig.", 35, "", 34, 191, false},
    {"SGrupo", "Grupo", 229, "GRUP", 229, 90, false},
    {"SProf", "Prof.", 326, "PROF", 327, 90, false},
    {"SAula", "Aula", 428, "", 429, 180, false},
    {nullptr, "N\xBAH", 614, "NHORAS", 616, 20, false},
    {"SSesiones", "Sesiones", 639, "SESI", 638, 78, false},
    {nullptr, "NALUM", 762, "NALUM", 761, 21, false},
    {nullptr, "TIPO", 787, "TIPO", 787, 13, false},
    {nullptr, "NCon", 801, "NCON", 802, 31, false},
    {nullptr, "NConFlex", 834, "NCONFLEX", 835, 31, false},
    {"SNivel", "Nivel", 879, "NIVELCON", 880, 31, false},
    {nullptr, "", 925, "SESICON", 925, 67, false},
};

struct Maestro {
  const char* archivo;
  const char* indiceLineas;
  FuenteListado listado;  // gives the title
};

// Teachers are the fallback: their case only leaves the switch, so a value outside the enumeration
// also gets the teachers' file.
Maestro MaestroDe(EntidadEstructura entidad) {
  switch (entidad) {
    case EntidadEstructura::Grupos:
      return {"Grup.dbf", "GRUP", FuenteListado::Grup};
    case EntidadEstructura::Aulas:
      return {"Aula.dbf", "AULA0", FuenteListado::Aula};
    case EntidadEstructura::Profes:
      break;
  }
  return {"Prof.dbf", "PROF", FuenteListado::Prof};
}

std::string TextoEncabezado(const ColumnaEstructura& columna) {
  if (columna.clave != nullptr) return Traducir(columna.clave, columna.espanol);
  // An entry with neither key nor text is the joined heading, which cannot sit in the table
  // because it needs two translations.
  if (*columna.espanol != '\0') return columna.espanol;
  return Traducir("SSesiones", "Sesiones") + Traducir("SCon", "Con");
}

}  // namespace

// Joins the rooms of the current row with single blanks and skips empty fields, so "A1", "", "B2"
// gives "A1 B2" without a double gap. A row with no rooms gives an empty text.
std::string AulasDeLinea(dbf::Cursor& asig) {
  std::string aulas;
  for (const char* campo : {"AULA0", "AULA1", "AULA2", "AULA3", "AULA4"}) {
    const std::string aula = asig.fieldAsString(campo);
    if (aula.empty()) continue;
    if (!aulas.empty()) aulas += ' ';
    aulas += aula;
  }
  return aulas;
}

TFormEstructPr::TFormEstructPr(const dbf::Database& base, EntidadEstructura entidad, QWidget* dueno)
    : TFormListaFija(report::Orientation::Portrait) {
  Tag = PedirConfiguracion(QR.page, dueno);
  const Maestro maestro = MaestroDe(entidad);
  QR.title = TituloListado(maestro.listado);

  QR.pageHeader.height = kAltoCabecera;
  Texto(QR.pageHeader, "LabelTitulo", QR.title, 0, 3, FuenteArial(8, true));
  auto& fecha = QR.pageHeader.addSystemData(report::SystemDataKind::Date, "", 341, 3, 75, 14);
  fecha.name = "QRSysData1";
  auto& hora = QR.pageHeader.addSystemData(report::SystemDataKind::Time, "", 418, 3, 75, 14);
  hora.name = "QRSysData2";
  Texto(QR.pageHeader, "QRLabel7", "Zelterra R12", 606, 4, FuenteArial(8));
  report::Item& centro = Texto(QR.pageHeader, "QRLabel3", "", 1, 29, FuenteArial(8), 500);
  // Read when the report runs, so the header shows the name valid at that moment. The captured
  // reference needs the item to remain in the header band.
  QR.beforePrint = [&centro](report::RunControl&) { centro.text = NombreCentro(); };

  // The master: its abbreviation and its name between two rules, then the
  // headings of its lines.
  QR.detail.height = kAltoMaestro;
  const double ancho = QR.page.bodyWidth();
  QR.detail.addShape(0, 0, ancho, 1).name = "ReglaArriba";
  QR.detail.addShape(0, kAltoMaestro - 1, ancho, 1).name = "ReglaAbajo";
  Campo(QR.detail, "ABREV", 8, 8, 130, FuenteArial(9, true));
  const QFont fuenteNombre = FuenteArial(9, true);
  // A group is identified by four fields joined with two blanks between them, which takes an
  // expression; rooms and teachers print their NOMBRE field. Both forms share position and size,
  // so the rest of the band does not depend on the entity.
  report::Item& nombre =
      entidad == EntidadEstructura::Grupos
          ? QR.detail.addExpression("TURNO+'  '+NIVEL+'  '+CURSO+'  '+GRUPO", 144, 8, 600,
                                    report::textHeight(fuenteNombre))
          : QR.detail.addField("NOMBRE", 144, 8, 600, report::textHeight(fuenteNombre));
  nombre.name = "NombreMaestro";
  nombre.font = fuenteNombre;
  Encabezados();
  Lineas();
  RecortarAlPapel();

  // The work tables as they lie on disk; a table that cannot be opened
  // leaves its cursor closed, and the layout says so.
  (void)Table1.open(base, maestro.archivo);
  (void)Table2.open(base, "asig.DBF");
  (void)Table2.setIndex(maestro.indiceLineas);
  (void)Table3.open(base, "NomAsg.DBF");
  (void)Table3.setIndex("ABREV");
  QR.cursor = &Table1;
}

TFormEstructPr::~TFormEstructPr() {
  Table1.close();
  Table2.close();
  Table3.close();
}

void TFormEstructPr::Encabezados() {
  for (std::size_t i = 0; i < std::size(kColumnas); ++i) {
    const ColumnaEstructura& columna = kColumnas[i];
    const std::string nombre = "Encabezado" + std::to_string(i);
    // The number column is right-aligned in both bands to the same edge: 3 + 27 for the heading
    // and 1 + 29 for the value, both 30.
    if (columna.derecha) {
      Texto(QR.detail, nombre, TextoEncabezado(columna), columna.xEncabezado, kArribaEncabezados,
            FuenteArial(8), 27)
          .alignment = report::HAlign::Right;
      continue;
    }
    // A heading may use the space up to the next one, for example 229 - 35 = 194 for the subject;
    // the last one gets 200.
    const double hueco =
        i + 1 < std::size(kColumnas) ? kColumnas[i + 1].xEncabezado - columna.xEncabezado : 200.0;
    Encabezado(QR.detail, nombre, TextoEncabezado(columna), columna.xEncabezado, kArribaEncabezados,
               hueco);
  }
}

void TFormEstructPr::Lineas() {
  report::SubDetail& lineas = QR.addSubDetail();
  lineas.cursor = &Table2;
  lineas.masterField = "ABREV";
  lineas.band.height = kAltoLinea;
  const QFont fuente = FuenteArial(8);
  for (const ColumnaEstructura& columna : kColumnas) {
    if (*columna.campo != '\0') {
      report::Item& valor = Campo(lineas.band, columna.campo, columna.xValor, kArribaValores,
                                  columna.anchoValor, fuente);
      if (columna.derecha) valor.alignment = report::HAlign::Right;
    } else if (asignatura_ == nullptr) {
      asignatura_ = &Texto(lineas.band, "NombreAsig", "", columna.xValor, kArribaValores, fuente,
                           columna.anchoValor);
    } else {
      aulas_ = &Texto(lineas.band, "Aulas", "", columna.xValor, kArribaValores, fuente,
                      columna.anchoValor);
    }
  }
  // Runs before each line prints and reads the row Table2 is on, so both texts belong to that
  // line.
  lineas.band.beforePrint = [this](report::Band&, report::RunControl&) {
    asignatura_->text = NombreAsignatura(Table2.fieldAsString("ASIG"));
    aulas_->text = AulasDeLinea(Table2);
    return true;
  };
}

std::string TFormEstructPr::NombreAsignatura(const std::string& abrev) {
  // The order matters: the search is tried only with a key and an open table. An unknown subject
  // gives an empty name and the line still prints. The search needs the ABREV index chosen in the
  // constructor.
  if (abrev.empty() || !Table3.isOpen() || !Table3.findKey(abrev)) return {};
  return Table3.fieldAsString("NOMBRE");
}

}  // namespace zel
