#pragma once
// The images of the condition tree (ImagenCondicion): a small coloured square
// with the option's letter, drawn in code.

#include <QIcon>

namespace zel {

// The icon of an image number; a null icon outside 0 to 7.
QIcon IconoCondicion(int imagen);

}  // namespace zel
