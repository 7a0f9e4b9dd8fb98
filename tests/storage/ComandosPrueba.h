#pragma once
// The setting of the document-command tests: the small school in memory, a
// fresh program folder (work tables, "Zelterra.ini") and a data folder, a
// scripted screen and file chooser, and a shell that records what it is
// asked to do.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EscuelaDocumento.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {

class ShellGrabado : public ServiciosShell {
 public:
  std::vector<std::string> llamadas;
  void MostrarMarcoDatos(int modo) override {
    llamadas.push_back("MostrarMarcoDatos(" + std::to_string(modo) + ")");
  }
  void MostrarMarcoSoluc() override { llamadas.push_back("MostrarMarcoSoluc"); }
  // The views close with the validation held off.
  void CerrarVentanas() override {
    llamadas.push_back(ValidacionActiva == 0 ? "CerrarVentanas" : "CerrarVentanas validando");
  }
  void CerrarMarcosSoluc() override {
    llamadas.push_back(ValidacionActiva == 0 ? "CerrarMarcosSoluc" : "CerrarMarcosSoluc validando");
  }
  void ActualizarTitulo() override { llamadas.push_back("ActualizarTitulo"); }
};

class ComandosPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    CrearEscuela();
    datos_ = CarpetaTemporalPrueba(::testing::UnitTest::GetInstance()->current_test_info()->name());
    anteriorShell_ = CosturaShell().set(&shell_);
    std::memset(Historia, 0, sizeof Historia);
  }
  void TearDown() override {
    CosturaShell().set(anteriorShell_);
    DocumentoEnCurso.Nombrado("");
    std::memset(Historia, 0, sizeof Historia);
    std::error_code error;
    std::filesystem::remove_all(datos_, error);
  }

  std::string Datos(const std::string& nombre) const { return (datos_ / nombre).string(); }

  // Writes the school in memory as the current document `nombre` of the data
  // folder, with nothing left to save.
  void DocumentoActual(const std::string& nombre) {
    DocumentoEnCurso.Nombrado(Datos(nombre));
    ASSERT_EQ(SalvarDatos(), 1);
    DocumentoEnCurso.Cargado(false);
    shell_.llamadas.clear();
  }

  ProgramaPrueba programa_;
  std::filesystem::path datos_;
  ShellGrabado shell_;
  ServiciosShell* anteriorShell_ = nullptr;
  ScriptedScreen pantalla_;
  ScriptedFileChooser elector_;
};

}  // namespace zel::prueba
