// The generation dialog on screen (offscreen): a run through its buttons,
// the timer ticked by the test on a clock it drives, and its controls read
// into the engine.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "bench/checker/Verificador.h"
#include "generation/AnfitrionGenerar.h"
#include "generation/Cuadritos.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/Generar.h"
#include "generation/GenerarParametros.h"
#include "model/Modelo.h"
#include "platform/widgets/TraducirForm.h"
#include "tests/generation/forms/GenerarFormPrueba.h"
#include "tests/support/EscuelaGenerar.h"
#include "tests/support/FuenteParametrosPrueba.h"

namespace zel {
namespace {

using prueba::EscuelaGenerar;

std::string Hallazgos(const InformeHorario& informe) {
  std::string texto;
  for (const Violacion& v : informe.violaciones)
    texto += std::string(NombreClase(v.clase)) + ": " + v.detalle + "\n";
  return texto;
}

class FormGenerarTest : public prueba::GenerarFormPrueba {
 protected:
  // Runs `modo` through EjecutarGenerar; `guion` acts on the shown form once
  // the modal loop runs, and must leave it (Salir).
  void Ejecutar(const char* modo, std::function<void(TFormGenerar&)> guion) {
    bool actuado = false;
    dialogo->AlMostrar([&](TFormGenerar& form) {
      QTimer::singleShot(0, &form, [&] {
        guion(form);
        actuado = true;
        if (form.isVisible()) form.done(QDialog::Rejected);
      });
    });
    EjecutarGenerar(modo);
    dialogo->AlMostrar(nullptr);
    EXPECT_TRUE(actuado);
  }

  // The full generation asks whether to run the pre-generation checks.
  void SinComprobaciones() { juego->pantalla.expectMessage("COMPROBACIONES", Answer::No); }

  static QString Etiqueta(TFormGenerar& form, const char* nombre) {
    return form.findChild<QLabel*>(nombre)->text();
  }

  static QTreeWidgetItem* Nodo(TFormGenerar& form, const QString& datos) {
    auto* arbol = form.findChild<QTreeWidget*>("TreeCondiciones");
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
      if (arbol->topLevelItem(i)->data(0, Qt::UserRole).toString() == datos)
        return arbol->topLevelItem(i);
    return nullptr;
  }

  static int Marcada(TFormGenerar& form, const QString& datos) {
    QTreeWidgetItem* nodo = Nodo(form, datos);
    if (nodo == nullptr) return -2;
    for (int i = 0; i < nodo->childCount(); ++i)
      if (nodo->child(i)->checkState(0) == Qt::Checked) return i;
    return -1;
  }

