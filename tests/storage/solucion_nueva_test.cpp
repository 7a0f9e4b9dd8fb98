// The new-solution command: its two questions, the fresh unplaced stack and
// what it leaves alone when the planner backs out.

#include <optional>

#include "ComandosPrueba.h"
#include "model/Instalada.h"
#include "model/Modelo.h"
#include "storage/ComandosDocumento.h"
#include "storage/SolucionNueva.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using namespace prueba;

// A school of one line of three sessions whose first session was placed by
// hand, as the current document of the data folder with nothing to save.
class SolucionNueva : public ComandosPrueba {
 protected:
  void SetUp() override {
    ComandosPrueba::SetUp();
    // Built after the common setting, so that it replaces the common school.
    ConstructorEscuela& escuela = escuela_.emplace();
    escuela.asignatura("MAT");
    escuela.grupo("G");
    escuela.profesor("P1");
    escuela.linea("MAT", "G", "P1", "", "3", "111");
    ASSERT_EQ(escuela.claves(), 1);
    DocumentoEnCurso.Nombrado(Datos("escuela.DAT"));
    DocumentoEnCurso.Cargado(false);
    DocumentoEnCurso.SolucionCreada();
    UltimaSesion = 0;
    SesionesHorario[0] = Sesion{};
    SesionesHorario[0].Linea = 0;
    SesionesHorario[0].Siguiente = 0;
    SesionesHorario[0].Duracion = 2;
    SesionesHorario[0].Celda = 4;
    DocumentoEnCurso.SinCambios();
  }

  std::optional<ConstructorEscuela> escuela_;
  static int Colocadas() {
    int colocadas = 0;
    for (int s = 0; s <= UltimaSesion; ++s)
      if (SesionesHorario[s].Celda >= 0) ++colocadas;
    return colocadas;
  }
};

TEST_F(SolucionNueva, YesDiscardsThePlacementAndStacksEverySessionUnplaced) {
  ASSERT_EQ(Colocadas(), 1);
  DocumentoEnCurso.SolucionRestaurada(false);
  ModeloRegenerado = 1;
  PreguntarComprobaciones = 0;
  pantalla_.expectMessage("ser\xE1 eliminada", Answer::Yes);

  NuevaSolucClick();

  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
  EXPECT_EQ(UltimaSesion, 2);
  EXPECT_EQ(Colocadas(), 0);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(ModeloRegenerado, 0);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(PreguntarComprobaciones, 1);
  EXPECT_EQ(ValidacionActiva, 1);
  // Only the solution views close, with the validation held off; the data
  // view stays.
  EXPECT_EQ(shell_.llamadas, (std::vector<std::string>{"CerrarMarcosSoluc", "ActualizarTitulo",
                                                       "MostrarMarcoSoluc"}));
}

TEST_F(SolucionNueva, NoToTheDiscardQuestionLeavesSessionsViewsAndFlagsAsTheyWere) {
  const std::string antes = DescribirModelo();
  PreguntarComprobaciones = 0;
  pantalla_.expectMessage("ser\xE1 eliminada", Answer::No);

  NuevaSolucClick();

  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
  EXPECT_EQ(DescribirModelo(), antes);
  EXPECT_EQ(PreguntarComprobaciones, 0);
  EXPECT_TRUE(shell_.llamadas.empty());
}

// Yes to saving first, with a save that fails (its folder does not exist):
// nothing is discarded and the discard question is never asked.
TEST_F(SolucionNueva, AFailedSaveStopsTheCommandBeforeTheDiscardQuestion) {
  DocumentoEnCurso.Nombrado(Datos("falta/escuela.DAT"));
  DocumentoEnCurso.SolucionCambiada();
  const std::string antes = DescribirModelo();
  pantalla_.expectMessage("\xBFSalvar?", Answer::Yes);

  NuevaSolucClick();

  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
  for (const ShownMessage& mensaje : pantalla_.messages())
    EXPECT_EQ(mensaje.text.find("eliminada"), std::string::npos);
  EXPECT_EQ(DescribirModelo(), antes);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_TRUE(shell_.llamadas.empty());
}

// A document read without a solution gets one through the installed hook,
// without a question about a solution there is not.
TEST_F(SolucionNueva, TheDocumentCommandsRunTheInstalledNewSolution) {
  VersionDatos = 'O';
  Instalada<void()> instalada(CosturaNuevaSolucion(), &NuevaSolucClick);
  DocumentoEnCurso.HaySolucion =
      0;  // a document read without a timetable (no transition drops only it)
  shell_.llamadas.clear();

  MostrarDocumentoLeido();

  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(Colocadas(), 0);
  for (const ShownMessage& mensaje : pantalla_.messages())
    EXPECT_EQ(mensaje.text.find("eliminada"), std::string::npos) << mensaje.text;
}

// The question is asked only when there is something to lose: a solution in
// memory with a placed session.
TEST_F(SolucionNueva, TheDiscardQuestionComesOnlyWithAPlacedSolution) {
  struct Caso {
    uint8_t haySolucion;
    int celda;
    bool pregunta;
  };
  for (const Caso& c : {Caso{1, 4, true}, Caso{1, -1, false}, Caso{0, 4, false}}) {
    SCOPED_TRACE(testing::Message() << int{c.haySolucion} << " " << c.celda);
    // A timetable or none, as the case has it (no transition drops only it).
    DocumentoEnCurso.HaySolucion = c.haySolucion;
    UltimaSesion = 0;
    SesionesHorario[0].Celda = c.celda;
    if (c.pregunta) pantalla_.expectMessage("ser\xE1 eliminada", Answer::No);
    const std::size_t antes = pantalla_.messages().size();

    NuevaSolucClick();

    EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
    EXPECT_EQ(pantalla_.messages().size() - antes, c.pregunta ? 1u : 0u);
    EXPECT_EQ(UltimaSesion, c.pregunta ? 0 : 2) << "No keeps the stack; no question, a new one";
  }
}

}  // namespace
}  // namespace zel
