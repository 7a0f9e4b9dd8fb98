/*
 * Turns one session, or the lack of one, into the plan of one text line of a timetable cell.
 * ComponerTextoCelda gathers the session's effective teacher, group and room in a Datos and
 * refuses the line unless the one matching the view's kind is the entity shown. It then walks the
 * layout's item slots: TextoElemento gives a slot's text or none, and RectElemento its box.
 * Nothing is painted or stored; the model's global tables are read directly, so the plan reflects
 * their state at the time of the call.
 */
#include "solutions/TextoCelda.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "solutions/Colores.h"

namespace zel {

namespace {

constexpr int ANCHO_BARRAS = 20;
constexpr int ANCHO_BARRA = 10;

// A field that fills all N bytes carries no terminator, so the length is bounded by the array size
// instead of relying on a closing zero.
template <std::size_t N>
std::string Texto(const char (&campo)[N]) {
  return std::string(campo, strnlen(campo, N));
}

bool MismoCodigo(const std::string& codigo, const char* nombre) {
  // Comparing lengths first keeps a code from matching a longer one that begins with it, as As4
  // and As40.
  if (codigo.size() != std::strlen(nombre)) return false;
  for (size_t i = 0; i < codigo.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(codigo[i])) !=
        std::toupper(static_cast<unsigned char>(nombre[i])))
      return false;
  }
  return true;
}

// The entity whose timetable holds the line: FilaEntidad in views 1 to 3, the
// row's list entry in views 4 to 6.
int EntidadDeLinea(const VistaHorario& vista, int a) { return EntidadDeFila(vista, a + 1); }

// The whole-number value of a duration text's leading digits; 0 without any.
int Minutos(const char* texto, size_t ancho) {
  int n = 0;
  // Stops at the first non-digit, so "55 min" gives 55. The cap ends the loop once n passes a
  // million, well before an int could overflow.
  for (size_t i = 0; i < ancho && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
    n = n * 10 + (texto[i] - '0');
    if (n > 1000000) break;
  }
  return n;
}

// Everything an item's text may draw on for one session line.
struct Datos {
  // vista and s are references and dia0 is a span over the caller's array, so a Datos must not
  // outlive the call that builds it.
  const VistaHorario& vista;
  int a, linea, media, dia, sesion;
  SesionesDelDia dia0;
  const Sesion& s;
  const LineaAsig* lineaAsig;
  int prof, grupo, aula;  // effective, SIN_VALOR none
  bool acumular;
};

// "[%dm]": the minutes of the session's block of equal rings from its start.
std::string Duracion(const Datos& d) {
  const int celdasDia = 2 * NumHoras;
  const int base = d.dia * celdasDia;
  const int entidad = EntidadDeLinea(d.vista, d.a);
  auto enDia = [&](int k) {
    return k >= 0 && k < static_cast<int>(d.dia0.size()) ? d.dia0[k] : -1;
  };
  // Counting starts at media when the day's entry there is this session, else one half hour later.
  // With whole hours the step is 2: from media 4, if 4 and 6 hold equal rings of 55 minutes each
  // and 8 does not, the total is 110 and the text "[110m]". With half hours each index adds its
  // own duration.
  int k = enDia(d.media) == d.sesion ? d.media : d.media + 1;
  int total = 0;
  while (k < celdasDia && k < FILAS_HORA) {
    if (!AnillosIgualesEnCeldaEntidad(d.sesion, enDia(k), base + d.media, base + k,
                                      EntidadesDeVista(d.vista.Vista), entidad))
      break;
    total += Minutos(TablaHoras[k].Duracion, sizeof TablaHoras[k].Duracion);
    k += MediasHoras ? 1 : 2;
  }
  return "[" + std::to_string(total) + "m]";
}

