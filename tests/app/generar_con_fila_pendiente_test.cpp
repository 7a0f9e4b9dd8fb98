// The first generation of a school just entered through the main window:
// whatever the planner left half-typed on whichever page (a row edited and
// not yet written, a cell editor still open, a new row in a line grid, a
// record box typed into), the run commits it with what was typed, makes the
// assignment table afresh and places the sessions, with no "table is open"
// refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "dataentry/forms/MarcoDatos.h"
#include "generation/GenerarDialogo.h"
#include "model/Carpetas.h"
#include "model/EstadoDocumento.h"
#include "model/Instalada.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/dbf/Dbf.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

void Settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// What the planner leaves on the page when the generation starts.
enum class Pendiente {
  Nada,           // the page on show, nothing typed
  FilaEditada,    // a cell typed and left (Tab): the row is in edit, not written
                  // (a line grid writes each cell as it is left: names only)
  EditorAbierto,  // a cell being typed into, its editor still open
  FilaNueva,      // a new row inserted, its cells typed, the last one's editor open
  CajaTecleada,   // a box of the page's record typed into, not left
};

const char* Nombre(Pendiente p) {
  switch (p) {
    case Pendiente::Nada:
      return "nothing typed";
    case Pendiente::FilaEditada:
      return "an edited row";
    case Pendiente::EditorAbierto:
      return "an open cell editor";
    case Pendiente::FilaNueva:
      return "a new row";
    case Pendiente::CajaTecleada:
      return "a box typed into";
  }
  return "";
}

// A school of six subjects, five teachers, three groups and three rooms with
// two-hour sessions and a connection, shown in the main window as a new,
// unnamed document, as the planner has it after typing it in.
class GenerarConFilaPendiente : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CrearTablas(), 1);
    for (const char* a : {"MAT", "LEN", "ING", "HIS", "EF", "MUS"}) e_.asignatura(a);
    for (const char* g : {"1A", "1B", "2A"}) e_.grupo(g);
    for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) e_.profesor(p);
    for (const char* a : {"A1", "A2", "A3"}) e_.aula(a);
    e_.linea("MAT", "1A", "P1", "A1", "4", "22");
    e_.linea("MAT", "1B", "P1", "A2", "4", "22");
    e_.linea("MAT", "2A", "P2", "A3", "4", "22");
    e_.linea("LEN", "1A", "P2", "A1", "4", "22");
    e_.linea("LEN", "1B", "P3", "A2", "2", "2");
    e_.linea("LEN", "2A", "P3", "A3", "2", "11");
    e_.linea("ING", "1A", "P4", "A1", "2", "2");
    const int ing1B = e_.linea("ING", "1B", "P4", "A2", "2", "2");
    e_.linea("ING", "2A", "P4", "A3", "2", "2");
    e_.linea("HIS", "1A", "P5", "A1", "2", "11");
    e_.linea("HIS", "1B", "P5", "A2", "2", "11");
    const int ef1A = e_.linea("EF", "1A", "P3", "", "2", "2");
    e_.linea("EF", "1B", "P2", "", "2", "2");
    e_.linea("MUS", "2A", "P5", "A3", "2", "2");
    // Physical education of 1A at the same time as English of 1B.
    e_.conecta(ef1A, 1, "2");
    e_.conecta(ing1B, 1, "2");
    ASSERT_EQ(e_.claves(), 1);
    DocumentoEnCurso.Nuevo();
    form_.resize(1100, 800);
    form_.show();
    QApplication::setActiveWindow(&form_);
    form_.MostrarMarcoDatos(0);
    Settle();
    marco_ = qobject_cast<TMarcoDatos*>(form_.MarcoDatos());
    ASSERT_NE(marco_, nullptr);
  }

  Grid* Rejilla(const char* nombre) {
    auto* rejilla = marco_->findChild<Grid*>(nombre);
    EXPECT_NE(rejilla, nullptr) << nombre;
    return rejilla;
  }

  // Types each (field, text) into the grid's current row (a new row first
  // for FilaNueva), the last one left as `pendiente` says: its editor open,
  // or left with Tab. A line grid writes every cell as it is left, so only
  // the names grid keeps a row in edit after a Tab.
  void Teclear(Grid& rejilla, Pendiente pendiente,
               const std::vector<std::pair<const char*, const char*>>& celdas) {
    QApplication::setActiveWindow(&form_);
    rejilla.setFocus();
    Settle();
    if (pendiente == Pendiente::Nada) return;
    if (pendiente == Pendiente::CajaTecleada) {
      for (const auto& [caja, texto] : celdas) {
        auto* edit = marco_->findChild<QLineEdit*>(caja);
        ASSERT_NE(edit, nullptr) << caja;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        Settle();
      }
      return;
    }
    if (pendiente == Pendiente::FilaNueva) {
      ASSERT_TRUE(rejilla.InsertRow());
      Settle();
    }
    QLineEdit* editor = nullptr;
    for (const auto& [campo, texto] : celdas) {
      rejilla.SetCurrentField(campo);
      Settle();
      editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (editor == nullptr || !rejilla.isAncestorOf(editor)) {
        rejilla.edit(rejilla.currentIndex());
        Settle();
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      }
      ASSERT_NE(editor, nullptr) << "no cell editor on " << campo;
      editor->selectAll();
      QTest::keyClicks(editor, texto);
      Settle();
    }
    if (pendiente == Pendiente::EditorAbierto || pendiente == Pendiente::FilaNueva) return;
    QTest::keyClick(editor, Qt::Key_Tab);
    Settle();
    const dbf::Cursor* cursor = rejilla.source().cursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor->state(), dbf::CursorState::Browse) << "the row must still be unwritten";
  }

  ConstructorEscuela e_;
  prueba::ProgramaPrueba programa_;
  TDataMod datos_;
  TMainForm form_{&datos_};
  // After the window, over the screen it installed.
  ScriptedScreen pantalla_;
  TMarcoDatos* marco_ = nullptr;
};

