// The list reports: their columns and titles without a screen, then the
// reports themselves through the layout pass.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/TextMetrics.h"
#include "printing/ColumnasListas.h"
#include "printing/forms/FormConfImp.h"
#include "printing/forms/FormListas.h"
#include "storage/Configuracion.h"
#include "storage/EsquemasTablas.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

// Looks a work table's schema up by its exact name, case included. A name that is not found
// records a failure and falls back on the room schema, so the caller still gets a valid reference
// and the test runs on but is reported as failed.
const EsquemaTabla& Esquema(const std::string& nombre) {
  for (const auto& esquema : EsquemasTrabajo())
    if (esquema.nombre == nombre) return esquema;
  ADD_FAILURE() << nombre;
  return EsquemaAula();
}

// A work table created empty in a folder of its own.
struct TablaTemporal {
  // The checks are EXPECT and not ASSERT because a fatal check returns from its function, which a
  // constructor does not allow. If creating or opening fails, the test body still runs, with the
  // failure already recorded.
  explicit TablaTemporal(const EsquemaTabla& esquema) {
    EXPECT_EQ(RecrearTabla(dir.path().toStdString(), esquema), "");
    EXPECT_TRUE(cursor.open(dbf::Database(dir.path().toStdString()), esquema.nombre + ".dbf").ok);
  }
  // Declared before the cursor on purpose: members are destroyed in reverse order, so the cursor
  // goes first and the folder is deleted after it.
  QTemporaryDir dir;
  dbf::Cursor cursor;
};

// The pointer leads into the caller's vector and holds only while that vector lives unchanged. A
// null pointer means the column is not listed, which some tests check for as the wanted result.
const ColumnaListado* Buscar(const std::vector<ColumnaListado>& columnas, const std::string& c) {
  auto it = std::find_if(columnas.begin(), columnas.end(),
                         [&](const ColumnaListado& columna) { return columna.campo == c; });
  return it == columnas.end() ? nullptr : &*it;
}

// Keeps the order of the columns, so comparing the result with a list of names checks their
// sequence and number as well as their presence.
std::vector<std::string> Campos(const std::vector<ColumnaListado>& columnas) {
  std::vector<std::string> campos;
  for (const auto& c : columnas) campos.push_back(c.campo);
  return campos;
}

TEST(ColumnasListas, AssignmentListingTitlesWithoutLanguageFile) {
  TablaTemporal asig(EsquemaAsig());
  // No grid columns are passed, so the titles checked below come without any grid to supply them.
  const auto columnas = ColumnasListas(FuenteListado::Asig, asig.cursor.fieldDefs(), {});
  struct Caso {
    const char* campo;
    const char* titulo;
  };
  // The first entry names its type and the loop takes the element type from it; the others are
  // converted to it. The numbered fields count from 0 and their titles from 1: AULA0 is headed
  // Aula1 and AULA4 is headed Aula5.
  for (const Caso& caso : {Caso{"AULA0", "Aula1"},
                           {"AULA4", "Aula5"},
                           {"SESICON", "SesionesCon"},
                           {"NCONFLEX", "ConexFlex"},
                           {"NIVELCON", "NivelConFlex"},
                           {"ASIG", "Asig."},
                           {"NALUM", "Alum"}}) {
    const ColumnaListado* columna = Buscar(columnas, caso.campo);
    ASSERT_NE(columna, nullptr) << caso.campo;
    EXPECT_EQ(columna->titulo, caso.titulo) << caso.campo;
  }
  // These fields must stay out of the listing, so here the null answer is the right one.
  for (const char* excluido : {"PREF", "ID", "N2", "PROFN", "GRUPN", "AULAN", "CUAD1", "CUAD2"})
    EXPECT_EQ(Buscar(columnas, excluido), nullptr) << excluido;
  // Three is the least width a column may have, however narrow its field.
  for (const auto& c : columnas) EXPECT_GE(c.ancho, 3) << c.campo;
}

