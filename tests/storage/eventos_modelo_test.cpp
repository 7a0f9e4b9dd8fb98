#include <gtest/gtest.h>

#include <climits>

#include "model/Modelo.h"
#include "storage/EventosModelo.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

// A new row's number is ten past the largest in use, and a document holding
// a number near the limit never makes it overflow.
TEST(EventosModelo, TheNextNumberStaysWithinTheField) {
  ASSERT_EQ(ReiniciarPrograma(), 1);
  EXPECT_EQ(SiguienteNumeroEntidad(ClaseEntidad::Profesor), 10);

  struct Caso {
    int mayor;
    int esperado;
  };
  const Caso casos[] = {{20, 30},
                        {MAX_NUMERO_FILA - 10, MAX_NUMERO_FILA},
                        {MAX_NUMERO_FILA - 5, MAX_NUMERO_FILA},
                        {INT_MAX, MAX_NUMERO_FILA}};
  for (const Caso& c : casos) {
    Profes[0].ID = 0;
    Profes[0].N = c.mayor;
    NumProfes = 1;
    EXPECT_EQ(SiguienteNumeroEntidad(ClaseEntidad::Profesor), c.esperado) << c.mayor;
  }
}

}  // namespace
}  // namespace zel
