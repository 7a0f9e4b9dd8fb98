#pragma once
// The sample school's readable description turned into a model.
//
// The description is a UTF-8 text of sections ("[semana]", "[asignaturas]",
// "[aulas]", "[profesores]", "[grupos]", "[reparto]", "[lineas]") whose data
// lines hold fields separated by '|' ("[semana]" holds "clave = valor"
// lines); '#' starts a comment line. The file ejemplo.txt beside this header
// documents every field. Texts go into the model as Windows-1252 bytes.
//
// The same description always gives the same model: records take their
// indices in the order they are written, and nothing depends on the clock or
// on chance.

#include <string>

namespace zel {

// Empties the (allocated) model and fills it from the description: week,
// subject names, rooms, teachers, groups, teacher-subject lines and
// assignment lines; then builds keys and connections (AsignaClav) so that a
// fault in the connections is found here. Returns true, or false with
// `error` naming the line of the description at fault; the model is then
// incomplete.
bool CargarDescripcionEscuela(const std::string& descripcion, std::string& error);

// Runs the model's own data checks on the loaded school (without the
// optional warnings) and builds its session stack, all sessions unplaced, so
// that the document opens with its sessions listed. Returns false with
// `error` listing what the checks refuse.
bool PrepararEscuela(std::string& error);

}  // namespace zel
