/*
 * Builds the default field declarations of the data tables and keeps one changeable copy of them
 * for the whole program. Defectos assembles the list with the chained builder Tabla, whose con and
 * en apply small functions (mascara, dialogo, combo, casilla, giro) to a field just added or found
 * by name. CamposDeclarados runs Defectos on its first call and afterwards hands out the same
 * vector, so changes made through the lookups last until RestablecerCamposDeclarados rebuilds it.
 * Within a table, fields keep the order in which they were declared.
 */
#include "storage/CamposDeclarados.h"

#include <functional>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

// A small builder so that each table reads as its list of fields.
class Tabla {
 public:
  explicit Tabla(std::string nombre) { t_.tabla = std::move(nombre); }
  // Appends a visible field with the plain text editor and returns the builder for chaining. Names
  // are not checked for duplicates, and later searches by name stop at the first match.
  Tabla& campo(std::string nombre, std::string etiqueta = {}) {
    CampoDeclarado c;
    c.campo = std::move(nombre);
    c.etiqueta = std::move(etiqueta);
    t_.campos.push_back(std::move(c));
    return *this;
  }
  // Adds a new hidden field; it does not hide one declared earlier. A con that follows applies to
  // this hidden field.
  Tabla& oculto(std::string nombre, std::string etiqueta = {}) {
    campo(std::move(nombre), std::move(etiqueta));
    t_.campos.back().oculto = true;
    return *this;
  }
  // Changes the last field, or the named one.
  Tabla& con(const std::function<void(CampoDeclarado&)>& cambio) {
    // Needs at least one declared field, since back() on an empty vector is undefined.
    cambio(t_.campos.back());
    return *this;
  }
  // The name must match exactly, including case. A name not yet declared is appended as a visible,
  // untitled field and then changed, so a misspelt name adds a column instead of failing.
  Tabla& en(const std::string& nombre, const std::function<void(CampoDeclarado&)>& cambio) {
    for (CampoDeclarado& c : t_.campos)
      if (c.campo == nombre) {
        cambio(c);
        return *this;
      }
    campo(nombre);
    cambio(t_.campos.back());
    return *this;
  }
  // Moves the table out, so the builder must not be used afterwards.
  TablaDeclarada fin() { return std::move(t_); }

 private:
  TablaDeclarada t_;
};

// This and the next four helpers capture their arguments by value, because the function they
// return runs after those parameters are gone. This one sets just the mask and leaves the editor
// kind as it was.
std::function<void(CampoDeclarado&)> mascara(std::string m) {
  return [m](CampoDeclarado& c) { c.mascara = m; };
}
std::function<void(CampoDeclarado&)> dialogo(std::string control) {
  return [control](CampoDeclarado& c) {
    c.editor = EditorCampo::BusquedaDialogo;
    c.control = control;
  };
}
// The items are copied into the field, so later changes to the caller's list do not reach it.
std::function<void(CampoDeclarado&)> combo(std::string control, std::vector<std::string> items) {
  return [control, items](CampoDeclarado& c) {
    c.editor = EditorCampo::ComboFijo;
    c.control = control;
    c.elementos = items;
  };
}
// The two texts are the values stored for ticked and unticked; they differ between tables, "1" and
// "0" in TablaNomAsg but "True" and "False" in TablaAsigDepart.
std::function<void(CampoDeclarado&)> casilla(std::string si, std::string no) {
  return [si, no](CampoDeclarado& c) {
    c.editor = EditorCampo::Casilla;
    c.marcado = si;
    c.desmarcado = no;
  };
}
std::function<void(CampoDeclarado&)> giro(std::string control) {
  return [control](CampoDeclarado& c) {
    c.editor = EditorCampo::Giro;
    c.control = control;
  };
}

// The one-half sign as a single Windows-1252 byte, joined into the masks below. For example,
// kHoras becomes *3[#,½], and kSesCon is kSesiones with the two parentheses added to its choices.
const char* const kMedia = "\xBD";
const std::string kHoras = std::string("*3[#,") + kMedia + "]";
const std::string kSesiones = std::string("*14[#,") + kMedia + ",.]";
const std::string kSesCon = std::string("*14[#,(,),") + kMedia + ",.]";
const std::string kNum = "#[#][#]";

