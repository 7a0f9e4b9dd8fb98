#pragma once
// The list reports the data view prints: the table behind its current page
// or its focused errors list ("FormListas"), the preference summary
// ("FormListasb") and the cross table ("FormListasc"), registered as the view's targets of the
// print command.

class TMarcoDatos;

void RegistrarListadosMarco(TMarcoDatos& marco);
