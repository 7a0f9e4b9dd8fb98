#include "dataentry/forms/PaginasMarco.h"

#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/PaginaNomAsg.h"

// One line per page; the tabs of pages not listed keep their placeholder.
void EnchufarPaginas(TMarcoDatos& marco) {
  EnchufarPaginaNomAsg(marco);
  EnchufarPaginaAsig(marco);
}
