/*
 * Builds the short status text for one entity in a timetable view, returning it as a string and
 * drawing nothing. TextoEstadoHorario asks TextoEntidad for the summary and appends a note when
 * the view hides hours. TextoEntidad takes its cell counts from CalcularHorasEntidad and its
 * reassigned count from ContarReasignadas. The kind of entity is known only by which global array
 * the pointer equals: Profes, Grupos or Aulas.
 */
#include "solutions/EstadoHorario.h"

#include <cstring>

#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "solutions/HorasEntidad.h"
#include "solutions/VistaHorario.h"

namespace zel {

namespace {

// An index counts as set only from 0 up to just below INDETERMINADO, so negative values and the
// marker itself both mean no reassignment.
bool Real(int32_t v) { return v >= 0 && v < INDETERMINADO; }

// " %.1f"-like text of half the cells, independent of the locale: the count
// of cells is whole, so half of it ends in .0 or .5.
std::string Mitad(int celdas) {
  // The integer halving drops the odd cell and the suffix puts it back: 7 cells give 3 and then
  // ".5", so "3.5"; 8 cells give "4.0".
  return std::to_string(celdas / 2) + (celdas % 2 != 0 ? ".5" : ".0");
}

std::string Entero(int n) { return std::to_string(n) + ".0"; }

// A last line when the view's settings show fewer hours than the day has:
// sessions in the hidden hours are counted above but not seen in the grid.
std::string AvisoHorasOcultas(int vista) {
  const ConfCelda* conf = ConfDeVista(vista);
  if (conf == nullptr) return {};
  const HorasMostradas horas = HorasMostradasDe(*conf, NumHoras);
  if (horas.Cuantas() >= NumHoras) return {};
  static const char* const kDefecto = "Horas ocultas: se ven de la %d a la %d de %d";
  // The values follow the order of the three %d in the default text: with hours 2 to 5 shown of a
  // day of 6, it reads "se ven de la 2 a la 5 de 6".
  return safeFormat(Traducir("SHorasOcultas", kDefecto), kDefecto,
                    {horas.Desde, horas.Hasta, static_cast<int>(NumHoras)});
}

std::string Nombre(const HorarioEntidad& e, bool profesor) {
  const char* texto = profesor ? e.NOMBRE : e.ABREV;
  const size_t ancho = profesor ? sizeof e.NOMBRE : sizeof e.ABREV;
  // The length is bounded by the field's size, so a name that fills its field with no terminating
  // zero is still read only to its end.
  return std::string(texto, strnlen(texto, ancho));
}

// The summary of one entity's timetable, before any note on the view.
std::string TextoEntidad(int vista, int indice);

}  // namespace

int ContarReasignadas(const HorarioEntidad* entidades, int indice) {
  if (SesionesHorario == nullptr || entidades == nullptr) return 0;
  int n = 0;
  // UltimaSesion is the index of the last session, hence the inclusive test; the capacity keeps
  // the loop inside the table whatever that index says.
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (entidades == Profes) {
      // The condition adds 0 or 1, so a session naming the entity both as teacher and as chosen
      // teacher still counts once.
      n += (s.Prof == indice || s.ProfElegido == indice) && Real(s.ProfReasig);
    } else if (entidades == Grupos) {
      n += s.Grupo == indice && Real(s.GrupoReasig);
    } else if (entidades == Aulas) {
      n += (s.Aula == indice || s.AulaElegida == indice) && Real(s.AulaReasig);
    }
  }
  return n;
}

std::string TextoEstadoHorario(int vista, int indice) {
  std::string texto = TextoEntidad(vista, indice);
  const std::string aviso = AvisoHorasOcultas(vista);
  if (texto.empty() || aviso.empty()) return texto;
  // The teacher text of views other than 1 already ends in a line break, the others do not; the
  // note starts on its own line either way, with no blank line between.
  if (texto.back() != '\n') texto += '\n';
  return texto + aviso;
}

namespace {

std::string TextoEntidad(int vista, int indice) {
  HorarioEntidad* entidades = EntidadesDeVista(vista);
  if (entidades == nullptr) return {};
  if (EsVistaIndividual(vista) && NumEntidadesDeVista(vista) <= 0) return {};
  const int capacidad = entidades == Profes   ? CapProfes
                        : entidades == Grupos ? CapGrupos
                                              : CapAulas;
  // The index is checked against the capacity of the array chosen above, because entidades[indice]
  // is read directly further down.
  if (indice < 0 || indice >= capacidad) return {};

  // A free record has no hours to tell: no text, as for an index outside.
  HorasEntidad horas;
  if (!CalcularHorasEntidad(entidades, indice, horas)) return {};
  const int reasignadas = ContarReasignadas(entidades, indice);
  const bool profesor = entidades == Profes;
  const std::string nombre = Nombre(entidades[indice], profesor);
  const std::string puestas = Traducir("SPuestas", "Puestas");
  const std::string sinPoner = Traducir("SSinPoner", "Sin poner");
  const std::string reasig = Traducir("SReasig", "Reasig");

  if (!profesor) {
    const std::string clase =
        entidades == Grupos ? Traducir("SGrupo", "Grupo") : Traducir("SAula", "Aula");
    return clase + ": " + nombre + "\n" + puestas + ": " + Mitad(horas.Puestas) + " \n" + sinPoner +
           ": " + Mitad(horas.SinPoner) + " \n" + reasig + ": " + Entero(reasignadas) + " ";
  }
  const std::string cabecera = Traducir("SProfesor", "Profesor") + ": " + nombre + "\n";
  const std::string huecos = Traducir("SHuecos", "Huecos");
  const std::string permanencia = Traducir("SPermanencia", "Permanencia");
  // View 1 gives the presence a line of its own, while the other teacher view keeps it on the line
  // of the gaps and closes with a line break. The spacing around the colons differs too, so the
  // two texts are not interchangeable.
  if (vista == 1) {
    return cabecera + puestas + ": " + Mitad(horas.Puestas) + " " + "   " + sinPoner + ": " +
           Mitad(horas.SinPoner) + " " + "\n" + huecos + ": " + Mitad(horas.Huecos) + " " + "   " +
           reasig + " : " + Entero(reasignadas) + " " + "\n" + permanencia + ": " +
           Mitad(horas.Permanencia) + " ";
  }
  return cabecera + puestas + ": " + Mitad(horas.Puestas) + " " + "   " + sinPoner + " :" +
         Mitad(horas.SinPoner) + " " + "\n" + huecos + ": " + Mitad(horas.Huecos) + " " + "   " +
         reasig + " : " + Entero(reasignadas) + " " + permanencia + " :" +
         Mitad(horas.Permanencia) + " " + "\n";
}

}  // namespace

}  // namespace zel