// The editors of the line tables' entity columns.
void EditoresLinea(Tabla& t) {
  // These calls find columns by name, so the table must have declared them first; otherwise they
  // would be appended at the end as visible columns.
  t.en("ASIG", dialogo("wwDBLookupComboDlgNomAsg"))
      .en("GRUP", dialogo("wwDBLookupComboDlgGrupos"))
      .en("PROF", dialogo("wwDBLookupComboDlgProfes"))
      .en("NIVELCON", combo("wwDBComboBoxNivelCon", ElementosNivelCon()))
      .en("TIPO", combo("wwDBComboTipoHora", ElementosTipoHora()))
      .en("ACTIV", dialogo("wwDBLookupComboDlgNomActiv"));
  // Field and control share the index: AULA0 gets the control ending in Aulas00, and AULA4 the one
  // ending in Aulas04.
  for (int i = 0; i < 5; ++i)
    t.en("AULA" + std::to_string(i), dialogo("wwDBLookupComboDlgAulas0" + std::to_string(i)));
  t.en("NALUM", mascara(kNum))
      .en("NCON", mascara(kNum))
      .en("NHORAS", mascara(kHoras))
      .en("SESI", mascara(kSesiones))
      .en("SESICON", mascara(kSesCon));
}

// Builds both line tables from one list, so they share fields and visible column order. The flag
// changes the table name, some titles, the order of the hidden fields and the mask of NCONFLEX.
TablaDeclarada Asig(bool estruct) {
  Tabla t(estruct ? "TablaAsig"
                    "Estruct"
                  : "TablaAsig");
  // An empty title makes the grid show the field's own name, here "N".
  t.campo("N", estruct ? "N\xBA" : "")
      .campo("ASIG", estruct ? "Asig" : "Asig.")
      .campo("GRUP", "Grupo")
      .campo("PROF", "Prof.");
  // Field names count from 0 and titles from 1, so AULA0 is headed "Aula1" and AULA4 "Aula5".
  for (int i = 0; i < 5; ++i) t.campo("AULA" + std::to_string(i), "Aula" + std::to_string(i + 1));
  t.campo("ACTIV", "Activ.")
      .campo("EDIFICIO", "Edif")
      .campo("NALUM",
             "N\xBA~"
             "Alum")
      .campo("NHORAS", "N\xBA~Hor")
      .campo("SESI", "Sesiones")
      .campo("TIPO", estruct ? "Tip" : "Tipo~Hora")
      .campo("NCON", estruct ? "N\xBA~"
                               "Conex"
                             : "N\xBA~"
                               "Con")
      .campo("SESICON", "Sesiones~Conexi\xF3n")
      .campo("NCONFLEX",
             "N\xBA~"
             "CFlex")
      .campo("NIVELCON", "Nivel~CFlex");
  if (estruct) {
    t.oculto("N2").oculto("PREF", "Preferencias").oculto("ID");
    t.oculto("PROFN").oculto("GRUPN").oculto("AULAN").oculto("CUAD1").oculto("CUAD2");
  } else {
    t.oculto("AULAN").oculto("N2").oculto("ID").oculto("PREF");
    t.oculto("PROFN").oculto("GRUPN").oculto("CUAD1").oculto("CUAD2");
    t.en("NCONFLEX", mascara(kNum));
  }
  // Comes last because the columns it looks up must already exist.
  EditoresLinea(t);
  return t.fin();
}

// Sets its masks field by field instead of calling EditoresLinea, which would append ACTIV and
// AULA1 to AULA4, absent here, as visible columns. Its entity columns also keep the plain text
// editor.
TablaDeclarada AsigEditSes() {
  Tabla t("TablaAsigEditSes");
  t.campo("ASIG", "Asig")
      .campo("GRUP", "Grupo")
      .campo("PROF", "Prof.")
      .campo("AULA0", "Aula")
      .campo("EDIFICIO", "Edif")
      .campo("NALUM",
             "N\xBA~"
             "Alum")
      .con(mascara(kNum))
      .campo("NHORAS", "N\xBA~Hor")
      .con(mascara(kHoras))
      .campo("SESI", "Sesiones")
      .con(mascara(kSesiones))
      .campo("TIPO", "Tip")
      .campo("NCON",
             "N\xBA~"
             "Conex")
      .con(mascara(kNum))
      .campo("SESICON", "Sesiones~Conexi\xF3n")
      .con(mascara(kSesCon))
      .campo("NCONFLEX",
             "N\xBA~"
             "ConFlex")
      .campo("NIVELCON", "Nivel~ConFlex")
      .con(mascara("{ ,#}"))
      .oculto("N")
      .oculto("PREF", "Preferencias")
      .oculto("ID");
  return t.fin();
}

