/*
 * Fills the report items of a printed timetable cell from the sessions of one day. A snapshot of
 * the day's occupation has to be taken first; LlenarParteCelda then walks it layer by layer,
 * follows each session's ring and gives the members that fall in the cell one line apiece.
 * Escribir does the work for a line: it has the text composed, then sets colours, fill and
 * stacking order, and its result tells the walk whether the line was used, the session was skipped
 * or the ring ends. Free texts and the empty mark come after the sessions.
 */
#include "printing/CeldaImpresa.h"

#include <QRect>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "model/AnillosRecorrido.h"
#include "model/TextosLibres.h"
#include "platform/core/Cp1252.h"
#include "solutions/Colores.h"
#include "solutions/TextoCelda.h"
#include "solutions/VistaHorario.h"

namespace zel {

namespace {

bool VistaDeTodos(int vista) { return vista >= 4 && vista <= 6; }

// The first line of the part at half-hour `media`: a second half-hour of an
// all-timetables cell begins below the first part's lines.
bool SegundaParte(const CeldaImpresa& c, int media) {
  // With half hours on, an odd half-hour is the second part: 5 is the second half of hour 2, 4 the
  // first.
  return VistaDeTodos(c.Vista) && MediasHoras != 0 && (media & 1) != 0;
}
int PrimeraLinea(const CeldaImpresa& c, int media) {
  return SegundaParte(c, media) ? c.LineasMitad1 : 0;
}

std::string CodigoRanura(const ConfCelda& conf, int j) {
  return cp1252::fieldText(conf.CodigosElemento[j], sizeof conf.CodigosElemento[j]);
}

bool EsCodigo(const std::string& codigo, const char* nombre) {
  return cp1252::equalNoCase(codigo, nombre);
}

// The item raised last lies on top, so callers raise the white or coloured shape before the texts
// of its line.
void AlFrente(CeldaImpresa& c, report::Item* item) {
  if (item != nullptr && c.Banda != nullptr) c.Banda->bringToFront(*item);
}

void FormaBlanca(report::Item& forma) {
  forma.fillColor = ColorBlanco();
  forma.fill = report::FillStyle::Solid;
  forma.enabled = true;
}

// The empty mark: the line's white shape (in the all-timetables report only
// on line 0) and the availability item on the first line of the part.
int MarcaVacia(CeldaImpresa& c, LineaImpresa& l, int dia, int linea, int media) {
  if ((!VistaDeTodos(c.Vista) || linea == 0) && l.Forma != nullptr) {
    FormaBlanca(*l.Forma);
    AlFrente(c, l.Forma);
  }
  // Later lines of an empty part get at most their white shape; the mark itself appears once.
  if (linea != PrimeraLinea(c, media)) return CELDA_FIN;
  const char marca = CaracterDisponibilidad(EntidadesDeVista(c.Vista), c.Entidad, dia, media);
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    report::Item* item = l.Elementos[j];
    if (item == nullptr || !EsCodigo(CodigoRanura(*c.Conf, j), "Pref")) continue;
    item->text = std::string(1, marca);
    item->color = ColorNegro();
    item->enabled = true;
    AlFrente(c, item);
  }
  return CELDA_FIN;
}

// "[%dm]" of the all-timetables report: the minutes of the part's half-hour,
// and of the next one with half hours while it is still a row of the day.
std::string DuracionParte(int media) {
  auto minutos = [](int k) {
    return MinutosDeDuracion(TablaHoras[k].Duracion, sizeof TablaHoras[k].Duracion);
  };
  int total = media >= 0 && media < FILAS_HORA ? minutos(media) : 0;
  const int siguiente = media + 1;
  // With 10 hours, half-hour 18 adds 19, but 19 stands alone because 20 is past the day's last
  // row.
  if (MediasHoras != 0 && siguiente < 2 * NumHoras && siguiente < FILAS_HORA)
    total += minutos(siguiente);
  return "[" + std::to_string(total) + "m]";
}

int Escribir(CeldaImpresa& c, int sesion, int dia, int fila, int linea, int media) {
  if (c.Conf == nullptr || linea < 0 || linea >= static_cast<int>(c.Lineas.size()))
    return CELDA_FIN;
  const ConfCelda& conf = *c.Conf;
  LineaImpresa& l = c.Lineas[linea];
  const int relativa = linea - PrimeraLinea(c, media);
  // A teacher's accumulated groups take one line per ring: the ring's first
  // line in its part.
  if (EntidadesDeVista(c.Vista) == Profes && conf.AcumularGrupos && relativa > 0) return CELDA_FIN;
  if (sesion < 0) return MarcaVacia(c, l, dia, linea, media);
  // Skipped without using up the line, so the ring walk can offer it to the next member.
  if (sesion >= CapSesiones || SesionesHorario == nullptr) return CELDA_AJENA;

  std::array<int, MEDIAS_INSTANTANEA> dia0;
  dia0.fill(-1);
  if (c.Instantanea != nullptr) dia0 = (*c.Instantanea)[0];
  const VistaHorario vista{c.Vista, c.Conf, c.Entidad, c.Lista};
  const LineaCelda compuesta =
      ComponerTextoCelda(vista, QRect(0, 0, conf.AnchoCelda + 20, std::max(1, conf.AltoLinea)),
                         fila, relativa, media, dia, sesion, dia0, ColorBlanco());
  // Both early returns come before any item is touched, so a session that is not written leaves
  // the line as it was.
  if (compuesta.Resultado == LINEA_AJENA) return CELDA_AJENA;
  if (compuesta.Resultado != LINEA_ESCRITA) return CELDA_FIN;

  const Sesion& s = SesionesHorario[sesion];
  // The range check on the subject also guards the reads of NomAsignaturas below; without a valid
  // subject the line prints black on white.
  const bool enColor =
      ModoDeImpresion(conf) == ModoImpresion::Color && s.Asig >= 0 && s.Asig < CapNomAsig;
  if (l.Forma != nullptr) {
    FormaBlanca(*l.Forma);
    if (enColor) {
      l.Forma->fillColor = ColorWindows(NomAsignaturas[s.Asig].COLORFONDO);
      l.Forma->fill = report::fillStyleFromNumber(NomAsignaturas[s.Asig].ESTILOFOND);
    }
    AlFrente(c, l.Forma);
  }
  // Indexed by slot; a slot the composition gives no text stays empty and is written blank, which
  // replaces its former text.
  std::array<std::string, ELEMENTOS_CELDA> textos;
  for (const TextoPlan& t : compuesta.Renglon.Elementos)
    if (t.Fuente >= 0 && t.Fuente < ELEMENTOS_CELDA) textos[t.Fuente] = t.Texto;
  const QColor tinta = enColor ? ColorWindows(NomAsignaturas[s.Asig].COLORFUENT) : ColorNegro();
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    report::Item* item = l.Elementos[j];
    const std::string codigo = CodigoRanura(conf, j);
    // A code shorter than two characters leaves the slot's item untouched.
    if (item == nullptr || codigo.size() < 2) continue;
    std::string texto = textos[j];
    if (VistaDeTodos(c.Vista) && EsCodigo(codigo, "Dura"))
      texto = relativa == 0 ? DuracionParte(media) : std::string();
    if (VistaDeTodos(c.Vista) && EsCodigo(codigo, "HorD")) texto.clear();
    item->text = std::move(texto);
    item->color = tinta;
    item->enabled = true;
    AlFrente(c, item);
  }
  return CELDA_ESCRITA;
}

