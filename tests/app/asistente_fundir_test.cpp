// The combine wizard, offscreen: the checks and start hours of step 2 and the
// merge of step 3 on two small documents.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "app/FormAsistenteFundirHorarios.h"
#include "model/Anillos.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "storage/Documento.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedScreen.h"

namespace {

using namespace zel;

// A school of one line with two placed one-hour sessions, saved to `ruta`.
void GuardarEscuela(const std::string& ruta) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.aula("A1");
  e.linea("MAT", "1A", "P1", "A1", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  // The index of the last session, not a count: 1 stands for sessions 0 and 1.
  UltimaSesion = 1;
  for (int s = 0; s <= 1; ++s) {
    Sesion& x = SesionesHorario[s];
    x = Sesion{};
    x.Linea = x.Asig = x.Grupo = x.Prof = x.Aula = 0;
    x.ProfElegido = x.ProfElegidoGuardado = x.AulaElegida = x.AulaElegidaGuardada = SIN_VALOR;
    x.GrupoReasig = x.ProfReasig = x.AulaReasig = SIN_VALOR;
    x.IndiceAsigProf = SIN_VALOR;
    // Each session points to itself, a ring of one, so each PonAnillo below places a single
    // session.
    x.Siguiente = s;
    x.Celda = -1;
    // Durations count half hours, so 2 is one hour.
    x.Duracion = 2;
    x.NumPiezas = 1;
    x.IdPieza = SIN_VALOR;
    x.NCON = x.NCONFLEX = x.NIVELCON = SIN_VALOR;
    x.Fila = x.Columna = 255;
  }
  // Session 0 goes to cell 0; the merge test follows it to its new cell.
  ASSERT_EQ(PonAnillo(0, 0), 1);
  ASSERT_EQ(PonAnillo(1, 14), 1);
  DocumentoEnCurso.Nombrado(ruta);
  ASSERT_EQ(SalvarDatos(ruta), 1);
}

// Gives each test two saved documents with the same school, uno.dat and dos.dat, and a scripted
// screen that collects the messages.
class AsistenteFundir : public ::testing::Test {
 protected:
  void SetUp() override {
    uno_ = carpeta_.Ruta("uno.dat");
    dos_ = carpeta_.Ruta("dos.dat");
    GuardarEscuela(uno_);
    GuardarEscuela(dos_);
  }
  // GuardarEscuela leaves the global document named after a file of this test; clearing the name
  // keeps it from the next one.
  void TearDown() override { DocumentoEnCurso.Nombrado(""); }

  // Calls EdComChange itself after setting the text, so the start hours are read again before the
  // test looks at them.
  static void Escribe(TFormAsistenteFundirHorarios& a, const char* caja, const char* texto) {
    auto* edicion = a.findChild<QLineEdit*>(caja);
    edicion->setText(texto);
    a.EdComChange();
  }

  zel::prueba::ProgramaPrueba carpeta_;
  std::string uno_, dos_;
  ScriptedScreen pantalla_;
};

TEST_F(AsistenteFundir, StartHoursDefaultToOneAfterTheOtherAndTheMergePlacesBoth) {
  TFormAsistenteFundirHorarios asistente(nullptr);
  asistente.FijarHorario(1, uno_);
  asistente.FijarHorario(2, dos_);
  EXPECT_EQ(asistente.findChild<QLabel*>("LHorario11")->text().toStdString(), uno_);
  asistente.BSiguienteClick();
  ASSERT_EQ(asistente.PasoFundir(), 2);
  EXPECT_EQ(asistente.findChild<QLabel*>("LHorario22")->text(), "dos.dat");
  // Each school has 6 hours, so the second starts by default at 6 + 1 = 7 and the joint day ends
  // at 12.
  EXPECT_EQ(asistente.ComienzoHorario2(), 7);
  EXPECT_EQ(asistente.findChild<QLabel*>("LFinHor")->text(), "12");

  // Each row holds the typed text, the start hour taken from it and what the box shows afterwards.
  // 0 and -3 are replaced by the default 7; abc also counts as 7 but stays in the box; 9 is
  // accepted.
  const struct {
    const char* texto;
    int comienzo;
    const char* enCaja;
  } casos[] = {{"0", 7, "7"}, {"-3", 7, "7"}, {"abc", 7, "abc"}, {"9", 9, "9"}};
  for (const auto& c : casos) {
    Escribe(asistente, "EdCom2", c.texto);
    EXPECT_EQ(asistente.ComienzoHorario2(), c.comienzo) << c.texto;
    EXPECT_EQ(asistente.findChild<QLineEdit*>("EdCom2")->text(), c.enCaja) << c.texto;
  }
  // The last row left 9 in the box: 9 + 6 - 1 = 14 hours.
  EXPECT_EQ(asistente.FinalCombinado(), 14);

  asistente.BSiguienteClick();
  EXPECT_EQ(asistente.Tag(), 1);
  EXPECT_EQ(NumHoras, 14);
  // Two sessions from each file make four, so the last index is 3.
  EXPECT_EQ(UltimaSesion, 3);
  // Session 2 was session 0 of the second file: its cell 0 moves by (9 - 1) * 2 half hours to 16.
  EXPECT_EQ(SesionesHorario[2].Celda, 16);  // hour 1 of the second lands on hour 9
}

// No falta.dat is written. Tag tells the outcome, 1 after a merge and 0 here, and the last message
// has to name the file.
TEST_F(AsistenteFundir, AnUnreadableSecondFileClosesTheWizardWithoutMerging) {
  TFormAsistenteFundirHorarios asistente(nullptr);
  asistente.FijarHorario(1, uno_);
  asistente.FijarHorario(2, carpeta_.Ruta("falta.dat"));
  asistente.BSiguienteClick();
  EXPECT_EQ(asistente.Tag(), 0);
  ASSERT_FALSE(pantalla_.messages().empty());
  EXPECT_NE(pantalla_.messages().back().text.find("falta.dat"), std::string::npos);
}

// The file dialog names the documents in the planner's language.
TEST_F(AsistenteFundir, TheFileDialogNamesTheDocumentsInTheLanguageInForce) {
  const std::string ruta = carpeta_.Ruta("Ingles.IDI");
  // The unnamed stream closes at the end of the statement, so the file is complete before IniFile
  // reads it.
  std::ofstream(ruta, std::ios::binary) << "[Otros]\r\nSArchiDatos=Zelterra data files\r\n";
  IniFile idioma(ruta);
  IniIdioma = &idioma;
  ScriptedFileChooser elector;
  elector.cancel();
  TFormAsistenteFundirHorarios asistente(nullptr);
  asistente.BHorario1Click();
  // The global points at a local object, so it has to be cleared before that object goes out of
  // scope.
  IniIdioma = nullptr;
  ASSERT_EQ(elector.shown().size(), 1u);
  EXPECT_EQ(elector.shown()[0].request.filter, "Zelterra data files|*.dat");
}

}  // namespace
