/*
 * Shows the incidents of a generation run in a read-only grid and prints them as a listing.
 * MostrarIncidenciasGeneracion opens the table, shows the dialog only when there are rows, and
 * closes the table afterwards. The dialog and its listing share that one cursor by reference, so
 * it must stay open as long as the dialog lives. The print button goes through the program's print
 * command when it exists, and otherwise straight to ImprimirLista.
 */
#include "generation/forms/FormIncidencias.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "generation/forms/ModeloIncidencias.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Database.h"
#include "printing/forms/FormListas.h"

namespace zel {

TFormIncidencias::TFormIncidencias(dbf::Cursor& tabla, QWidget* parent)
    : QDialog(parent), tabla_(tabla), modelo_(new ModeloIncidencias(this)), wwDBGrid1(nullptr) {
  setObjectName("FormIncidencias");
  setProperty("HelpContext", 1043);
  setWindowTitle(cp1252::toUnicode("Incidencias en la generaci\xF3n"));
  auto* columna = new QVBoxLayout(this);
  auto* cabecera = new QLabel(
      cp1252::toUnicode("Durante la generaci\xF3n se han producido algunas incidencias"), this);
  cabecera->setObjectName("labCabecera");
  columna->addWidget(cabecera);

  // The rows are loaded before the grid is set up, because resizeRowsToContents below measures
  // only the rows the model already has.
  modelo_->Cargar(tabla_);
  wwDBGrid1 = new QTableView(this);
  wwDBGrid1->setObjectName("wwDBGrid1");
  wwDBGrid1->setModel(modelo_);
  wwDBGrid1->setWordWrap(true);
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
  wwDBGrid1->resizeRowsToContents();
  columna->addWidget(wwDBGrid1);

  auto* fila = new QHBoxLayout;
  fila->addStretch();
  auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
  imprimir->setObjectName("BImprimir");
  connect(imprimir, &QPushButton::clicked, this, &TFormIncidencias::BImprimirClick);
  auto* cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cerrar->setObjectName("BCerrar");
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
  fila->addWidget(imprimir);
  fila->addWidget(cerrar);
  columna->addLayout(fila);

  // The listing report of the print command, for this window.
  RegistrarComando(
      "FormListas", [this] { ImprimirLista(); }, this);

  // The size is set before the move because rect() enters the centring. At 640 by 420 its centre
  // is (319,209); on an available area of 1920 by 1040 from the origin, with centre (959,519), the
  // window goes to (640,310).
  resize(640, 420);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TFormIncidencias::BImprimirClick() {
  // The program's one print command decides what to print; while this
  // window is the active one it prints the list below (ImprimirLista).
  if (HayComando("MImprimir"))
    EjecutarComando("MImprimir");
  else
    ImprimirLista();
}

void TFormIncidencias::ImprimirLista() {
  // The grid shows the text alone, under "Advertencias"; the listing follows
  // the same column list.
  TFormListas listado(tabla_, FuenteListado::Incidencias, {{"TEXTO", 200, "Advertencias"}}, this);
  listado.Imprimir(this);
}

// A table that cannot be opened and an empty one both return false, so the caller cannot tell them
// apart from the result.
bool MostrarIncidenciasGeneracion(const std::string& carpeta, QWidget* parent) {
  dbf::Cursor tabla;
  if (!tabla.open(dbf::Database(carpeta), "inciden.dbf").ok) return false;
  (void)tabla.setIndex("NASIG");
  bool mostrada = false;
  if (!tabla.isEmpty()) {
    // The dialog lives only in this block: it is destroyed before tabla.close(), so it never holds
    // a reference to a closed cursor.
    TFormIncidencias dialogo(tabla, parent);
    dialogo.exec();
    mostrada = true;
  }
  tabla.close();
  return mostrada;
}

}  // namespace zel
