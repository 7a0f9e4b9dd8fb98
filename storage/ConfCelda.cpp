#include "storage/ConfCelda.h"

#include <cstring>

#include "storage/BytesLE.h"

namespace zel {

using namespace bytes;

namespace confcelda {

const int kOrdenFuentes[FUENTES_EN_DISCO] = {22, 23, 24, 25, 0, 11, 1, 12, 2, 13, 3, 14,
                                             4,  15, 5,  16, 6, 17, 7, 18, 8, 19, 9, 20};

void CodificaFuente(const Fuente& f, uint8_t* p) {
  std::memset(p, 0, TAM_FUENTE);
  Pon32(p + 0, f.Color);
  PonTextoCorto(p + 4, f.Nombre, sizeof f.Nombre);
  Pon32(p + 56, f.Tamano);
  Pon8(p + 60, f.Estilo);
}

Fuente DecodificaFuenteSiempre(const uint8_t* p) {
  Fuente f{};
  f.Color = Toma32(p + 0);
  TomaCampo(f.Nombre, p + 4);
  f.Tamano = Toma32(p + 56);
  f.Estilo = Toma8(p + 60) & 0x0F;
  return f;
}

Fuente DecodificaFuente(const uint8_t* p) {
  if (Toma32(p) == 0) return FuentePredeterminada();
  return DecodificaFuenteSiempre(p);
}

void CodificaBloque(const ConfCelda& c, uint8_t* p) {
  std::memset(p, 0, TAM_BLOQUE);
  Pon32(p + 0, c.NumLineasCelda);
  Pon32(p + 4, c.AltoLinea);
  Pon32(p + 8, c.AnchoCelda);
  Pon32(p + 12, c.AltoCabecera);
  Pon32(p + 16, c.AnchoCabecera);
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    PonCampo(p + 20 + 5 * k, c.CodigosElemento[k]);
    PonCampo(p + 70 + 5 * k, c.CodigosCabecera[k]);
    for (int j = 0; j < 4; ++j) {
      Pon32(p + 120 + 16 * k + 4 * j, c.RectElemento[k][j]);
      Pon32(p + 280 + 16 * k + 4 * j, c.RectCabecera[k][j]);
    }
  }
  Pon32(p + 440, c.HoraDesde);
  Pon32(p + 444, c.HoraHasta);
  const uint8_t opciones[] = {c.DibujarLineas,      c.Borrador,          c.EnColor,
                              c.AnadirLista,        c.AnadirComentarios, c.UnoPorHoja,
                              c.AjustarCeldas,      c.AcumularGrupos,    c.RepetirEnCadaCelda,
                              c.OcultarColumnaHoras};
  PonBytes(p + 448, opciones, sizeof opciones);
  PonBytes(p + 458, c.Reservado1, sizeof c.Reservado1);
  Pon32(p + 460, c.MediaFila);
  Pon32(p + 464, c.TamPapel);
  Pon32(p + 468, c.Orientacion);
  PonFloat(p + 472, c.AnchoPapel);
  PonFloat(p + 476, c.AltoPapel);
  Pon32(p + 480, c.ColumnasPapel);
  PonFloat(p + 484, c.MargenSup);
  PonFloat(p + 488, c.MargenIzq);
  PonFloat(p + 492, c.MargenInf);
  PonFloat(p + 496, c.MargenDer);
  PonBytes(p + 500, c.Reservado2, sizeof c.Reservado2);
  Pon32(p + 584, c.EntidadActual);
  Pon32(p + 588, c.DiaActual);
  Pon32(p + 592, c.MediaHoraActual);
  Pon32(p + 596, c.SesionCeldaActual);
  for (int k = 0; k < FUENTES_EN_DISCO; ++k)
    CodificaFuente(c.Fuentes[kOrdenFuentes[k]], p + TAM_IMAGEN + TAM_FUENTE * k);
}

void DecodificaBloque(const uint8_t* p, ConfCelda& c) {
  HorarioEntidad* const entidades = c.Entidades;
  std::memset(&c, 0, sizeof c);
  c.Entidades = entidades;
  c.NumLineasCelda = Toma32(p + 0);
  c.AltoLinea = Toma32(p + 4);
  c.AnchoCelda = Toma32(p + 8);
  c.AltoCabecera = Toma32(p + 12);
  c.AnchoCabecera = Toma32(p + 16);
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) {
    TomaCampo(c.CodigosElemento[k], p + 20 + 5 * k);
    TomaCampo(c.CodigosCabecera[k], p + 70 + 5 * k);
    for (int j = 0; j < 4; ++j) {
      c.RectElemento[k][j] = Toma32(p + 120 + 16 * k + 4 * j);
      c.RectCabecera[k][j] = Toma32(p + 280 + 16 * k + 4 * j);
    }
  }
  c.HoraDesde = Toma32(p + 440);
  c.HoraHasta = Toma32(p + 444);
  uint8_t* const opciones[] = {&c.DibujarLineas,      &c.Borrador,          &c.EnColor,
                               &c.AnadirLista,        &c.AnadirComentarios, &c.UnoPorHoja,
                               &c.AjustarCeldas,      &c.AcumularGrupos,    &c.RepetirEnCadaCelda,
                               &c.OcultarColumnaHoras};
  for (int k = 0; k < 10; ++k) *opciones[k] = Toma8(p + 448 + k);
  std::memcpy(c.Reservado1, p + 458, sizeof c.Reservado1);
  c.MediaFila = Toma32(p + 460);
  c.TamPapel = Toma32(p + 464);
  c.Orientacion = Toma32(p + 468);
  c.AnchoPapel = TomaFloat(p + 472);
  c.AltoPapel = TomaFloat(p + 476);
  c.ColumnasPapel = Toma32(p + 480);
  c.MargenSup = TomaFloat(p + 484);
  c.MargenIzq = TomaFloat(p + 488);
  c.MargenInf = TomaFloat(p + 492);
  c.MargenDer = TomaFloat(p + 496);
  std::memcpy(c.Reservado2, p + 500, sizeof c.Reservado2);
  c.EntidadActual = Toma32(p + 584);
  c.DiaActual = Toma32(p + 588);
  c.MediaHoraActual = Toma32(p + 592);
  c.SesionCeldaActual = Toma32(p + 596);
  for (Fuente& f : c.Fuentes) f = FuentePredeterminada();
  for (int k = 0; k < FUENTES_EN_DISCO; ++k)
    c.Fuentes[kOrdenFuentes[k]] = DecodificaFuente(p + TAM_IMAGEN + TAM_FUENTE * k);
}

}  // namespace confcelda

