/*
 * Builds the teachers page from a table of names, captions and field names that the shared entity
 * page turns into a form. To that it adds a list of the current teacher's assignment lines, placed
 * beside the fields. A change reaches TrasCambio, which lets the base class act and then refills
 * the list from the row TablaProf is on.
 */
#include "dataentry/forms/PaginaProf.h"

#include <QGridLayout>
#include <QListWidget>

#include "dataentry/CambioEntidad.h"
#include "dataentry/forms/MarcoDatos.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"

namespace {

DescripcionPagina DescripcionProfes() {
  using Tipo = CampoFicha::Tipo;
  // Accented letters are written as single-byte escapes. A literal is cut in two where the next
  // letter is a hex digit: in "d\xED" "a:" the a would otherwise be read as part of the escape.
  return {zel::ClaseEntidad::Profesor,
          "PaginaProf",
          "DataSourceProf",
          "DBGridAsigProf",
          "wwDBNavigator1",
          {"Ir a primer registro", "Ir 10 registros atr\xE1s", "Ir al registro anterior",
           "Ir a siguiente registro", "Ir 10 registros adelante", "Ir a \xFAltimo registro",
           "Insertar registro nuevo", "Borrar registro actual", "Marcar registro actual",
           "Ir a la marca", "Buscar en la tabla"},
          {{"Abreviatura:", "wwDBEditAbrevProf", "ABREV"},
           {"N\xFAmero:", "wwDBEditNumProf", "N"},
           {"Nombre:", "wwDBEditNomProf", "NOMBRE"},
           {"Max. horas d\xED"
            "a:",
            "wwDBEditMaxHProf", "MAXHDIA"},
           {"Min. horas d\xED"
            "a:",
            "wwDBEditMinHProf", "MINHDIA"},
           {"Departamento:", "wwDBLookupDepartProf", "DEPART", Tipo::Departamento}},
          "wwDBEditAbrevProf",
          "wwDBEditNumProf",
          {{"BNumProf", "N\xFAmero", 1},
           {"BAbrevProf", "Abrev.", 2},
           {"BNombreProf", "Nombre", 3},
           {"BDepartProf", "Depart.", 4}},
          "BAnadirProfes",
          "A\xF1"
          "adir profesores (en bloque)",
          "wwSearchDialogProf",
          "Buscar profesor",
          {{"ABREV", "Abrev.", 10}, {"NOMBRE", "Nombre", 30}}};
}

}  // namespace

TPaginaProf::TPaginaProf(TMarcoDatos& marco) : TPaginaEntidades(marco, DescripcionProfes()) {
  lista_ = new QListWidget(this);
  lista_->setObjectName("LBAsigProf");
  // The span is the row count at this moment, so it covers the rows the base constructor has
  // already laid out and none added later.
  Ficha().addWidget(lista_, 0, 4, Ficha().rowCount(), 1);
  Ficha().setColumnStretch(4, 1);
}

void TPaginaProf::ListarAsigDeProf() {
  // Cleared before the table is tested, so a closed or empty table leaves an empty list and not
  // the lines of the previous teacher.
  lista_->clear();
  zel::TablaDatos& tabla = zel::DataMod->TablaProf;
  if (!tabla.isOpen() || tabla.isEmpty()) return;
  for (const std::string& texto : zel::TextosAsigDeProf(tabla.fieldAsString("ABREV")))
    lista_->addItem(zel::cp1252::toUnicode(texto));
}

void TPaginaProf::TrasCambio() {
  TPaginaEntidades::TrasCambio();
  ListarAsigDeProf();
}

void EnchufarPaginaProf(TMarcoDatos& marco) {
  marco.EnchufarPagina(zel::PaginaMarco::Profes, new TPaginaProf(marco));
}
