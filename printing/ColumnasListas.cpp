/*
 * Works out what the list reports print: which columns, in what order, how many characters wide
 * and under which title, returned as plain values. A column list names the fields to print first;
 * ColumnasListas joins it with the table's own fields, drops the excluded ones and then settles
 * widths and titles. ColumnasFicticias supplies such a list for the teachers, groups and rooms.
 * ColumnasListasE goes by position in the table instead, and ColumnasListasd returns a fixed set
 * of columns. No function here keeps state between calls: the static tables hold keys and Spanish
 * texts, and translations are looked up afresh.
 */
#include "printing/ColumnasListas.h"

#include <algorithm>
#include <cctype>

#include "model/Traduccion.h"

namespace zel {

namespace {

// Widths in characters: the floor ColumnasListas applies, the width it forces on ABREV for
// teachers, groups and rooms, and the ceiling ColumnasListasE applies.
constexpr int kAnchoMinimo = 3;
constexpr int kAnchoAbrevEntidades = 10;
constexpr int kAnchoMaximoE = 20;

bool EsEntidad(FuenteListado fuente) {
  return fuente == FuenteListado::Prof || fuente == FuenteListado::Grup ||
         fuente == FuenteListado::Aula;
}

// Names are compared exactly, case included, and the answer depends on the table. ColumnasListas
// asks after the columns are ordered, so being named in the grid's column list does not keep an
// excluded field.
bool Excluido(FuenteListado fuente, const std::string& campo) {
  auto en = [&campo](std::initializer_list<const char*> nombres) {
    return std::any_of(nombres.begin(), nombres.end(),
                       [&campo](const char* nombre) { return campo == nombre; });
  };
  switch (fuente) {
    case FuenteListado::Incidencias:
      return campo == "NASIG";
    case FuenteListado::NomAsg:
      return en({"COLORFUENT", "COLORFONDO", "ESTILOFOND", "ID", "N2"});
    case FuenteListado::Asig:
      return en({"PREF", "ID", "N2", "PROFN", "GRUPN", "AULAN", "CUAD1", "CUAD2"});
    case FuenteListado::Prof:
    case FuenteListado::Grup:
    case FuenteListado::Aula:
      return en({"ID", "N", "CUAD1", "CUAD2", "PREF"});
    // These two tables hold no field back.
    case FuenteListado::Errores:
    case FuenteListado::AsigProf:
      return false;
  }
  return false;
}

// A field's own width: its text length, or 10 for any other kind.
int AnchoPropio(const dbf::FieldDef& campo) { return campo.type == 'C' ? campo.width : 10; }

}  // namespace

// "Sin~Poner" becomes "SinPoner": no space takes the tilde's place, and a second tilde would stay.
std::string SinPrimeraTilde(const std::string& titulo) {
  std::string resultado = titulo;
  const auto tilde = resultado.find('~');
  if (tilde != std::string::npos) resultado.erase(tilde, 1);
  return resultado;
}

// For a field known here `titulo` is ignored, so a heading set in the grid survives only for
// fields without a translation.
std::string TituloCampoListado(const std::string& campo, const std::string& titulo) {
  const std::string con = Traducir("SCon", "Con");
  const std::string flex = Traducir("SFlex", "Flex");
  // The room fields count from 0 but print from 1: for AULA3 the character '3' plus one is '4',
  // giving "Aula4". The length is tested first so that campo[4] exists, and the limit at '4' keeps
  // the printed number to one digit.
  if (campo.size() == 5 && campo.compare(0, 4, "AULA") == 0 && campo[4] >= '0' && campo[4] <= '4')
    return Traducir("SAula", "Aula") + static_cast<char>(campo[4] + 1);
  struct Traduccion {
    const char* campo;
    const char* clave;
    const char* espanol;
  };
  static const Traduccion kSimples[] = {{"N", "SNum", "N\xBA"},
                                        {"ABREV", "SAbrev", "Abrev"},
                                        {"ABREV8", "SAbrevLarga", "Abrev.2"},
                                        {"NOMBRE", "SNombre", "Nombre"},
                                        {"POND", "SPond", "Pond."},
                                        {"ASIG", "SAsig", "Asig."},
                                        {"GRUP", "SGrupo", "Grupo"},
                                        {"PROF", "SProf", "Prof."},
                                        {"ACTIV", "SActiv", "Activ"},
                                        {"NALUM", "SAlum", "Alum"},
                                        {"NHORAS", "SHoras", "Horas"},
                                        {"SESI", "SSesiones", "Sesiones"},
                                        {"TIPO", "STipo", "Tipo"},
                                        {"NCON", "SConex", "Conex"},
                                        {"NIVEL", "SNivel", "Nivel"},
                                        {"EDIFICIO", "SEdif", "Edif"},
                                        {"CURSO", "SCurso", "Curso"}};
  for (const auto& t : kSimples)
    if (campo == t.campo) return Traducir(t.clave, t.espanol);
  // The parts are joined without a space; in Spanish these give "SesionesCon", "ConexFlex" and
  // "NivelConFlex".
  if (campo == "SESICON") return Traducir("SSesiones", "Sesiones") + con;
  if (campo == "NCONFLEX") return Traducir("SConex", "Conex") + flex;
  if (campo == "NIVELCON") return Traducir("SNivel", "Nivel") + con + flex;
  return SinPrimeraTilde(titulo);
}

std::string TituloListado(FuenteListado fuente) {
  switch (fuente) {
    case FuenteListado::Incidencias:
      return Traducir("SListaInciden", "Lista de incidencias");
    case FuenteListado::Errores:
      return Traducir("SListaErrores", "Errores");
    case FuenteListado::NomAsg:
      return Traducir("SListaNomAsig", "Lista de nombres de asignaturas");
    case FuenteListado::Asig:
      return Traducir("SListaAsig", "Lista de asignaturas");
    case FuenteListado::Prof:
      return Traducir("SListaProf", "Lista de profesores");
    case FuenteListado::Grup:
      return Traducir("SListaGrup", "Lista de grupos");
    case FuenteListado::Aula:
      return Traducir("SListaAulas", "Lista de aulas");
    case FuenteListado::AsigProf:
      return Traducir("SListaAsigProf", "Lista de asignaturas de profesores");
  }
  return {};
}

// The result can be passed to ColumnasListas as its `lista`, where the order becomes the printing
// order and a name the table lacks is dropped. Widths and titles are proposals: there ABREV goes
// from 4 to 10 and takes its translated title.
std::vector<EntradaColumna> ColumnasFicticias(FuenteListado fuente) {
  switch (fuente) {
    case FuenteListado::Prof:
      return {{"ABREV", 4, "Abrev."},
              {"NOMBRE", 40, "Nombre"},
              {"MAXHDIA", 10, "MaxHDia"},
              {"MINHDIA", 10, "MinHDia"},
              {"PREF", 80, "Preferencias"}};
    case FuenteListado::Grup:
      return {{"ABREV", 4, "Abrev"},       {"TURNO", 4, "Turno"}, {"NIVEL", 5, "Nivel"},
              {"CURSO", 4, "Curso"},       {"GRUPO", 4, "Grupo"}, {"MAXALUM", 10, "MaxAlum"},
              {"PREF", 80, "Preferencias"}};
    case FuenteListado::Aula:
      return {{"ABREV", 4, "Abrev."},
              {"NOMBRE", 40, "Nombre"},
              {"MAXALUM", 10, "MaxAlum"},
              {"PREF", 80, "Preferencias"}};
    default:
      return {};
  }
}

std::vector<ColumnaListado> ColumnasListas(FuenteListado fuente,
                                           const std::vector<dbf::FieldDef>& campos,
                                           const std::vector<EntradaColumna>& lista) {
  // The fields in printing order, each with its width and title before the
  // listing's own rules apply.
  std::vector<ColumnaListado> ordenadas;
  // The pointer leads into `campos`, so it is valid while that vector is unchanged; null means the
  // table has no such field.
  auto definicion = [&campos](const std::string& nombre) -> const dbf::FieldDef* {
    for (const auto& campo : campos)
      if (campo.name == nombre) return &campo;
    return nullptr;
  };
  for (const auto& entrada : lista) {
    const dbf::FieldDef* campo = definicion(entrada.campo);
    // A column list may name fields this table lacks; without this test the null pointer would be
    // read below.
    if (campo == nullptr) continue;
    const bool repetido = std::any_of(ordenadas.begin(), ordenadas.end(),
                                      [&](const auto& c) { return c.campo == entrada.campo; });
    // The first entry for a field wins; a repeat would print the column twice.
    if (repetido) continue;
    ordenadas.push_back({campo->name, entrada.ancho > 0 ? entrada.ancho : AnchoPropio(*campo),
                         entrada.titulo.empty() ? campo->name : entrada.titulo});
  }
  // Fields the list does not mention still print, after the listed ones. A field added to the
  // table therefore shows up by default until Excluido names it.
  for (const auto& campo : campos) {
    const bool listado = std::any_of(ordenadas.begin(), ordenadas.end(),
                                     [&](const auto& c) { return c.campo == campo.name; });
    if (!listado) ordenadas.push_back({campo.name, AnchoPropio(campo), campo.name});
  }

  std::vector<ColumnaListado> columnas;
  // For rooms with fields ID, ABREV (text, 4) and NOMBRE (text, 40) and a list naming NOMBRE and
  // then ABREV with no widths, the order is NOMBRE, ABREV, ID. ID is dropped and ABREV widened,
  // leaving NOMBRE at 40 and ABREV at 10.
  for (auto& columna : ordenadas) {
    if (Excluido(fuente, columna.campo)) continue;
    if (EsEntidad(fuente) && columna.campo == "ABREV") columna.ancho = kAnchoAbrevEntidades;
    // The floor also covers widths taken from the table: a one-character text field prints 3 wide.
    columna.ancho = std::max(columna.ancho, kAnchoMinimo);
    columna.titulo = TituloCampoListado(columna.campo, columna.titulo);
    columnas.push_back(std::move(columna));
  }
  return columnas;
}

namespace {

// The titles the teacher report tables give their fields.
std::string TituloCampoE(const std::string& campo) {
  // Fixed Spanish texts; of the titles given here, NOMPROF's alone is translated.
  // "Horas~Disponibles" comes out as "HorasDisponibles".
  static const std::pair<const char*, const char*> kTitulos[] = {{"NUM", "Num"},
                                                                 {"PROF", "Prof"},
                                                                 {"PUESTAS", "Puestas"},
                                                                 {"SINPONER", "Sin~Poner"},
                                                                 {"HUECOS", "Huecos"},
                                                                 {"PERMANEN", "Permanencia"},
                                                                 {"HDISPEXT", "Horas~Disponibles"},
                                                                 {"MAXMIN", "Max/Min"}};
  if (campo == "NOMPROF") return Traducir("SNombre", "Nombre");
  for (const auto& [nombre, titulo] : kTitulos)
    if (campo == nombre) return SinPrimeraTilde(titulo);
  // A field not in the table, such as the day-hour field "L1", is titled with its own name.
  return SinPrimeraTilde(campo);
}

// A day-hour field ("L1" .. "D20") of the availability table lies in the
// week when its hour is at most `numHoras` and its day within `numDias`.
bool DiaHoraEnSemana(const std::string& campo, int numDias, int numHoras) {
  // A letter's position is its day counted from 0, so in a week of 5 days S (5) and D (6) fall
  // outside.
  static const std::string kDias = "LMXJVSD";
  // A name that is not one character followed by digits is no day-hour field and is kept, here and
  // in the loop below.
  if (campo.size() < 2) return true;
  const auto dia = kDias.find(campo[0]);
  int hora = 0;
  for (std::size_t i = 1; i < campo.size(); ++i) {
    // The cast matters for accented letters: where char is signed they are negative, and isdigit
    // is undefined for such values.
    if (!std::isdigit(static_cast<unsigned char>(campo[i]))) return true;
    hora = hora * 10 + (campo[i] - '0');
  }
  // The hour is tested before the day, so it counts even when the letter is no day. With 5 days
  // and 6 hours, "V7" is out by its hour and "S3" by its day.
  if (hora > numHoras) return false;
  return dia == std::string::npos || static_cast<int>(dia) < numDias;
}

}  // namespace

std::vector<ColumnaListado> ColumnasListasE(InformeProfes informe,
                                            const std::vector<dbf::FieldDef>& campos, int numDias,
                                            int numHoras) {
  const bool disponibilidad = informe == InformeProfes::Disponibilidad;
  std::vector<ColumnaListado> columnas;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const auto& campo = campos[i];
    // `i` counts the skipped fields too, so leaving a column out does not move the boundary at 3.
    // The first three fields are never tested against the week.
    if (disponibilidad && i >= 3 && !DiaHoraEnSemana(campo.name, numDias, numHoras)) continue;
    int ancho = AnchoPropio(campo);
    if (campo.name == "NUM") ancho = disponibilidad ? 4 : 5;
    // This comes after the NUM rule and would override it, so NUM keeps its own width only among
    // the first three fields.
    if (i >= 3) ancho = disponibilidad ? 2 : 7;
    // A 40-character text field among the first three prints 20 wide.
    columnas.push_back({campo.name, std::min(ancho, kAnchoMaximoE), TituloCampoE(campo.name)});
  }
  return columnas;
}