namespace {

void Codigo(char (&codigo)[5], const char* texto) {
  std::memset(codigo, 0, sizeof codigo);
  std::strncpy(codigo, texto, sizeof codigo - 1);
}

void Rect(int32_t (&r)[4], int32_t izq, int32_t arriba, int32_t der, int32_t abajo) {
  r[0] = izq;
  r[1] = arriba;
  r[2] = der;
  r[3] = abajo;
}

void MitadCelda(ConfCelda& c) {
  c.NumLineasCelda = 2;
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

const ElementoCabecera kCabecera[ELEMENTOS_CELDA] = {
    {"ZTV", {0, 0, 100, 18}},    {"Cen", {120, 0, 420, 18}},   {"Tit", {0, 20, 150, 38}},
    {"Pag", {200, 20, 280, 38}}, {"Num", {0, 40, 50, 58}},     {"Abr", {60, 40, 120, 58}},
    {"Nom", {130, 40, 430, 58}}, {"TNCG", {130, 40, 300, 58}}, {"Dep", {0, 60, 200, 78}},
    {"Tut", {0, 60, 200, 78}},
};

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
  c.AltoCabecera = (vista == VistaGrupo || vista == VistaProf) ? 80 : vista == VistaAula ? 60 : 40;
  c.AnchoCabecera = 700;
  c.TamPapel = 7;
  c.AnchoPapel = 210.0f;
  c.AltoPapel = 297.0f;
  c.ColumnasPapel = 1;
  c.MargenSup = c.MargenIzq = c.MargenInf = c.MargenDer = 10.0f;
  for (int f : {FuenteFila0, FuenteColumna0, FuenteListados}) c.Fuentes[f] = FuenteTrabajo();
  for (int k = 0; k < ELEMENTOS_CELDA; ++k) c.Fuentes[11 + k] = FuenteTrabajo();
}

}  // namespace

void ConfCeldaPorDefecto(ConfCelda& conf, int parte, VistaConf vista) {
  if (parte == 0 || parte == 1) MitadCelda(conf);
  if (parte == 0 || parte == 2) MitadPagina(conf, vista);
}

void ConfCeldaPorDefecto(ConfCelda& conf, int parte) {
  VistaConf vista = VistaGrupo;
  for (int i = 0; i < NUM_CONF_CELDA; ++i)
    if (&ConfCeldas[i] == &conf) vista = static_cast<VistaConf>(i);
  ConfCeldaPorDefecto(conf, parte, vista);
}

}  // namespace zel
