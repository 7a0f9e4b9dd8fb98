/*
 * Checks the path from the texts typed for a print selection to the values a print run uses.
 * LeerMedidas turns the paper, margin and column texts into numbers or names the box it refuses.
 * GuardarSeleccion writes accepted numbers to the stored settings, and OpcionesDeSeleccion joins
 * them with the range and filter texts. The other tests cover the readers for decimals, leading
 * integers and abbreviation lists.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/Modelo.h"
#include "printing/OpcionesImpresion.h"
#include "storage/Configuracion.h"

namespace zel {
namespace {

// A valid A4 selection, 210 × 297 with margins of 10, for the tests to alter.
CasillasSeleccion Casillas() {
  CasillasSeleccion c;
  c.IndicePapel = 7;
  c.Ancho = "210";
  c.Alto = "297";
  c.Columnas = "1";
  c.MargenSup = c.MargenIzq = c.MargenInf = c.MargenDer = "10";
  return c;
}

TEST(OpcionesImpresion, DecimalsAreReadInTheSystemFormat) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  EXPECT_EQ(LeerDecimal("12,5", es), 12.5);
  EXPECT_EQ(LeerDecimal(" 12.5 ", es), 12.5);  // a point is understood too
  EXPECT_EQ(LeerDecimal("12.5", QLocale::c()), 12.5);
  // The whole text has to be a finite number, so a trailing letter, inf and nan are refused like
  // an empty box.
  for (const char* malo : {"", "abc", "12,5x", "inf", "nan"})
    EXPECT_FALSE(LeerDecimal(malo, es)) << malo;
  EXPECT_EQ(EscribirDecimal(12.5, es), "12,5");
  EXPECT_EQ(EscribirDecimal(10, es), "10");
}

TEST(OpcionesImpresion, ABadBoxIsNamedAndTheRecordKeepsEveryValue) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  const struct {
    // The box expected in the refusal, which need not be the one changed: the last case raises the
    // bottom margin and the top one is named, since the two are checked as a pair.
    const char* casilla;
    QString CasillasSeleccion::*campo;
    const char* texto;
  } casos[] = {
      {"EditColumnas", &CasillasSeleccion::Columnas, "abc"},
      {"EditColumnas", &CasillasSeleccion::Columnas, "0"},
      {"EditColumnas", &CasillasSeleccion::Columnas, "2,5"},
      {"EditAncho", &CasillasSeleccion::Ancho, "0"},
      {"EditAlto", &CasillasSeleccion::Alto, ""},
      {"EditMargenDer", &CasillasSeleccion::MargenDer, "-1"},
      {"EditMargenIzq", &CasillasSeleccion::MargenIzq, "200"},  // 200 + 10 >= 210
      {"EditMargenSup", &CasillasSeleccion::MargenInf, "287"},  // 10 + 287 >= 297
  };
  for (const auto& caso : casos) {
    // Starting again from valid boxes leaves the text set through the member pointer as the only
    // reason for a refusal.
    CasillasSeleccion c = Casillas();
    c.*caso.campo = caso.texto;
    CasillaRechazada rechazo{};
    EXPECT_FALSE(LeerMedidas(c, es, rechazo)) << caso.texto;
    EXPECT_STREQ(rechazo.Casilla, caso.casilla) << caso.texto;
    EXPECT_FALSE(rechazo.Mensaje.empty());
  }
}

TEST(OpcionesImpresion, StoringWritesPaperMarginsAndDraftTurnsColourOff) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  CasillasSeleccion c = Casillas();
  c.MargenIzq = "12,5";
  c.Columnas = "2";
  // Draft and colour are both ticked here; draft wins and EnColor is stored as 0.
  c.Borrador = 1;
  c.EnColor = 1;
  c.Orienta = 1;
  c.IndicePapel = 40;
  c.Ancho = "279";
  c.Alto = "216";
  CasillaRechazada rechazo{};
  const auto medidas = LeerMedidas(c, es, rechazo);
  ASSERT_TRUE(medidas);
  ConfCelda conf{};
  GuardarSeleccion(c, *medidas, conf);
  // 12.5 is exact in binary, so the float can be compared for equality.
  EXPECT_EQ(conf.MargenIzq, 12.5f);
  EXPECT_EQ(conf.ColumnasPapel, 2);
  EXPECT_EQ(conf.Borrador, 1);
  EXPECT_EQ(conf.EnColor, 0);
  EXPECT_EQ(conf.TamPapel, 40);
  EXPECT_EQ(conf.Orientacion, 1);
  EXPECT_EQ(conf.AnchoPapel, 279.0f);
  EXPECT_EQ(conf.AltoPapel, 216.0f);

  conf.TamPapel = 77;  // no entry selected keeps the stored index
  c.IndicePapel = -1;
  GuardarSeleccion(c, *medidas, conf);
  EXPECT_EQ(conf.TamPapel, 77);
}

TEST(OpcionesImpresion, RangeAndFilterTexts) {
  // Blanks around an item and empty items are dropped, blanks inside one stay. The outer commas
  // let a search for ",A1," pass over A10.
  EXPECT_EQ(FiltroAbreviaturas("A1,B2"), ",A1,B2,");
  EXPECT_EQ(FiltroAbreviaturas("A1, B2"), ",A1,B2,");
  EXPECT_EQ(FiltroAbreviaturas(" A1 ,B2  "), ",A1,B2,");
  EXPECT_EQ(FiltroAbreviaturas(""), "");
  EXPECT_EQ(FiltroAbreviaturas(" , "), "");
  EXPECT_EQ(FiltroAbreviaturas("A B,,C"), ",A B,C,");
  const std::string largo(300, 'X');
  EXPECT_EQ(FiltroAbreviaturas(largo), "," + largo + ",");

  EXPECT_EQ(EnteroInicial(""), 0);
  EXPECT_EQ(EnteroInicial("abc"), 0);
  EXPECT_EQ(EnteroInicial(" 12abc"), 12);
  EXPECT_EQ(EnteroInicial("-3"), -3);
  // A number too large for a 32-bit int gives 0, not the nearest limit.
  EXPECT_EQ(EnteroInicial("99999999999"), 0);
}

TEST(OpcionesImpresion, RunOptionsComeFromTheBoxes) {
  CasillasSeleccion c = Casillas();
  c.Desde = "";
  c.Hasta = "";
  c.AbrevHorarios = "A1, B2";
  c.Depart = "Lengua  ";
  c.SoloActual = 1;
  // The column count is taken from these measures: the box still says 1, and the options get 2.
  MedidasSeleccion m;
  m.Ancho = 210;
  m.Alto = 297;
  m.Columnas = 2;
  const OpcionesImpresion profe = OpcionesDeSeleccion(c, m, 1);
  EXPECT_EQ(profe.Desde, 0);
  EXPECT_EQ(profe.Hasta, 0);
  EXPECT_EQ(profe.AbrevHorarios, ",A1,B2,");
  EXPECT_EQ(profe.Depart, "Lengua");
  EXPECT_EQ(profe.SoloActual, 1);
  EXPECT_EQ(profe.Columnas, 2.0f);
  // With the same boxes filled, view 5 clears the department and SoloActual that view 1 passed on.
  const OpcionesImpresion grupos = OpcionesDeSeleccion(c, m, 5);
  EXPECT_EQ(grupos.Depart, "");
  EXPECT_EQ(grupos.SoloActual, 0);
  c.Desde = "3";
  c.Hasta = "7x";
  const OpcionesImpresion rango = OpcionesDeSeleccion(c, m, 2);
  EXPECT_EQ(rango.Desde, 3);
  EXPECT_EQ(rango.Hasta, 7);
  EXPECT_EQ(rango.Depart, "");
}

}  // namespace
}  // namespace zel
