#pragma once
// Fixture of the generation windows' tests: a fresh program folder with the
// work tables and the weight profiles that come with the program, the data
// module over it, every seam scripted, and the generation window installed
// on a clock the test drives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "generation/NivelesAsistente.h"
#include "generation/forms/DialogoGenerarQt.h"
#include "storage/ModuloDatos.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel::prueba {

class GenerarFormPrueba : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A button of the form, clicked as the planner clicks it.
  static void Pulsar(TFormGenerar& form, const char* nombre);
  static bool Visible(TFormGenerar& form, const char* nombre);
  // Rows of the weight profiles table.
  int FilasPerfiles();
  // Writes the profiles table with these rows (DESCRIP and five weights).
  void EscribirPerfiles(std::initializer_list<std::pair<const char*, PesosPerfil>> filas);

  std::unique_ptr<ProgramaPrueba> programa;
  std::unique_ptr<TDataMod> datos;
  std::unique_ptr<JuegoGuionizado> juego;
  std::unique_ptr<DialogoGenerarQt> dialogo;
  std::unique_ptr<Instalada<VentanaGenerar>> instalado;
  int64_t ahoraMs = 1000;  // the clocks' time
};

}  // namespace zel::prueba
