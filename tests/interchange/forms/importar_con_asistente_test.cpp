// The import command with the real import wizard and a fake translator: a
// translator that reports a failure, and one the planner gives up on, both
// leave no document.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "interchange/ComandoImportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Modelo.h"
#include "platform/core/IniFile.h"
#include "platform/dbf/Dbf.h"
#include "storage/IniPrograma.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Drives the import command through the real wizard while a shell script plays the translator.
// SetUp builds the tables and points the program's ini at the folder where Traductor writes that
// script; the script reports back by rewriting a flag in the same ini. Importar queues the
// planner's actions before the command opens its modal wizard, and Elegir and Pulsar carry them
// out by clicking the wizard's own buttons. The tests then read the counters of juego_ and the
// model's globals.
class ImportarConAsistente : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CrearTablas(), 1);
    IniFile ini(RutaIniPrograma());
    ASSERT_TRUE(ini.writeString("Transformadores", "Carpeta", programa_.Carpeta().string()));
    // The tables a successful translator would have left.
    dbf::Database temporal(CarpetaTemporal());
    ASSERT_TRUE(temporal.createTable("AsigNomt.dbf",
                                     {dbf::FieldDef::C("NOMBRE", 40), dbf::FieldDef::C("COD", 10),
                                      dbf::FieldDef::C("CODLARGO", 10)},
                                     {}));
  }

  // The translator: records its process id, waits `pausa` seconds, sets the flag.
  void Traductor(const std::string& programa, int bandera, int pausa) {
    const fs::path script = programa_.Carpeta() / programa;
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // anything can run it. $$ is the shell's own id, valid until the script ends. The sed line
    // replaces an existing Transformado line and adds none.
    std::ofstream(script) << "#!/bin/sh\necho $$ > '" << pid_ << "'\nsleep " << pausa
                          << "\nsed -i 's/^Transformado=.*/Transformado=" << bandera << "/' '"
                          << RutaIniPrograma() << "'\n";
    fs::permissions(script, fs::perms::owner_all, fs::perm_options::add);
  }

  // Runs the command; `planificador` acts on the wizard once it shows.
  void Importar(std::function<void(TFormAsistenteImportarDatos&)> planificador) {
    // Queued first because the command blocks while the wizard is modal; the wizard's own event
    // loop fires the timer. A failed ASSERT inside the lambda leaves only the lambda.
    QTimer::singleShot(0, [planificador] {
      auto* asistente =
          qobject_cast<TFormAsistenteImportarDatos*>(QApplication::activeModalWidget());
      ASSERT_NE(asistente, nullptr);
      planificador(*asistente);
    });
    MImportardatosClick();
  }

  static void Elegir(QWidget& asistente, int entrada) {
    // `entrada` counts from 0 in the order in which Qt lists the group's radio buttons.
    asistente.findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>()[entrada]->click();
  }
  static void Pulsar(QWidget& asistente, const char* boton) {
    asistente.findChild<QPushButton*>(boton)->click();
  }

  prueba::ProgramaPrueba programa_;
  JuegoGuionizado juego_;
  Instalada<AsistenteImportar> asistente_{CosturaAsistenteImportar(), &MostrarAsistenteImportar};
  // Needs programa_, so it must stay declared after it.
  std::string pid_ = programa_.Ruta("pid.txt");
};

TEST_F(ImportarConAsistente, ATranslatorThatReportsAFailureImportsNothing) {
  Traductor("TransTalumaSaga.exe", -1, 0);
  Importar([](TFormAsistenteImportarDatos& asistente) {
    Elegir(asistente, 7);
    Pulsar(asistente, "BSiguiente");
  });
  EXPECT_EQ(juego_.shell.menusInicio, 1);
  EXPECT_TRUE(juego_.shell.modosMarcoDatos.empty());
  EXPECT_EQ(juego_.dialogosParametros, 0) << "no importer ran";
  EXPECT_EQ(NoNuevosNombres, 1);
  EXPECT_EQ(DocumentoCargado, 0);
}

TEST_F(ImportarConAsistente, GivingUpOnATranslatorEndsItAndLeavesTheModelEmpty) {
  // The 30 second pause outlasts the 10 second wait below, so the script is still asleep when the
  // wizard is closed and its success flag of 1 is not yet written.
  Traductor("TransTalumaRacima.exe", 1, 30);
  NumLineas = 2;
  int pid = 0;
  Importar([this, &pid](TFormAsistenteImportarDatos& asistente) {
    Elegir(asistente, 17);
    Pulsar(asistente, "BSiguiente");
    // qWaitFor keeps events running while the script starts. On a timeout the lambda returns with
    // pid still 0, which the ASSERT after the command catches.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !prueba::LeerBytes(pid_).empty(); }, 10000));
    pid = std::stoi(prueba::LeerBytes(pid_));
    Pulsar(asistente, "BCerrar");
  });
  ASSERT_NE(pid, 0);
  // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
  // has waited for still counts as existing, so it must be reaped too.
  EXPECT_NE(::kill(pid, 0), 0) << "the translator's process is gone";
  EXPECT_EQ(juego_.shell.menusInicio, 1);
  EXPECT_EQ(NumLineas, 0);
  EXPECT_EQ(NumNomAsig, 0);
  EXPECT_TRUE(juego_.shell.modosMarcoDatos.empty());
}

}  // namespace
}  // namespace zel
