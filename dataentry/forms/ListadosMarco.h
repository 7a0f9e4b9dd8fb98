#pragma once
// The list reports the data view prints: the table behind its current page
// or its focused errors list ("FormListas"), the preference summary
// ("FormListasb"), the cross table ("FormListasc"), the teachers, groups or
// rooms of the current page with their lines ("FormEstructPr") and the
// connections with their lines ("FormConexPrint"), registered as the view's
// targets of the print command.

class TMarcoDatos;

void RegistrarListadosMarco(TMarcoDatos& marco);
