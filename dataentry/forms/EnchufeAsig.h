#pragma once
// Plugs the assignment-lines page into the data view: the page in its tab,
// bound to the frame's grids and commands, its grid's pop-up menu the
// frame's edit menu, and the errors list's jump for the assignment lines
// ("ASIG"), which drops the page's filters first when another page was
// shown.

class TMarcoDatos;

class TPaginaAsig;

void EnchufarPaginaAsig(TMarcoDatos& marco);

// The frame's assignment page, or null while its tab holds a placeholder.
TPaginaAsig* PaginaAsigDe(const TMarcoDatos& marco);
