#include "generation/EdicionOperaciones.h"

#include "generation/CabeSesion.h"
#include "generation/Explicacion.h"
#include "generation/VerCambios.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

// The session at a cell of an entity's timetable (a room's first layer), -1.
int SesionEnCelda(const HorarioEntidad* entidades, int indice, int dia, int media) {
  if (entidades == nullptr || indice < 0 || indice >= CapacidadEntidades(entidades)) return -1;
  const int32_t* oc = entidades[indice].Ocupacion;
  if (oc == nullptr || dia < 0 || media < 0 || media >= 2 * NumHoras) return -1;
  const int celda = dia * NumHoras * 2 + media;
  if (celda >= CeldasSemanaUsadas()) return -1;
  return SesionValida(oc[celda]) ? oc[celda] : -1;
}

// Every member of a's ring: the `bit` flag set to `valor`.
void EscribeEnAnillo(int a, uint8_t bit, bool valor) {
  RecorreAnillo(a, [&](int i) {
    uint8_t& marcas = SesionesHorario[i].Marcas;
    marcas = static_cast<uint8_t>(valor ? (marcas | bit) : (marcas & ~bit));
    return true;
  });
}

// Toggles `bit` on the ring at the cell after clearing `otro` on it; the
// clicked session's new state goes to every member.
void Alterna(const HorarioEntidad* entidades, int indice, int dia, int media, uint8_t bit,
             uint8_t otro) {
  const int s = SesionEnCelda(entidades, indice, dia, media);
  if (s < 0) return;
  if (SesionesHorario[s].Marcas & otro) EscribeEnAnillo(s, otro, false);
  EscribeEnAnillo(s, bit, (SesionesHorario[s].Marcas & bit) == 0);
}

// Every ring of the timetable: `bit` as the clicked session has it, the
// other flag cleared, the search mark kept.
void TodoElHorario(const HorarioEntidad* entidades, int indice, int dia, int media, uint8_t bit) {
  const int s = SesionEnCelda(entidades, indice, dia, media);
  if (s < 0) return;
  const uint8_t valor = SesionesHorario[s].Marcas & bit;
  const int32_t* oc = entidades[indice].Ocupacion;
  const int celdas = CeldasSemanaUsadas();
  for (int c = 0; c < celdas; ++c) {
    if (!SesionValida(oc[c])) continue;
    RecorreAnillo(oc[c], [&](int i) {
      uint8_t& marcas = SesionesHorario[i].Marcas;
      marcas = static_cast<uint8_t>((marcas & MARCA_BUSQUEDA) | valor);
      return true;
    });
  }
}

RegAsigProf* RegistroDe(const Sesion& s) {
  if (AsigProfs == nullptr || s.IndiceAsigProf < 0 || s.IndiceAsigProf >= CapAsigProf) {
    return nullptr;
  }
  RegAsigProf& reg = AsigProfs[s.IndiceAsigProf];
  return reg.ID == SIN_VALOR ? nullptr : &reg;
}

// Whether a session of a's line other than a carries a's chosen teacher.
bool OtraLoLleva(int a) {
  const Sesion& s = SesionesHorario[a];
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& q = SesionesHorario[i];
    if (i != a && q.Linea == s.Linea && q.Prof == INDETERMINADO && q.ProfElegido == s.ProfElegido) {
      return true;
    }
  }
  return false;
}

void CambiaUsoProfIndet(int a, int delta) {
  if (!SesionValida(a)) return;
  const Sesion& s = SesionesHorario[a];
  if (!EsMiembroReal(s) || s.Prof < INDETERMINADO || s.ProfElegido >= INDETERMINADO) return;
  RegAsigProf* reg = RegistroDe(s);
  if (reg == nullptr || OtraLoLleva(a)) return;
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    if (reg->IdsProf[k] != s.ProfElegido) continue;
    const int nuevo = reg->UsosProf[k] + delta;
    if (nuevo >= 0 && nuevo <= 255) reg->UsosProf[k] = static_cast<uint8_t>(nuevo);
    return;
  }
}

void AulasElegidasSinValor(int a) {
  RecorreAnillo(a, [&](int i) {
    SesionesHorario[i].AulaElegida = SIN_VALOR;
    return true;
  });
}

