// The week of one subject: the rows and memos of horarioasig.dbf read back
// through the dBase layer, the report over it through the layout pass, and
// the dialog that chooses the subject.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <optional>

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "platform/report/Layout.h"
#include "printing/HorarioPorAsig.h"
#include "printing/forms/FormHorarioPorAsig.h"
#include "printing/forms/FormListas.h"
#include "printing/forms/FormSelecAsig.h"
#include "storage/Configuracion.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::TextosDe;

// A school of 1A and 2B, rooms A12 and B3, teachers Ana Ruiz (AR) and Luis
// Gil (LG), subjects MAT and LEN, in a program folder of its own.
class HorarioPorAsigTest : public ::testing::Test {
 protected:
  // The base school has five days of six whole hours. Tests that need Saturday or half hours call
  // Escuela again.
  void SetUp() override {
    Escuela(5, 6, false);
    carpeta_ = dir_.path().toStdString();
  }

  // Can be called again within a test: it replaces the school, refreshes the stored indices and
  // empties the session list, so sessions must be placed after it. The shape is written after the
  // defaults are loaded, so the arguments have the last word.
  void Escuela(int dias, int horas, bool medias) {
    e_ = std::make_unique<ConstructorEscuela>(dias, horas, medias);
    ConfiguracionPorDefecto();
    NumDias = dias;
    NumHoras = horas;
    MediasHoras = medias ? 1 : 0;
    // Each row of the hour table gets its own number as label, which lets a test tell from which
    // row a printed hour was taken.
    for (int r = 0; r < FILAS_HORA; ++r)
      std::snprintf(TablaHoras[r].Etiqueta, sizeof TablaHoras[r].Etiqueta, "Fila %d", r);
    mat_ = e_->asignatura("MAT");
    // Names are held in Latin-1, where E1 is the accented a. The escape ends at the t, which is
    // not a hexadecimal digit.
    std::strcpy(NomAsignaturas[mat_].NOMBRE, "Matem\xE1ticas");
    len_ = e_->asignatura("LEN");
    g1a_ = e_->grupo("1A");
    g2b_ = e_->grupo("2B");
    ana_ = e_->profesor("AR");
    std::strcpy(Profes[ana_].NOMBRE, "Ana Ruiz");
    luis_ = e_->profesor("LG");
    std::strcpy(Profes[luis_].NOMBRE, "Luis Gil");
    a12_ = e_->aula("A12");
    b3_ = e_->aula("B3");
    // UltimaSesion is the index of the last session, not a count, so -1 means there are none.
    UltimaSesion = -1;
  }

  // A session of `asig` at slot `celda` (-1 unplaced); returns it to adjust.
  Sesion& Poner(int asig, int prof, int grupo, int aula, int celda) {
    // The session is written straight into the global list, and the returned reference points
    // there, so changes made by the caller are what the writer will see.
    Sesion& s = SesionesHorario[++UltimaSesion];
    std::memset(&s, 0, sizeof s);
    s.Linea = 0;
    s.Asig = asig;
    s.Prof = prof;
    s.Grupo = grupo;
    s.Aula = aula;
    // Set explicitly rather than left at the zero from memset, so that no chosen or reassigned
    // value replaces Prof, Grupo or Aula unless a test asks for it.
    s.ProfElegido = s.AulaElegida = SIN_VALOR;
    s.ProfReasig = s.GrupoReasig = s.AulaReasig = SIN_VALOR;
    s.Celda = celda;
    s.Duracion = 2;
    return s;
  }
  // Slots count half hours through the week, from zero. With six hours a day has 12, so Celda(1,
  // 2) is 14, the second hour of Tuesday, and Celda(5, 0) is 60.
  int Celda(int dia, int mediaHora) const { return dia * 2 * NumHoras + mediaHora; }

