// The leaves of the search ask which cells a ring's candidate list holds, and
// skip the list when none of them can serve: the set must be the list's
// cells, and skipping the list must draw from the random sequence exactly
// as building it does.
#include <set>
#include <vector>

#include "generation/Azar.h"
#include "generation/CacheRejillas.h"
#include "generation/OrdenCeldas.h"
#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class CandidatasSinOrden : public MotorPrueba {
 protected:
  void Monta(int dias, int horas, int medias) {
    Escuela(dias, horas, medias);
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    profe = e.profesor("PEP");
    e.aula("A1");
    linea = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "PEP", .aula = "A1", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    sesion = e.anillo(linea, 1);
    if (!InfoLineas) InfoLineas = new InfoSesAsig[CapLineas + EXTRA_REGISTROS]();
  }

  // The cells of the ordered list, and the next number the random sequence
  // gives after it was built.
  std::set<int> Lista(int& siguiente) {
    std::vector<int> lista(TAM_LISTA_CANDIDATAS, -1);
    const int cuenta = OrdenHuecosCandidatos(sesion, lista.data());
    siguiente = Azar(1 << 30);
    return {lista.begin(), lista.begin() + cuenta};
  }

  static std::set<int> Celdas(const CeldasSemana& celdas) {
    std::set<int> r;
    for (int c = 0; c < CELDAS_SEMANA; ++c)
      if (celdas.Tiene(c)) r.insert(c);
    return r;
  }

  int profe = 0, linea = 0, sesion = 0;
};

TEST_F(CandidatasSinOrden, TheSetIsTheListsCellsAndTheDrawsAreTheSame) {
  struct Caso {
    int dias, horas, medias, mitadHora, duracion;
  };
  const Caso casos[] = {
      {5, 6, 0, 0, 2}, {5, 6, 0, 0, 4}, {6, 7, 0, 0, 2}, {5, 4, 1, 0, 3},
      {5, 4, 1, 0, 2}, {5, 4, 1, 1, 2}, {7, 8, 1, 0, 1}, {3, 5, 0, 0, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << c.dias << " days, " << c.horas << " hours, half hours " << c.medias
                 << ", mid-hour starts " << c.mitadHora << ", length " << c.duracion);
    Monta(c.dias, c.horas, c.medias);
    SesionesEnMitadHora = c.mitadHora;
    SesionesHorario[sesion].Duracion = c.duracion;
    // Every class of cell on some day ('z' is never offered); an
    // end-of-interval cell where the teacher's grid says so over a
    // start-of-interval one of the line.
    char* rejilla = Lineas[linea].Cuadricula;
    const char clases[] = {'o', '.', 'a', 'p', 'x', 'z'};
    for (int k = 0; k < CeldasSemanaUsadas(); ++k) {
      rejilla[k] = clases[(k * 5 + k / 3) % 6];
      Profes[profe].Cuadricula[k] = k % 4 == 1 || k % 4 == 2 ? 'd' : '.';
    }
    std::set<char> vistas;
    const char* permitidas = CeldasPermitidasLinea(Lineas[linea]);
    for (int k = 0; k < CeldasSemanaUsadas(); ++k) vistas.insert(permitidas[k]);
    EXPECT_EQ(vistas, (std::set<char>{'o', '.', 'a', 'd', 'p', 'x', 'z'}));
    // A loaded teacher, so that the least-loaded day is drawn and counted.
    OcupaProfesor(profe, 0, 2, 0);

    // A line of three sessions in five days starts its order on the first
    // day without asking for the least-loaded one (whose draw is made all
    // the same); the others from the drawn day.
    InfoLineas[linea].SesionesSemana = c.dias == 5 && c.duracion == 2 ? 3 : 1;
    for (uint32_t semilla : {1u, 7u, 12345u}) {
      FijarSemillaAzar(semilla);
      int trasLista = 0;
      const std::set<int> lista = Lista(trasLista);
      EXPECT_FALSE(lista.empty());
      EXPECT_EQ(Celdas(CeldasCandidatas(sesion)), lista) << "seed " << semilla;
      FijarSemillaAzar(semilla);
      SorteosOrdenHuecos(sesion);
      EXPECT_EQ(Azar(1 << 30), trasLista) << "seed " << semilla;
    }

    // The kept set follows a change of the line's allowed cells.
    for (int k = 0; k < CeldasSemanaUsadas(); ++k) rejilla[k] = k < CeldasDia() ? '.' : 'z';
    OlvidarRejillas();
    int trasLista = 0;
    EXPECT_EQ(Celdas(CeldasCandidatas(sesion)), Lista(trasLista));
    SesionesEnMitadHora = 0;
  }
}

}  // namespace
}  // namespace zel::prueba
