// The clipboard copy from a solution view: the selection dialog's controls
// and the copy of the view's timetables, offscreen with the dialog scripted.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/FormSelecClip.h"
#include "tests/solutions/forms/GuionModal.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

namespace zel::prueba {
namespace {

// Checks the selection dialog alone and then as the copy command uses it. The first test builds
// TFormSelecClip from a view number and a department list and reads the choice back through
// Opciones(); the view number decides the title and which options are offered. The fixture's test
// sends commands to an EdicionQt with an open view, and each dialog takes the next scripted
// answer, so commands and answers must stay in the same order. The result is judged by the
// clipboard text.
TEST(FormSelecClip, MarksClearTheOtherOptionsAndTheAllTimetablesCopyHasNone) {
  TFormSelecClip uno(1, {"Ciencias"});
  for (const char* nombre :
       {"CBHorActual", "EdDesde", "EdHasta", "EdAbrevHorarios", "EdDepart", "CBMarcas", "CBIdent",
        "CBDias", "CBHoras", "LTexto", "BOK", "BCancelar", "LDesde", "Lhasta", "LAbrev", "LDepart"})
    EXPECT_NE(uno.findChild<QWidget*>(nombre), nullptr) << nombre;
  EXPECT_EQ(uno.windowTitle(), QString::fromUtf8("Selección de profesores"));
  // The planner's clipboard, whatever the system.
  const QString texto = uno.findChild<QLabel*>("LTexto")->text();
  EXPECT_TRUE(texto.contains(QStringLiteral("en el portapapeles. ")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Windows")));
  EXPECT_TRUE(uno.Opciones().marcas);
  auto* marcas = uno.findChild<QCheckBox*>("CBMarcas");
  for (const char* n : {"CBIdent", "CBDias", "CBHoras"})
    uno.findChild<QCheckBox*>(n)->setChecked(true);
  marcas->setChecked(false);
  // click() also emits clicked(), which setChecked() does not, so the tick arrives as a user's
  // would.
  marcas->click();  // ticked again
  const OpcionesCopia o = uno.Opciones();
  EXPECT_TRUE(o.marcas);
  EXPECT_FALSE(o.ident || o.dias || o.horas);
  // The only department given is at index 1, behind an entry the dialog adds itself.
  uno.findChild<QComboBox*>("EdDepart")->setCurrentIndex(1);
  EXPECT_EQ(uno.Opciones().departamento, "Ciencias");

  TFormSelecClip grupos(5, {"Ciencias"});
  EXPECT_EQ(grupos.windowTitle(), QString::fromUtf8("Selección de horarios de grupos"));
  // Translated, the title still names the view (the language file once gave
  // every page the teachers' caption).
  IniFile ingles(std::string(ZEL_SOURCE_DIR) + "/resources/programa/Ingles.IDI");
  // The global borrows a local IniFile, so it must be back to null before this test ends; the
  // title, once translated, no longer needs it.
  IniIdioma = &ingles;
  TFormSelecClip enIngles(5, {});
  TraducirForm(&enIngles);
  IniIdioma = nullptr;
  EXPECT_EQ(enIngles.windowTitle(), QStringLiteral("Choice of group timetables"));
  // isHidden() tells a control hidden on purpose from one whose dialog has not been shown;
  // isVisible() would be false for both.
  EXPECT_TRUE(grupos.findChild<QWidget*>("CBMarcas")->isHidden());
  EXPECT_TRUE(grupos.findChild<QWidget*>("CBIdent")->isHidden());
  EXPECT_TRUE(grupos.findChild<QWidget*>("EdDepart")->isHidden());
  EXPECT_FALSE(grupos.Opciones().marcas);
  EXPECT_EQ(grupos.Opciones().departamento, "");
}

class PortapapelesTest : public MarcoSolucPrueba {
 protected:
  void SetUp() override {
    MarcoSolucPrueba::SetUp();
    edicion = std::make_unique<EdicionQt>(principal.get(), datos.get());
    instalada = std::make_unique<Instalada<EdicionSoluc>>(CosturaEdicionSoluc(), edicion.get());
    ReorganizacionAutomatica = 0;
  }
  void TearDown() override {
    delete FormInfoSesion;
    // Released before the EdicionQt it points to.
    instalada.reset();
    edicion.reset();
    MarcoSolucPrueba::TearDown();
  }
  std::unique_ptr<EdicionQt> edicion;
  std::unique_ptr<Instalada<EdicionSoluc>> instalada;
};

TEST_F(PortapapelesTest, OkCopiesTheChosenTimetablesAndCancelLeavesTheClipboard) {
  e->sesion(e->lin, 0);          // Monday, hour 1
  TMarcoSoluc* vista = Abrir();  // the teacher page, on AR
  QClipboard* clip = QGuiApplication::clipboard();
  clip->setText("antes");
  GuionModal<TFormSelecClip> guion;
  guion.Luego([](TFormSelecClip& d) { d.reject(); });
  guion.Luego([](TFormSelecClip& d) {
    // Marks start ticked for this view, and the text is expected without QINICIO once they are
    // off.
    d.findChild<QCheckBox*>("CBMarcas")->setChecked(false);
    d.findChild<QLineEdit*>("EdAbrevHorarios")->setText("AR");
    d.accept();
  });
  guion.Luego([](TFormSelecClip& d) {
    d.findChild<QLineEdit*>("EdAbrevHorarios")->setText("NADIE");
    d.accept();
  });
  edicion->Comando(*vista, "CopiarHorariosPortapapeles");
  EXPECT_EQ(clip->text(), "antes");
  edicion->Comando(*vista, "CopiarHorariosPortapapeles");
  const QString texto = clip->text();
  EXPECT_TRUE(texto.startsWith("MAT")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("QINICIO"));
  // Four tabs part five empty columns: the row that closes a copy.
  EXPECT_TRUE(texto.endsWith("\t\t\t\t\n"));
  // A filter that matches nothing still replaces the clipboard, so the AR timetable must be gone.
  edicion->Comando(*vista, "CopiarHorariosPortapapeles");
  EXPECT_EQ(clip->text(), "\t\t\t\t\n");  // nothing matched: only the closing row
  // The all-timetables copy is not for a single-timetable page.
  edicion->Comando(*vista, "CopiarHorariosTodosPortapapeles");
  // Still three after four commands: the last one opened no dialog.
  EXPECT_EQ(guion.Mostrados(), 3);
  EXPECT_EQ(guion.SinGuion(), 0);
  delete vista;
}

}  // namespace
}  // namespace zel::prueba
