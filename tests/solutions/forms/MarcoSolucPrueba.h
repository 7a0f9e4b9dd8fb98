#pragma once
// The solution-view tests' fixture: a fresh program folder with every work
// table created empty and a data module on it, the small school of
// EscuelaVistas written into prof.dbf, grup.DBF and aula.DBF as the data view
// writes them, every seam scripted except the solution views' own services,
// and a plain widget standing for the main window. Views are opened with
// Abrir and freed before the data module goes.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "model/Seams.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/ServiciosSolucQt.h"
#include "storage/ModuloDatos.h"
#include "tests/solutions/EscuelaVistas.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel::prueba {

class MarcoSolucPrueba : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new school (the model reset) written into the navigation tables.
  void Escuela(int dias = 5, int horas = 6, bool medias = false);
  // Rewrites prof.dbf, grup.DBF and aula.DBF from the model.
  void CargarTablas();
  // Opens a view in slot `ranura`: slot 0 docked in the stand-in main
  // window, the others floating above it.
  TMarcoSoluc* Abrir(int ranura = 0);

  std::unique_ptr<EscuelaVistas> e;
  std::unique_ptr<JuegoGuionizado> juego;
  ServiciosSolucQt soluc;
  std::unique_ptr<TDataMod> datos;
  std::unique_ptr<QWidget> principal;

 private:
  std::unique_ptr<Instalada<ServiciosSoluc>> solucInstalado_;
  std::unique_ptr<ProgramaPrueba> programa_;
};

}  // namespace zel::prueba
