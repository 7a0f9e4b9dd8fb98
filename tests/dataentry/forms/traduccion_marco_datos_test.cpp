// The data view's translation pass: the line titles from the language file
// (Spanish defaults without one), the room titles, and the pages, columns
// and commands the document's options show or hide.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/DbLookupComboDlg.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/TextosRejilla.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Returns void because ASSERT_EQ needs it; a failure there leaves this function, and the calling
// test goes on. The options come after claves(), or the reset would undo them.
void EscuelaPequena(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.aula("A1");
  e.linea("MAT", "1A", "P1", "A1", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  // A new school resets the options: every one on.
  for (int32_t* opcion : {&UsarVistaPrGrAs, &UsarProfIndet, &UsarAulaIndet, &UsarConexFlex})
    *opcion = 1;
}

// Each test writes a small language file, builds the frame and runs the translation pass by hand.
// idioma_ owns the open file, and the global IniIdioma merely points to it.
class TraduccionMarcoDatos : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    prueba::MarcoDatosPrueba::SetUp();
    NoNuevosNombres = 0;
  }
  // The global pointer is cleared before the file object it points to is freed. The grid texts and
  // NoNuevosNombres are shared by the whole process, so they are restored as well.
  void TearDown() override {
    IniIdioma = nullptr;
    idioma_.reset();
    textosRejilla().Restablecer();
    NoNuevosNombres = 0;
    prueba::MarcoDatosPrueba::TearDown();
  }
  // May be called again within a test: the file is overwritten, the assignment frees the old
  // IniFile, and the global is pointed at the new one straight after. A frame already built keeps
  // its titles until the pass is run again.
  void Idioma(const std::string& texto) {
    // In this test's own folder: tests run side by side.
    ruta_ = carpeta_ / "zel_traduccion_marco.IDI";
    std::ofstream(ruta_, std::ios::binary) << texto;
    idioma_ = std::make_unique<IniFile>(ruta_.string());
    IniIdioma = idioma_.get();
  }
  // A field with no column gives "?", so a missing column fails the comparison with a readable
  // value.
  static std::string Titulo(const Grid& rejilla, const std::string& campo) {
    for (const GridColumn& c : rejilla.Columns())
      if (c.field == campo) return c.title;
    return "?";
  }
  // A field the grid does not have counts as not visible, the same as a hidden column.
  static bool Visible(Grid& rejilla, const std::string& campo) {
    const int columna = rejilla.dataModel().columnOfField(campo);
    return columna >= 0 && !rejilla.isColumnHidden(columna);
  }
  std::filesystem::path ruta_;
  std::unique_ptr<IniFile> idioma_;
};

// The file has its section but no keys, so each title falls back to its default. The room fields
// count from 0 and their titles from 1, so AULA4 reads "Aula5". The \xBA and \xF3 are single
// Windows-1252 bytes, not UTF-8.
TEST_F(TraduccionMarcoDatos, WithAnEmptyLanguageFileTheLinesShowTheSpanishTitles) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  Idioma("[Otros]\r\n");
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  auto* lineas = marco.findChild<Grid*>("DBGridAsig");
  ASSERT_NE(lineas, nullptr);
  const struct {
    const char* campo;
    const char* titulo;
  } casos[] = {{"N", "N\xBA"},
               {"ASIG", "Asig."},
               {"GRUP", "Grupo"},
               {"PROF", "Prof."},
               {"AULA0", "Aula1"},
               {"AULA4", "Aula5"},
               {"ACTIV", "Activ."},
               {"EDIFICIO", "Edif"},
               {"NALUM",
                "N\xBA~"
                "Alum"},
               {"NHORAS", "N\xBA~Hor"},
               {"SESI", "Sesiones"},
               {"TIPO", "Tipo"},
               {"NCON", "Conex"},
               {"SESICON", "Sesiones~Conexi\xF3n"},
               {"NCONFLEX", "Conex~Flex"},
               {"NIVELCON", "Nivel~CFlex"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.campo);
    EXPECT_EQ(Titulo(*lineas, caso.campo), caso.titulo);
    EXPECT_TRUE(Visible(*lineas, caso.campo));
  }
  EXPECT_EQ(textosRejilla().BuscarPor, "Buscar &por");
}