// The group letters ("A,B,C") and the pupils of the ring members the
// session's own teacher teaches, in ring order.
struct Acumulado {
  std::string Grupos;
  int Alumnos = 0;
};
Acumulado Acumular(int sesion) {
  Acumulado r;
  // Members are matched on the stored Prof field, not on the effective teacher kept in Datos.
  // Groups A with 20 pupils and B with 15 give "A,B" and 35; a member without an assigned line
  // adds its letter but no pupils.
  const int prof = SesionesHorario[sesion].Prof;
  RecorreAnillo(sesion, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (m.Grupo >= 0 && m.Grupo < INDETERMINADO && m.Grupo < CapGrupos && m.Prof == prof) {
      if (!r.Grupos.empty()) r.Grupos += ",";
      r.Grupos += Texto(Grupos[m.Grupo].GRUPO);
      if (const LineaAsig* l = m.Linea >= 0 ? PunteroLinea(m.Linea) : nullptr)
        r.Alumnos += l->NALUM;
    }
    return true;
  });
  return r;
}

std::string Numero(int n) { return n == 0 ? std::string() : std::to_string(n); }

// The text of item `codigo`, or none when its condition fails.
std::optional<std::string> TextoElemento(const std::string& codigo, const Datos& d) {
  // No value and an empty string differ: on no value the caller skips the slot and the cell's
  // background stays, while an empty string still fills the item's box with the line's colour.
  const bool primera = d.linea == 0;
  const bool hayAsig = d.s.Asig >= 0 && d.s.Asig < NumNomAsig;
  const bool hayProf = d.prof >= 0 && d.prof < NumProfes;
  const bool hayGrupo = d.grupo >= 0 && d.grupo < NumGrupos;
  const bool hayAula = d.aula >= 0 && d.aula < NumAulas;
  const NomAsig* asig = hayAsig ? &NomAsignaturas[d.s.Asig] : nullptr;
  const HorarioEntidad* prof = hayProf ? &Profes[d.prof] : nullptr;
  const HorarioEntidad* grupo = hayGrupo ? &Grupos[d.grupo] : nullptr;
  const HorarioEntidad* aula = hayAula ? &Aulas[d.aula] : nullptr;
  auto es = [&](const char* nombre) { return MismoCodigo(codigo, nombre); };

  if (es("Pref")) {
    if (!primera) return std::nullopt;
    return std::string(1, CaracterDisponibilidad(EntidadesDeVista(d.vista.Vista),
                                                 EntidadDeLinea(d.vista, d.a), d.dia, d.media));
  }
  if (es("As4")) return asig ? std::optional(Texto(asig->ABREV)) : std::nullopt;
  if (es("As8")) return asig ? std::optional(Texto(asig->ABREV8)) : std::nullopt;
  if (es("As40")) return asig ? std::optional(Texto(asig->NOMBRE)) : std::nullopt;
  if (es("Pr4")) return prof ? std::optional(Texto(prof->ABREV)) : std::nullopt;
  if (es("Pr40")) return prof ? std::optional(Texto(prof->NOMBRE)) : std::nullopt;
  if (es("Dep")) return prof ? std::optional(Texto(prof->DEPART)) : std::nullopt;
  if (es("Gr")) return grupo ? std::optional(Texto(grupo->ABREV)) : std::nullopt;
  if (es("Tur")) return grupo ? std::optional(Texto(grupo->TURNO)) : std::nullopt;
  if (es("Niv")) return grupo ? std::optional(Texto(grupo->NIVEL)) : std::nullopt;
  if (es("Cur")) return grupo ? std::optional(Texto(grupo->CURSO)) : std::nullopt;
  if (es("Gru")) {
    if (!grupo) return std::nullopt;
    return d.acumular ? Acumular(d.sesion).Grupos : Texto(grupo->GRUPO);
  }
  if (es("Au4")) return aula ? std::optional(Texto(aula->ABREV)) : std::nullopt;
  if (es("Au40")) return aula ? std::optional(Texto(aula->NOMBRE)) : std::nullopt;
  if (es("Edif")) {
    // The assigned line's own building wins over the room's, and it shows even without a room.
    // With neither, the text is empty and the box is still filled.
    const char propio = d.lineaAsig ? d.lineaAsig->EDIFICIO : 0;
    if (propio != 0) return std::string(1, propio);
    return aula && aula->EDIFICIO[0] != 0 ? std::string(1, aula->EDIFICIO[0]) : std::string();
  }
  if (es("Con")) {
    const int ncon = d.lineaAsig ? d.lineaAsig->NCON : SIN_VALOR;
    return ncon == SIN_VALOR ? std::string() : std::to_string(ncon);
  }
  if (es("Hora")) {
    if (!primera || d.media < 0 || d.media >= FILAS_HORA) return std::nullopt;
    return Texto(TablaHoras[d.media].Inicio).substr(0, 10);
  }
  if (es("Dura")) return primera ? std::optional(Duracion(d)) : std::nullopt;
  if (es("NAI")) {
    if (d.acumular) return Numero(Acumular(d.sesion).Alumnos);
    return Numero(d.lineaAsig ? d.lineaAsig->NALUM : 0);
  }
  if (es("DG")) return grupo ? std::optional(Texto(grupo->DESCRIP)) : std::nullopt;
  if (es("HorD")) {
    if (!primera || d.dia < 0 || d.dia >= DIAS_SEMANA || d.media < 0 || d.media >= FILAS_HORA)
      return std::nullopt;
    return Texto(EtiquetasHoraDia[d.dia][d.media]);
  }
  return std::nullopt;
}