// The eight session lists share one list of fields; two of them title a few
// columns their own way.
TablaDeclarada ListaSesiones(const std::string& tabla) {
  // Any name other than these two takes the last choice in the titles below. PROFR, for instance,
  // is "Prof~Reasig" in TablaColocadas and "Prof.~Reasig" in TablaFijas.
  const bool sin = tabla == "TablaSinColocar";
  const bool col = tabla == "TablaColocadas";
  Tabla t(tabla);
  // The DIAHORA title is split after \xED because a hex escape takes in every hex digit that
  // follows; joined, the "a" would become part of the escape.
  t.campo("NUM", col ? "Num" : "N\xBA")
      .campo("ASIG", "Asig")
      .con(dialogo("wwDBLookupComboDlgNomAsg"))
      .campo("PROF", "Prof")
      .campo("PROFR", sin || col ? "Prof~Reasig" : "Prof.~Reasig")
      .campo("GRUP", col ? "Grup" : "Grupo")
      .campo("GRUPR", sin   ? "Grupo~Reasig"
                      : col ? "Grup~Reasig"
                            : "Grupo.~Reasig")
      .campo("AULA", "Aula")
      .campo("AULAR", sin || col ? "Aula~Reasig" : "Aula.~Reasig")
      .campo("SESION", col ? "Sesion" : "Sesi\xF3n")
      .campo("TIPO", "Tipo")
      .campo("CON", col ? "Conex" : "Conexi\xF3n")
      .campo("CONFLEX", sin   ? "Conexi\xF3n~"
                                "flexible"
                        : col ? "Conex~Flex"
                              : "Conexi\xF3n.~"
                                "flexible")
      .campo("NIVELCON", sin   ? "Nivel~Conexi\xF3n"
                         : col ? "Nivel~Conex"
                               : "Nivel.~Conexi\xF3n")
      .campo("DIAHORA", col ? "D\xED"
                              "a-Hora"
                            : "D\xED"
                              "a (hora)")
      .oculto("POSICION");
  return t.fin();
}

// Declares the same eight fields in the same order for both tables; with lista set, all but ABREV
// and NOMBRE are hidden.
TablaDeclarada NomAsgPl(const std::string& tabla, bool lista) {
  Tabla t(tabla);
  for (const char* c :
       {"N", "ABREV", "ABREV8", "NOMBRE", "POND", "COLORFUENT", "COLORFONDO", "ESTILOFOND"}) {
    const std::string nombre = c;
    if (lista && nombre != "ABREV" && nombre != "NOMBRE") {
      t.oculto(nombre);
    } else {
      t.campo(nombre);
    }
  }
  // POND already exists, so it gets the spin box and keeps its hidden flag.
  t.en("POND", giro("wwDBSpinEditPond"));
  return t.fin();
}

