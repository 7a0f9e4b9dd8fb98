/*
 * Carries out the session editor's actions on the model's shared selection and edit texts. The
 * dialog keeps its own session index, passes it to each button's function and takes the returned
 * one as its new session. Closing, next and find first apply the reassignment boxes, then search
 * with the edit texts if these name anything. AnotarCeldaEditor or PrepararEditorSinCelda must run
 * before the dialog opens, so that it knows whether it has a cell.
 */
#include "solutions/EditorSesion.h"

#include <cstdlib>
#include <cstring>

#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"
#include "model/EdicionSesion.h"
#include "model/Textos.h"
#include "platform/dbf/Cursor.h"
#include "solutions/BusquedaSesion.h"

namespace zel {

CeldaEditor CeldaEditorSesion;

namespace {

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

void Copia(char* destino, const std::string& texto) {
  // Zeroing the whole field and copying at most one byte less keeps the text terminated; longer
  // texts are cut. The destination must hold TAM_TEXTO_EDICION bytes.
  std::memset(destino, 0, TAM_TEXTO_EDICION);
  std::strncpy(destino, texto.c_str(), TAM_TEXTO_EDICION - 1);
}

std::string Recortado(std::string texto) {
  const auto inicio = texto.find_first_not_of(' ');
  // A text of spaces alone becomes empty, which callers treat as no value.
  if (inicio == std::string::npos) return {};
  const auto fin = texto.find_last_not_of(' ');
  return texto.substr(inicio, fin - inicio + 1);
}

bool Coincide(const std::string& fila, const char* campo) {
  // A '*' anywhere in the row's value accepts any text. Only the row is trimmed; the edit text is
  // compared as it stands.
  return fila.find('*') != std::string::npos || Recortado(fila) == campo;
}

}  // namespace

void AnotarCeldaEditor(const CeldaVista& celda) {
  CeldaEditorSesion = {true, celda};
  AnotarCeldaPanel(celda);
}

void PrepararEditorSinCelda(int sesion) {
  CeldaEditorSesion = {};
  SesionCelda = sesion;
  // Otherwise, with an invalid session, MostrarSesionEditada would describe the free text left
  // from an earlier selection.
  TextoLibreCelda = -1;
}

ContenidoEditor MostrarSesionEditada(int sesionDialogo) {
  // This refreshes the edit texts, so it must precede the copies below. With nothing stored, the
  // labels show whatever the texts already held.
  if (SesionValida(SesionCelda)) {
    EscribirInfoSesion(SesionCelda);
  } else if (TextoLibreCelda >= 0) {
    EscribirInfoTexto(TextoLibreCelda);
  }
  ContenidoEditor c;
  c.labNomAsg = TextoAsigActual;
  c.labProf = TextoProfActual;
  c.labGrup = TextoGrupActual;
  c.labAula = TextoAulaActual;
  c.labSesion = TextoHorasActual;
  c.labTipo = TextoTipoActual;
  c.labdh = TextoDiaHoraActual;
  c.labProfVar = MarcaProfIndetActual;
  c.labAulaVar = PatronAulaActual;
  // Without a dialog session the reassignment boxes stay empty and closed, and the day and hour
  // are blanked.
  if (!SesionValida(sesionDialogo)) {
    c.labdh.clear();
    return c;
  }
  const Sesion& s = SesionesHorario[sesionDialogo];
  c.profLib = AbrevEntidad(Profes, s.ProfReasig);
  c.grupLib = AbrevEntidad(Grupos, s.GrupoReasig);
  c.aulaLib = AbrevEntidad(Aulas, s.AulaReasig);
  c.cajas = s.Celda < 0;
  c.labses = TextoDuracionPanel(s);
  // Offered only for a session of several pieces that has no flexible connection.
  c.disgregar = s.NumPiezas > 1 && s.NCONFLEX == SIN_VALOR;
  return c;
}

int RestringirLineasEditor(dbf::Cursor& lineas, int sesion) {
  // A range left from the previous session could hide the line that findKey looks for.
  lineas.cancelRange();
  if (!SesionValida(sesion) || !EsMiembroReal(SesionesHorario[sesion])) {
    if (lineas.setIndex("ID")) (void)lineas.setRange("-1", "-1");
    return SIN_VALOR;
  }
  const LineaAsig* linea = PunteroLinea(SesionesHorario[sesion].Linea);
  if (linea == nullptr || !lineas.setIndex("ID") || !lineas.findKey(std::to_string(linea->ID)))
    return SIN_VALOR;
  // The fields are read while the cursor is still on the session's line, before changing index or
  // range can move it.
  const std::string id = lineas.fieldAsString("ID");
  const std::string flexible = Recortado(lineas.fieldAsString("NCONFLEX"));
  const std::string normal = Recortado(lineas.fieldAsString("NCON"));
  int conexion = SIN_VALOR;
  // The flexible connection wins: NCONFLEX 7 with NCON 3 lists the lines of 7 and returns 7. With
  // NCONFLEX blank it is 3, and with both blank only the line's own ID is listed and SIN_VALOR
  // returned.
  if (!flexible.empty() && lineas.setIndex("NCONFLEX")) {
    (void)lineas.setRange(flexible, flexible);
    conexion = std::atoi(flexible.c_str());
  } else if (!normal.empty() && lineas.setIndex("NCON")) {
    (void)lineas.setRange(normal, normal);
    conexion = std::atoi(normal.c_str());
  } else {
    (void)lineas.setRange(id, id);
  }
  // Returning from inside the loop leaves the cursor on the matching line; if none matches, it
  // goes back to the first one listed.
  for (bool hay = lineas.first(); hay && !lineas.eof(); hay = lineas.next()) {
    if (Recortado(lineas.fieldAsString("ASIG")) == TextoAsigActual &&
        Recortado(lineas.fieldAsString("GRUP")) == TextoGrupActual &&
        Coincide(lineas.fieldAsString("PROF"), TextoProfActual) &&
        Coincide(lineas.fieldAsString("AULA0"), TextoAulaActual)) {
      return conexion;
    }
  }
  lineas.first();
  return conexion;
}

int ElegirFilaLineas(const FilaLineas& fila) {
  Copia(TextoAsigActual, Recortado(fila.asig));
  Copia(TextoProfActual, Recortado(fila.prof));
  Copia(TextoGrupActual, Recortado(fila.grup));
  Copia(TextoAulaActual, Recortado(fila.aula));
  // Only the first character counts, so "2+1" searches for "2"; an empty value stays empty.
  Copia(TextoHorasActual, fila.sesi.substr(0, 1));
  const int encontrada = BuscarSesion(0);
  // A failed search keeps the session stored before.
  if (encontrada >= 0) SesionCelda = encontrada;
  return encontrada;
}

void AplicarReasignacion(int sesionDialogo, const TextosReasignacion& cajas,
                         const TextosReasignacion& etiquetas) {
  if (SesionValida(sesionDialogo)) {
    // ReasignarSesion takes no index, so the dialog's session is handed over through SesionPanel.
    SesionPanel = sesionDialogo;
    ReasignarSesion(cajas, etiquetas);
  } else if (std::strcmp(TextoHorasActual, ".") == 0) {
    Copia(TextoHorasActual, "");
  }
}

int CerrarEditorSesion(int sesionDialogo, const TextosReasignacion& cajas,
                       const TextosReasignacion& etiquetas) {
  AplicarReasignacion(sesionDialogo, cajas, etiquetas);
  // Nothing named, nothing to look for (and no message saying so).
  if (HayCamposBusqueda()) {
    // The search starts at the dialog's session, or at 0 when there is none; if it fails, the
    // dialog keeps its session.
    const int encontrada = BuscarSesion(sesionDialogo < 0 ? 0 : sesionDialogo);
    if (encontrada >= 0) sesionDialogo = encontrada;
  }
  if (!SesionValida(sesionDialogo)) return sesionDialogo;
  RecorreAnillo(sesionDialogo, [](int i) {
    Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m)) return true;
    // Brings every negative choice to SIN_VALOR, so that the test below recognizes it as no
    // choice.
    if (m.ProfElegido < 0) m.ProfElegido = SIN_VALOR;
    if (m.Prof == INDETERMINADO && m.ProfElegido == SIN_VALOR && m.ProfReasig == SIN_VALOR)
      AsignarProfIndet(i, 0);
    return true;
  });
  return sesionDialogo;
}