// The ring's start cell of a placed representative.
int InicioAnillo(int r) {
  const Sesion& s = SesionesHorario[r];
  return s.Celda - (s.Desplazamiento + s.Pieza) * UnidadDuracion();
}

// The session to place instead of a placed current one: the first unplaced
// session of the same line, or of the same connection; -1 none.
int SesionIdentica(int actual) {
  const Sesion& a = SesionesHorario[actual];
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.Celda != -1 || s.Linea == SIN_VALOR) continue;
    if (a.NCON == SIN_VALOR ? s.Linea == a.Linea : s.NCON == a.NCON) return i;
  }
  return -1;
}

void Aviso(const std::string& clave, const std::string& espanol) {
  Traducir(clave, espanol, TextoMensaje);
  screen().message(TextoMensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
}

void FinTrabajo() {
  screen().setStatusText(0, "");
  screen().setBusy(false);
}

// Places the session ring after an accepted explanation. False when the
// ring could not be placed: the displaced rings are then back in place.
bool ColocaAnillo(int celda, const int* lista) {
  int inicios[TAM_LISTA_MANUAL];
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) {
    inicios[k] = -1;
    if (lista[k] < 0 || !SesionValida(lista[k])) continue;
    inicios[k] = SesionesHorario[lista[k]].Celda >= 0 ? InicioAnillo(lista[k]) : -1;
    QuitaAnillo(lista[k]);
  }
  if (PonAnillo(SesionActual, celda) == 1) {
    DocumentoEnCurso.SolucionCambiada();
    return true;
  }
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) {
    if (inicios[k] >= 0) ReponerAnillo(lista[k], inicios[k]);
  }
  return false;
}

// The field of a free text that names the entity of the active solution
// view, and that entity's ID; null when the view shows none.
int32_t* CampoDeVista(TextoLibre& t, int32_t& id) {
  const EntidadVista vista = serviciosSoluc().EntidadVistaActiva();
  const HorarioEntidad* entidades = vista.clase == 'P'   ? Profes
                                    : vista.clase == 'G' ? Grupos
                                    : vista.clase == 'A' ? Aulas
                                                         : nullptr;
  if (entidades == nullptr || vista.indice < 0 || vista.indice >= CapacidadEntidades(entidades) ||
      entidades[vista.indice].ID == SIN_VALOR) {
    return nullptr;
  }
  id = entidades[vista.indice].ID;
  return vista.clase == 'P' ? &t.Prof : (vista.clase == 'G' ? &t.Grupo : &t.Aula);
}

// Places TextoLibreActual at the cell for the entity of the active view,
// replacing the texts the explanation announced. False, with nothing
// changed, when it cannot be placed: no entity, no text or no free record.
bool ColocaTextoLibre(int celda) {
  TextoLibre nuevo = TextoLibreActual;
  nuevo.Celda = static_cast<int16_t>(celda);
  nuevo.Prof = nuevo.Grupo = nuevo.Aula = SIN_VALOR;
  int32_t id = SIN_VALOR;
  int32_t* campo = CampoDeVista(nuevo, id);
  if (campo == nullptr || !TextoLibreEnUso(nuevo)) return false;
  *campo = id;
  const auto igual = [](int32_t a, int32_t b) { return a < INDETERMINADO && a == b; };
  int libre = -1;
  for (int i = 0; TextosLibres != nullptr && i < CapTextosLibres; ++i) {
    const TextoLibre& t = TextosLibres[i];
    if (libre < 0 && !TextoLibreEnUso(t)) libre = i;
    if (t.Celda == celda &&
        (igual(t.Prof, TextoLibreActual.Prof) || igual(t.Grupo, TextoLibreActual.Grupo) ||
         igual(t.Aula, TextoLibreActual.Aula))) {
      libre = libre < 0 ? i : libre;
    }
  }
  if (libre < 0) return false;
  for (int i = 0; i < CapTextosLibres; ++i) {
    TextoLibre& t = TextosLibres[i];
    if (t.Celda == celda &&
        (igual(t.Prof, TextoLibreActual.Prof) || igual(t.Grupo, TextoLibreActual.Grupo) ||
         igual(t.Aula, TextoLibreActual.Aula))) {
      LimpiaTextoLibre(t);
    }
  }
  const int r = NuevoTextoLibre();
  if (r < 0) return false;
  TextosLibres[r] = nuevo;
  DocumentoEnCurso.SolucionCambiada();
  return true;
}

}  // namespace

