// The structure list and the list of connections over work tables of their
// own folder, through the layout pass: which lines each master record gets
// and how its heading reads.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <optional>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "platform/report/Layout.h"
#include "printing/forms/FormConexPrint.h"
#include "printing/forms/FormConfImp.h"
#include "printing/forms/FormEstructPr.h"
#include "printing/forms/FormListas.h"
#include "storage/EsquemasTablas.h"
#include "storage/TablasTrabajo.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::TextosDe;
using Filas = std::vector<std::map<std::string, std::string>>;
using V = std::vector<std::string>;

// A Windows-1252 text as the drawn texts hold it (UTF-8).
std::string Dibujado(const std::string& texto) { return cp1252::toUnicode(texto).toStdString(); }

// Stands in for the user while a list is printed: it accepts the print settings with a fixed
// choice and, where a preview would open, runs the layout pass and keeps the resulting pages for
// the test.
struct Guion : ServiciosListas {
  bool Configurar(TFormConfImp& dialogo) override {
    dialogo.FijarIndices(0, 1);  // A4 landscape: every column fits
    return true;
  }
  // The layout runs inside the call, while the form's report is at hand, so the test can examine
  // the pages once Imprimir has returned.
  void VistaPrevia(report::Report& informe, QWidget*) override {
    documento = report::layoutReport(informe);
  }
  // Empty until a preview is requested; a second print replaces the first document.
  std::optional<report::Document> documento;
};

// Gives each test a new folder with the work tables recreated, a fresh model and the scripted
// services. A test fills tables, builds a form over Base(), prints and then reads Documento(), in
// that order.
class EstructuraConexiones : public ::testing::Test {
 protected:
  // The seam returns the services it held before, which are kept for TearDown. RecrearTabla
  // answers with an empty string when it succeeds, so any other text stops the setup and is shown
  // with the table's name.
  void SetUp() override {
    anterior_ = CosturaListas().set(&guion_);
    for (const EsquemaTabla& esquema : EsquemasTrabajo())
      ASSERT_EQ(RecrearTabla(Carpeta(), esquema), "") << esquema.nombre;
  }
  // The seam holds a pointer to guion_, which dies with the fixture, so the earlier services must
  // be put back here.
  void TearDown() override { CosturaListas().set(anterior_); }

  std::string Carpeta() const { return dir_.path().toStdString(); }
  dbf::Database Base() const { return dbf::Database(Carpeta()); }
  // Appends one record per map and posts it before the next; fields that a map does not name are
  // not set. A failed ASSERT leaves only this function, so the calling test goes on with the rows
  // written so far.
  void Llenar(const char* tabla, const Filas& filas) {
    dbf::Cursor cursor;
    ASSERT_TRUE(cursor.open(Base(), tabla).ok) << tabla;
    for (const auto& fila : filas) {
      ASSERT_TRUE(cursor.append());
      for (const auto& [campo, valor] : fila) ASSERT_TRUE(cursor.setFieldString(campo, valor));
      ASSERT_TRUE(cursor.post());
    }
  }
  // Call it only after Imprimir has reached the preview. The check is an EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  const report::Document& Documento() {
    EXPECT_TRUE(guion_.documento.has_value());
    return *guion_.documento;
  }

  ConstructorEscuela escuela_;  // a fresh model: every connection normal
  Guion guion_;

 private:
  // Qt deletes the folder and its tables when the fixture is destroyed, so no rows pass from one
  // test to the next.
  QTemporaryDir dir_;
  ServiciosListas* anterior_ = nullptr;
};

