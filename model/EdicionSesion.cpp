/*
 * Moves data between the session table and the global edit texts, in both directions.
 * EscribirInfoSesion and EscribirInfoTexto fill the texts and show a description; BuscarSesion
 * turns the texts back into indices through ResolverNombresSesion and scans the table for a match.
 * OtraSesion and ConexionAnterior step from a given session instead of reading those texts. A
 * search leaves SesionActual at the session found, or at -1 when it fails. Hours, type and room
 * pattern are compared with the texts during the scan itself, so these must not change while it
 * runs.
 */
#include "model/EdicionSesion.h"

#include <cstring>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

int MenosUnoSiNada(int indice) { return indice == SIN_VALOR ? -1 : indice; }

// "(abbreviation)" of a reassigned entity, empty when there is none.
std::string Reasignacion(const HorarioEntidad* entidades, int indice) {
  if (indice >= INDETERMINADO) return {};
  return "(" + AbrevEntidad(entidades, indice) + ")";
}

// Hours count from 1 in steps of a half: with NumHoras 6, cell 15 is half hour 3 of its day and
// gives 2.5. NumHoras must be above 0.
double NumeroHora(int celda) { return (celda % (2 * NumHoras) + 2) * 0.5; }

void VaciaTextosEdicion() {
  for (char* t : {TextoAsigActual, TextoGrupActual, TextoProfActual, TextoAulaActual,
                  TextoHorasActual, TextoTipoActual, MarcaProfIndetActual, PatronAulaActual}) {
    // The arrays are reached through plain pointers, so each must hold TAM_TEXTO_EDICION bytes.
    // TextoDiaHoraActual is not in the list; EscribirInfoSesion sets it on both of its paths.
    std::memset(t, 0, TAM_TEXTO_EDICION);
  }
}

void MuestraDescripcion(const std::string& estado, const std::string& panel) {
  screen().setStatusText(2, estado);
  serviciosSoluc().PonerTextoPanelSesion(panel);
}

void Aviso(const std::string& texto, Icon icono) {
  screen().message(texto, TituloAtencion, Buttons::Ok, icono);
}

// The teacher condition of a search for a session of a '*' line: its chosen
// teacher is the typed one, or it has none yet and the typed teacher is a
// candidate of its teacher-subject record.
bool ProfesorIndeterminadoCoincide(const Sesion& s, int prof) {
  if (s.ProfElegido < INDETERMINADO) return s.ProfElegido == prof;
  if (AsigProfs == nullptr || s.IndiceAsigProf < 0 || s.IndiceAsigProf >= CapAsigProf) {
    return false;
  }
  const RegAsigProf& reg = AsigProfs[s.IndiceAsigProf];
  if (reg.ID == SIN_VALOR) return false;
  for (int32_t candidato : reg.IdsProf) {
    if (candidato == prof) return true;
  }
  return false;
}

struct Busqueda {
  int asig, grupo, prof, aula;
};

// SIN_VALOR as group, teacher or room means any, whereas the subject must be equal. Ring members
// that are not real have no line here and never match.
bool Coincide(const Sesion& s, const Busqueda& b) {
  const LineaAsig* linea = EsMiembroReal(s) ? PunteroLinea(s.Linea) : nullptr;
  if (linea == nullptr || s.Asig != b.asig) return false;
  if (b.grupo != SIN_VALOR && s.Grupo != b.grupo) return false;
  if (b.prof != SIN_VALOR) {
    if (s.Prof == INDETERMINADO) {
      if (!ProfesorIndeterminadoCoincide(s, b.prof)) return false;
    } else if (s.Prof != b.prof) {
      return false;
    }
  }
  if (b.aula != SIN_VALOR) {
    const bool propia = s.Aula != INDETERMINADO && s.Aula == b.aula;
    // A session with an undetermined room is matched by the typed text against its line's wildcard
    // pattern, not by room index.
    const bool patron =
        s.Aula == INDETERMINADO && CoincideComodin(linea->AULA0, TextoAulaActual, 0) == 1;
    if (!propia && !patron) return false;
  }
  // The length is compared in half hours, and only for the first piece of an unsplit session: with
  // MediasHoras 0, three pieces make 6. Split sessions and later pieces pass whatever hours are
  // typed.
  const bool horas = s.Disgregada != 0 || TextoHorasActual[0] == 0 || s.Pieza != 0 ||
                     (2 - MediasHoras) * s.NumPiezas == ElementoSesiones(TextoHorasActual, 0);
  if (!horas) return false;
  return TextoTipoActual[0] == 0 || s.TIPO == static_cast<uint8_t>(TextoTipoActual[0]);
}