// Builds a fresh list on each call. Table names must stay unique without regard to case, because
// CamposDe returns the first match.
std::vector<TablaDeclarada> Defectos() {
  std::vector<TablaDeclarada> d;
  d.push_back(Tabla("TablaNomAsg")
                  .campo("N", "N\xBA")
                  .campo("ABREV", "Abrev")
                  .campo("ABREV8", "Abrev. larga")
                  .campo("NOMBRE", "Nombre")
                  .campo("POND", "Pond")
                  .con(giro("wwDBSpinEditPond"))
                  .oculto("COLORFUENT")
                  .oculto("COLORFONDO")
                  .oculto("ESTILOFOND")
                  .campo("N2")
                  .campo("ID")
                  .campo("ACTIV")
                  .con(casilla("1", "0"))
                  .fin());
  d.push_back(Asig(false));
  d.push_back(Asig(true));
  d.push_back(AsigEditSes());
  for (const char* lista : {"TablaSinColocar", "TablaFijas", "TablaMarcadas", "TablaReasig",
                            "TablaColocadas", "TablaNoPref", "TablaNoProhib", "TablaNoAlter"})
    d.push_back(ListaSesiones(lista));
  d.push_back(Tabla("TablaInfoProf")
                  .campo("NUM", "Num")
                  .campo("PROF", "Prof")
                  .campo("NOMPROF", "Nombre")
                  .campo("PUESTAS", "Puestas")
                  .campo("SINPONER", "Sin~Poner")
                  .campo("HUECOS", "Huecos")
                  .campo("PERMANEN", "Permanencia")
                  .campo("HDISPEXT", "Horas~Disponibles")
                  .campo("MAXMIN", "Max/Min")
                  .fin());
  // A named builder is needed here because the day columns are added in a loop, which a single
  // chain cannot hold.
  Tabla disp("TablaProfDisp");
  disp.campo("NUM", "Num").campo("PROF", "Prof").campo("NOMPROF", "Nombre");
  // Seven day letters by 20 hours give 140 untitled fields, L1 to L20 first and D1 to D20 last,
  // after the three titled ones.
  for (const char* dia : {"L", "M", "X", "J", "V", "S", "D"})
    for (int h = 1; h <= 20; ++h) disp.campo(dia + std::to_string(h));
  d.push_back(disp.fin());
  d.push_back(Tabla("TablaProfTemp")
                  .campo("ABREV", "Abrev.")
                  .campo("NOMBRE", "Nombre")
                  .campo("DEPART", "Departamento")
                  .con([](CampoDeclarado& c) {
                    // Set by hand because no helper covers the drop-down list editor.
                    c.editor = EditorCampo::BusquedaLista;
                    c.control = "wwDBLookupDepartProf2";
                  })
                  .campo("MAXHDIA",
                         "Max~Horas D\xED"
                         "a")
                  .campo("MINHDIA",
                         "Min~Horas D\xED"
                         "a")
                  .oculto("PREF")
                  .oculto("CUAD1")
                  .oculto("CUAD2")
                  .oculto("N")
                  .oculto("ID")
                  .fin());
  d.push_back(Tabla("TablaAulaTemp")
                  .campo("ABREV", "Abrev.")
                  .campo("NOMBRE", "Nombre")
                  .campo("MAXALUM", "Max~Alumnos")
                  .campo("EDIFICIO", "Edif")
                  .oculto("PREF")
                  .oculto("CUAD1")
                  .oculto("CUAD2")
                  .oculto("N")
                  .fin());
  // No titles are given, so the grid heads these columns with the field names.
  d.push_back(Tabla("TablaGrupTemp")
                  .campo("ABREV")
                  .campo("TURNO")
                  .campo("NIVEL")
                  .campo("CURSO")
                  .campo("GRUPO")
                  .campo("MAXALUM")
                  .fin());
  Tabla temp("TablaAsigTemp");
  // SESI receives two changes in a row: its mask, then a control name. Its editor kind stays plain
  // text.
  temp.campo("ASIG", "Asig")
      .con(dialogo("wwDBLookupComboDlgNomAsg"))
      .campo("PROF", "Prof")
      .con(dialogo("wwDBLookupComboDlgProfes"))
      .campo("NHORAS", "n\xBA Horas")
      .con(mascara(kHoras))
      .campo("SESI", "Sesiones")
      .con(mascara(kSesiones))
      .con([](CampoDeclarado& c) { c.control = "wwDBEditSesiones"; });
  // These must be declared before the en calls below. In the other order en would add GRUP as a
  // visible field, and this loop would then add a second, hidden one.
  for (const char* c : {"N", "GRUP", "NALUM", "TIPO", "NCON", "SESICON", "NCONFLEX", "NIVELCON",
                        "EDIFICIO", "PREF", "AULA0"})
    temp.oculto(c);
  temp.en("GRUP", dialogo("wwDBLookupComboDlgGrupos"))
      .en("NALUM", mascara(kNum))
      .en("NCON", mascara(kNum))
      .en("SESICON", mascara(kSesCon))
      .en("NIVELCON", mascara("{ ,#}"));
  d.push_back(temp.fin());
  Tabla asigProf("TablaAsigProf");
  asigProf.campo("ASIG").con(dialogo("wwDBLookupComboDlgNomAsg"));
  // PR1 to PR10 share a single pick-list control.
  for (int i = 1; i <= 10; ++i)
    asigProf.campo("PR" + std::to_string(i)).con(dialogo("wwDBLookupComboDlgProfes2"));
  d.push_back(asigProf.fin());
  Tabla depart("TablaAsigDepart");
  depart.campo("MARCA")
      .con(casilla("True", "False"))
      .campo("PROFINDET")
      .con(casilla("True", "False"))
      .campo("ASIG")
      .con(dialogo("wwDBLookupComboDlgNomAsg2"))
      .campo("TIPO")
      .con(combo("wwDBComboBoxTipoHora3", ElementosTipoHora()));
  // The ten teacher columns again share one control, but not the one TablaAsigProf uses.
  for (int i = 1; i <= 10; ++i)
    depart.campo("PR" + std::to_string(i)).con(dialogo("wwDBLookupComboDlgProfes3"));
  d.push_back(depart.fin());
  for (const char* t : {"TablaConex", "TablaSoluc"})
    d.push_back(Tabla(t).campo("ASIG").con(dialogo("wwDBLookupComboDlgNomAsg")).fin());
  d.push_back(NomAsgPl("TablaNomAsgPl", false));
  // TablaAsigCurPl looks up its names in this table, so the table name and the fields ABREV and
  // NOMBRE must match the texts given there.
  d.push_back(NomAsgPl("TablaNomAsgPlList", true));
  d.push_back(
      Tabla("TablaNivCurPl").campo("NIVCUR", "Nivel/Curso").campo("NIVEL").campo("CURSO").fin());
  // BLOQUE reuses the control name of the line tables' TIPO combo but brings its own items, C and
  // O.
  d.push_back(Tabla("TablaAsigCurPl")
                  .campo("N")
                  .campo("NOMBRE", "Nombre")
                  .con([](CampoDeclarado& c) {
                    // NOMBRE is a lookup: this row's ABREV is sought in the ABREV column of
                    // TablaNomAsgPlList, and the NOMBRE found there is shown. The key field is
                    // itself hidden in this table.
                    c.busquedaTabla = "TablaNomAsgPlList";
                    c.busquedaClave = "ABREV";
                    c.busquedaResultado = "NOMBRE";
                    c.campoClave = "ABREV";
                  })
                  .oculto("ABREV", "Abrev")
                  .con(dialogo("wwDBLookupComboDlgNomAsg"))
                  .oculto("NIVCUR")
                  .oculto("BLOQUE")
                  .con(combo("wwDBComboTipoHora", {"C", "O"}))
                  .oculto("NHORAS")
                  .con(mascara(kHoras))
                  .oculto("SESIONES")
                  .con(mascara(kSesiones))
                  .con([](CampoDeclarado& c) { c.control = "wwDBEditSesiones"; })
                  .fin());
  return d;
}

}  // namespace

