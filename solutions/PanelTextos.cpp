/*
 * Moves text lines and owners between the panel's boxes, the free-text records of the model and
 * the dictionary table. Two record indexes carry the state from call to call, TextoLibrePanel for
 * the selected record and TextoLibreCelda for the stored one, both negative when there is none.
 * Showing the tab may take a fresh record, which leaving a line box or copying then fills; placing
 * gives a record its cell and owners. GuardarTextosCelda is the step shared by copying and
 * placing, and it may drop the stored index, so both set that index after it.
 */
#include "solutions/PanelTextos.h"

#include <cstring>

#include "model/EdicionSesion.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "solutions/PanelSesion.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Looks the record up from the index at each call, so a pointer obtained earlier does not follow a
// later change of TextoLibrePanel.
TextoLibre* Seleccionado() {
  return TextoLibrePanel >= 0 ? PunteroTextoLibre(TextoLibrePanel) : nullptr;
}

// Cuts to the width first and trims afterwards, so leading spaces use up width: with 10, two
// spaces before "ABCDEFGHIJ" leave "ABCDEFGH".
std::string Recorta(const std::string& texto, std::size_t ancho) {
  std::string t = texto.substr(0, ancho);
  const auto inicio = t.find_first_not_of(' ');
  // A text of spaces only gives npos, which substr would reject with an exception.
  t = inicio == std::string::npos ? std::string() : t.substr(inicio);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Zeroes the whole field first, so the line stays terminated and no tail of a longer former line
// remains. `destino` must have room for ANCHO_RENGLON bytes.
void CopiaRenglon(char* destino, const std::string& texto) {
  std::memset(destino, 0, ANCHO_RENGLON);
  std::memcpy(destino, texto.data(), std::min<std::size_t>(texto.size(), ANCHO_RENGLON - 1));
}

void Error(const std::string& texto) {
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Error);
}

void SinRegistros() {
  Error(safeFormat(
      Traducir("SLimTextLib", "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)"),
      "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)", CapTextosLibres));
}

// Adds a line to the dictionary of free-text lines when it is not there.
void AlDiccionario(const std::string& texto, TDataMod* datos) {
  if (datos == nullptr || texto.empty()) return;
  TablaDatos& tabla = datos->TablaTextosCelda;
  if (!tabla.isOpen() && !tabla.Abrir()) return;
  // Cut to the length CopiaRenglon keeps, so the key equals the line as a record holds it.
  const std::string clave = texto.substr(0, ANCHO_RENGLON - 1);
  if (tabla.findKey(clave)) return;
  // The dictionary only offers lines again: a line it could not keep is
  // said, and the free text itself is written all the same.
  if (!tabla.append()) {
    almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
    return;
  }
  // A row that cannot be filled or posted is cancelled, so it is not left pending in the table.
  if (!tabla.setFieldString("TEXTO", clave) || !tabla.post()) {
    tabla.cancel();
    almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
  }
}

// The entity a box names, SIN_VALOR for an empty box; false when the box
// names nothing known.
bool Duenio(const HorarioEntidad* entidades, const std::string& caja, int32_t& id) {
  const std::string texto = Recorta(caja, 10);
  // Set before any test: an empty box and an unknown name both leave SIN_VALOR, and only the
  // returned value tells them apart.
  id = SIN_VALOR;
  if (texto.empty()) return true;
  char buffer[TAM_TEXTO_EDICION] = {};
  std::memcpy(buffer, texto.data(), std::min<std::size_t>(texto.size(), TAM_TEXTO_EDICION - 1));
  const int i = BuscaEntidad(entidades, buffer, -1);
  if (i < 0 || i >= INDETERMINADO) return false;
  id = i;
  return true;
}

}  // namespace

ContenidoTextoLibre MostrarTextoLibre() {
  EscribirInfoTexto(TextoLibreCelda);
  ContenidoTextoLibre c;
  // The box for the kind of entity in the clicked view, null when the view shows none of the three
  // arrays.
  std::string* deVista = EntidadesPanel == Profes   ? &c.duenios.prof
                         : EntidadesPanel == Grupos ? &c.duenios.grupo
                         : EntidadesPanel == Aulas  ? &c.duenios.aula
                                                    : nullptr;
  const std::string entidad = AbrevEntidad(EntidadesPanel, EntidadPanel);
  if (deVista != nullptr) *deVista = entidad;
  // With only a stored text no record is taken: the line boxes stay empty and only the clicked
  // owner is filled in.
  if (TextoLibrePanel < 0 && TextoLibreCelda < 0) {
    TextoLibrePanel = NuevoTextoLibre();
    if (TextoLibrePanel < 0) {
      SinRegistros();
      return c;
    }
  }
  c.mostrado = true;
  if (const TextoLibre* t = Seleccionado()) {
    for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) c.renglones[k] = Campo(t->Renglones[k]);
    c.duenios = {AbrevEntidad(Profes, t->Prof), AbrevEntidad(Grupos, t->Grupo),
                 AbrevEntidad(Aulas, t->Aula)};
    // The assignment above replaced all three owners, so the clicked entity is written again and
    // wins over the record's owner of that kind.
    if (deVista != nullptr) *deVista = entidad;
    c.limpiar = c.copiar = c.poner = true;
    c.quitar = t->Celda >= 0;
  }
  if (TextoLibreCelda >= 0) c.editar = c.poner = c.limpiar = true;
  return c;
}

