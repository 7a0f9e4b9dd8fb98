/*
 * Sets the HelpContext property on the pages of a solution view, found by object name in a fixed
 * table.
 */
#include "solutions/forms/ContextosAyudaSoluc.h"

#include <QWidget>

namespace zel {
namespace {

struct ContextoPagina {
  const char* pagina;
  int contexto;
};

constexpr ContextoPagina kContextos[] = {
    {"TabProfe", 1052},      {"TabGrupo", 1053},     {"TabAula", 1054},
    {"TabProfes", 1055},     {"TabGrupos", 1056},    {"TabAulas", 1057},
    {"TabSinColocar", 1058}, {"TabColocadas", 1100}, {"PageControlOtros", 4042},
};

}  // namespace

void PonerContextosAyudaSoluc(QWidget& vista) {
  for (const ContextoPagina& c : kContextos)
    if (auto* pagina = vista.findChild<QWidget*>(c.pagina))
      pagina->setProperty("HelpContext", c.contexto);
}

}  // namespace zel
