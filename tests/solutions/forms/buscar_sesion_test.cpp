// The find-session dialog: what its boxes give the edit texts.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "model/Modelo.h"
#include "solutions/BusquedaSesion.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/FormBuscarSesion.h"
#include "tests/solutions/forms/CarpetaTablas.h"
#include "tests/solutions/forms/GuionModal.h"

namespace zel::prueba {
namespace {

class BuscarSesionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Creadas());
    // Known, non-empty values, so that a cancelled dialog can be told from one that wrote empty
    // texts back.
    std::strcpy(TextoAsigActual, "LEN");
    std::strcpy(TextoHorasActual, "1");
  }

  CarpetaTablas carpeta;
  GuionModal<TFormBuscarSesion> guion;
};

TEST_F(BuscarSesionTest, CancelKeepsTheEditTexts) {
  // The script is handed over before the dialog is asked for, because PreguntarBusquedaSesion
  // returns only once a button has closed it.
  guion.Luego([](TFormBuscarSesion& d) {
    d.wwDBLookupComboDlgNomAsg->FijarTexto("MAT");
    QTest::mouseClick(d.BCancelar, Qt::LeftButton);
  });
  EXPECT_FALSE(PreguntarBusquedaSesion(carpeta.Modulo(), nullptr));
  EXPECT_STREQ("LEN", TextoAsigActual);
  EXPECT_STREQ("1", TextoHorasActual);
}

TEST_F(BuscarSesionTest, OkCopiesTheBoxesCutAndTrimmed) {
  guion.Luego([](TFormBuscarSesion& d) {
    EXPECT_EQ(3, d.wwDBComboBoxTipo->count());
    d.wwDBLookupComboDlgNomAsg->FijarTexto(" MAT ");
    d.wwDBLookupComboDlgGrupos->FijarTexto("1A");
    // Byte BD is the half sign in Latin-1 and in Windows-1252 alike, so the box shows two and a
    // half and the same byte is expected back.
    d.EdSesion->setText(QString::fromLatin1("2\xBD"));
    QTest::mouseClick(d.BOK, Qt::LeftButton);
  });
  EXPECT_TRUE(PreguntarBusquedaSesion(carpeta.Modulo(), nullptr));
  EXPECT_STREQ("MAT", TextoAsigActual);
  EXPECT_STREQ("1A", TextoGrupActual);
  EXPECT_STREQ("", TextoProfActual);
  EXPECT_STREQ("2\xBD", TextoHorasActual);
  EXPECT_TRUE(HayCamposBusqueda());
}

// Typed abbreviations are taken as the lists would give them: "fq" is the
// subject FQ of the list, "3esoa" the group 3ESOA.
TEST_F(BuscarSesionTest, TypedAbbreviationsAreTakenAsTheListsChoices) {
  // The rows must be in the list tables before the dialog looks a text up. Rooms get no row here,
  // which is why "lab" keeps its lower case.
  const std::pair<TablaDatos*, const char*> filas[] = {{&carpeta.Modulo().TablaNomAsgList, "FQ"},
                                                       {&carpeta.Modulo().TablaGrupList, "3ESOA"}};
  for (const auto& [tabla, abrev] : filas) {
    ASSERT_TRUE(tabla->Abrir());
    ASSERT_TRUE(tabla->append());
    tabla->setFieldString("ABREV", abrev);
    ASSERT_TRUE(tabla->post());
  }
  guion.Luego([](TFormBuscarSesion& d) {
    // Keys go to the inner edit as a user would type them, unlike FijarTexto; the trailing blank
    // must not spoil the match with FQ.
    QTest::keyClicks(d.wwDBLookupComboDlgNomAsg->Edit(), "fq ");
    QTest::keyClicks(d.wwDBLookupComboDlgGrupos->Edit(), "3esoa");
    QTest::keyClicks(d.wwDBLookupComboDlgAulas->Edit(), "lab");
    QTest::mouseClick(d.BOK, Qt::LeftButton);
  });
  EXPECT_TRUE(PreguntarBusquedaSesion(carpeta.Modulo(), nullptr));
  EXPECT_STREQ("FQ", TextoAsigActual);
  EXPECT_STREQ("3ESOA", TextoGrupActual);
  EXPECT_STREQ("lab", TextoAulaActual) << "no such room: the text as typed";
}

TEST(BusquedaSesion, ASessionLengthAloneIsNoSearch) {
  // The fields left out have to overwrite the globals with empty text, or a subject left by an
  // earlier test would still count as a search. The length keeps four characters, so "12345"
  // becomes "1234".
  CopiarCamposBusqueda({.sesion = "12345"});
  EXPECT_FALSE(HayCamposBusqueda());
  EXPECT_STREQ("1234", TextoHorasActual);
  // The two leading blanks count towards the ten characters, which leaves eight letters after
  // trimming.
  CopiarCamposBusqueda({.aula = "  LABORATORIO-2  "});
  EXPECT_TRUE(HayCamposBusqueda());
  EXPECT_STREQ("LABORATO", TextoAulaActual);  // cut to ten, then trimmed
}

}  // namespace
}  // namespace zel::prueba
