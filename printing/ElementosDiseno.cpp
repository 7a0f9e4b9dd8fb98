/*
 * Holds the kinds of element a layout can place, in a cell or in the page header, and answers
 * questions about them: the number for a stored code, the code for a number, whether a view offers
 * a header kind and what sample text it shows. A kind's number is its position in its table plus
 * one, with 0 for none. Views 1 to 3 are the single timetables of a teacher, a group and a room,
 * and 4 to 6 cover all of each in the same order. The tables are constant and no other state is
 * kept.
 */
#include "printing/ElementosDiseno.h"

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "storage/NombreCentro.h"

namespace zel {

// Moving a row renumbers kinds. The code is what a layout record stores, so it must fit in four
// characters, and changing one turns items already stored under it into type 0.
const TipoElemento kTiposCelda[NUM_TIPOS_CELDA] = {
    {"Pref", "BPreferencias", "Preferencias", "PREF"},
    {"As4", "BAbrevAsig", "Asignatura (Abrev)", "ASIG"},
    {"As8", "BAbrevLargaAsig", "Asignatura (Abrev. larga)", "ASIGNAT"},
    {"As40", "BNombreAsig", "Asignatura (nombre)", "ASIGNATURA"},
    {"Pr4", "BAbrevProf", "Profesor (Abrev)", "PROF"},
    {"Pr40", "BNombreProf", "Profesor (Nombre)", "NOMBRE PROFESOR"},
    {"Dep", "BDepartamento", "Departamento", "DEPARTAMENTO"},
    {"Gr", "BGrupoInterno", "Grupo (Nombre interno)", "GRUPO"},
    {"Tur", "BTurno", "Turno", "TUR"},
    {"Niv", "BNivel", "Nivel", "NIV"},
    {"Cur", "BCurso", "Curso", "CUR"},
    {"Gru", "BGrupo", "Grupo", "GRU"},
    {"Au4", "BAbrevAula", "Aula (Abrev)", "AULA"},
    {"Au40", "BNombreAula", "Aula (Nombre)", "NOMBRE AULA"},
    {"Edif", "BEdificio", "Edificio", "EDIFICIO"},
    {"Con", "BConexion", "Conexi\xF3n", "CONEXION"},
    {"Hora", "BHoraInicio", "Hora de inicio", "HORA DE INICIO"},
    {"Dura", "BDuracion", "Duraci\xF3n de la sesi\xF3n", "DURACION DE LA SESION"},
    {"NAI", "BNumAlum", "N\xFAmero de alumnos", "NUMERO DE ALUMNOS"},
    {"DG", "BDescripGrup", "Descripci\xF3n del grupo", "DESCRIPCI\xD3N DEL GRUPO"},
    {"HorD", "BHora", "Hora", "HORA"},
};

// The switches below use these numbers directly (3 is "Tit", 4 "Pag", 10 "Tut"), so a change of
// order here must be made there too.
const TipoElemento kTiposPagina[NUM_TIPOS_PAGINA] = {
    {"ZTV", "", "", ""},
    {"Cen", "", "", ""},
    {"Tit", "BTitulo", "T\xEDtulo", "T\xEDtulo"},
    {"Pag", "BPagina", "P\xE1gina", "P\xE1gina"},
    {"Num", "BNumero", "N\xFAmero", "N\xFAmero"},
    {"Abr", "BAbrev", "Abreviatura", "Abrev"},
    {"Nom", "BNombre", "Nombre", "Nombre"},
    {"TNCG", "BTNCG", "Tur/Niv/Cur/Gru", "Tur/Niv/Cur/Gru"},
    {"Dep", "BDepartamento", "Departamento", "Departamento"},
    {"Tut", "BTutor", "Tutor", "Tutor"},
};

namespace {

// Case is ignored: "PREF" finds "Pref" and gives 1. A code not in the table, such as the "." of an
// empty slot, gives 0.
int Buscar(const TipoElemento* tabla, int n, std::string_view codigo) {
  for (int k = 0; k < n; ++k)
    if (cp1252::equalNoCase(codigo, tabla[k].Codigo)) return k + 1;
  return 0;
}

bool EsIndividual(int vista) { return vista >= 1 && vista <= 3; }

// The planner's term for the entities of a view.
std::string TerminoEntidad(int vista) {
  // Views 1 and 4 both give 0, 2 and 5 give 1, 3 and 6 give 2.
  switch ((vista - 1) % 3) {
    case 0:
      return NomProfesor;
    case 1:
      return NomGrupo;
    default:
      return NomAula;
  }
}

}  // namespace

int TipoCeldaDeCodigo(std::string_view codigo) {
  return Buscar(kTiposCelda, NUM_TIPOS_CELDA, codigo);
}

int TipoPaginaDeCodigo(std::string_view codigo) {
  return Buscar(kTiposPagina, NUM_TIPOS_PAGINA, codigo);
}

// The inverse of TipoCeldaDeCodigo: 8 gives "Gr", while 0 or a number past the table gives ".",
// which marks an empty slot in the record.
const char* CodigoDeTipoCelda(int tipo) {
  return tipo >= 1 && tipo <= NUM_TIPOS_CELDA ? kTiposCelda[tipo - 1].Codigo : ".";
}

const char* CodigoDeTipoPagina(int tipo) {
  return tipo >= 1 && tipo <= NUM_TIPOS_PAGINA ? kTiposPagina[tipo - 1].Codigo : ".";
}

VistaConf VistaConfDe(int vista) {
  switch (vista) {
    case 1:
      return VistaProf;
    case 3:
      return VistaAula;
    case 4:
      return VistaProfes;
    case 5:
      return VistaGrupos;
    case 6:
      return VistaAulas;
    // View 2 arrives here, as does a number outside 1 to 6.
    default:
      return VistaGrupo;
  }
}

bool BotonPaginaEnVista(int tipo, int vista) {
  // The title and the page number suit a page of either report; the kinds below describe one
  // entity, so the all-timetables views refuse them.
  if (tipo == 3 || tipo == 4) return true;
  if (!EsIndividual(vista)) return false;
  switch (tipo) {
    case 5:
    case 6:
    case 10:
      return true;
    case 7:
      return vista == 1 || vista == 3;
    case 8:
      return vista == 2;
    case 9:
      return vista == 1;
    // Types 1 and 2 end here: they have no button in a single-timetable view either, and their
    // button names in the table are empty.
    default:
      return false;
  }
}

// An empty result means the element has no text in that view.
std::string TextoElementoPagina(int tipo, int vista) {
  const bool individual = EsIndividual(vista);
  switch (tipo) {
    case 1:
      return kEtiquetaPrograma;
    case 2:
      return NombreCentro();
    case 3:
      // The separator tells the reports apart: " - " before the entity's term in a single
      // timetable, " x " in an all-timetables one.
      return std::string(NomHorario) + (individual ? " - " : " x ") + TerminoEntidad(vista);
    case 4:
      return "Pag: --";
    case 5:
      return individual ? Traducir("SNum", "N\xBA") + ": --" : "";
    case 6:
      return individual ? Traducir("SAbrev", "Abrev") : "";
    case 7:
      return vista == 1 || vista == 3 ? Traducir("SNombre", "Nombre") + " " + TerminoEntidad(vista)
                                      : "";
    case 8:
      return vista == 2 ? "Tur/Niv/Cur/Gru" : "";
    case 9:
      // The type tables use the same key with a text that has no colon; this lookup names its
      // section.
      return vista == 1 ? TraducirEnSeccion("SelecImprimir", "BDepartamento", "Departamento:") : "";
    case 10:
      return vista == 2 ? Traducir("STutor", "Tutor:") : "";
    default:
      return "";
  }
}

// Singular for views 1 to 3 and plural for 4 to 6, taken from the translations and not from the
// planner's terms that TerminoEntidad returns.
std::string TerminoVista(int vista) {
  switch (vista) {
    case 1:
      return Traducir("SProfe", "Profesor");
    case 2:
      return Traducir("SGrupo", "Grupo");
    case 3:
      return Traducir("SAula", "Aula");
    case 4:
      return Traducir("SProfes", "Profesores");
    case 5:
      return Traducir("SGrupos", "Grupos");
    case 6:
      return Traducir("SAulas", "Aulas");
    default:
      return "";
  }
}

}  // namespace zel
