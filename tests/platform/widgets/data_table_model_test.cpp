// The table model over a data source: rows read without moving the data
// cursor, refreshes on writes, the tester of Qt's item models.
#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include "TablaProfPrueba.h"
#include "platform/dbf/Table.h"
#include "platform/widgets/DataTableModel.h"

using namespace zel;
using prueba::TablaProfPrueba;

namespace {

class DataTableModelTest : public TablaProfPrueba {
 protected:
  static std::vector<GridColumn> columnas() {
    return {{"N", "N\xBA", 4, true},
            {"ABREV", "Abrev", 10},
            {"NOMBRE", "Nombre", 30},
            {"DEPART", "Depar~tamento", 10}};
  }
  static QString texto(const DataTableModel& m, int row, int column) {
    return m.data(m.index(row, column)).toString();
  }
};

}  // namespace

TEST_F(DataTableModelTest, TesterRunsCleanWithFilterAndRange) {
  ASSERT_TRUE(TablaProf.setIndex("ABREV"));
  ASSERT_TRUE(TablaProf.setRange("T10", "T5"));
  ASSERT_TRUE(TablaProf.setFilter("DEPART = 'LEN'"));
  TablaProf.setFiltered(true);
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns(columnas());
  QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // T10, T11, T2, T4, T5 in ABREV order are LEN and inside the range.
  ASSERT_EQ(modelo.rowCount(), 5);
  EXPECT_EQ(texto(modelo, 0, 1), "T10");
  EXPECT_EQ(texto(modelo, 4, 1), "T5");
  EXPECT_EQ(modelo.headerData(3, Qt::Horizontal).toString(), "Depar\ntamento");
  EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Nº"));

  // A post through another cursor, an insert and a delete: the tester
  // watches every refresh.
  Anadir(130, "T13", "LEN");
  ASSERT_TRUE(TablaProfList.findKey("T4"));
  ASSERT_TRUE(TablaProfList.deleteRecord());
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 5);  // T13 enters the range, T4 left
  EXPECT_EQ(texto(modelo, 2, 1), "T13");
  ASSERT_TRUE(TablaProf.append());
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 6);
  EXPECT_TRUE(modelo.isNewRow(5));
  TablaProf.cancel();
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 5);
  TablaProf.cancelRange();
  TablaProf.setFiltered(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 12);
}

TEST_F(DataTableModelTest, ReadingNeverMovesTheDataCursor) {
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns(columnas());
  ASSERT_TRUE(TablaProf.findKey("50"));
  const dbf::Bookmark at = TablaProf.bookmark();
  int events = 0;
  TablaProf.afterScroll = [&](dbf::Cursor&) { ++events; };
  TablaProf.onDataChange = [&](dbf::Cursor&, const std::string&) { ++events; };
  for (int r = modelo.rowCount() - 1; r >= 0; --r)
    for (int c = 0; c < modelo.columnCount(); ++c) (void)modelo.data(modelo.index(r, c));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(TablaProf.bookmark(), at);
  EXPECT_EQ(modelo.currentRow(), 4);
  EXPECT_EQ(modelo.headerData(4, Qt::Vertical).toString(), QString(QChar(0x25B6)));

  // Choosing a row moves the data cursor (and fires its events).
  ASSERT_TRUE(modelo.moveTo(8));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T9");
  EXPECT_GT(events, 0);
}

TEST_F(DataTableModelTest, EditsGoThroughTheDataCursorAndShowPendingValues) {
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns(columnas());
  EXPECT_FALSE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable);
  ASSERT_TRUE(modelo.setData(modelo.index(2, 2), QString::fromUtf8("Íñigo")));
  EXPECT_EQ(TablaProf.state(), dbf::CursorState::Edit);
  EXPECT_EQ(modelo.cellText(2, "NOMBRE"), "\xCD\xF1igo");
  EXPECT_EQ(modelo.headerData(2, Qt::Vertical).toString(), "I");
  // Not in code page 1252, or longer than the field: refused.
  EXPECT_FALSE(modelo.setData(modelo.index(2, 2), QString::fromUtf8("Ωmega")));
  EXPECT_FALSE(modelo.setData(modelo.index(2, 1), QString("ABCDEFGHIJK")));
  EXPECT_EQ(modelo.cellText(2, "NOMBRE"), "\xCD\xF1igo");
  ASSERT_TRUE(modelo.moveTo(0));  // leaving the row posts it
  EXPECT_EQ(TablaProfList.fieldAsStringOf(modelo.bookmarkAt(2), "NOMBRE"), "\xCD\xF1igo");
}

TEST_F(DataTableModelTest, DisabledControlsKeepTheModelStillAndRefreshOnce) {
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns(columnas());
  int cambios = 0;
  fuente.onDataChange = [&](const std::string&) { ++cambios; };
  QCoreApplication::processEvents();
  const int antes = modelo.refreshCount();
  fuente.DisableControls();
  for (TablaProf.first(); !TablaProf.eof(); TablaProf.next()) {
    ASSERT_TRUE(TablaProf.edit());
    TablaProf.setFieldInt("N2", 1);
    ASSERT_TRUE(TablaProf.post());
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(modelo.refreshCount(), antes);
  fuente.EnableControls();
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.refreshCount(), antes + 1);
  EXPECT_EQ(cambios, 1);
}

TEST_F(DataTableModelTest, ClosingTheTableLetsGoOfTheFileAtOnce) {
  DataSource fuente(TablaProf);
  DataTableModel modelo(fuente);
  modelo.setColumns(columnas());
  ASSERT_EQ(modelo.rowCount(), 12);
  const std::string archivo = TablaProf.filePath();
  TablaProfList.close();
  // Closed in the middle of a bulk write, as the writers that re-create a
  // table's file do: nobody may hold the file afterwards.
  TablaProf.disableControls();
  TablaProf.close();
  EXPECT_EQ(dbf::Table::findOpen(archivo), nullptr);
  EXPECT_EQ(modelo.rowCount(), 0);
  ASSERT_TRUE(TablaProf.open(db, "prof.dbf"));
  TablaProf.enableControls();
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.rowCount(), 12);
}
