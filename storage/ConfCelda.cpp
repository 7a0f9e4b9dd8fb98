/*
 * Translates cell and page layouts between the ConfCelda record and its 2240-byte block in the
 * settings file, and supplies and checks their default values. Two field tables give the byte
 * offsets for both directions, so encoding and decoding cannot drift apart. A layout has two
 * halves, the cell and the printed page, which are filled, checked and reset separately. Decoding
 * does not judge the values, so RestablecerMitadesInvalidas has to run afterwards, once NumHoras
 * holds the week in force. Filling the cell half leaves its rectangles empty until
 * ElementosCeldaIniciales places them.
 */
#include "storage/ConfCelda.h"

#include <cmath>
#include <cstring>

#include "storage/BytesLE.h"
#include "storage/CamposRegistro.h"

namespace zel {

using namespace bytes;

namespace confcelda {

// Position on disk to index in Fuentes: four general fonts first, then the cell font k and the
// header font 11 + k in turn. Position 5 holds font 11, at byte 704 + 64 * 5 = 1024 of the block.
// Indices 10 and 21 are not stored. Changing the order would give fonts from existing files to the
// wrong texts.
const int kOrdenFuentes[FUENTES_EN_DISCO] = {22, 23, 24, 25, 0, 11, 1, 12, 2, 13, 3, 14,
                                             4,  15, 5,  16, 6, 17, 7, 18, 8, 19, 9, 20};

// The stored font: colour, name, size and style.
constexpr formato::CampoRegistro<Fuente> kFuente[] = {
    formato::E32<&Fuente::Color>(0), formato::TextoCorto<&Fuente::Nombre>(4),
    formato::E32<&Fuente::Tamano>(56), formato::E8<&Fuente::Estilo>(60)};

// The 704-byte image of a layout; the fonts follow it.
constexpr formato::CampoRegistro<ConfCelda> kBloque[] = {
    formato::E32<&ConfCelda::NumLineasCelda>(0),
    formato::E32<&ConfCelda::AltoLinea>(4),
    formato::E32<&ConfCelda::AnchoCelda>(8),
    formato::E32<&ConfCelda::AltoCabecera>(12),
    formato::E32<&ConfCelda::AnchoCabecera>(16),
    formato::Textos<&ConfCelda::CodigosElemento, 5>(20),
    formato::Textos<&ConfCelda::CodigosCabecera, 5>(70),
    formato::E32s2<&ConfCelda::RectElemento, 16, 4>(120),
    formato::E32s2<&ConfCelda::RectCabecera, 16, 4>(280),
    formato::E32<&ConfCelda::HoraDesde>(440),
    formato::E32<&ConfCelda::HoraHasta>(444),
    formato::E8<&ConfCelda::DibujarLineas>(448),
    formato::E8<&ConfCelda::Borrador>(449),
    formato::E8<&ConfCelda::EnColor>(450),
    formato::E8<&ConfCelda::AnadirLista>(451),
    formato::E8<&ConfCelda::AnadirComentarios>(452),
    formato::E8<&ConfCelda::UnoPorHoja>(453),
    formato::E8<&ConfCelda::AjustarCeldas>(454),
    formato::E8<&ConfCelda::AcumularGrupos>(455),
    formato::E8<&ConfCelda::RepetirEnCadaCelda>(456),
    formato::E8<&ConfCelda::OcultarColumnaHoras>(457),
    formato::Crudos<&ConfCelda::Reservado1>(458),
    formato::E32<&ConfCelda::MediaFila>(460),
    formato::E32<&ConfCelda::TamPapel>(464),
    formato::E32<&ConfCelda::Orientacion>(468),
    formato::Real32<&ConfCelda::AnchoPapel>(472),
    formato::Real32<&ConfCelda::AltoPapel>(476),
    formato::E32<&ConfCelda::ColumnasPapel>(480),
    formato::Real32<&ConfCelda::MargenSup>(484),
    formato::Real32<&ConfCelda::MargenIzq>(488),
    formato::Real32<&ConfCelda::MargenInf>(492),
    formato::Real32<&ConfCelda::MargenDer>(496),
    formato::Crudos<&ConfCelda::Reservado2>(500),
    formato::E32<&ConfCelda::EntidadActual>(584),
    formato::E32<&ConfCelda::DiaActual>(588),
    formato::E32<&ConfCelda::MediaHoraActual>(592),
    formato::E32<&ConfCelda::SesionCeldaActual>(596),
};

void CodificaFuente(const Fuente& f, uint8_t* p) {
  // The fields end before the 64 bytes do; clearing first keeps stray memory out of the file.
  std::memset(p, 0, TAM_FUENTE);
  formato::CodificaCampos(kFuente, f, p);
}

Fuente DecodificaFuenteSiempre(const uint8_t* p) {
  Fuente f{};
  formato::DecodificaCampos(kFuente, p, f);
  f.Estilo &= 0x0F;  // the four style bits; the rest of the byte is not ours
  return f;
}

Fuente DecodificaFuente(const uint8_t* p) {
  // The colour is the first field of the record, so it can be tested before anything is decoded.
  if (Toma32(p) == 0) return FuentePredeterminada();
  return DecodificaFuenteSiempre(p);
}

void CodificaBloque(const ConfCelda& c, uint8_t* p) {
  // Bytes 600 to 703 belong to no field and are written as zeros.
  std::memset(p, 0, TAM_BLOQUE);
  formato::CodificaCampos(kBloque, c, p);
  for (int k = 0; k < FUENTES_EN_DISCO; ++k)
    CodificaFuente(c.Fuentes[kOrdenFuentes[k]], p + TAM_IMAGEN + TAM_FUENTE * k);
}

void DecodificaBloque(const uint8_t* p, ConfCelda& c) {
  // The entity pointer has no place in the file and the memset below would wipe it, so it is kept
  // aside and put back.
  HorarioEntidad* const entidades = c.Entidades;
  std::memset(&c, 0, sizeof c);
  c.Entidades = entidades;
  formato::DecodificaCampos(kBloque, p, c);
  // Fonts without a record on disk keep this default; the loop below replaces the others.
  for (Fuente& f : c.Fuentes) f = FuentePredeterminada();
  for (int k = 0; k < FUENTES_EN_DISCO; ++k)
    c.Fuentes[kOrdenFuentes[k]] = DecodificaFuente(p + TAM_IMAGEN + TAM_FUENTE * k);
}

}  // namespace confcelda

namespace {

void Codigo(char (&codigo)[5], const char* texto) {
  // At most four characters are copied, so the code stays terminated; "TNCG" just fits.
  std::memset(codigo, 0, sizeof codigo);
  std::strncpy(codigo, texto, sizeof codigo - 1);
}

void Rect(int32_t (&r)[4], int32_t izq, int32_t arriba, int32_t der, int32_t abajo) {
  r[0] = izq;
  r[1] = arriba;
  r[2] = der;
  r[3] = abajo;
}

// Fills the cell half alike for all views, with the rectangles left at zero.
// ElementosCeldaIniciales must follow to place the elements and drop the one a view does not need.
void MitadCelda(ConfCelda& c) {
  c.NumLineasCelda = 2;
  // The code "." marks a slot without an element.
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    Codigo(c.CodigosElemento[k], ".");
    Rect(c.RectElemento[k], 0, 0, 0, 0);
  }
  Codigo(c.CodigosElemento[0], "As4");
  Codigo(c.CodigosElemento[1], "Pr4");
  Codigo(c.CodigosElemento[2], "Gr");
  c.SesionCeldaActual = -11;
  c.DibujarLineas = 1;
  c.Borrador = 0;
  c.EnColor = 1;
  c.AnadirLista = c.AnadirComentarios = c.UnoPorHoja = c.AjustarCeldas = 0;
  c.AcumularGrupos = c.RepetirEnCadaCelda = c.OcultarColumnaHoras = 0;
  c.HoraDesde = 1;
  // Copies the hours per day in force now; a later change of NumHoras does not reach the layout.
  c.HoraHasta = NumHoras;
  c.MediaFila = 0;
  c.DiaActual = 0;
  c.MediaHoraActual = 0;
  c.AltoLinea = 24;
  c.AnchoCelda = 92;
  c.Fuentes[FuenteOtrosTextos] = FuenteTrabajo();
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) c.Fuentes[k] = FuenteTrabajo();
}