// The smallest index names a ring whichever member it is entered by: 7 and 3 in the ring 3, 7, 9
// both give 3.
int MenorDelAnillo(int s) {
  int menor = s;
  RecorreAnillo(s, [&](int i) {
    menor = std::min(menor, i);
    return true;
  });
  return menor;
}

}  // namespace

// Reads the leading digits only: "45m" gives 45, and a text without them 0. Stopping past 100000
// keeps a long run of digits from overflowing the int.
int MinutosDeDuracion(const char* texto, std::size_t ancho) {
  int n = 0;
  for (std::size_t i = 0; i < ancho && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
    n = n * 10 + (texto[i] - '0');
    if (n > 100000) break;
  }
  return n;
}

void TomarInstantaneaDia(InstantaneaDia& inst, const HorarioEntidad* entidades, int entidad,
                         int dia) {
  // Cleared before the checks, so an invalid entity or day yields an empty snapshot and not the
  // previous one.
  for (auto& capa : inst) capa.fill(-1);
  const int capacidad = entidades == Profes   ? CapProfes
                        : entidades == Grupos ? CapGrupos
                        : entidades == Aulas  ? CapAulas
                                              : 0;
  if (entidades == nullptr || entidad < 0 || entidad >= capacidad) return;
  const int32_t* ocupacion = entidades[entidad].Ocupacion;
  if (ocupacion == nullptr || dia < 0 || dia >= NumDias) return;
  const int medias = std::min(2 * NumHoras, MEDIAS_INSTANTANEA);
  const int capas = entidades == Aulas ? CAPAS_AULA : 1;
  for (int h = 0; h < medias; ++h) {
    const int celda = dia * NumHoras * 2 + h;
    if (celda >= CELDAS_SEMANA) break;
    // Occupied layers are packed to the front for each half-hour: -1, 12, -1, 30 becomes 12, 30.
    int libre = 0;
    for (int k = 0; k < capas && libre < CAPAS_INSTANTANEA; ++k) {
      const int s = ocupacion[k * CELDAS_SEMANA + celda];
      if (s >= 0) inst[libre++][h] = s;
    }
  }
}

