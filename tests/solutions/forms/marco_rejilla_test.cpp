#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "generation/Generar.h"
#include "model/ListaEntidades.h"
#include "model/TablaComandos.h"
#include "solutions/TextoCelda.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/PintorCelda.h"
#include "solutions/forms/RejillaHorario.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// The editing side as a test sees it: what the view handed over.
struct EdicionAnotada : EdicionSoluc {
  void VistaCreada(TMarcoSoluc&) override { ++creadas; }
  void Pulsar(TMarcoSoluc&, QMouseEvent*) override { ++pulsaciones; }
  void Soltar(TMarcoSoluc&, QMouseEvent*) override { ++sueltas; }
  void SoltarTecla(TMarcoSoluc&, int media) override { medias.push_back(media); }
  // Only the session is kept; the last argument is ignored.
  void MostrarPanelInfoSesion(TMarcoSoluc&, int sesion, int) override { paneles.push_back(sesion); }
  void Comando(TMarcoSoluc&, const std::string& accion) override { comandos.push_back(accion); }
  // Holds just the latest text, so a test can plant a value and see whether it is overwritten.
  void PonerEstadoHorario(const std::string& texto) override { estado = texto; }
  int creadas = 0, pulsaciones = 0, sueltas = 0;
  std::vector<int> medias, paneles;
  std::vector<std::string> comandos;
  std::string estado;
};

// The recorder is declared before the object that installs it. Members are destroyed in reverse
// order, so the recorder is taken out of its seam while it still exists.
struct MarcoRejillaTest : MarcoSolucPrueba {
  EdicionAnotada edicion;
  Instalada<EdicionSoluc> instalada{CosturaEdicionSoluc(), &edicion};

  static QColor Pixel(RejillaHorario& rejilla, QPoint punto) {
    // Renders the viewport into an image, so the point must be in viewport coordinates, the same
    // ones CellRect() uses.
    const QImage imagen = rejilla.viewport()->grab().toImage();
    return QColor(imagen.pixel(punto));
  }
  // A point inside a cell's fill, away from its texts and its focus frame.
  static QPoint Fondo(RejillaHorario& rejilla, int col, int fila) {
    const QRect r = rejilla.CellRect(col, fila);
    // QRect::right() is already the last pixel inside, so this is one pixel further in: a cell at
    // x 0 with width 112 gives x 110.
    return {r.right() - 1, r.bottom() - 1};
  }
  // Centred only from left to right. Vertically it lies two pixels from the top edge, or near the
  // bottom with abajo, which selects the upper or the lower half of the cell.
  static QPoint Centro(RejillaHorario& rejilla, int col, int fila, bool abajo = false) {
    const QRect r = rejilla.CellRect(col, fila);
    return {r.center().x(), abajo ? r.bottom() - 2 : r.top() + 2};
  }
};

TEST_F(MarcoRejillaTest, TheTeacherGridPaintsTitlesAndAFixedSession) {
  // Half hour 2 of day 0 is the second hour, hence column 1, row 2 in the checks below.
  const int s = e->sesion(e->lin, 2);  // Monday, second hour
  SesionesHorario[s].Marcas |= MARCA_FIJA;
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  EXPECT_GE(rejilla.ColWidth(1), 112);  // 92 + the two colour bars, at least
  EXPECT_EQ(rejilla.CellRect(1, 2).width(), rejilla.ColWidth(1));
  // Six hours and five days, with one more row and column for the titles.
  EXPECT_EQ(rejilla.RowCount(), 7);
  EXPECT_EQ(rejilla.ColCount(), 6);
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 0)), QColor(255, 239, 205));
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 0, 3)), QColor(255, 239, 205));
  // The fixed session has its own fill; the next day at the same hour is empty and stays white.
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 2)), QColor(146, 139, 167));
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 2, 2)), QColor(255, 255, 255));
}

