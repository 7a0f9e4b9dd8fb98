// The tables the single-timetable print records for the table savers: a
// sheet per printed timetable with its cells as printed, and the sample
// school's group timetables saved as a workbook of one sheet per group.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <memory>

#include "bench/zelterra-bench/GeneracionBanco.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "platform/report/Export.h"
#include "printing/InformeHorario.h"
#include "printing/InformeHorarios.h"
#include "solutions/VistaHorario.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/OfficeFiles.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;
using namespace zel::prueba;

namespace {

report::Document Imprimir(int v, const OpcionesImpresion& opciones = {}) {
  VistaImpresion vista;
  vista.Vista = v;
  vista.Conf = ConfDeVista(v);
  vista.Registros = RegistrosDeEntidades(v);
  TFormHorario form(vista, opciones);
  EXPECT_TRUE(form.PrepararInformeHorario());
  std::optional<report::Document> doc = report::layoutReport(form.QR());
  EXPECT_TRUE(doc.has_value());
  return doc ? std::move(*doc) : report::Document{};
}

std::vector<std::string> Nombres(const report::Document& doc) {
  std::vector<std::string> r;
  for (const report::Sheet& s : doc.sheets) r.push_back(s.name);
  return r;
}

}  // namespace

TEST(HojasHorario, EveryPrintedTimetableIsASheetOfItsHoursAndDays) {
  EscuelaImpresion e;
  ASSERT_EQ(PonAnillo(e.anillo(e.lin, 2), 0), 1);  // Monday, hours 1 and 2
  const report::Document grupos = Imprimir(2);
  ASSERT_EQ(Nombres(grupos), (std::vector<std::string>{"1A", "11A"}));
  const report::Sheet& s = grupos.sheets[0];
  EXPECT_EQ(s.columnTitles.size(), 5u);
  EXPECT_EQ(s.columnTitles[0], NombreDia(0));
  ASSERT_EQ(s.rowTitles.size(), 6u);
  ASSERT_EQ(s.cells.size(), 6u);
  // The two-hour block: its text once, in a cell over both rows.
  const report::SheetCell& lunes = s.cells[0][0];
  ASSERT_FALSE(lunes.lines.empty());
  EXPECT_NE(lunes.lines[0].find("MAT"), std::string::npos) << lunes.lines[0];
  EXPECT_EQ(lunes.rowSpan, 2);
  EXPECT_TRUE(s.cells[1][0].covered);
  EXPECT_EQ(s.cells[2][0].rowSpan, 1);
  // The empty cells print the availability mark, as on paper.
  EXPECT_EQ(grupos.sheets[1].cells[0][0].lines.size(), s.cells[0][1].lines.size());
  bool cabecera = false;
  for (const std::string& linea : s.heading)
    cabecera = cabecera || linea.find("1A") != std::string::npos;
  EXPECT_TRUE(cabecera);

  // Rooms write every row of a block: no merged cell.
  const report::Document aulas = Imprimir(3);
  ASSERT_EQ(Nombres(aulas), (std::vector<std::string>{"R1", "R2"}));
  EXPECT_EQ(aulas.sheets[0].cells[0][0].rowSpan, 1);
  EXPECT_FALSE(aulas.sheets[0].cells[1][0].covered);
  EXPECT_NE(aulas.sheets[0].cells[1][0].lines.at(0).find("MAT"), std::string::npos);
}

