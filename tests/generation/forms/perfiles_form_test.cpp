// The weight profiles: the profiles dialog's row choice and its OK, the
// wizard levels applied by the generation dialog, a missing profile; and the
// incidents list in line order.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/Generar.h"
#include "generation/GenerarParametros.h"
#include "generation/forms/FormConfGenAv2.h"
#include "generation/forms/FormIncidencias.h"
#include "generation/forms/ModeloIncidencias.h"
#include "generation/forms/PerfilesPesos.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/widgets/Navigator.h"
#include "tests/generation/forms/GenerarFormPrueba.h"
#include "tests/support/EscuelaGenerar.h"
#include "tests/support/FuenteParametrosPrueba.h"

namespace zel {
namespace {

// A main window whose generation wizard chose a level.
class ShellConAsistente : public ShellGuionizado {
 public:
  // Both questions are answered from `eleccion`, so a test sets one field before showing the
  // dialog and the two can never disagree.
  bool AsistenteActivo() const override { return eleccion.nivel != NivelAsistente::Ninguno; }
  EleccionAsistente NivelAsistenteGenerar() const override { return eleccion; }
  void OcultarAsistente() override { ++ocultado; }
  EleccionAsistente eleccion;
  int ocultado = 0;
};

// Adds a main window with a wizard to the generation dialog's fixture. The shell is a member, so
// it lives as long as the seam points to it.
class PerfilesTest : public prueba::GenerarFormPrueba {
 protected:
  void SetUp() override {
    GenerarFormPrueba::SetUp();
    // Installed after the base SetUp and taken out before the base TearDown, so the two are undone
    // in reverse order.
    shellAnterior_ = CosturaShell().set(&shell);
  }
  void TearDown() override {
    CosturaShell().set(shellAnterior_);
    GenerarFormPrueba::TearDown();
  }

  // Changes the five weights within the current record and applies it whole, so the other
  // generation parameters keep their values.
  void PonerPesosGlobales(const PesosPerfil& pesos) {
    ParametrosGenerar p = ParametrosActuales();
    PonerPesos(p, pesos);
    AplicarParametrosGenerar(p);
  }

  // Shows the generation dialog of a full generation, runs `guion` on it
  // and leaves it.
  void Mostrar(std::function<void(TFormGenerar&)> guion) {
    dialogo->AlMostrar([&](TFormGenerar& form) {
      // A zero timer waits for the dialog's event loop, so the script acts on a dialog that is
      // already running. With the form as its context, the timer is dropped if the form goes
      // first.
      QTimer::singleShot(0, &form, [&] {
        guion(form);
        // Ends the modal showing; EjecutarGenerar does not return to the test before that.
        BSalirClick();
      });
    });
    EjecutarGenerar("PonerTodas");
    // The hook refers to `guion`, a parameter of this call, so it must not outlive it.
    dialogo->AlMostrar(nullptr);
  }

  ShellConAsistente shell;

 private:
  ServiciosShell* shellAnterior_ = nullptr;
};

TEST_F(PerfilesTest, TheProfilesDialogOpensOnTheFirstMatchingRowOrTheFirstRow) {
  // Two rows share the weights 2,2,2,2,2, so getting "dos" shows that the first match wins;
  // 9,9,9,9,9 matches none and falls to "uno".
  EscribirPerfiles(
      {{"uno", {1, 1, 1, 1, 1}}, {"dos", {2, 2, 2, 2, 2}}, {"otro dos", {2, 2, 2, 2, 2}}});
  TablaDatos& tabla = datos->TablaConfGen;
  ASSERT_TRUE(tabla.Abrir().ok);
  const struct {
    PesosPerfil pesos;
    const char* descripcion;
  } casos[] = {{{2, 2, 2, 2, 2}, "dos"}, {{9, 9, 9, 9, 9}, "uno"}};
  for (const auto& caso : casos) {
    PonerPesosGlobales(caso.pesos);
    // Starts from the last row, which neither case expects, so a constructor that left the cursor
    // alone would fail both.
    tabla.last();
    TFormConfGenAv2 perfiles(tabla);
    std::string descripcion = tabla.fieldAsString("DESCRIP");
    // Character fields come padded with blanks. On an all-blank name find_last_not_of gives npos,
    // and npos + 1 is 0, so the string is emptied.
    descripcion.erase(descripcion.find_last_not_of(' ') + 1);
    EXPECT_EQ(caso.descripcion, descripcion);
  }
}

TEST_F(PerfilesTest, ARowInsertedAndConfirmedIsTheProfileTheDialogReads) {
  ConstructorEscuela e;
  prueba::EscuelaGenerar escuela(e);
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.GenAvanzada = 1; });
  Mostrar([&](TFormGenerar& form) {
    // Queued before the click below, because BConfGenAvClick stays in the profiles dialog's modal
    // loop until that dialog is closed.
    QTimer::singleShot(0, &form, [&] {
      auto* perfiles = qobject_cast<TFormConfGenAv2*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, perfiles);
      // The insert comes first, so the five values go into the new row and not into the one the
      // dialog opened on.
      perfiles->navegador()->Press(Navigator::Boton::Insert);
      const struct {
        const char* nombre;
        int valor;
      } valores[] = {{"SpinHuecos", 70},
                     {"SpinProhib", 60},
                     {"SpinPrefer", 40},
                     {"SpinPonder", 30},
                     {"SpinAlter", 20}};
      for (const auto& v : valores) perfiles->findChild<QSpinBox*>(v.nombre)->setValue(v.valor);
      perfiles->BOKClick();
    });
    form.BConfGenAvClick();
    // Reached once the profiles dialog has closed. The weights stand in the order of the spin
    // boxes above, and five different values would show two of them swapped.
    const ParametrosGenerar p = ParametrosActuales();
    EXPECT_EQ((PesosPerfil{70, 60, 40, 30, 20}), PesosDe(p));
  });
  // The fixture starts with two profiles and the insert adds one.
  EXPECT_EQ(3, FilasPerfiles());
}

