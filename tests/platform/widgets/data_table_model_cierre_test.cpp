// A view lets go of a table's file as soon as its data cursor closes it, so
// the program can re-create the file at once (no event loop in between),
// even while the views are kept still.
#include <QCoreApplication>

#include "TablaProfPrueba.h"
#include "platform/widgets/DataTableModel.h"

using namespace zel;
using prueba::TablaProfPrueba;

namespace {

class DataTableModelCierreTest : public TablaProfPrueba,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(DataTableModelCierreTest, AClosedTableCanBeRecreatedAtOnce) {
  const bool quieta = GetParam();
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns({{"ABREV", "Abrev", 10}});
  modelo.refresh();
  ASSERT_GT(modelo.rowCount(), 0);
  TablaProfList.close();
  if (quieta) TablaProf.disableControls();
  TablaProf.close();
  EXPECT_TRUE(db.createTable("prof.dbf", {dbf::FieldDef::C("ABREV", 10)}, {}))
      << "the model still holds the file";
  if (quieta) TablaProf.enableControls();
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controles, DataTableModelCierreTest, ::testing::Bool());

}  // namespace
