#pragma once
// Fixture of the hand-editing tests: the engine fixture (MotorPrueba) with a
// scripted changes dialog, scripted solution views (room choice, entity of
// the active view, session panel), a scripted screen, and the independent
// checker to run after every change of the timetable.

#include <functional>
#include <string>
#include <vector>

#include "bench/checker/Verificador.h"
#include "generation/VerCambios.h"
#include "model/Seams.h"
#include "tests/generation/MotorPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {

// Answers every showing with `respuesta` after running `alMostrar`.
class VentanaCambiosGuion : public VentanaCambios {
 public:
  int Mostrar(int modo, const ExplicacionCambios& explicacion) override {
    ++veces;
    ultimoModo = modo;
    lineas.clear();
    for (int i = 0; i < explicacion.NumLineasExplicacion; ++i)
      lineas.emplace_back(explicacion.LineasExplicacion[i]);
    imposible = explicacion.ColocacionImposible;
    if (alMostrar) alMostrar();
    return respuesta;
  }
  int respuesta = CAMBIOS_NO_PONER;
  int veces = 0;
  int ultimoModo = 0;
  int imposible = 0;
  std::vector<std::string> lineas;
  std::function<void()> alMostrar;
};

class SolucGuion : public ServiciosSoluc {
 public:
  void ActualizarEstadoHorario() override { ++estados; }
  void PonerTextoPanelSesion(const std::string& texto) override { panel = texto; }
  EleccionAula SeleccionarAula(const PeticionAula& p) override {
    peticiones.push_back(p);
    return eleccion;
  }
  EntidadVista EntidadVistaActiva() const override { return vista; }

  std::string panel = "sin tocar";
  std::vector<PeticionAula> peticiones;
  EleccionAula eleccion;
  EntidadVista vista;
  int estados = 0;  // status-line refreshes
};

class EdicionPrueba : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    anteriorVentana = CosturaVentanaCambios().set(&ventana);
    anteriorSoluc = CosturaSoluc().set(&soluc);
  }
  void TearDown() override {
    CosturaVentanaCambios().set(anteriorVentana);
    CosturaSoluc().set(anteriorSoluc);
    MotorPrueba::TearDown();
  }

  // The independent checker finds nothing wrong with the timetable.
  static void Verifica() {
    const InformeHorario informe = VerificarHorario();
    for (const Violacion& v : informe.violaciones)
      ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  }

  // A teacher free to teach every hour of a day.
  int Profe(const char* abrev) {
    const int p = e.profesor(abrev);
    Profes[p].MAXHDIA = 6;
    return p;
  }

  // A placed one-unit ring of a fresh line of `asig`, `grup`, `prof`, `aula`.
  int Colocada(const DatosLinea& datos, int celda) {
    const int l = e.linea(datos);
    e.resuelveLineas();
    const int s = e.anillo(l, 1);
    EXPECT_EQ(1, PonAnillo(s, celda));
    return s;
  }

  ScriptedScreen pantalla;
  VentanaCambiosGuion ventana;
  SolucGuion soluc;
  VentanaCambios* anteriorVentana = nullptr;
  ServiciosSoluc* anteriorSoluc = nullptr;
};

}  // namespace zel::prueba
