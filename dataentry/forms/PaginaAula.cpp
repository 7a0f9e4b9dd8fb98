/*
 * Describes the rooms page as one table of data: widget names, button hints, form fields with
 * their columns, order buttons and search columns. TPaginaEntidades receives that description
 * through the constructor, and no behaviour of its own is added here. EnchufarPaginaAula creates
 * the page and plugs it into the frame under Aulas.
 */
#include "dataentry/forms/PaginaAula.h"

#include "dataentry/forms/MarcoDatos.h"

namespace {

DescripcionPagina DescripcionAulas() {
  return {zel::ClaseEntidad::Aula,
          "PaginaAula",
          "DataSourceAula",
          "DBGridAsigAula",
          "wwDBNavigator3",
          {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente",
           "Avanzar 10 aulas", "\xDAltima aula", "Insertar nueva aula", "Borrar aula",
           "Marcar aula actual", "Ir a aula marcada", "Buscar aula"},
          {{"Abreviatura:", "wwDBEditAbrevAula", "ABREV"},
           {"N\xFAmero:", "wwDBEditNumAula", "N"},
           {"Nombre:", "wwDBEditNomAula", "NOMBRE"},
           {"Max. alumnos", "wwDBEditMaxAAula", "MAXALUM"},
           {"Edificio:", "wwDBEditEdif", "EDIFICIO"}},
          "wwDBEditAbrevAula",
          "wwDBEditNumAula",
          {{"BNumAula", "N\xFAmero", 1},
           {"BNomAula", "Nombre", 2},
           {"BAbrevAula", "Abrev.", 3},
           {"BEdifAula", "Edificio", 4}},
          "BAnadirAulas",
          "A\xF1"
          "adir aulas (en bloque)",
          "wwSearchDialogAula",
          "Buscar aula",
          {{"ABREV", "Abrev.", 10}, {"NOMBRE", "Nombre", 30}}};
}

}  // namespace

TPaginaAula::TPaginaAula(TMarcoDatos& marco) : TPaginaEntidades(marco, DescripcionAulas()) {}

void EnchufarPaginaAula(TMarcoDatos& marco) {
  marco.EnchufarPagina(zel::PaginaMarco::Aulas, new TPaginaAula(marco));
}