void CambiarFija(const HorarioEntidad* entidades, int indice, int dia, int media) {
  Alterna(entidades, indice, dia, media, MARCA_FIJA, MARCA_MARCADA);
}

void CambiarMarcada(const HorarioEntidad* entidades, int indice, int dia, int media) {
  Alterna(entidades, indice, dia, media, MARCA_MARCADA, MARCA_FIJA);
}

void FijarTodo(const HorarioEntidad* entidades, int indice, int dia, int media) {
  TodoElHorario(entidades, indice, dia, media, MARCA_FIJA);
}

void MarcarTodo(const HorarioEntidad* entidades, int indice, int dia, int media) {
  TodoElHorario(entidades, indice, dia, media, MARCA_MARCADA);
}

void FijarHorario(const HorarioEntidad* entidades, int indice, int dia, int media) {
  const int s = SesionEnCelda(entidades, indice, dia, media);
  if (s < 0) return;
  const uint8_t valor = SesionesHorario[s].Marcas & MARCA_FIJA;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    uint8_t& marcas = SesionesHorario[i].Marcas;
    if (SesionesHorario[i].Celda >= 0)
      marcas = static_cast<uint8_t>((marcas & MARCA_BUSQUEDA) | valor);
  }
}

void QuitarSesion(const HorarioEntidad* entidades, int indice, int dia, int media) {
  const int s = SesionEnCelda(entidades, indice, dia, media);
  if (s < 0) return;
  DocumentoEnCurso.SolucionCambiada();
  QuitaAnillo(s);
  AulasElegidasSinValor(s);
}

int PonerSesion(int dia, int media) {
  if (SesionActual < 0 && TextoLibreActual.Celda < 0) return PONER_NADA_ACTUAL;
  const int celda = dia * NumHoras * 2 + media;
  if (SesionActual >= 0) {
    if (!SesionValida(SesionActual)) return PONER_RECHAZADO;
    if (SesionesHorario[SesionActual].Celda != -1) {
      const int i = SesionIdentica(SesionActual);
      if (i < 0) {
        Aviso("STodasColoc",
              "Todas las sesiones id\xE9nticas a la editada\\n o de la misma conexi\xF3n est\xE1n "
              "colocadas");
        return PONER_HECHO;
      }
      SesionActual = i;
    }
    AulasElegidasSinValor(SesionActual);
  }
  screen().setStatusText(0, Traducir("STrabajando", " - Trabajando . . ."));
  screen().setBusy(true);
  int lista[TAM_LISTA_MANUAL];
  for (int& e : lista) e = -1;
  ExplicacionCambios dialogo;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    SesionesHorario[i].Marcas = static_cast<uint8_t>(SesionesHorario[i].Marcas & ~MARCA_BUSQUEDA);
  }
  int imposible = 0, problemas = 0;
  ExplicaColocacion(dialogo, celda, imposible, problemas, lista);
  if (imposible) {
    AnadeLineaCambios(
        dialogo, Traducir("SImposibleColocar", "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!"));
  }
  int eleccion = PONER_HECHO;
  if (problemas || imposible) eleccion = MostrarCambios(1, dialogo);
  FinTrabajo();
  if (imposible ||
      (eleccion != PONER_HECHO && eleccion != PONER_ACEPTADO && eleccion != PONER_DESPLAZADAS)) {
    return PONER_RECHAZADO;
  }
  if (SesionActual >= 0) {
    if (!ColocaAnillo(celda, lista)) {
      Aviso("SImposibleColocar", "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!");
      return PONER_RECHAZADO;
    }
  } else if (!ColocaTextoLibre(celda)) {
    Aviso("STextoNoColocado", "No se ha podido colocar el texto libre.");
    return PONER_RECHAZADO;
  }
  return eleccion;
}

void OcuparProfIndet(int a) { CambiaUsoProfIndet(a, +1); }

void LiberarProfIndet(int a) { CambiaUsoProfIndet(a, -1); }

}  // namespace zel