// The item's rectangle on the line: 20 pixels in, as wide and high as the
// layout says but never past the line's right edge less 2. A line wider
// than the layout's cell (a grid whose columns share a wide view) draws the
// layout as much wider.
QRect RectElemento(const ConfCelda& conf, int j, const QRect& rectLinea) {
  const int32_t* r = conf.RectElemento[j];
  const int anchoLinea = rectLinea.width() - ANCHO_BARRAS;
  const double escala = conf.AnchoCelda > 0 && anchoLinea > conf.AnchoCelda
                            ? double(anchoLinea) / conf.AnchoCelda
                            : 1;
  const int izq = rectLinea.x() + ANCHO_BARRAS + static_cast<int>(r[0] * escala);
  const int der = std::min(rectLinea.x() + ANCHO_BARRAS + static_cast<int>(r[2] * escala),
                           rectLinea.x() + rectLinea.width() - 2);
  return QRect(izq, rectLinea.y() + r[1], der - izq, r[3] - r[1]);
}

std::string Codigo(const ConfCelda& conf, int j) {
  return std::string(conf.CodigosElemento[j], strnlen(conf.CodigosElemento[j], 5));
}

// Tests only the role that counts for the view's kind. The SIN_VALOR check makes a session lacking
// that role belong to nobody, whatever entity number the row yields.
bool Posee(int vista, int entidad, int prof, int grupo, int aula) {
  switch (vista) {
    case 1:
    case 4:
      return prof != SIN_VALOR && prof == entidad;
    case 2:
    case 5:
      return grupo != SIN_VALOR && grupo == entidad;
    case 3:
    case 6:
      return aula != SIN_VALOR && aula == entidad;
    default:
      return false;
  }
}

// A number outside the table, 0 included, or a null table gives white instead of a read out of
// bounds.
QColor ColorConex(int n) {
  return n > 0 && n < NUM_CONEXIONES && Conexiones ? ColorWindows(Conexiones[n].COLORFONDO)
                                                   : ColorBlanco();
}

}  // namespace

