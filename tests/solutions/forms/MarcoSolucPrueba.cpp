#include "tests/solutions/forms/MarcoSolucPrueba.h"

#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <system_error>

#include "dataentry/PuenteEntidades.h"
#include "model/Carpetas.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

void MarcoSolucPrueba::SetUp() {
  e = std::make_unique<EscuelaVistas>();
  static std::atomic<int> contador{0};
  dirAnterior_ = DirPrograma;
  carpeta_ = std::filesystem::temp_directory_path() /
             ("zel_soluc_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
  std::filesystem::remove_all(carpeta_);
  std::filesystem::create_directories(carpeta_);
  FijarDirPrograma(carpeta_.string());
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
  std::error_code error;
  std::filesystem::remove_all(carpeta_, error);
  DirPrograma = dirAnterior_;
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
    principal->show();
  }
  vista->show();
  QCoreApplication::processEvents();
  return vista;
}

}  // namespace zel::prueba
