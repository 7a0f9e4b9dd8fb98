// The current row of the teachers, groups and rooms pages: the sub-grid
// filter, renaming everywhere, synchronisation, the teacher's list, sorting,
// the sub-grid's focus and the bulk launchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dataentry/CambioEntidad.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/OrdenEntidades.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteEntidades.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "model/ValidacionVista.h"
#include "storage/VistaValidacionTablas.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// Records what the data view asks of the solution views.
struct VistasGuionizadas : ServiciosSoluc {
  void SincronizarEntidad(char clase, const std::string& abrev) override {
    llamadas.push_back(std::string(1, clase) + ":" + abrev);
    sincronizandoDentro = DataMod->Sincronizando;
  }
  void OrdenarEntidades(char clase, const std::string& indice) override {
    llamadas.push_back(std::string(1, clase) + "<" + indice);
  }
  std::vector<std::string> llamadas;
  int sincronizandoDentro = -1;
};

// Teachers T1 (N 20), T2 (N 10), "d'Alba" (N 30, department ART); groups 1A
// (tutor T1) and 1B of ESO 1; rooms A1, A2. Lines: MAT 1A T1 A1, LEN 1B T1
// A1+A2, MAT 1B T2 A2 (in AULA2), MAT 1A "*".
class CambioEntidadTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->asignatura("LEN");
    e_->grupo("1A", "ESO", "1");
    e_->grupo("1B", "ESO", "1");
    std::strcpy(Grupos[0].TUTOR, "T1");
    e_->profesor("T1");
    e_->profesor("T2");
    e_->profesor("d'Alba");
    Profes[0].N = 20, Profes[1].N = 10, Profes[2].N = 30;
    std::strcpy(Profes[0].DEPART, "MAT");
    std::strcpy(Profes[1].DEPART, "LEN");
    std::strcpy(Profes[2].DEPART, "ART");
    e_->aula("A1");
    e_->aula("A2");
    e_->linea("MAT", "1A", "T1", "A1", "3", "111");
    e_->linea("LEN", "1B", "T1", "A1,A2", "2", "11");
    const int l = e_->linea("MAT", "1B", "T2", "", "2", "11");
    std::strcpy(Lineas[l].AULA2, "A2");
    e_->linea("MAT", "1A", "*", "", "3", "111");
    e_->asigProf("MAT", "ESO", "1", {{"T2", 1}, {"X", 1}, {"T1", 2}});
    e_->claves();
    UsarProfIndet = UsarAulaIndet = 0;
    ValidacionActiva = 1;
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    ASSERT_TRUE(CargarTablaAsig());
    // The row keeps its room in AULA2; the model, as the bridge reads it,
    // holds it first.
    std::swap(Lineas[l].AULA0, Lineas[l].AULA2);
    Lineas[l].IdAula = 1;
    CargarTablaAsigProf();
    anterior_ = CosturaSoluc().set(&vistas_);
  }
  void TearDown() override {
    CosturaSoluc().set(anterior_);
    MarcoPrueba::TearDown();
  }

  static std::vector<std::string> Columna(dbf::Cursor& tabla, const char* campo) {
    std::vector<std::string> valores;
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
    return valores;
  }
  // Goes to the row of `abrev` in the page table and runs the handler.
  CambioFila IrA(ClaseEntidad clase, const std::string& abrev) {
    TablaDatos& tabla = TablaPagina(clase);
    for (tabla.first(); !tabla.eof(); tabla.next())
      if (tabla.fieldAsString("ABREV") == abrev) break;
    EXPECT_FALSE(tabla.eof()) << abrev;
    return CambioFilaEntidad(clase);
  }
  // Types a field of the current row, as the record form does.
  CambioFila Teclea(ClaseEntidad clase, const char* campo, const std::string& valor) {
    TablaDatos& tabla = TablaPagina(clase);
    EXPECT_TRUE(tabla.edit());
    tabla.setFieldString(campo, valor);
    return CambioFilaEntidad(clase);
  }

  std::unique_ptr<ConstructorEscuela> e_;
  VistasGuionizadas vistas_;
  ServiciosSoluc* anterior_ = nullptr;
};

TEST_F(CambioEntidadTest, TheSubGridFollowsTheCurrentTeacherNumberedFromOne) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  dbf::Cursor& lineas = M().TablaAsigEstruct;
  EXPECT_EQ(Marco().TablaActual, &lineas);
  EXPECT_EQ(Marco().TablaMaestra, &M().TablaProf);
  EXPECT_EQ(Columna(lineas, "PROF"), std::vector<std::string>{"T2"});  // T2 has N 10
  IrA(ClaseEntidad::Profesor, "T1");
  EXPECT_EQ(Columna(lineas, "ASIG"), (std::vector<std::string>{"MAT", "LEN"}));
  EXPECT_EQ(Columna(lineas, "N"), (std::vector<std::string>{"1", "2"}));
  IrA(ClaseEntidad::Profesor, "d'Alba");  // quoted: no lines, no error
  EXPECT_TRUE(lineas.isEmpty());
}