int OtraSesionEditor(int sesionDialogo, const TextosReasignacion& cajas,
                     const TextosReasignacion& etiquetas) {
  AplicarReasignacion(sesionDialogo, cajas, etiquetas);
  if (!HayCamposBusqueda()) return sesionDialogo;
  if (sesionDialogo == -1) sesionDialogo = 0;
  const int encontrada = BuscarSesion(sesionDialogo);
  int otra;
  // The step starts from the session matching the texts, not from the dialog's. If the search
  // finds 9 and OtraSesion(9) gives 12, the result is 12; if it gives -1, the result is 9.
  if (encontrada >= 0) {
    sesionDialogo = encontrada;
    otra = OtraSesion(encontrada);
  } else {
    otra = OtraSesion(sesionDialogo);
  }
  if (otra >= 0) sesionDialogo = otra;
  SesionCelda = sesionDialogo;
  return sesionDialogo;
}

int BuscarSesionEditor(int sesionDialogo, const TextosReasignacion& cajas,
                       const TextosReasignacion& etiquetas, bool& buscada) {
  AplicarReasignacion(sesionDialogo, cajas, etiquetas);
  // Tested after the boxes are applied, since that step can empty a lone "." in the duration text.
  buscada = HayCamposBusqueda();
  if (!buscada) return sesionDialogo;
  if (sesionDialogo == -1) sesionDialogo = 0;
  const int encontrada = BuscarSesion(sesionDialogo);
  if (encontrada >= 0) sesionDialogo = encontrada;
  // The ring step is taken even when the search found nothing, then from the dialog's own session.
  if (SesionValida(sesionDialogo)) sesionDialogo = SesionesHorario[sesionDialogo].Siguiente;
  SesionCelda = sesionDialogo;
  return sesionDialogo;
}

void LimpiarEditorSesion() {
  SesionActual = -1;
  // The teacher mark and the room pattern are emptied with the names, because MostrarSesionEditada
  // copies them into the tab as well.
  for (char* t : {TextoAsigActual, TextoProfActual, TextoGrupActual, TextoAulaActual,
                  MarcaProfIndetActual, PatronAulaActual}) {
    Copia(t, "");
  }
}

}  // namespace zel