std::string TituloListasE(InformeProfes informe) {
  return informe == InformeProfes::Horarios
             ? Traducir("SInfoProf", "Informe de horarios de profesores")
             : Traducir("SProfDisp", "Disponibilidad de horas de profesores");
}

std::string TituloListasd(const std::string& clave) {
  static const std::pair<const char*, std::pair<const char*, const char*>> kTitulos[] = {
      {"sincolocar", {"SSesSinColoc", "Sesiones sin colocar"}},
      {"colocadas", {"SSesColocadas", "Sesiones colocadas"}},
      {"libres", {"SSesReasig", "Sesiones reasignadas"}},
      {"marcadas", {"SSesMarcadas", "Sesiones marcadas"}},
      {"fijas", {"SSesFijadas", "Sesiones fijadas"}},
      {"nopref", {"SSesNoPref", "Sesiones que no cumplen preferencias"}},
      {"noprohib", {"SSesNoProhib", "Sesiones que no cumplen prohibiciones"}},
      {"noalter", {"SSesNoAlter", "Sesiones que no cumplen alternancia"}}};
  for (const auto& [nombre, texto] : kTitulos)
    if (clave == nombre) return Traducir(texto.first, texto.second);
  return {};
}

// The numbers are the heading's left edge, the value's left edge and the value's width. NUM's
// value runs from 2 to 43, where ASIG's begins, and the last one ends at 654 + 71 = 725. Widening
// a column means moving those to its right by hand.
std::vector<ColumnaListasd> ColumnasListasd() {
  // The tilde stays in these headings, unlike in the titles built above: in Spanish,
  // "Prof.~Reasig".
  const std::string reasig = "~" + Traducir("SReasig", "Reasig");
  const std::string prof = Traducir("SProf", "Prof.");
  const std::string grup = Traducir("SGrup", "Grup.");
  const std::string aula = Traducir("SAula", "Aula");
  return {
      {"NUM", Traducir("SNum", "N\xBA"), 0, 2, 41},
      {"ASIG", Traducir("SAsig", "Asig."), 44, 43, 55},
      {"PROF", prof, 97, 97, 55},
      {"PROFR", prof + reasig, 153, 152, 55},
      {"GRUP", grup, 207, 207, 55},
      {"GRUPR", grup + reasig, 262, 262, 55},
      {"AULA", aula, 317, 317, 55},
      {"AULAR", aula + reasig, 372, 372, 55},
      {"SESION", Traducir("SSesiones", "Sesiones"), 427, 426, 41},
      {"TIPO", Traducir("STipo", "Tipo"), 475, 474, 41},
      {"CON", Traducir("SConexion", "Conexi\xF3n"), 523, 522, 41},
      {"CONFLEX", Traducir("SCon", "Con") + Traducir("SFlex", "Flex"), 571, 573, 41},
      {"NIVELCON", Traducir("SNivel", "Nivel"), 619, 618, 28},
      {"DIAHORA", Traducir("SDia", "Dia") + " (" + Traducir("SHora", "Hora") + ")", 657, 654, 71},
  };
}

// Searching from the bottom keeps blank rows that lie between filled ones: first cells "Num", "7",
// "", "9", "" give row 3. The size becomes an int before 1 is taken away, because an unsigned 0
// would wrap; an empty grid thus skips the loop and gives 0.
int UltimaFilaListasb(const std::vector<std::vector<std::string>>& celdas) {
  for (int fila = static_cast<int>(celdas.size()) - 1; fila > 0; --fila)
    if (!celdas[fila].empty() && !celdas[fila][0].empty()) return fila;
  return 0;
}

}  // namespace zel
