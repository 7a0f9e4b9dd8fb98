/*
 * Carries out the actions of the session panel: showing a session, reassigning its teacher, group
 * or room, and editing, copying, splitting, removing, placing or searching for it. The functions
 * share global indices: SesionSeleccionada is the session being worked on, SesionCelda the stored
 * one, and SesionPanel the one ReasignarSesion acts on, so callers set SesionPanel first.
 * Reassignment touches only unplaced sessions, which is why PanelPoner lifts a placed ring before
 * applying changed boxes and puts it back if the placement is refused.
 */
#include "solutions/PanelSesion.h"

#include <cstring>

#include "generation/Avanzada.h"
#include "generation/EdicionOperaciones.h"
#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/DisgregarSesion.h"
#include "model/EdicionSesion.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "solutions/BusquedaSesion.h"
#include "storage/Reinicio.h"

namespace zel {

// The cell last noted by AnotarCeldaPanel. The array is borrowed from the model and not owned
// here; null means no cell.
HorarioEntidad* EntidadesPanel = nullptr;
int EntidadPanel = -1;
// Zero is also a real day and half hour, so only the null array and the index -1 tell that no cell
// is noted.
int DiaPanel = 0;
int MediaHoraPanel = 0;

namespace {

// The program's one reset frees the model's arrays, into which the panel's
// entities point: the panel forgets its cell.
void OlvidarCeldaPanel() {
  EntidadesPanel = nullptr;
  EntidadPanel = -1;
  DiaPanel = MediaHoraPanel = 0;
}
// The constant exists only so that the registration runs during static initialisation.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&OlvidarCeldaPanel);

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

std::string Numero(int n) { return n >= INDETERMINADO ? std::string() : std::to_string(n); }

// The own entity, else (for an undetermined one) the chosen one.
std::string PropioOElegido(const HorarioEntidad* entidades, int propio, int elegido) {
  return AbrevEntidad(entidades, propio == INDETERMINADO ? elegido : propio);
}

// The texts the reassignment questions give of a member.
std::string GrupoDe(const Sesion& m) {
  const std::string g =
      AbrevEntidad(Grupos, m.GrupoReasig < INDETERMINADO ? m.GrupoReasig : m.Grupo);
  return g.empty() ? "----" : g;
}
// A reassigned teacher comes first, then the line's own; the chosen one is used only when the own
// is undetermined.
std::string ProfDe(const Sesion& m) {
  int p = m.Prof;
  if (m.ProfReasig < INDETERMINADO) {
    p = m.ProfReasig;
  } else if (m.Prof == INDETERMINADO && m.ProfElegido < INDETERMINADO) {
    p = m.ProfElegido;
  }
  const std::string t = AbrevEntidad(Profes, p);
  return t.empty() ? "----" : t;
}

// The index a box names: an empty, unknown or pattern text names none.
int Resuelve(const HorarioEntidad* entidades, const std::string& texto) {
  if (texto.empty()) return SIN_VALOR;
  // The buffer starts zeroed and the copy leaves its last byte alone, so a longer text is cut but
  // still terminated.
  char buffer[TAM_TEXTO_EDICION * 4] = {};
  std::strncpy(buffer, texto.c_str(), sizeof buffer - 1);
  const int i = BuscaEntidad(entidades, buffer, -1);
  // Every result that is not a definite entity becomes SIN_VALOR, the value a session without
  // reassignment holds, so PanelPoner can compare it directly with the session's fields.
  return i >= INDETERMINADO || i < 0 ? SIN_VALOR : i;
}

bool Confirma(const std::string& clave, const std::string& espanol, const std::string& a,
              const std::string& b, const std::string& c = {}) {
  // The buffer holds the translated text with its line breaks.
  char formato[TAM_TEXTO_MENSAJE];
  Traducir(clave, espanol, formato);
  const std::string texto = safeFormat(formato, espanol, a, b, c);
  // Only an explicit Yes counts as consent.
  return screen().message(texto, TituloAdvertencia, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

enum class Clase { Prof, Grupo, Aula };

// Returns a reference so that the same reassignment code can both read and write the field of
// whichever kind it handles.
int& Reasignado(Sesion& m, Clase clase) {
  return clase == Clase::Prof ? m.ProfReasig
                              : (clase == Clase::Grupo ? m.GrupoReasig : m.AulaReasig);
}

// Whether member m already has entity x of that kind (own or chosen).
bool Tiene(const Sesion& m, Clase clase, int x) {
  switch (clase) {
    case Clase::Prof:
      return m.Prof == x || m.ProfElegido == x;
    case Clase::Grupo:
      return m.Grupo == x;
    case Clase::Aula:
      return m.Aula == x || m.AulaElegida == x;
  }
  return false;
}

// The arguments must follow the order of the %s marks in each text: subject and group for a
// teacher, subject and teacher for a group, and subject, teacher and group for a room.
bool Pregunta(const Sesion& m, Clase clase) {
  const std::string asig = AbrevAsignatura(m.Asig);
  switch (clase) {
    case Clase::Prof:
      return Confirma("SProfReasig",
                      "El profesor reasignado tiene %s del grupo %s en esa misma "
                      "sesi\xF3n.\\n \xBF"
                      "Efectuar el cambio?.",
                      asig, GrupoDe(m));
    case Clase::Grupo:
      return Confirma("SGrupReasig",
                      "El grupo reasignado tiene %s del profesor %s en esa misma "
                      "sesi\xF3n.\\n \xBF"
                      "Efectuar el cambio?.",
                      asig, ProfDe(m));
    case Clase::Aula:
      return Confirma("SAulaReasig",
                      "El aula reasignada tiene %s del profesor %s grupo %s en esa misma "
                      "sesi\xF3n.\\n \xBF"
                      "Efectuar el cambio?.",
                      asig, ProfDe(m), GrupoDe(m));
  }
  return false;
}

// One step of the reassignment; false when the planner said No.
bool Reasigna(int s, Clase clase, const HorarioEntidad* entidades, const std::string& caja,
              const std::string& etiqueta) {
  Sesion& ses = SesionesHorario[s];
  // Cleared before the box is looked at, so a box still equal to its label leaves this session
  // with no reassignment of that kind.
  Reasignado(ses, clase) = SIN_VALOR;
  if (caja == etiqueta) return true;
  const int x = Resuelve(entidades, caja);
  bool seguir = true;
  // Removing a reassignment asks nothing: no member can already "have" none.
  if (x < INDETERMINADO) {
    // All questions are put before any other member is changed, so a No leaves the rest of the
    // ring as it was. Members already reassigned to x are not asked about.
    RecorreAnillo(s, [&](int i) {
      const Sesion& m = SesionesHorario[i];
      if (i == s || !EsMiembroReal(m) || Reasignado(SesionesHorario[i], clase) == x) return true;
      if (Tiene(m, clase, x) && !Pregunta(m, clase)) seguir = false;
      return seguir;
    });
  }
  if (!seguir) return false;
  // A room is also given to the ring members whose occupied teacher is the same as this session's;
  // teachers and groups go only to the session and the pieces of its block.
  const int profesor = ProfOcupado(ses);
  RecorreAnillo(s, [&](int i) {
    Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m)) return true;
    // Without the SIN_VALOR test, members that belong to no block would match one another and all
    // be reassigned.
    const bool pieza = ses.IdPieza != SIN_VALOR && m.IdPieza == ses.IdPieza;
    const bool mismoProfesor =
        clase == Clase::Aula && profesor < INDETERMINADO && ProfOcupado(m) == profesor;
    if (i == s || pieza || mismoProfesor) Reasignado(m, clase) = x;
    return true;
  });
  DocumentoEnCurso.SolucionCambiada();
  return true;
}

// Zeroes a fixed length, so a buffer passed here must hold at least TAM_TEXTO_EDICION bytes.
void VaciaTexto(char* texto) { std::memset(texto, 0, TAM_TEXTO_EDICION); }

// A stored session takes precedence over a stored free text; with neither, nothing is written.
void DescribeAlmacenados() {
  if (SesionCelda >= 0) {
    EscribirInfoSesion(SesionCelda);
  } else if (TextoLibreCelda >= 0) {
    EscribirInfoTexto(TextoLibreCelda);
  }
}

}  // namespace

void AnotarCeldaPanel(const CeldaVista& celda) {
  EntidadesPanel = celda.entidades;
  EntidadPanel = celda.entidad;
  DiaPanel = celda.dia;
  MediaHoraPanel = celda.media;
}

// The selected session wins; the stored one is used only while the panel holds no free text. The
// session tab is chosen when there is a session and also when there is nothing at all, so only a
// free text on its own leads to the text tab.
CargaPanel PrepararSeleccionPanel() {
  if (SesionSeleccionada >= 0) {
    SesionPanel = SesionSeleccionada;
  } else if (SesionCelda >= 0 && TextoLibrePanel == -1) {
    SesionPanel = SesionCelda;
  } else {
    SesionPanel = -1;
  }
  CargaPanel carga;
  carga.texto = TextoLibrePanel >= 0 || TextoLibreCelda >= 0;
  carga.sesion = SesionPanel >= 0;
  carga.pestanaSesion = carga.sesion || !carga.texto;
  return carga;
}

std::string TextoDiaHoraPanel(int celda) { return TextoDiaHora(celda); }

std::string TextoDuracionPanel(const Sesion& s) {
  const std::string titulo =
      s.Disgregada ? Traducir("SSesActDisg", "Sesi\xF3n actual disgregada - Duraci\xF3n :")
                   : Traducir("SSesAct", "Sesi\xF3n actual - Duraci\xF3n :");
  // The length is counted in half hours: 3 pieces of unit 1 give 3, shown as 1 followed by the
  // half sign, while 4 give a plain 2.
  const int medias = s.NumPiezas * UnidadDuracion();
  std::string duracion = std::to_string(medias / 2);
  if (medias % 2 != 0) duracion += '\xBD';
  return titulo + " " + duracion;
}

ContenidoSesion MostrarSesionActual(PaginaVista pagina) {
  // The information texts describe the stored session, whereas the labels below describe the
  // selected one; the two can differ.
  EscribirInfoSesion(SesionValida(SesionCelda) ? SesionCelda : -1);
  ContenidoSesion c;
  const bool seleccionada = SesionValida(SesionSeleccionada);
  const bool almacenada = SesionValida(SesionCelda);
  if (seleccionada) {
    const Sesion& s = SesionesHorario[SesionSeleccionada];
    // A ring member that is not real gets no line, and so no list of candidate rooms below.
    const LineaAsig* linea = EsMiembroReal(s) ? PunteroLinea(s.Linea) : nullptr;
    c.labNomAsg = AbrevAsignatura(s.Asig);
    c.labGrup = AbrevEntidad(Grupos, s.Grupo);
    c.labProf = PropioOElegido(Profes, s.Prof, s.ProfElegido);
    c.labAula = PropioOElegido(Aulas, s.Aula, s.AulaElegida);
    c.labConex = Numero(s.NCON);
    c.labConexFlex = Numero(s.NCONFLEX);
    c.profLib = AbrevEntidad(Profes, s.ProfReasig);
    c.grupLib = AbrevEntidad(Grupos, s.GrupoReasig);
    c.aulaLib = AbrevEntidad(Aulas, s.AulaReasig);
    c.labdh = TextoDiaHoraPanel(s.Celda);
    c.labses = TextoDuracionPanel(s);
    if (s.Prof == INDETERMINADO) c.labProfVar = "*";
    if (s.Aula == INDETERMINADO && linea != nullptr) {
      for (const char* aula :
           {linea->AULA0, linea->AULA1, linea->AULA2, linea->AULA3, linea->AULA4})
        c.labAulaVar += std::string(aula) + " ";
    }
  }
  c.pestanaTexto = true;
  if (pagina == PaginaVista::Ninguna) return c;
  // This page offers no placing, removing or splitting; those flags keep their defaults.
  if (pagina == PaginaVista::Otra) {
    c.pestanaTexto = false;
    c.limpiar = seleccionada || almacenada;
    c.copiar = seleccionada;
    c.editar = almacenada;
    return c;
  }
  if (seleccionada) {
    const Sesion& s = SesionesHorario[SesionSeleccionada];
    c.limpiar = c.copiar = c.poner = c.cajas = true;
    c.quitar = s.Celda >= 0;
    // Splitting needs more than one piece and no NCONFLEX value.
    c.disgregar = s.NumPiezas > 1 && s.NCONFLEX == SIN_VALOR;
  }
  // A stored session is enough to enable placing, because PanelPoner selects it when nothing else
  // is selected.
  if (almacenada) c.editar = c.poner = c.limpiar = true;
  return c;
}

// Works on SesionPanel and leaves a placed session alone. The && chain applies teacher, group and
// room in that order and stops at the first No: refusing the group keeps the teacher already
// applied and never reaches the room.
void ReasignarSesion(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas) {
  const int s = SesionPanel;
  if (SesionValida(s) && SesionesHorario[s].Celda < 0) {
    Reasigna(s, Clase::Prof, Profes, cajas.prof, etiquetas.prof) &&
        Reasigna(s, Clase::Grupo, Grupos, cajas.grupo, etiquetas.grupo) &&
        Reasigna(s, Clase::Aula, Aulas, cajas.aula, etiquetas.aula);
  }
  if (std::strcmp(TextoHorasActual, ".") == 0) VaciaTexto(TextoHorasActual);
}

void PanelEditar() {
  SesionSeleccionada = SesionCelda;
  TextoLibrePanel = TextoLibreCelda;
}

// Forgets the sessions and the edit texts, but not the free text indices.
void PanelLimpiar() {
  SesionActual = SesionPanel = SesionCelda = SesionSeleccionada = -1;
  for (char* t : {TextoAsigActual, TextoProfActual, TextoGrupActual, TextoAulaActual,
                  MarcaProfIndetActual, PatronAulaActual}) {
    VaciaTexto(t);
  }
}

void PanelCopiar(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas) {
  // SesionPanel has to be set before the call below, which reads it instead of taking a session.
  SesionCelda = SesionPanel = SesionSeleccionada;
  ReasignarSesion(cajas, etiquetas);
}

void PanelDisgregar() {
  SesionPanel = SesionSeleccionada;
  DisgregarSesion(SesionPanel);
}

void PanelQuitar(const CeldaVista& celda) {
  SesionCelda = SesionEnCeldaVista(celda);
  TextoLibreCelda = TextoEnCeldaVista(celda);
  // A selected session takes precedence over the one in the cell: its whole ring is lifted,
  // wherever it is, and it becomes the stored session. Otherwise the session found in the cell is
  // removed.
  if (SesionValida(SesionSeleccionada)) {
    SesionCelda = SesionSeleccionada;
    QuitaAnillo(SesionSeleccionada);
  } else if (SesionCelda >= 0) {
    QuitarSesion(celda.entidades, celda.entidad, celda.dia, celda.media);
  }
  DescribeAlmacenados();
  serviciosSoluc().ActualizarEstadoHorario();
}

// Returns -1 when there is no session to place, otherwise the result of the placement.
int PanelPoner(const CeldaVista& celda, const TextosReasignacion& cajas,
               const TextosReasignacion& etiquetas) {
  AnotarCeldaPanel(celda);
  if (SesionSeleccionada < 0 && SesionCelda >= 0) SesionSeleccionada = SesionCelda;
  const int s = SesionSeleccionada;
  if (!SesionValida(s)) return -1;
  Sesion& ses = SesionesHorario[s];
  const int t = Resuelve(Profes, cajas.prof), g = Resuelve(Grupos, cajas.grupo),
            r = Resuelve(Aulas, cajas.aula);
  // When the boxes already match the session's reassignments, the ring need not be lifted first
  // and goes straight to PegarCelda.
  if (ses.ProfReasig == t && ses.GrupoReasig == g && ses.AulaReasig == r) {
    SesionPanel = s;
    ReasignarSesion(cajas, etiquetas);
    return PegarCelda(celda);
  }
  // Old reassignments and start are read before the ring is lifted, since lifting loses its place.
  // They serve only to go back after a refusal.
  const int profAntes = ses.ProfReasig, grupoAntes = ses.GrupoReasig, aulaAntes = ses.AulaReasig;
  const int inicio = InicioDeAnillo(s);
  // Must come before ReasignarSesion, which ignores a session that still has a cell.
  QuitaAnillo(s);
  SesionPanel = s;
  ReasignarSesion(cajas, etiquetas);
  PuntuarSolucion();
  BorrarCombinaciones(1);
  // The ring just lifted is the one to place: it is also the stored one,
  // since changing a box stores the selected session.
  SesionCelda = SesionActual = s;
  TextoParaPoner(TextoLibreCelda);
  const int resultado = PonerSesion(DiaPanel, MediaHoraPanel);
  // The old reassignments are written back before the ring returns to its start, so that it is put
  // back with the entities it had there. A negative start means it was not placed before, and it
  // stays out.
  if (resultado == PONER_RECHAZADO) {
    RecorreAnillo(s, [&](int i) {
      Sesion& m = SesionesHorario[i];
      if (i == s || (ses.IdPieza != SIN_VALOR && m.IdPieza == ses.IdPieza)) {
        m.ProfReasig = profAntes;
        m.GrupoReasig = grupoAntes;
        m.AulaReasig = aulaAntes;
      }
      return true;
    });
    if (inicio >= 0) ReponerAnillo(s, inicio);
    return resultado;
  }
  // Sessions displaced by this placement are handed to the generator to find them another place.
  if (resultado == PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  DepurarTextosLibres();
  serviciosSoluc().ActualizarEstadoHorario();
  return resultado;
}

bool PanelBuscar(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas) {
  ReasignarSesion(cajas, etiquetas);
  // The boxes have already been applied by now; without search fields only the selection stays
  // untouched.
  if (!HayCamposBusqueda()) return false;
  // With no session on the panel the search starts from the first one.
  if (SesionPanel == -1) SesionPanel = 0;
  const int encontrada = BuscarSesion(SesionPanel);
  if (encontrada >= 0) SesionPanel = encontrada;
  if (SesionValida(SesionPanel)) SesionPanel = SesionesHorario[SesionPanel].Siguiente;
  SesionSeleccionada = SesionCelda = SesionPanel;
  return true;
}

}  // namespace zel