TEST(ColumnasListas, GridListOrdersFirstAndEntityListingsWidenAbrev) {
  TablaTemporal aula(EsquemaAula());
  // The list of the grid's own columns is passed this time, and the whole sequence is compared
  // below: a column too many or in another place fails as surely as a missing one.
  const auto columnas = ColumnasListas(FuenteListado::Aula, aula.cursor.fieldDefs(),
                                       ColumnasFicticias(FuenteListado::Aula));
  EXPECT_EQ(Campos(columnas), (std::vector<std::string>{"ABREV", "NOMBRE", "MAXALUM", "EDIFICIO"}));
  EXPECT_EQ(Buscar(columnas, "ABREV")->ancho, 10);
  EXPECT_EQ(Buscar(columnas, "EDIFICIO")->ancho, 3);
  EXPECT_EQ(Buscar(columnas, "MAXALUM")->titulo, "MaxAlum");
  EXPECT_EQ(Buscar(columnas, "NOMBRE")->ancho, 40);

  // The incidents print their text under the grid's title only.
  TablaTemporal inciden(Esquema("inciden"));
  // A single grid column goes in and a single column must come out, with the width and title of
  // that entry. The size check that follows is fatal because element 0 is read right after it.
  const auto incidencias = ColumnasListas(FuenteListado::Incidencias, inciden.cursor.fieldDefs(),
                                          {{"TEXTO", 200, "Advertencias"}});
  ASSERT_EQ(incidencias.size(), 1u);
  EXPECT_EQ(incidencias[0].ancho, 200);
  EXPECT_EQ(incidencias[0].titulo, "Advertencias");
}

TEST(ColumnasListas, OnlyTheFirstTildeGoes) {
  struct Caso {
    const char* entrada;
    const char* salida;
  };
  // The cases have a tilde in the middle, two tildes, none, one alone and no text at all. With
  // two, the second must survive: a~b~c becomes ab~c.
  for (const Caso& caso :
       {Caso{"Sin~Poner", "SinPoner"}, {"a~b~c", "ab~c"}, {"Nada", "Nada"}, {"~", ""}, {"", ""}})
    EXPECT_EQ(SinPrimeraTilde(caso.entrada), caso.salida) << caso.entrada;
  // A title passed in for a field goes through the same removal of its first tilde.
  EXPECT_EQ(TituloCampoListado("MAXHDIA", "Max~HDia"), "MaxHDia");
}

TEST(ColumnasListasE, AvailabilityOfAFiveBySixWeek) {
  TablaTemporal disp(Esquema("profdisp"));
  const auto columnas =
      ColumnasListasE(InformeProfes::Disponibilidad, disp.cursor.fieldDefs(), 5, 6);
  // Three leading columns plus one for each hour of the week: 3 + 5 × 6 = 33. The loop below
  // therefore starts at index 3.
  ASSERT_EQ(columnas.size(), 33u);
  EXPECT_EQ(Campos(columnas)[0], "NUM");
  EXPECT_EQ(columnas[0].ancho, 4);
  EXPECT_EQ(columnas[2].titulo, "Nombre");
  for (std::size_t i = 3; i < columnas.size(); ++i) {
    const std::string& campo = columnas[i].campo;
    // An hour column is named by a day letter and an hour number, so L6 is hour 6 of the day L.
    // The letter must belong to the five days asked for and the number may not pass 6.
    EXPECT_EQ(std::string("LMXJV").find(campo[0]) != std::string::npos, true) << campo;
    EXPECT_LE(std::stoi(campo.substr(1)), 6) << campo;
    EXPECT_EQ(columnas[i].ancho, 2);
    EXPECT_EQ(columnas[i].titulo, campo);
  }
}

TEST(ColumnasListasE, TimetableReportWidthsAndTitles) {
  TablaTemporal info(Esquema("infoprof"));
  const auto columnas = ColumnasListasE(InformeProfes::Horarios, info.cursor.fieldDefs(), 5, 6);
  EXPECT_EQ(Buscar(columnas, "NOMPROF")->ancho, 20);
  // NUM is 5 wide here but 4 in the availability report, so the width depends on the report and
  // not on the field name alone.
  EXPECT_EQ(Buscar(columnas, "NUM")->ancho, 5);
  EXPECT_EQ(Buscar(columnas, "SINPONER")->titulo, "SinPoner");
  EXPECT_EQ(Buscar(columnas, "HDISPEXT")->titulo, "HorasDisponibles");
  EXPECT_EQ(Buscar(columnas, "MAXMIN")->ancho, 7);
}

TEST(ColumnasListasd, TitlesByReportKey) {
  EXPECT_EQ(TituloListasd("libres"), "Sesiones reasignadas");
  EXPECT_EQ(TituloListasd("sincolocar"), "Sesiones sin colocar");
  EXPECT_EQ(TituloListasd("noalter"), "Sesiones que no cumplen alternancia");
  EXPECT_EQ(TituloListasd("otra"), "");
  const auto columnas = ColumnasListasd();
  ASSERT_EQ(columnas.size(), 14u);
  // Unlike the titles of the other lists, these headings keep their tilde at this stage.
  EXPECT_EQ(columnas[3].encabezado, "Prof.~Reasig");
  EXPECT_EQ(columnas[13].encabezado, "Dia (Hora)");
}

