/*
 * Describes database tables as data: their names, fields in order, widths and index tags. Small
 * builders make the fields and tags, the Crear functions assemble one layout by value, and the
 * public functions keep each result in a static built on first use and return a constant reference
 * to it. EsquemasTrabajo joins single layouts, renamed copies of them and EsquemasTrabajoRestantes
 * into the full list of work tables. Some table names recur with different fields, so a layout has
 * to be chosen by its function and not by its name alone.
 */
#include "storage/EsquemasTablas.h"

#include <initializer_list>

namespace zel {
namespace {

// One-letter builders keep the layouts below readable as tables. Width is given for character
// fields alone; the other types pass 0.
CampoEsquema C(const char* nombre, int ancho) { return {nombre, TipoCampo::Caracter, ancho}; }
CampoEsquema S(const char* nombre) { return {nombre, TipoCampo::Entero16, 0}; }
CampoEsquema I(const char* nombre) { return {nombre, TipoCampo::Entero32, 0}; }
CampoEsquema F(const char* nombre) { return {nombre, TipoCampo::Real, 0}; }
CampoEsquema L(const char* nombre) { return {nombre, TipoCampo::Logico, 0}; }
CampoEsquema M(const char* nombre) { return {nombre, TipoCampo::Memo, 0}; }

// These tags bear the name of the field they sort by and leave the expression empty; TNCG in
// CrearGrup is the one tag here that gives an expression.
TagEsquema Asc(const char* nombre) { return {nombre, false, {}}; }
TagEsquema Desc(const char* nombre) { return {nombre, true, {}}; }

std::vector<TagEsquema> Ascendentes(std::initializer_list<const char*> nombres) {
  std::vector<TagEsquema> tags;
  for (const char* nombre : nombres) tags.push_back(Asc(nombre));
  return tags;
}

// The layout is taken by value, so renaming it never alters the shared static it was copied from.
EsquemaTabla ConNombre(EsquemaTabla esquema, const char* nombre) {
  esquema.nombre = nombre;
  return esquema;
}

// Character fields "<prefix>1".."<prefix>10" interleaved as the layouts give
// them: for k = 1..10 one field per (prefix, width) pair.
void AnadirGruposProfesor(std::vector<CampoEsquema>& campos,
                          std::initializer_list<std::pair<const char*, int>> grupo) {
  // With the pairs PR and NGR the result is PR1, NGR1, PR2, NGR2 and so on up to PR10, NGR10: 20
  // fields, all of character type, and no tags.
  for (int k = 1; k <= 10; ++k)
    for (const auto& [prefijo, ancho] : grupo)
      campos.push_back({prefijo + std::to_string(k), TipoCampo::Caracter, ancho});
}

EsquemaTabla CrearNomAsg() {
  return {"NomAsg",
          {S("N"), S("N2"), S("ID"), C("ABREV", 10), C("ABREV8", 10), C("NOMBRE", 80), S("POND"),
           S("ACTIV"), C("COLORFUENT", 10), C("COLORFONDO", 10), S("ESTILOFOND")},
          Ascendentes({"N", "N2", "ABREV", "ABREV8", "NOMBRE", "POND", "ACTIV"})};
}

// NHORAS, NCON, NCONFLEX and NIVELCON are text although they look numeric, so their tags sort as
// text: "10" comes before "9" when both are left-aligned. CUAD1 and CUAD2 hold 400 characters
// between them, more than the 254 a classic dBASE character field allows.
EsquemaTabla CrearAsig() {
  return {"asig",
          {S("N"),           S("N2"),        S("ID"),          C("ASIG", 10),    C("GRUP", 10),
           C("PROF", 10),    C("AULA0", 10), C("AULA1", 10),   C("AULA2", 10),   C("AULA3", 10),
           C("AULA4", 10),   C("ACTIV", 10), C("NALUM", 4),    C("NHORAS", 3),   C("SESI", 28),
           C("TIPO", 1),     C("NCON", 3),   C("SESICON", 28), C("NCONFLEX", 3), C("NIVELCON", 2),
           C("EDIFICIO", 1), C("PREF", 80),  S("PROFN"),       S("GRUPN"),       S("AULAN"),
           C("CUAD1", 200),  C("CUAD2", 200)},
          Ascendentes({"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3",
                       "AULA4", "ACTIV", "NCON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PROFN",
                       "GRUPN", "AULAN"})};
}

EsquemaTabla CrearProf() {
  return {"prof",
          {S("N"), S("ID"), C("NOMBRE", 80), C("ABREV", 10), S("MAXHDIA"), S("MINHDIA"),
           C("DEPART", 40), C("PREF", 80), C("CUAD1", 200), C("CUAD2", 200)},
          Ascendentes({"N", "NOMBRE", "ABREV", "DEPART"})};
}

// TNCG sorts by four fields joined at their full widths, 1+5+3+1 = 10 characters. Values D, ESO, 1
// and A give "DESO  1  A"; the padding keeps each part in its own columns, so changing a width
// also changes the key.
EsquemaTabla CrearGrup() {
  return {"grup",
          {S("N"), S("ID"), C("ABREV", 10), C("TURNO", 1), C("NIVEL", 5), C("CURSO", 3),
           C("GRUPO", 1), S("MAXALUM"), C("DESCRIP", 80), C("TUTOR", 10), C("PREF", 80),
           C("CUAD1", 200), C("CUAD2", 200)},
          {Asc("N"), Asc("ABREV"), {"TNCG", false, "TURNO+NIVEL+CURSO+GRUPO"}}};
}

EsquemaTabla CrearAula() {
  return {"aula",
          {S("N"), S("ID"), C("ABREV", 10), C("NOMBRE", 80), S("MAXALUM"), C("EDIFICIO", 1),
           C("PREF", 80), C("CUAD1", 200), C("CUAD2", 200)},
          Ascendentes({"N", "ABREV", "NOMBRE", "EDIFICIO"})};
}

EsquemaTabla CrearStOcup() {
  return {"stocup",
          {S("N"), S("ID"), C("OCUP", 4), C("ABREV", 10), C("NOMBRE", 40)},
          Ascendentes({"N", "ABREV", "NOMBRE", "OCUP"})};
}

EsquemaTabla CrearConex() {
  return {"conex",
          {C("ABREV", 4), C("COLORFUENT", 10), C("COLORFONDO", 10), S("ESTILOFOND")},
          Ascendentes({"ABREV"})};
}

// Without tags the rows have no index order, just the order in which they are stored.
EsquemaTabla CrearErrores() {
  return {"errores", {C("TEXTO", 100), C("TABLA", 20), S("LINEA"), S("ITEM")}, {}};
}

EsquemaTabla CrearAsigProf() {
  EsquemaTabla esquema{"AsigProf",
                       {S("N"), S("N2"), S("ID"), C("ASIG", 10), C("NIVEL", 5), C("CURSO", 3)},
                       Ascendentes({"N", "N2", "ASIG", "NIVEL", "CURSO"})};
  // Adds 20 fields after the six fixed ones, 26 in total; none of the added ones is indexed.
  AnadirGruposProfesor(esquema.campos, {{"PR", 10}, {"NGR", 2}});
  return esquema;
}

// HORA and SESIONES are real numbers and can hold fractions such as 8.5, while DIA is a whole
// number.
EsquemaTabla CrearSoluc() {
  return {
      "soluc",
      {C("ASIG", 10), C("PROF", 10), C("CODGRUPO", 10), C("TURNO", 1), C("NIVEL", 5), C("CURSO", 3),
       C("GRUPO", 1), C("AULA", 10), C("TAREA", 4), S("DIA"), F("HORA"), F("SESIONES")},
      Ascendentes({"ASIG", "PROF"})};
}

// One layout for the eight session lists; the tags put NIVELCON before
// CONFLEX while the fields put CONFLEX first.
EsquemaTabla CrearListaSesiones(const char* nombre) {
  // The lists differ in name alone, so a field changed here changes in all of them. Each field has
  // a tag, which lets a list be sorted by any column.
  return {nombre,
          {S("POSICION"), S("NUM"), C("ASIG", 10), C("PROF", 10), C("PROFR", 10), C("GRUP", 10),
           C("GRUPR", 10), C("AULA", 10), C("AULAR", 10), C("SESION", 3), C("TIPO", 1), C("CON", 3),
           C("CONFLEX", 3), C("NIVELCON", 2), C("DIAHORA", 15)},
          Ascendentes({"POSICION", "NUM", "ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR",
                       "SESION", "TIPO", "CON", "NIVELCON", "CONFLEX", "DIAHORA"})};
}

// The descending tags put the largest figures first. MAXMIN is text, so its order is alphabetical
// and not numeric.
EsquemaTabla CrearInfoProf() {
  return {"infoprof",
          {S("NUM"), C("PROF", 10), C("NOMPROF", 80), F("PUESTAS"), F("SINPONER"), F("HUECOS"),
           F("PERMANEN"), F("HDISPEXT"), C("MAXMIN", 10)},
          {Asc("NUM"), Asc("PROF"), Asc("NOMPROF"), Desc("PUESTAS"), Desc("SINPONER"),
           Desc("HUECOS"), Desc("PERMANEN"), Desc("HDISPEXT"), Desc("MAXMIN")}};
}

// 140 one-character slot fields "L1".."D20"; only the first five days' first
// eight hours carry a (descending) tag.
EsquemaTabla CrearProfDisp() {
  EsquemaTabla esquema{"profdisp",
                       {S("NUM"), C("PROF", 10), C("NOMPROF", 40)},
                       Ascendentes({"NUM", "PROF", "NOMPROF"})};
  // The position in this array is the day index that the tag loop uses below, so the two must stay
  // in step.
  static const char* const kLetrasDia[] = {"L", "M", "X", "J", "V", "S", "D"};
  // Days are the outer loop, so a slot's field index is 3 + 20 * day + hour - 1: X3 (day 2, hour
  // 3) is field 45.
  for (const char* letra : kLetrasDia)
    for (int hora = 1; hora <= 20; ++hora)
      esquema.campos.push_back(C((letra + std::to_string(hora)).c_str(), 1));
  // Makes 40 tags, 43 with the three above. Slots such as L9 or S1 have a field but no tag to sort
  // by.
  for (int dia = 0; dia < 5; ++dia)
    for (int hora = 1; hora <= 8; ++hora)
      esquema.tags.push_back({kLetrasDia[dia] + std::to_string(hora), true, {}});
  return esquema;
}

// AnadirTextosCeldaDeTextosLibres looks each line up by key before appending it, so the TEXTO tag
// is needed to avoid duplicates.
EsquemaTabla CrearTextoCel() { return {"textocel", {C("TEXTO", 25)}, Ascendentes({"TEXTO"})}; }

// AnadirDepartamentosDeProfesores searches DEP in the same way. Its width of 40 equals that of
// DEPART in the teachers table.
EsquemaTabla CrearDepart() {
  return {
      "Depart", {C("DEP", 40), S("NPROFES"), F("THORAS"), C("CLAVE", 20)}, Ascendentes({"DEP"})};
}

EsquemaTabla CrearAsigDepart() {
  EsquemaTabla esquema{"AsigDepart",
                       {S("N"), S("N2"), S("ID"), C("DEPART", 40), L("MARCA"), C("ASIG", 10),
                        C("NIVEL", 5), C("CURSO", 3), C("NHORAS", 3), C("SESI", 28), C("TIPO", 1),
                        S("NGRUPOS"), F("THORAS"), C("GRUPOS", 40), L("PROFINDET")},
                       Ascendentes({"N", "N2", "DEPART", "ASIG", "NIVEL", "CURSO"})};
  // Three pairs repeated ten times add 30 fields to the 15 fixed ones, in the order PR1, NGR1,
  // GR1, PR2 and so on.
  AnadirGruposProfesor(esquema.campos, {{"PR", 10}, {"NGR", 2}, {"GR", 20}});
  return esquema;
}

// NASIG is a 32-bit integer, unlike the 16-bit N of the other work tables.
EsquemaTabla CrearInciden() {
  return {"inciden", {I("NASIG"), C("TEXTO", 200)}, Ascendentes({"NASIG"})};
}

// Shares the name "asig" with the work table but not its fields: it has one AULA instead of five,
// TIPOCON instead of NCONFLEX, and no ID, N2 or CUAD fields. It is therefore kept out of
// EsquemasTrabajo.
EsquemaTabla CrearAsigImportacion() {
  return {"asig",
          {S("N"), C("ASIG", 10), C("GRUP", 10), C("PROF", 10), C("AULA", 10), C("NALUM", 4),
           C("NHORAS", 3), C("SESI", 28), C("TIPO", 1), C("NCON", 3), C("SESICON", 28),
           C("TIPOCON", 1), C("NIVELCON", 2), C("EDIFICIO", 1), C("PREF", 80)},
          Ascendentes({"N", "ASIG", "GRUP", "PROF", "AULA", "NCON", "EDIFICIO"})};
}

}  // namespace

// The static is built on the first call, once even if threads race for it, and lasts until the
// program ends, so callers may keep the reference. The accessors below follow the same pattern.
const EsquemaTabla& EsquemaNomAsg() {
  static const EsquemaTabla esquema = CrearNomAsg();
  return esquema;
}
const EsquemaTabla& EsquemaAsig() {
  static const EsquemaTabla esquema = CrearAsig();
  return esquema;
}
const EsquemaTabla& EsquemaProf() {
  static const EsquemaTabla esquema = CrearProf();
  return esquema;
}
const EsquemaTabla& EsquemaGrup() {
  static const EsquemaTabla esquema = CrearGrup();
  return esquema;
}
const EsquemaTabla& EsquemaAula() {
  static const EsquemaTabla esquema = CrearAula();
  return esquema;
}
const EsquemaTabla& EsquemaErrores() {
  static const EsquemaTabla esquema = CrearErrores();
  return esquema;
}

const std::vector<EsquemaTabla>& EsquemasTrabajoRestantes() {
  // The errores layout is built again here, so this entry is equal to EsquemaErrores() but is a
  // separate object.
  static const std::vector<EsquemaTabla> esquemas = {
      CrearStOcup(),
      CrearConex(),
      CrearErrores(),
      CrearAsigProf(),
      CrearSoluc(),
      CrearListaSesiones("SinColoc"),
      CrearListaSesiones("Coloc"),
      CrearListaSesiones("Fijas"),
      CrearListaSesiones("Marcadas"),
      CrearListaSesiones("Reasig"),
      CrearListaSesiones("noprohib"),
      CrearListaSesiones("noprefer"),
      CrearListaSesiones("noalter"),
      CrearInfoProf(),
      CrearProfDisp(),
      CrearTextoCel(),
      CrearDepart(),
      CrearAsigDepart(),
      CrearInciden(),
  };
  return esquemas;
}

const std::vector<EsquemaTabla>& EsquemasTrabajo() {
  // The lambda fills the list once, which lets the finished vector be constant.
  static const std::vector<EsquemaTabla> esquemas = [] {
    // The "temp" tables are copies of their originals under another name, so a field added to the
    // asig layout also reaches asigtemp.
    std::vector<EsquemaTabla> todas = {
        EsquemaNomAsg(),
        EsquemaAsig(),
        ConNombre(EsquemaAsig(), "asigtemp"),
        EsquemaProf(),
        ConNombre(EsquemaProf(), "proftemp"),
        EsquemaGrup(),
        ConNombre(EsquemaGrup(), "gruptemp"),
        EsquemaAula(),
        ConNombre(EsquemaAula(), "aulatemp"),
    };
    // The 19 remaining layouts follow the nine above, giving 28 work tables.
    for (const EsquemaTabla& esquema : EsquemasTrabajoRestantes()) todas.push_back(esquema);
    return todas;
  }();
  return esquemas;
}

const EsquemaTabla& EsquemaAsigImportacion() {
  static const EsquemaTabla esquema = CrearAsigImportacion();
  return esquema;
}

// The day columns are memos, so a cell's text isn't held to a fixed width; the row number N is the
// sole index.
const EsquemaTabla& EsquemaHorarioAsig() {
  static const EsquemaTabla esquema{"horarioasig",
                                    {S("N"), C("Hora", 30), M("Dia1"), M("Dia2"), M("Dia3"),
                                     M("Dia4"), M("Dia5"), M("Dia6"), M("Dia7")},
                                    Ascendentes({"N"})};
  return esquema;
}

// Depart and asigdepart also name work tables with other fields, so these layouts must not be
// mixed with those of EsquemasTrabajo.
const std::vector<EsquemaTabla>& EsquemasDepartamentos() {
  static const std::vector<EsquemaTabla> esquemas = [] {
    EsquemaTabla depart{"Depart", {C("DEPART", 40), S("NDIAS"), S("NHORAS"), S("USARMH")}, {}};
    // HORA1 to HORA20 bring the four fields above to 24.
    for (int h = 1; h <= 20; ++h)
      depart.campos.push_back({"HORA" + std::to_string(h), TipoCampo::Caracter, 20});
    return std::vector<EsquemaTabla>{
        depart,
        {"Profe",
         {C("NOMBRE", 40), C("ABREV", 4), F("THORAS"), C("DEPART", 40), C("CUAD1", 200),
          C("CUAD2", 200)},
         Ascendentes({"NOMBRE", "ABREV"})},
        {"asigdepart",
         {C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3), S("NGRUPOS"), F("NHORAS"),
          S("NGRUPOSUSADOS"), F("THORAS")},
         Ascendentes({"ASIGTEXT"})},
        {"asigdeprof",
         {C("PROF", 4), C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3),
          S("NGRUPOSPROF"), F("THORASPROF"), S("NGRUPOSSIN")},
         Ascendentes({"PROF", "ASIGTEXT"})},
    };
  }();
  return esquemas;
}