TEST_F(TraduccionMarcoDatos, TheLanguageFileAndTheOptionsDecideTitlesAndWhatShows) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  Idioma("[Otros]\r\nSAula=Sala\r\nSwwBuscarPor=Search &by\r\n");
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  auto* lineas = marco.findChild<Grid*>("DBGridAsig");
  ASSERT_NE(lineas, nullptr);
  // The word from the file is joined to the room's number: AULA0 becomes "Sala1" and AULA4
  // "Sala5".
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Titulo(*lineas, "AULA" + std::to_string(i)), "Sala" + std::to_string(i + 1));
  EXPECT_EQ(textosRejilla().BuscarPor, "Search &by");

  UsarAulaIndet = 0;
  UsarConexFlex = 0;
  UsarProfIndet = 0;
  UsarVistaPrGrAs = 0;
  // The options are plain globals, so the pass has to run again for the frame to follow them.
  TraducirMarcoDatos(marco);
  // With a single room column the number is dropped, and "Sala1" becomes "Sala".
  EXPECT_EQ(Titulo(*lineas, "AULA0"), "Sala");
  for (const char* campo : {"AULA1", "AULA4", "NCONFLEX", "NIVELCON"})
    EXPECT_FALSE(Visible(*lineas, campo)) << campo;
  // The pages are hidden, not removed: indexOf still finds them, and the same tab can be shown
  // again below.
  QTabWidget* paginas = marco.PageControl();
  EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(marco.findChild<QWidget*>("TabAsigProf"))));
  EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(marco.findChild<QWidget*>("TabPGA"))));

  // A next document with the options on shows them again.
  UsarAulaIndet = 1;
  // UsarVistaPrGrAs stays at 0, which is why TabPGA is not among the pages expected back.
  UsarConexFlex = 1;
  UsarProfIndet = 1;
  TraducirMarcoDatos(marco);
  EXPECT_TRUE(paginas->isTabVisible(paginas->indexOf(marco.findChild<QWidget*>("TabAsigProf"))));
  EXPECT_EQ(Titulo(*lineas, "AULA0"), "Sala1");
  for (const char* campo : {"AULA1", "AULA4", "NCONFLEX", "NIVELCON"})
    EXPECT_TRUE(Visible(*lineas, campo)) << campo;
}

// The departments' lines grid takes its computed total's title from the
// language too (it stayed Spanish in every language).
TEST_F(TraduccionMarcoDatos, TheDepartmentsTotalHoursColumnFollowsTheLanguage) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  Idioma("[Otros]\r\n");
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  auto* lineas = marco.findChild<Grid*>("DBGridAsigDepart");
  ASSERT_NE(lineas, nullptr);
  EXPECT_EQ(Titulo(*lineas, "THORAS"), "Total~horas");
  // The same frame is translated a second time, so a title that is already set must be replaced
  // too.
  Idioma("[Otros]\r\nSTotalHoras=Total~hours\r\n");
  TraducirMarcoDatos(marco);
  EXPECT_EQ(Titulo(*lineas, "THORAS"), "Total~hours");
}

TEST_F(TraduccionMarcoDatos, NoNewNamesClosesInsertionAndTheBulkButtons) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  NoNuevosNombres = 1;  // after the school, which resets it
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  auto* nombres = marco.findChild<Grid*>("DBGridNomAsg");
  ASSERT_NE(nombres, nullptr);
  EXPECT_FALSE(nombres->AllowInsert());
  EXPECT_FALSE(nombres->AllowDelete());
  for (const char* boton : {"BAnadirProfes", "BAnadirGrupo", "BAnadirAulas"}) {
    auto* control = marco.findChild<QWidget*>(boton);
    ASSERT_NE(control, nullptr) << boton;
    EXPECT_FALSE(control->isEnabled()) << boton;
  }
  auto* insertar = marco.findChild<QWidget*>("wwDBNavigator1Insert");
  ASSERT_NE(insertar, nullptr);
  // isHidden looks at the button's own state; isVisible would also be false for a button whose
  // page is not in front.
  EXPECT_TRUE(insertar->isHidden());
}

