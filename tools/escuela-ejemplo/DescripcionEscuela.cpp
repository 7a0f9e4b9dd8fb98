/*
 * Turns a text description of a school into the timetable model, which lives in global arrays and
 * counters, and then runs the model's checks on it. Analiza splits the text into records by
 * section, and Constructor writes them into the globals, checking the names they refer to against
 * those already registered. A fault in the description is thrown as ErrorDescripcion and leaves
 * CargarDescripcionEscuela as false plus a text. PrepararEscuela works on the same globals, so it
 * belongs after a successful load.
 */
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

#include <QString>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "model/Apila.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Preferencias.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "platform/core/Cp1252.h"

namespace zel {
namespace {

// A fault of the description, with the line it comes from.
struct ErrorDescripcion : std::runtime_error {
  // Gives texts such as "linea 12: falta el nombre".
  ErrorDescripcion(int linea, const std::string& texto)
      : std::runtime_error("linea " + std::to_string(linea) + ": " + texto) {}
};

struct Registro {
  int linea;
  std::vector<std::string> campos;  // Windows-1252, trimmed
};

std::string Recorta(const std::string& s) {
  const auto inicio = s.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return {};
  // For "  a b " the first kept index is 2 and the last is 4, so 4 - 2 + 1 = 3 characters remain.
  return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

std::vector<std::string> Divide(const std::string& s, char separador) {
  std::vector<std::string> partes;
  std::string parte;
  std::istringstream entrada(s);
  while (std::getline(entrada, parte, separador)) partes.push_back(Recorta(parte));
  // getline yields nothing after a final separator, so "A|B|" would give two parts; this adds the
  // third, empty one.
  if (!s.empty() && s.back() == separador) partes.emplace_back();
  return partes;
}

std::vector<std::string> Palabras(const std::string& s) {
  std::vector<std::string> palabras;
  std::istringstream entrada(s);
  for (std::string p; entrada >> p;) palabras.push_back(p);
  return palabras;
}

// Sections in the order they are read, whatever their order in the file.
using Secciones = std::map<std::string, std::vector<Registro>>;

Secciones Analiza(const std::string& descripcion) {
  static const char* const kConocidas[] = {"semana", "asignaturas", "aulas", "profesores",
                                           "grupos", "reparto",     "lineas"};
  Secciones secciones;
  std::string actual;
  std::istringstream entrada(descripcion);
  std::string texto;
  // Blank and comment lines are counted too, so that the number in an error matches the line in
  // the file.
  for (int n = 1; std::getline(entrada, texto); ++n) {
    texto = Recorta(texto);
    // A '#' opens a comment only as the first character of the trimmed line; further on it is
    // data.
    if (texto.empty() || texto[0] == '#') continue;
    if (texto.front() == '[') {
      if (texto.back() != ']') throw ErrorDescripcion(n, "seccion sin ']'");
      actual = Recorta(texto.substr(1, texto.size() - 2));
      bool conocida = false;
      for (const char* s : kConocidas) conocida = conocida || actual == s;
      if (!conocida) throw ErrorDescripcion(n, "seccion desconocida [" + actual + "]");
      continue;
    }
    if (actual.empty()) throw ErrorDescripcion(n, "datos fuera de una seccion");
    // The model's texts are Windows-1252, one byte per character. Converting before the split
    // means that the length checks in Copia count characters: "ñ" takes one place, not the two it
    // has in UTF-8.
    const std::string ansi =
        cp1252::fromUnicode(QString::fromUtf8(texto.data(), static_cast<int>(texto.size())));
    // A section may be opened more than once; its records are added to the earlier ones.
    secciones[actual].push_back({n, actual == "semana" ? Divide(ansi, '=') : Divide(ansi, '|')});
  }
  return secciones;
}

const std::string& Campo(const Registro& r, size_t i, const char* nombre) {
  // A field left empty counts as missing, just like one beyond the end of the record. Names
  // registered through Campo are therefore never empty.
  if (i >= r.campos.size() || r.campos[i].empty())
    throw ErrorDescripcion(r.linea, std::string("falta ") + nombre);
  return r.campos[i];
}

std::string Opcional(const Registro& r, size_t i) {
  return i < r.campos.size() ? r.campos[i] : std::string();
}

// The whole text must be a number: for "12x" stoi reads two characters out of three, and the text
// is refused. An empty text ends as 0 with nothing read, which only a range including 0 would
// accept, so callers with a minimum of 0 take their text from Campo.
int Entero(const Registro& r, const std::string& texto, int minimo, int maximo) {
  size_t usados = 0;
  int valor = 0;
  try {
    valor = std::stoi(texto, &usados);
  } catch (const std::exception&) {
    usados = 0;
  }
  if (usados != texto.size() || valor < minimo || valor > maximo) {
    throw ErrorDescripcion(r.linea, "'" + texto + "' no es un numero de " + std::to_string(minimo) +
                                        " a " + std::to_string(maximo));
  }
  return valor;
}

// Copies a text into a fixed field, refusing what does not fit.
template <std::size_t N>
void Copia(char (&campo)[N], const std::string& texto, const Registro& r) {
  // One place is kept for the closing zero, so a field of 11 takes at most 10 characters.
  if (texto.size() >= N)
    throw ErrorDescripcion(r.linea,
                           "'" + texto + "' no cabe en " + std::to_string(N - 1) + " caracteres");
  CopiaTexto(campo, texto);
}

void Preferencias(char (&codigo)[41], const std::string& texto, const Registro& r) {
  // Cleared first so that an empty text means no preferences, and so that a first byte still 0
  // after TextoAPref shows that nothing could be read.
  std::memset(codigo, 0, sizeof codigo);
  if (texto.empty()) return;
  char buffer[81] = {};
  // The buffer has 81 bytes, so 80 characters still leave a zero at the end.
  if (texto.size() > 80) throw ErrorDescripcion(r.linea, "preferencias de mas de 80 caracteres");
  std::memcpy(buffer, texto.data(), texto.size());
  TextoAPref(codigo, buffer);
  if (codigo[0] == 0) throw ErrorDescripcion(r.linea, "preferencias ilegibles: " + texto);
}

class Constructor {
 public:
  explicit Constructor(Secciones secciones) : secciones_(std::move(secciones)) {}

  // The order matters. Semana sets NumHoras, which limits the teachers' daily hours; rooms and
  // teachers must be registered before the groups that name them, and the lines refer to all four
  // lists. A section absent from the text is an empty loop, because operator[] creates it; only
  // [semana] is required, through its keys.
  void Construye() {
    InicializaDatos();
    BorraSesiones(1);
    Semana();
    for (const Registro& r : secciones_["asignaturas"]) Asignatura(r);
    for (const Registro& r : secciones_["aulas"]) Aula(r);
    for (const Registro& r : secciones_["profesores"]) Profesor(r);
    for (const Registro& r : secciones_["grupos"]) Grupo(r);
    for (const Registro& r : secciones_["reparto"]) Reparto(r);
    for (const Registro& r : secciones_["lineas"]) Lineas_(r);
    CopiaTexto(ComentariosDatos, TAM_COMENTARIOS,
               "Escuela de ejemplo generada por escuela-ejemplo desde su descripcion "
               "(tools/escuela-ejemplo/*.txt).");
  }

 private:
  void Semana() {
    std::map<std::string, Registro> valores;
    for (const Registro& r : secciones_["semana"]) {
      if (r.campos.size() != 2) throw ErrorDescripcion(r.linea, "se esperaba clave = valor");
      // If a key is repeated, the last line wins.
      valores[r.campos[0]] = r;
    }
    for (const char* clave : {"dias", "horas"}) {
      if (!valores.count(clave)) throw ErrorDescripcion(0, std::string("[semana] sin ") + clave);
    }
    NumDias = Entero(valores["dias"], valores["dias"].campos[1], 1, 7);
    NumHoras = Entero(valores["horas"], valores["horas"].campos[1], 1, 20);
    MediasHoras = 0;
    int32_t* cortes[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
    // All six are cleared first, so those beyond the given list stay 0.
    for (int32_t* c : cortes) *c = 0;
    if (valores.count("cortes")) {
      const Registro& r = valores["cortes"];
      const auto lista = Palabras(r.campos[1]);
      if (lista.size() > 6) throw ErrorDescripcion(r.linea, "mas de seis cortes");
      // Needs NumHoras already set: with 6 hours, values from 1 to 5 are accepted. They are stored
      // in the order written, without sorting.
      for (size_t i = 0; i < lista.size(); ++i) *cortes[i] = Entero(r, lista[i], 1, NumHoras - 1);
    }
    // Comes after days, hours and breaks have their new values.
    CalculaTramos();
  }

  void Asignatura(const Registro& r) {
    const std::string& abrev = Campo(r, 0, "la abreviatura");
    if (asignaturas_.count(abrev)) throw ErrorDescripcion(r.linea, "asignatura repetida " + abrev);
    const int i = NumNomAsig++;
    NomAsig& a = NomAsignaturas[i];
    a.ID = i;
    Copia(a.ABREV, abrev, r);
    // The same abbreviation goes into both fields, so it has to fit the shorter of them.
    Copia(a.ABREV8, abrev, r);
    Copia(a.NOMBRE, Campo(r, 1, "el nombre"), r);
    a.POND = static_cast<uint8_t>(Entero(r, Campo(r, 2, "la ponderacion"), 1, 5));
    a.COLORFONDO = ColorConexion(i);
    a.ESTILOFOND = 0;
    a.COLORFUENT = 0;
    a.ACTIV = 0;
    asignaturas_[abrev] = i;
  }

  // The next record of a group, teacher or room array; its occupancy grid
  // (owned by the array) is kept.
  HorarioEntidad& Nueva(HorarioEntidad* registros, int& cuenta, int capacidad,
                        std::map<std::string, int>& indices, const Registro& r) {
    // Both checks come before the counter grows, so a repeated name or a full array adds no
    // record. The map entry is what lets later sections refer to this one by name.
    const std::string& abrev = Campo(r, 0, "la abreviatura");
    if (indices.count(abrev)) throw ErrorDescripcion(r.linea, "abreviatura repetida " + abrev);
    if (cuenta >= capacidad) throw ErrorDescripcion(r.linea, "demasiados registros");
    const int i = cuenta++;
    HorarioEntidad& e = registros[i];
    e.ID = i;
    // N counts from 1 while ID is the array index: the first record has ID 0 and N 1.
    e.N = i + 1;
    Copia(e.ABREV, abrev, r);
    indices[abrev] = i;
    return e;
  }

  void Aula(const Registro& r) {
    HorarioEntidad& a = Nueva(Aulas, NumAulas, CapAulas, aulas_, r);
    Copia(a.NOMBRE, Campo(r, 1, "el nombre"), r);
    Copia(a.EDIFICIO, Opcional(r, 2), r);
    a.MAXALUM = Entero(r, Campo(r, 3, "los alumnos"), 0, 999);
    const std::string usos = Opcional(r, 4);
    if (!usos.empty()) {
      const int n = Entero(r, usos, 1, 9);
      // The digit is written as a character over the used cells: 3 fills them with '3'. With 1, or
      // with the field left out, the grid stays as it was.
      if (n > 1) std::memset(a.Cuadricula, '0' + n, CeldasSemanaUsadas());
    }
    Preferencias(a.CodigoPref, Opcional(r, 5), r);
  }

  void Profesor(const Registro& r) {
    HorarioEntidad& p = Nueva(Profes, NumProfes, CapProfes, profes_, r);
    Copia(p.NOMBRE, Campo(r, 1, "el nombre"), r);
    Copia(p.DEPART, Campo(r, 2, "el departamento"), r);
    p.MAXHDIA = Entero(r, Campo(r, 3, "el maximo de horas al dia"), 1, NumHoras);
    // Bounded by the maximum just stored: with a maximum of 5, the minimum may be 0 to 5.
    p.MINHDIA = Entero(r, Campo(r, 4, "el minimo de horas al dia"), 0, p.MAXHDIA);
    Preferencias(p.CodigoPref, Opcional(r, 5), r);
  }

  void Grupo(const Registro& r) {
    HorarioEntidad& g = Nueva(Grupos, NumGrupos, CapGrupos, grupos_, r);
    Copia(g.TURNO, "M", r);
    Copia(g.NIVEL, Campo(r, 1, "el nivel"), r);
    Copia(g.CURSO, Campo(r, 2, "el curso"), r);
    Copia(g.GRUPO, Campo(r, 3, "la letra"), r);
    g.MAXALUM = Entero(r, Campo(r, 4, "los alumnos"), 0, 999);
    const std::string& aula = Campo(r, 5, "el aula del grupo");
    if (!aulas_.count(aula)) throw ErrorDescripcion(r.linea, "aula desconocida " + aula);
    // Kept for Lineas_, where "=" as the room stands for this one.
    aulaDeGrupo_[g.ID] = aula;
    const std::string& tutor = Campo(r, 6, "el tutor");
    if (!profes_.count(tutor)) throw ErrorDescripcion(r.linea, "tutor desconocido " + tutor);
    Copia(g.TUTOR, tutor, r);
    Copia(g.DESCRIP, Opcional(r, 7), r);
    Preferencias(g.CodigoPref, Opcional(r, 8), r);
  }

  void Reparto(const Registro& r) {
    const std::string& asig = Campo(r, 0, "la asignatura");
    if (!asignaturas_.count(asig))
      throw ErrorDescripcion(r.linea, "asignatura desconocida " + asig);
    const int i = NumAsigProf++;
    RegAsigProf& a = AsigProfs[i];
    a.ID = i;
    a.IdAsig = asignaturas_[asig];
    Copia(a.ASIG, asig, r);
    Copia(a.NIVEL, Campo(r, 1, "el nivel"), r);
    Copia(a.CURSO, Campo(r, 2, "el curso"), r);
    const auto profesores = Palabras(Campo(r, 3, "los profesores"));
    // Checked before the loop, which writes by position into IdsProf, PR and NGR.
    if (profesores.size() > PROFES_POR_ASIG)
      throw ErrorDescripcion(r.linea, "mas de diez profesores");
    for (size_t k = 0; k < profesores.size(); ++k) {
      // "ANA:3" stores the index of ANA, her abbreviation and the number 3 at the same position k
      // of the three arrays.
      const auto partes = Divide(profesores[k], ':');
      if (partes.size() != 2 || !profes_.count(partes[0])) {
        throw ErrorDescripcion(r.linea, "se esperaba PROFESOR:grupos, no " + profesores[k]);
      }
      a.IdsProf[k] = profes_[partes[0]];
      Copia(a.PR[k], partes[0], r);
      a.NGR[k] = static_cast<uint8_t>(Entero(r, partes[1], 1, 99));
    }
  }

  // One line per group named, all alike but for the group (and its room).
  void Lineas_(const Registro& r) {
    const std::string& asig = Campo(r, 0, "la asignatura");
    if (!asignaturas_.count(asig))
      throw ErrorDescripcion(r.linea, "asignatura desconocida " + asig);
    const std::string& prof = Campo(r, 2, "el profesor");
    // "*" is accepted without a lookup and is copied into PROF as it stands.
    if (prof != "*" && !profes_.count(prof))
      throw ErrorDescripcion(r.linea, "profesor desconocido " + prof);
    const std::string& aulas = Campo(r, 3, "las aulas");
    const std::string& horas = Campo(r, 4, "las horas");
    const std::string& sesiones = Campo(r, 5, "las sesiones");
    int suma = 0;
    // Each digit is the length of one session, and together they must make up the hours: "221"
    // gives 2 + 2 + 1 = 5 and goes with "5" only. A 0 is refused.
    for (char c : sesiones) {
      if (c < '1' || c > '9') throw ErrorDescripcion(r.linea, "sesiones ilegibles " + sesiones);
      suma += c - '0';
    }
    if (suma != Entero(r, horas, 1, 99))
      throw ErrorDescripcion(r.linea, "las sesiones no suman las horas");
    for (const std::string& grupo : Palabras(Campo(r, 1, "los grupos"))) {
      if (!grupos_.count(grupo)) throw ErrorDescripcion(r.linea, "grupo desconocido " + grupo);
      // Checked for each group, since one record can add several lines.
      if (NumLineas >= CapLineas) throw ErrorDescripcion(r.linea, "demasiadas lineas");
      const int i = NumLineas++;
      LineaAsig& l = Lineas[i];
      l.ID = i;
      Copia(l.ASIG, asig, r);
      Copia(l.GRUP, grupo, r);
      Copia(l.PROF, prof, r);
      // With "=", each line gets the room of its own group, so one record can serve groups with
      // different rooms.
      Aulas_(l, aulas == "=" ? aulaDeGrupo_[grupos_[grupo]] : aulas, r);
      Copia(l.NHORAS, horas, r);
      Copia(l.SESI, sesiones, r);
      l.TIPO = ' ';
      Conexion_(l, Opcional(r, 6), Opcional(r, 7), r);
      // Must follow Conexion_, which may have set NCON or NCONFLEX. A line with either connection
      // gets 0 students; the others take the group's MAXALUM.
      l.NALUM = static_cast<int16_t>(
          l.NCON == SIN_VALOR && l.NCONFLEX == SIN_VALOR ? Grupos[grupos_[grupo]].MAXALUM : 0);
    }
  }

  void Aulas_(LineaAsig& l, const std::string& lista, const Registro& r) {
    char(*campos[])[11] = {&l.AULA0, &l.AULA1, &l.AULA2, &l.AULA3, &l.AULA4};
    const auto aulas = Divide(lista, ',');
    if (aulas.size() > 5) throw ErrorDescripcion(r.linea, "mas de cinco aulas");
    for (size_t k = 0; k < aulas.size(); ++k) {
      // An empty name, as in "A1,", is refused here as well, because no room is registered under
      // an empty abbreviation.
      if (!aulas_.count(aulas[k])) throw ErrorDescripcion(r.linea, "aula desconocida " + aulas[k]);
      Copia(*campos[k], aulas[k], r);
    }
  }

  // "11": normal connection 11; "F90/2": flexible connection 90, level 2.
  static void Conexion_(LineaAsig& l, const std::string& conexion, const std::string& sesiones,
                        const Registro& r) {
    // Leaves the connection fields untouched, which is what Lineas_ tests for when it sets NALUM.
    // Connected sessions given without a connection are ignored.
    if (conexion.empty()) return;
    if (sesiones.empty()) throw ErrorDescripcion(r.linea, "conexion sin sesiones conectadas");
    if (conexion[0] == 'F') {
      const auto partes = Divide(conexion.substr(1), '/');
      if (partes.size() != 2)
        throw ErrorDescripcion(r.linea, "se esperaba Fnumero/nivel, no " + conexion);
      // The 'F' has been cut off, so "F90/2" arrives as "90" and "2".
      l.NCONFLEX = static_cast<int16_t>(Entero(r, partes[0], 1, 999));
      l.NIVELCON = static_cast<int16_t>(Entero(r, partes[1], 1, MAX_NIVEL_CONEXION));
    } else {
      l.NCON = static_cast<int16_t>(Entero(r, conexion, 1, 999));
    }
    Copia(l.SESICON, sesiones, r);
  }

  Secciones secciones_;
  // Each map leads from an abbreviation to the record's index in its array, which is also its ID.
  std::map<std::string, int> asignaturas_, aulas_, profes_, grupos_;
  // From a group's ID to the abbreviation of its room.
  std::map<int, std::string> aulaDeGrupo_;
};

bool TieneCodigo(const HorarioEntidad* registros, int cuenta) {
  for (int i = 0; i < cuenta; ++i) {
    // Records whose ID is SIN_VALOR are passed over, whatever their code holds.
    if (registros[i].ID != SIN_VALOR && registros[i].CodigoPref[0] != 0) return true;
  }
  return false;
}

}  // namespace

bool CargarDescripcionEscuela(const std::string& descripcion, std::string& error) {
  try {
    // Analiza finishes before Construye touches the model, so a fault in the layout of the text
    // leaves the globals as they were. A fault found by Construye leaves them partly filled,
    // because InicializaDatos has already run. Exceptions of other types are not caught here.
    Constructor(Analiza(descripcion)).Construye();
  } catch (const ErrorDescripcion& e) {
    error = e.what();
    return false;
  }
  // Turned on as soon as one group, teacher or room has a preference code, and off otherwise.
  UsarMacrosPref = TieneCodigo(Grupos, NumGrupos) || TieneCodigo(Profes, NumProfes) ||
                   TieneCodigo(Aulas, NumAulas);
  // The sample shows every view a planner may choose, the cross table too.
  UsarVistaPrGrAs = 1;
  ClavesPendientes = 1;
  if (AsignaClav() == 0) {
    error = "las claves y conexiones no se pueden construir";
    return false;
  }
  // Reached only when AsignaClav has succeeded, so a failed load never marks the document as
  // loaded.
  DocumentoEnCurso.Cargado(HaySolucion != 0);
  return true;
}

bool PrepararEscuela(std::string& error) {
  PreguntarComprobaciones = 0;
  HayErrores = 0;
  // The flag and the table are cleared so that the error text below lists only what this run
  // finds.
  tablaErroresEnMemoria().vaciar();
  // Held at 0 only while Numerar runs, and set to 1 afterwards whether it succeeded or not.
  ClavesPendientes = 0;
  const int numerado = Numerar();
  ClavesPendientes = 1;
  // Either sign is enough to reject the data: a result of 0, or HayErrores set during the call.
  if (numerado == 0 || HayErrores != 0) {
    error = "las comprobaciones de los datos los rechazan:";
    for (const FilaError& fila : tablaErroresEnMemoria().filas()) {
      // Rows with a negative LINEA are left out. LINEA counts from 0 and the text from 1, so LINEA
      // 4 is shown as 5.
      if (fila.LINEA >= 0)
        error += "\n  " + fila.TABLA + " " + std::to_string(fila.LINEA + 1) + ": " + fila.TEXTO;
    }
    return false;
  }
  // Runs only on data that passed the checks above.
  if (Apila() == 0) {
    error = "las sesiones no caben en la pila";
    return false;
  }
  return true;
}

}  // namespace zel
