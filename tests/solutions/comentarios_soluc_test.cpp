/*
 * Stores a general comment and a note through GuardarComentarios and reads them back the way the
 * memo boxes would, with ComentarioParaMemo and NotaParaMemo. Both live in the global model, so
 * the tests build an EscuelaVistas first to start from an empty one. The last test sends them
 * through SalvarDatos and Leer, and sorts the notes before looking one up by timetable index.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "solutions/ComentariosSoluc.h"
#include "storage/Documento.h"
#include "tests/solutions/EscuelaVistas.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel::prueba {
namespace {

std::string Nota(const HorarioEntidad* entidades, int i) { return NotaParaMemo(entidades, i); }

TEST(ComentariosSoluc, ThePatternChoosesTheTimetablesThatTakeTheNote) {
  struct Caso {
    const char* patron;
    bool g1a, g1b, g2a;
  };
  const Caso casos[] = {{"1A", true, false, false},
                        {"1*", true, true, false},
                        {"*A", true, false, true},
                        {"*", true, true, true},
                        {"1a", false, false, false}};  // case-sensitive
  for (const Caso& caso : casos) {
    // A new school for each pattern, so a note left by the previous case cannot make this one
    // pass.
    EscuelaVistas e;
    const int g2a = e.grupo("2A", "2", "ESO", "A");
    // The star stands for any characters: "1*" takes 1A and 1B, "*A" takes 1A and 2A.
    GuardarComentarios("", "Tutor: AR", caso.patron, Grupos);
    EXPECT_EQ(Nota(Grupos, e.g1a) == "Tutor: AR", caso.g1a) << caso.patron;
    EXPECT_EQ(Nota(Grupos, e.g1b) == "Tutor: AR", caso.g1b) << caso.patron;
    EXPECT_EQ(Nota(Grupos, g2a) == "Tutor: AR", caso.g2a) << caso.patron;
    EXPECT_EQ(Nota(Profes, e.ana), "") << caso.patron;  // another kind
  }
}

TEST(ComentariosSoluc, StoringKeepsWhatTheModelHoldsAndSaysWhetherAnythingChanged) {
  EscuelaVistas e;
  EXPECT_TRUE(GuardarComentarios("Provisional\n", "Nota\nsegunda", "1A", Grupos));
  EXPECT_EQ(std::string(ComentariosSolucion), "Provisional\r\n");
  EXPECT_EQ(ComentarioParaMemo(), "Provisional");  // no extra empty line
  EXPECT_EQ(Nota(Grupos, e.g1a), "Nota\nsegunda");
  // The text differs from the first call only in its missing final line break; the stored form is
  // the same, so nothing has changed.
  EXPECT_FALSE(GuardarComentarios("Provisional", "Nota\nsegunda", "1A", Grupos));
  // An emptied note leaves the stored one alone.
  EXPECT_FALSE(GuardarComentarios("Provisional", "", "1A", Grupos));
  EXPECT_EQ(Nota(Grupos, e.g1a), "Nota\nsegunda");
  // A note of 300 characters keeps 299; a comment at most 1190.
  EXPECT_TRUE(GuardarComentarios(std::string(1500, 'c'), std::string(300, 'n'), "1A", Grupos));
  EXPECT_EQ(Nota(Grupos, e.g1a), std::string(299, 'n'));
  EXPECT_EQ(ComentarioParaMemo(), std::string(MAX_CAR_COMENTARIOS, 'c'));
  // A pattern of 12 characters is cut to 10.
  const int largo = e.grupo("ABCDEFGHIJ");
  // The ten characters left are the group's whole name, so the note reaches it; uncut, the pattern
  // would match no group.
  GuardarComentarios("", "Larga", "ABCDEFGHIJKL", Grupos);
  EXPECT_EQ(Nota(Grupos, largo), "Larga");
}

TEST(ComentariosSoluc, TheCommentAndTheNotesSurviveSavingAndReading) {
  JuegoGuionizado juego;
  const auto carpeta =
      std::filesystem::temp_directory_path() /
      ("zel_coment_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(carpeta);
  const std::string ruta = (carpeta / "escuela.DAT").string();
  {
    // The inner block ends this model before the next is built, so what is read later can come
    // only from the file.
    EscuelaVistas e;
    GuardarComentarios("Horario provisional", "Reuniones los martes", "AR", Profes);
    ASSERT_EQ(SalvarDatos(ruta), 1);
  }
  EscuelaVistas otra;  // a fresh model
  EXPECT_EQ(ComentarioParaMemo(), "");
  ASSERT_EQ(Leer(ruta), 1);
  OrdenarNotas();
  EXPECT_EQ(ComentarioParaMemo(), "Horario provisional");
  EXPECT_EQ(Nota(Profes, 0), "Reuniones los martes");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace zel::prueba