// Narrower than NomAsg: ABREV has 4 characters instead of 10, ABREV8 has 8 instead of 10 and
// NOMBRE 40 instead of 80, so a value that fits there may not fit here.
const EsquemaTabla& EsquemaNomAsgPl() {
  static const EsquemaTabla esquema{
      "NomAsgpl",
      {S("N"), C("ABREV", 4), C("ABREV8", 8), C("NOMBRE", 40), S("POND"), C("COLORFUENT", 10),
       C("COLORFONDO", 10), S("ESTILOFOND")},
      Ascendentes({"N", "ABREV", "ABREV8", "NOMBRE"})};
  return esquema;
}

const EsquemaTabla& EsquemaNivCurPl() {
  // NIVCUR is as wide as NIVEL and CURSO together, 5+3 = 8.
  static const EsquemaTabla esquema{
      "NivCurPl", {C("NIVCUR", 8), C("NIVEL", 5), C("CURSO", 3)}, Ascendentes({"NIVCUR"})};
  return esquema;
}

const EsquemaTabla& EsquemaAsigCurPl() {
  // NIVCUR has the same width as in NivCurPl, so a value from one table fits the other. N is
  // 32-bit here.
  static const EsquemaTabla esquema{
      "AsigCurPl",
      {I("N"), C("NIVCUR", 8), C("ABREV", 4), C("BLOQUE", 1), C("NHORAS", 3), C("SESIONES", 28)},
      Ascendentes({"ABREV", "NIVCUR", "N", "BLOQUE", "NHORAS", "SESIONES"})};
  return esquema;
}

// The description holds the generation wizard's longest profile name.
const EsquemaTabla& EsquemaConfGen() {
  static const EsquemaTabla esquema{
      "confgen",
      {C("DESCRIP", 200), S("HUECOS"), S("PROHIB"), S("PREFER"), S("PONDER"), S("ALTER")},
      {}};
  return esquema;
}

// The match is exact, including letter case, and an absent field gives null. The pointer refers
// into `esquema`, so it is valid while that layout exists and its field list is unchanged; don't
// pass a temporary.
const CampoEsquema* BuscarCampo(const EsquemaTabla& esquema, const std::string& nombre) {
  for (const CampoEsquema& campo : esquema.campos)
    if (campo.nombre == nombre) return &campo;
  return nullptr;
}

}  // namespace zel