// The settings dialog and the preview, scripted.
struct ListasGuionizadas : ServiciosListas {
  // The indices are noted before they are overwritten, because the last test of the settings wants
  // to know how the dialog was opened, not how it was answered. Returning false plays the user's
  // cancel.
  bool Configurar(TFormConfImp& dialogo) override {
    indicesVistos.push_back({dialogo.IndicePapel(), dialogo.IndiceOrienta()});
    dialogo.FijarIndices(papel, orienta);
    return aceptar;
  }
  // Stands in for the preview window by running the layout pass at once. The result stays in the
  // script, so a test can examine the pages after the form is gone.
  void VistaPrevia(report::Report& informe, QWidget*) override {
    ++previas;
    documento = report::layoutReport(informe);
  }
  int papel = 0, orienta = 0;
  bool aceptar = true;
  int previas = 0;
  std::vector<std::pair<int, int>> indicesVistos;
  // Keeps the last layout until another preview replaces it. Tests that print in a loop reset it,
  // so that a print which never reaches the preview cannot pass on the document before it.
  std::optional<report::Document> documento;
};

class ListadosImpresos : public ::testing::Test {
 protected:
  // Setting the seam hands back the services that were there, and TearDown puts them back. Without
  // that, later tests would reach a script already destroyed with its fixture.
  void SetUp() override { anterior_ = CosturaListas().set(&guion); }
  void TearDown() override { CosturaListas().set(anterior_); }
  ListasGuionizadas guion;

 private:
  ServiciosListas* anterior_ = nullptr;
};

TEST_F(ListadosImpresos, SettingsAnswerPaperAndCancelGivesNoPreview) {
  TablaTemporal aula(EsquemaAula());
  for (const char* abrev : {"A1", "A2", "A3"}) {
    ASSERT_TRUE(aula.cursor.append());
    aula.cursor.setFieldString("ABREV", abrev);
    ASSERT_TRUE(aula.cursor.post());
  }
  ASSERT_TRUE(aula.cursor.first());
  ASSERT_TRUE(aula.cursor.next());
  // The cursor stands on A2, the middle row of three. Printing has to walk the table, and a cursor
  // left at either end afterwards would show as a different bookmark.
  const dbf::Bookmark actual = aula.cursor.bookmark();

  // The answers must be set before the form is built: Tag is read below before Imprimir is called
  // and already tells whether the dialog was accepted, 1 for accepted and 0 for cancelled.
  guion.papel = 1;
  guion.orienta = 1;
  {
    TFormListas listado(aula.cursor, FuenteListado::Aula, {}, nullptr);
    EXPECT_EQ(listado.Tag, 1);
    EXPECT_EQ(listado.Titulo(), "Lista de aulas");
    listado.Imprimir(nullptr);
  }
  ASSERT_TRUE(guion.documento.has_value());
  const report::PageSetup& pagina = guion.documento->page;
  // Paper index 1 gives A3. Width and length stay those of the upright sheet, 297 by 420;
  // landscape is told by the orientation alone.
  EXPECT_EQ(pagina.paperWidth, 297);
  EXPECT_EQ(pagina.paperLength, 420);
  EXPECT_EQ(pagina.orientation, report::Orientation::Landscape);
  EXPECT_EQ(guion.documento->rows.size(), 3u);
  EXPECT_EQ(aula.cursor.bookmark(), actual);

  guion.papel = guion.orienta = 0;
  guion.aceptar = false;
  {
    TFormListas listado(aula.cursor, FuenteListado::Aula, {}, nullptr);
    EXPECT_EQ(listado.Tag, 0);
    listado.Imprimir(nullptr);
  }
  // Still the one preview of the accepted print: Imprimir after a cancel shows nothing.
  EXPECT_EQ(guion.previas, 1);
  // Every print command starts again on A4 portrait.
  ASSERT_EQ(guion.indicesVistos.size(), 2u);
  EXPECT_EQ(guion.indicesVistos[1], std::make_pair(0, 0));
}