TEST_F(PerfilesTest, EachWizardLevelSetsTheControlsAndSelectsOrAddsItsProfile) {
  ConstructorEscuela e;
  prueba::EscuelaGenerar escuela(e);
  // The order matters, because the profiles add up from one pass to the next: from two rows,
  // Media1 adds the third, Prueba finds its own, Alta adds the fourth, and the second Alta finds
  // the one just added.
  const struct {
    NivelAsistente nivel;
    int potencia, maximo;
    bool avanzada;
    PesosPerfil pesos;
    int filas;  // profile rows afterwards: the second level exists already
  } casos[] = {
      {NivelAsistente::Media1, 3, 1, true, {100, 100, 0, 0, 0}, 3},
      {NivelAsistente::Prueba, 2, 1, false, {100, 0, 0, 0, 0}, 3},
      {NivelAsistente::Alta, 6, 0, true, {100, 100, 25, 25, 100}, 4},
      {NivelAsistente::Alta, 6, 0, true, {100, 100, 25, 25, 100}, 4},
  };
  for (const auto& caso : casos) {
    shell.eleccion = {caso.nivel, false};
    // Set again on each pass, since the trial level leaves the criterion at 0 and the next level
    // would otherwise start from that instead of 2.
    prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.Alternancia = 2; });
    Mostrar([&](TFormGenerar& form) {
      EXPECT_EQ(caso.potencia, form.findChild<QSlider*>("TrackBarPotencia")->value());
      EXPECT_EQ(caso.maximo, form.findChild<QSpinBox*>("EdTiempoMaxSesion")->value());
      EXPECT_EQ(0, form.findChild<QSpinBox*>("EdTiempoParada")->value());
      EXPECT_EQ(caso.avanzada, form.findChild<QCheckBox*>("CBGenAvanzada")->isChecked());
      EXPECT_TRUE(form.HayPerfil());
      // Reads the controls back into the parameters, so the comparison also covers what the dialog
      // itself holds.
      LeerParametrosGenerar();
      EXPECT_EQ(caso.pesos, PesosDe(ParametrosActuales()));
      EXPECT_EQ(caso.avanzada ? 2 : 0, ParametrosDialogoGenerar().Vigentes().Alternancia)
          << "the trial level sets the criteria to No";
      EXPECT_EQ(1, ParametrosDialogoGenerar().Vigentes().MinSesionesProf);
      EXPECT_EQ('?', ParametrosDialogoGenerar().Vigentes().AsigPonderacionAlta);
    });
    EXPECT_EQ(caso.filas, FilasPerfiles());
  }
  // One for each of the four showings, the repeated level included.
  EXPECT_EQ(4, shell.ocultado);
}

