#pragma once
// Plugs the assignment-lines page into the data view: the page in its tab,
// bound to the frame's grids and commands, its grid's pop-up menu the
// frame's edit menu, and the errors list's jump for the assignment lines
// ("ASIG"), which drops the page's filters first when another page was
// shown.

class TMarcoDatos;

namespace zel {
class PaginaAsig;
}

void EnchufarPaginaAsig(TMarcoDatos& marco);

// The frame's assignment page, or null while its tab holds a placeholder.
zel::PaginaAsig* PaginaAsigDe(const TMarcoDatos& marco);
