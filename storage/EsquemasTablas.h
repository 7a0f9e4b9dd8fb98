#pragma once
// The layouts of every dBase table the program creates: the work tables of
// the program folder, the assignment table of the Import folder, the tables
// of a curriculum template, the generation-weights table that comes with
// the program and the tables exchanged with the departments tool. This is the one place where those
// layouts live; every writer and reader uses these file names, field names, types, widths and tags.

#include <string>
#include <vector>

namespace zel {

// Field kinds as the layouts name them: C n, S (16-bit integer), I (32-bit
// integer), F (floating point), L (logical), M (memo: text of any length in
// the table's memo file).
enum class TipoCampo { Caracter, Entero16, Entero32, Real, Logico, Memo };

struct CampoEsquema {
  std::string nombre;
  TipoCampo tipo;
  int ancho;  // characters of a C field; 0 for the other kinds
};

// A tag indexes the field of its own name unless `expresion` is given.
struct TagEsquema {
  std::string nombre;
  bool descendente = false;
  std::string expresion;  // e.g. "TURNO+NIVEL+CURSO+GRUPO"; empty for a field tag
};

struct EsquemaTabla {
  std::string nombre;  // base file name in its canonical spelling, no extension
  std::vector<CampoEsquema> campos;
  std::vector<TagEsquema> tags;  // empty: no index file
};

// Work tables, each by itself.
const EsquemaTabla& EsquemaNomAsg();
const EsquemaTabla& EsquemaAsig();
const EsquemaTabla& EsquemaProf();
const EsquemaTabla& EsquemaGrup();
const EsquemaTabla& EsquemaAula();
const EsquemaTabla& EsquemaErrores();

// The tables that CrearTablas re-creates after NomAsg, asig, prof, grup and
// aula, in the order it creates them (stocup to inciden, 19 tables).
const std::vector<EsquemaTabla>& EsquemasTrabajoRestantes();

// Every table that exists in the program folder after CrearTablas (28), in
// creation order, the four staging copies (asigtemp, proftemp, gruptemp,
// aulatemp) under their own names and with the layout of their originals.
const std::vector<EsquemaTabla>& EsquemasTrabajo();

// The assignment table of the Import folder, in the layout a management
// system fills (15 fields, with TIPOCON).
const EsquemaTabla& EsquemaAsigImportacion();

// The three tables of a curriculum template folder.
const EsquemaTabla& EsquemaNomAsgPl();
const EsquemaTabla& EsquemaNivCurPl();
const EsquemaTabla& EsquemaAsigCurPl();

// The four tables exchanged with the departments tool, in the order they are
// created: Depart (no tags), Profe, asigdepart and asigdeprof (file names
// as in the Departamentos folder). Their layouts bind the tool.
const std::vector<EsquemaTabla>& EsquemasDepartamentos();

// The generation-weights profiles that come with the program.
const EsquemaTabla& EsquemaConfGen();

// The week of one subject, rebuilt at every print of it (horarioasig): one
// row per hour (N, Hora) with one memo per day (Dia1 to Dia7), tag N.
const EsquemaTabla& EsquemaHorarioAsig();

// The field named `nombre` (exact spelling) or nullptr.
const CampoEsquema* BuscarCampo(const EsquemaTabla& esquema, const std::string& nombre);

}  // namespace zel
