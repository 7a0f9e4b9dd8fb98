#pragma once
// The forms' fixed texts are written in Windows-1252, like every text of the
// program; this turns one into a screen text.

#include <QString>

#include "platform/core/Cp1252.h"

namespace zel {

inline QString TextoQt(const std::string& cp1252) { return cp1252::toUnicode(cp1252); }

}  // namespace zel
