#pragma once
// One description per record: a table of the record's fields, each with its
// offset in the stored image and how it is stored, drives both the writing
// and the reading of the record, so an offset is written down once.
//
//   constexpr CampoRegistro<NomAsig> kNomAsig[] = {
//       E32<&NomAsig::ID>(0), Texto<&NomAsig::NOMBRE>(4), E8<&NomAsig::POND>(107)};
//   CodificaCampos(kNomAsig, r, p);    // every field at its offset
//   DecodificaCampos(kNomAsig, p, r);  // and back
//
// Texts are written over their whole width and read back with a terminator;
// raw byte fields (grids) are copied as they stand both ways; integers are
// little-endian of 8, 16 or 32 bits. Arrays of integers or of texts are laid
// one after the other at a fixed step.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "storage/BytesLE.h"

namespace zel::formato {

template <typename R>
struct CampoRegistro {
  int desplazamiento;
  void (*pon)(const R& r, uint8_t* p);
  void (*toma)(const uint8_t* p, R& r);
};

template <typename R, std::size_t N>
void CodificaCampos(const CampoRegistro<R> (&campos)[N], const R& r, uint8_t* p) {
  for (const CampoRegistro<R>& c : campos) c.pon(r, p + c.desplazamiento);
}
template <typename R, std::size_t N>
void DecodificaCampos(const CampoRegistro<R> (&campos)[N], const uint8_t* p, R& r) {
  for (const CampoRegistro<R>& c : campos) c.toma(p + c.desplazamiento, r);
}

namespace detalle_campos {
template <typename P>
struct Miembro;
template <typename R, typename T>
struct Miembro<T R::*> {
  using Registro = R;
  using Tipo = T;
};
}  // namespace detalle_campos

// The record and the member type of a pointer to member.
template <auto M>
using RegistroDe = typename detalle_campos::Miembro<decltype(M)>::Registro;
template <auto M>
using MiembroDe = typename detalle_campos::Miembro<decltype(M)>::Tipo;

// An integer of 8, 16 or 32 bits.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> E8(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::Pon8(p, static_cast<uint8_t>(r.*M)); },
          [](const uint8_t* p, RegistroDe<M>& r) {
            r.*M = static_cast<MiembroDe<M>>(bytes::Toma8(p));
          }};
}
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> E16(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::Pon16(p, r.*M); },
          [](const uint8_t* p, RegistroDe<M>& r) {
            r.*M = static_cast<MiembroDe<M>>(bytes::Toma16(p));
          }};
}
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> E32(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::Pon32(p, r.*M); },
          [](const uint8_t* p, RegistroDe<M>& r) { r.*M = bytes::Toma32(p); }};
}

// A text over the whole width of its field.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> Texto(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::PonCampo(p, r.*M); },
          [](const uint8_t* p, RegistroDe<M>& r) { bytes::TomaCampo(r.*M, p); }};
}

// Raw bytes (a week's grid), copied as they stand.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> Bytes(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::PonCampo(p, r.*M); },
          [](const uint8_t* p, RegistroDe<M>& r) { std::memcpy(r.*M, p, sizeof(r.*M)); }};
}

// Arrays: element k at d + k * step.
template <auto M, int Paso>
constexpr CampoRegistro<RegistroDe<M>> E8s(int d) {
  return {d,
          [](const RegistroDe<M>& r, uint8_t* p) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              bytes::Pon8(p + Paso * k, static_cast<uint8_t>((r.*M)[k]));
          },
          [](const uint8_t* p, RegistroDe<M>& r) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              (r.*M)[k] =
                  static_cast<std::remove_extent_t<MiembroDe<M>>>(bytes::Toma8(p + Paso * k));
          }};
}
template <auto M, int Paso>
constexpr CampoRegistro<RegistroDe<M>> E32s(int d) {
  return {d,
          [](const RegistroDe<M>& r, uint8_t* p) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              bytes::Pon32(p + Paso * k, (r.*M)[k]);
          },
          [](const uint8_t* p, RegistroDe<M>& r) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              (r.*M)[k] = bytes::Toma32(p + Paso * k);
          }};
}
template <auto M, int Paso>
constexpr CampoRegistro<RegistroDe<M>> Textos(int d) {
  return {d,
          [](const RegistroDe<M>& r, uint8_t* p) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              bytes::PonCampo(p + Paso * k, (r.*M)[k]);
          },
          [](const uint8_t* p, RegistroDe<M>& r) {
            for (std::size_t k = 0; k < std::extent_v<MiembroDe<M>>; ++k)
              bytes::TomaCampo((r.*M)[k], p + Paso * k);
          }};
}

// A float of 32 bits, little-endian.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> Real32(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::PonFloat(p, r.*M); },
          [](const uint8_t* p, RegistroDe<M>& r) { r.*M = bytes::TomaFloat(p); }};
}

// Raw bytes of any array (reserved space), copied as they stand.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> Crudos(int d) {
  return {d, [](const RegistroDe<M>& r, uint8_t* p) { bytes::PonBytes(p, r.*M, sizeof(r.*M)); },
          [](const uint8_t* p, RegistroDe<M>& r) { std::memcpy(r.*M, p, sizeof(r.*M)); }};
}

// A text of at most its width less one, zero-filled after it.
template <auto M>
constexpr CampoRegistro<RegistroDe<M>> TextoCorto(int d) {
  return {d,
          [](const RegistroDe<M>& r, uint8_t* p) { bytes::PonTextoCorto(p, r.*M, sizeof(r.*M)); },
          [](const uint8_t* p, RegistroDe<M>& r) { bytes::TomaCampo(r.*M, p); }};
}

// A table of integers: element [i][j] at d + i * PasoFila + j * PasoColumna.
template <auto M, int PasoFila, int PasoColumna>
constexpr CampoRegistro<RegistroDe<M>> E32s2(int d) {
  using Tabla = MiembroDe<M>;
  return {d,
          [](const RegistroDe<M>& r, uint8_t* p) {
            for (std::size_t i = 0; i < std::extent_v<Tabla, 0>; ++i)
              for (std::size_t j = 0; j < std::extent_v<Tabla, 1>; ++j)
                bytes::Pon32(p + PasoFila * i + PasoColumna * j, (r.*M)[i][j]);
          },
          [](const uint8_t* p, RegistroDe<M>& r) {
            for (std::size_t i = 0; i < std::extent_v<Tabla, 0>; ++i)
              for (std::size_t j = 0; j < std::extent_v<Tabla, 1>; ++j)
                (r.*M)[i][j] = bytes::Toma32(p + PasoFila * i + PasoColumna * j);
          }};
}

}  // namespace zel::formato