TEST_F(PerfilesTest, WithoutAnyProfileTheWeightsKeepTheirValuesAndTheDialogSaysSo) {
  ConstructorEscuela e;
  prueba::EscuelaGenerar escuela(e);
  EscribirPerfiles({});
  // Five different weights, so the text and the record would both show a changed order.
  PonerPesosGlobales({11, 12, 13, 14, 15});
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.GenAvanzada = 1; });
  Mostrar([&](TFormGenerar& form) {
    EXPECT_FALSE(form.HayPerfil());
    auto* aviso = form.findChild<QLabel*>("labSinPerfil");
    // Asks whether the label would show if the form did, so the answer does not depend on the form
    // being on screen.
    EXPECT_TRUE(aviso->isVisibleTo(&form));
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("11,12,13,14,15")));
    LeerParametrosGenerar();
    EXPECT_EQ((PesosPerfil{11, 12, 13, 14, 15}), PesosDe(ParametrosActuales()));
  });
  // A wizard level still sets the weights, and adds its profile.
  shell.eleccion = {NivelAsistente::Media1, false};
  Mostrar([&](TFormGenerar&) {
    LeerParametrosGenerar();
    EXPECT_EQ((PesosPerfil{100, 100, 0, 0, 0}), PesosDe(ParametrosActuales()));
  });
  // The table was emptied above, so the one row is the profile the wizard level added.
  EXPECT_EQ(1, FilasPerfiles());
}

// The line is a format of the dialog's section: a translation shows the
// weights in force in its own words; one that lost a placeholder falls back
// to the Spanish, never to a wrong number.
TEST_F(PerfilesTest, TheNoProfileLineIsTranslatedWithTheWeightsInForce) {
  ConstructorEscuela e;
  prueba::EscuelaGenerar escuela(e);
  EscribirPerfiles({});
  PonerPesosGlobales({11, 12, 13, 14, 15});
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.GenAvanzada = 1; });
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"No weight profile: the current weights are kept (%d,%d,%d,%d,%d).",
       "No weight profile: the current weights are kept (11,12,13,14,15)."},
      {"No weight profile (%d,%d).",
       "No hay ning\u00fan perfil de pesos: se mantienen los pesos actuales (11,12,13,14,15)."},
  };
  const std::filesystem::path ruta =
      std::filesystem::temp_directory_path() / "perfiles_form_idioma.IDI";
  for (const auto& caso : casos) {
    // The temporary stream is closed at the end of the statement, so the whole file is on disk
    // before IniFile reads it.
    std::ofstream(ruta, std::ios::binary) << "[Generar]\r\nlabSinPerfil=" << caso.valor << "\r\n";
    IniFile idioma(ruta.string());
    // The global points to a local of this pass and is cleared below before that local goes.
    IniIdioma = &idioma;
    Mostrar([&](TFormGenerar& form) {
      EXPECT_EQ(form.findChild<QLabel*>("labSinPerfil")->text(), QString::fromUtf8(caso.esperado))
          << caso.valor;
    });
    IniIdioma = nullptr;
  }
  std::filesystem::remove(ruta);
}

TEST_F(PerfilesTest, IncidentsAreListedInLineOrder) {
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(datos->Database, "inciden.dbf").ok);
  EXPECT_FALSE(MostrarIncidenciasGeneracion(DirPrograma, nullptr)) << "no rows: no dialog";
  // Appended out of order, and with 12 among them: sorted as text the lines would come out as 12,
  // 2, 7.
  for (const int linea : {7, 2, 12}) {
    ASSERT_TRUE(tabla.append());
    tabla.setFieldInt("NASIG", linea);
    tabla.setFieldString("TEXTO", "Compruebe la linea " + std::to_string(linea));
    ASSERT_TRUE(tabla.post());
  }
  // The order is chosen before the form is built, since the form lists the rows through this same
  // cursor.
  ASSERT_TRUE(tabla.setIndex("NASIG").ok);
  TFormIncidencias incidencias(tabla);
  ModeloIncidencias& modelo = incidencias.modelo();
  EXPECT_EQ((std::vector<int>{2, 7, 12}), modelo.Lineas());
  EXPECT_EQ(QStringLiteral("Advertencias"), modelo.headerData(0, Qt::Horizontal));
  EXPECT_EQ(QStringLiteral("Compruebe la linea 2"), modelo.data(modelo.index(0, 0)));
  EXPECT_EQ(1, modelo.columnCount());
}

// The print button is the program's one print command while there is one;
// that command finds the window's own listing under "FormListas".
TEST_F(PerfilesTest, ThePrintButtonGoesThroughTheProgramsPrintCommand) {
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(datos->Database, "inciden.dbf").ok);
  TFormIncidencias incidencias(tabla);
  EXPECT_TRUE(HayComandoDe(&incidencias, "FormListas"));
  int impresiones = 0;
  RegistrarComando("MImprimir", [&] { ++impresiones; });
  incidencias.findChild<QPushButton*>("BImprimir")->click();
  // The command holds a reference to `impresiones`, so it is taken out of the table before the
  // test ends.
  QuitarComando("MImprimir");
  EXPECT_EQ(impresiones, 1);
}

}  // namespace
}  // namespace zel