ModoImpresion ModoDeImpresion(const ConfCelda& conf) {
  if (conf.Borrador) return ModoImpresion::Borrador;
  return conf.EnColor ? ModoImpresion::Color : ModoImpresion::BlancoNegro;
}

int DibujarCeldaSesion(CeldaImpresa& celda, int sesion, int dia, int linea, int media) {
  return Escribir(celda, sesion, dia, 0, linea, media);
}

int TextoCeldaImpresa(CeldaImpresa& celda, int sesion, int dia, int fila, int linea, int media) {
  return Escribir(celda, sesion, dia, fila, linea, media);
}

// Returns the lines taken by sessions alone; free texts and the empty mark are not counted.
int LlenarParteCelda(CeldaImpresa& c, int dia, int media, int desde, int hasta, bool marcaVacia) {
  if (c.Instantanea == nullptr || media < 0 || media >= MEDIAS_INSTANTANEA) return 0;
  hasta = std::min(hasta, static_cast<int>(c.Lineas.size()));
  int cuenta = desde;
  // Same numbering as the snapshot's: day 2, 10 hours, half-hour 3 gives 43.
  const int celda = dia * NumHoras * 2 + media;
  std::vector<int> recorridos;
  for (int capa = 0; capa < CAPAS_INSTANTANEA && cuenta < hasta; ++capa) {
    const int s = (*c.Instantanea)[capa][media];
    if (s < 0 || s >= CapSesiones) continue;
    const int menor = MenorDelAnillo(s);
    // Several layers may hold members of one ring; it is walked once, or its sessions would print
    // twice.
    if (std::find(recorridos.begin(), recorridos.end(), menor) != recorridos.end()) continue;
    recorridos.push_back(menor);
    RecorreAnillo(menor, [&](int m) {
      if (cuenta >= hasta) return false;
      const Sesion& miembro = SesionesHorario[m];
      if (!EsMiembroReal(miembro) || miembro.Celda != celda) return true;
      const int r = Escribir(c, m, dia, c.FilaLista, cuenta, media);
      // Only a written line advances the count. CELDA_FIN ends this ring, and the next layer goes
      // on at the same line.
      if (r == CELDA_ESCRITA) ++cuenta;
      return r != CELDA_FIN;
    });
  }

  const bool entidadValida = c.Entidad >= 0 && c.Entidad < NumEntidadesDeVista(c.Vista);
  const int texto =
      entidadValida ? BuscarTextoLibre(dia, media, EntidadesDeVista(c.Vista), c.Entidad) : -1;
  if (texto >= 0) {
    const TextoLibre& t = TextosLibres[texto];
    const bool primeraParte = !SegundaParte(c, media);
    for (int k = cuenta; k < hasta && k - cuenta < RENGLONES_TEXTO_LIBRE; ++k) {
      const char* renglon = t.Renglones[k - cuenta];
      // The length is bounded because a row that fills its field may have no terminator.
      const std::string linea(renglon, strnlen(renglon, ANCHO_RENGLON));
      report::Item* fondo = c.Lineas[k].Fondo;
      if (linea.empty() || fondo == nullptr) continue;
      fondo->text = linea;
      fondo->enabled = true;
      if (primeraParte) {
        fondo->color = ColorNegro();
        AlFrente(c, fondo);
      }
    }
  }
  // A free text found for the cell suppresses the mark, even when its rows are blank.
  if (cuenta == desde && texto < 0 && marcaVacia && desde < hasta)
    Escribir(c, -1, dia, c.FilaLista, desde, media);
  return cuenta - desde;
}

}  // namespace zel