TEST_F(CambioEntidadTest, RenamingATeacherRenamesHimEverywhere) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  IrA(ClaseEntidad::Profesor, "T1");
  const CambioFila c = Teclea(ClaseEntidad::Profesor, "ABREV", "T9");
  EXPECT_TRUE(c.registroLeido);
  EXPECT_EQ(c.arrastre.lineas, 2);
  EXPECT_EQ(c.arrastre.asigProf, 1);
  EXPECT_TRUE(c.arrastre.asigReescrita);
  EXPECT_STREQ(Profes[0].ABREV, "T9");
  EXPECT_STREQ(Lineas[0].PROF, "T9");
  EXPECT_STREQ(Lineas[1].PROF, "T9");
  EXPECT_STREQ(Lineas[3].PROF, "*");  // the undetermined teacher's line stays
  EXPECT_STREQ(AsigProfs[0].PR[2], "T9");
  EXPECT_STREQ(AsigProfs[0].PR[0], "T2");
  EXPECT_STREQ(Grupos[0].TUTOR, "T1");  // tutors are not renamed
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DatosModificados, 1);
  // asig.dbf and AsigProf.DBF carry the new name; the sub-grid shows T9's lines.
  std::vector<std::string> profes = Columna(M().TablaAsig, "PROF");
  EXPECT_EQ(std::count(profes.begin(), profes.end(), "T9"), 2);
  ASSERT_TRUE(M().TablaAsigProf.Abrir());
  M().TablaAsigProf.first();
  EXPECT_EQ(M().TablaAsigProf.fieldAsString("PR3"), "T9");
  EXPECT_EQ(Columna(M().TablaAsigEstruct, "PROF"), (std::vector<std::string>{"T9", "T9"}));
  EXPECT_TRUE(M().TablaAsigEstruct.filtered());
}

TEST_F(CambioEntidadTest, ChangingOnlyTheNameStillWritesTheRecordAndTheLines) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  IrA(ClaseEntidad::Profesor, "T2");
  const CambioFila c = Teclea(ClaseEntidad::Profesor, "NOMBRE", "Teresa");
  EXPECT_STREQ(Profes[1].NOMBRE, "Teresa");
  EXPECT_EQ(c.arrastre.lineas, 1);
  EXPECT_TRUE(c.arrastre.asigReescrita);
  EXPECT_STREQ(Lineas[2].PROF, "T2");
}

TEST_F(CambioEntidadTest, RenamingARoomRenamesOnlyTheLinesWhoseSingleRoomItIs) {
  PrepararPaginaEntidades(ClaseEntidad::Aula);
  IrA(ClaseEntidad::Aula, "A2");
  // The line with A2 alone (written in AULA2) is under A2; A1+A2 is not.
  EXPECT_EQ(Columna(M().TablaAsigEstruct, "ASIG"), std::vector<std::string>{"MAT"});
  const CambioFila c = Teclea(ClaseEntidad::Aula, "ABREV", "A9");
  EXPECT_EQ(c.arrastre.lineas, 1);
  EXPECT_EQ(c.arrastre.asigProf, 0);
  EXPECT_STREQ(Lineas[2].AULA0, "A9");
  EXPECT_STREQ(Lineas[1].AULA0, "A1");
  EXPECT_STREQ(Lineas[1].AULA1, "A2");  // several rooms: kept as they were
}

TEST_F(CambioEntidadTest, RenamingAGroupRenamesItsLines) {
  PrepararPaginaEntidades(ClaseEntidad::Grupo);
  IrA(ClaseEntidad::Grupo, "1B");
  EXPECT_EQ(Columna(M().TablaAsigEstruct, "GRUP"), (std::vector<std::string>{"1B", "1B"}));
  const CambioFila c = Teclea(ClaseEntidad::Grupo, "ABREV", "1C");
  EXPECT_EQ(c.arrastre.lineas, 2);
  EXPECT_STREQ(Lineas[1].GRUP, "1C");
  EXPECT_STREQ(Lineas[2].GRUP, "1C");
  EXPECT_STREQ(Lineas[0].GRUP, "1A");
}

