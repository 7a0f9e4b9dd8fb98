/*
 * Fills the data view in one call, passing the same frame to the plug-in function of each page and
 * then to two registrations.
 */
#include "dataentry/forms/PaginasMarco.h"

#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/ListadosMarco.h"
#include "dataentry/forms/PaginaAsigProf.h"
#include "dataentry/forms/PaginaAula.h"
#include "dataentry/forms/PaginaConex.h"
#include "dataentry/forms/PaginaGrup.h"
#include "dataentry/forms/PaginaNomAsg.h"
#include "dataentry/forms/PaginaPGA.h"
#include "dataentry/forms/PaginaProf.h"
#include "dataentry/forms/PaginaResPref.h"
#include "dataentry/forms/PanelPrefMarco.h"

// One line per page; the tabs of pages not listed keep their placeholder.
void EnchufarPaginas(TMarcoDatos& marco) {
  EnchufarPaginaNomAsg(marco);
  EnchufarPaginaProf(marco);
  EnchufarPaginaGrup(marco);
  EnchufarPaginaAula(marco);
  EnchufarPaginaPGA(marco);
  EnchufarPaginaAsig(marco);
  EnchufarPaginaAsigProf(marco);
  EnchufarPaginaConex(marco);
  EnchufarPaginaResPref(marco);
  // The last two calls add no page from here: this one registers the "MostrarPanelPref" command,
  // which keeps a reference to the frame.
  RegistrarComandosPref(marco);
  RegistrarListadosMarco(marco);
}