// The blank choice is one space here, whereas ElementosNivelCon uses an empty text, so code
// comparing stored values must not treat the two alike.
const std::vector<std::string>& ElementosTipoHora() {
  static const std::vector<std::string> elementos = {" ", "G", "B"};
  return elementos;
}

// Holds 21 items, the empty one first, so the position equals the level: item 7 is "7".
const std::vector<std::string>& ElementosNivelCon() {
  static const std::vector<std::string> elementos = [] {
    std::vector<std::string> e = {""};
    for (int i = 1; i <= 20; ++i) e.push_back(std::to_string(i));
    return e;
  }();
  return elementos;
}

// Returns the live list, not a copy, so what a caller changes is seen by later lookups.
std::vector<TablaDeclarada>& CamposDeclarados() {
  static std::vector<TablaDeclarada> declarados = Defectos();
  return declarados;
}

// Replaces all the tables, which discards changes made at run time and leaves pointers obtained
// earlier from CamposDe or CampoDeclaradoDe dangling; look them up again afterwards.
void RestablecerCamposDeclarados() { CamposDeclarados() = Defectos(); }

// Ignores case, unlike the builder's en. The pointer leads into the shared vector, so adding or
// removing tables can invalidate it.
TablaDeclarada* CamposDe(const std::string& tabla) {
  for (TablaDeclarada& t : CamposDeclarados())
    if (cp1252::equalNoCase(t.tabla, tabla)) return &t;
  return nullptr;
}

// Null means that either the table or the field is undeclared; call CamposDe to tell the two
// apart.
CampoDeclarado* CampoDeclaradoDe(const std::string& tabla, const std::string& campo) {
  TablaDeclarada* t = CamposDe(tabla);
  if (!t) return nullptr;
  for (CampoDeclarado& c : t->campos)
    if (cp1252::equalNoCase(c.campo, campo)) return &c;
  return nullptr;
}

}  // namespace zel