int PrimeraQueCoincide(int inicio, const Busqueda& b, bool soloSinColocar) {
  const int n = UltimaSesion + 1;
  for (int k = 0; k < n; ++k) {
    // Wraps around so each record is tried at most once: with 10 records and inicio 8 the order is
    // 8, 9, then 0 to 7. With no sessions n is 0 and the loop body, with its division, is not
    // entered.
    const int i = (inicio + k) % n;
    if (!SesionValida(i)) continue;
    const Sesion& s = SesionesHorario[i];
    if (soloSinColocar && s.Celda != -1) continue;
    if (Coincide(s, b)) return i;
  }
  return -1;
}

int ConexionDeLinea(const Sesion& s) {
  const LineaAsig* linea = EsMiembroReal(s) ? PunteroLinea(s.Linea) : nullptr;
  return linea != nullptr ? linea->NCON : SIN_VALOR;
}

}  // namespace

int ProfEfectivo(const Sesion& s) { return MenosUnoSiNada(ProfOcupado(s)); }
int GrupoEfectivo(const Sesion& s) { return MenosUnoSiNada(GrupoOcupado(s)); }
int AulaEfectiva(const Sesion& s) { return MenosUnoSiNada(AulaOcupada(s)); }

std::string TextoDiaHora(int celda) {
  if (celda < 0) return Traducir("SSinColocar", "Sin colocar");
  // The literal is broken after \xED because the following 'a' is a hexadecimal digit and would be
  // read as part of the escape.
  const std::string formato = Traducir("SDia",
                                       "D\xED"
                                       "a") +
                              ": %d, " + Traducir("SHora", "Hora") + ": %1.1f";
  return safeFormat(formato,
                    "D\xED"
                    "a: %d, Hora: %1.1f",
                    celda / (2 * NumHoras) + 1, NumeroHora(celda));
}

void EscribirInfoSesion(int a) {
  VaciaTextosEdicion();
  if (!SesionValida(a) || !EsMiembroReal(SesionesHorario[a])) {
    CeldaSesionActual = -1;
    TextoDiaHoraActual[0] = 0;
  } else {
    SesionActual = a;
    const Sesion& s = SesionesHorario[a];
    CopiaTexto(TextoAsigActual, AbrevAsignatura(s.Asig));
    // For an undetermined teacher the chosen one is shown, and the '*' mark tells the two cases
    // apart.
    const int prof = s.Prof < INDETERMINADO ? s.Prof : s.ProfElegido;
    CopiaTexto(TextoProfActual, AbrevEntidad(Profes, prof));
    CopiaTexto(MarcaProfIndetActual, s.Prof == INDETERMINADO ? "*" : "");
    CopiaTexto(TextoGrupActual, AbrevEntidad(Grupos, s.Grupo));
    const int aula = s.Aula < INDETERMINADO ? s.Aula : s.AulaElegida;
    CopiaTexto(TextoAulaActual, AbrevEntidad(Aulas, aula));
    CopiaTexto(PatronAulaActual, s.Aula == INDETERMINADO ? Campo(Lineas[s.Linea].AULA0) : "");
    // A piece is a whole hour when MediasHoras is 0 and a half hour when it is 1: three pieces
    // give 6 and the text "3", or 3 and "1½".
    const int medias = s.NumPiezas * (2 - MediasHoras);
    std::string horas = std::to_string(medias / 2);
    if (medias % 2 != 0) horas += MEDIA;
    CopiaTexto(TextoHorasActual, horas);
    CopiaTexto(TextoTipoActual, std::string(1, static_cast<char>(s.TIPO)));
    CeldaSesionActual = s.Celda;
    CopiaTexto(TextoDiaHoraActual, TextoDiaHora(s.Celda));
  }
  LimpiaTextoLibre(TextoLibreActual);

  std::string estado, panel;
  // The texts were cleared first, so a subject name here proves that a passed the checks and can
  // index the table again.
  if (TextoAsigActual[0] != 0) {
    const Sesion& s = SesionesHorario[a];
    const std::string grupoR = Reasignacion(Grupos, s.GrupoReasig);
    const std::string profR = Reasignacion(Profes, s.ProfReasig);
    const std::string aulaR = Reasignacion(Aulas, s.AulaReasig);
    const std::string formato = Traducir("SAsig", "Asig") + ": %s  " + Traducir("SGrup", "Grup") +
                                ": %s%s  " + Traducir("SProf", "Prof") + ": %s%s  " +
                                Traducir("SAula", "Aula") + ": %s%s  " + Traducir("SSes", "Ses") +
                                ": %s  " + Traducir("STipo", "Tipo") + ": %s (%s)";
    const std::vector<FormatArg> args = {
        TextoAsigActual, TextoGrupActual, grupoR,           TextoProfActual, profR,
        TextoAulaActual, aulaR,           TextoHorasActual, TextoTipoActual, TextoDiaHoraActual};
    estado = safeFormat(
        formato, "Asig: %s  Grup: %s%s  Prof: %s%s  Aula: %s%s  Ses: %s  Tipo: %s (%s)", args);
    panel = safeFormat("%s %s%s %s%s %s%s  %s  %s  \n%s", "%s %s%s %s%s %s%s  %s  %s  \n%s", args);
  }
  MuestraDescripcion(estado, panel);
}

