// Opening an early document from the document commands: its solution file
// is asked for, and without one a new solution is prepared; a save then
// writes the current version.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ComandosPrueba.h"
#include "DocumentoAntiguoPrueba.h"
#include "storage/ComandosDocumento.h"
#include "storage/IniPrograma.h"
#include "storage/LecturaAntigua.h"
#include "storage/SolucionAntigua.h"
#include "storage/SolucionNueva.h"

namespace zel {
namespace {

// Connects the reader of early versions, the opening of their solutions and the new-solution
// command to their seams, so that FileOpen runs through all three. The previous functions are kept
// and put back after each test.
class AbrirAntiguo : public prueba::ComandosPrueba {
 protected:
  void SetUp() override {
    prueba::ComandosPrueba::SetUp();
    lector_ = CosturaLectorVersionAntigua().set(&LeerDocumentoAntiguo);
    solucion_ = CosturaAbrirSolucionAntigua().set(&MAbrirSolClick);
    nueva_ = CosturaNuevaSolucion().set(&NuevaSolucClick);
  }
  void TearDown() override {
    CosturaNuevaSolucion().set(nueva_);
    CosturaAbrirSolucionAntigua().set(solucion_);
    CosturaLectorVersionAntigua().set(lector_);
    prueba::ComandosPrueba::TearDown();
  }
  // A version 'D' document of one line of three one-hour sessions.
  std::string DocumentoD() {
    // The line's "111" gives the three sessions. Connection 0 means none, and asigProf 0 leaves
    // out the teacher-subject record and writes 0 as its count in the header.
    prueba::OpcionesAntiguo o;
    o.ncon = 0;
    o.asigProf = 0;
    const std::string ruta = Datos("viejo.DAT");
    prueba::EscribirBytes(ruta, prueba::DocumentoAntiguo('D', o));
    return ruta;
  }

  LectorVersionAntigua lector_ = nullptr;
  AbrirSolucionAntigua solucion_ = nullptr;
  NuevaSolucion nueva_ = nullptr;
};

TEST_F(AbrirAntiguo, WithoutItsSolutionFileAnEarlyDocumentGetsANewSolution) {
  DocumentoActual("escuela.DAT");
  ASSERT_TRUE(EscribirCarpetaDatosIni(datos_.string()));
  const std::string ruta = DocumentoD();
  // The chooser's answers are used in the order they are queued: first the document, then the
  // request for its solution file.
  elector_.choose(ruta);
  elector_.cancel();  // the solution file

  FileOpen();

  EXPECT_EQ(ArchivoDatos, ruta);
  EXPECT_EQ(VersionDatos, 'D');
  ASSERT_EQ(elector_.shown().size(), 2u);
  EXPECT_NE(elector_.shown()[1].request.filter.find("viejo.R??"), std::string::npos);
  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
  for (const ShownMessage& mensaje : pantalla_.messages())
    EXPECT_EQ(mensaje.text.find("eliminada"), std::string::npos) << "there was no solution to lose";
  EXPECT_EQ(HaySolucion, 1);
  // Three sessions have indexes 0 to 2, and a Celda of -1 means that none is placed yet.
  ASSERT_EQ(UltimaSesion, 2);
  for (int s = 0; s <= UltimaSesion; ++s) EXPECT_EQ(SesionesHorario[s].Celda, -1);
  EXPECT_EQ(shell_.llamadas.back(), "ActualizarTitulo");
  EXPECT_NE(std::find(shell_.llamadas.begin(), shell_.llamadas.end(), "MostrarMarcoSoluc"),
            shell_.llamadas.end());

  ASSERT_EQ(SalvarDatos(), 1);
  // The first 14 characters are the whole signature: 8 for "TALUMA-V", the version letter, and 5
  // for ".00E " with its blank. The letter has changed from D to O.
  EXPECT_EQ(prueba::LeerBytes(ruta).substr(0, 14), "TALUMA-VO.00E ");
}

TEST_F(AbrirAntiguo, TheChosenSolutionFileIsReadAndItsViewOpened) {
  DocumentoActual("escuela.DAT");
  ASSERT_TRUE(EscribirCarpetaDatosIni(datos_.string()));
  const std::string ruta = DocumentoD();
  // One session of the line, placed at the second hour of Monday.
  prueba::RegistroBytes sesion(68);
  sesion.Texto(0, "LEN").Texto(5, "1ESA").Texto(10, "PAZ").Texto(20, "A1");
  sesion.Corto(46, 0).Corto(50, 2).Byte(52, 2).Corto(62, 29999).Corto(66, 29999);
  // The header's 0 is the index of the last session, so exactly one record follows, then 1200 zero
  // bytes for the comments.
  prueba::EscribirBytes(Datos("VIEJO.r01"),
                        "TALUMA-VD.00E 0 " + sesion.Bytes() + std::string(1200, '\0'));
  elector_.choose(ruta);
  elector_.choose(Datos("VIEJO.r01"));

  FileOpen();

  EXPECT_EQ(pantalla_.messages().size(), 0u);  // no new-solution question
  EXPECT_EQ(HaySolucion, 1);
  ASSERT_EQ(UltimaSesion, 0);
  // Each hour takes two cells, so the second hour of the first day starts at cell 2. The session
  // lasts two cells and also fills cell 3, where the teacher's occupancy holds its index, 0.
  EXPECT_EQ(SesionesHorario[0].Celda, 2);
  EXPECT_EQ(Profes[0].Ocupacion[3], 0);
  EXPECT_EQ(SolucionModificada, 0);
}

}  // namespace
}  // namespace zel
