// The saved-states and backup dialogs, driven as the planner would: by
// selecting lines and pressing the buttons found by their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "storage/forms/FormEstados.h"
#include "storage/forms/FormRespaldo.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Each test runs on a school of one group saved as a.DAT in the test folder. The helpers find
// widgets by object name, and findChild gives null for an unknown one, so the names here and in
// the forms must change together.
class Formularios : public ::testing::Test {
 protected:
  void SetUp() override {
    e.grupo("1A", "", "", "");
    DocumentoEnCurso.Nombrado(programa_.Ruta("a.DAT"));
    ASSERT_EQ(SalvarDatos(), 1);
    DocumentoEnCurso.Cargado(false);
  }
  void TearDown() override {
    DocumentoEnCurso.Nombrado("");
    // The history is a global array that would carry over into the next test.
    std::memset(Historia, 0, sizeof Historia);
  }
  void Archivo(const char* nombre) { prueba::EscribirBytes(programa_.Ruta(nombre), "x"); }
  // The first two characters of each list line, which are the state's number. Inside this class
  // the name hides the model's Lineas.
  static QStringList Lineas(const TFormEstados& form) {
    QStringList lineas;
    auto* lista = form.findChild<QListWidget*>("ListBoxEstados");
    for (int i = 0; i < lista->count(); ++i) lineas << lista->item(i)->text().left(2);
    return lineas;
  }
  static void Pulsar(const QWidget& form, const char* boton) {
    form.findChild<QPushButton*>(boton)->click();
  }
  static void Seleccionar(const TFormEstados& form, int fila) {
    form.findChild<QListWidget*>("ListBoxEstados")->setCurrentRow(fila);
  }

  ConstructorEscuela e;
  prueba::ProgramaPrueba programa_;
  ScriptedScreen pantalla_;
};

TEST_F(Formularios, TheStatesDialogListsDeletesOneAndDeletesAll) {
  // The files are created out of order: the dialog must sort them, and A.q2 appears as 02.
  for (const char* nombre : {"a.Q04", "a.QOM", "a.Q01", "A.q2"}) Archivo(nombre);
  TFormEstados form;
  EXPECT_EQ(form.windowTitle(), "Estados anteriores");
  EXPECT_EQ(Lineas(form), (QStringList{"00", "01", "02", "04"}));

  Pulsar(form, "BBorrar");  // nothing selected
  EXPECT_EQ(Lineas(form).size(), 4);
  Seleccionar(form, 0);
  Pulsar(form, "BBorrar");  // state 00: the line goes, the notes stay
  EXPECT_EQ(Lineas(form), (QStringList{"01", "02", "04"}));
  EXPECT_TRUE(fs::exists(programa_.Ruta("a.QOM")));
  Seleccionar(form, 1);
  Pulsar(form, "BBorrar");
  EXPECT_EQ(Lineas(form), (QStringList{"01", "04"}));
  EXPECT_FALSE(fs::exists(programa_.Ruta("A.q2")));

  Pulsar(form, "BBorrartodos");
  EXPECT_EQ(Lineas(form), QStringList{"00"});
  EXPECT_TRUE(fs::exists(programa_.Ruta("a.QOM")));
  EXPECT_FALSE(fs::exists(programa_.Ruta("a.Q01")));
}

TEST_F(Formularios, RecoverReadsTheSelectedStateAndCloses) {
  // Writes the state under its own path; the current document stays a.DAT, as checked below.
  ASSERT_EQ(SalvarDatos(programa_.Ruta("a.Q03")), 1);
  TFormEstados form;
  Pulsar(form, "BRecuperar");  // nothing selected: nothing happens
  EXPECT_EQ(ArchivoDatos, programa_.Ruta("a.DAT"));
  EXPECT_EQ(form.result(), 0);
  Seleccionar(form, 0);
  Pulsar(form, "BRecuperar");
  EXPECT_EQ(ArchivoDatos, programa_.Ruta("a.Q03"));
  EXPECT_EQ(NumGrupos, 1);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The command fills the dialog from the settings and stores it back on OK only.
TEST_F(Formularios, TheBackupCommandStoresTheValuesOnOkOnly) {
  struct Caso {
    const char* boton;
    const char* archivo;
    double intervalo;
  };
  // OK stores the typed Ñ as its one byte D1 in code page 1252, and 500 is cut to the maximum of
  // 100. Cancel keeps both old values.
  for (const Caso& c : {Caso{"BCancelar", "RESPALDO", 10}, Caso{"BOK", "COPIA\xD1", 100}}) {
    SCOPED_TRACE(c.boton);
    cp1252::copyToField(ArchivoRespaldo, sizeof ArchivoRespaldo, "RESPALDO");
    IntervaloRespaldo = 10;
    QString visto;
    int maximo = 0;
    // The command blocks while its modal dialog is open, so the typing and the button press are
    // queued first and run from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      QWidget* dialogo = QApplication::activeModalWidget();
      ASSERT_NE(dialogo, nullptr);
      auto* archivo = dialogo->findChild<QLineEdit*>("EdArchivo");
      auto* spin = dialogo->findChild<QSpinBox*>("SpinIntervalo");
      // Read before anything is typed, so visto shows what the settings filled in.
      visto = archivo->text() + " " + QString::number(spin->value());
      maximo = spin->maximum();
      archivo->setText(QString::fromUtf8("COPIA\xC3\x91"));
      spin->setValue(500);
      Pulsar(*dialogo, c.boton);
    });
    MCopiaSeguridadClick(nullptr);
    EXPECT_EQ(visto, "RESPALDO 10");
    EXPECT_EQ(maximo, 100);
    EXPECT_STREQ(ArchivoRespaldo, c.archivo);
    EXPECT_EQ(IntervaloRespaldo, c.intervalo);
  }
}

// Only a plain file name is kept as the backup name: the copy goes to the
// working folder, never to a folder or drive typed into the box.
TEST_F(Formularios, TheBackupNameIsStoredOnlyWhenItIsAPlainFileName) {
  // A parent folder, a drive, a subfolder, an empty name and a bare ".." must all be refused.
  for (const char* tecleado : {"../fuera", "C:copia", "sub/copia", "", ".."}) {
    SCOPED_TRACE(tecleado);
    cp1252::copyToField(ArchivoRespaldo, sizeof ArchivoRespaldo, "RESPALDO");
    IntervaloRespaldo = 10;
    TFormRespaldo dialogo;
    dialogo.Rellenar();
    dialogo.EdArchivo()->setText(QString::fromLatin1(tecleado));
    // The spin box raises 0 to its minimum of 1. The interval is stored although the name is
    // refused, so the two values are decided separately.
    dialogo.SpinIntervalo()->setValue(0);
    dialogo.Guardar();
    EXPECT_STREQ(ArchivoRespaldo, "RESPALDO");
    EXPECT_EQ(IntervaloRespaldo, 1) << "the interval stays within 1 to 100";
  }
}

}  // namespace
}  // namespace zel
