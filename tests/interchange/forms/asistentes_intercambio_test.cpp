// The interchange wizards with a fake translator: a script the test writes
// into a translators' folder of its own, which records how it was started
// and sets the completion flag as a real translator would.

#include <gtest/gtest.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "interchange/TransformadoresIni.h"
#include "interchange/forms/FormAsistenteExportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "storage/IniPrograma.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using prueba::LeerBytes;

// An upper limit, not a delay: qWaitFor returns as soon as its condition holds. It is shorter than
// the 30 seconds of the slow scripts, so no wait can succeed because such a script ended by
// itself.
constexpr int ESPERA_MS = 10000;

// Gives each test a program folder and a translators' folder named in the ini file, where the
// wizards look for the program to start. Elegir and Pulsar work the wizard's own widgets; the
// outcome is then read from the script's records, the completion flag, and the wizard's result and
// Tag.
class AsistentesIntercambio : public ::testing::Test {
 protected:
  void SetUp() override {
    transformadores_ = programa_.Carpeta() / "traductores";
    fs::create_directories(transformadores_);
    IniFile ini(RutaIniPrograma());
    ASSERT_TRUE(ini.writeString("Transformadores", "Carpeta", transformadores_.string()));
  }

  // A translator `programa` in `carpeta` (the translators' folder when
  // empty) that records its arguments, its folder and its process id, then
  // waits `pausa` seconds and sets the flag to `bandera`.
  fs::path Traductor(const std::string& programa, int bandera, int pausa = 0,
                     const fs::path& carpeta = {}) {
    const fs::path dir = carpeta.empty() ? transformadores_ : carpeta;
    fs::create_directories(dir);
    const fs::path script = dir / programa;
    std::ofstream salida(script);
    // The records are written before the sleep, so a test can read them while the script still
    // runs. The flag comes last, through sed, which replaces a line that is already there: without
    // a Transformado line in the ini file nothing would change and the wizard would go on waiting.
    salida << "#!/bin/sh\n"
           << "printf '%s\\n' \"$@\" > '" << Registro("argumentos") << "'\n"
           << "pwd > '" << Registro("carpeta") << "'\n"
           << "echo $$ > '" << Registro("pid") << "'\n"
           << "sleep " << pausa << "\n"
           << "sed -i 's/^Transformado=.*/Transformado=" << bandera << "/' '" << RutaIniPrograma()
           << "'\n";
    // The file has to be closed before it is started: the contents must be on disk, and Linux
    // refuses to execute a file that is open for writing.
    salida.close();
    fs::permissions(script, fs::perms::owner_all, fs::perm_options::add);
    return script;
  }
  // Records go to the translators' folder even when the script lies elsewhere, as the bridge does,
  // so Leido finds them in one place.
  std::string Registro(const std::string& nombre) const {
    return (transformadores_ / (nombre + ".txt")).string();
  }
  std::string Leido(const std::string& nombre) const { return LeerBytes(Registro(nombre)); }

  // `entrada` is the position in the radio group, counted from 0, the same number the wizard gives
  // in Tag. A failed ASSERT leaves only this helper, not the test.
  static void Elegir(TFormAsistenteIntercambio& asistente, int entrada) {
    const QList<QRadioButton*> opciones =
        asistente.findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>();
    ASSERT_LT(entrada, opciones.size());
    opciones[entrada]->click();
  }
  static void Pulsar(QWidget& asistente, const char* boton) {
    asistente.findChild<QPushButton*>(boton)->click();
  }
  // A QDialog starts with the result Rejected, so only Accepted proves that the wizard closed
  // itself. qWaitFor keeps processing events, without which the wizard could not notice the flag.
  static bool Cerrado(const QDialog& asistente) {
    return QTest::qWaitFor([&] { return asistente.result() == QDialog::Accepted; }, ESPERA_MS);
  }

  prueba::ProgramaPrueba programa_;
  JuegoGuionizado juego_;
  fs::path transformadores_;
};