TEST(HojasHorario, OnlyThePrintedTimetablesAreSheetsAndAWideWeekIsOneSheet) {
  EscuelaImpresion e(7, 6);
  ASSERT_EQ(PonAnillo(e.anillo(e.lin11, 2), 6 * NumHoras * 2), 1);  // Sunday, hour 1
  OpcionesImpresion o;
  o.AbrevHorarios = ",B2,A10,";
  o.Ancho = 120;  // narrower than seven days: the week is cut into page parts
  o.Alto = 297;
  o.MargenIzq = o.MargenDer = o.MargenSup = o.MargenInf = 10;
  o.Columnas = 1;
  const report::Document doc = Imprimir(1, o);
  EXPECT_GT(doc.pages.size(), 1u);
  ASSERT_EQ(Nombres(doc), (std::vector<std::string>{"A10", "B2"}));
  EXPECT_EQ(doc.sheets[1].columnTitles.size(), 7u);
  const report::SheetCell& domingo = doc.sheets[1].cells[0][6];
  ASSERT_FALSE(domingo.lines.empty()) << "the last part's days are filled too";
  EXPECT_NE(domingo.lines[0].find("MAT"), std::string::npos);
}

TEST(HojasHorario, ColourModeGivesTheSubjectsFillAndFontColour) {
  EscuelaImpresion e;
  NomAsignaturas[e.mat].COLORFONDO = 0x00FF8040;  // Windows BGR: blue FF, green 80, red 40
  NomAsignaturas[e.mat].ESTILOFOND = 0;
  ASSERT_EQ(PonAnillo(e.anillo(e.lin, 2), 0), 1);
  ConfDeVista(2)->EnColor = 1;
  ConfDeVista(2)->Borrador = 0;
  const report::SheetCell& enColor = Imprimir(2).sheets.at(0).cells[0][0];
  EXPECT_EQ(enColor.fill, QColor(0x40, 0x80, 0xFF));
  ConfDeVista(2)->Borrador = 1;
  ConfDeVista(2)->EnColor = 0;
  EXPECT_FALSE(Imprimir(2).sheets.at(0).cells[0][0].fill.isValid()) << "a draft is not filled";
}

TEST(HojasHorario, TheAllTimetablesPrintGivesASheetPerRowWhateverItsPageParts) {
  EscuelaImpresion e;
  ASSERT_EQ(PonAnillo(e.anillo(e.lin, 2), 2 * NumHoras * 2 + 2), 1);  // Wednesday, hour 2
  VistaImpresion vista;
  vista.Vista = 5;
  vista.Conf = ConfDeVista(5);
  vista.Entidades = {e.g11a, e.g1a};
  OpcionesImpresion o;
  o.Ancho = 210;  // portrait A4: thirty hour columns take several page parts
  o.Alto = 297;
  o.MargenIzq = o.MargenDer = o.MargenSup = o.MargenInf = 10;
  TFormHorarios form(vista, o);
  ASSERT_TRUE(form.ConstruirCuadricula());
  ASSERT_GT(form.NumPartesHorarios(), 1);
  const std::optional<report::Document> doc = report::layoutReport(form.QR());
  ASSERT_TRUE(doc.has_value());
  ASSERT_EQ(Nombres(*doc), (std::vector<std::string>{"11A", "1A"}));
  const report::Sheet& s = doc->sheets[1];
  ASSERT_EQ(s.cells.size(), 6u);         // hours down
  ASSERT_EQ(s.columnTitles.size(), 5u);  // days across
  for (int hora : {1, 2}) {
    ASSERT_FALSE(s.cells[hora][2].lines.empty()) << hora;
    EXPECT_NE(s.cells[hora][2].lines[0].find("MAT"), std::string::npos) << hora;
  }
  EXPECT_TRUE(doc->sheets[0].cells[1][2].lines.empty() ||
              doc->sheets[0].cells[1][2].lines[0].find("MAT") == std::string::npos);
}

