#pragma once
// The data view brought in line with the language file and the open
// document's options in one pass: the grid titles of every page (in the
// language's words), the pages, columns and commands the options show or
// hide, and the texts of the grid kit's own dialogs. It runs when the view is
// built, when its page control takes the focus and after a section of the
// language file is saved.

#include <string>

class TMarcoDatos;

void TraducirMarcoDatos(TMarcoDatos& marco);

// The caption of the data view's pick list or search dialog named `nombre`
// ("wwSearchDialogProf") in the current language; `diseno` for one the
// translation leaves as designed. The pages that create a dialog when it is
// first needed caption it with this.
std::string TituloListaMarco(const std::string& nombre, const std::string& diseno);
