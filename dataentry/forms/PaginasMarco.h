#pragma once
// The pages plugged into the data view as it is built (see PaginaEnchufada.h).

class TMarcoDatos;

void EnchufarPaginas(TMarcoDatos& marco);
