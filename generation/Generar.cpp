#include "generation/Generar.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/Avanzada.h"
#include "generation/Azar.h"
#include "generation/BucleGenerar.h"
#include "generation/ColocarCuenta.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/GenerarParametros.h"
#include "generation/Incidencias.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Apila.h"
#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Numerar.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

Answer Pregunta(const char* clave, const char* espanol, Buttons botones, Icon icono,
                const char* titulo) {
  Traducir(clave, espanol, TextoMensaje);
  return screen().message(TextoMensaje, titulo, botones, icono);
}

void Aviso(const char* clave, const char* espanol, Icon icono) {
  Pregunta(clave, espanol, Buttons::Ok, icono, TituloAtencion);
}

bool HayTextosLibres() {
  for (int i = 0; TextosLibres && i < CapTextosLibres; ++i)
    if (TextoLibreEnUso(TextosLibres[i])) return true;
  return false;
}

void VaciaTextosLibres() {
  for (int i = 0; TextosLibres && i < CapTextosLibres; ++i) LimpiaTextoLibre(TextosLibres[i]);
}

// Real sessions placed and unplaced in the stack.
void CuentaSesiones(ResultadoGenerar& resultado) {
  for (int i = 0; SesionesHorario && i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (!EsMiembroReal(s)) continue;
    ++(s.Celda == -1 ? resultado.noColocadas : resultado.colocadas);
  }
}

// The window of a headless run: it has no controls (the run takes the
// parameters in force, which the headless entry sets), nobody watches it
// while the search runs (no memory counter, no pending events), and its
// modal showing runs the generation to its end, while labels, buttons,
// clocks and the incidents list go on to the window that was in force (a
// test's recorder, or the stand-in).
class VentanaSinPantalla final : public VentanaGenerar {
 public:
  explicit VentanaSinPantalla(VentanaGenerar& fondo) : fondo_(fondo) {}
  void ponerEtiqueta(EtiquetaGenerar e, const std::string& t) override {
    fondo_.ponerEtiqueta(e, t);
  }
  void mostrarBoton(BotonGenerar b, bool visible) override { fondo_.mostrarBoton(b, visible); }
  void refrescarCuadritos() override { fondo_.refrescarCuadritos(); }
  bool vigilada() const override { return false; }
  void iniciarRelojSesion() override { fondo_.iniciarRelojSesion(); }
  void pararRelojSesion() override { fondo_.pararRelojSesion(); }
  double tiempoSesion() override { return fondo_.tiempoSesion(); }
  double tiempoTotal() override { return fondo_.tiempoTotal(); }
  bool leerControles(ParametrosGenerar&) override { return false; }
  void mostrarModal() override { EjecutarSinPantalla(); }
  void cerrar() override {}
  int mostrarCambios() override { return 0; }
  void aplicarNivelAsistente() override {}
  void mostrarIncidencias() override { fondo_.mostrarIncidencias(); }

 private:
  VentanaGenerar& fondo_;
};

// The run of EjecutarGenerar; `avisos`: a full generation asks for the
// warnings of the pre-generation checks. The run reads its parameters from
// `fuente` (the planner's dialog, or a headless run's fixed record).
void Ejecuta(ModoGeneracion modo, bool avisos, FuenteParametros& fuente) {
  const UsarFuenteParametros enUso(fuente);
  serviciosDatos().GrabarTodo();
  IniciarCachesProfesores();
  // The assignment table is the data view's copy of the lines: a run over a
  // table the planner has been told is short would hand back a timetable
  // whose lines the view no longer shows, so nothing runs.
  if (!serviciosDatos().CargarTablaAsig()) {
    GeneracionTerminada = false;
    return;
  }
  // The assignment table was written afresh under the page on show, which
  // reads it again (a sub-grid its own entity's lines) and stays the
  // planner's page while the dialog is open and after it. Only a data view
  // with no page yet is put on its subject names.
  const PaginaMarco pagina = serviciosDatos().PaginaActiva();
  if (pagina == PaginaMarco::Ninguna)
    serviciosDatos().ActivarPaginaNomAsig();
  else
    serviciosDatos().MostrarPaginaDatos(pagina);
  IniciarAzar();
  Motor.ModoGenerar = modo;
  Motor.UltimaIntentada = -1;
  Motor.IncidenciasGeneracion = 0;
  PreguntarComprobaciones = (modo == ModoGeneracion::PonerTodas && avisos) ? 1 : 0;
  AbrirDialogoGenerar();
  if (serviciosShell().AsistenteActivo()) ventanaGenerar().aplicarNivelAsistente();
  VaciarIncidencias();
  ventanaGenerar().mostrarModal();
  CerrarDialogoGenerar();
  // The rings were numbered for the run's links; edits after it change them.
  OlvidarNumeracionAnillos();
  // The run renumbered the lines and may have made teacher-subject rows:
  // the page reads its tables again.
  if (pagina != PaginaMarco::Ninguna) serviciosDatos().MostrarPaginaDatos(pagina);
  if (HayErrores == 0 && !serviciosSoluc().HayVistaSolucion()) serviciosShell().MostrarMarcoSoluc();
  ventanaGenerar().mostrarIncidencias();
  CerrarIncidencias();
}

}  // namespace

