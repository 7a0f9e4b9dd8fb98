#pragma once
// Little-endian field access inside a record image. Every record of the
// document and settings files is packed and unpacked through these, field by
// field at its fixed offset, so the files never depend on how the compiler
// lays out a struct.

#include <cstdint>
#include <cstring>

namespace zel::bytes {

inline void Pon8(uint8_t* p, uint8_t v) { p[0] = v; }
inline void Pon16(uint8_t* p, int32_t v) {
  const uint16_t u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
}
inline void Pon32(uint8_t* p, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
}
inline void PonFloat(uint8_t* p, float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  Pon32(p, static_cast<int32_t>(u));
}
inline void PonDouble(uint8_t* p, double v) {
  uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

inline uint8_t Toma8(const uint8_t* p) { return p[0]; }
inline int16_t Toma16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
inline int32_t Toma32(const uint8_t* p) {
  const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  return static_cast<int32_t>(u);
}
inline float TomaFloat(const uint8_t* p) {
  const uint32_t u = static_cast<uint32_t>(Toma32(p));
  float v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}
inline double TomaDouble(const uint8_t* p) {
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
  double v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// Copies a fixed text field as it stands (all n bytes, terminator and
// whatever follows it), so a record written back is the record read.
inline void PonBytes(uint8_t* p, const void* src, size_t n) { std::memcpy(p, src, n); }

// Copies n bytes of a stored text into a field of `capacidad` bytes (n may be
// shorter than the field: older records hold shorter texts) and makes sure
// the field ends in a terminator, so a damaged file can never leave an
// unterminated text in the model.
inline void TomaTexto(char* destino, size_t capacidad, const uint8_t* p, size_t n) {
  const size_t copia = n < capacidad ? n : capacidad;
  std::memcpy(destino, p, copia);
  destino[capacidad - 1] = '\0';
}

// The same two for a fixed text field of the model, stored over its whole
// width (or, when reading an older record, over its first n bytes).
template <size_t N>
void PonCampo(uint8_t* p, const char (&campo)[N]) {
  PonBytes(p, campo, N);
}
template <size_t N>
void TomaCampo(char (&campo)[N], const uint8_t* p, size_t n = N) {
  TomaTexto(campo, N, p, n);
}

// Zero-terminated text of at most n - 1 characters into an n-byte field,
// zero-filled after the text.
inline void PonTextoCorto(uint8_t* p, const char* texto, size_t n) {
  std::memset(p, 0, n);
  const size_t largo = strnlen(texto, n - 1);
  std::memcpy(p, texto, largo);
}

}  // namespace zel::bytes