TEST_F(MarcoRejillaTest, TheDaysShareTheViewsWidthAndNamesAreNoLongerCut) {
  // Ten letters, written before the view opens so that its texts are composed with the long name.
  std::strcpy(NomAsignaturas[e->mat].ABREV, "Matematica");
  const int s = e->sesion(e->lin, 2);  // Monday, second hour
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  auto usado = [&] {
    int ancho = 0;
    // The extra pixel is the line drawn after each column.
    for (int c = 0; c < rejilla.ColCount(); ++c) ancho += rejilla.ColWidth(c) + 1;
    return ancho;
  };
  const int visible = rejilla.viewport()->width();
  // Six columns of the layout's 112 pixels make 672. Below that there would be no spare width to
  // share out, and the checks that follow would prove nothing.
  ASSERT_GT(visible, 6 * 112);
  EXPECT_EQ(usado(), visible) << "no unused strip at the right";
  // Column 0 holds the hours and is left out. One pixel of difference is allowed because the width
  // may not divide evenly: 603 pixels over five days leave 3 over.
  for (int c = 2; c < rejilla.ColCount(); ++c)
    EXPECT_LE(std::abs(rejilla.ColWidth(c) - rejilla.ColWidth(1)), 1) << "the days alike";
  // The layout's items draw as much wider: the subject fits its box.
  const QRect celda = rejilla.CellRect(1, 2);
  // Only the first text line of the cell: its full width, but the height of a single line.
  const QRect linea(celda.x(), celda.y(), celda.width(), vista->ConfVista->AltoLinea);
  VistaHorario v = vista->Vista();
  // Composes the texts without painting them, which gives access to the box reserved for the
  // subject, the first element.
  const LineaCelda escrita = ComponerTextoCelda(v, linea, 0, 0, 2, 0, s, {}, QColor(Qt::white));
  ASSERT_FALSE(escrita.Renglon.Elementos.empty());
  const TextoPlan& asignatura = escrita.Renglon.Elementos[0];
  EXPECT_EQ(asignatura.Texto, "Matematica");
  const QFont fuente = FuenteQt(vista->ConfVista->Fuentes[asignatura.Fuente]);
  // Fits the text to that box as the screen would. One line with nothing cut off shows that the
  // stretched width reaches the texts and not only the columns.
  const TextoAjustado ajuste = AjustarTextoPantalla(asignatura.Texto, fuente, asignatura.Caja);
  EXPECT_EQ(ajuste.Renglones, std::vector<std::string>{"Matematica"});
  EXPECT_FALSE(ajuste.Recortado) << "whole, on one line";

  // A view narrower than the layout keeps the layout's widths and scrolls.
  vista->resize(400, 560);
  // Lets the resize reach the grid before its widths are read. At 400 pixels the view is narrower
  // than the 672 of the layout.
  QCoreApplication::processEvents();
  EXPECT_EQ(rejilla.ColWidth(1), 112);
  delete vista;
}

TEST_F(MarcoRejillaTest, APressMakesTheCellCurrentAndHighlightsItsRing) {
  const int s = e->sesion(e->lin, 0);
  // Half hour 4 is the third hour, so this session is painted in row 3, with the empty row 2 in
  // between.
  e->sesion(e->lin, 4);  // an equal ring two hours later
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  QTest::mousePress(rejilla.viewport(), Qt::LeftButton, {}, Centro(rejilla, 1, 1, true));
  const ConfCelda& conf = *vista->ConfVista;
  EXPECT_EQ(conf.DiaActual, 0);
  // In a school without half hours the lower half of a cell still means the start of its hour, so
  // this stays 0 while MediaFila becomes 1.
  EXPECT_EQ(conf.MediaHoraActual, 0);
  EXPECT_EQ(conf.MediaFila, 1);  // the lower half, also without half hours
  EXPECT_EQ(conf.EntidadActual, e->ana);
  EXPECT_EQ(conf.SesionCeldaActual, s);
  // A press arms the drag, and the release below sets it back to 0.
  EXPECT_EQ(vista->EstadoArrastre, 1);
  EXPECT_EQ(edicion.pulsaciones, 1);
  EXPECT_NE(soluc.TextoEstado().find("Ana Ruiz"), std::string::npos);
  EXPECT_EQ(edicion.estado, soluc.TextoEstado());
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 1)), QColor(0, 0, 0));
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 3)), QColor(0, 0, 0)) << "the equal ring";
  // The empty cell between the two sessions must not be caught by the highlight.
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 2)), QColor(255, 255, 255));
  QTest::mouseRelease(rejilla.viewport(), Qt::LeftButton, {}, Centro(rejilla, 2, 2));
  EXPECT_EQ(edicion.sueltas, 1);
  EXPECT_EQ(vista->EstadoArrastre, 0);
  EXPECT_EQ(conf.DiaActual, 1) << "the release point is current";

  // An empty cell is current too; its ring highlight goes.
  QTest::mousePress(rejilla.viewport(), Qt::LeftButton, {}, Centro(rejilla, 3, 2));
  EXPECT_EQ(conf.SesionCeldaActual, -1);
  // Back to the fill of an ordinary session, neither highlighted nor fixed.
  EXPECT_EQ(Pixel(rejilla, Fondo(rejilla, 1, 1)), QColor(224, 224, 224));
}

