#pragma once
// The assignment page on a small school, shown offscreen, with a stand-in
// data view that records the commands it is asked to switch and a
// ServiciosDatos that answers from the page, as the data view does.
//
// School: subjects LEN and MAT (MAT in its own colours, TUT an activity);
// teachers P1 (N 20), P2 (N 10) and d'Alba (N 30); groups 1A (level 1,
// course ESO) and 2B; rooms B1 and B2; lines
//   0 MAT 1A P1 B1  3 hours "111"     1 LEN 2B d'Alba    2 hours "11"
//   2 MAT 2B P2     2 hours "11"      3 LEN 1A P1        1 hour "1"
// line 2 in connection 5; the lines pass the checks.

#include <QApplication>
#include <QTest>
#include <map>
#include <memory>

#include "dataentry/DatosSinVentana.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/PaginaAsig.h"
#include "model/Modelo.h"
#include "platform/widgets/Grid.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {

class MarcoDePrueba : public MarcoRejillas {
 public:
  void HabilitarComando(ComandoDatos comando, bool habilitado) override {
    comandos[comando] = habilitado;
  }
  void MostrarPagina(PaginaMarco pagina) override {
    if (pagina != PaginaActual()) FijarRejillaActual(nullptr);
    FijarPaginaActual(pagina);
    if (pagina == PaginaMarco::Asig && paginaAsig != nullptr) paginaAsig->TabAsigShow();
  }
  bool Habilitado(ComandoDatos comando) const {
    const auto en = comandos.find(comando);
    return en != comandos.end() && en->second;
  }

  std::map<ComandoDatos, bool> comandos;
  TPaginaAsig* paginaAsig = nullptr;
};

class DatosDePagina : public DatosSinVentana {
 public:
  FiltrosAsig Filtros() const override { return pagina ? pagina->Filtros() : FiltrosAsig{}; }
  void QuitarFiltroAsig() override {
    if (pagina) pagina->QuitarFiltroAsig();
  }
  std::string OrdenPaginaAsig() const override { return pagina ? pagina->OrdenPaginaAsig() : ""; }
  void PaginaActualAAsig() override {
    if (pagina) pagina->PaginaActualAAsig();
  }
  // The assignment page, unless the page object says another is current.
  PaginaMarco PaginaActiva() const override {
    return pagina == nullptr || pagina->PaginaActualEsAsig() ? PaginaMarco::Asig
                                                             : PaginaMarco::NomAsg;
  }

  TPaginaAsig* pagina = nullptr;
};

class PaginaAsigPrueba : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>();
    ConstructorEscuela& e = *escuela_;
    e.asignatura("LEN");
    e.asignatura("MAT");
    e.asignatura("TUT");
    NomAsignaturas[1].COLORFONDO = 0x0000FF;  // red
    NomAsignaturas[1].COLORFUENT = 0xFFFF00;  // cyan
    NomAsignaturas[2].ACTIV = 1;
    e.profesor("P1");
    e.profesor("P2");
    e.profesor("d'Alba");
    Profes[0].N = 20, Profes[1].N = 10, Profes[2].N = 30;
    e.grupo("1A", "1", "ESO");
    e.grupo("2B", "2", "ESO");
    e.aula("B1");
    e.aula("B2");
    e.linea("MAT", "1A", "P1", "B1", "3", "111");
    e.linea("LEN", "2B", "d'Alba", "", "2", "11");
    e.linea("MAT", "2B", "P2", "", "2", "11");
    e.linea("LEN", "1A", "P1", "", "1", "1");
    e.conecta(2, 5, "11");
    e.claves();
    UsarConexFlex = 1;
    UsarAulaIndet = 1;
    CrearMarcoDatos(0);
    anterior_ = CosturaDatos().set(&datos_);
    pagina_ = std::make_unique<TPaginaAsig>(marco_);
    marco_.paginaAsig = pagina_.get();
    datos_.pagina = pagina_.get();
    pagina_->resize(1300, 400);
    pagina_->show();
    QApplication::setActiveWindow(pagina_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina_.get()));
    marco_.MostrarPagina(PaginaMarco::Asig);
    Procesar();
  }

  void TearDown() override {
    pagina_.reset();
    CosturaDatos().set(anterior_);
    MarcoPrueba::TearDown();
  }

  static void Procesar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  Grid& Rejilla() { return pagina_->DBGridAsig(); }
  int Columna(const char* campo) { return Rejilla().dataModel().columnOfField(campo); }

  // The grid row of line `id`, -1 when the grid does not show it.
  int FilaDeLinea(int id) {
    DataTableModel& modelo = Rejilla().dataModel();
    for (int f = 0; f < modelo.rowCount(); ++f)
      if (M().TablaAsig.fieldAsStringOf(modelo.bookmarkAt(f), "ID") == std::to_string(id)) return f;
    return -1;
  }
  std::string Celda(int fila, const char* campo) {
    return Rejilla().dataModel().cellText(fila, campo);
  }

  // Writes cells of line `id`'s row as the program does (no handler runs)
  // and reads the row into the model.
  void Fila(int id, std::initializer_list<std::pair<const char*, const char*>> campos) {
    dbf::Cursor& tabla = M().TablaAsig;
    tabla.disableControls();
    const dbf::Bookmark actual = tabla.bookmark();
    for (tabla.first(); !tabla.eof() && tabla.fieldAsInt("ID") != id;) tabla.next();
    {
      BanderaTemporal cargando(M().CargandoDatos, 1);
      EXPECT_TRUE(tabla.edit());
      for (const auto& [campo, valor] : campos) tabla.setFieldString(campo, valor);
      EXPECT_TRUE(tabla.post()) << tabla.lastError();
    }
    LeerRegistroAsig(tabla, id);
    tabla.gotoBookmark(actual);
    tabla.enableControls();
    Procesar();
  }

  // Puts the current cell on (fila, campo) with the grid focused and its
  // editor open.
  void IrA(int fila, const char* campo) {
    Rejilla().setFocus();
    Rejilla().setCurrentIndex(Rejilla().model()->index(fila, Columna(campo)));
    Procesar();
  }
  // Types into the current cell's editor and leaves the cell with Tab.
  void Escribir(int fila, const char* campo, const QString& teclas) {
    IrA(fila, campo);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, teclas);
    Procesar();
  }
  void Tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Procesar();
  }

  ScriptedScreen pantalla_;
  std::unique_ptr<ConstructorEscuela> escuela_;
  MarcoDePrueba marco_;
  DatosDePagina datos_;
  std::unique_ptr<TPaginaAsig> pagina_;
  ServiciosDatos* anterior_ = nullptr;
};

}  // namespace zel::prueba
