/*
 * Turns timetables into TAB-separated text for the clipboard. SeleccionarHorarios narrows the
 * records by the options; the chosen indices then go to TextoHorariosPortapapeles, which writes
 * one block per timetable, or to TextoTodosPortapapeles, which puts them all in one table. Both
 * build their cells through Celda, which finds the occupants and leaves the text to
 * ComponerTextoCeldaPortapapeles, and that joins the items the layout's codes ask for. A cell
 * brings its own closing TAB, so the row builders decide only how the last one ends.
 */
#include "solutions/CopiaPortapapeles.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "model/AnillosRecorrido.h"
#include "model/EdicionSesion.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "storage/Configuracion.h"

namespace zel {

namespace {

template <std::size_t N>
std::string Texto(const char (&campo)[N]) {
  return std::string(Campo(campo));
}

// 0 stands for no number: empty text, anything but digits, or more than 9 digits, a limit that
// keeps std::stoi within a 32-bit int.
int Numero(const std::string& texto) {
  if (texto.empty() || texto.size() > 9) return 0;
  for (char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::stoi(texto);
}

std::string SinBlancos(const std::string& texto) {
  const size_t inicio = texto.find_first_not_of(" \t");
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// The abbreviations of a list written with commas, blanks around them left
// out: a planner who types "A, B" means A and B.
std::vector<std::string> Abreviaturas(const std::string& lista) {
  std::vector<std::string> abrevs;
  size_t inicio = 0;
  // The <= lets a list ending in a comma take one more turn with an empty piece, which is dropped:
  // "A, ,B," gives A and B.
  while (inicio <= lista.size()) {
    const size_t coma = lista.find(',', inicio);
    const std::string abrev = SinBlancos(
        lista.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio));
    if (!abrev.empty()) abrevs.push_back(abrev);
    if (coma == std::string::npos) break;
    inicio = coma + 1;
  }
  return abrevs;
}

bool EsVistaProfesores(int vista) { return vista == 1 || vista == 4; }

int EntidadEfectiva(int vista, const Sesion& s) {
  switch (vista) {
    case 1:
    case 4:
      return ProfEfectivo(s);
    case 2:
    case 5:
      return GrupoEfectivo(s);
    default:
      return AulaEfectiva(s);
  }
}

// The occupants of a cell of the timetable: one for a group or a teacher,
// those of the ten layers (empty ones skipped) for a room.
std::vector<int> Ocupantes(const VistaCopia& vista, int entidad, int celda) {
  std::vector<int> ocupantes;
  const int32_t* oc = vista.entidades[entidad].Ocupacion;
  if (oc == nullptr) return ocupantes;
  // Rooms are recognised by the pointer itself, so vista.entidades must be the global Aulas for
  // the layers to be read.
  const int capas = vista.entidades == Aulas ? CAPAS_AULA : 1;
  for (int k = 0; k < capas; ++k) {
    const int s = oc[k * CELDAS_SEMANA + celda];
    if (s >= 0 && s < CapSesiones) ocupantes.push_back(s);
  }
  return ocupantes;
}

// Minutes of the hour rows a session covers from half-hour index `media`.
int MinutosSesion(const Sesion& s, int media) {
  const int unidad = 2 - MediasHoras;
  // A Duracion longer than one unit is used as it is; otherwise the pieces left count. With a unit
  // of 2, Duracion 2, NumPiezas 2 and Pieza 0 give 4 half hours, so the rows media and media + 2
  // are added up.
  const int celdas = s.Duracion > unidad ? s.Duracion : (s.NumPiezas - s.Pieza) * unidad;
  int minutos = 0;
  for (int k = media; k < media + celdas && k < FILAS_HORA && k < 2 * NumHoras; k += unidad) {
    const char* d = TablaHoras[k].Duracion;
    int n = 0;
    for (size_t i = 0;
         i < sizeof TablaHoras[k].Duracion && std::isdigit(static_cast<unsigned char>(d[i])); ++i)
      n = n * 10 + (d[i] - '0');
    minutos += n;
  }
  return minutos;
}

struct Acumulado {
  std::string grupos;
  int alumnos = 0;
};

// The group letters and pupils of the ring members the session's teacher
// teaches, for a teacher layout that puts a ring on one line.
Acumulado Acumular(int sesion) {
  Acumulado r;
  // Members are compared with the teacher of the session given, so a ring shared by several
  // teachers yields only this one's groups.
  const int prof = ProfEfectivo(SesionesHorario[sesion]);
  RecorreAnillo(sesion, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    const int g = GrupoEfectivo(m);
    if (EsMiembroReal(m) && g >= 0 && g < NumGrupos && ProfEfectivo(m) == prof) {
      if (!r.grupos.empty()) r.grupos += ",";
      r.grupos += Texto(Grupos[g].GRUPO);
      r.alumnos += Lineas[m.Linea].NALUM;
    }
    return true;
  });
  return r;
}

// Cuts as well as pads: at width 4 "MAT" becomes "MAT " and "MATES" becomes "MATE".
std::string Ancho(std::string texto, size_t ancho) {
  texto.resize(ancho, ' ');
  return texto;
}

// With hay true an empty text still takes its width in blanks, which keeps the later items in
// line; with hay false even the width goes.
struct Elemento {
  bool hay = false;  // false: the item's source is missing, it writes nothing
  std::string texto;
  size_t ancho = 0;
};

// Codes are compared without regard to case. An index outside its table leaves the matching
// pointer null, and the items built from that pointer alone then come back with hay false.
Elemento Item(const std::string& codigo, const VistaCopia& vista, int entidad, int sesion, int fila,
              int dia, int media) {
  auto es = [&](const char* c) { return strcasecmp(codigo.c_str(), c) == 0; };
  auto hecho = [](std::string texto, size_t ancho) {
    return Elemento{true, std::move(texto), ancho};
  };
  const Sesion& s = SesionesHorario[sesion];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  const int a = s.Asig, p = ProfEfectivo(s), g = GrupoEfectivo(s), au = AulaEfectiva(s);
  const NomAsig* asig = a >= 0 && a < NumNomAsig ? &NomAsignaturas[a] : nullptr;
  const HorarioEntidad* prof = p >= 0 && p < NumProfes ? &Profes[p] : nullptr;
  const HorarioEntidad* grupo = g >= 0 && g < NumGrupos ? &Grupos[g] : nullptr;
  const HorarioEntidad* aula = au >= 0 && au < NumAulas ? &Aulas[au] : nullptr;
  const bool acumular = EsVistaProfesores(vista.vista) && vista.conf->AcumularGrupos != 0;
  // The week's cells run day by day, 2 * NumHoras half hours each: with 6 hours, day 1 and half
  // hour 3 is cell 15.
  if (es("Pref"))
    return hecho(std::string(1, vista.entidades[entidad].Cuadricula[dia * 2 * NumHoras + media]),
                 1);
  if (es("Hora")) return fila == 0 ? hecho(Texto(TablaHoras[media].Inicio), 5) : Elemento{};
  if (es("Dura"))
    return fila == 0 ? hecho("[" + std::to_string(MinutosSesion(s, media)) + "m]", 6) : Elemento{};
  if (es("As4")) return asig ? hecho(Texto(asig->ABREV), 4) : Elemento{};
  if (es("As8")) return asig ? hecho(Texto(asig->ABREV8), 8) : Elemento{};
  if (es("As40")) return asig ? hecho(Texto(asig->NOMBRE), 40) : Elemento{};
  if (es("Pr4")) return prof ? hecho(Texto(prof->ABREV), 4) : Elemento{};
  if (es("Pr40")) return prof ? hecho(Texto(prof->NOMBRE), 40) : Elemento{};
  if (es("Dep")) return prof ? hecho(Texto(prof->DEPART), 40) : Elemento{};
  if (es("Gr")) return grupo ? hecho(Texto(grupo->ABREV), 4) : Elemento{};
  if (es("Tur")) return grupo ? hecho(Texto(grupo->TURNO), 1) : Elemento{};
  if (es("Niv")) return grupo ? hecho(Texto(grupo->NIVEL), 5) : Elemento{};
  if (es("Cur")) return grupo ? hecho(Texto(grupo->CURSO), 3) : Elemento{};
  if (es("Gru")) {
    if (!grupo) return {};
    return acumular ? hecho(Acumular(sesion).grupos, 10) : hecho(Texto(grupo->GRUPO), 2);
  }
  if (es("Au4")) return aula ? hecho(Texto(aula->ABREV), 4) : Elemento{};
  if (es("Au40")) return aula ? hecho(Texto(aula->NOMBRE), 40) : Elemento{};
  if (es("Edif")) {
    const char propio = linea ? linea->EDIFICIO : 0;
    const char otro = aula ? aula->EDIFICIO[0] : 0;
    return hecho(propio != 0 ? std::string(1, propio) : otro != 0 ? std::string(1, otro) : "", 2);
  }
  if (es("Con")) {
    const int n = linea ? linea->NCON : SIN_VALOR;
    return hecho(n == SIN_VALOR ? std::string() : std::to_string(n), 3);
  }
  if (es("NAI")) {
    // While groups are accumulated, the pupils are summed over the same ring members as the
    // letters of "Gru", so the two items agree. A count of 0 is written as blanks.
    const int n = acumular ? Acumular(sesion).alumnos : linea ? linea->NALUM : 0;
    return hecho(n == 0 ? std::string() : std::to_string(n), 3);
  }
  if (es("DG")) return grupo ? hecho(Texto(grupo->DESCRIP).substr(0, 1), 1) : Elemento{};
  return {};  // "HorD" and anything unknown
}

// The cell of (timetable, day, half-hour index, row), ending with its TAB.
std::string Celda(const VistaCopia& vista, int entidad, int dia, int media, int fila) {
  const std::vector<int> ocupantes = Ocupantes(vista, entidad, dia * 2 * NumHoras + media);
  if (ocupantes.empty()) {
    // An empty cell may carry a free text, of which each row takes one line; past its
    // RENGLONES_TEXTO_LIBRE lines only the TAB is left, so that the columns stay aligned.
    const int t = BuscarTextoLibre(dia, media, vista.entidades, entidad);
    if (t >= 0 && fila < RENGLONES_TEXTO_LIBRE)
      return Texto(TextosLibres[t].Renglones[fila]) + '\t';
    return "\t";
  }
  std::string texto;
  // Half hour 5 becomes hour 3, second half; ComponerTextoCeldaPortapapeles turns it back into 2 *
  // (3 - 1) + 1 = 5.
  const int hora = media / 2 + 1, mitad = media % 2;
  if (ComponerTextoCeldaPortapapeles(vista, entidad, ocupantes.front(), texto, '\t', ' ', fila,
                                     hora, dia, mitad) == CELDA_COPIADA)
    return texto;
  return "\t";
}

// Rows of the first and the second half of every hour.
int FilasMitad(const VistaCopia& vista, int mitad) {
  const int n = vista.conf->NumLineasCelda;
  if (!MediasHoras) return mitad == 0 ? n : 0;
  return mitad == 0 ? (n + 1) / 2 : n / 2;
}

std::string Tabs(int n) { return std::string(n > 0 ? n : 0, '\t'); }

// The last TAB of a row becomes its line feed.
void CerrarFila(std::string& fila) {
  if (!fila.empty() && fila.back() == '\t')
    fila.back() = '\n';
  else
    fila += '\n';
}

// Together the two limits keep the configured hours within those that exist, since the loops index
// TablaHoras and the week's cells with them. A start after the end gives no hour rows.
int HoraDesde(const VistaCopia& v) { return std::max(1, v.conf->HoraDesde); }
int HoraHasta(const VistaCopia& v) { return std::min<int>(NumHoras, v.conf->HoraHasta); }

std::string Etiqueta(int hora) { return Texto(TablaHoras[2 * (hora - 1)].Etiqueta); }

}  // namespace

// The filters add up: a timetable must pass all of those that are set. The result keeps the order
// of ids, and is empty when vista.actual names no record, even with soloActual off.
std::vector<int> SeleccionarHorarios(const VistaCopia& vista, const std::vector<int>& ids,
                                     const OpcionesCopia& opciones) {
  std::vector<int> horarios;
  const int n = CuentaEntidades(vista.entidades);
  if (vista.actual < 0 || vista.actual >= n) return horarios;
  const std::string actual = AbrevEntidad(vista.entidades, vista.actual);
  const std::vector<std::string> lista = Abreviaturas(opciones.abreviaturas);
  const int desde = Numero(SinBlancos(opciones.desde)), hasta = Numero(SinBlancos(opciones.hasta));
  // One bound alone, or one that is not a number from 1 up, switches the range off.
  const bool rango = desde >= 1 && hasta >= 1;
  const std::string depart = SinBlancos(opciones.departamento);
  int ordinal = 0;
  for (int id : ids) {
    if (id < 0 || id >= n || vista.entidades[id].ID != id) continue;
    // Counted after the unusable records are skipped but before the other filters: a range of 2 to
    // 3 means the second and third usable timetables of ids, whatever the list or the department
    // leaves out.
    ++ordinal;
    const std::string abrev = AbrevEntidad(vista.entidades, id);
    if (rango && (ordinal < desde || ordinal > hasta)) continue;
    if (!lista.empty() && std::find(lista.begin(), lista.end(), abrev) == lista.end()) continue;
    if (opciones.soloActual && abrev != actual) continue;
    if (!depart.empty() && vista.entidades == Profes &&
        strcasecmp(SinBlancos(Texto(Profes[id].DEPART)).c_str(), depart.c_str()) != 0)
      continue;
    horarios.push_back(id);
  }
  return horarios;
}

// Rows count the real members that belong to the entity, across the rings of all the cell's
// occupants: when a room's first ring has two such members, row 2 is the first one of the next
// ring. The parameter sesion is only checked for range and does not choose the member. The results
// other than CELDA_COPIADA leave salida untouched.
int ComponerTextoCeldaPortapapeles(const VistaCopia& vista, int entidad, int sesion,
                                   std::string& salida, char fin, char separador, int fila,
                                   int hora, int dia, int mitad) {
  if (sesion < 0 || sesion >= CapSesiones) return CELDA_SIN_FILA;
  // Accumulated groups put the whole ring on row 0, so later rows have nothing to add.
  if (EsVistaProfesores(vista.vista) && vista.conf->AcumularGrupos != 0 && fila > 0)
    return CELDA_SIN_FILA;
  const int media = 2 * (hora - 1) + mitad;
  int cuenta = 0, deLaFila = -1;
  for (int ocupante : Ocupantes(vista, entidad, dia * 2 * NumHoras + media)) {
    RecorreAnillo(ocupante, [&](int i) {
      if (EsMiembroReal(SesionesHorario[i]) &&
          EntidadEfectiva(vista.vista, SesionesHorario[i]) == entidad && ++cuenta > fila)
        deLaFila = i;
      return deLaFila < 0;
    });
    if (deLaFila >= 0) break;
  }
  if (deLaFila < 0) return CELDA_SIN_SESION;
  salida.clear();
  for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
    const std::string codigo(vista.conf->CodigosElemento[j],
                             strnlen(vista.conf->CodigosElemento[j], 5));
    if (codigo.size() < 2) continue;
    const Elemento e = Item(codigo, vista, entidad, deLaFila, fila, dia, media);
    if (e.hay) salida += Ancho(e.texto, e.ancho) + separador;
  }
  // The last separator becomes fin: "MAT" for As4 and "1A" for Gr, with a blank as separator, give
  // "MAT  1A  " and then fin. Without items the cell is fin alone.
  if (salida.empty())
    salida.push_back(fin);
  else
    salida.back() = fin;
  return CELDA_COPIADA;
}

