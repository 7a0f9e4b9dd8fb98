/*
 * Prepares and dismantles the surroundings of a solution-view test. SetUp goes from the model and
 * the program folder to the tables, then to the data module and the seams, and fills the
 * navigation tables last; TearDown releases what it made in nearly the reverse order. Views from
 * Abrir are children of principal, so resetting it deletes them too.
 */
#include "tests/solutions/forms/MarcoSolucPrueba.h"

#include <QCoreApplication>

#include "dataentry/PuenteEntidades.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

void MarcoSolucPrueba::SetUp() {
  e = std::make_unique<EscuelaVistas>();
  programa_ = std::make_unique<ProgramaPrueba>();
  ASSERT_EQ(CrearTablas(), 1);
  datos = std::make_unique<TDataMod>();
  juego = std::make_unique<JuegoGuionizado>();
  solucInstalado_ = std::make_unique<Instalada<ServiciosSoluc>>(CosturaSoluc(), &soluc);
  OrdenInformes.clear();
  principal = std::make_unique<QWidget>();
  principal->resize(900, 600);
  CargarTablas();
}

void MarcoSolucPrueba::TearDown() {
  principal.reset();  // the views first: they follow the data module's tables
  solucInstalado_.reset();
  juego.reset();
  datos.reset();
  programa_.reset();
}

void MarcoSolucPrueba::Escuela(int dias, int horas, bool medias) {
  e = std::make_unique<EscuelaVistas>(dias, horas, medias);
  CargarTablas();
}

void MarcoSolucPrueba::CargarTablas() {
  CargarTablaProf();
  CargarTablaGrup();
  CargarTablaAula();
}

TMarcoSoluc* MarcoSolucPrueba::Abrir(int ranura) {
  auto* vista = new TMarcoSoluc(principal.get(), ranura);
  if (ranura > 0) {
    vista->setParent(principal.get(), Qt::Tool);
    vista->resize(880, 560);
  } else {
    vista->setGeometry(0, 0, 880, 560);
    // A docked child stays hidden until its parent is shown; a Qt::Tool view is a window of its
    // own.
    principal->show();
  }
  vista->show();
  QCoreApplication::processEvents();
  return vista;
}

}  // namespace zel::prueba