// The word is seen from the translator's side: to import here, it has to export from the other
// program. The second argument is the window's identifier, eight upper-case characters, and the
// script runs in the program's folder.
TEST_F(AsistentesIntercambio, TheTranslatorGetsTheWordAndTheWindowAndIsWaitedFor) {
  Traductor("TransTalumaDelphos.exe", 1);
  TFormAsistenteImportarDatos asistente(nullptr);
  EXPECT_EQ(LeerTransformado(), 0);
  Elegir(asistente, 4);
  Pulsar(asistente, "BSiguiente");
  EXPECT_TRUE(asistente.Esperando());
  const QString ventana = asistente.Identificador();

  ASSERT_TRUE(Cerrado(asistente));
  EXPECT_EQ(asistente.Tag(), 4);
  EXPECT_EQ(Leido("argumentos"), "exportar\n" + ventana.toStdString() + "\n");
  EXPECT_EQ(ventana.size(), 8);
  EXPECT_EQ(ventana, ventana.toUpper());
  EXPECT_EQ(Leido("carpeta"), fs::canonical(DirPrograma).string() + "\n");
  EXPECT_FALSE(asistente.Esperando());
  EXPECT_EQ(LeerTransformado(), 1);
}

TEST_F(AsistentesIntercambio, ClosingWhileATranslatorWorksEndsItAndCancels) {
  Traductor("TransTalumaSeneca.exe", 1, 30);
  TFormAsistenteImportarDatos asistente(nullptr);
  Elegir(asistente, 9);
  Pulsar(asistente, "BSiguiente");
  // The pid is on record only once the script has started, so the wizard must not be closed
  // before.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Leido("pid").empty(); }, ESPERA_MS));
  ASSERT_TRUE(asistente.Transformador().EnMarcha());
  const int pid = std::stoi(Leido("pid"));
  // The panel says what it waits for and how to stop.
  auto* espera = asistente.findChild<QLabel*>("LEspera");
  ASSERT_NE(espera, nullptr);
  // The wizard is never shown, so isVisible would be false; isVisibleTo asks whether the label
  // would appear along with it.
  EXPECT_TRUE(espera->isVisibleTo(&asistente));
  EXPECT_TRUE(espera->text().contains("Esperando")) << espera->text().toStdString();
  EXPECT_TRUE(espera->text().contains("Cerrar"));

  Pulsar(asistente, "BCerrar");

  EXPECT_EQ(asistente.Tag(), -1);
  EXPECT_FALSE(asistente.Transformador().EnMarcha());
  EXPECT_FALSE(asistente.Esperando());
  // Signal 0 is not delivered; it only asks whether the process exists. An ended child that nobody
  // has waited for still counts as existing, so this also checks that it was collected.
  EXPECT_NE(::kill(pid, 0), 0) << "the translator's process is gone";
  EXPECT_EQ(LeerTransformado(), 0);
}

// Unlike the other translators, the bridge runs in its own folder, and closing while it works
// keeps the entry in Tag instead of -1. The odd letter case of folder and program shows that both
// are found whatever their case.
TEST_F(AsistentesIntercambio, TheBridgeRunsInItsFolderAndItsTablesAreReadEvenAfterClosing) {
  const fs::path puente = transformadores_ / "TALUMIES";
  Traductor("talumies.EXE", 1, 30, puente);
  TFormAsistenteImportarDatos asistente(nullptr);
  Elegir(asistente, TFormAsistenteImportarDatos::ENTRADA_IES2000);
  Pulsar(asistente, "BSiguiente");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Leido("carpeta").empty(); }, ESPERA_MS));
  EXPECT_EQ(Leido("carpeta"), fs::canonical(puente).string() + "\n");
  Pulsar(asistente, "BCerrar");
  EXPECT_EQ(asistente.Tag(), TFormAsistenteImportarDatos::ENTRADA_IES2000);
  EXPECT_FALSE(asistente.Transformador().EnMarcha());
}

