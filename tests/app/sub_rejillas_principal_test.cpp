// The line sub-grids in the main window: whatever the planner does elsewhere
// (another part of the window taking the focus, the toolbar's font size, a
// window or dialog opened from the menus and closed), the teachers page's
// sub-grid lists the current teacher's lines only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/MainForm.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaEntidades.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Handling one event can post others, such as focus changes and repaints, so the queue is run
// through four times before a test looks at the result.
void Settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// Closes whatever modal window the command opens, as the planner's Cancel or
// close box does.
void CerrarAlMostrarse() {
  // Must be called before the command: the command waits in the modal window's own event loop, and
  // the timer fires there after 50 ms. With no modal window active it does nothing.
  QTimer::singleShot(50, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialogo = qobject_cast<QDialog*>(modal))
        dialogo->reject();
      else
        modal->close();
    }
  });
}

// Each case starts on the sub-grid, does something elsewhere and comes back; the lines are checked
// at both points.
TEST(SubRejillasPrincipal, TheTeachersLineSubGridKeepsToTheCurrentTeacherWhateverHappensElsewhere) {
  prueba::ProgramaPrueba programa;
  ASSERT_EQ(CrearTablas(), 1);
  // The shipped templates, so that the templates window really opens.
  ASSERT_TRUE(programa.Copiar("Plantillas"));
  TDataMod datos;
  ScriptedScreen pantalla;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "ESO", "1");
  e.grupo("1B", "ESO", "1");
  e.profesor("T1");
  e.profesor("T2");
  e.aula("A1");
  // T1 has two lines and T2 one, so a sub-grid that lost its filter would list three rows, and one
  // that moved to T2 a single row.
  e.linea("MAT", "1A", "T1", "A1", "3", "111");
  e.linea("MAT", "1B", "T1", "A1", "3", "111");
  e.linea("LEN", "1A", "T2", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  form.resize(1100, 800);
  form.show();
  // Keyboard focus goes only to widgets of the active window, so the window is made active before
  // any setFocus().
  QApplication::setActiveWindow(&form);
  form.MostrarMarcoDatos(0);
  Settle();
  auto* marco = qobject_cast<TMarcoDatos*>(form.MarcoDatos());
  ASSERT_NE(marco, nullptr);
  marco->CambiarPagina(PaginaMarco::Profes);
  Settle();
  auto* pagina = static_cast<TPaginaEntidades*>(marco->Pagina(PaginaMarco::Profes));
  pagina->Navegador().Press(Navigator::Boton::First);
  Settle();
  // The order of the teachers is not taken for granted: if the first record is not T1, the next
  // one must be.
  if (datos.TablaProf.fieldAsString("ABREV") != "T1")
    pagina->Navegador().Press(Navigator::Boton::Next);
  Settle();
  ASSERT_EQ(datos.TablaProf.fieldAsString("ABREV"), "T1");
  auto* rejilla = marco->findChild<Grid*>("DBGridAsigProf");
  ASSERT_NE(rejilla, nullptr);
  // Lists the PROF field of the rows the lines table offers at this moment, in its current order.
  // A closed table gives an empty list, which differs from the expected one and so fails the
  // check.
  const auto profesores = [&datos] {
    std::vector<std::string> valores;
    dbf::Cursor& lineas = datos.TablaAsigEstruct;
    for (int i = 0; lineas.isOpen() && i < lineas.rowCountInOrder(); ++i)
      valores.push_back(lineas.fieldAsStringOf(lineas.bookmarkAt(i), "PROF"));
    return valores;
  };
  const std::vector<std::string> deT1{"T1", "T1"};
  // Asserted before the cases, so that a later difference is due to what the case did.
  ASSERT_EQ(profesores(), deT1);

  const struct {
    const char* caso;
    std::function<void()> hacer;
  } casos[] = {
      {"another part of the window takes the focus",
       [&form] { form.findChild<QCheckBox*>("CBSincro")->setFocus(); }},
      {"the font size typed in the toolbar",
       [&form] {
         auto* tamano = form.findChild<QComboBox*>("OvcComboSizeFontBox");
         tamano->setFocus();
         // The present size is selected so that the typed 12 replaces it and is not added to it;
         // Return then confirms the entry.
         tamano->lineEdit()->selectAll();
         QTest::keyClicks(tamano->lineEdit(), "12");
         QTest::keyClick(tamano->lineEdit(), Qt::Key_Return);
       }},
      {"the print-texts editor opened and closed",
       [] {
         // The closing is queued first here and in the next two cases, or the command would wait
         // on its window for good.
         CerrarAlMostrarse();
         EjecutarComando("MCambioTextosImpHorarios");
       }},
      {"the templates window opened and closed",
       [] {
         CerrarAlMostrarse();
         EjecutarComando("MConfigurarPlantillas");
       }},
      {"the language dialog opened and closed",
       [] {
         CerrarAlMostrarse();
         EjecutarComando("MCambioIdioma");
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The sub-grid has the focus at the start of every case, so that the action really takes it
    // away.
    rejilla->setFocus();
    Settle();
    c.hacer();
    Settle();
    EXPECT_EQ(profesores(), deT1) << "while elsewhere";
    QApplication::setActiveWindow(&form);
    rejilla->setFocus();
    Settle();
    // The lines would prove nothing if the teachers table had moved, so its current record is
    // checked as well.
    EXPECT_EQ(datos.TablaProf.fieldAsString("ABREV"), "T1");
    EXPECT_EQ(profesores(), deT1) << "back on the grid";
    // The checks above read the table; this one reads what the grid itself shows, which must be
    // the same two rows.
    EXPECT_EQ(rejilla->model()->rowCount(), 2);
  }
}

}  // namespace
}  // namespace zel
