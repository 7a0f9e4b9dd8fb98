/*
 * Turns a session into one line of fixed-column text, compares two rings by the line and duration
 * of their members, and announces a ring that could not be placed. The notice embeds the session's
 * text in the shared message buffer, shows it in the dialog and keeps a copy in the engine state.
 * The ring comparison also limits which flexible-connection sessions AsignarProfIndet resets.
 */
#include "generation/ProfIndet.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "generation/AnfitrionGenerar.h"
#include "generation/EstadoGenerar.h"
#include "model/AnillosRecorrido.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

bool Valida(int i) { return i >= 0 && i < CapSesiones && SesionesHorario && i <= UltimaSesion; }

// The abbreviation of entity `id` of `entidades`, empty when id is not a used record.
std::string_view Abrev(const HorarioEntidad* entidades, int id) {
  if (!entidades || id < 0 || id >= INDETERMINADO || id >= CapacidadEntidades(entidades)) return {};
  if (entidades[id].ID == SIN_VALOR) return {};
  return Campo(entidades[id].ABREV);
}

// Copies `texto` into the description from `columna` on, without a
// terminator and never past the description's width.
void CopiaColumna(char* buffer, int columna, std::string_view texto) {
  // A terminator here would cut off the columns to the right, so the caller fills the buffer with
  // spaces and ends it beforehand.
  for (std::size_t k = 0; k < texto.size() && columna + static_cast<int>(k) < ANCHO_DESCRIPCION;
       ++k) {
    buffer[columna + k] = texto[k];
  }
}

// Argument order is priority order: the first id below INDETERMINADO wins. A negative id passes
// too, and Abrev then turns it into empty text.
int PrimeroFijado(int a, int b, int c) {
  if (a < INDETERMINADO) return a;
  if (b < INDETERMINADO) return b;
  if (c < INDETERMINADO) return c;
  return SIN_VALOR;
}

}  // namespace

char* DescribirSesion(int s, char* buffer) {
  buffer[0] = 0;
  if (s < 0 || s >= CapSesiones || !SesionesHorario) return buffer;
  const Sesion& ses = SesionesHorario[s];
  if (ses.Linea == SIN_VALOR) return buffer;
  std::memset(buffer, ' ', TAM_DESCRIPCION - 1);
  buffer[TAM_DESCRIPCION - 1] = 0;
  // The text ends at column 31 whatever is copied later, since CopiaColumna stops before these
  // zeros.
  for (int k = ANCHO_DESCRIPCION; k < ANCHO_DESCRIPCION + 5; ++k) buffer[k] = 0;

  if (ses.Asig >= 0 && ses.Asig < CapNomAsig && ses.Asig < INDETERMINADO &&
      NomAsignaturas[ses.Asig].ID != SIN_VALOR) {
    CopiaColumna(buffer, 0, Campo(NomAsignaturas[ses.Asig].ABREV));
  }
  CopiaColumna(buffer, 5, Abrev(Grupos, PrimeroFijado(ses.GrupoReasig, ses.Grupo, SIN_VALOR)));
  CopiaColumna(buffer, 10, Abrev(Profes, PrimeroFijado(ses.ProfReasig, ses.Prof, ses.ProfElegido)));
  CopiaColumna(buffer, 15, Abrev(Aulas, PrimeroFijado(ses.AulaReasig, ses.Aula, ses.AulaElegida)));
  const int u = 2 - MediasHoras;
  // A duration of at most one hour's units is replaced by the pieces from this one on. With
  // MediasHoras 0, u is 2: Duracion 3 gives "1.5", while Duracion 2 with NumPiezas 3 and Pieza 1
  // gives 4 units, "2.0".
  const int longitud = ses.Duracion > u ? ses.Duracion : (ses.NumPiezas - ses.Pieza) * u;
  if (longitud > 0) {
    char horas[16];
    std::snprintf(horas, sizeof horas, "%1.1f", static_cast<double>(longitud) / u);
    CopiaColumna(buffer, 20, horas);
  }
  // A zero TIPO copied as a character would end the string before the connection column.
  if (ses.TIPO != 0) CopiaColumna(buffer, 25, std::string(1, static_cast<char>(ses.TIPO)));
  const int conexion = ses.NCONFLEX != SIN_VALOR ? ses.NCONFLEX : ses.NCON;
  if (conexion != SIN_VALOR) CopiaColumna(buffer, 28, std::to_string(conexion));
  return buffer;
}

bool AnillosIguales(int a, int b) {
  if (a < 0 || b < 0 || !Valida(a) || !Valida(b)) return false;
  if (a == b) return true;
  bool iguales = true;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    bool hallado = false;
    RecorreAnillo(b, [&](int j) {
      const Sesion& o = SesionesHorario[j];
      hallado = o.Linea == m.Linea && o.Duracion == m.Duracion;
      // The walk must stop at the first match, because the next member would overwrite hallado.
      return !hallado;
    });
    iguales = hallado;
    return iguales;
  });
  return iguales;
}

void AvisoNoPuedo(int a) {
  if (a < 0) return;
  VentanaGenerar& dialogo = ventanaGenerar();
  screen().playSound(".\\nopuedo.wav");
  if (Motor.PasadaRepaso != 0) return;
  Motor.InicioPausa = dialogo.tiempoTotal();
  if (Motor.Colocando == 0) {
    Traducir("SNoPuedoMover", "*\\n* NO PUEDO MOVER *\\n* ", TextoMensaje);
  } else {
    Traducir("SNoPuedoColoc", "*\\n* NO PUEDO COLOCAR *\\n* ", TextoMensaje);
  }
  char descripcion[TAM_DESCRIPCION];
  DescribirSesion(a, descripcion);
  std::string texto(Campo(TextoMensaje));
  texto += " ";
  texto += descripcion;
  texto += " *\n*";
  // The message is assembled in a separate string because TextoMensaje is both its source and its
  // destination.
  CopiaTexto(TextoMensaje, texto);
  dialogo.ponerEtiqueta(EtiquetaGenerar::TextoGen, TextoMensaje);
  CopiaTexto(Motor.TextoFallo, sizeof Motor.TextoFallo, TextoMensaje);
  dialogo.mostrarBoton(BotonGenerar::Parar, false);
  dialogo.mostrarBoton(BotonGenerar::SigSes, false);
  dialogo.mostrarBoton(BotonGenerar::Generar, true);
  dialogo.mostrarBoton(BotonGenerar::Salir, true);
}

}  // namespace zel