void EjecutarGenerar(const std::string& modo) { EjecutarGenerar(ModoDeNombre(modo)); }

void EjecutarGenerar(ModoGeneracion modo) {
  // The windowed dialog always asks; a dialog without controls too.
  ParametrosGenerar controles;
  Ejecuta(modo, !ventanaGenerar().leerControles(controles) || controles.avisosPrevios,
          ParametrosDialogoGenerar());
}

ResultadoGenerar GenerarSinPantalla(ModoGeneracion modo, uint32_t semilla,
                                    const ParametrosMotor& parametros, bool avisosPrevios) {
  // No pauses and no time limit: nobody is there to resume or to wait.
  ParametrosMotor sinRelojes = parametros;
  sinRelojes.TiempoMaxSesion = 0;
  sinRelojes.TiempoParada = 0;
  ParametrosFijos fijos(sinRelojes);
  VentanaSinPantalla ventana(ventanaGenerar());
  {
    Instalada<VentanaGenerar> instalada(CosturaVentanaGenerar(), &ventana);
    FijarSemillaAzar(semilla);
    Ejecuta(modo, avisosPrevios, fijos);
    QuitarSemillaAzar();
  }
  ResultadoGenerar resultado;
  resultado.terminada = GeneracionTerminada;
  CuentaSesiones(resultado);
  PuntuarSolucion(fijos.Vigentes());
  resultado.puntuacion = TablaCombinaciones[COMBINACION_ACTUAL].Total;
  resultado.incidencias = Motor.IncidenciasGeneracion;
  return resultado;
}

ResultadoGenerar GenerarSinPantalla(ModoGeneracion modo, uint32_t semilla,
                                    const ParametrosGenerar& opciones) {
  SesionesEnMitadHora = (MediasHoras != 0 && opciones.sesionesEnMitadHora != 0) ? 1 : 0;
  return GenerarSinPantalla(modo, semilla, ParametrosDeControles(opciones, modo),
                            opciones.avisosPrevios);
}

