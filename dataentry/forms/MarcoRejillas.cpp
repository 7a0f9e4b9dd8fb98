/*
 * Commits whichever page PaginaActual() reports, through the free function
 * zel::GrabarPaginaActual.
 */
#include "dataentry/forms/MarcoRejillas.h"

#include "dataentry/NucleoMarco.h"

namespace zel {

// Without zel:: the name would find this member, not the free function.
void MarcoRejillas::GrabarPaginaActual() { zel::GrabarPaginaActual(PaginaActual()); }

}  // namespace zel
