/*
 * Works out what one grid cell of a timetable view shows, as a plan of rectangles, colours and
 * texts, without drawing it. PlanificarCelda sends row 0 and column 0 to the title code; for a
 * data cell it gathers the day's sessions, then builds one part, or two when MediasHoras is set.
 * Each part gets its colours first, because its texts take over the background, and then either
 * continues the ring above or writes sessions, free text and availability. The cut line and the
 * focus frame come last, the focus needing the finished parts. The model is only read here.
 */
#include "solutions/PlanCelda.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "solutions/CeldasMarcadas.h"
#include "solutions/Colores.h"
#include "solutions/GeometriaRejilla.h"
#include "solutions/TextoCelda.h"

namespace zel {

namespace {

// Stops at the first zero or at the end of the array, so a field filled to its last character
// needs no terminator.
template <std::size_t N>
std::string Texto(const char (&campo)[N]) {
  return std::string(campo, strnlen(campo, N));
}

std::string EtiquetaHora(int hora) {
  // The table has one row per half hour, so hour 3 reads row 6; an hour outside the table gives an
  // empty label.
  if (hora < 0 || 2 * hora >= FILAS_HORA) return {};
  return Texto(TablaHoras[2 * hora].Etiqueta);
}

// Title cells: cream, with their text 5 pixels in.
void PlanTitulo(PlanCelda& p, const VistaHorario& vista, int columna, int fila, const QRect& rect) {
  p.Titulo = true;
  p.FondoTitulo = Relleno{rect, ColorCrema()};
  const HorasMostradas horas = HorasMostradasDe(*vista.Conf, NumHoras);
  std::string texto;
  // The corner keeps its cream background and gets no text.
  if (columna == 0 && fila == 0) return;
  if (columna == 0) {
    if (EsVistaIndividual(vista.Vista)) {
      // Desde counts hours from 1 and the labels from 0: with Desde 3, row 1 asks for hour 3 + 1 -
      // 2 = 2, the third one.
      texto = EtiquetaHora(horas.Desde + fila - 2);
    } else {
      const int e = EntidadDeFila(vista, fila);
      const HorarioEntidad* entidades = EntidadesDeVista(vista.Vista);
      if (e < 0 || e >= CAP_PROFES || e >= NumEntidadesDeVista(vista.Vista)) return;
      texto = entidades == Profes ? Texto(entidades[e].NOMBRE) : Texto(entidades[e].ABREV);
    }
  } else if (EsVistaIndividual(vista.Vista)) {
    texto = NombreDia(columna - 1);
  } else {
    // Columns run through the shown hours of one day before the next day begins. With six hours
    // shown from Desde 2, column 8 gives day 7 / 6 = 1 and hour 7 % 6 + 2 - 1 = 2.
    const int dia = (columna - 1) / horas.Cuantas();
    const int hora = (columna - 1) % horas.Cuantas() + horas.Desde - 1;
    texto = NombreDia(dia) + "-" + EtiquetaHora(hora);
  }
  p.TextoTitulo = TextoPlan{
      rect, QPoint(rect.x() + 5, rect.y()), FuenteOtrosTextos, ColorCrema(), ColorNegro(), texto,
      true};
}

// The sessions of each half hour of one day, one row per occupancy layer in
// use, compacted from row 0 (-1 empty).
struct SesionesDia {
  int Filas[CAPAS_AULA][FILAS_HORA];
};

SesionesDia LlenarSesionesDia(const HorarioEntidad& e, bool aula, int dia) {
  SesionesDia sd;
  std::fill(&sd.Filas[0][0], &sd.Filas[0][0] + CAPAS_AULA * FILAS_HORA, -1);
  // An entity without occupancy reads as empty in every half hour.
  if (e.Ocupacion == nullptr) return sd;
  const int celdasDia = std::min(2 * NumHoras, FILAS_HORA);
  for (int k = 0; k < celdasDia; ++k) {
    const int celda = dia * 2 * NumHoras + k;
    if (celda < 0 || celda >= CELDAS_SEMANA) continue;
    int fila = 0;
    // `fila` advances only on an occupied layer: sessions in layers 0 and 2 land in rows 0 and 1.
    // Readers can therefore take row 0 as the main session and stop at the first -1.
    for (int capa = 0; capa < (aula ? CAPAS_AULA : 1); ++capa) {
      const int v = e.Ocupacion[capa * CELDAS_SEMANA + celda];
      if (v != -1) sd.Filas[fila++][k] = v;
    }
  }
  return sd;
}

// The lowest session index of a ring.
int MenorDelAnillo(int s) {
  // Gives the ring a fixed starting point, so its members are walked from the same one whichever
  // of them the occupancy names.
  int menor = s;
  RecorreAnillo(s, [&](int i) {
    menor = std::min(menor, i);
    return true;
  });
  return menor;
}

bool SesionReal(int s) {
  // The range tests must come before the array access, since the index may come from a saved
  // layout.
  return s >= 0 && s < CapSesiones && s <= UltimaSesion && EsMiembroReal(SesionesHorario[s]);
}

// Everything one data cell's parts share.
struct Celda {
  // The references are borrowed: the view, its configuration and the day's sessions must outlive
  // this object.
  const VistaHorario& vista;
  const ConfCelda& conf;
  HorarioEntidad* entidades;
  // `indice` is the half hour within the week, dia * NumHoras * 2 + media, while `media` counts
  // within the day.
  int entidad, dia, media, indice, a;
  const SesionesDia& sd;
};

// The current session stands where the layout says: in the occupancy of
// the current entity at the current cell. A layout read from a document or
// a saved state may name a session that is elsewhere now; it then marks no
// ring (every ring would compare equal on an entity it does not touch).
bool EnCeldaActual(const HorarioEntidad* entidades, const ConfCelda& conf, int actual,
                   int celdaActual) {
  const int entidad = conf.EntidadActual;
  // An array that is none of the three gets capacity 0, so the test below refuses whatever entity
  // is named.
  const int capacidad = entidades == Profes   ? CapProfes
                        : entidades == Grupos ? CapGrupos
                        : entidades == Aulas  ? CapAulas
                                              : 0;
  if (entidad < 0 || entidad >= capacidad || celdaActual < 0 || celdaActual >= CELDAS_SEMANA)
    return false;
  const int32_t* ocupacion = entidades[entidad].Ocupacion;
  if (ocupacion == nullptr) return false;
  // A room can hold several sessions at once, one per layer, so all its layers are searched.
  const int capas = entidades == Aulas ? CAPAS_AULA : 1;
  for (int k = 0; k < capas; ++k) {
    const int s = ocupacion[k * CELDAS_SEMANA + celdaActual];
    if (s >= 0 && MismoAnillo(s, actual)) return true;
  }
  return false;
}

// Later tests override earlier ones: a marked session hides the fixed colour, and the ring of the
// current session hides both. An empty or out-of-range session stays black on white.
void Rellenar(const Celda& c, ParteCelda& parte, int indiceCelda, bool segunda) {
  parte.Fondo = ColorBlanco();
  parte.Tinta = ColorNegro();
  const int s = parte.Sesion;
  if (s < 0 || s >= CapSesiones) return;
  parte.Fondo = ColorGrisClaro();
  const uint8_t marcas = SesionesHorario[s].Marcas;
  if (marcas & MARCA_FIJA) parte.Fondo = segunda ? ColorPlata() : ColorFija();
  if (marcas & MARCA_MARCADA) {
    parte.Fondo = ColorMarcada();
    parte.Tinta = ColorBlanco();
  }
  const int actual = c.conf.SesionCeldaActual;
  const int celdaActual = c.conf.DiaActual * NumHoras * 2 + c.conf.MediaHoraActual;
  if (SesionReal(actual) && EnCeldaActual(c.entidades, c.conf, actual, celdaActual) &&
      AnillosIgualesEnCeldaSinAula(s, actual, indiceCelda, celdaActual, c.entidades,
                                   c.conf.EntidadActual)) {
    parte.Fondo = ColorNegro();
    parte.Tinta = ColorBlanco();
  }
}

void AnadeRenglon(ParteCelda& parte, LineaCelda&& linea) {
  // A line with neither elements nor bars is dropped, so the plan holds only lines with something
  // to draw.
  if (!linea.Renglon.Elementos.empty() || !linea.Renglon.Barras.empty())
    parte.Renglones.push_back(std::move(linea.Renglon));
}

QRect RectLinea(const ParteCelda& parte, const ConfCelda& conf, int linea) {
  return QRect(parte.Rect.x(), parte.Rect.y() + conf.AltoLinea * linea, parte.Rect.width(),
               conf.AltoLinea);
}

// A part that continues the one above: light grey over the edge above and
// only the availability item.
void Continuar(const Celda& c, ParteCelda& parte, int media, int yBorde) {
  parte.Continua = true;
  const QRect& r = parte.Rect;
  parte.BordeSuperior =
      Trazo{QPoint(r.x(), yBorde), QPoint(r.x() + r.width() - 1, yBorde), ColorGrisClaro()};
  // Session -1 asks for the line without a session, and the part's own text lines are left out.
  AnadeRenglon(parte, ComponerTextoCelda(c.vista, RectLinea(parte, c.conf, 0), c.a, 0, media, c.dia,
                                         -1, c.sd.Filas[0], parte.Fondo));
}

// The session lines of a part, then its free text, then (without session
// lines) the availability item. Returns the start of the last ring handled
// and sets `escritas` to the session lines written.
int EscribirTextos(const Celda& c, ParteCelda& parte, int media, int indiceCelda, int textoLibre,
                   int sangria, int bajada, int& escritas) {
  int j = 0;
  int inicio = parte.Sesion;
  for (int fila = 0; fila < CAPAS_AULA && j < parte.NumLineas; ++fila) {
    const int v = c.sd.Filas[fila][media];
    // The rows are compacted, so the first empty one ends the sessions of this half hour.
    if (v < 0 || v >= CapSesiones) break;
    inicio = MenorDelAnillo(v);
    RecorreAnillo(inicio, [&](int i) {
      const Sesion& m = SesionesHorario[i];
      // A ring can have members in other cells; only those standing at this one are written here.
      if (EsMiembroReal(m) && m.Celda == indiceCelda) {
        LineaCelda l = ComponerTextoCelda(c.vista, RectLinea(parte, c.conf, j), c.a, j, media,
                                          c.dia, i, c.sd.Filas[0], parte.Fondo);
        // Ends the walk of this ring only; the outer loop still goes on to the next row.
        if (l.Resultado == LINEA_ULTIMA) return false;
        if (l.Resultado == LINEA_ESCRITA) {
          AnadeRenglon(parte, std::move(l));
          // Only written lines count, so a skipped member leaves no gap.
          ++j;
        }
      }
      return j < parte.NumLineas;
    });
  }
  if (const TextoLibre* t = textoLibre >= 0 ? PunteroTextoLibre(textoLibre) : nullptr) {
    // The free text starts below the session lines and is cut at the part's last line. With two
    // session lines in a part of four, its first two lines fit. An empty line still uses up its
    // place.
    for (int l = j; l < parte.NumLineas && l - j < RENGLONES_TEXTO_LIBRE; ++l) {
      const std::string texto = Texto(t->Renglones[l - j]);
      if (texto.empty()) continue;
      const QRect r = RectLinea(parte, c.conf, l);
      const QRect caja(r.x() + sangria, r.y() + bajada, r.width() - sangria, r.height());
      RenglonCelda renglon;
      renglon.TextoLibre = textoLibre;
      renglon.Elementos.push_back(
          {caja, caja.topLeft(), FuenteOtrosTextos, parte.Fondo, parte.Tinta, texto, false});
      parte.Renglones.push_back(std::move(renglon));
    }
  }
  // Depends on session lines alone, so the availability item is added even when a free text was
  // written.
  if (j == 0) {
    AnadeRenglon(parte, ComponerTextoCelda(c.vista, RectLinea(parte, c.conf, 0), c.a, 0, media,
                                           c.dia, -1, c.sd.Filas[0], parte.Fondo));
  }
  escritas = j;
  return inicio;
}

// The digit of the last permutation mark whose session is in the ring.
std::optional<TextoPlan> DigitoPermutacion(int inicio, QPoint origen, const QRect& caja) {
  if (inicio < 0) return std::nullopt;
  std::optional<TextoPlan> digito;
  for (int m = 1; m < NUM_CELDAS_MARCADAS; ++m) {
    const int marcada = CeldasMarcadas[m].Sesion;
    // The loop does not stop at a match, so a higher mark number replaces a lower one.
    if (marcada < 0 || (marcada != inicio && !MismoAnillo(inicio, marcada))) continue;
    digito = TextoPlan{
        caja, origen, FuenteOtrosTextos, ColorNegro(), ColorBlanco(), std::to_string(m), false};
  }
  return digito;
}

void PrimeraParte(const Celda& c, ParteCelda& parte, int textoLibre, int horaDesde) {
  Rellenar(c, parte, c.indice, false);
  // The half hour just above in the grid: one back when cells are split, two back when a row is a
  // whole hour.
  const int previa = c.media - (MediasHoras ? 1 : 2);
  // The first shown hour is written in full, as no row above it can carry the text. With Desde 1
  // the test needs media 2 or more, which also keeps `previa` from going negative. A free text in
  // the cell prevents the continuation, since it would not be written.
  if (!c.conf.RepetirEnCadaCelda && EsVistaIndividual(c.vista.Vista) && parte.Sesion >= 0 &&
      c.media >= 2 * horaDesde && textoLibre < 0 &&
      AnillosIgualesEnCeldaEntidad(parte.Sesion, c.sd.Filas[0][previa], c.indice,
                                   c.dia * NumHoras * 2 + previa, c.entidades, c.entidad)) {
    Continuar(c, parte, c.media, parte.Rect.y() - 1);
    return;
  }
  int escritas = 0;
  const int inicio = EscribirTextos(c, parte, c.media, c.indice, textoLibre, 20, 0, escritas);
  parte.Digito = DigitoPermutacion(inicio, parte.Rect.topLeft() + QPoint(1, 1), parte.Rect);
}

void SegundaParte(const Celda& c, ParteCelda& parte, int sesionPrimera, int textoLibre) {
  // The lower half stands one half hour later, so the week index and the half hour are both passed
  // on plus one.
  Rellenar(c, parte, c.indice + 1, true);
  if (!c.conf.RepetirEnCadaCelda && parte.Sesion >= 0 && textoLibre < 0 &&
      AnillosIgualesEnCeldaEntidad(parte.Sesion, sesionPrimera, c.indice + 1, c.indice, c.entidades,
                                   c.entidad)) {
    Continuar(c, parte, c.media + 1, parte.Rect.y());
    return;
  }
  const QRect& r = parte.Rect;
  parte.BordeSuperior =
      Trazo{QPoint(r.x(), r.y()), QPoint(r.x() + r.width() - 1, r.y()), ColorPlata()};
  int escritas = 0;
  const int inicio =
      EscribirTextos(c, parte, c.media + 1, c.indice + 1, textoLibre, 10, 1, escritas);
  // The digit goes below the session lines: with AltoLinea 12 and two lines written, it starts 24
  // pixels under the top of the part.
  parte.Digito =
      DigitoPermutacion(inicio, QPoint(r.x() + 1, r.y() + c.conf.AltoLinea * escritas), parte.Rect);
}

std::optional<Trazo> LineaCorte(const Celda& c, const QRect& r) {
  if (!c.conf.DibujarLineas) return std::nullopt;
  bool corte = false;
  for (int k : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6})
    corte = corte || (k > 0 && c.media + 2 == 2 * k);
  if (!corte) return std::nullopt;
  const int der = r.x() + r.width(), aba = r.y() + r.height();
  // Hours run downwards in individual views, so the line goes along the bottom edge; in the others
  // they run across, so it goes along the right edge.
  if (EsVistaIndividual(c.vista.Vista))
    return Trazo{QPoint(r.x() - 1, aba), QPoint(der, aba), ColorNegro()};
  return Trazo{QPoint(der, r.y() - 1), QPoint(der, aba), ColorNegro()};
}

std::optional<QRect> Foco(const Celda& c, const PlanCelda& p, const QRect& rect) {
  if (c.conf.DiaActual != c.dia || c.conf.MediaHoraActual != c.media) return std::nullopt;
  // Only the views with one entity per row compare the entity; in an individual view the day and
  // half hour are enough.
  if (!EsVistaIndividual(c.vista.Vista) && c.conf.EntidadActual != c.entidad) return std::nullopt;
  QRect r = rect;
  // Reads the parts already in the plan, so it must run after they are added; MediaFila chooses
  // between the two halves.
  if (p.Partes.size() == 2) r = p.Partes[c.conf.MediaFila == 1 ? 1 : 0].Rect;
  return r.adjusted(2, 2, -2, -2);
}

}  // namespace

