/*
 * Checks the paper size table and how a size is turned to an orientation. MedidasDePapel looks an
 * entry up by index and gives its sides as the orientation wants them, while OrientarMedidas does
 * the turning for a size given directly.
 */
#include <gtest/gtest.h>

#include "printing/TamanosPapel.h"

namespace zel {
namespace {

TEST(TamanosPapel, EntriesGiveTheirSizeTurnedToTheOrientation) {
  const struct {
    int indice, orienta;
    float ancho, alto;
  } casos[] = {
      {35, ORIENTA_VERTICAL, 28, 40},      // C10
      {7, ORIENTA_VERTICAL, 210, 297},     // A4
      {7, ORIENTA_HORIZONTAL, 297, 210},   //
      {40, ORIENTA_VERTICAL, 216, 279},    // Letter: short side as width in portrait
      {40, ORIENTA_HORIZONTAL, 279, 216},  //
      {41, ORIENTA_VERTICAL, 216, 356},    // Legal
      {42, ORIENTA_VERTICAL, 279, 432},    // Tabloid
      {0, ORIENTA_HORIZONTAL, 210, 210},   // user-defined
  };
  for (const auto& c : casos) {
    MedidasPapel m;
    ASSERT_TRUE(MedidasDePapel(c.indice, c.orienta, m)) << c.indice;
    EXPECT_EQ(m, (MedidasPapel{c.ancho, c.alto})) << c.indice << " " << c.orienta;
  }
  MedidasPapel m{1, 2};
  // Indexes just outside either end of the table are refused, and m keeps the 1 × 2 it held
  // before.
  EXPECT_FALSE(MedidasDePapel(-1, 0, m));
  EXPECT_FALSE(MedidasDePapel(NUM_TAMANOS_PAPEL, 0, m));
  EXPECT_EQ(m, (MedidasPapel{1, 2}));
}

TEST(TamanosPapel, NamesKeepTheirTextsAndEveryPortraitEntryStandsUpright) {
  // Entries are found by position, so inserting or moving one changes the size an index stands
  // for.
  EXPECT_STREQ(TamanosPapel[38].Nombre, "Cuartilla  160 \xD7 220");
  // The name puts the long side first, although the entry itself holds the short side as its
  // width.
  EXPECT_STREQ(TamanosPapel[40].Nombre, "Letter (Carta) 279 \xD7 216");
  for (const TamanoPapel& t : TamanosPapel) EXPECT_LE(t.Ancho, t.Alto) << t.Nombre;
}

TEST(TamanosPapel, OrientingASizeSwapsOnlyWhenItStandsTheOtherWay) {
  EXPECT_EQ(OrientarMedidas({150, 100}, ORIENTA_VERTICAL), (MedidasPapel{100, 150}));
  EXPECT_EQ(OrientarMedidas({100, 150}, ORIENTA_VERTICAL), (MedidasPapel{100, 150}));
  EXPECT_EQ(OrientarMedidas({100, 150}, ORIENTA_HORIZONTAL), (MedidasPapel{150, 100}));
  EXPECT_EQ(OrientarMedidas({150, 100}, ORIENTA_HORIZONTAL), (MedidasPapel{150, 100}));
}

}  // namespace
}  // namespace zel
