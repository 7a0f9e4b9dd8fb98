/*
 * Turns the texts of the print selection's boxes into checked numbers, and those into the stored
 * layout and the options of one run. LeerMedidas comes first: its MedidasSeleccion is what both
 * GuardarSeleccion and OpcionesDeSeleccion take, so neither can be called with sizes that were
 * refused there. The range and the filters are not checked; text that cannot be used there falls
 * back to 0 or "".
 */
#include "printing/OpcionesImpresion.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "printing/TamanosPapel.h"

namespace zel {

namespace {

// Strips spaces and tabs only; a text of nothing but blanks leaves a equal to b and gives "".
std::string Recorta(std::string_view t) {
  std::size_t a = 0, b = t.size();
  while (a < b && (t[a] == ' ' || t[a] == '\t')) ++a;
  while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t')) --b;
  return std::string(t.substr(a, b - a));
}

// The casilla pointer is kept, not copied, so it must outlive the refusal; the callers pass
// literals.
CasillaRechazada Rechazo(const char* casilla, const char* clave, const char* espanol,
                         const char* leyenda) {
  return {casilla, Traducir(clave, espanol) + " \"" + leyenda + "\""};
}

// 0 is refused here but accepted by LeerMargen, because a page needs a size while a margin may be
// absent. Both stop at 100000.
std::optional<float> LeerPositivo(const QString& texto, const QLocale& formato) {
  const auto v = LeerDecimal(texto, formato);
  if (!v || *v <= 0 || *v > 100000) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<float> LeerMargen(const QString& texto, const QLocale& formato) {
  const auto v = LeerDecimal(texto, formato);
  if (!v || *v < 0 || *v > 100000) return std::nullopt;
  return static_cast<float>(*v);
}

}  // namespace

std::optional<double> LeerDecimal(const QString& texto, const QLocale& formato) {
  const QString limpio = texto.trimmed();
  if (limpio.isEmpty()) return std::nullopt;
  bool ok = false;
  double v = formato.toDouble(limpio, &ok);
  // The locale goes first, so a text valid in both formats takes the locale's meaning; the C
  // format only gets what the locale refused.
  if (!ok) v = QLocale::c().toDouble(limpio, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString EscribirDecimal(double valor, const QLocale& formato) {
  return formato.toString(valor, 'g', 7);
}

// Writes rechazo only when it returns nothing, and stops at the first refused box, so the order of
// the checks decides which box is named.
std::optional<MedidasSeleccion> LeerMedidas(const CasillasSeleccion& c, const QLocale& formato,
                                            CasillaRechazada& rechazo) {
  const char* const kClave = "SCasillaNoValida";
  const char* const kTexto = "Valor no v\xE1lido en la casilla";
  MedidasSeleccion m;
  const struct {
    const QString& texto;
    float& destino;
    const char* casilla;
    const char* leyenda;
    bool margen;
  } numeros[] = {
      {c.Ancho, m.Ancho, "EditAncho", "Ancho", false},
      {c.Alto, m.Alto, "EditAlto", "Alto", false},
  };
  for (const auto& n : numeros) {
    const auto v = LeerPositivo(n.texto, formato);
    if (!v) {
      rechazo = Rechazo(n.casilla, kClave, kTexto, n.leyenda);
      return std::nullopt;
    }
    n.destino = *v;
  }
  bool ok = false;
  // A whole number is required: "2,5" fails in toInt and is refused, not rounded.
  const int columnas = c.Columnas.trimmed().toInt(&ok);
  if (!ok || columnas < 1) {
    rechazo = Rechazo("EditColumnas", kClave, kTexto, "Columnas");
    return std::nullopt;
  }
  m.Columnas = columnas;
  const struct {
    const QString& texto;
    float& destino;
    const char* casilla;
    const char* leyenda;
  } margenes[] = {
      {c.MargenSup, m.MargenSup, "EditMargenSup", "Superior"},
      {c.MargenIzq, m.MargenIzq, "EditMargenIzq", "Izquierdo"},
      {c.MargenInf, m.MargenInf, "EditMargenInf", "Inferior"},
      {c.MargenDer, m.MargenDer, "EditMargenDer", "Derecho"},
  };
  for (const auto& n : margenes) {
    const auto v = LeerMargen(n.texto, formato);
    if (!v) {
      rechazo = Rechazo(n.casilla, kClave, kTexto, n.leyenda);
      return std::nullopt;
    }
    n.destino = *v;
  }
  const char* const kSinArea = "SSinAreaImprimible";
  const char* const kSinAreaTexto = "Los m\xE1rgenes no dejan espacio para imprimir:";
  // Equality is refused too: margins of 105 and 105 on a width of 210 leave 0 to print on. This
  // needs width and margins already read, so it stays after both loops.
  if (m.MargenIzq + m.MargenDer >= m.Ancho) {
    rechazo = Rechazo("EditMargenIzq", kSinArea, kSinAreaTexto, "Ancho");
    return std::nullopt;
  }
  if (m.MargenSup + m.MargenInf >= m.Alto) {
    rechazo = Rechazo("EditMargenSup", kSinArea, kSinAreaTexto, "Alto");
    return std::nullopt;
  }
  return m;
}

void GuardarSeleccion(const CasillasSeleccion& c, const MedidasSeleccion& m, ConfCelda& conf) {
  conf.DibujarLineas = c.Lineas;
  conf.Borrador = c.Borrador;
  // Draft wins over the colour box whatever that box says.
  conf.EnColor = c.Borrador ? 0 : c.EnColor;
  conf.AnadirComentarios = c.Comentarios;
  conf.AnadirLista = c.ListaProf;
  conf.UnoPorHoja = c.UnoSolo;
  conf.AjustarCeldas = c.AjustarCeldas;
  // The index is checked against the paper table, so an index outside it also leaves the stored
  // paper; the measures below are written in either case.
  if (c.IndicePapel >= 0 && c.IndicePapel < NUM_TAMANOS_PAPEL) conf.TamPapel = c.IndicePapel;
  conf.Orientacion = c.Orienta;
  conf.AnchoPapel = m.Ancho;
  conf.AltoPapel = m.Alto;
  conf.ColumnasPapel = m.Columnas;
  conf.MargenSup = m.MargenSup;
  conf.MargenIzq = m.MargenIzq;
  conf.MargenInf = m.MargenInf;
  conf.MargenDer = m.MargenDer;
}

// Stops at the first character that is not a digit: " 12-15" gives 12, "-7x" gives -7, "x7" gives
// 0.
int EnteroInicial(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negativo = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
  long long v = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
    v = v * 10 + (t[i] - '0');
    // Tested after every digit, so v cannot overflow however long the text; a number too large
    // counts as 0, the same as none given.
    if (v > INT_MAX) return 0;
  }
  return static_cast<int>(negativo ? -v : v);
}

std::string FiltroAbreviaturas(std::string_view texto) {
  std::string lista;
  std::size_t desde = 0;
  // The <= lets an empty last piece through, as after "A1,"; it is dropped below, and coma + 1
  // then passes the size and ends the loop.
  while (desde <= texto.size()) {
    std::size_t coma = texto.find(',', desde);
    if (coma == std::string_view::npos) coma = texto.size();
    const std::string abrev = Recorta(texto.substr(desde, coma - desde));
    if (!abrev.empty()) lista += "," + abrev;
    desde = coma + 1;
  }
  // Each piece brought its own leading comma, so one closing comma completes the frame: "A1,,B2"
  // builds ",A1,B2" and returns ",A1,B2,".
  return lista.empty() ? "" : lista + ",";
}

OpcionesImpresion OpcionesDeSeleccion(const CasillasSeleccion& c, const MedidasSeleccion& m,
                                      int vista) {
  OpcionesImpresion o;
  o.Orienta = c.Orienta;
  o.Ancho = m.Ancho;
  o.Alto = m.Alto;
  o.Columnas = static_cast<float>(m.Columnas);
  o.MargenIzq = m.MargenIzq;
  o.MargenSup = m.MargenSup;
  o.MargenDer = m.MargenDer;
  o.MargenInf = m.MargenInf;
  o.Desde = EnteroInicial(cp1252::fromUnicode(c.Desde));
  o.Hasta = EnteroInicial(cp1252::fromUnicode(c.Hasta));
  const bool individual = vista >= 1 && vista <= 3;
  o.SoloActual = individual ? c.SoloActual : 0;
  o.AbrevHorarios = FiltroAbreviaturas(cp1252::fromUnicode(c.AbrevHorarios));
  // On other views Depart keeps its default "", so a department left in the box does not filter
  // them.
  if (vista == 1 || vista == 4) o.Depart = Recorta(cp1252::fromUnicode(c.Depart));
  return o;
}

}  // namespace zel