void GuardarTextosCelda(const RenglonesTexto& renglones, TDataMod* datos) {
  TextoLibre* t = Seleccionado();
  const TextoLibre* almacenado =
      TextoLibreCelda >= 0 ? PunteroTextoLibre(TextoLibreCelda) : nullptr;
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) {
    const std::string& texto = renglones[k];
    // An empty box leaves the record's line as it was; SalirRenglon and PanelPonerTexto are the
    // ones that can blank a line.
    if (texto.empty()) continue;
    // Compared before the line is written below: when both indexes name the same record, writing
    // first would hide the difference. One differing line is enough, so the pointer is cleared and
    // the remaining lines are not compared.
    if (almacenado != nullptr && Campo(almacenado->Renglones[k]) != texto) {
      TextoLibreCelda = -1;
      almacenado = nullptr;
    }
    if (t != nullptr) CopiaRenglon(t->Renglones[k], texto);
    AlDiccionario(texto, datos);
  }
}

void SalirRenglon(int k, const std::string& texto, TDataMod* datos) {
  if (k < 0 || k >= RENGLONES_TEXTO_LIBRE) return;
  AlDiccionario(texto, datos);
  if (TextoLibre* t = Seleccionado()) CopiaRenglon(t->Renglones[k], texto);
}

void PanelCopiarTexto(const RenglonesTexto& renglones, TDataMod* datos) {
  GuardarTextosCelda(renglones, datos);
  TextoLibreCelda = TextoLibrePanel;
}

void PanelQuitarTexto(const CeldaVista& celda) {
  SesionCelda = SesionEnCeldaVista(celda);
  TextoLibreCelda = TextoEnCeldaVista(celda);
  if (TextoLibre* t = TextoLibreCelda >= 0 ? PunteroTextoLibre(TextoLibreCelda) : nullptr) {
    // The index stays in TextoLibreCelda after the record is cleared, and the info below is still
    // written from it when the cell has no session.
    LimpiaTextoLibre(*t);
    DocumentoEnCurso.SolucionCambiada();
  }
  if (SesionCelda >= 0) {
    EscribirInfoSesion(SesionCelda);
  } else if (TextoLibreCelda >= 0) {
    EscribirInfoTexto(TextoLibreCelda);
  }
  serviciosSoluc().ActualizarEstadoHorario();
}

bool PanelPonerTexto(const RenglonesTexto& renglones, const DueniosTexto& duenios,
                     TDataMod* datos) {
  // Half hours counted from the start of the week: with NumHoras 12, day 1 and half hour 3 give 1
  // * 12 * 2 + 3 = 27.
  const int celda = DiaPanel * NumHoras * 2 + MediaHoraPanel;
  if (celda < 0 || celda >= CELDAS_SEMANA) return false;
  // An owner that names nothing refuses the text before anything is written.
  int32_t prof, grupo, aula;
  if (!Duenio(Profes, duenios.prof, prof)) {
    Error(Traducir("SProfDesc", "Profesor desconocido"));
    return false;
  }
  if (!Duenio(Grupos, duenios.grupo, grupo)) {
    Error(Traducir("SGrupDesc", "Grupo desconocido"));
    return false;
  }
  if (!Duenio(Aulas, duenios.aula, aula)) {
    Error(Traducir("SAulaDesc", "Aula desconocido"));
    return false;
  }
  GuardarTextosCelda(renglones, datos);
  if (TextoLibrePanel < 0 && TextoLibreCelda >= 0) TextoLibrePanel = TextoLibreCelda;
  const TextoLibre* actual = Seleccionado();
  // The selected record is reused only when it already stands at this cell; otherwise another is
  // taken, so a text placed elsewhere is not moved.
  if (actual == nullptr || actual->Celda != celda) {
    TextoLibrePanel = NuevoTextoLibre();
    if (TextoLibrePanel < 0) {
      SinRegistros();
      return false;
    }
  }
  TextoLibreCelda = TextoLibrePanel;
  TextoLibre& t = *Seleccionado();
  t.Celda = static_cast<int16_t>(celda);
  // Copies empty boxes too, unlike GuardarTextosCelda, because the record may be a new one or
  // still hold lines the planner has emptied.
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) CopiaRenglon(t.Renglones[k], renglones[k]);
  t.Prof = prof;
  t.Grupo = grupo;
  t.Aula = aula;
  // A free text always belongs to a teacher, a group or a room.
  if (prof == SIN_VALOR && grupo == SIN_VALOR && aula == SIN_VALOR) LimpiaTextoLibre(t);
  DocumentoEnCurso.SolucionCambiada();
  serviciosSoluc().ActualizarEstadoHorario();
  return true;
}

void PanelLimpiarTexto() { TextoLibreCelda = TextoLibrePanel = -1; }

}  // namespace zel
