// A document read fills the departments and free-text words work tables.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/DocumentoTablas.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

std::set<std::string> Valores(TablaDatos& tabla, const char* campo) {
  std::set<std::string> valores;
  EXPECT_TRUE(tabla.Abrir());
  for (bool hay = tabla.first(); hay; hay = tabla.next())
    valores.insert(tabla.fieldAsString(campo));
  tabla.Cerrar();
  return valores;
}

TEST(DocumentoTablas, ReadingFillsDepartmentsAndFreeTextWords) {
  ScriptedScreen pantalla;
  prueba::ProgramaPrueba programa;
  const auto carpeta = programa.Carpeta();
  ASSERT_EQ(CrearTablas(), 1);
  auto modulo = std::make_unique<TDataMod>();

  prueba::CrearEscuela();
  Profes[2].DEPART[0] = '\0';  // no department: it gets "-"
  const std::string ruta = (carpeta / "escuela.DAT").string();
  ASSERT_EQ(SalvarDatos(ruta), 1);
  ASSERT_EQ(SalvarDatos(ruta), 1);
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(Leer(ruta), 1);

  EXPECT_STREQ(Profes[2].DEPART, "-");
  EXPECT_EQ(Valores(modulo->TablaDepart, "DEP"),
            (std::set<std::string>{"-", "Ciencias", "Letras"}));
  EXPECT_EQ(Valores(modulo->TablaTextosCelda, "TEXTO"), (std::set<std::string>{"Guardia", "Patio",
                                                                               "Tutor\xED"
                                                                               "a"}));

  // Reading again adds nothing twice.
  ASSERT_EQ(Leer(ruta), 1);
  ASSERT_TRUE(modulo->TablaDepart.Abrir());
  EXPECT_EQ(modulo->TablaDepart.recordCount(), 3);
  modulo->TablaDepart.Cerrar();

  modulo.reset();
  DocumentoEnCurso.Nombrado("");
}

// The tables that cannot grow (a full disk): each filling tells the planner
// once which table refused a row, and says so to its caller.
TEST(DocumentoTablas, ARefusedRowIsToldOnceAndTheFillingSaysSo) {
  ScriptedScreen pantalla;
  prueba::ProgramaPrueba programa;
  const auto carpeta = programa.Carpeta();
  ASSERT_EQ(CrearTablas(), 1);
  auto modulo = std::make_unique<TDataMod>();
  prueba::CrearEscuela();

  struct Caso {
    TablaDatos* tabla;
    bool (*llenar)();
  };
  for (const Caso caso : {Caso{&modulo->TablaDepart, AnadirDepartamentosDeProfesores},
                          Caso{&modulo->TablaTextosCelda, AnadirTextosCeldaDeTextosLibres}}) {
    SCOPED_TRACE(caso.tabla->Archivo());
    const auto tamano =
        std::filesystem::file_size(modulo->Database.tablePath(caso.tabla->Archivo()));
    const std::size_t avisos = pantalla.messages().size();
    {
      prueba::DiscoLleno lleno(tamano - 1);
      EXPECT_FALSE(caso.llenar());
    }
    ASSERT_EQ(pantalla.messages().size(), avisos + 1);
    EXPECT_NE(pantalla.messages().back().text.find("No se ha podido escribir en la tabla " +
                                                   caso.tabla->Archivo()),
              std::string::npos)
        << pantalla.messages().back().text;
    EXPECT_FALSE(caso.tabla->isOpen()) << "closed again, as it was found";
    EXPECT_TRUE(caso.llenar()) << "room on the disk again";
  }

  modulo.reset();
}

}  // namespace
}  // namespace zel