struct ElementoCabecera {
  const char* codigo;
  int32_t rect[4];
};

// Header slots in pixels, as left, top, right, bottom. Slots 6 and 7 start at the same point and 8
// and 9 share one rectangle; ElementoPresente never lets both of a pair into the same view.
const ElementoCabecera kCabecera[ELEMENTOS_CELDA] = {
    {"ZTV", {0, 0, 100, 18}},    {"Cen", {120, 0, 420, 18}},   {"Tit", {0, 20, 150, 38}},
    {"Pag", {200, 20, 280, 38}}, {"Num", {0, 40, 50, 58}},     {"Abr", {60, 40, 120, 58}},
    {"Nom", {130, 40, 430, 58}}, {"TNCG", {130, 40, 300, 58}}, {"Dep", {0, 60, 200, 78}},
    {"Tut", {0, 60, 200, 78}},
};

// Tells whether a view shows a header slot. The numbers are positions in kCabecera, so the two
// must be changed together.
bool ElementoPresente(int elemento, VistaConf vista) {
  const bool individual = vista == VistaGrupo || vista == VistaProf || vista == VistaAula;
  switch (elemento) {
    case 4:
    case 5:
      return individual;
    case 6:
      return vista == VistaProf || vista == VistaAula;
    case 7:
    case 9:
      return vista == VistaGrupo;
    case 8:
      return vista == VistaProf;
    default:
      return true;
  }
}

