// Merging two documents written by SalvarDatos from the small school of the
// document tests.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "storage/Documento.h"
#include "storage/FundirHorarios.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using namespace prueba;

int Colocadas() {
  int n = 0;
  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Linea < CapLineas && SesionesHorario[s].Celda >= 0) ++n;
  return n;
}

class FundirHorariosPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ =
        CarpetaTemporalPrueba(::testing::UnitTest::GetInstance()->current_test_info()->name());
    uno_ = Guardar("uno.DAT");
    CrearEscuela();
    celdas_ = Celdas();
    lineas_ = NumLineas;
    sesiones_ = UltimaSesion + 1;
    colocadas_ = Colocadas();
  }
  void TearDown() override {
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }

  // The school, changed by `cambio`, saved under `nombre`.
  std::string Guardar(const char* nombre, const std::function<void()>& cambio = {}) {
    CrearEscuela();
    if (cambio) cambio();
    const std::string ruta = (carpeta_ / nombre).string();
    DocumentoEnCurso.Nombrado(ruta);
    EXPECT_EQ(SalvarDatos(), 1);
    return ruta;
  }

  static std::vector<int> Celdas() {
    std::vector<int> celdas;
    for (int s = 0; s <= UltimaSesion; ++s) celdas.push_back(SesionesHorario[s].Celda);
    return celdas;
  }

  std::filesystem::path carpeta_;
  std::string uno_;
  std::vector<int> celdas_;
  int lineas_ = 0, sesiones_ = 0, colocadas_ = 0;
  ScriptedScreen pantalla_;
};

TEST(DiaCombinado, StartsAndHoursGiveTheMergedDay) {
  const struct {
    int c1, h1, c2, h2, comienzo, final;
  } casos[] = {{1, 6, 7, 6, 1, 12}, {1, 6, 18, 6, 1, 23}, {7, 6, 1, 6, 1, 12},
               {1, 8, 3, 4, 1, 8},  {0, 6, 4, 6, 4, 9},   {2, 5, 0, 6, 2, 6}};
  for (const auto& c : casos) {
    const DiaCombinado dia = CalculaDiaCombinado(c.c1, c.h1, c.c2, c.h2);
    EXPECT_EQ(dia.comienzo, c.comienzo) << c.c1 << ' ' << c.c2;
    EXPECT_EQ(dia.final, c.final) << c.c1 << ' ' << c.c2;
  }
}

TEST_F(FundirHorariosPrueba, SecondAfterFirstShiftsItsHoursAndRenumbersItsConnection) {
  const std::string dos = Guardar("dos.DAT", [] {
    CopiaTexto(Profes[0].NOMBRE, "Otra Ana");
    Profes[0].Cuadricula[0] = 'x';
    // Group 1B is 2C in the second document, with a preference from its
    // second to its fourth half hour.
    CopiaTexto(Grupos[1].ABREV, "2C");
    for (int l = 0; l < NumLineas; ++l)
      if (std::strcmp(Lineas[l].GRUP, "1B") == 0) CopiaTexto(Lineas[l].GRUP, "2C");
    CopiaTexto(Grupos[1].CodigoPref, "@x24");
  });
  int horas = 0;
  ASSERT_EQ(LeerCabeceraHorario(dos, horas), 1);
  EXPECT_EQ(horas, 6);
  int fuera = -1;
  ASSERT_EQ(FundirHorarios(uno_, 1, dos, 7, &fuera), 1);
  EXPECT_EQ(fuera, 0);
  EXPECT_EQ(NumHoras, 12);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(NumProfes, 3);  // matched by abbreviation
  EXPECT_STREQ(Profes[0].NOMBRE, "Ana Ruiz");
  // Its grid: the first's over the first's hours, the second's over its own.
  EXPECT_EQ(Profes[0].Cuadricula[12], 'x');
  ASSERT_EQ(NumGrupos, 3);
  EXPECT_STREQ(Grupos[2].ABREV, "2C");
  EXPECT_STREQ(Grupos[2].CodigoPref, "@x>@");  // half hours 14 and 16 of the merged day
  EXPECT_EQ(NumLineas, 2 * lineas_);           // no overlap: every line comes
  EXPECT_EQ(UltimaSesion + 1, 2 * sesiones_);
  EXPECT_EQ(Colocadas(), 2 * colocadas_);
  for (int s = 0; s < sesiones_; ++s) {
    const int original = celdas_[s];
    EXPECT_EQ(SesionesHorario[s].Celda, original < 0 ? -1 : original / 12 * 24 + original % 12);
    const int segunda = SesionesHorario[sesiones_ + s].Celda;
    EXPECT_EQ(segunda, original < 0 ? -1 : original / 12 * 24 + original % 12 + 12) << s;
  }
  // The second's connection 5 takes the lowest number the first does not use.
  for (int l = lineas_; l < NumLineas; ++l) {
    if (Lineas[l - lineas_].NCON == kConexion) {
      EXPECT_EQ(Lineas[l].NCON, 1) << l;
    }
  }
  for (int s = sesiones_; s <= UltimaSesion; ++s) {
    if (SesionesHorario[s - sesiones_].NCON == kConexion) {
      EXPECT_EQ(SesionesHorario[s].NCON, 1);
    }
  }
  EXPECT_GT(Conexiones[1].Filas, 0);
  EXPECT_EQ(std::string(ComentariosDatos), "Datos del curso 2026Datos del curso 2026");
}