TEST_F(CambioEntidadTest, GuardsAndANewRowKeepTheHandlerOut) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  IrA(ClaseEntidad::Profesor, "T1");
  const std::string filtro = M().TablaAsigEstruct.filterText();
  ASSERT_TRUE(M().TablaProf.next());  // T1 -> d'Alba
  {
    BanderaTemporal cargando(M().CargandoDatos, 1);
    EXPECT_FALSE(CambioFilaEntidad(ClaseEntidad::Profesor).atendido);
  }
  {
    BanderaTemporal sinRefresco(M().SinRefresco, 1);
    EXPECT_FALSE(CambioFilaEntidad(ClaseEntidad::Profesor).atendido);
  }
  Marco().TablaMaestra = &M().TablaAula;  // another page's
  EXPECT_FALSE(CambioFilaEntidad(ClaseEntidad::Profesor).atendido);
  EXPECT_EQ(M().TablaAsigEstruct.filterText(), filtro);
  Marco().TablaMaestra = &M().TablaProf;
  {
    BanderaTemporal cargando(M().CargandoDatos, 1);  // no new-record event
    ASSERT_TRUE(M().TablaProf.append());
  }
  EXPECT_FALSE(CambioFilaEntidad(ClaseEntidad::Profesor).atendido);
  M().TablaProf.cancel();
}

TEST_F(CambioEntidadTest, RowEntryRunsOnlyWhenAnotherRowBecomesCurrent) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  UltimoRegProf = -1;
  EXPECT_TRUE(IrA(ClaseEntidad::Profesor, "T1").filaNueva);
  EXPECT_FALSE(CambioFilaEntidad(ClaseEntidad::Profesor).filaNueva);
  EXPECT_FALSE(Teclea(ClaseEntidad::Profesor, "NOMBRE", "Tomas").filaNueva);
  EXPECT_TRUE(IrA(ClaseEntidad::Profesor, "T2").filaNueva);
}

TEST_F(CambioEntidadTest, SynchronisationMovesTheViewExceptOnTheUndeterminedRow) {
  UsarProfIndet = 1;
  CargarTablaProf();
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  IrA(ClaseEntidad::Profesor, "T2");
  const CambioFila estrella = IrA(ClaseEntidad::Profesor, "*");
  EXPECT_TRUE(estrella.indeterminada);
  EXPECT_EQ(vistas_.llamadas, (std::vector<std::string>{"P:T2"}));
  EXPECT_EQ(vistas_.sincronizandoDentro, 1);
  EXPECT_EQ(M().Sincronizando, 0);
  // The "*" row's sub-grid shows the lines of the undetermined teacher.
  EXPECT_EQ(Columna(M().TablaAsigEstruct, "PROF"), std::vector<std::string>{"*"});
  // While a synchronisation step runs, the handler stops after the filter.
  {
    BanderaTemporal sincronizando(M().Sincronizando, 1);
    const CambioFila c = Teclea(ClaseEntidad::Profesor, "NOMBRE", "Nadie");
    EXPECT_TRUE(c.atendido);
    EXPECT_FALSE(c.registroLeido);
  }
  M().TablaProf.cancel();
  PrepararPaginaEntidades(ClaseEntidad::Aula);
  IrA(ClaseEntidad::Aula, "A1");
  EXPECT_EQ(vistas_.llamadas.back(), "A:A1");
}

// Committing every page (a generation starting) walks the teacher, group
// and room tables and puts their rows back. The page's row handler runs at
// each notice, as the data view's does, and the synchronised solution view
// follows none of those steps: it went back to the data view's group.
TEST_F(CambioEntidadTest, CommittingEveryPageMovesNoSolutionView) {
  PrepararPaginaEntidades(ClaseEntidad::Grupo);
  IrA(ClaseEntidad::Grupo, "1B");
  vistas_.llamadas.clear();
  TablaDatos& grupos = M().TablaGrup;
  int avisos = 0;
  const int suscripcion = grupos.subscribe([&avisos](dbf::Cursor&, dbf::Cursor::Notice aviso,
                                                     const std::string&) {
    if (aviso != dbf::Cursor::Notice::RowChanged && aviso != dbf::Cursor::Notice::ControlsEnabled)
      return;
    ++avisos;
    CambioFilaEntidad(ClaseEntidad::Grupo);
  });
  GrabarTodo();
  grupos.unsubscribe(suscripcion);
  EXPECT_GT(avisos, 0);
  EXPECT_EQ(vistas_.llamadas, std::vector<std::string>{});
  EXPECT_EQ(M().Sincronizando, 0);
  EXPECT_EQ(grupos.fieldAsString("ABREV").substr(0, 2), "1B");
}

TEST_F(CambioEntidadTest, TheTeachersListNamesEachSlotWithItsHours) {
  // MAT's "*" line for a group of ESO 1 has 3 hours; T1 holds slot 3 with 2 groups.
  EXPECT_EQ(TextosAsigDeProf("T1"),
            std::vector<std::string>{"2 grups de MAT niv ESO cur 1 (6.0 h)"});
  EXPECT_EQ(TextosAsigDeProf("T2"),
            std::vector<std::string>{"1 grups de MAT niv ESO cur 1 (3.0 h)"});
  EXPECT_TRUE(TextosAsigDeProf("t1").empty());  // exact, case-sensitive
}