void MitadPagina(ConfCelda& c, VistaConf vista) {
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    Codigo(c.CodigosCabecera[k], ".");
    Rect(c.RectCabecera[k], 0, 0, 0, 0);
    if (!ElementoPresente(k, vista)) continue;
    Codigo(c.CodigosCabecera[k], kCabecera[k].codigo);
    const int32_t* r = kCabecera[k].rect;
    Rect(c.RectCabecera[k], r[0], r[1], r[2], r[3]);
  }
  // The height clears the lowest row in use: 80 where slot 8 or 9 ends at 78, 60 for a single room
  // whose last row ends at 58, and 40 for the views of all entities, ending at 38.
  c.AltoCabecera = (vista == VistaGrupo || vista == VistaProf) ? 80 : vista == VistaAula ? 60 : 40;
  c.AnchoCabecera = 700;
  c.TamPapel = 7;
  c.AnchoPapel = 210.0f;
  c.AltoPapel = 297.0f;
  c.ColumnasPapel = 1;
  c.MargenSup = c.MargenIzq = c.MargenInf = c.MargenDer = 10.0f;
  for (int f : {FuenteFila0, FuenteColumna0, FuenteListados}) c.Fuentes[f] = FuenteTrabajo();
  // Header element k takes font 11 + k, while cell element k takes font k.
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) c.Fuentes[11 + k] = FuenteTrabajo();
}

}  // namespace

// Part 0 fills both halves, 1 the cell and 2 the page; another value changes nothing.
void ConfCeldaPorDefecto(ConfCelda& conf, int parte, VistaConf vista) {
  if (parte == 0 || parte == 1) MitadCelda(conf);
  if (parte == 0 || parte == 2) MitadPagina(conf, vista);
}

// Finds the view by the address of the layout within ConfCeldas. A copy held elsewhere matches no
// entry and gets the defaults of VistaGrupo, so for a copy the view should be passed explicitly.
void ConfCeldaPorDefecto(ConfCelda& conf, int parte) {
  VistaConf vista = VistaGrupo;
  for (int i = 0; i < NUM_CONF_CELDA; ++i)
    if (&ConfCeldas[i] == &conf) vista = static_cast<VistaConf>(i);
  ConfCeldaPorDefecto(conf, parte, vista);
}