std::string TextoHorariosPortapapeles(const VistaCopia& vista, const std::vector<int>& horarios,
                                      const OpcionesCopia& opciones) {
  std::string texto;
  for (int h : horarios) {
    if (opciones.marcas) texto += "QINICIO" + Tabs(NumDias - 1) + '\n';
    if (opciones.ident) texto += AbrevEntidad(vista.entidades, h) + Tabs(NumDias - 1) + '\n';
    if (opciones.dias) {
      texto += '\t';
      for (int d = 0; d < NumDias; ++d) texto += (d > 0 ? "\t" : "") + NombreDia(d);
      texto += '\n';
    }
    for (int k = HoraDesde(vista); k <= HoraHasta(vista); ++k) {
      for (int mitad = 0; mitad < 2; ++mitad) {
        for (int l = 0; l < FilasMitad(vista, mitad); ++l) {
          std::string fila;
          // The label stands on the first line of each half; the other lines leave its column
          // empty.
          if (opciones.horas) fila += (l == 0 ? Etiqueta(k) : std::string()) + '\t';
          for (int d = 0; d < NumDias; ++d) fila += Celda(vista, h, d, 2 * (k - 1) + mitad, l);
          CerrarFila(fila);
          texto += fila;
        }
      }
    }
    if (opciones.marcas) texto += "QFIN" + Tabs(NumDias - 1) + '\n';
  }
  texto += Tabs(NumDias - 1) + '\n';
  return texto;
}