  static void Marcar(TFormGenerar& form, const QString& datos, int opcion) {
    Nodo(form, datos)->child(opcion)->setCheckState(0, Qt::Checked);
  }
};

std::string RutaFrances() { return ZEL_SOURCE_DIR "/resources/programa/Frances.IDI"; }

// The dialog shows in the language in force: its buttons, its fixed captions
// and its frame. It stayed Spanish in every language.
TEST_F(FormGenerarTest, TheDialogShowsInTheLanguageInForce) {
  const RutaArchivoIdioma anterior = CosturaRutaArchivoIdioma().set(RutaFrances);
  Ejecutar("PonerNoColocadas", [](TFormGenerar& form) {
    EXPECT_EQ(form.findChild<QPushButton*>("BSalir")->text(), QString("&Quitter"));
    EXPECT_EQ(form.findChild<QPushButton*>("BGenerar")->text(),
              QString::fromUtf8("&G\u00E9n\u00E9rer"));
    EXPECT_EQ(Etiqueta(form, "labTitSinColocar"), QString::fromUtf8("Non plac\u00E9es :"));
    EXPECT_EQ(Etiqueta(form, "labTiempoParada"),
              QString::fromUtf8("Temps d'arr\u00EAt (en secondes) :"));
    EXPECT_EQ(form.findChild<QGroupBox*>("GBPotencia")->title(), QString("Puissance"));
    EXPECT_EQ(form.findChild<QCheckBox*>("CBGenAvanzada")->text(),
              QString::fromUtf8("G\u00E9n\u00E9ration avanc\u00E9e"));
  });
  CosturaRutaArchivoIdioma().set(anterior);
}

TEST_F(FormGenerarTest, GenerarRunsTheSchoolToItsFinishAndOnlySalirIsLeft) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  SinComprobaciones();
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    EXPECT_TRUE(Visible(form, "BGenerar"));
    EXPECT_FALSE(Visible(form, "BParar")) << "the states set before the form existed apply";
    Pulsar(form, "BGenerar");
    EXPECT_TRUE(GeneracionTerminada);
    EXPECT_TRUE(Etiqueta(form, "labTextoGen").contains(QStringLiteral("F I N")));
    EXPECT_EQ(QStringLiteral("0"), Etiqueta(form, "labSinColSes"));
    EXPECT_TRUE(Visible(form, "BSalir"));
    for (const char* oculto : {"BGenerar", "BParar", "BSigSes"})
      EXPECT_FALSE(Visible(form, oculto)) << oculto;
    EXPECT_GT(NumGruposCuadritos, 0) << "the mini grid has the groups' rows";
    Pulsar(form, "BSalir");
  });
  EXPECT_FALSE(DialogoGenerarAbierto);
  EXPECT_EQ(1, ClavesPendientes);
  EXPECT_GE(juego->soluc.estados, 1) << "closing refreshes the timetable status";
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
  EXPECT_EQ(0, informe.noColocadas);
}

// The clocks count the run: a minute spent with the dialog open before
// Generar is not on them; they start with the run's first ring.
TEST_F(FormGenerarTest, TheClocksStartWithTheRunNotWithTheDialog) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  SinComprobaciones();
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    ahoraMs += 60000;
    form.Timer1Timer();
    EXPECT_EQ(0, form.relojTotal().transcurridoMs());
    EXPECT_TRUE(Etiqueta(form, "OvcClockTotal").contains(QStringLiteral("0:00:00")));
    Pulsar(form, "BGenerar");
    ASSERT_TRUE(GeneracionTerminada);
    EXPECT_EQ(0, form.relojTotal().transcurridoMs()) << "the run took no time on this clock";
    ahoraMs += 3000;
    EXPECT_EQ(3000, form.relojTotal().transcurridoMs());
    Pulsar(form, "BSalir");
  });
}

// Pressing Generar shows Parar and Saltar Sesion and fills the labels: the
// dialog keeps its size and place, so the weight profile's text is not cut.
TEST_F(FormGenerarTest, TheDialogKeepsItsSizeWhenTheRunStarts) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  SinComprobaciones();
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    QCoreApplication::processEvents();
    const QRect antes = form.geometry();
    const int perfil = form.findChild<QWidget*>("wwDBEditConfGen")->width();
    bool visto = false;
    juego->pantalla.onProcessEvents([&] {
      // Midway, with Parar and Saltar Sesion shown and the labels filled.
      if (visto || Motor.CursorGenerar > UltimaSesion - 3) return;
      visto = true;
      QCoreApplication::processEvents();
      EXPECT_EQ(form.geometry(), antes);
    });
    Pulsar(form, "BGenerar");
    juego->pantalla.onProcessEvents(nullptr);
    EXPECT_TRUE(visto);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.geometry(), antes);
    EXPECT_EQ(form.findChild<QWidget*>("wwDBEditConfGen")->width(), perfil);
    Pulsar(form, "BSalir");
  });
}