  struct Fila {
    int n;
    std::string hora;
    std::vector<std::string> dias;
  };
  // Reads the whole table back into memory. The cursor is local and is gone on return, which
  // matters because a table still open cannot be written again. The check is an EXPECT because
  // ASSERT needs a function that returns void.
  std::vector<Fila> Leer() {
    std::vector<Fila> filas;
    dbf::Cursor tabla;
    EXPECT_TRUE(tabla.open(dbf::Database(carpeta_), "horarioasig").ok);
    for (tabla.first(); !tabla.eof(); tabla.next()) {
      Fila fila{static_cast<int>(tabla.fieldAsInt("N")), tabla.fieldAsString("Hora"), {}};
      // The fields are numbered from 1 but the vector from 0, so dias[5] is Dia6, Saturday. Seven
      // day fields are read however many days the school has.
      for (int d = 1; d <= 7; ++d)
        fila.dias.push_back(tabla.fieldAsString("Dia" + std::to_string(d)));
      filas.push_back(std::move(fila));
    }
    return filas;
  }

  QTemporaryDir dir_;
  std::string carpeta_;
  std::unique_ptr<ConstructorEscuela> e_;
  int mat_ = 0, len_ = 0, g1a_ = 0, g2b_ = 0, ana_ = 0, luis_ = 0, a12_ = 0, b3_ = 0;
};

