// The declared fields of the data module's tables: titles, hidden fields,
// masks and editors, checked against the work tables' layouts.
#include <gtest/gtest.h>

#include "storage/CamposDeclarados.h"
#include "storage/EsquemasTablas.h"

using namespace zel;

namespace {

// Tests write straight into the declared fields, which are shared by the whole program, so the
// teardown puts the declarations back; otherwise a changed title would leak into the next test.
class CamposDeclaradosTest : public ::testing::Test {
 protected:
  void TearDown() override { RestablecerCamposDeclarados(); }
};

// Exact, case-sensitive match on the layout's own names, so a declaration that differs from its
// layout only in case counts as missing.
bool EnEsquema(const EsquemaTabla& esquema, const std::string& campo) {
  for (const CampoEsquema& c : esquema.campos)
    if (c.nombre == campo) return true;
  return false;
}

}  // namespace

// The lookup needs table and field together, because the same field may be declared differently:
// NCONFLEX has the mask "#[#][#]" on TablaAsig and none on TablaAsigEstruct.
TEST_F(CamposDeclaradosTest, LineTablesCarryTitlesMasksAndEditors) {
  struct Caso {
    const char* tabla;
    const char* campo;
    std::string etiqueta;
    bool oculto;
    std::string mascara;
    EditorCampo editor;
  };
  // Texts are single Windows bytes: \xBA is the ordinal sign and \xBD the half. A hex escape takes
  // every hex digit after it, so "D\xED" must be cut before "a-Hora", or the 'a' would join the
  // escape.
  const Caso casos[] = {
      {"TablaAsig", "N", "", false, "", EditorCampo::Texto},
      {"TablaAsig", "NHORAS", "N\xBA~Hor", false, "*3[#,\xBD]", EditorCampo::Texto},
      {"TablaAsig", "SESI", "Sesiones", false, "*14[#,\xBD,.]", EditorCampo::Texto},
      {"TablaAsig", "SESICON", "Sesiones~Conexi\xF3n", false, "*14[#,(,),\xBD,.]",
       EditorCampo::Texto},
      {"TablaAsig", "NCONFLEX",
       "N\xBA~"
       "CFlex",
       false, "#[#][#]", EditorCampo::Texto},
      {"TablaAsig", "TIPO", "Tipo~Hora", false, "", EditorCampo::ComboFijo},
      {"TablaAsig", "AULA4", "Aula5", false, "", EditorCampo::BusquedaDialogo},
      {"TablaAsig", "CUAD2", "", true, "", EditorCampo::Texto},
      {"TablaAsigEstruct", "N", "N\xBA", false, "", EditorCampo::Texto},
      {"TablaAsigEstruct", "NCONFLEX",
       "N\xBA~"
       "CFlex",
       false, "", EditorCampo::Texto},
      {"TablaAsigEstruct", "PREF", "Preferencias", true, "", EditorCampo::Texto},
      {"TablaAsigEstruct", "TIPO", "Tip", false, "", EditorCampo::ComboFijo},
      {"TablaAsigEditSes", "NIVELCON", "Nivel~ConFlex", false, "{ ,#}", EditorCampo::Texto},
      {"TablaNomAsg", "ACTIV", "", false, "", EditorCampo::Casilla},
      {"TablaNomAsg", "COLORFONDO", "", true, "", EditorCampo::Texto},
      {"TablaColocadas", "DIAHORA",
       "D\xED"
       "a-Hora",
       false, "", EditorCampo::Texto},
      {"TablaSinColocar", "PROFR", "Prof~Reasig", false, "", EditorCampo::Texto},
      {"TablaFijas", "PROFR", "Prof.~Reasig", false, "", EditorCampo::Texto},
      {"TablaAsigDepart", "MARCA", "", false, "", EditorCampo::Casilla},
      {"TablaAsigCurPl", "BLOQUE", "", true, "", EditorCampo::ComboFijo},
  };
  for (const Caso& k : casos) {
    const CampoDeclarado* c = CampoDeclaradoDe(k.tabla, k.campo);
    // A missing field has to end the test here, since the lines below read through the pointer.
    ASSERT_NE(c, nullptr) << k.tabla << "." << k.campo;
    EXPECT_EQ(c->etiqueta, k.etiqueta) << k.tabla << "." << k.campo;
    EXPECT_EQ(c->oculto, k.oculto) << k.tabla << "." << k.campo;
    EXPECT_EQ(c->mascara, k.mascara) << k.tabla << "." << k.campo;
    EXPECT_EQ(c->editor, k.editor) << k.tabla << "." << k.campo;
  }
  EXPECT_EQ(CampoDeclaradoDe("TablaAsig", "TIPO")->elementos, ElementosTipoHora());
  EXPECT_EQ(CampoDeclaradoDe("TablaAsig", "NIVELCON")->elementos.size(), 21u);
  EXPECT_EQ(CampoDeclaradoDe("TablaAsigCurPl", "BLOQUE")->elementos,
            (std::vector<std::string>{"C", "O"}));
  EXPECT_EQ(CampoDeclaradoDe("TablaNomAsg", "ACTIV")->marcado, "1");
  EXPECT_EQ(CampoDeclaradoDe("TablaAsigDepart", "PROFINDET")->desmarcado, "False");
  EXPECT_EQ(CampoDeclaradoDe("TablaAsigCurPl", "NOMBRE")->busquedaTabla, "TablaNomAsgPlList");
  // A table with no declarations gives null, not an empty table, so callers check before walking
  // its fields.
  EXPECT_EQ(CamposDe("TablaDepart"), nullptr);
}

TEST_F(CamposDeclaradosTest, EveryDeclaredFieldExistsInItsTable) {
  // Three of the four tables are views over the one asig layout, so a field renamed there has to
  // be renamed in all three declarations.
  const std::pair<const char*, const EsquemaTabla*> tablas[] = {
      {"TablaAsig", &EsquemaAsig()},
      {"TablaAsigEstruct", &EsquemaAsig()},
      {"TablaAsigEditSes", &EsquemaAsig()},
      {"TablaNomAsg", &EsquemaNomAsg()},
  };
  for (const auto& [tabla, esquema] : tablas) {
    const TablaDeclarada* t = CamposDe(tabla);
    ASSERT_NE(t, nullptr);
    for (const CampoDeclarado& c : t->campos)
      EXPECT_TRUE(EnEsquema(*esquema, c.campo)) << tabla << "." << c.campo;
  }
  // Every field of asig.dbf is declared on TablaAsig.
  for (const CampoEsquema& c : EsquemaAsig().campos)
    EXPECT_NE(CampoDeclaradoDe("TablaAsig", c.nombre), nullptr) << c.nombre;
}

TEST_F(CamposDeclaradosTest, TranslationSetsAndResetRestores) {
  // The lookup hands out the live record, not a copy: a translation is made by assigning through
  // the pointer.
  CampoDeclaradoDe("TablaAsig", "AULA0")->etiqueta = "Sala1";
  CampoDeclaradoDe("TablaAsig", "AULA1")->oculto = true;
  // Asking in lower case reaches the record just changed, so names are matched without regard to
  // case.
  EXPECT_EQ(CampoDeclaradoDe("tablaasig", "aula0")->etiqueta, "Sala1");
  RestablecerCamposDeclarados();
  // The declared title runs one ahead of the field's number: AULA0 is "Aula1", as AULA4 is "Aula5"
  // above.
  EXPECT_EQ(CampoDeclaradoDe("TablaAsig", "AULA0")->etiqueta, "Aula1");
  EXPECT_FALSE(CampoDeclaradoDe("TablaAsig", "AULA1")->oculto);
}