// The sample school's group timetables, all of them, generated and saved
// as a workbook.
TEST(HojasHorario, TheSampleGroupTimetablesGiveAWorkbookOfOneSheetPerGroup) {
  ASSERT_EQ(1, ReiniciarPrograma());
  QTemporaryDir dir;
  const std::filesystem::path copia = dir.filePath(QStringLiteral("EJEMPLO.DAT")).toStdString();
  std::filesystem::copy_file(std::string(ZEL_ESCUELAS_DIR) + "/EJEMPLO.DAT", copia);
  ScriptedScreen pantalla;
  ASSERT_EQ(1, Leer(copia.string()));
  // The sample is stored unplaced: its timetable is generated first.
  ASSERT_TRUE(GenerarHorario(1, ModoGeneracion::PonerTodas).motor.terminada);
  ConfCelda& conf = *ConfDeVista(2);
  std::memset(conf.CodigosElemento[0], 0, sizeof conf.CodigosElemento[0]);
  std::strcpy(conf.CodigosElemento[0], "As4");
  conf.RectElemento[0][2] = std::max(conf.RectElemento[0][2], conf.RectElemento[0][0] + 40);
  conf.RectElemento[0][3] = std::max(conf.RectElemento[0][3], conf.RectElemento[0][1] + 14);
  conf.HoraDesde = 1;
  conf.HoraHasta = NumHoras;
  conf.NumLineasCelda = 8;  // room for every simultaneous session of a group

  const report::Document doc = Imprimir(2);
  std::vector<std::string> grupos;
  for (const RegistroEntidad& r : RegistrosDeEntidades(2))
    if (r.ABREV.empty() || r.ABREV[0] != '*') grupos.push_back(r.ABREV);
  ASSERT_GT(grupos.size(), 5u);
  ASSERT_EQ(Nombres(doc), grupos);

  const QString ruta = dir.filePath(QStringLiteral("grupos.xlsx"));
  ASSERT_TRUE(
      report::saveDocument(doc, QFile::encodeName(ruta).toStdString(), report::SaveFormat::Xlsx));
  const Xlsx libro = ReadXlsx(ruta);
  ASSERT_TRUE(libro.wellFormed);
  ASSERT_EQ(libro.sheets.size(), grupos.size());

  int comprobadas = 0;
  for (std::size_t h = 0; h < grupos.size(); ++h) {
    const XlsxSheet& hoja = libro.sheets[h];
    EXPECT_EQ(hoja.name, QString::fromLatin1(grupos[h].c_str()));
    // The row of each hour, found by its title in column A.
    auto filaDeHora = [&](int media) {
      const QString titulo =
          QString::fromLatin1(TextoCampo(TablaHoras[media].Etiqueta, 21).c_str());
      for (int fila = 1; fila < 200; ++fila)
        if (hoja.text(QStringLiteral("A%1").arg(fila)) == titulo) return fila;
      return -1;
    };
    const int g = [&] {
      for (int i = 0; i < NumGrupos; ++i)
        if (Grupos[i].ID != SIN_VALOR && TextoCampo(Grupos[i].ABREV, 11) == grupos[h]) return i;
      return -1;
    }();
    ASSERT_GE(g, 0);
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s) || s.Celda < 0 || GrupoOcupado(s) != g) continue;
      const int dia = s.Celda / (NumHoras * 2), media = s.Celda % (NumHoras * 2);
      const int fila = filaDeHora(media);
      ASSERT_GT(fila, 0) << grupos[h] << " half-hour " << media;
      QString ref = QStringLiteral("%1%2").arg(QChar(u'B' + dia)).arg(fila);
      // A session that continues a block of the same lines is shown by the
      // merged cell the block starts in.
      for (const QString& rango : hoja.merged) {
        const QStringList esquinas = rango.split(u':');
        const int arriba = esquinas[0].mid(1).toInt(), abajo = esquinas[1].mid(1).toInt();
        if (esquinas[0][0] == ref[0] && arriba < fila && fila <= abajo) ref = esquinas[0];
      }
      ASSERT_TRUE(s.Asig >= 0 && s.Asig < NumNomAsig);
      const QString asig =
          QString::fromLatin1(TextoCampo(NomAsignaturas[s.Asig].ABREV, 11).c_str());
      EXPECT_TRUE(hoja.text(ref).contains(asig))
          << grupos[h] << " " << ref.toStdString() << ": " << hoja.text(ref).toStdString()
          << " lacks " << asig.toStdString();
      ++comprobadas;
    }
  }
  EXPECT_GT(comprobadas, 100);
}