TEST_F(MarcoRejillaTest, ACellPartlyInSightIsNoCell) {
  TMarcoSoluc* vista = Abrir();
  vista->resize(330, 400);
  principal->resize(330, 400);
  // The new sizes have to be processed before the visible area is measured.
  QCoreApplication::processEvents();
  RejillaHorario& rejilla = *vista->RejillaVista;
  const int ancho = rejilla.AreaVisible().width();
  int cortada = 0;
  for (int c = 1; c < rejilla.ColCount() && cortada == 0; ++c) {
    const QRect r = rejilla.CellRect(c, 1);
    // Picks the first column that starts inside the visible width and ends at or beyond its edge.
    if (r.x() < ancho && r.x() + r.width() >= ancho) cortada = c;
  }
  // At least one whole day must remain to the left of the cut column, since the test also points
  // at it.
  ASSERT_GT(cortada, 1);
  const QRect r = rejilla.CellRect(cortada, 1);
  EXPECT_FALSE(vista->CeldaDeRaton(rejilla, *vista->ConfVista, r.x() + 2, r.y() + 2));
  EXPECT_TRUE(vista->CeldaDeRaton(rejilla, *vista->ConfVista, r.x() - 5, r.y() + 2));
  // Column c shows day c - 1, and the point lies in the column before the cut one. If column 2 is
  // cut, the point is in column 1, which is day 0.
  EXPECT_EQ(vista->ConfVista->DiaActual, cortada - 2);
  EXPECT_FALSE(vista->CeldaDeRaton(rejilla, *vista->ConfVista, ancho + 5, r.y() + 2));
  // A press there starts nothing.
  QTest::mousePress(rejilla.viewport(), Qt::LeftButton, {}, QPoint(r.x() + 2, r.y() + 2));
  EXPECT_EQ(vista->EstadoArrastre, 0);
  EXPECT_EQ(edicion.pulsaciones, 0);
}

TEST_F(MarcoRejillaTest, UpAndDownStepByHalfHours) {
  // Rebuilds the school with half hours, so it must come before the view is opened.
  Escuela(5, 6, true);
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  ConfCelda& conf = *vista->ConfVista;
  rejilla.FijarCeldaFoco(1, 1);
  // Starts in the upper half of the first hour, the topmost position of the grid.
  conf.MediaFila = 0;
  QTest::keyClick(&rejilla, Qt::Key_Up);  // nowhere to go up: the lower half
  EXPECT_EQ(conf.MediaFila, 1);
  EXPECT_EQ(rejilla.Row(), 1);
  EXPECT_EQ(edicion.medias.back(), 1) << "the key release makes the half current";
  QTest::keyClick(&rejilla, Qt::Key_Up);
  EXPECT_EQ(conf.MediaFila, 0);
  EXPECT_EQ(rejilla.Row(), 1);
  QTest::keyClick(&rejilla, Qt::Key_Down);
  EXPECT_EQ(conf.MediaFila, 1);
  EXPECT_EQ(rejilla.Row(), 1);
  QTest::keyClick(&rejilla, Qt::Key_Down);
  EXPECT_EQ(conf.MediaFila, 0);
  EXPECT_EQ(rejilla.Row(), 2);
  // Row 2 with its upper half gives (2 - 1) * 2 + 0 = 2, and the editing side receives the same
  // number on the key release.
  EXPECT_EQ(conf.MediaHoraActual, 2);
  EXPECT_EQ(edicion.medias.back(), 2);
  // Down on the lower half of the last row: its upper half.
  rejilla.FijarCeldaFoco(1, rejilla.RowCount() - 1);
  // The last possible half hour: with no row below, the half wraps and the row stays.
  conf.MediaFila = 1;
  QTest::keyClick(&rejilla, Qt::Key_Down);
  EXPECT_EQ(conf.MediaFila, 0);
  EXPECT_EQ(rejilla.Row(), rejilla.RowCount() - 1);
}