char CaracterDisponibilidad(const HorarioEntidad* entidades, int entidad, int dia, int media) {
  const int celda = dia * NumHoras * 2 + media;
  const int capacidad = entidades == Profes   ? CapProfes
                        : entidades == Grupos ? CapGrupos
                                              : CapAulas;
  if (!entidades || entidad < 0 || entidad >= capacidad || celda < 0 || celda >= CELDAS_SEMANA)
    return '.';
  const HorarioEntidad& e = entidades[entidad];
  char cuadricula[CELDAS_SEMANA];
  std::memset(cuadricula, '.', sizeof cuadricula);
  PrefACuadricula(cuadricula, e.CodigoPref, 1);
  // A dot left after painting means the preference code sets nothing for this cell, so the
  // entity's own grid decides, but only within the days and hours in use; beyond them the dot
  // stands.
  if (cuadricula[celda] == '.' && celda < NumDias * NumHoras * 2) return e.Cuadricula[celda];
  return cuadricula[celda];
}

LineaCelda ComponerTextoCelda(const VistaHorario& vista, const QRect& rectLinea, int a, int linea,
                              int media, int dia, int sesion, SesionesDelDia dia0,
                              const QColor& fondoParte) {
  LineaCelda r;
  if (vista.Conf == nullptr) return r;
  const ConfCelda& conf = *vista.Conf;
  const bool vistaProfes = EntidadesDeVista(vista.Vista) == Profes;
  if (vistaProfes && conf.AcumularGrupos && linea > 0) return r;

  // Resultado stays LINEA_ULTIMA here even when the availability item is added, so the result
  // alone does not tell whether Renglon is empty.
  if (sesion < 0 || sesion >= CapSesiones) {
    if (linea != 0) return r;
    const char disponible =
        CaracterDisponibilidad(EntidadesDeVista(vista.Vista), EntidadDeLinea(vista, a), dia, media);
    for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
      if (!MismoCodigo(Codigo(conf, j), "Pref")) continue;
      const QRect caja = RectElemento(conf, j, rectLinea);
      r.Renglon.Elementos.push_back(
          {caja, caja.topLeft(), j, fondoParte, ColorNegro(), std::string(1, disponible), true});
    }
    return r;
  }

  const Sesion& s = SesionesHorario[sesion];
  const Datos d{vista,
                a,
                linea,
                media,
                dia,
                sesion,
                dia0,
                s,
                s.Linea >= 0 ? PunteroLinea(s.Linea) : nullptr,
                ProfOcupado(s),
                GrupoOcupado(s),
                AulaOcupada(s),
                vistaProfes && conf.AcumularGrupos != 0};
  // Checked before anything is added to Renglon, so another entity's session returns an empty line
  // that can still be used.
  if (!Posee(vista.Vista, EntidadDeLinea(vista, a), d.prof, d.grupo, d.aula)) {
    r.Resultado = LINEA_AJENA;
    return r;
  }
  r.Resultado = LINEA_ESCRITA;
  r.Renglon.Sesion = sesion;
  // The left bar shows NCONFLEX and the right one NCON. Without a number there is no bar and the
  // cell's fill shows through, whereas a number that ColorConex rejects gives a white bar.
  if (conf.EnColor) {
    const QRect barra(rectLinea.x(), rectLinea.y(), ANCHO_BARRA, rectLinea.height());
    if (s.NCONFLEX != SIN_VALOR) r.Renglon.Barras.push_back({barra, ColorConex(s.NCONFLEX)});
    if (s.NCON != SIN_VALOR)
      r.Renglon.Barras.push_back({barra.translated(ANCHO_BARRA, 0), ColorConex(s.NCON)});
  }
  QColor fondo = ColorBlanco(), tinta = ColorNegro();
  if (conf.EnColor && s.Asig >= 0 && s.Asig < CapNomAsig) {
    fondo = ColorWindows(NomAsignaturas[s.Asig].COLORFONDO);
    tinta = ColorWindows(NomAsignaturas[s.Asig].COLORFUENT);
  }
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    const std::string codigo = Codigo(conf, j);
    if (codigo.size() < 2) continue;
    std::optional<std::string> texto = TextoElemento(codigo, d);
    if (!texto) continue;
    const QRect caja = RectElemento(conf, j, rectLinea);
    r.Renglon.Elementos.push_back({caja, caja.topLeft(), j, fondo, tinta, *texto, true});
  }
  return r;
}

}  // namespace zel