// Codes of a damaged second document that a reopen would turn into '.' are
// merged as '.': the merged model is what a save and a reopen give back.
TEST_F(FundirHorariosPrueba, DamagedGridCodesOfTheSecondAreMergedAsAReopenReadsThem) {
  const std::string dos = Guardar("dos.DAT", [] {
    Profes[0].Cuadricula[0] = 'Q';
    Grupos[0].Cuadricula[1] = '5';  // a capacity, which only rooms have
    Aulas[0].Cuadricula[2] = '2';
  });
  ASSERT_EQ(FundirHorarios(uno_, 1, dos, 7), 1);
  EXPECT_EQ(Profes[0].Cuadricula[12], '.');
  EXPECT_EQ(Grupos[0].Cuadricula[13], '.');
  EXPECT_EQ(Aulas[0].Cuadricula[14], '2');

  const std::string fundido = (carpeta_ / "fundido.DAT").string();
  const std::string imagen = ImagenDocumento();
  DocumentoEnCurso.Nombrado(fundido);
  ASSERT_EQ(SalvarDatos(), 1);
  ASSERT_EQ(Leer(fundido), 1);
  EXPECT_EQ(ImagenDocumento(), imagen);
}

TEST_F(FundirHorariosPrueba, OverlappingHoursLeaveIdenticalLinesOutAndCountClashes) {
  const std::string dos = Guardar("dos.DAT");
  ASSERT_EQ(FundirHorarios(uno_, 1, dos, 1), 1);
  EXPECT_EQ(NumLineas, lineas_);
  EXPECT_EQ(UltimaSesion + 1, sesiones_);  // their sessions went with them
  EXPECT_EQ(Colocadas(), colocadas_);

  // Second wholly before the first: the ranges intersect too.
  const std::string tres = Guardar("tres.DAT", [] { CopiaTexto(Lineas[0].AULA0, ""); });
  int fuera = 0;
  ASSERT_EQ(FundirHorarios(uno_, 1, tres, 1, &fuera), 1);
  EXPECT_EQ(NumLineas, lineas_ + 1);  // the changed line is a new one...
  EXPECT_GT(fuera, 0);                // ...whose sessions clash and stay unplaced
  EXPECT_EQ(Colocadas(), colocadas_);
}

TEST_F(FundirHorariosPrueba, HoursPastTheTwentiethAreLost) {
  const std::string dos = Guardar("dos.DAT");
  ASSERT_EQ(FundirHorarios(uno_, 1, dos, 18), 1);
  EXPECT_EQ(NumHoras, 20);
  for (int s = 0; s < sesiones_; ++s) {
    const int original = celdas_[s];
    const int k = original % 12;  // half-hour cell within the day
    const int esperada = original < 0 || k + 34 >= 40 ? -1 : original / 12 * 40 + k + 34;
    EXPECT_EQ(SesionesHorario[sesiones_ + s].Celda, esperada) << s;
  }
}

TEST_F(FundirHorariosPrueba, RefusedFilesLeaveTheModelUntouched) {
  const std::string sinSesiones = Guardar("vacio.DAT", [] {
    BorraSesiones(0);
    UltimaSesion = 0;
  });
  std::string danado = (carpeta_ / "danado.DAT").string();
  std::string bytes = LeerBytes(uno_);
  EscribirBytes(danado, bytes.substr(0, bytes.size() / 2));
  CrearEscuela();
  DocumentoEnCurso.Nombrado(uno_);
  DocumentoEnCurso.Cargado(false);
  const std::string antes = DescribirModelo();
  for (const auto& [a, b] : {std::pair{sinSesiones, uno_}, std::pair{uno_, danado},
                             std::pair{uno_, (carpeta_ / "no-existe.DAT").string()}}) {
    EXPECT_EQ(FundirHorarios(a, 1, b, 7), 0);
    EXPECT_EQ(DescribirModelo(), antes);
    EXPECT_EQ(ArchivoDatos, uno_);
  }
  EXPECT_GE(pantalla_.messages().size(), 3u);
}

TEST_F(FundirHorariosPrueba, AMergePastACapacityLeavesAnEmptyUnnamedModel) {
  const std::string dos = Guardar("dos.DAT");
  const int capacidad = CapTextosLibres;
  CapTextosLibres = 3;  // each document brings two placed free texts
  const int fundido = FundirHorarios(uno_, 1, dos, 7);
  CapTextosLibres = capacidad;
  EXPECT_EQ(fundido, 0);
  EXPECT_EQ(DocumentoCargado, 0);
  EXPECT_EQ(HaySolucion, 0);
  EXPECT_EQ(NumLineas, 0);
  EXPECT_NE(ArchivoDatos.find("anonimo.dat"), std::string::npos);
}

TEST_F(FundirHorariosPrueba, CommentsAreCutAt1199Characters) {
  const std::string largo(1000, 'c');
  const std::string a = Guardar("a.DAT", [&] { std::strcpy(ComentariosDatos, largo.c_str()); });
  const std::string b = Guardar("b.DAT", [&] { std::strcpy(ComentariosDatos, largo.c_str()); });
  ASSERT_EQ(FundirHorarios(a, 1, b, 7), 1);
  EXPECT_EQ(std::strlen(ComentariosDatos), 1199u);
}

}  // namespace
}  // namespace zel