// Leaves out what the view already tells: group views drop "Gr" and teacher views drop "Pr4", the
// remaining one taking the second place. It adjusts what MitadCelda has just set and does not
// restore a code dropped earlier.
void ElementosCeldaIniciales(ConfCelda& c, VistaConf vista) {
  const int32_t as4Derecha = vista == VistaGrupos ? 42 : 44;
  Rect(c.RectElemento[0], 4, 4, as4Derecha, 20);
  if (vista == VistaGrupo || vista == VistaGrupos) {
    Rect(c.RectElemento[1], 48, 4, 88, 20);
    Codigo(c.CodigosElemento[2], ".");
  } else if (vista == VistaProf || vista == VistaProfes) {
    Codigo(c.CodigosElemento[1], ".");
    Rect(c.RectElemento[2], 48, 4, 88, 20);
  } else {
    Rect(c.RectElemento[1], 48, 4, 88, 20);
    Rect(c.RectElemento[2], 92, 4, 132, 20);
    // Room views show three elements; the last ends at 132, so the cell grows from 92 to 136 to
    // keep a margin of 4.
    c.AnchoCelda = 136;
  }
}

namespace {

// A font that can show text: a face and a size of at least one point.
bool FuenteValida(const Fuente& f) {
  return f.Nombre[0] != '\0' && f.Tamano > 0 && f.Tamano <= 200;
}

bool MedidaValida(float valor, float maximo) {
  // A float read from a file can be NaN or infinite; isfinite refuses both.
  return std::isfinite(valor) && valor >= 0.0f && valor <= maximo;
}

}  // namespace

bool MitadCeldaValida(const ConfCelda& c) {
  // The layout editor keeps lines per cell between 1 and 10 and opens a
  // cell under 10 pixels at its default size; rows or columns under that
  // cannot show a line of text.
  if (c.NumLineasCelda < 1 || c.NumLineasCelda > 10) return false;
  if (c.AltoLinea < 10 || c.AltoLinea > 500 || c.AnchoCelda < 10 || c.AnchoCelda > 5000)
    return false;
  // The shown hours must form a range within 1..20, the most hours a day may have.
  if (c.HoraDesde < 1 || c.HoraHasta < c.HoraDesde || c.HoraHasta > 20) return false;
  if (!FuenteValida(c.Fuentes[FuenteOtrosTextos])) return false;
  for (int k = 0; k < ELEMENTOS_CELDA; ++k)
    if (!FuenteValida(c.Fuentes[k])) return false;
  return true;
}

bool MitadPaginaValida(const ConfCelda& c) {
  // Paper is given in millimetres: nothing above two metres is a sheet.
  constexpr float kMaximoPapel = 2000.0f;
  if (!MedidaValida(c.AnchoPapel, kMaximoPapel) || !MedidaValida(c.AltoPapel, kMaximoPapel) ||
      c.AnchoPapel < 10.0f || c.AltoPapel < 10.0f)
    return false;
  for (float margen : {c.MargenSup, c.MargenIzq, c.MargenInf, c.MargenDer})
    if (!MedidaValida(margen, kMaximoPapel)) return false;
  // Margins must leave some paper: on a width of 210, margins of 100 and 110 are refused, while
  // the default 10 and 10 leave 190.
  if (c.MargenIzq + c.MargenDer >= c.AnchoPapel || c.MargenSup + c.MargenInf >= c.AltoPapel)
    return false;
  if (c.ColumnasPapel < 1 || c.ColumnasPapel > 20) return false;
  if (c.AltoCabecera < 0 || c.AltoCabecera > 2000 || c.AnchoCabecera < 0 || c.AnchoCabecera > 5000)
    return false;
  for (int f : {FuenteFila0, FuenteColumna0, FuenteListados})
    if (!FuenteValida(c.Fuentes[f])) return false;
  for (int k = 0; k < ELEMENTOS_CELDA; ++k)
    if (!FuenteValida(c.Fuentes[11 + k])) return false;
  return true;
}

// Resets just the half that fails, so a bad margin does not cost the planner the cell design. A
// block of zeros fails both checks, with 0 lines per cell and a paper width of 0, and ends up with
// full defaults. Returns true when something was reset.
bool RestablecerMitadesInvalidas(ConfCelda& c, VistaConf vista) {
  bool restablecida = false;
  if (!MitadCeldaValida(c)) {
    ConfCeldaPorDefecto(c, 1, vista);
    // The reset cell has empty rectangles until this places its elements.
    ElementosCeldaIniciales(c, vista);
    restablecida = true;
  }
  if (!MitadPaginaValida(c)) {
    ConfCeldaPorDefecto(c, 2, vista);
    restablecida = true;
  }
  return restablecida;
}

}  // namespace zel