PlanCelda PlanificarCelda(const VistaHorario& vista, int columna, int fila, const QRect& rect) {
  PlanCelda p;
  HorarioEntidad* entidades = EntidadesDeVista(vista.Vista);
  // Without a configuration or an entity array the plan stays empty, and so it does for a cell
  // that maps to nothing valid.
  if (vista.Conf == nullptr || entidades == nullptr) return p;
  if (columna == 0 || fila == 0) {
    PlanTitulo(p, vista, columna, fila, rect);
    return p;
  }
  const auto celda = CeldaDeRejilla(vista, FormaSemanaActual(), columna, fila);
  if (!celda || celda->Entidad < 0 || celda->Entidad >= NumEntidadesDeVista(vista.Vista) ||
      celda->MediaHora + 1 >= FILAS_HORA)
    return p;
  const ConfCelda& conf = *vista.Conf;
  const SesionesDia sd =
      LlenarSesionesDia(entidades[celda->Entidad], entidades == Aulas, celda->Dia);
  const Celda c{vista,
                conf,
                entidades,
                celda->Entidad,
                celda->Dia,
                celda->MediaHora,
                celda->Dia * NumHoras * 2 + celda->MediaHora,
                fila - 1,
                sd};
  const int t1 = BuscarTextoLibre(c.dia, c.media, entidades, c.entidad);
  const int t2 = BuscarTextoLibre(c.dia, c.media + 1, entidades, c.entidad);

  // A split cell has twice the lines: with NumLineasCelda 3, six in all and three in each part. An
  // unsplit cell keeps its three in one part.
  const int lineas = conf.NumLineasCelda * (MediasHoras + 1);
  ParteCelda primera;
  primera.Sesion = sd.Filas[0][c.media];
  primera.NumLineas = MediasHoras ? (lineas + 1) / 2 : lineas;
  primera.Rect = rect;
  if (MediasHoras) primera.Rect.setHeight(conf.AltoLinea * primera.NumLineas);
  PrimeraParte(c, primera, t1, HorasMostradasDe(conf, NumHoras).Desde);
  p.Partes.push_back(std::move(primera));

  if (MediasHoras) {
    ParteCelda segunda;
    segunda.Sesion = sd.Filas[0][c.media + 1];
    segunda.NumLineas = lineas / 2;
    const int arriba = rect.y() + conf.AltoLinea * p.Partes[0].NumLineas;
    // Takes the height left under the first part rather than a multiple of AltoLinea, so the two
    // parts together reach the bottom of the cell.
    segunda.Rect = QRect(rect.x(), arriba, rect.width(), rect.y() + rect.height() - arriba);
    SegundaParte(c, segunda, p.Partes[0].Sesion, t2);
    p.Partes.push_back(std::move(segunda));
  }
  p.Corte = LineaCorte(c, rect);
  p.Foco = Foco(c, p, rect);
  return p;
}

}  // namespace zel
