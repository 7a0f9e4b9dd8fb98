// The single-ring modes, the move of one ring and the regeneration seam.

#include "generation/AnfitrionGenerar.h"
#include "generation/BucleGenerar.h"
#include "generation/ColocarCuenta.h"
#include "generation/ColocarSesion.h"
#include "generation/EstadoGenerar.h"
#include "generation/Generar.h"
#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Regenerar.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

Seam<int()> regenerarInstalado{Regenerar};

bool EnPila(int s) { return SesionesHorario && s >= 0 && s <= UltimaSesion && s < CapSesiones; }

// A single-ring mode that cannot start: the notice, then as the Stop button.
void NoSePuede(const char* clave, const char* espanol) {
  Traducir(clave, espanol, TextoMensaje);
  screen().message(TextoMensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
  BPararClick();
}

// After the single ring: a failure stays stopped (no automatic resume).
void TrasUnAnillo(int s) {
  if (Motor.EstadoGenerar == GENERAR_PARADO) {
    Motor.ParadaUsuario = 1;
    AvisoNoPuedo(s);
  } else {
    FinGenerar();
  }
}

}  // namespace

Seam<int()>& CosturaRegenerar() { return regenerarInstalado; }

int RegenerarModelo() { return regenerarInstalado.get()(); }

void MoverAnillo(int s) {
  if (!EnPila(s) || SesionesHorario[s].Celda == -1) return;
  const Sesion& ses = SesionesHorario[s];
  const int origen = ses.Celda - (ses.Desplazamiento + ses.Pieza) * UnidadDuracion();
  RecorreAnillo(s, [](int i) {
    Sesion& m = SesionesHorario[i];
    m.AulaElegidaGuardada = m.AulaElegida;
    m.ProfElegidoGuardado = m.ProfElegido;
    return true;
  });
  QuitaAnilloMotor(s);
  ventanaGenerar().refrescarCuadritos();
  ColocarSesion(s, origen);
  if (SesionesHorario[s].Celda != -1) return;
  RecorreAnillo(s, [](int i) {
    Sesion& m = SesionesHorario[i];
    m.AulaElegida = m.AulaElegidaGuardada;
    m.ProfElegido = m.ProfElegidoGuardado;
    return true;
  });
  // The search that failed has undone what it moved, so the cell the ring
  // left is free again and takes it back.
  (void)PonAnilloMotor(s, origen);
  ventanaGenerar().refrescarCuadritos();
}

void ColocarEditada(int s) {
  Motor.Colocando = 1;
  Motor.TextoFallo[0] = 0;
  InvalidarCuentaSinColocar();
  if (!EnPila(s)) {
    NoSePuede("SNoSesEdit", "No hay sesi\xF3n editada");
    return;
  }
  if (SesionesHorario[s].Celda != -1) {
    const int linea = SesionesHorario[s].Linea;
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      if (SesionesHorario[i].Linea == linea && SesionesHorario[i].Celda == -1) {
        s = i;
        break;
      }
    }
  }
  if (SesionesHorario[s].Celda != -1) {
    NoSePuede("SSesEditColoc", "La sesi\xF3n editada ya est\xE1 colocada");
    return;
  }
  MostrarProgreso(s);
  ColocarSesion(s, -1);
  TrasUnAnillo(s);
}

void MoverEditadaGen(int s) {
  Motor.Colocando = 0;
  Motor.TextoFallo[0] = 0;
  InvalidarCuentaSinColocar();
  if (!EnPila(s)) {
    NoSePuede("SNoSesEdit", "No hay sesi\xF3n editada");
    return;
  }
  if (SesionesHorario[s].Celda == -1) {
    NoSePuede("SSesEditnoColoc", "La sesi\xF3n editada no est\xE1 colocada");
    return;
  }
  MostrarProgreso(s);
  MoverAnillo(s);
  TrasUnAnillo(s);
}

}  // namespace zel
