// The program's one reset also finds the data view's start values again:
// the table a bridge works on, the sort fields, the department-line numbers.

#include <gtest/gtest.h>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

TEST(ReinicioMarco, TheOneResetPutsTheDataViewStateBack) {
  ASSERT_EQ(ReiniciarPrograma(), 1);
  const std::string ordenNombres = CampoOrden(PaginaMarco::NomAsg);
  const std::string ordenAsig = CampoOrden(PaginaMarco::Asig);

  dbf::Cursor tabla;
  Marco().TablaActual = &tabla;
  Marco().TablaMaestra = &tabla;
  Marco().TextoComentarios = [] { return std::string("x"); };
  CampoOrden(PaginaMarco::NomAsg) = "NOMBRE";
  CampoOrden(PaginaMarco::Asig) = "PROF";
  NumeroLineaDepart[7] = 12;

  ASSERT_EQ(ReiniciarPrograma(), 1);
  EXPECT_EQ(Marco().TablaActual, nullptr);
  EXPECT_EQ(Marco().TablaMaestra, nullptr);
  EXPECT_FALSE(Marco().TextoComentarios);
  EXPECT_EQ(CampoOrden(PaginaMarco::NomAsg), ordenNombres);
  EXPECT_EQ(CampoOrden(PaginaMarco::Asig), ordenAsig);
  EXPECT_EQ(ordenNombres, "ABREV");
  EXPECT_EQ(NumeroLineaDepart[7], 0);
}

}  // namespace
}  // namespace zel
