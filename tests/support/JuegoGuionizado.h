#pragma once
// A scripted implementation of every seam of the core (model/Seams.h),
// installed together for the lifetime of the object and restored when it
// goes, the way the program installs its windows:
//
//   zel::JuegoGuionizado juego;             // every seam scripted
//   juego.pantalla.expectMessage("¿Salvar", zel::Answer::No);
//   EjecutarGenerar("PonerTodas");
//   EXPECT_EQ(juego.shell.guardados, 0);
//
// Each member records what the core asked of it; the windows' answers are
// plain fields a test sets. Message boxes go to a ScriptedScreen and file
// dialogs to a ScriptedFileChooser, so every question and every file dialog
// must be scripted.

#include <string>
#include <vector>

#include "dataentry/DatosSinVentana.h"
#include "generation/Avanzada.h"
#include "generation/BucleGenerar.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "generation/Incidencias.h"
#include "generation/VerCambios.h"
#include "interchange/Asistentes.h"
#include "model/Instalada.h"
#include "model/Pruebas.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/ValidacionVista.h"
#include "platform/core/Ayuda.h"
#include "platform/core/TextosFallo.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {

// The main window: records the commands it was asked to run.
class ShellGuionizado : public ServiciosShell {
 public:
  void MostrarMarcoDatos(int modo) override { modosMarcoDatos.push_back(modo); }
  void MostrarMarcoSoluc() override { ++vistasSolucion; }
  void CerrarVentanas() override { ++cierres; }
  void ActualizarTitulo() override { ++titulos; }
  void MostrarMenuInicio() override { ++menusInicio; }
  void HabilitarFiltro(bool habilitado) override { filtro = habilitado; }
  bool AsistenteActivo() const override { return asistente; }
  void MSalvarDatosClick() override { ++guardados; }

  std::vector<int> modosMarcoDatos;
  int vistasSolucion = 0;
  int cierres = 0;
  int titulos = 0;
  int menusInicio = 0;
  int guardados = 0;
  bool filtro = false;
  bool asistente = false;
};

// The solution views: whether one is open, the session panel's text, and
// the room-choice dialog (answers `eleccion`, Cancelar unless a test says
// otherwise, and records each request).
class SolucGuionizado : public ServiciosSoluc {
 public:
  void ActualizarEstadoHorario() override { ++estados; }
  bool HayVistaSolucion() const override { return hayVista; }
  void PonerTextoPanelSesion(const std::string& texto) override { textoPanel = texto; }
  EleccionAula SeleccionarAula(const PeticionAula& peticion) override {
    peticionesAula.push_back(peticion);
    return eleccion;
  }

  int estados = 0;
  bool hayVista = false;
  std::string textoPanel;
  EleccionAula eleccion;
  std::vector<PeticionAula> peticionesAula;
};

// The main window as the settings see it: a 1024 x 768 window on a
// 768-pixel screen unless a test says otherwise.
class VentanaConfiguracionGuionizada : public VentanaConfiguracion {
 public:
  int AnchoVentana() const override { return ancho; }
  int AltoVentana() const override { return alto; }
  int AltoPantalla() const override { return altoPantalla; }
  void AplicarPaneles(int anchoInfo, int altoSol) override {
    panelInfo = anchoInfo;
    panelSol = altoSol;
  }
  bool Sincro() const override { return sincro; }
  void FijarSincro(bool marcado) override { sincro = marcado; }

  int ancho = 1024, alto = 768, altoPantalla = 768;
  int panelInfo = 0, panelSol = 0;
  bool sincro = true;
};

// The backup copy: records the paths it was asked to write, writes nothing.
class CopiaRespaldoGuionizada : public CopiaRespaldo {
 public:
  std::string nombre() override { return nombreCopia; }
  int escribir(const std::string& ruta) override {
    rutas.push_back(ruta);
    return resultado;
  }

  std::string nombreCopia = "RESPALDO";
  std::vector<std::string> rutas;
  int resultado = 1;
};

// The help window: records every request.
class AyudaGuionizada : public VentanaAyuda {
 public:
  void MostrarTema(int contexto) override { temas.push_back(contexto); }
  void MostrarContenidos() override { ++contenidos; }
  void MostrarComoUsar() override { ++comoUsar; }

  std::vector<int> temas;
  int contenidos = 0;
  int comoUsar = 0;
};

