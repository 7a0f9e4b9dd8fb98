#pragma once
// The comments page of a solution view: the private comment on the whole
// solution and the note of a timetable, as the memos show them and as the
// model keeps them (Windows-1252 bytes; line breaks "\r\n" in the model,
// "\n" in the memos). The document saves both with the solution.

#include <string>

#include "model/Modelo.h"

namespace zel {

// Reads every note once, which also tidies the note store (notes of no
// entity cleared, one note per entity).
void OrdenarNotas();

// The solution comment for the memo, a trailing empty line removed.
std::string ComentarioParaMemo();
// The note of record `indice` of `entidades` for the memo (empty when it has
// none), a trailing empty line removed.
std::string NotaParaMemo(const HorarioEntidad* entidades, int indice);

// Stores the comment (at most MAX_CAR_COMENTARIOS bytes) and the note (at
// most TAM_NOTA - 1 bytes) for every record of `entidades` whose
// abbreviation matches `patron` (cut to 10 characters; case-sensitive
// wildcards of CoincideComodin). An empty note stores nothing. Returns
// whether the comment or some note changed.
bool GuardarComentarios(const std::string& comentario, const std::string& nota,
                        const std::string& patron, const HorarioEntidad* entidades);

}  // namespace zel