TEST_F(FormGenerarTest, PararDuringTheRunLeavesAConsistentTimetableThatGenerarResumes) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  SinComprobaciones();
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    bool parado = false;
    juego->pantalla.onProcessEvents([&] {
      // Every fit check lets events run here, whatever the speed of the
      // machine: the Stop lands in the main walk, a few rings in.
      OlvidarEventosProcesados();
      if (parado || Motor.CursorGenerar > UltimaSesion - 5) return;
      parado = true;
      Pulsar(form, "BParar");
    });
    Pulsar(form, "BGenerar");
    juego->pantalla.onProcessEvents(nullptr);
    ASSERT_TRUE(parado);
    EXPECT_FALSE(GeneracionTerminada);
    EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
    EXPECT_EQ(1, Motor.ParadaUsuario);
    EXPECT_TRUE(Visible(form, "BGenerar"));
    EXPECT_TRUE(Visible(form, "BSalir"));
    const InformeHorario parcial = VerificarHorario();
    EXPECT_TRUE(parcial.violaciones.empty()) << Hallazgos(parcial);
    EXPECT_GT(parcial.noColocadas, 0);

    // Ticks long after: no automatic resume.
    ahoraMs += 60000;
    form.Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(GeneracionTerminada);

    Pulsar(form, "BGenerar");
    EXPECT_TRUE(GeneracionTerminada);
    Pulsar(form, "BSalir");
  });
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
  EXPECT_LE(informe.noColocadas, 1) << "only the ring that was being tried may stay out";
}

TEST_F(FormGenerarTest, TheTimerResumesAfterThePauseThroughAQueuedCall) {
  ConstructorEscuela e;
  e.asignatura("REL");
  e.grupo("2B", "2", "ESO", "B");
  const int noe = e.profesor("NOE");
  ConstructorEscuela::llena(e.p(noe).Cuadricula, 'z');
  e.linea("REL", "2B", "NOE", "", "1", "1");  // cannot be placed anywhere
  SinComprobaciones();
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    form.findChild<QSpinBox*>("EdTiempoParada")->setValue(2);
    ahoraMs += 500;
    Pulsar(form, "BGenerar");
    ASSERT_EQ(GENERAR_PARADO, Motor.EstadoGenerar) << "paused at the ring that cannot be placed";
    ASSERT_NE(0.0, Motor.InicioPausa);
    ASSERT_EQ(2, ParametrosDialogoGenerar().Vigentes().TiempoParada);

    ahoraMs += 1500;
    form.Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(GeneracionTerminada) << "1.5 s of a 2 s pause";

    ahoraMs += 1000;
    form.Timer1Timer();
    EXPECT_FALSE(GeneracionTerminada) << "the tick itself runs no walk";
    EXPECT_EQ(0.0, Motor.InicioPausa);
    QCoreApplication::processEvents();
    EXPECT_TRUE(GeneracionTerminada) << "the queued resume ran the walk to its finish";
    EXPECT_EQ(QStringLiteral("1"), Etiqueta(form, "labSinColSes"));

    // After the finish a session clock past the limit changes nothing.
    prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.TiempoMaxSesion = 1; });
    ahoraMs += 120000;
    const int estado = Motor.EstadoGenerar;
    form.Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_EQ(estado, Motor.EstadoGenerar);
    EXPECT_FALSE(Visible(form, "BGenerar"));
    EXPECT_TRUE(Visible(form, "BSalir"));
    Pulsar(form, "BSalir");
  });
}

// With a stop time of 0 the walk goes on past the ring it could not place
// with no tick of the timer and no time passing; a stop time above 0 keeps
// its pause.
TEST_F(FormGenerarTest, AZeroStopTimeResumesAtOnce) {
  for (const int parada : {0, 2}) {
    SCOPED_TRACE(parada);
    ConstructorEscuela e;
    e.asignatura("REL");
    e.grupo("2B", "2", "ESO", "B");
    const int noe = e.profesor("NOE");
    ConstructorEscuela::llena(e.p(noe).Cuadricula, 'z');
    e.linea("REL", "2B", "NOE", "", "1", "1");  // cannot be placed anywhere
    SinComprobaciones();
    Ejecutar("PonerTodas", [&](TFormGenerar& form) {
      form.findChild<QSpinBox*>("EdTiempoParada")->setValue(parada);
      ahoraMs += 500;  // the run's clock has started; it stands still from here
      Pulsar(form, "BGenerar");
      QCoreApplication::processEvents();
      EXPECT_EQ(GeneracionTerminada, parada == 0);
      if (parada != 0) {
        EXPECT_NE(0.0, Motor.InicioPausa) << "still in its pause";
        BPararClick();
      }
      Pulsar(form, "BSalir");
    });
  }
}