void EscribirInfoTexto(int a) {
  if (TextosLibres == nullptr || a < 0 || a >= CapTextosLibres) {
    CeldaSesionActual = -1;
    TextoDiaHoraActual[0] = 0;
  } else {
    // A session and a free text are not current together; this is the counterpart of the
    // LimpiaTextoLibre call in EscribirInfoSesion.
    SesionActual = -1;
    TextoLibreActual = TextosLibres[a];
    CeldaSesionActual = TextoLibreActual.Celda;
    CopiaTexto(TextoDiaHoraActual, TextoDiaHora(CeldaSesionActual));
  }
  std::string estado, panel;
  if (CeldaSesionActual >= 0) {
    const TextoLibre& t = TextoLibreActual;
    const std::vector<FormatArg> args = {AbrevEntidad(Grupos, t.Grupo),
                                         AbrevEntidad(Profes, t.Prof), AbrevEntidad(Aulas, t.Aula),
                                         Campo(t.Renglones[0]), TextoDiaHoraActual};
    const std::string formato = Traducir("SGrup", "Grup") + ": %s  " + Traducir("SProf", "Prof") +
                                ": %s  " + Traducir("SAula", "Aula") + ": %s  " +
                                Traducir("STexto", "Texto") + ": %s  (%s)";
    estado = safeFormat(formato, "Grup: %s  Prof: %s  Aula: %s  Texto: %s  (%s)", args);
    panel = safeFormat("%s %s %s %s \n%s", "%s %s %s %s \n%s", args);
  }
  MuestraDescripcion(estado, panel);
}

// The chain stops at the first failure, with lookups done inside the conditions: an unknown group
// leaves prof and aula at SIN_VALOR. Empty group, teacher or room texts are accepted and stay
// SIN_VALOR, which the search takes as any. Returns 1 after showing the error.
int ResolverNombresSesion(int& asig, int& grupo, int& prof, int& aula) {
  std::string error;
  grupo = prof = aula = SIN_VALOR;
  asig = BuscaNomAsig(TextoAsigActual, -1);
  if (TextoAsigActual[0] == 0) {
    error = Traducir("SEscriAsig", "Se debe escribir un nombre de asignatura.");
  } else if (asig == SIN_VALOR) {
    error = Traducir("SAsigDesc", "Asignatura desconocida.");
  } else if (TextoGrupActual[0] != 0 &&
             (grupo = BuscaEntidad(Grupos, TextoGrupActual, -1)) == SIN_VALOR) {
    error = "Grupo desconocido.";
  } else if (TextoProfActual[0] != 0 &&
             (prof = BuscaEntidad(Profes, TextoProfActual, -1)) == SIN_VALOR) {
    error = Traducir("SProfDesc", "Profesor desconocido.");
  } else if (TextoAulaActual[0] != 0 &&
             (aula = BuscaEntidad(Aulas, TextoAulaActual, -1)) == SIN_VALOR) {
    error = Traducir("SAulaDesc", "Aula desconocida.");
  }
  if (error.empty()) return 0;
  Aviso(error, Icon::Error);
  return 1;
}

