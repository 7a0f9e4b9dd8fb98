#pragma once
// The pictures of the two orientation choices: a sheet standing upright and
// a sheet lying on its side, with a few lines of text.

#include <QIcon>

namespace zel {

QIcon IconoOrientacion(bool apaisado);

}  // namespace zel
