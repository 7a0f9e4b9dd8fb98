#pragma once
// The data view brought in line with the language file and the open
// document's options in one pass: the grid titles of every page (in the
// language's words), the pages, columns and commands the options show or
// hide, and the texts of the grid kit's own dialogs. It runs when the view is
// built, when its page control takes the focus and after a section of the
// language file is saved.

class TMarcoDatos;

void TraducirMarcoDatos(TMarcoDatos& marco);
