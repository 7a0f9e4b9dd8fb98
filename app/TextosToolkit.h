#pragma once
// The toolkit's own texts (the buttons of the question boxes, the file, colour
// and font dialogs, month names) in the language the planner chose. The
// system's Qt translations are used when one exists for the language: the
// language files are named by the planner, so the known names are mapped to
// the toolkit's language codes (Valencian reads the Catalan texts; Basque,
// Galician and any language the toolkit does not know read the Spanish
// ones, the program's own language).

#include <QString>
#include <string>

namespace zel {

// The toolkit's language code for the language file stem `idioma`, without
// regard to case ("Ingles" -> "en", "valencia" -> "ca", "Euskera" -> "es").
QString CodigoIdiomaToolkit(const std::string& idioma);

// Puts the toolkit's texts of `idioma` in force at once, in place of the
// ones loaded before, and makes its locale the default one (month and day
// names); when the system has no translation for it the toolkit's English
// texts stay. Returns whether a translation was loaded.
bool CargarTextosToolkit(const std::string& idioma);

}  // namespace zel
