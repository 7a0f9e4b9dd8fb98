/*
 * Unpacks a stored Windows colour for painting: 0x00CDEFFF gives red 255, green 239, blue 205.
 */
#include "solutions/Colores.h"

namespace zel {

QColor ColorWindows(int32_t valor) {
  const auto v = static_cast<uint32_t>(valor);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace zel
