/*
 * Drives the subject-lines page with key presses, mouse clicks and direct handler calls, then
 * compares the grid cells, the Lineas records and the messages shown. A typed value goes from the
 * cell editor to the TablaAsig row, and from there into Lineas[ID], so tests look at both ends.
 * Rows are sorted, which is why tests find them by line id through FilaDeLinea() rather than by a
 * fixed position. Options and error counts are globals that a test must set before the call that
 * reads them. The last tests add a translator table that narrows the subjects offered.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <tuple>

#include "dataentry/ReglasAsig.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ManejadoresLineas.h"
#include "dataentry/forms/TraductorMatIB.h"
#include "model/Carpetas.h"
#include "model/Validacion.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "storage/Documento.h"
#include "tests/dataentry/forms/PaginaAsigPrueba.h"

namespace zel {
namespace {

using prueba::PaginaAsigPrueba;
const QString kComillas = QStringLiteral("\"");

dbf::FilterCriterion Igual(const char* campo, const char* valor) {
  dbf::FilterCriterion c;
  c.field = campo;
  c.value = valor;
  return c;
}

TEST_F(PaginaAsigPrueba, ShowingThePageOrdersNumbersAndSetsTheCommands) {
  EXPECT_EQ(marco_.RejillaActual(), &Rejilla());
  EXPECT_EQ(Marco().TablaActual, &M().TablaAsig);
  // The page sorts by subject, so the four lines appear as ids 1, 3, 0, 2 (LEN, LEN, MAT, MAT)
  // while N counts 1 to 4 by position. Later tests rely on this order.
  EXPECT_EQ(Celda(0, "ASIG"), "LEN");
  EXPECT_EQ(Celda(0, "N"), "1");
  EXPECT_EQ(Celda(3, "N"), "4");
  EXPECT_EQ(Rejilla().CurrentField(), "EDIFICIO");
  for (ComandoDatos c : {ComandoDatos::Buscar, ComandoDatos::InsertarLinea,
                         ComandoDatos::SuprimirLinea, ComandoDatos::DuplicarLinea})
    EXPECT_TRUE(marco_.Habilitado(c));
  EXPECT_FALSE(pagina_->DBGridAsigIButton()->isEnabled());
  auto* conex = pagina_->findChild<QComboBox*>("CBConexFiltro");
  ASSERT_EQ(conex->count(), 2);
  EXPECT_EQ(conex->itemText(1), "005");
  EXPECT_EQ(pagina_->findChild<QComboBox*>("CBProfFiltro")->count(), 4);
}

TEST_F(PaginaAsigPrueba, HoursFillTheSessionsOfALineWithoutThem) {
  Fila(3, {{"NHORAS", ""}, {"SESI", ""}});
  const int fila = FilaDeLinea(3);
  Escribir(fila, "NHORAS", "3");
  Tab();
  EXPECT_EQ(Celda(fila, "NHORAS"), "3");
  // Three hours with no sessions typed become three sessions of one hour, "111".
  EXPECT_EQ(Celda(fila, "SESI"), "111");
  EXPECT_STREQ(Lineas[3].NHORAS, "3");
  EXPECT_STREQ(Lineas[3].SESI, "111");
  EXPECT_EQ(ArchivoModificado, 1);
}

TEST_F(PaginaAsigPrueba, ATypedSessionsTextIsNeverReplaced) {
  // This line already has sessions "111". Raising the hours to 4 must not turn them into "1111",
  // since a sessions text already there belongs to the planner.
  const int fila = FilaDeLinea(0);
  Escribir(fila, "NHORAS", "4");
  Tab();
  EXPECT_EQ(Celda(fila, "SESI"), "111");
  EXPECT_STREQ(Lineas[0].NHORAS, "4");  // typing into the cell replaced its "3"
}

TEST_F(PaginaAsigPrueba, ADoubleQuoteTypedInTheHoursOfANewLineIsAHalf) {
  Rejilla().setFocus();
  QTest::keyClick(&Rejilla(), Qt::Key_Insert);
  Procesar();
  const int fila = Rejilla().dataModel().currentRow();
  ASSERT_EQ(fila, 4);
  // The lines loaded have ids 0 to 3, so the new one takes 4. That id is also its index in Lineas,
  // which the last checks use.
  const long long id = M().TablaAsig.fieldAsInt("ID");
  EXPECT_EQ(id, 4);
  Escribir(fila, "NHORAS", "2" + kComillas);
  Tab();
  EXPECT_EQ(Celda(fila, "NHORAS"), "2\xBD");
  // Two and a half hours split into two whole sessions and a half one.
  EXPECT_EQ(Celda(fila, "SESI"), "11\xBD");
  EXPECT_EQ(Celda(fila, "ASIG"), "-");  // the placeholder went when the cell was left
  EXPECT_EQ(Lineas[id].ID, id);
  EXPECT_STREQ(Lineas[id].SESI, "11\xBD");
}

// Numbers are never turned into other numbers: each value typed is either
// stored as the planner sees it (hours with a decimal half read as the half
// mark) or refused with a message, the cell and the line keeping their value.
TEST_F(PaginaAsigPrueba, TypedNumbersAreStoredAsSeenOrRefused) {
  // Rules the table covers: hours accept a decimal half, so 1.5 passes and 1,3 does not; NCON is
  // padded to three digits, 7 to 007, and 1000 is too long; NIVELCON takes 12 but not 21;
  // parentheses are refused in SESI yet accepted in SESICON.
  struct Caso {
    const char* campo;
    QString teclas;
    const char* guardado;  // nullptr: refused, the old value stays
  } casos[] = {
      {"NHORAS", "1,5", "1\xBD"}, {"NHORAS", "1.5", "1\xBD"}, {"NHORAS", "2" + kComillas, "2\xBD"},
      {"NHORAS", "-3", nullptr},  {"NHORAS", "1,3", nullptr}, {"NHORAS", "12", "12"},
      {"NALUM", "-5", nullptr},   {"NALUM", "2x5", nullptr},  {"NALUM", "25", "25"},
      {"NCON", "1000", nullptr},  {"NCON", "7", "007"},       {"NIVELCON", "21", nullptr},
      {"NIVELCON", "12", "12"},   {"SESI", "(1)", nullptr},   {"SESI", "1 (1.", nullptr},
      {"SESI", "11.", "11."},     {"SESICON", "(1)", "(1)"},  {"EDIFICIO", "B", "B"},
  };
  for (const Caso& k : casos) {
    // Rewriting the line for each case keeps a value stored by one from deciding the next; the
    // filled fields also give the refused cases a known value to fall back to.
    Fila(3, {{"NHORAS", "1"}, {"NALUM", "30"}, {"NCON", ""}, {"NIVELCON", ""}, {"SESI", "1"}});
    const int fila = FilaDeLinea(3);
    const std::string antes = Celda(fila, k.campo);
    const std::string documento = ImagenDocumento();
    const std::size_t mensajes = pantalla_.messages().size();
    Escribir(fila, k.campo, k.teclas);
    Tab();
    const std::string caso = std::string(k.campo) + " " + k.teclas.toStdString();
    if (k.guardado != nullptr) {
      EXPECT_EQ(Celda(fila, k.campo), k.guardado) << caso;
      EXPECT_EQ(pantalla_.messages().size(), mensajes) << caso;
    } else {
      EXPECT_EQ(Celda(fila, k.campo), antes) << caso;
      // Exactly one message: a refusal reported twice, once by the editor and again on leaving the
      // cell, would fail here. The document image also catches a change in the line that the cell
      // does not show.
      EXPECT_EQ(pantalla_.messages().size(), mensajes + 1) << caso;
      EXPECT_TRUE(ImagenDocumento() == documento) << caso << ": the saved document changed";
    }
  }
  EXPECT_STREQ(Lineas[3].SESI, "1");
  EXPECT_EQ(Lineas[3].NALUM, 30);
}

// Typing into a cell that is not being edited replaces its text; Escape
// leaves the editor with the stored value, and the next key starts afresh.
TEST_F(PaginaAsigPrueba, TypingReplacesACellAndEscapeRestoresIt) {
  const int fila = FilaDeLinea(0);
  Escribir(fila, "SESI", "21");
  Tab();
  EXPECT_EQ(Celda(fila, "SESI"), "21");  // not "11121"
  EXPECT_STREQ(Lineas[0].SESI, "21");

  IrA(fila, "NHORAS");
  // The first key opens the editor and moves the focus into it, so focusWidget() is asked again
  // for Escape. After Escape the focus is back on the grid, and the next key goes there.
  QTest::keyClicks(QApplication::focusWidget(), "5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Procesar();
  EXPECT_EQ(QApplication::focusWidget(), &Rejilla());  // no editor open
  EXPECT_EQ(Rejilla().CurrentField(), "NHORAS");
  EXPECT_EQ(Celda(fila, "NHORAS"), "3");
  EXPECT_STREQ(Lineas[0].NHORAS, "3");
  QTest::keyClicks(&Rejilla(), "2");
  Procesar();
  Tab();
  EXPECT_EQ(Celda(fila, "NHORAS"), "2");
}

// With the lookup editor of a room open (and typed into) on one row, a
// click on another row's teacher cell stores the room and makes that cell,
// and only it, current: what is typed next is the teacher.
TEST_F(PaginaAsigPrueba, TypedTextReachesOnlyTheClickedCell) {
  IrA(FilaDeLinea(3), "AULA0");
  QTest::keyClicks(QApplication::focusWidget(), "B2");
  const QModelIndex prof = Rejilla().model()->index(FilaDeLinea(1), Columna("PROF"));
  QTest::mouseClick(Rejilla().viewport(), Qt::LeftButton, Qt::NoModifier,
                    Rejilla().visualRect(prof).center());
  Procesar();
  EXPECT_EQ(Rejilla().currentIndex(), prof);
  EXPECT_EQ(Rejilla().CurrentField(), "PROF");
  // Counts visible editors because a closed one may linger hidden in the viewport; two visible
  // would mean the room's editor stayed open beside the teacher's.
  int editores = 0;
  for (QLineEdit* e : Rejilla().viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) ++editores;
  EXPECT_EQ(editores, 1);
  QTest::keyClicks(QApplication::focusWidget(), "P2");
  Tab();
  EXPECT_EQ(Celda(FilaDeLinea(1), "PROF"), "P2");
  EXPECT_EQ(Celda(FilaDeLinea(1), "AULA0"), "");
  EXPECT_EQ(Celda(FilaDeLinea(3), "AULA0"), "B2");
  EXPECT_STREQ(Lineas[1].PROF, "P2");
  EXPECT_STREQ(Lineas[3].AULA0, "B2");
}

TEST_F(PaginaAsigPrueba, TheBoxesFilterByEachColumn) {
  // The ids in lineas are expected in display order: 1A gives 3 before 0 because LEN sorts before
  // MAT. The box text 5 finds the line stored as "005", x is no number and filters nothing, and
  // the quote in d'Alba must not end the quoted value in the filter text.
  struct Caso {
    const char* caja;
    QString texto;
    std::vector<int> lineas;
  } casos[] = {
      {"CBAsigFiltro", "MAT", {0, 2}}, {"CBProfFiltro", "d'Alba", {1}},
      {"CBGrupFiltro", "1A", {3, 0}},  {"CBAulaFiltro", "B1", {0}},
      {"CBConexFiltro", "5", {2}},     {"CBConexFiltro", "x", {1, 3, 0, 2}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.caja);
    auto* caja = pagina_->findChild<QComboBox*>(caso.caja);
    caja->setEditText(caso.texto);
    Procesar();
    std::vector<int> vistas;
    for (int f = 0; f < Rejilla().dataModel().rowCount(); ++f)
      vistas.push_back(
          std::stoi(M().TablaAsig.fieldAsStringOf(Rejilla().dataModel().bookmarkAt(f), "ID")));
    EXPECT_EQ(vistas, caso.lineas);
    // Boxes combine with AND, so this one is emptied before the next case; filtered() at the end
    // shows that the last emptying removed the filter.
    caja->setEditText("");
    Procesar();
  }
  EXPECT_FALSE(M().TablaAsig.filtered());
}

TEST_F(PaginaAsigPrueba, ABoxFilterClearsTheDialogAndANewLineTakesTheBoxes) {
  // The dialog's filter is put in force first so the boxes can be seen to replace it: its criteria
  // drop to 0 and the Filtro command goes off while the boxes filter.
  pagina_->wwFilterDialogAsig().Criteria().set(Igual("PROF", "P2"));
  pagina_->wwFilterDialogAsig().Apply();
  pagina_->findChild<QComboBox*>("CBAsigFiltro")->setEditText("MAT");
  pagina_->findChild<QComboBox*>("CBGrupFiltro")->setEditText("1A");
  Procesar();
  EXPECT_EQ(M().TablaAsig.filterText(), "ASIG='MAT' AND GRUP='1A'");
  EXPECT_EQ(pagina_->wwFilterDialogAsig().Criteria().count(), 0);
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Filtro));
  // The new row is filled from the box texts; otherwise it would fail the filter in force and
  // vanish from view once stored.
  ASSERT_TRUE(Rejilla().InsertRow());
  EXPECT_EQ(M().TablaAsig.fieldAsString("ASIG"), "MAT");
  EXPECT_EQ(M().TablaAsig.fieldAsString("GRUP"), "1A");
}

TEST_F(PaginaAsigPrueba, EnteringTheGridShowsTheFilterBarByTheFilterInForce) {
  pagina_->DBGridAsigExit();
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Filtro));
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::ReplicarLinea));
  pagina_->DBGridAsigEnter();  // no filter: the command is offered, the bar shown
  EXPECT_TRUE(marco_.Habilitado(ComandoDatos::Filtro));
  EXPECT_TRUE(pagina_->Draw3D8()->isVisible());
  EXPECT_TRUE(marco_.Habilitado(ComandoDatos::ReplicarLinea));
  pagina_->wwFilterDialogAsig().Criteria().set(Igual("PROF", "P2"));
  pagina_->DBGridAsigEnter();  // the dialog holds criteria: the bar is hidden
  EXPECT_FALSE(pagina_->Draw3D8()->isVisible());
  pagina_->wwFilterDialogAsig().ClearAll();
  pagina_->findChild<QComboBox*>("CBAsigFiltro")->setEditText("MAT");
  Procesar();
  pagina_->DBGridAsigEnter();  // filtered by the boxes: the bar shown, no dialog
  EXPECT_TRUE(pagina_->Draw3D8()->isVisible());
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Filtro));
  // Errors outrank the filter state: the bar is hidden even though the boxes still filter.
  // ErroresEnAsig is a global, so it is set back to 0 at the end for the tests that follow.
  ErroresEnAsig = 1;
  pagina_->DBGridAsigEnter();
  EXPECT_FALSE(pagina_->Draw3D8()->isVisible());
  EXPECT_EQ(Rejilla().CurrentField(), "EDIFICIO");
  ErroresEnAsig = 0;
}

TEST_F(PaginaAsigPrueba, TitleClicksSortAndShowTheOrder) {
  QHeaderView* titulos = Rejilla().horizontalHeader();
  auto clic = [&](const char* campo) {
    const int c = Columna(campo);
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(c) + 4, 4));
    Procesar();
  };
  auto titulo = [&](const char* campo) {
    return Rejilla().model()->headerData(Columna(campo), Qt::Horizontal).toString();
  };
  auto color = [&](const char* campo) {
    return Rejilla()
        .model()
        ->headerData(Columna(campo), Qt::Horizontal, Qt::ForegroundRole)
        .value<QColor>();
  };
  // Repeated clicks on one title alternate between order by abbreviation and by number; three
  // clicks end on abbreviation, which the row checks below need.
  for (const char* esperado : {"Prof.\n(abr)", "Prof.\n(num)", "Prof.\n(abr)"}) {
    clic("PROF");
    EXPECT_EQ(titulo("PROF"), esperado);
  }
  EXPECT_EQ(color("PROF"), QColor(Qt::red));
  EXPECT_EQ(color("ASIG"), QColor(Qt::black));
  EXPECT_EQ(Celda(0, "PROF"), "P1");
  // d'Alba comes last because capitals sort before small letters.
  EXPECT_EQ(Celda(3, "PROF"), "d'Alba");
  clic("AULA0");
  EXPECT_EQ(titulo("AULA0"), "Aula1\n(abr)");
  EXPECT_EQ(titulo("PROF"), "Prof.");
  UsarAulaIndet = 0;
  clic("AULA0");
  EXPECT_EQ(titulo("AULA0"), "Aula\n(num)");
  clic("N");
  EXPECT_EQ(CampoOrden(PaginaMarco::Asig), "AULAN");
}

TEST_F(PaginaAsigPrueba, RowsAreSelectedWithCtrlAndShift) {
  auto clic = [&](int fila, Qt::KeyboardModifiers teclas) {
    const QRect celda = Rejilla().visualRect(Rejilla().model()->index(fila, Columna("ASIG")));
    QTest::mouseClick(Rejilla().viewport(), Qt::LeftButton, teclas, celda.center());
    Procesar();
  };
  auto filas = [&] {
    std::vector<int> f;
    for (dbf::Bookmark b : Rejilla().SelectedList())
      f.push_back(Rejilla().dataModel().rowOfBookmark(b));
    std::sort(f.begin(), f.end());
    return f;
  };
  clic(1, Qt::ControlModifier);
  EXPECT_EQ(filas(), std::vector<int>{1});
  EXPECT_TRUE(marco_.Habilitado(ComandoDatos::Seleccion));
  clic(1, Qt::ControlModifier);
  EXPECT_TRUE(filas().empty());
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Seleccion));
  clic(3, Qt::ControlModifier);
  clic(0, Qt::ShiftModifier);  // above the first selected: upward from the last
  EXPECT_EQ(filas(), (std::vector<int>{0, 1, 2, 3}));
  clic(2, Qt::NoModifier);
  EXPECT_TRUE(filas().empty());
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Seleccion));
}

TEST_F(PaginaAsigPrueba, CellColoursShowSelectionSubjectsAndConnections) {
  auto fondo = [&](int fila, const char* campo) {
    return Rejilla().model()->index(fila, Columna(campo)).data(Qt::BackgroundRole).value<QColor>();
  };
  auto texto = [&](int fila, const char* campo) {
    return Rejilla().model()->index(fila, Columna(campo)).data(Qt::ForegroundRole).value<QColor>();
  };
  const int mat = FilaDeLinea(0);
  EXPECT_EQ(fondo(mat, "ASIG"), QColor(Qt::red));
  EXPECT_EQ(texto(mat, "ASIG"), QColor(Qt::cyan));
  EXPECT_NE(fondo(FilaDeLinea(3), "ASIG"), QColor(Qt::red));
  // No refresh follows: the model looks up the connection's colour when the cell is asked for it,
  // so the new value shows at once.
  Conexiones[5].COLORFONDO = 0x00FF00;
  EXPECT_EQ(fondo(FilaDeLinea(2), "NCON"), QColor(Qt::green));
  EXPECT_FALSE(fondo(FilaDeLinea(0), "NCON").isValid());

  // Makes EDIFICIO of the MAT row the focused cell. In a selected row the focused cell and the N
  // column do not turn blue, while ASIG does, even over the red of its subject.
  IrA(mat, "EDIFICIO");
  const int otra = FilaDeLinea(1);
  Rejilla().SelectedList() = {Rejilla().dataModel().bookmarkAt(mat),
                              Rejilla().dataModel().bookmarkAt(otra)};
  EXPECT_EQ(fondo(otra, "ASIG"), QColor(Qt::blue));
  EXPECT_EQ(texto(otra, "ASIG"), QColor(Qt::white));
  EXPECT_NE(fondo(otra, "N"), QColor(Qt::blue));
  EXPECT_NE(fondo(mat, "EDIFICIO"), QColor(Qt::blue));  // the focused cell
  EXPECT_EQ(fondo(mat, "ASIG"), QColor(Qt::blue));

  // A solution view active: the data view has no current grid. The subjects
  // and connections keep their colours; the selection is not shown.
  marco_.FijarRejillaActual(nullptr);
  EXPECT_EQ(fondo(mat, "ASIG"), QColor(Qt::red));
  EXPECT_EQ(texto(mat, "ASIG"), QColor(Qt::cyan));
  EXPECT_EQ(fondo(FilaDeLinea(2), "NCON"), QColor(Qt::green));
  EXPECT_NE(fondo(otra, "ASIG"), QColor(Qt::blue));
}

TEST_F(PaginaAsigPrueba, ANconCellOfZeroKeepsTheGridsColours) {
  M().TablaAsig.disableControls();
  M().TablaAsig.first();
  ASSERT_TRUE(M().TablaAsig.edit());
  M().TablaAsig.setFieldString("NCON", "000");
  ASSERT_TRUE(M().TablaAsig.post());
  M().TablaAsig.enableControls();
  Rejilla().dataModel().refresh();
  EXPECT_EQ(Celda(0, "NCON"), "000");
  // "000" is not blank but its number is 0, which means no connection; an invalid colour leaves
  // the cell to the grid.
  EXPECT_FALSE(Rejilla()
                   .model()
                   ->index(0, Columna("NCON"))
                   .data(Qt::BackgroundRole)
                   .value<QColor>()
                   .isValid());
}

TEST_F(PaginaAsigPrueba, OptionalColumnsFollowTheOptionsInEveryLineGrid) {
  DataSource fuente(M().TablaAsigEstruct);
  Grid subrejilla(fuente);
  // Linking the grid is what puts it within reach of OcultarColumnasOpcionales(), which takes no
  // argument yet changes both grids.
  EnlazarRejillaLineas(subrejilla, marco_, pagina_->Editores(), false);
  UsarConexFlex = 0;
  UsarAulaIndet = 0;
  OcultarColumnasOpcionales();
  for (Grid* g : {&Rejilla(), &subrejilla})
    for (const char* campo : {"NCONFLEX", "NIVELCON", "AULA1", "AULA4"})
      EXPECT_TRUE(g->isColumnHidden(g->dataModel().columnOfField(campo))) << campo;
  EXPECT_FALSE(Rejilla().isColumnHidden(Columna("AULA0")));
  UsarConexFlex = 1;
  OcultarColumnasOpcionales();
  // The two options act apart: turning on UsarConexFlex brings back NCONFLEX, while AULA1 still
  // waits for UsarAulaIndet.
  EXPECT_FALSE(subrejilla.isColumnHidden(subrejilla.dataModel().columnOfField("NCONFLEX")));
  EXPECT_TRUE(subrejilla.isColumnHidden(subrejilla.dataModel().columnOfField("AULA1")));
}

// A teacher's sub-grid: the shared cell handler fills the sessions of its
// lines and drops the placeholder subject, and leaves NFilaActual alone.
TEST_F(PaginaAsigPrueba, ASubGridSharesTheCellAndDataHandlers) {
  TablaDatos& estruct = M().TablaAsigEstruct;
  ASSERT_TRUE(estruct.Abrir().ok);
  ASSERT_TRUE(estruct.setFilter("PROF='P1'"));
  estruct.setFiltered(true);
  DataSource fuente(estruct);
  EnlazarFuenteLineas(fuente, marco_);
  Grid subrejilla(fuente);
  subrejilla.setObjectName("DBGridAsigProf");
  EnlazarRejillaLineas(subrejilla, marco_, pagina_->Editores(), false);
  EXPECT_EQ(subrejilla.model()->headerData(0, Qt::Horizontal).toString(), "N\u00BA");
  Marco().TablaActual = &estruct;
  marco_.FijarRejillaActual(&subrejilla);
  M().NFilaActual = 7;
  ASSERT_TRUE(IrAId(estruct, 3));
  {
    // While CargandoDatos is 1 the handlers leave the posted row alone; without it they could
    // repair the values before CeldaLineaCambiada() is called. The flag lasts for this block.
    BanderaTemporal cargando(M().CargandoDatos, 1);
    ASSERT_TRUE(estruct.edit());
    estruct.setFieldString("ASIG", ".");
    estruct.setFieldString("SESI", "");
    ASSERT_TRUE(estruct.post());
  }
  CeldaLineaCambiada(marco_, estruct, false);
  EXPECT_EQ(estruct.fieldAsString("ASIG"), "-");
  EXPECT_STREQ(Lineas[3].ASIG, "-");  // read at once by the data-change handler
  // The first call dealt with the placeholder; after the second the emptied sessions are filled
  // again, with "1" in both the row and its record.
  CeldaLineaCambiada(marco_, estruct, false);
  EXPECT_EQ(estruct.fieldAsString("SESI"), "1");
  EXPECT_STREQ(Lineas[3].SESI, "1");
  EXPECT_EQ(M().NFilaActual, 7);
}

TEST_F(PaginaAsigPrueba, ASubGridSelectsNothing) {
  DataSource fuente(M().TablaAsigEstruct);
  Grid subrejilla(fuente);
  subrejilla.SetColumns(ColumnasLineas(true));
  EnlazarRejilla(subrejilla, marco_, OpcionesRejilla::Lineas());
  ASSERT_TRUE(M().TablaAsigEstruct.Abrir());
  Marco().TablaActual = &M().TablaAsigEstruct;
  marco_.FijarRejillaActual(&subrejilla);
  // Turned on beforehand, so the check below shows the handler switching it off.
  marco_.comandos[ComandoDatos::Seleccion] = true;
  DBGridMouseDown(marco_, subrejilla, Qt::LeftButton, Qt::ControlModifier,
                  M().TablaAsigEstruct.bookmark());
  EXPECT_TRUE(subrejilla.SelectedList().empty());
  EXPECT_FALSE(marco_.Habilitado(ComandoDatos::Seleccion));
}

TEST_F(PaginaAsigPrueba, TheErrorJumpDropsTheFilterAndCountsInThePagesOrder) {
  // The filter leaves two MAT rows, so a fourth row would not exist unless the jump drops it
  // first. Starting from another page also shows that the jump changes page.
  pagina_->wwFilterDialogAsig().Criteria().set(Igual("ASIG", "MAT"));
  pagina_->wwFilterDialogAsig().Apply();
  ASSERT_TRUE(M().TablaAsig.filtered());
  marco_.MostrarPagina(PaginaMarco::NomAsg);
  // Positions count from 0 here: 3 is the row with N 4, and 1 in the loop below is the row with N
  // 2.
  pagina_->SaltoError(3, true);
  Procesar();
  EXPECT_FALSE(M().TablaAsig.filtered());
  EXPECT_EQ(pagina_->wwFilterDialogAsig().Criteria().count(), 0);
  EXPECT_EQ(marco_.PaginaActual(), PaginaMarco::Asig);
  EXPECT_EQ(M().TablaAsig.fieldAsString("N"), "4");
  EXPECT_EQ(M().TablaAsig.fieldAsInt("ID"), 2);  // LEN, LEN, MAT, MAT: the fourth
  EXPECT_EQ(Rejilla().CurrentField(), "EDIFICIO");
  // The column an error names by its ITEM becomes current.
  for (auto [item, campo] : {std::pair{0, "ASIG"}, std::pair{2, "PROF"}, std::pair{5, "SESI"},
                             std::pair{4, "NHORAS"}, std::pair{8, "SESICON"}}) {
    pagina_->SaltoError(1, false, item);
    Procesar();
    EXPECT_EQ(Rejilla().CurrentField(), campo) << item;
    EXPECT_EQ(M().TablaAsig.fieldAsString("N"), "2");
  }
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

using prueba::PaginaAsigPrueba;

// The translator table in the scratch folder: MAT and FIS for level 1 of
// ESO, LAT for level 2 of BAC.
class TraductorPrueba : public PaginaAsigPrueba {
 protected:
  // Must run before AbrirTraductorMatIB(), which opens the file. The tag on ABREV gives the
  // alphabetical order in which the subjects are later offered.
  void CrearMatIB() {
    const dbf::Database carpeta(CarpetaTemporal());
    ASSERT_TRUE(carpeta.createTable(
        "MatIB.dbf",
        {dbf::FieldDef::C("ABREV", 10), dbf::FieldDef::C("NIVEL", 5), dbf::FieldDef::C("CURSO", 3)},
        {dbf::TagDef::on("ABREV")}));
    dbf::Cursor tabla;
    ASSERT_TRUE(tabla.open(carpeta, "MatIB.dbf"));
    for (auto [abrev, nivel, curso] : {std::tuple{"MAT", "1", "ESO"}, std::tuple{"FIS", "1", "ESO"},
                                       std::tuple{"LAT", "2", "BAC"}}) {
      ASSERT_TRUE(tabla.append());
      tabla.setFieldString("ABREV", abrev);
      tabla.setFieldString("NIVEL", nivel);
      tabla.setFieldString("CURSO", curso);
      ASSERT_TRUE(tabla.post());
    }
  }
  void TearDown() override {
    // The translator's table lies in the scratch folder, so it is closed before the base class
    // tears down.
    CerrarTraductorMatIB();
    PaginaAsigPrueba::TearDown();
  }

  // Enters the subject editor on line `id`; the abbreviations it offers.
  std::vector<std::string> Ofrecidas(int id) {
    // The enter handler narrows the list by the group of the current row, which is why the cursor
    // is first moved to the line.
    IrA(FilaDeLinea(id), "EDIFICIO");
    auto* editor = Rejilla().findChild<LookupDialogDelegate*>("wwDBLookupComboDlgNomAsg");
    wwDBLookupComboDlgNomAsgEnter(marco_, *editor, pagina_->Editores().ListaNomAsg());
    dbf::Cursor& lista = *editor->List().cursor();
    std::vector<std::string> abrevs;
    for (int p = 0; p < lista.rowCountInOrder(); ++p)
      abrevs.push_back(lista.fieldAsStringOf(lista.bookmarkAt(p), "ABREV"));
    return abrevs;
  }
};

TEST_F(TraductorPrueba, WithoutTheFileEverySubjectNameIsOffered) {
  EXPECT_EQ(Ofrecidas(0), (std::vector<std::string>{"LEN", "MAT", "TUT"}));
}

TEST_F(TraductorPrueba, TheFileOffersTheSubjectsOfTheGroupsLevelAndCourse) {
  CrearMatIB();
  AbrirTraductorMatIB();
  ASSERT_NE(TablaMatIB(), nullptr);
  // FIS is offered though it is not among the document's subjects LEN, MAT and TUT: the list now
  // comes from the file. LAT is left out, being 2 BAC.
  EXPECT_EQ(Ofrecidas(0), (std::vector<std::string>{"FIS", "MAT"}));  // group 1A: 1 ESO
  Fila(3, {{"GRUP", ""}});
  EXPECT_EQ(Ofrecidas(3), std::vector<std::string>{"TUT"});  // no group: activities only
  // Pasted as is into a filter, the quotes would close the value and add a condition that other
  // rows meet. Treated as a plain name it matches no group, so the result equals that of a line
  // without one.
  Fila(3, {{"GRUP", "X' OR NIVEL<>'"}});
  EXPECT_EQ(Ofrecidas(3), std::vector<std::string>{"TUT"});
}

}  // namespace
}  // namespace zel
