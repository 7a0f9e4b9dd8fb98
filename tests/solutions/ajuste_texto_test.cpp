/*
 * Checks how a text is fitted into a box by breaking it at words, then shrinking it, and cutting
 * it only at the minimum scale. AjustarTexto measures through the two functions in kMedida, so the
 * expected scales follow from simple arithmetic instead of a real font.
 */
#include <gtest/gtest.h>

#include "solutions/AjusteTexto.h"

using namespace zel;

namespace {

// A font of 6 pixels a character and 10 pixels a line at scale 1.
const MedidaAjuste kMedida{[](double escala, const std::string& t) {
                             // size() counts bytes, which equal characters here because the test
                             // texts are plain ASCII.
                             return 6.0 * escala * static_cast<double>(t.size());
                           },
                           [](double escala) { return 10.0 * escala; }};

TEST(AjusteTexto, ATextIsBrokenAtWordsAndShrunkOnlyAsFarAsNeeded) {
  struct Caso {
    const char* nombre;
    const char* texto;
    double ancho, alto;
    double escala;
    std::vector<std::string> renglones;
    bool recortado;
  };
  // For the box 17 pixels high, two lines need 20 at scale 1, 18 at 0.9 and 16 at 0.8, so 0.8 is
  // taken. Matematicas is 66 pixels wide at scale 1 and 59.4 at 0.9, which fits 60.
  const Caso casos[] = {
      {"fits as it is", "Filosofia", 60, 10, 1.0, {"Filosofia"}, false},
      {"two lines at full size",
       "Historia de Espana",
       60,
       20,
       1.0,
       {"Historia", "de Espana"},
       false},
      {"shrunk until two lines fit the height",
       "Lengua Castellana",
       60,
       17,
       0.8,
       {"Lengua", "Castellana"},
       false},
      {"a word wider than the box at full size",
       "Matematicas",
       60,
       10,
       0.9,
       {"Matematicas"},
       false},
      {"too much text: whole words of the first lines",
       "Lengua Castellana y Literatura",
       45,
       8,
       ESCALA_MINIMA_AJUSTE,
       {"Lengua"},
       true},
      {"a single long word is cut",
       "Instrumentacion",
       45,
       8,
       ESCALA_MINIMA_AJUSTE,
       {"Instrument"},
       true},
      {"blanks only", "   ", 45, 8, 1.0, {}, false},
  };
  for (const Caso& c : casos) {
    const TextoAjustado r = AjustarTexto(c.texto, c.ancho, c.alto, kMedida);
    EXPECT_DOUBLE_EQ(r.Escala, c.escala) << c.nombre;
    EXPECT_EQ(r.Renglones, c.renglones) << c.nombre;
    EXPECT_EQ(r.Recortado, c.recortado) << c.nombre;
    for (const std::string& l : r.Renglones)
      EXPECT_LE(kMedida.Ancho(r.Escala, l), c.ancho) << c.nombre << ": " << l;
  }
}

TEST(AjusteTexto, LinesAreJoinedForThePainter) {
  EXPECT_EQ(UnirRenglones({"a", "b c"}), "a\nb c");
  EXPECT_EQ(UnirRenglones({}), "");
}

}  // namespace
