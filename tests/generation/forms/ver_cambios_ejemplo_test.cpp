// The proposals dialog in an advanced generation of the sample school with
// "Mostrar Cambios": the planner takes two proposals and stops at the third.
//
// With ZEL_ESPERA_CAMBIOS=<seconds> the first proposal stays on screen that
// long before it is taken, so that it can be looked at (run the test under a
// real display for that).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench/checker/Verificador.h"
#include "generation/Azar.h"
#include "generation/Generar.h"
#include "generation/VerCambios.h"
#include "generation/forms/FormVerCambios.h"
#include "generation/forms/MiniHorarioQt.h"
#include "model/Combinacion.h"
#include "model/Seams.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

// The generation window without a window of its own, but whose proposals go
// to the changes dialog, as the windowed generation dialog sends them.
class GenerarConCambios : public VentanaGenerarSinPantalla {
 public:
  int mostrarCambios() override {
    ExplicacionCambios vacia;
    return MostrarCambios(2, vacia);
  }
};

struct Vista {
  int combinaciones = 0;
  QString lCombinaciones;
  QString valor0;
  int profes = 0, grupos = 0, aulas = 0, filas = 0;
};

TEST(VerCambiosEjemploTest, AnAdvancedGenerationShowsItsProposals) {
  ASSERT_EQ(1, ReiniciarPrograma());
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                        std::ios::binary);
  std::ostringstream descripcion;
  descripcion << archivo.rdbuf();
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(descripcion.str(), error)) << error;

  ScriptedScreen pantalla;
  GenerarConCambios generar;
  generar.conControles = true;
  generar.parametros.mostrarCambios = 1;
  generar.parametros.avisosPrevios = false;
  generar.parametros.tiempoMaxSesion = 0;
  generar.parametros.tiempoParada = 0;
  VentanaCambiosQt cambios;
  Instalada<VentanaGenerar> g(CosturaVentanaGenerar(), &generar);
  Instalada<VentanaCambios> c(CosturaVentanaCambios(), &cambios);

  const char* espera = std::getenv("ZEL_ESPERA_CAMBIOS");
  const int ms = espera != nullptr ? std::atoi(espera) * 1000 : 0;
  std::vector<Vista> vistas;
  // Every showing of the dialog is found by a short poll (the engine runs
  // the dialog's modal loop, not the test) and read, then answered.
  auto lee = [&](TFormVerCambios* form) {
    Vista v;
    v.combinaciones = NumCombinaciones;
    v.lCombinaciones = form->findChild<QLabel*>(QStringLiteral("LCombinaciones"))->text();
    v.valor0 = form->findChild<QLabel*>(QStringLiteral("labValor0"))->text();
    auto cuenta = [form](const char* caja) {
      return static_cast<int>(form->findChild<QScrollArea*>(QString::fromLatin1(caja))
                                  ->widget()
                                  ->findChildren<MiniHorarioQt*>()
                                  .size());
    };
    v.profes = cuenta("ScrollBoxProfes");
    v.grupos = cuenta("ScrollBoxGrupos");
    v.aulas = cuenta("ScrollBoxAulas");
    v.filas = form->findChild<QTableWidget*>(QStringLiteral("StringGridCambios"))->rowCount();
    vistas.push_back(v);
    const char* boton = vistas.size() < 3 ? "BPoner" : "BAlto";
    QTimer::singleShot(vistas.size() == 1 ? ms : 0, form, [form, boton] {
      form->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
    });
  };
  QTimer sondeo;
  QObject::connect(&sondeo, &QTimer::timeout, [&] {
    auto* form = qobject_cast<TFormVerCambios*>(QApplication::activeModalWidget());
    if (form != nullptr && form->property("leido").isNull()) {
      form->setProperty("leido", true);
      lee(form);
    }
  });
  sondeo.start(5);

  FijarSemillaAzar(7);
  EjecutarGenerar(ModoGeneracion::PonerTodas);
  QuitarSemillaAzar();
  sondeo.stop();

  ASSERT_EQ(3u, vistas.size());
  for (const Vista& v : vistas) {
    EXPECT_GT(v.combinaciones, 0);
    EXPECT_EQ(QStringLiteral("Combinaciones:  ") + QString::number(v.combinaciones),
              v.lCombinaciones);
    EXPECT_FALSE(v.valor0.isEmpty());
    EXPECT_GT(v.profes + v.grupos + v.aulas, 0);
    EXPECT_GT(v.filas, 0);
  }
  EXPECT_FALSE(GeneracionTerminada);  // "&Alto" stopped the run
  // Two sounds before each showing (the stop may add its own after them).
  ASSERT_GE(pantalla.sounds().size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(".\\eureka.wav", pantalla.sounds()[i]) << i;
  const InformeHorario informe = VerificarHorario();
  for (const Violacion& v : informe.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  EXPECT_GE(informe.colocadas, 2);
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

}  // namespace
}  // namespace zel