TEST_F(HorarioPorAsigTest, OneRowPerHourOrHalfHourLabelledByItsOwnRow) {
  struct Caso {
    bool medias;
    std::vector<int> n;
  };
  // N is the half-hour row: with whole hours only the even ones are written, 0 to 10 for six
  // hours, and with half hours all twelve.
  for (const Caso& caso :
       {Caso{false, {0, 2, 4, 6, 8, 10}}, Caso{true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
    SCOPED_TRACE(caso.medias);
    Escuela(5, 6, caso.medias);
    const ResultadoHorarioAsig resultado = EscribirHorarioAsig(carpeta_, mat_);
    ASSERT_EQ(resultado.fallo, "");
    // No sessions have been placed, so the rows exist but the fullest cell holds 0.
    EXPECT_EQ(resultado.maxSesionesCelda, 0);
    std::vector<int> n;
    for (const Fila& fila : Leer()) {
      n.push_back(fila.n);
      EXPECT_EQ(fila.hora, "Fila " + std::to_string(fila.n));
    }
    EXPECT_EQ(n, caso.n);
  }
}

TEST_F(HorarioPorAsigTest, EachPlacedSessionIsALineOfItsDayAndFirstHour) {
  Escuela(6, 6, false);
  Poner(mat_, ana_, g1a_, a12_, Celda(1, 2));  // Tuesday, second hour
  Poner(mat_, luis_, g2b_, b3_, Celda(1, 2));  // the same cell
  Poner(mat_, ana_, g1a_, a12_, Celda(5, 0));  // Saturday
  Poner(mat_, luis_, g2b_, b3_, -1);           // unplaced
  Poner(len_, ana_, g2b_, a12_, Celda(0, 0));  // another subject
  const ResultadoHorarioAsig resultado = EscribirHorarioAsig(carpeta_, mat_);
  ASSERT_EQ(resultado.fallo, "");
  // Two sessions of the subject share Tuesday's second hour, which makes the fullest cell 2. The
  // caller uses this figure to size the printed row.
  EXPECT_EQ(resultado.maxSesionesCelda, 2);
  const std::vector<Fila> filas = Leer();
  ASSERT_EQ(filas.size(), 6u);
  // Row 1 is the second hour and day 1 is Tuesday. Sessions of one cell follow the order of the
  // session list, and each line ends in CR LF, the last one included.
  EXPECT_EQ(filas[1].dias[1], "Ana Ruiz (1A-A12)\r\nLuis Gil (2B-B3)\r\n");
  EXPECT_EQ(filas[0].dias[5], "Ana Ruiz (1A-A12)\r\n");
  int lineas = 0;
  // Counting line ends over the whole table catches a stray session in a cell the checks above
  // don't look at: five were placed and three may appear.
  for (const Fila& fila : filas)
    for (const std::string& memo : fila.dias)
      for (char c : memo) lineas += c == '\n';
  EXPECT_EQ(lineas, 3) << "the unplaced session and the other subject appear nowhere";
}

TEST_F(HorarioPorAsigTest, TheLineNamesWhoTeachesWhomWhere) {
  struct Caso {
    const char* que;
    std::function<void(Sesion&)> ajuste;
    const char* linea;
  };
  // A reassigned value replaces the session's own; a chosen one counts when the field is
  // INDETERMINADO. An undetermined room with no choice is left out like a missing one. Without a
  // teacher the line still starts with the blank that separates name and brackets.
  const Caso casos[] = {
      {"group and room", [](Sesion&) {}, "Ana Ruiz (1A-A12)"},
      {"group only", [](Sesion& s) { s.Aula = SIN_VALOR; }, "Ana Ruiz (1A)"},
      {"room only", [](Sesion& s) { s.Grupo = SIN_VALOR; }, "Ana Ruiz (A12)"},
      {"neither", [](Sesion& s) { s.Grupo = s.Aula = SIN_VALOR; }, "Ana Ruiz"},
      {"no teacher", [](Sesion& s) { s.Prof = SIN_VALOR; }, " (1A-A12)"},
      {"reassigned teacher", [this](Sesion& s) { s.ProfReasig = luis_; }, "Luis Gil (1A-A12)"},
      {"undetermined teacher, chosen",
       [this](Sesion& s) {
         s.Prof = INDETERMINADO;
         s.ProfElegido = luis_;
       },
       "Luis Gil (1A-A12)"},
      {"undetermined room, chosen",
       [this](Sesion& s) {
         s.Aula = INDETERMINADO;
         s.AulaElegida = b3_;
       },
       "Ana Ruiz (1A-B3)"},
      {"undetermined room, none chosen", [](Sesion& s) { s.Aula = INDETERMINADO; },
       "Ana Ruiz (1A)"},
      {"reassigned group and room",
       [this](Sesion& s) {
         s.GrupoReasig = g2b_;
         s.AulaReasig = b3_;
       },
       "Ana Ruiz (2B-B3)"},
  };
  for (const Caso& caso : casos) {
    // Each case starts from the same complete session and changes only what it is about. Earlier
    // sessions stay in the list but don't matter, since the line is made from the one passed in.
    Sesion& s = Poner(mat_, ana_, g1a_, a12_, 0);
    caso.ajuste(s);
    EXPECT_EQ(LineaHorarioAsig(s), caso.linea) << caso.que;
  }
}

TEST_F(HorarioPorAsigTest, ATableThatCannotBeMadeIsReported) {
  // The first write must succeed: it creates the table that is then held open, and shows that the
  // later failure comes from the open cursor.
  ASSERT_EQ(EscribirHorarioAsig(carpeta_, mat_).fallo, "");
  dbf::Cursor abierta;  // another program holds the table open
  ASSERT_TRUE(abierta.open(dbf::Database(carpeta_), "horarioasig").ok);
  EXPECT_NE(EscribirHorarioAsig(carpeta_, mat_).fallo, "");
}

// The preview and the subject dialog, scripted.
struct Guion : ServiciosListas {
  // Copies what the tests need out of the report while the call lasts, because informe belongs to
  // the caller. The band height is read after the layout pass.
  void VistaPrevia(report::Report& informe, QWidget*) override {
    ++previas;
    titulo = informe.title;
    documento = report::layoutReport(informe);
    altoBanda = informe.detail.height;
  }
  // Types the abbreviation and presses OK in place of the planner. An empty or unknown text also
  // goes through BOK, so the refusal is left to the code under test.
  void ElegirAsignatura(QDialog& dialogo) override {
    dialogo.findChild<QLineEdit*>("Edit")->setText(QString::fromLatin1(texto.c_str()));
    dialogo.findChild<QPushButton*>("BOK")->click();
  }
  std::string texto;
  int previas = 0;
  std::string titulo;
  double altoBanda = 0;
  std::optional<report::Document> documento;
};

class HorarioPorAsigImpreso : public HorarioPorAsigTest {
 protected:
  void SetUp() override {
    // The base must run first, because it fills carpeta_, which becomes the program folder two
    // lines below.
    HorarioPorAsigTest::SetUp();
    anteriorDir_ = DirPrograma;
    FijarDirPrograma(carpeta_);
    anterior_ = CosturaListas().set(&guion_);
  }
  void TearDown() override {
    // The seam holds a pointer to guion_, a member of this fixture, so the earlier services must
    // be back before the fixture is destroyed.
    CosturaListas().set(anterior_);
    FijarDirPrograma(anteriorDir_);
  }
  Guion guion_;
  ScriptedScreen pantalla_;

 private:
  ServiciosListas* anterior_ = nullptr;
  std::string anteriorDir_;
};

TEST_F(HorarioPorAsigImpreso, OkPrintsTheChosenSubjectsWeekSaturdayIncluded) {
  Escuela(6, 6, false);
  Poner(mat_, ana_, g1a_, a12_, Celda(0, 0));
  Poner(mat_, luis_, g2b_, b3_, Celda(0, 0));
  Poner(mat_, ana_, g1a_, a12_, Celda(5, 4));
  guion_.texto = "MAT";
  // Runs the whole path as the menu does: subject dialog, table in the program folder, then the
  // report sent to the preview.
  MHorarioAsignatClick(nullptr);
  ASSERT_EQ(guion_.previas, 1);
  EXPECT_EQ(guion_.titulo, std::string(NomHorario) + " - Matem\xE1ticas");
  ASSERT_TRUE(guion_.documento.has_value());
  EXPECT_EQ(guion_.documento->rows.size(), 6u);
  // The CR LF of the memo comes out as a single line feed. Six rows give one text because blank
  // cells add none.
  EXPECT_EQ(TextosDe(*guion_.documento, "ValorDia1"),
            (std::vector<std::string>{"Ana Ruiz (1A-A12)\nLuis Gil (2B-B3)\n"}));
  EXPECT_EQ(TextosDe(*guion_.documento, "ValorDia6"),
            (std::vector<std::string>{"Ana Ruiz (1A-A12)\n"}));
  EXPECT_EQ(TextosDe(*guion_.documento, "QRLabelDia6"), (std::vector<std::string>{NombreDia(5)}));
  EXPECT_TRUE(TextosDe(*guion_.documento, "QRLabelDia7").empty());
  // A second form built for two lines serves as the measure, so the expected height follows the
  // font in use: two lines plus one pixel.
  TFormHorarioPorAsig dos(carpeta_, "x", 2);
  EXPECT_EQ(guion_.altoBanda, 2 * dos.AltoLinea() + 1);
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(HorarioPorAsigImpreso, ARowWithoutSessionsIsOneLineHigh) {
  guion_.texto = "LEN";
  MHorarioAsignatClick(nullptr);
  ASSERT_EQ(guion_.previas, 1);
  // LEN has no sessions, so the fullest cell is 0, yet the band must be as high as that of a form
  // built for one line.
  TFormHorarioPorAsig uno(carpeta_, "x", 1);
  EXPECT_EQ(guion_.altoBanda, uno.QR.detail.height);
  EXPECT_GE(guion_.altoBanda, uno.AltoLinea() + 1);
}

TEST_F(HorarioPorAsigImpreso, NoSubjectNoTableNoPrint) {
  // Empty, blank and unknown abbreviations end the command quietly, with no preview and no
  // message.
  for (const char* texto : {"", "   ", "XYZ"}) {
    guion_.texto = texto;
    MHorarioAsignatClick(nullptr);
  }
  EXPECT_EQ(guion_.previas, 0);
  EXPECT_TRUE(pantalla_.messages().empty());

  // A table held open elsewhere: the planner is told, and nothing prints.
  ASSERT_EQ(EscribirHorarioAsig(carpeta_, mat_).fallo, "");
  dbf::Cursor abierta;
  ASSERT_TRUE(abierta.open(dbf::Database(carpeta_), "horarioasig").ok);
  // The expected message and its answer are set up before the click, because the message is
  // answered while MHorarioAsignatClick is still running.
  pantalla_.expectMessage("No se han podido crear", Answer::Ok);
  guion_.texto = "MAT";
  MHorarioAsignatClick(nullptr);
  EXPECT_EQ(guion_.previas, 0);
}

}  // namespace
}  // namespace zel