void BGenerarClick() {
  Motor.InicioPausa = 0.0;
  Motor.ParadaUsuario = 0;
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.mostrarBoton(BotonGenerar::Parar, true);
  dialogo.mostrarBoton(BotonGenerar::SigSes, true);
  dialogo.mostrarBoton(BotonGenerar::Generar, false);
  dialogo.mostrarBoton(BotonGenerar::Salir, false);
  Motor.CursorGenerar = Motor.SesionEnCurso;
  dialogo.refrescarCuadritos();
  const bool nueva = Motor.EstadoGenerar == GENERAR_EN_MARCHA;
  if (nueva) Motor.CursorGenerar = UltimaSesion;
  if (Motor.ModoGenerar == ModoGeneracion::PonerTodas) {
    if (nueva) {
      dialogo.refrescarCuadritos();
      GenerarTodas();
    } else {
      BucleColocarTodas();
    }
    return;
  }
  const int ponerEditada = Motor.SesionPonerEditada;
  const int moverEditada = Motor.SesionMoverEditada;
  if (nueva && PrepararRegenerar() == 0) {
    CerrarDialogoDesdeMotor();
    return;
  }
  if (nueva) NumerarAnillos();
  if (Motor.ModoGenerar == ModoGeneracion::PonerNoColocadas) {
    // A ring that cannot be placed pauses the run, and the resume comes back
    // here: the count said at the end starts from the run's beginning, not
    // from the last resume, or what was placed before a pause goes unsaid.
    if (nueva || Motor.SinColocarAlEmpezar < 0) Motor.SinColocarAlEmpezar = SinColocar();
    ColocarNoColocadas();
  } else if (Motor.ModoGenerar == ModoGeneracion::PonerEditada) {
    ColocarEditada(ponerEditada);
  } else if (Motor.ModoGenerar == ModoGeneracion::PonerDesplazadas) {
    ColocarDesplazadas();
  } else if (Motor.ModoGenerar == ModoGeneracion::MoverNoCondic) {
    MoverNoCondicionadas();
  } else if (Motor.ModoGenerar == ModoGeneracion::MoverMarcadas) {
    MoverMarcadasGen();
  } else if (Motor.ModoGenerar == ModoGeneracion::MoverEditada) {
    MoverEditadaGen(moverEditada);
  } else {
    BPararClick();  // an unknown mode runs nothing: leave the dialog idle
  }
}

void GenerarTodas() {
  if (SolucionModificada != 0) {
    const Answer respuesta =
        Pregunta("SSolucActModif", "Soluci\xF3n actual han sido modificada. \xBFSalvar?",
                 Buttons::YesNoCancel, Icon::Warning, TituloAdvertencia);
    if (respuesta == Answer::Cancel) {
      BotonesParado();
      return;
    }
    if (respuesta == Answer::Yes) serviciosShell().MSalvarDatosClick();
  }
  Motor.Regenerando = 0;
  Motor.PasadaRepaso = 0;
  DocumentoEnCurso.SolucionCreada();
  serviciosShell().ActualizarTitulo();
  ClavesPendientes = 1;
  BorraSesiones(1);
  InvalidarCuentaSinColocar();
  if (AsignaClav() == 0) {
    // The key build has told the planner why; the run stops here.
    BPararClick();
    return;
  }
  ClavesPendientes = 0;
  if (Numerar() == 0) {
    ClavesPendientes = 1;
    CerrarDialogoDesdeMotor();
    serviciosShell().MostrarMarcoDatos(0);
    return;
  }
  if (Apila() == 0) {
    ClavesPendientes = 1;
    CerrarDialogoDesdeMotor();
    return;
  }
  InvalidarCuentaSinColocar();
  ModeloRegenerado = 1;
  NumerarAnillos();
  Motor.CursorGenerar = UltimaSesion;
  BucleColocarTodas();
  ClavesPendientes = 1;
}

int PrepararRegenerar() {
  Motor.Regenerando = 1;
  if (HaySolucion == 0) {
    Aviso("SNoHaySoluc", "No hay soluci\xF3n en memoria.", Icon::Warning);
    return 0;
  }
  if (NumLineas < 1) {
    Aviso("SNoHayAsig", "No hay asignaturas para colocar.", Icon::Error);
    return 0;
  }
  if ((Motor.ModoGenerar == ModoGeneracion::PonerNoColocadas ||
       Motor.ModoGenerar == ModoGeneracion::PonerTodas) &&
      HayTextosLibres()) {
    const Answer respuesta = Pregunta("SHayTextosLibres",
                                      "Esta soluci\xF3n contiene textos libres. \xBF"
                                      "Conservarlos?",
                                      Buttons::YesNoCancel, Icon::Question, TituloAdvertencia);
    if (respuesta == Answer::Cancel) return 0;
    if (respuesta == Answer::No) VaciaTextosLibres();
  }
  const uint8_t automatica = ReorganizacionAutomatica;
  ReorganizacionAutomatica = 0;
  const int resultado = RegenerarModelo();
  ReorganizacionAutomatica = automatica;
  InvalidarCuentaSinColocar();
  return resultado != 0 ? 1 : 0;
}

}  // namespace zel