// Back on step 1, the IES 2000 choice no longer stands: closing there is a
// cancel, whether the planner went back or the bridge was missing.
TEST_F(AsistentesIntercambio, ClosingOnStepOneAfterTheBridgeCancelsTheImport) {
  // Two ways back to step 1: the button while the bridge runs, and a start that fails. The second
  // pass has to remove the folder that the first one made.
  for (const bool conPuente : {true, false}) {
    SCOPED_TRACE(conPuente ? "went back" : "bridge missing");
    const fs::path puente = transformadores_ / CARPETA_PUENTE;
    if (conPuente)
      Traductor("TalumIES.exe", 1, 30, puente);
    else
      fs::remove_all(puente);
    TFormAsistenteImportarDatos asistente(nullptr);
    Elegir(asistente, TFormAsistenteImportarDatos::ENTRADA_IES2000);
    Pulsar(asistente, "BSiguiente");
    if (conPuente) Pulsar(asistente, "BAnterior");
    ASSERT_EQ(asistente.Paso(), 1);

    Pulsar(asistente, "BCerrar");

    EXPECT_EQ(asistente.Tag(), -1);
    EXPECT_FALSE(asistente.Transformador().EnMarcha());
  }
}

TEST_F(AsistentesIntercambio, AMissingTranslatorIsReportedAndTheWizardGoesBackToStepOne) {
  TFormAsistenteImportarDatos asistente(nullptr);
  Elegir(asistente, 7);
  Pulsar(asistente, "BSiguiente");
  ASSERT_EQ(juego_.pantalla.messages().size(), 1u);
  const std::string& aviso = juego_.pantalla.messages()[0].text;
  EXPECT_NE(aviso.find("TransTalumaSaga.exe"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find(transformadores_.string()), std::string::npos) << aviso;
  EXPECT_EQ(asistente.Paso(), 1);
  EXPECT_FALSE(asistente.Esperando());
  EXPECT_TRUE(asistente.findChild<QGroupBox*>("RadioGroup1")->isVisibleTo(&asistente));
  EXPECT_EQ(asistente.result(), QDialog::Rejected) << "still open";
}

// Going back has to stop the first script before its 30 seconds are over. The entry stays chosen,
// so Elegir is not needed again. The second script sets 2 instead of 1: finding 2 at the end shows
// which run closed the wizard, and that 1 is not the only value that ends the wait.
TEST_F(AsistentesIntercambio, GoingBackEndsTheTranslatorAndAStartAgainWaitsOnce) {
  Traductor("TransTalumaSice.exe", 1, 30);
  TFormAsistenteImportarDatos asistente(nullptr);
  Elegir(asistente, 10);
  Pulsar(asistente, "BSiguiente");
  ASSERT_TRUE(asistente.Transformador().EnMarcha());
  ASSERT_TRUE(EscribirTransformado(0));

  Pulsar(asistente, "BAnterior");
  EXPECT_EQ(asistente.Paso(), 1);
  EXPECT_FALSE(asistente.Transformador().EnMarcha());
  EXPECT_FALSE(asistente.Esperando());

  Traductor("TransTalumaSice.exe", 2);
  Pulsar(asistente, "BSiguiente");
  ASSERT_TRUE(Cerrado(asistente));
  EXPECT_EQ(asistente.Tag(), 10);
  EXPECT_EQ(LeerTransformado(), 2);
}

// Neither entry starts a translator, so the wizard closes within the click. The files differ in
// letter case because the deletion must find them in any spelling; entry 0 must leave them alone.
TEST_F(AsistentesIntercambio, EveryImportEntryButTheFirstDeletesTheSubjectList) {
  for (const int entrada : {0, 3}) {
    SCOPED_TRACE(entrada);
    for (const char* archivo : {"MatIB.dbf", "MATIB.MDX", "matib.tag"})
      std::ofstream(UnirRuta(CarpetaTemporal(), archivo)) << "x";
    TFormAsistenteImportarDatos asistente(nullptr);
    Elegir(asistente, entrada);
    Pulsar(asistente, "BSiguiente");
    EXPECT_EQ(asistente.result(), QDialog::Accepted) << "closed at once";
    EXPECT_EQ(asistente.Tag(), entrada);
    EXPECT_EQ(fs::exists(UnirRuta(CarpetaTemporal(), "MatIB.dbf")), entrada == 0);
    EXPECT_EQ(fs::exists(UnirRuta(CarpetaTemporal(), "MATIB.MDX")), entrada == 0);
  }
}

// The mirror image of the import: the translator is told to import what this program has just
// exported.
TEST_F(AsistentesIntercambio, TheExportWizardHandsTheTablesOnWithImportar) {
  Traductor("TransTalumaEduca.exe", 1);
  TFormAsistenteExportar asistente(nullptr);
  EXPECT_EQ(asistente.EntradaElegida(), -1);
  Elegir(asistente, 13);
  Pulsar(asistente, "BSiguiente");
  const QString ventana = asistente.Identificador();
  ASSERT_TRUE(Cerrado(asistente));
  EXPECT_EQ(Leido("argumentos"), "importar\n" + ventana.toStdString() + "\n");
}

TEST_F(AsistentesIntercambio, ExportEntriesWithoutTranslatorGiveTheNoticeOrWait) {
  {
    TFormAsistenteExportar asistente(nullptr);
    Elegir(asistente, 15);  // TVN
    // The notice opens inside the click, so its answer has to be scripted beforehand.
    juego_.pantalla.expectMessage("Proceso terminado", Answer::Ok);
    Pulsar(asistente, "BSiguiente");
    EXPECT_EQ(asistente.result(), QDialog::Accepted);
    EXPECT_FALSE(asistente.Transformador().EnMarcha());
  }
  {
    TFormAsistenteExportar asistente(nullptr);
    Pulsar(asistente, "BSiguiente");  // no entry chosen: another program may set the flag
    EXPECT_TRUE(asistente.Esperando());
    EXPECT_TRUE(asistente.findChild<QLabel*>("LEspera")->isVisibleTo(&asistente));
    // Here the test plays the other program: the flag alone closes the wizard, with no process of
    // its own to watch.
    ASSERT_TRUE(EscribirTransformado(1));
    ASSERT_TRUE(Cerrado(asistente));
  }
}

// The entries that describe files follow the planner's language; a
// program's name stays as it is.
TEST_F(AsistentesIntercambio, TheDescribedEntriesFollowTheLanguageAndTheProgramsKeepTheirNames) {
  const fs::path ruta = programa_.Carpeta() / "Ingles.IDI";
  // Binary mode keeps the line ends as written. SDelphos is a lure: the name Delphos checked below
  // shows that a program's entry takes no text from the language file.
  std::ofstream(ruta, std::ios::binary)
      << "[Otros]\r\nSIntercambioZelTerra=ZelTerra interchange files\r\n"
         "SOrganizadorGrupos=ZelTerra group organiser\r\nSDelphos=no\r\n";
  IniFile idioma(ruta.string());
  // The constructor reads the texts through this global pointer. It is cleared straight afterwards
  // because `idioma` ends with the test; the labels already hold their text by then.
  IniIdioma = &idioma;
  TFormAsistenteImportarDatos asistente(nullptr);
  IniIdioma = nullptr;
  const QList<QRadioButton*> opciones =
      asistente.findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>();
  ASSERT_GE(opciones.size(), 5);
  EXPECT_EQ(opciones[0]->text(), QStringLiteral("ZelTerra interchange files"));
  EXPECT_EQ(opciones[1]->text(),
            QStringLiteral("Archivos de intercambio ZelTerra (a\u00F1o 2001 y anteriores)"))
      << "no key: the Spanish";
  EXPECT_EQ(opciones[2]->text(), QStringLiteral("ZelTerra group organiser"));
  EXPECT_EQ(opciones[4]->text(), QStringLiteral("Delphos"));
}

}  // namespace
}  // namespace zel