// The pick lists and search dialogs named in the table take their caption
// from the language file (Spanish "Lista de ..." without the key); the
// others keep theirs.
TEST_F(TraduccionMarcoDatos, PickListsAndSearchDialogsTakeTheirCaptionsFromTheLanguage) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  Idioma(
      "[Otros]\r\nSListaProf=Docentes\r\nSConexiones=Conex.\r\nSBuscarDepart=Departamento "
      "buscado\r\n");
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  // Several lists may share an object name, so the titles are gathered in a set per name.
  // Comparing it with a set of one title demands that they agree, and a name that was not found
  // gives an empty set, which fails.
  std::map<std::string, std::set<std::string>> titulos;
  // The pick lists come in two kinds, the delegates that serve grid columns and the separate combo
  // boxes, so both are searched.
  for (auto* lista : marco.findChildren<LookupDialogDelegate*>())
    titulos[lista->objectName().toStdString()].insert(lista->Title());
  for (auto* lista : marco.findChildren<DbLookupComboDlg*>())
    titulos[lista->objectName().toStdString()].insert(lista->Title());
  const std::map<std::string, std::set<std::string>> esperados = {
      {"wwDBLookupComboDlgProfes", {"Docentes"}},
      {"wwDBLookupComboDlgProfes4", {"Docentes"}},
      {"wwDBLookupComboDlgNomAsg", {"Lista de nombres de asignaturas"}},
      {"wwDBLookupComboDlgGrupos", {"Lista de grupos"}},
      {"wwDBLookupComboDlgAulas04", {"Lista de aulas"}},
      {"wwDBLookupComboDlgNomActiv", {"Nombres de asignaturas"}}};
  for (const auto& [nombre, titulo] : esperados) EXPECT_EQ(titulos[nombre], titulo) << nombre;

  // Search dialogs are made when first asked for, captioned the same way.
  EXPECT_EQ(TituloListaMarco("wwSearchDialogProf", "Buscar profesor"), "Docentes");
  EXPECT_EQ(TituloListaMarco("wwSearchDialogConex", "Buscar conexi\xF3n"), "Conex.");
  // The file has no key for this one, and the result is the table's Spanish default, not the
  // caption passed in. The same caption serves the rooms' pick list above.
  EXPECT_EQ(TituloListaMarco("wwSearchDialogAula", "Buscar aula"), "Lista de aulas");
  EXPECT_EQ(TituloListaMarco("wwSearchDialogDepart", "Buscar departamento"),
            "Departamento buscado");
}

// Every pick list of the view shows its abbreviation and name columns in the
// language's words; a column of another field keeps its title.
TEST_F(TraduccionMarcoDatos, PickListsTitleTheirColumnsInTheLanguage) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  Idioma("[Otros]\r\nSAbrev=Abbr\r\nSNombre=Name\r\n");
  TMarcoDatos& marco = Crear();
  TraducirMarcoDatos(marco);
  // Holds copies of the columns as they stand after the first pass.
  std::vector<std::pair<std::string, std::vector<GridColumn>>> listas;
  for (auto* lista : marco.findChildren<LookupDialogDelegate*>())
    listas.emplace_back(lista->objectName().toStdString(), lista->ShownColumns());
  for (auto* lista : marco.findChildren<DbLookupComboDlg*>())
    listas.emplace_back(lista->objectName().toStdString(), lista->ShownColumns());
  ASSERT_FALSE(listas.empty());
  // Counts the abbreviation columns met, as the loop would pass without checking a title if no
  // list had one.
  int abrevs = 0;
  for (const auto& [nombre, columnas] : listas)
    for (const GridColumn& c : columnas) {
      if (c.field == "ABREV") {
        EXPECT_EQ(c.title, "Abbr") << nombre;
        ++abrevs;
      }
      if (c.field == "NOMBRE") {
        EXPECT_EQ(c.title, "Name") << nombre;
      }
    }
  EXPECT_GT(abrevs, 0);

  // Without the keys, the Spanish words.
  Idioma("[Otros]\r\n");
  TraducirMarcoDatos(marco);
  // The lists are asked again because the copies above still have the earlier titles. Here the
  // separate combo boxes alone are looked at.
  for (auto* lista : marco.findChildren<DbLookupComboDlg*>())
    for (const GridColumn& c : lista->ShownColumns())
      if (c.field == "NOMBRE") {
        EXPECT_EQ(c.title, "Nombre") << lista->objectName().toStdString();
      }
}

}  // namespace
}  // namespace zel