TEST_F(FormGenerarTest, ControlsAreClampedAndTheTreeRulesApplyAtTheNextReading) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  MediasHoras = 0;
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) {
    p.GenAvanzada = 1;
    p.MostrarCambiosGen = 1;
  });
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    auto* avanzada = form.findChild<QCheckBox*>("CBGenAvanzada");
    ASSERT_TRUE(avanzada->isChecked());
    EXPECT_EQ(1, Marcada(form, "Mostrar Cambios"));

    // Advanced off: "Mostrar Cambios" goes to No.
    avanzada->setChecked(false);
    EXPECT_EQ(0, Marcada(form, "Mostrar Cambios"));
    EXPECT_FALSE(form.findChild<QWidget*>("wwDBEditConfGen")->isVisibleTo(&form));

    // "Mostrar Cambios" Si turns the advanced mode on at the next reading.
    Marcar(form, "Mostrar Cambios", 1);
    EXPECT_EQ(1, Marcada(form, "Mostrar Cambios")) << "the options exclude one another";
    Marcar(form, "Sesiones en mitad de una hora", 1);
    auto* maximo = form.findChild<QSpinBox*>("EdTiempoMaxSesion");
    auto* parada = form.findChild<QSpinBox*>("EdTiempoParada");
    maximo->setValue(75);
    parada->setValue(-3);
    form.findChild<QSlider*>("TrackBarPotencia")->setValue(5);
    LeerParametrosGenerar();
    EXPECT_TRUE(avanzada->isChecked());
    EXPECT_EQ(1, ParametrosDialogoGenerar().Vigentes().GenAvanzada);
    EXPECT_EQ(59, ParametrosDialogoGenerar().Vigentes().TiempoMaxSesion);
    EXPECT_EQ(0, ParametrosDialogoGenerar().Vigentes().TiempoParada);
    EXPECT_EQ(59, maximo->value()) << "shown clamped";
    EXPECT_EQ(0, parada->value());
    EXPECT_EQ(0, SesionesEnMitadHora) << "no half hours";
    EXPECT_EQ(0, Marcada(form, QString::fromLatin1("Sesiones en mitad de una hora")));
    EXPECT_EQ(5, ParametrosDialogoGenerar().Vigentes().Potencia);

    Motor.PasadaRepaso = 1;
    EXPECT_EQ(1, LeerParametrosGenerar().Potencia) << "review pass 1 ignores the slider";
    EXPECT_EQ(5, ParametrosDialogoGenerar().Vigentes().Potencia)
        << "and leaves the planner's depth in force";
    Motor.PasadaRepaso = 0;
    Pulsar(form, "BSalir");
  });
}

TEST_F(FormGenerarTest, ATreeFileWithoutANodeLeavesItsGlobals) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  prueba::EscribirBytes(programa->Ruta("Nodos1.TVW"),
                        std::string(CABECERA_ARBOL) + "\nPreferencias\n\tNo\t0\n\tSi\t1\n");
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) {
    p.Alternancia = 2;
    p.AlternanciaMin = 2;
    p.Preferencias = 0;
  });
  Ejecutar("PonerTodas", [&](TFormGenerar& form) {
    EXPECT_EQ(-2, Marcada(form, "Alternancia")) << "the file has no such node";
    Marcar(form, "Preferencias", 1);
    LeerParametrosGenerar();
    EXPECT_EQ(2, ParametrosDialogoGenerar().Vigentes().Alternancia);
    EXPECT_EQ(2, ParametrosDialogoGenerar().Vigentes().AlternanciaMin);
    EXPECT_EQ(1, ParametrosDialogoGenerar().Vigentes().Preferencias);
    Pulsar(form, "BSalir");
  });
}

}  // namespace
}  // namespace zel