TEST_F(MarcoRejillaTest, WithoutHalfHoursTheArrowsMoveByCells) {
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  rejilla.FijarCeldaFoco(2, 2);
  // A single key moves a whole row here, where the school with half hours needs two.
  QTest::keyClick(&rejilla, Qt::Key_Up);
  EXPECT_EQ(rejilla.Row(), 1);
  QTest::keyClick(&rejilla, Qt::Key_Right);
  EXPECT_EQ(rejilla.Col(), 3);
  // Column 3 is day 2, and row 1 is the first hour, half hour 0.
  EXPECT_EQ(vista->ConfVista->DiaActual, 2);
  EXPECT_EQ(vista->ConfVista->MediaHoraActual, 0);
}

TEST_F(MarcoRejillaTest, AKeyReleaseOnAllGroupsDescribesTheGroupOfTheRow) {
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabGrupos");
  RejillaHorario& rejilla = *vista->RejillaVista;
  // Column 8 is the eighth slot of the week, index 7. With six hours a day, 7 / 6 gives day 1 and
  // the remainder 1 gives the second hour, half hour 2. Row 2 is the entity at index 1.
  rejilla.FijarCeldaFoco(8, 2);  // Tuesday's second hour, second row
  // A release without a press does not move the focus, so the cell set above is the one described.
  QTest::keyRelease(&rejilla, Qt::Key_Right);
  ConfCelda& conf = *vista->ConfVista;
  EXPECT_EQ(conf.DiaActual, 1);
  EXPECT_EQ(conf.MediaHoraActual, 2);
  EXPECT_EQ(conf.EntidadActual, ListaEntidades[1]);
  EXPECT_EQ(vista->FilaEntidad, e->g1b);
  // rfind() from position 0 returns 0 only when the text begins with the given words, whatever
  // follows them.
  EXPECT_EQ(soluc.TextoEstado().rfind("Grupo: 1B\n", 0), 0u) << soluc.TextoEstado();
  int dia = 0, media = 0, entidad = 0;
  ASSERT_TRUE(vista->CeldaActual(dia, media, entidad));
  EXPECT_EQ(dia, 1);
  EXPECT_EQ(media, 2);
  EXPECT_EQ(entidad, e->g1b);
}

TEST_F(MarcoRejillaTest, ADoubleClickEditsAndStartsNoDrag) {
  e->sesion(e->lin, 0);
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& rejilla = *vista->RejillaVista;
  // A double click as the window system sends it: a click, then the second
  // press as a double click, then its release.
  const QPoint punto = Centro(rejilla, 1, 1);
  QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, punto);
  QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(vista->EstadoArrastre, 0) << "the second press is ignored";
  QTest::mouseRelease(rejilla.viewport(), Qt::LeftButton, {}, punto);
  // The first click must not have sent a command; the edit comes once, from the double click.
  EXPECT_EQ(edicion.comandos, std::vector<std::string>{"MEditarClick"});
  EXPECT_EQ(edicion.pulsaciones, 1) << "only the first press of the two";
  EXPECT_EQ(vista->EstadoArrastre, 0);
}

TEST_F(MarcoRejillaTest, TheStatusLineFollowsTheDockedViewOrTheActiveFloatingOne) {
  TMarcoSoluc* acoplada = Abrir(0);
  soluc.ActualizarEstadoHorario();
  EXPECT_EQ(soluc.TextoEstado().rfind("Profesor: Ana Ruiz\n", 0), 0u) << soluc.TextoEstado();
  // The comments page keeps the last text.
  acoplada->MostrarPagina("TabComent");
  // A planted text: if it survives the update, the comments page has sent nothing.
  edicion.estado = "antes";
  soluc.ActualizarEstadoHorario();
  EXPECT_EQ(edicion.estado, "antes");

  TMarcoSoluc* flotante = Abrir(2);
  flotante->MostrarPagina("TabAula");
  flotante->activateWindow();
  // Activation is up to the window system and may arrive late, and the status line depends on
  // which window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(flotante));
  soluc.ActualizarEstadoHorario();
  EXPECT_EQ(soluc.TextoEstado().rfind("Aula: A1\n", 0), 0u) << soluc.TextoEstado();
  EXPECT_EQ(ServiciosSolucQt::VistaElegida(), flotante);
}

TEST_F(MarcoRejillaTest, AGenerationWithAViewOpenOpensNoOther) {
  ParametrosGenerar parametros;
  parametros.avisosPrevios = false;
  DocumentoEnCurso.SolucionRestaurada(false);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 1, parametros).terminada);
  // The first run starts with no view open, so the shell is asked for one.
  EXPECT_EQ(juego->shell.vistasSolucion, 1) << "without a view, the generation opens one";
  Abrir();
  DocumentoEnCurso.SolucionRestaurada(false);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 1, parametros).terminada);
  // The shell's count is a running total. It stays at 1, so neither Abrir() nor the second run
  // asked the shell for a view.
  EXPECT_EQ(juego->shell.vistasSolucion, 1);
}