// What the planner typed, found in the model after the run.
bool HayNombreAsig(const char* campo, const std::string& texto) {
  for (int i = 0; i < NumNomAsig; ++i) {
    const NomAsig& n = NomAsignaturas[i];
    if ((std::string(campo) == "ABREV" ? n.ABREV : n.NOMBRE) == texto) return true;
  }
  return false;
}
bool HayProfesorLlamado(const std::string& nombre) {
  for (int i = 0; i < NumProfes; ++i)
    if (Profes[i].NOMBRE == nombre) return true;
  return false;
}
bool HayLineaConAlumnos(int alumnos) {
  for (int i = 0; i < NumLineas; ++i)
    if (Lineas[i].NALUM == alumnos) return true;
  return false;
}

TEST_F(GenerarConFilaPendiente, TheFirstGenerationCommitsThePendingRowAndMakesTheAssignmentTable) {
  using Celdas = std::vector<std::pair<const char*, const char*>>;
  struct Caso {
    PaginaMarco pagina;
    const char* rejilla;
    Pendiente pendiente;
    Celdas celdas;
    std::function<bool()> guardado;  // the typed text reached the model
    int lineasNuevas = 0;
  };
  const auto nada = [] { return true; };
  // A new line of music for the page's own teacher, group or room; its
  // number of pupils, typed last, marks it.
  const Celdas lineaProf{
      {"ASIG", "MUS"}, {"GRUP", "1B"}, {"NHORAS", "2"}, {"SESI", "2"}, {"NALUM", "31"}};
  const Celdas lineaGrup{
      {"ASIG", "MUS"}, {"PROF", "P2"}, {"NHORAS", "2"}, {"SESI", "2"}, {"NALUM", "32"}};
  const Celdas lineaAula{{"ASIG", "MUS"}, {"GRUP", "1B"}, {"PROF", "P2"},
                         {"NHORAS", "2"}, {"SESI", "2"},  {"NALUM", "33"}};
  const Celdas lineaAsig{{"ASIG", "MUS"}, {"GRUP", "1A"}, {"PROF", "P5"},
                         {"NHORAS", "2"}, {"SESI", "2"},  {"NALUM", "34"}};
  const Caso casos[] = {
      {PaginaMarco::NomAsg, "DBGridNomAsg", Pendiente::Nada, {}, nada},
      {PaginaMarco::NomAsg,
       "DBGridNomAsg",
       Pendiente::FilaEditada,
       {{"NOMBRE", "Matematicas"}},
       [] { return HayNombreAsig("NOMBRE", "Matematicas"); }},
      {PaginaMarco::NomAsg,
       "DBGridNomAsg",
       Pendiente::EditorAbierto,
       {{"NOMBRE", "Lengua"}},
       [] { return HayNombreAsig("NOMBRE", "Lengua"); }},
      {PaginaMarco::NomAsg,
       "DBGridNomAsg",
       Pendiente::FilaNueva,
       {{"ABREV", "FIS"}},
       [] { return HayNombreAsig("ABREV", "FIS"); }},
      {PaginaMarco::Profes, "DBGridAsigProf", Pendiente::Nada, {}, nada},
      {PaginaMarco::Profes,
       "DBGridAsigProf",
       Pendiente::EditorAbierto,
       {{"NALUM", "21"}},
       [] { return HayLineaConAlumnos(21); }},
      {PaginaMarco::Profes, "DBGridAsigProf", Pendiente::FilaNueva, lineaProf,
       [] { return HayLineaConAlumnos(31); }, 1},
      {PaginaMarco::Profes,
       "DBGridAsigProf",
       Pendiente::CajaTecleada,
       {{"wwDBEditNomProf", "Ana Ruiz"}},
       [] { return HayProfesorLlamado("Ana Ruiz"); }},
      {PaginaMarco::Grupos,
       "DBGridAsigGrup",
       Pendiente::EditorAbierto,
       {{"NALUM", "22"}},
       [] { return HayLineaConAlumnos(22); }},
      {PaginaMarco::Grupos, "DBGridAsigGrup", Pendiente::FilaNueva, lineaGrup,
       [] { return HayLineaConAlumnos(32); }, 1},
      {PaginaMarco::Aulas,
       "DBGridAsigAula",
       Pendiente::EditorAbierto,
       {{"NALUM", "23"}},
       [] { return HayLineaConAlumnos(23); }},
      {PaginaMarco::Aulas, "DBGridAsigAula", Pendiente::FilaNueva, lineaAula,
       [] { return HayLineaConAlumnos(33); }, 1},
      {PaginaMarco::Asig, "DBGridAsig", Pendiente::Nada, {}, nada},
      {PaginaMarco::Asig,
       "DBGridAsig",
       Pendiente::EditorAbierto,
       {{"NALUM", "24"}},
       [] { return HayLineaConAlumnos(24); }},
      {PaginaMarco::Asig, "DBGridAsig", Pendiente::FilaNueva, lineaAsig,
       [] { return HayLineaConAlumnos(34); }, 1},
      {PaginaMarco::Conex, "DBGridConex", Pendiente::Nada, {}, nada},
      {PaginaMarco::Conex,
       "DBGridConex",
       Pendiente::EditorAbierto,
       {{"NALUM", "25"}},
       [] { return HayLineaConAlumnos(25); }},
  };
  const std::string abierta = "est\xE1 abierta";
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.rejilla) + ", " + Nombre(c.pendiente));
    marco_->CambiarPagina(c.pagina);
    Settle();
    Grid* rejilla = Rejilla(c.rejilla);
    ASSERT_NE(rejilla, nullptr);
    const int lineasAntes = NumLineas;
    Teclear(*rejilla, c.pendiente, c.celdas);
    if (HasFatalFailure()) return;

    const std::size_t avisos = pantalla_.messages().size();
    // From the second run on, the last run's timetable is the one at stake.
    if (SolucionModificada != 0) pantalla_.expectMessage("Salvar", Answer::No);
    pantalla_.expectMessage("HACER COMPROBACIONES", Answer::No);
    VentanaGenerarSinPantalla dialogo;
    Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
    GeneracionTerminada = false;
    EjecutarComando("MPonerTodas");
    Settle();
    std::string dicho;
    for (std::size_t i = avisos; i < pantalla_.messages().size(); ++i) {
      dicho += pantalla_.messages()[i].text + " | ";
      EXPECT_EQ(pantalla_.messages()[i].text.find(abierta), std::string::npos)
          << pantalla_.messages()[i].text;
    }
    EXPECT_EQ(pantalla_.pendingExpectations(), 0u) << "the run never reached its checks";
    EXPECT_TRUE(GeneracionTerminada) << dicho;
    EXPECT_TRUE(c.guardado()) << "what was typed is in the school";
    EXPECT_EQ(NumLineas, lineasAntes + c.lineasNuevas);
    EXPECT_EQ(marco_->PaginaActual(), c.pagina) << "the planner's page stays";
  }
}

}  // namespace
}  // namespace zel
