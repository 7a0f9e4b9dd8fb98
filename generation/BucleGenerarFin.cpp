// Progress before every ring, the review passes and the finish of a run.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "generation/AnfitrionGenerar.h"
#include "generation/BucleGenerar.h"
#include "generation/ColocarCuenta.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"
#include "model/Carpetas.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

// Without a document layer no copy is written.
class SinCopiaRespaldo final : public CopiaRespaldo {
 public:
  std::string nombre() override { return {}; }
  int escribir(const std::string& /*ruta*/) override { return 0; }
};

// Must be defined before the holder below, which is built from a reference to it; within one
// source file, objects are initialised in the order they are defined.
SinCopiaRespaldo sinCopiaRespaldo;
Seam<CopiaRespaldo> copiaRespaldo{sinCopiaRespaldo};

// Sets all four buttons on each call, so a caller states the whole set and nothing carries over
// from the previous phase.
void Botones(bool parar, bool sigSes, bool generar, bool salir) {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.mostrarBoton(BotonGenerar::Parar, parar);
  dialogo.mostrarBoton(BotonGenerar::SigSes, sigSes);
  dialogo.mostrarBoton(BotonGenerar::Generar, generar);
  dialogo.mostrarBoton(BotonGenerar::Salir, salir);
}

// A review pass takes precedence over Regenerando, so a review within a regeneration shows the
// REPASANDO banner. The text passes through the shared TextoMensaje buffer and is returned as a
// copy, which later translations into that buffer cannot change.
std::string Banner() {
  if (Motor.PasadaRepaso == 1) {
    Traducir("SRepasando1", "*\\n * *   R E P A S A N D O   1  * *\\n", TextoMensaje);
  } else if (Motor.PasadaRepaso == 2) {
    Traducir("SRepasando2", "*\\n * *   R E P A S A N D O   2  * *\\n", TextoMensaje);
  } else if (Motor.Regenerando == 1) {
    Traducir("SRegenerando", "*\\n * *   R E G E N E R A N D O   * *\\n", TextoMensaje);
  } else {
    Traducir("Sgenerando", "*\\n * *     G E N E R A N D O     * *\\n", TextoMensaje);
  }
  return std::string(Campo(TextoMensaje));
}

// Real unplaced sessions lose any room or teacher chosen for them.
int OlvidaEleccionesSinColocar() {
  int cuenta = 0;
  // UltimaSesion is itself a valid index, hence <=; CapSesiones also bounds the walk, and with no
  // session array the count is 0.
  for (int i = 0; SesionesHorario && i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (!EsMiembroReal(s) || s.Celda != -1) continue;
    ++cuenta;
    // Only an INDETERMINADO room or teacher has a choice to forget; a session with a fixed one
    // keeps it. The session counts as unplaced either way.
    if (s.Aula == INDETERMINADO) s.AulaElegida = SIN_VALOR;
    if (s.Prof == INDETERMINADO) SoltarProfElegido(i);
  }
  return cuenta;
}

void EscribeCopiaRespaldo() {
  std::error_code error;
  // The copy goes to the current folder. If that cannot be determined, the run ends without a copy
  // and without a message from here.
  const std::filesystem::path carpeta = std::filesystem::current_path(error);
  if (error) return;
  CopiaRespaldo& copia = copiaRespaldo.get();
  const std::string nombre = NombreCopiaRespaldo(copia.nombre()) + ".DAT";
  // The backup is a courtesy after the run: a copy that could not be written
  // has been reported by the document writer, and the run's outcome stands.
  (void)copia.escribir(UnirRuta(carpeta.string(), nombre));
}

}  // namespace

Seam<CopiaRespaldo>& CosturaCopiaRespaldo() { return copiaRespaldo; }

std::string NombreCopiaRespaldo(const std::string& nombre) {
  // The name is later joined to a folder, so a separator or colon could lead out of it, and an
  // embedded null could cut the path short before the extension.
  const bool valido = !nombre.empty() && nombre != "." && nombre != ".." &&
                      nombre.find_first_of("/\\:") == std::string::npos &&
                      nombre.find('\0') == std::string::npos;
  return valido ? nombre : std::string("RESPALDO");
}