TEST_F(MarcoRejillaTest, CommandsReachTheEditingSideByTheirHandlersNames) {
  TMarcoSoluc* vista = Abrir();
  EXPECT_EQ(edicion.creadas, 1);
  // A disabled QAction ignores trigger(), and the editing items need a solution, so one is
  // declared first.
  DocumentoEnCurso.SolucionCreada();
  vista->findChild<QAction*>("MCopiar2")->trigger();
  vista->findChild<QAction*>("MConfigurarcelda")->trigger();
  // The main window's menus and toolbar run the active view's commands.
  EXPECT_TRUE(EjecutarComandoDe(vista, "MFijarClick"));
  EXPECT_TRUE(EjecutarComandoDe(vista, "CopiarHorariosPortapapeles"));
  // The names are those of the handlers, not of the items: MCopiar2 arrives as MCopiar1Click, a
  // handler named after another item.
  EXPECT_EQ(edicion.comandos,
            (std::vector<std::string>{"MCopiar1Click", "MConfCeldaClick", "MFijarClick",
                                      "CopiarHorariosPortapapeles"}));
  EXPECT_TRUE(HayComandoDe(vista, "ImprimirHorariosTodos"));
  // The property follows the page on show, 1 for a single teacher and 6 for all rooms.
  EXPECT_EQ(vista->property("VistaSoluc").toInt(), 1);
  vista->MostrarPagina("TabAulas");
  EXPECT_EQ(vista->property("VistaSoluc").toInt(), 6);
  delete vista;
  EXPECT_FALSE(HayComando("MFijarClick")) << "the commands go with their view";
}

TEST_F(MarcoRejillaTest, WithErrorsInTheDataThePagesAreNotEntered) {
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabGrupo");
  // Automatic reorganisation is turned on after the page is already showing, so the only thing
  // that can hold back a regeneration on entering is the error flag.
  ReorganizacionAutomatica = 1;
  ModeloRegenerado = 0;
  HayErrores = 1;
  vista->PageControlEnter();
  EXPECT_EQ(ModeloRegenerado, 0) << "no regeneration";
  // The flag is shared with other tests, so it is put back.
  HayErrores = 0;
}

TEST_F(MarcoRejillaTest, CrossedShownHoursShowTheWholeDayAndNeverDivideByZero) {
  TMarcoSoluc* vista = Abrir();
  for (const char* pagina : {"TabProfe", "TabProfes"}) {
    SCOPED_TRACE(pagina);
    // View number 1 is the page of one teacher and 4 that of all teachers; each has its own
    // settings.
    ConfCelda& conf = *ConfDeVista(std::string(pagina) == "TabProfe" ? 1 : 4);
    conf.HoraDesde = 9;  // past the day and after the last hour
    conf.HoraHasta = 0;
    // The hours are changed before the page shows, because that is when the view works out how
    // many it displays. A plain 0 - 9 + 1 would give -8, and the week grid needs a positive number
    // of hours to split a column into day and hour.
    vista->MostrarPagina(pagina);
    EXPECT_EQ(vista->HorasVistas, 6);
    RejillaHorario& rejilla = *vista->RejillaVista;
    rejilla.FijarCeldaFoco(2, 1);
    const QPoint punto = Centro(rejilla, 2, 1);
    ASSERT_TRUE(vista->CeldaDeRaton(rejilla, conf, punto.x(), punto.y()));
    const bool individual = std::string(pagina) == "TabProfe";
    // The same column 2 is day 1 for one teacher. For all teachers it is slot index 1, so 1 / 6
    // gives day 0 and the remainder 1 gives half hour 2.
    EXPECT_EQ(conf.DiaActual, individual ? 1 : 0);
    EXPECT_EQ(conf.MediaHoraActual, individual ? 0 : 2);
    int dia = -1, media = -1, entidad = -1;
    ASSERT_TRUE(vista->CeldaActual(dia, media, entidad));
    // Row 1 is the first hour of the chosen teacher on one page and the first teacher on the
    // other, so both lead to the same one.
    EXPECT_EQ(entidad, e->ana);
    // Returns the settings to the full day of six hours before the next page or test uses them.
    conf.HoraDesde = 1;
    conf.HoraHasta = 6;
  }
}

}  // namespace