TEST_F(CambioEntidadTest, SortButtonsOrderTheTablesAndTheRowNumbersButNoN) {
  struct Caso {
    ClaseEntidad clase;
    int tag;
    const char* indice;
  };
  const Caso casos[] = {
      {ClaseEntidad::Profesor, 1, "N"},      {ClaseEntidad::Profesor, 2, "ABREV"},
      {ClaseEntidad::Profesor, 3, "NOMBRE"}, {ClaseEntidad::Profesor, 4, "DEPART"},
      {ClaseEntidad::Grupo, 3, "TNCG"},      {ClaseEntidad::Aula, 2, "NOMBRE"},
      {ClaseEntidad::Aula, 3, "ABREV"},      {ClaseEntidad::Aula, 4, "EDIFICIO"},
      {ClaseEntidad::Profesor, 5, ""},       {ClaseEntidad::Grupo, 4, ""}};
  for (const Caso& k : casos) EXPECT_EQ(IndiceOrdenEntidades(k.clase, k.tag), k.indice) << k.tag;

  // The checks number their rows in the page table's order.
  VistaValidacionTablas vista(M());
  Instalada<VistaValidacion> instalada(CosturaVistaValidacion(), &vista);
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  ASSERT_TRUE(M().TablaProfList.Abrir());
  ASSERT_TRUE(OrdenarEntidades(ClaseEntidad::Profesor, 4));
  EXPECT_EQ(Columna(M().TablaProf, "ABREV"), (std::vector<std::string>{"d'Alba", "T2", "T1"}));
  EXPECT_EQ(Columna(M().TablaProf, "N"), (std::vector<std::string>{"30", "10", "20"}));
  EXPECT_EQ(M().TablaProfList.indexName(), "DEPART");
  EXPECT_EQ(FilaProf[2], 1);
  EXPECT_EQ(FilaProf[1], 2);
  EXPECT_EQ(FilaProf[0], 3);
  EXPECT_EQ(vistas_.llamadas, std::vector<std::string>{"P<DEPART"});
  EXPECT_FALSE(OrdenarEntidades(ClaseEntidad::Profesor, 9));
}

TEST_F(CambioEntidadTest, EnteringTheSubGridOfATeacherWithoutLinesStartsOne) {
  struct PaginaProfes : ServiciosDatos {
    PaginaMarco PaginaActiva() const override { return PaginaMarco::Profes; }
  } pagina;
  Instalada<ServiciosDatos> instalada(CosturaDatos(), &pagina);
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  IrA(ClaseEntidad::Profesor, "d'Alba");
  EntrarSubRejilla();
  EXPECT_EQ(LineasConFoco, 1);
  dbf::Cursor& lineas = M().TablaAsigEstruct;
  // Started, not yet written: nothing typed into it, it can still be dropped.
  EXPECT_EQ(lineas.state(), dbf::CursorState::Insert);
  EXPECT_TRUE(lineas.isEmpty());
  EXPECT_EQ(lineas.fieldAsString("PROF"), "d'Alba");
  EXPECT_EQ(lineas.fieldAsString("ASIG"), ".");
  SalirSubRejilla();
  EXPECT_EQ(LineasConFoco, 0);
}

TEST_F(CambioEntidadTest, BulkLaunchersReadTheTablesBackAndMarkOnlyWhatWasWritten) {
  PrepararPaginaEntidades(ClaseEntidad::Profesor);
  DocumentoEnCurso.SinCambios();
  DatosModificados = RegistrosModificados = 0;
  AnadirEntidades(ClaseEntidad::Profesor, [] { return false; });  // cancelled
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(DatosModificados, 0);
  EXPECT_EQ(RegistrosModificados, 0);
  // A dialog that adds a row: the model learns of it when the table is read back.
  AnadirEntidades(ClaseEntidad::Profesor, [this] {
    TablaDatos& tabla = M().TablaProf;
    BanderaTemporal cargando(M().CargandoDatos, 1);
    EXPECT_TRUE(tabla.append());
    tabla.setFieldInt("N", 40);
    tabla.setFieldInt("ID", 3);
    tabla.setFieldString("ABREV", "T4");
    EXPECT_TRUE(tabla.post());
    return true;
  });
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(RegistrosModificados, 1);
  EXPECT_EQ(NumProfes, 4);
  EXPECT_STREQ(Profes[3].ABREV, "T4");
}

}  // namespace
}  // namespace zel