std::string TextoTodosPortapapeles(const VistaCopia& vista, const std::vector<int>& horarios,
                                   const OpcionesCopia& opciones) {
  std::string texto;
  const int desde = HoraDesde(vista), hasta = HoraHasta(vista);
  if (opciones.dias) {
    std::string fila = "\t";
    // One TAB per hour sets the next day's name over that day's first hour: six TABs for hours 1
    // to 6.
    for (int d = 0; d < NumDias; ++d) fila += NombreDia(d) + Tabs(hasta - desde + 1);
    CerrarFila(fila);
    texto += fila;
  }
  if (opciones.horas) {
    std::string fila = "\t";
    for (int d = 0; d < NumDias; ++d)
      for (int k = desde; k <= hasta; ++k) fila += Etiqueta(k) + '\t';
    CerrarFila(fila);
    texto += fila;
  }
  for (int h : horarios) {
    // Stays true until a line is started, so the name goes on the first line only and the lines
    // below begin with an empty column.
    bool primera = true;
    for (int mitad = 0; mitad < 2; ++mitad) {
      for (int l = 0; l < FilasMitad(vista, mitad); ++l) {
        if (primera)
          texto += vista.entidades == Profes ? Texto(Profes[h].NOMBRE)
                                             : AbrevEntidad(vista.entidades, h);
        primera = false;
        texto += '\t';
        // Days outside and hours inside, the same order as the two heading rows; changing one
        // without the other would put cells under the wrong hour.
        for (int d = 0; d < NumDias; ++d)
          for (int k = desde; k <= hasta; ++k) texto += Celda(vista, h, d, 2 * (k - 1) + mitad, l);
        texto += '\n';
      }
    }
  }
  return texto;
}

}  // namespace zel