TEST_F(EstructuraConexiones, AGroupIsHeadedByItsAbbreviationAndItsFourParts) {
  Llenar("grup",
         {{{"ABREV", "1A"}, {"TURNO", "D"}, {"NIVEL", "1"}, {"CURSO", "ESO"}, {"GRUPO", "A"}},
          {{"ABREV", "2B"}, {"TURNO", "T"}, {"NIVEL", "2"}, {"CURSO", "BAC"}, {"GRUPO", "B"}}});
  Llenar("nomasg", {{{"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}}});
  Llenar("asig", {{{"N", "1"}, {"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "T1"}},
                  {{"N", "2"}, {"ASIG", "XYZ"}, {"GRUP", "1A"}, {"PROF", "T2"}},
                  {{"N", "3"}, {"ASIG", "MAT"}, {"GRUP", "3C"}, {"PROF", "T1"}}});
  TFormEstructPr estructura(Base(), EntidadEstructura::Grupos, nullptr);
  EXPECT_EQ(estructura.Titulo(), "Lista de grupos");
  estructura.Imprimir(nullptr);
  const report::Document& doc = Documento();
  EXPECT_EQ(TextosDe(doc, "ValorABREV"), (V{"1A", "2B"}));
  EXPECT_EQ(TextosDe(doc, "NombreMaestro"), (V{"D  1  ESO  A", "T  2  BAC  B"}));
  EXPECT_EQ(TextosDe(doc, "ValorN"), (V{"1", "2"})) << "2B has no line, 3C is no group";
  // The subject by its full name; one that is not in the table prints empty.
  EXPECT_EQ(TextosDe(doc, "NombreAsig"), (V{Dibujado("Matem\xE1ticas")}));
  // Two group headings and the two lines of 1A: 2 + 2 = 4 rows.
  EXPECT_EQ(doc.rows.size(), 4u);
}

TEST_F(EstructuraConexiones, ARoomListsTheLinesWhereItIsTheFirstRoom) {
  Llenar("aula",
         {{{"ABREV", "A1"}, {"NOMBRE", "Aula uno"}}, {{"ABREV", "A2"}, {"NOMBRE", "Aula dos"}}});
  Llenar("asig", {{{"N", "1"}, {"AULA0", "A1"}, {"AULA1", "A2"}, {"AULA2", "A3"}},
                  {{"N", "2"}, {"AULA0", "A2"}}});
  TFormEstructPr estructura(Base(), EntidadEstructura::Aulas, nullptr);
  estructura.Imprimir(nullptr);
  const report::Document& doc = Documento();
  EXPECT_EQ(TextosDe(doc, "NombreMaestro"), (V{"Aula uno", "Aula dos"}));
  EXPECT_EQ(TextosDe(doc, "Aulas"), (V{"A1 A2 A3", "A2"}));
  EXPECT_EQ(TextosDe(doc, "ValorN"), (V{"1", "2"}));
}

TEST_F(EstructuraConexiones, TheHeadingsNameTheirColumns) {
  Llenar("prof", {{{"ABREV", "T1"}, {"NOMBRE", "Ana Ruiz"}}});
  TFormEstructPr estructura(Base(), EntidadEstructura::Profes, nullptr);
  EXPECT_EQ(estructura.Titulo(), "Lista de profesores");
  estructura.Imprimir(nullptr);
  const report::Document& doc = Documento();
  // Looks up a column's heading by position in the report's own bands, not in the printed pages,
  // so it works although asig has no rows here.
  const auto encabezado = [&](const char* campo) {
    // The heading standing over a value column starts within a few pixels
    // of it.
    const report::Item* valor = nullptr;
    // The search stops at the first detail band that has the column. If none has it, valor stays
    // null, no heading matches and the empty string makes the comparison fail.
    for (const auto& sub : estructura.QR.subDetails())
      if ((valor = sub->band.find(std::string("Valor") + campo)) != nullptr) break;
    for (const auto& item : estructura.QR.detail.items())
      if (item->name.rfind("Encabezado", 0) == 0 && valor != nullptr &&
          std::abs(item->left - valor->left) <= 2)
        return item->text;
    return std::string();
  };
  EXPECT_EQ(encabezado("NIVELCON"), "Nivel");
  EXPECT_EQ(encabezado("NCONFLEX"), "NConFlex");
  EXPECT_EQ(encabezado("SESICON"), "SesionesCon");
  EXPECT_EQ(TextosDe(doc, "NombreMaestro"), (V{"Ana Ruiz"}));
}

TEST_F(EstructuraConexiones, EachConnectionListsItsLinesByItsKind) {
  Conexiones[5].TipoConexion = 1;
  Conexiones[9].TipoConexion = 2;  // flexible with its arrangement fixed
  // Only 5 and 9 are flexible. "abc" and "1000" cannot index the connections, so both are headed
  // as normal ones.
  Llenar("conex", {{{"ABREV", "005"}},
                   {{"ABREV", "007"}},
                   {{"ABREV", "009"}},
                   {{"ABREV", "abc"}},
                   {{"ABREV", "1000"}}});
  Llenar("asig", {{{"N", "1"}, {"NCONFLEX", "005"}, {"AULA0", "A1"}, {"AULA1", "A2"}},
                  {{"N", "2"}, {"NCON", "007"}},
                  {{"N", "3"}, {"NCON", "005"}},
                  {{"N", "4"}, {"NCONFLEX", "009"}},
                  {{"N", "5"}, {"NCON", "abc"}}});
  TFormConexPrint conexiones(Base(), nullptr);
  EXPECT_EQ(conexiones.Titulo(), "Conexi\xF3nes");
  conexiones.Imprimir(nullptr);
  const report::Document& doc = Documento();
  const std::string normal = Dibujado("Conexi\xF3n n\xBA:");
  const std::string flexible = Dibujado("Conexi\xF3n flexible n\xBA:");
  EXPECT_EQ(TextosDe(doc, "ValorABREV"), (V{"005", "007", "009", "abc", "1000"}));
  EXPECT_EQ(TextosDe(doc, "QRLabel2"), (V{flexible, normal, flexible, normal, normal}));
  EXPECT_EQ(TextosDe(doc, "ValorN"), (V{"1", "2", "4", "5"}));
  EXPECT_EQ(TextosDe(doc, "ValorAULA0"), (V{"A1"})) << "the first room only";
}

TEST(ConexionListada, OnlyANumberFromOneTo999IndexesTheConnections) {
  ConstructorEscuela escuela;
  Conexiones[1].TipoConexion = 1;
  Conexiones[999].TipoConexion = 1;
  // Entry 0 is made flexible on purpose: "000" must still give false, which shows that the range
  // is checked and not just the table.
  Conexiones[0].TipoConexion = 1;
  struct Caso {
    const char* abrev;
    bool flexible;
  };
  // Leading zeros and a leading blank are accepted, a hexadecimal form is not. The last text is
  // too large for 32 bits and must be refused instead of wrapping round to some valid index.
  for (const Caso& caso : {Caso{"001", true},
                           {"999", true},
                           {"1", true},
                           {" 001", true},
                           {"000", false},
                           {"1000", false},
                           {"-1", false},
                           {"", false},
                           {"0x1", false},
                           {"99999999999", false}})
    EXPECT_EQ(ConexionListadaFlexible(caso.abrev), caso.flexible) << caso.abrev;
  EXPECT_EQ(EncabezadoConexion(false), "Conexi\xF3n n\xBA:");
}

}  // namespace
}  // namespace zel