void MostrarProgreso(int s) {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.ponerEtiqueta(EtiquetaGenerar::TotSes, std::to_string(UltimaSesion));
  dialogo.ponerEtiqueta(EtiquetaGenerar::ActSes, std::to_string(s + 1));
  dialogo.ponerEtiqueta(EtiquetaGenerar::CombEncontradas, "0");
  // The full generation walks downwards, so the s indices below the cursor are still to come and
  // count as unplaced. With UltimaSesion 99, s 40 and 3 unplaced among 41 to 99, the label shows
  // 43. The other modes start from a partly placed timetable and count what is really unplaced.
  const int sinColocar = Motor.ModoGenerar == ModoGeneracion::PonerTodas
                             ? s + SinColocarEntre(s + 1, UltimaSesion)
                             : SinColocar();
  const std::string cuenta = std::to_string(sinColocar);
  dialogo.ponerEtiqueta(EtiquetaGenerar::SinColSes, cuenta);
  char descripcion[TAM_DESCRIPCION];
  DescribirSesion(s, descripcion);
  dialogo.ponerEtiqueta(EtiquetaGenerar::TextoGen, Banner() + "* " + descripcion + "  *\n*");
  CopiaTexto(Motor.TextoFallo, sizeof Motor.TextoFallo, cuenta);
}

void Repasar() {
  // The division drops the remainder: with UltimaSesion 95 the limit is 9, so 10 unplaced sessions
  // skip both passes. Below 10 the limit is 0, and the review runs only when nothing is left
  // unplaced.
  if (SinColocar() > UltimaSesion / 10) return;
  Botones(true, false, false, false);
  // The walks start at CursorGenerar, so each pass has to put it back at the last session.
  Motor.CursorGenerar = UltimaSesion;
  Motor.PasadaRepaso = 1;
  ColocarNoColocadas();
  Motor.PasadaRepaso = 0;

  Botones(true, false, false, false);
  // Pass 2 borrows another mode for its walk. The caller's mode is kept here and restored at the
  // end, because the final report depends on ModoGenerar.
  const ModoGeneracion modo = Motor.ModoGenerar;
  Motor.CursorGenerar = UltimaSesion;
  Motor.PasadaRepaso = 2;
  Motor.ModoGenerar = ModoGeneracion::MoverNoCondic;
  MoverNoCondicionadas();
  Motor.PasadaRepaso = 0;
  Motor.ModoGenerar = modo;
}

namespace {

// The end of "PonerNoColocadas": how many it placed, and for those left
// where the planner can still place them. A run that placed nothing is
// never left silent.
void InformarNoColocadas() {
  // The starting count is taken and reset to -1 before any test, so one count yields at most one
  // report, and a run in another mode discards it too.
  const int antes = Motor.SinColocarAlEmpezar;
  Motor.SinColocarAlEmpezar = -1;
  if (Motor.ModoGenerar != ModoGeneracion::PonerNoColocadas || antes < 0) return;
  const int quedan = SinColocar();
  // Starting with 12 unplaced and ending with 5 reports 7 placed and 5 left. If more remain than
  // at the start, the placed figure stays at 0 instead of going negative.
  std::string texto = safeFormat(
      Traducir("SColocadasNoColocadas", "Sesiones colocadas: %d. Quedan sin colocar: %d."),
      "Sesiones colocadas: %d. Quedan sin colocar: %d.", std::max(0, antes - quedan), quedan);
  if (quedan > 0)
    texto += "\n" + Traducir("SProponerRestantes",
                             "Las propuestas (condiciones fuertes con \"Mostrar cambios\") "
                             "pueden colocar las que quedan.");
  screen().message(texto, TituloInformacion, Buttons::Ok, Icon::Information);
}

}  // namespace

// The order matters: choices are forgotten before the document is told of the solution and the
// copy is written, so both see the cleaned sessions. The report comes last, when Salir is already
// the only button and GeneracionTerminada is set.
void FinGenerar() {
  VentanaGenerar& dialogo = ventanaGenerar();
  screen().playSound(".\\eureka.wav");
  screen().playSound(".\\eureka.wav");
  dialogo.ponerEtiqueta(EtiquetaGenerar::ActSes, "0");
  dialogo.ponerEtiqueta(EtiquetaGenerar::MemDisp, std::to_string(1048576));
  // One walk both clears the choices and gives the final unplaced count, which the label and
  // TextoFallo then share.
  const std::string cuenta = std::to_string(OlvidaEleccionesSinColocar());
  dialogo.ponerEtiqueta(EtiquetaGenerar::SinColSes, cuenta);
  dialogo.ponerEtiqueta(EtiquetaGenerar::TextoGen, " \n* * *   F I N   * * * ");
  CopiaTexto(Motor.TextoFallo, sizeof Motor.TextoFallo, cuenta);
  Motor.InicioPausa = 0.0;
  DocumentoEnCurso.SolucionGenerada();
  EscribeCopiaRespaldo();
  Botones(false, false, false, true);
  GeneracionTerminada = true;
  InformarNoColocadas();
}

}  // namespace zel
