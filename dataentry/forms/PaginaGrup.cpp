/*
 * Supplies the data that turns the shared TPaginaEntidades into the groups page, and plugs that
 * page into the frame. All behaviour stays in the base class.
 */
#include "dataentry/forms/PaginaGrup.h"

#include "dataentry/forms/MarcoDatos.h"

namespace {

// The values are matched to DescripcionPagina by position, so their order must follow the struct.
// The abbreviation and number box names given after the list must repeat names from it, or Caja
// finds nothing.
DescripcionPagina DescripcionGrupos() {
  using Tipo = CampoFicha::Tipo;
  // Accented letters are Windows-1252 escapes. "A\xF1" is split from "adir" because a and d are
  // hex digits and would be read as part of the escape.
  return {zel::ClaseEntidad::Grupo,
          "PaginaGrup",
          "DataSourceGrup",
          "DBGridAsigGrup",
          "wwDBNavigator2",
          {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupo siguiente",
           "Avanzar 10 grupos", "\xDAltimo grupo", "Insertar nuevo grupo", "Borrar grupo",
           "Marcar grupo actual", "Ir a grupo marcado", "Buscar grupo"},
          {{"Abreviatura:", "wwDBEditAbrevGrup", "ABREV"},
           {"N\xFAmero:", "wwDBEditNumGrup", "N"},
           {"Turno:", "wwDBEditTurnoGrup", "TURNO"},
           {"Nivel:", "wwDBEditNivelGrup", "NIVEL"},
           {"Curso:", "wwDBEditCursoGrup", "CURSO"},
           {"Grupo:", "wwDBEditGrupoGrup", "GRUPO"},
           {"N\xBA de alumnos:", "wwDBEditNumAlumGrup", "MAXALUM"},
           {"Descripci\xF3n:", "wwDBEditDescripGrup", "DESCRIP"},
           {"Tutor:", "wwDBLookupComboDlgProfes4", "TUTOR", Tipo::Tutor}},
          "wwDBEditAbrevGrup",
          "wwDBEditNumGrup",
          {{"BNumGrup", "N\xFAmero", 1}, {"BAbrevGrup", "Abrev.", 2}, {"BGrupGrup", "Grupo", 3}},
          "BAnadirGrupo",
          "A\xF1"
          "adir Grupo (desde plantilla)",
          "wwSearchDialogGrup",
          "Buscar grupo",
          {{"ABREV", "Abrev.", 10},
           {"TURNO", "Turno", 2},
           {"NIVEL", "Nivel", 5},
           {"CURSO", "Curso", 3},
           {"GRUPO", "Grupo", 2}}};
}

}  // namespace

TPaginaGrup::TPaginaGrup(TMarcoDatos& marco) : TPaginaEntidades(marco, DescripcionGrupos()) {}

void EnchufarPaginaGrup(TMarcoDatos& marco) {
  // The frame owns the page from here on.
  marco.EnchufarPagina(zel::PaginaMarco::Grupos, new TPaginaGrup(marco));
}