TEST_F(ListadosImpresos, PreferenceSummaryPrintsRowsToTheLastFilledOne) {
  // Row 0 holds the headings, rows 1 to 9 are filled and rows 10 to 14 stay blank. The last filled
  // row is thus 9, and nine rows are printed because the headings are not among them.
  std::vector<std::vector<std::string>> celdas(15, std::vector<std::string>(3));
  celdas[0] = {"Prof", "Pref", "Oculta"};
  for (int fila = 1; fila <= 9; ++fila) celdas[fila] = {"P" + std::to_string(fila), "x", "y"};
  TFormListasb resumen(celdas, {60, 40, 0}, "Recuento de preferencias", nullptr);
  EXPECT_EQ(resumen.UltimaFila(), 9);
  resumen.Imprimir(nullptr);
  ASSERT_TRUE(guion.documento.has_value());
  ASSERT_EQ(guion.documento->rows.size(), 9u);
  EXPECT_EQ(guion.documento->rows.front().front(), "P1");
  EXPECT_EQ(guion.documento->rows.back().front(), "P9");
  // Starts far above any real width, so a detail band without items fails the check too. Although
  // one column is given width 0, no item may come out narrower than 3.
  double minimo = 1e9;
  for (const auto& item : resumen.QR.detail.items()) minimo = std::min(minimo, item->width);
  EXPECT_EQ(minimo, 3);
}

TEST_F(ListadosImpresos, SessionListReadsItsTableUnderItsKey) {
  TablaTemporal sesiones(Esquema("Reasig"));
  ASSERT_TRUE(sesiones.cursor.append());
  sesiones.cursor.setFieldInt("NUM", 7);
  sesiones.cursor.setFieldString("ASIG", "MAT");
  ASSERT_TRUE(sesiones.cursor.post());
  TFormListasd lista(sesiones.cursor, "libres", nullptr);
  EXPECT_EQ(lista.Titulo(), "Sesiones reasignadas");
  lista.Imprimir(nullptr);
  ASSERT_TRUE(guion.documento.has_value());
  ASSERT_EQ(guion.documento->rows.size(), 1u);
  const auto& fila = guion.documento->rows[0];
  // Searches the whole row, so the check does not depend on which column the subject is printed
  // in.
  EXPECT_NE(std::find(fila.begin(), fila.end(), "MAT"), fila.end());
}

// The texts of a laid-out page that come from items named with `prefijo`.
std::vector<const report::DrawOp*> TextosDe(const report::Page& pagina,
                                            const std::string& prefijo) {
  std::vector<const report::DrawOp*> textos;
  // A search backwards from position 0 can match only at the very start, which makes it a test for
  // the prefix. The pointers returned lead into the page and hold only while its document lives.
  for (const report::DrawOp* op : pagina.texts())
    if (op->item.rfind(prefijo, 0) == 0 && !op->text.isEmpty()) textos.push_back(op);
  return textos;
}

// One row with every field filled: texts to their full width, numbers 1.
void FilaLlena(dbf::Cursor& tabla) {
  ASSERT_TRUE(tabla.append());
  for (const auto& campo : tabla.fieldDefs())
    if (campo.type == 'C')
      tabla.setFieldString(campo.name, std::string(campo.width, 'X'));
    else
      tabla.setFieldInt(campo.name, 1);
  ASSERT_TRUE(tabla.post());
}