int BuscarSesion(int inicio) {
  Busqueda b{};
  if (ResolverNombresSesion(b.asig, b.grupo, b.prof, b.aula) != 0) {
    SesionActual = -1;
    return -1;
  }
  if (inicio < 0 || inicio > UltimaSesion) inicio = 0;
  int i = -1;
  // A search from the start prefers a session still to be placed and falls back to any match; an
  // out-of-range inicio is treated the same way. From another position the first match counts,
  // inicio included.
  if (inicio == 0) i = PrimeraQueCoincide(0, b, true);
  if (i < 0) i = PrimeraQueCoincide(inicio, b, false);
  if (i < 0) {
    CopiaTexto(TextoDiaHoraActual, Traducir("SSesDesc", "Sesi\xF3n desconocida"));
    Aviso(Traducir("SSesNoExiste", "Esta sesi\xF3n no existe en los datos"), Icon::Warning);
    SesionActual = -1;
    return -1;
  }
  SesionActual = i;
  // The search also writes to the model: an unplaced session with an undetermined room takes the
  // typed room as AulaElegida in the ring members that have the typed teacher. An empty room text
  // stores SIN_VALOR there and so clears an earlier choice.
  if (SesionesHorario[i].Aula == INDETERMINADO && SesionesHorario[i].Celda == -1) {
    RecorreAnillo(i, [&](int j) {
      Sesion& m = SesionesHorario[j];
      if (m.Prof == b.prof && m.Aula == INDETERMINADO) m.AulaElegida = b.aula;
      if (m.AulaElegida == -1) m.AulaElegida = SIN_VALOR;
      return true;
    });
  }
  return i;
}

int OtraSesion(int a) {
  if (a < 0) return a;
  if (!SesionValida(a)) {
    SesionActual = -1;
    return -1;
  }
  const Sesion& sa = SesionesHorario[a];
  int prof = SIN_VALOR;
  if (sa.Prof < INDETERMINADO) {
    prof = sa.Prof;
  } else if (sa.Prof == INDETERMINADO && sa.ProfElegido < INDETERMINADO) {
    prof = sa.ProfElegido;
  }
  const int n = UltimaSesion + 1;
  int hallada = -1;
  // Starts after a and ends with a itself: with 5 sessions and a = 3 the order is 4, 0, 1, 2, 3. A
  // first piece with no other session like it thus finds itself.
  for (int k = 1; k <= n && hallada < 0; ++k) {
    const int i = (a + k) % n;
    const Sesion& s = SesionesHorario[i];
    // Accepting only first pieces keeps a session of several units from coming up once per unit.
    if (s.Asig != sa.Asig || s.Pieza != 0) continue;
    if (sa.Grupo != SIN_VALOR && s.Grupo != sa.Grupo) continue;
    if (prof != SIN_VALOR &&
        !(s.Prof == prof || (s.Prof == INDETERMINADO && s.ProfElegido == prof))) {
      continue;
    }
    hallada = i;
  }
  SesionActual = hallada;
  if (hallada < 0) {
    CopiaTexto(TextoDiaHoraActual, Traducir("SSesDesc", "Sesi\xF3n desconocida"));
  } else if (SesionesHorario[hallada].Celda < 0) {
    CopiaTexto(TextoDiaHoraActual, Traducir("SSinColocar", "Sin colocar"));
  } else {
    const int c = SesionesHorario[hallada].Celda;
    CopiaTexto(TextoDiaHoraActual, safeFormat("Dia: %d, Hora: %1.1f", "Dia: %d, Hora: %1.1f",
                                              c / (2 * NumHoras) + 1, NumeroHora(c)));
  }
  return SesionActual;
}

int ConexionAnterior(int n) {
  if (n < 0) return n;
  int k = n - 1;
  if (!SesionValida(n)) return k;
  const int conexion = ConexionDeLinea(SesionesHorario[n]);
  const int celda = SesionesHorario[n].Celda;
  if (k < 0 || conexion == SIN_VALOR) return k;
  // Steps back over the whole run that shares connection and cell: if 4, 5 and 6 do and 3 does
  // not, n = 6 gives 3. A run that begins at record 0 gives -1.
  while (k >= 0 && ConexionDeLinea(SesionesHorario[k]) == conexion &&
         SesionesHorario[k].Celda == celda) {
    --k;
  }
  return k;
}

}  // namespace zel