class JuegoGuionizado {
 public:
  JuegoGuionizado();
  ~JuegoGuionizado();
  JuegoGuionizado(const JuegoGuionizado&) = delete;
  JuegoGuionizado& operator=(const JuegoGuionizado&) = delete;

  // The set in force (null while none is installed); the function hooks
  // below count their calls in it.
  static JuegoGuionizado* activo();

  ScriptedScreen pantalla;
  ScriptedFileChooser elector;
  ShellGuionizado shell;
  DatosSinVentana datos;
  SolucGuionizado soluc;
  TablaErroresEnMemoria errores;
  VistaValidacionAusente vistaValidacion;
  VentanaConfiguracionGuionizada ventanaConfiguracion;
  VentanaGenerarSinPantalla ventanaGenerar;
  IncidenciasEnMemoria incidencias;
  CopiaRespaldoGuionizada respaldo;
  VentanaCambiosSinPantalla cambios;
  AyudaGuionizada ayuda;

  // Function hooks: the renumbering and the regeneration run the standard
  // ones, the old-version reader refuses (0) and records the path, the
  // general-parameters dialog answers `resultadoParametros`, the import
  // wizard answers `resultadoAsistenteImportar` (-1: closed), the generation
  // wizard records its tags, the merge wizard answers
  // `resultadoAsistenteFundir` (0: merged nothing), the failures keep their
  // Spanish texts and the proposals of the advanced generation are counted;
  // each counts.
  int renumeraciones = 0;
  std::vector<std::string> lecturasAntiguas;
  int menusHistoria = 0;
  int regeneraciones = 0;
  int dialogosParametros = 0;
  int resultadoParametros = 1;
  int solucionesAntiguas = 0;
  int solucionesNuevas = 0;
  int asistentesImportar = 0;
  int resultadoAsistenteImportar = -1;
  int asistentesExportar = 0;
  std::vector<int> asistentesGenerar;
  int asistentesFundir = 0;
  int resultadoAsistenteFundir = 0;
  int fallosTraducidos = 0;
  int propuestasObservadas = 0;

  // The seams of the core's list (app/ListaCosturas.h) this set installs.
  const CosturasInstaladas& costuras() const { return costuras_; }

 private:
  CosturasInstaladas costuras_;
  JuegoGuionizado* anterior_;
  Instalada<Screen> pantalla_{CosturaPantalla(), &pantalla, &costuras_};
  Instalada<FileChooser> elector_{CosturaElectorArchivos(), &elector, &costuras_};
  Instalada<ServiciosShell> shell_{CosturaShell(), &shell, &costuras_};
  Instalada<ServiciosDatos> datos_{CosturaDatos(), &datos, &costuras_};
  Instalada<ServiciosSoluc> soluc_{CosturaSoluc(), &soluc, &costuras_};
  Instalada<TablaErrores> errores_{CosturaTablaErrores(), &errores, &costuras_};
  Instalada<VistaValidacion> vistaValidacion_{CosturaVistaValidacion(), &vistaValidacion,
                                              &costuras_};
  Instalada<VentanaConfiguracion> ventanaConfiguracion_{CosturaVentanaConfiguracion(),
                                                        &ventanaConfiguracion, &costuras_};
  Instalada<VentanaGenerar> ventanaGenerar_{CosturaVentanaGenerar(), &ventanaGenerar, &costuras_};
  Instalada<DestinoIncidencias> incidencias_{CosturaIncidencias(), &incidencias, &costuras_};
  Instalada<CopiaRespaldo> respaldo_{CosturaCopiaRespaldo(), &respaldo, &costuras_};
  Instalada<VentanaCambios> cambios_{CosturaVentanaCambios(), &cambios, &costuras_};
  Instalada<VentanaAyuda> ayuda_{CosturaAyuda(), &ayuda, &costuras_};
  Instalada<int(int)> renumerar_;
  Instalada<FuncionLectorAntiguo> lector_;
  Instalada<void()> menus_;
  Instalada<int()> regenerar_;
  Instalada<int()> parametros_;
  Instalada<void()> solucionAntigua_;
  Instalada<void()> solucionNueva_;
  Instalada<AsistenteImportar> asistenteImportar_;
  Instalada<AsistenteExportar> asistenteExportar_;
  Instalada<AsistenteGenerar> asistenteGenerar_;
  Instalada<AsistenteFundirHorarios> asistenteFundir_;
  Instalada<FuncionTraductorFallos> traductorFallos_;
  Instalada<FuncionObservadorPropuestas> observadorPropuestas_;
};

}  // namespace zel