// A list wider than A4 portrait turns landscape when that holds it, on one
// page (the assignment lines at a small font); wider than landscape too (the
// assignment lines at the listing font and in a large one, the subject names
// at a large one, whose name column alone is wider than the page) it stays
// portrait and goes on in blocks of columns on pages of their own. Either way
// every heading is printed once, inside the page, clear of its neighbours,
// and every page prints the table's row.
TEST_F(ListadosImpresos, AWideListKeepsEveryColumnOnThePageAndNoHeadingsTouch) {
  struct Caso {
    FuenteListado fuente;
    int puntos;
    report::Orientation orientacion;
    bool enBloques;
  };
  // The grid font is shared by the whole program, so the copy is put back at the end for the tests
  // that follow.
  const Fuente antes = FuenteRejilla;
  const Caso casos[] = {{FuenteListado::Asig, 7, report::Orientation::Landscape, false},
                        {FuenteListado::Asig, 8, report::Orientation::Portrait, true},
                        {FuenteListado::Asig, 20, report::Orientation::Portrait, true},
                        {FuenteListado::NomAsg, 14, report::Orientation::Portrait, true}};
  for (const Caso& caso : casos) {
    const bool asignaturas = caso.fuente == FuenteListado::Asig;
    SCOPED_TRACE(std::string(asignaturas ? "asig " : "nomasg ") + std::to_string(caso.puntos));
    FuenteRejilla.Tamano = caso.puntos;
    TablaTemporal tabla(asignaturas ? EsquemaAsig() : EsquemaNomAsg());
    FilaLlena(tabla.cursor);
    // The script always answers A4 portrait here, so a landscape page can only be the list's own
    // decision.
    guion.papel = guion.orienta = 0;
    std::vector<std::string> titulos;
    {
      TFormListas listado(tabla.cursor, caso.fuente, {}, nullptr);
      // The titles are taken from the form before it goes out of scope and compared at the end
      // with the headings gathered page by page. Equal lists mean that each heading came out once
      // and in order across the blocks.
      for (const auto& c : listado.Columnas()) titulos.push_back(c.titulo);
      listado.Imprimir(nullptr);
    }
    ASSERT_TRUE(guion.documento.has_value());
    const report::Document& doc = *guion.documento;
    EXPECT_EQ(doc.page.orientation, caso.orientacion);
    // The table has a single row, so a second page can come only from columns that did not fit,
    // not from more rows.
    EXPECT_EQ(doc.pages.size() > 1, caso.enBloques);
    const double derecha = doc.page.bodyLeft() + doc.page.bodyWidth();
    std::vector<std::string> impresos;
    for (const report::Page& pagina : doc.pages) {
      const auto cabeceras = TextosDe(pagina, "Titulo");
      for (std::size_t i = 0; i < cabeceras.size(); ++i) {
        // The laid-out text is Unicode while the column titles are Windows-1252 bytes, so it is
        // converted back before the two are compared.
        impresos.push_back(cp1252::fromUnicode(cabeceras[i]->text));
        EXPECT_LE(cabeceras[i]->rect.right(), derecha + 0.5) << impresos.back();
        const double texto = report::textWidth(cabeceras[i]->font, cabeceras[i]->text);
        EXPECT_GT(cabeceras[i]->rect.width(), texto) << impresos.back() << " is cut";
        for (std::size_t j = i + 1; j < cabeceras.size(); ++j)
          EXPECT_FALSE(cabeceras[i]->rect.intersects(cabeceras[j]->rect))
              << impresos.back() << " and " << cp1252::fromUnicode(cabeceras[j]->text);
      }
      // A block page without values would be headings alone; the row has to be repeated under each
      // block.
      const auto valores = TextosDe(pagina, "Valor");
      EXPECT_FALSE(valores.empty()) << "page " << pagina.number;
      for (const report::DrawOp* valor : valores)
        EXPECT_LE(valor->rect.right(), derecha + 0.5) << valor->item;
    }
    EXPECT_EQ(impresos, titulos);
    guion.documento.reset();
  }
  FuenteRejilla = antes;
}

// The title, the date and the product label never share room, whatever the
// title's length; the product is spelt as on the timetables.
TEST_F(ListadosImpresos, TheTitleKeepsClearOfTheDateAndTheProductLabel) {
  for (const std::string& titulo :
       {std::string("Aulas"), std::string("Cuadro de asignaturas por profesor y grupo"),
        std::string(120, 'W')}) {
    SCOPED_TRACE(titulo);
    // The smallest possible list, one heading and one row, leaves the title as the only thing that
    // changes between the cases.
    TFormListasb lista({{"A"}, {"1"}}, {40}, titulo, nullptr);
    lista.Imprimir(nullptr);
    ASSERT_TRUE(guion.documento.has_value());
    const report::Page& pagina = guion.documento->pages.at(0);
    const auto tituloImpreso = pagina.opsOf("LabelTitulo");
    const auto fecha = pagina.opsOf("QRSysData1");
    const report::DrawOp* producto = pagina.findText(QStringLiteral("Zelterra R12"));
    ASSERT_EQ(tituloImpreso.size(), 1u);
    ASSERT_EQ(fecha.size(), 1u);
    ASSERT_NE(producto, nullptr);
    EXPECT_FALSE(tituloImpreso[0]->rect.intersects(fecha[0]->rect));
    EXPECT_FALSE(fecha[0]->rect.intersects(producto->rect));
    EXPECT_LE(producto->rect.right(),
              guion.documento->page.bodyLeft() + guion.documento->page.bodyWidth() + 0.5);
    guion.documento.reset();
  }
}

}  // namespace
}  // namespace zel
