// The controls of the generation dialog: the condition tree, the advanced
// switch with its weight profile, the slider and the time limits, and how
// they are read into the engine's parameters and shown from them.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>

#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/GenerarParametros.h"
#include "generation/NivelesAsistente.h"
#include "generation/forms/FormConfGenAv2.h"
#include "generation/forms/FormGenerar.h"
#include "generation/forms/IconosCondicion.h"
#include "generation/forms/PerfilesPesos.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Navigator.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Each option item keeps its image number under this role, apart from the node data stored under
// Qt::UserRole. TreeCondicionesToggleCheckbox reads it back to give the parent node the icon of
// its checked option.
constexpr int ROL_IMAGEN = Qt::UserRole + 1;
// Tree heights in pixels: with the advanced controls visible the tree is 33 lower (177 against
// 144).
constexpr int ALTO_ARBOL_NORMAL = 177;
constexpr int ALTO_ARBOL_AVANZADO = 144;

}  // namespace

// The switch has to be set before the tree is loaded, because CargarArbolCondiciones chooses the
// tree file by the state of the switch.
void TFormGenerar::CargarDesdeGlobales() {
  const ParametrosGenerar p = ParametrosActuales();
  TrackBarPotencia->setValue(p.potencia);
  EdTiempoMaxSesion->setValue(p.tiempoMaxSesion);
  EdTiempoParada->setValue(p.tiempoParada);
  {
    // Silences the switch while it is set from the globals, so that its listeners do not react
    // before the tree has been filled; the load below does that work once, with the same p.
    const QSignalBlocker quieto(CBGenAvanzada);
    CBGenAvanzada->setChecked(p.genAvanzada != 0);
  }
  CargarArbolCondiciones(p);
}

void TFormGenerar::mostrarControlesAvanzados(bool visibles) {
  BConfGenAv->setVisible(visibles);
  labTituloComb->setVisible(visibles);
  etiquetas_[static_cast<std::size_t>(EtiquetaGenerar::CombEncontradas)]->setVisible(visibles);
  wwDBEditConfGen->setVisible(visibles);
  wwDBNavigatorConfGen->setVisible(visibles);
  labSinPerfil->setVisible(visibles && !HayPerfil());
  TreeCondiciones->setFixedHeight(visibles ? ALTO_ARBOL_AVANZADO : ALTO_ARBOL_NORMAL);
}

// Rebuilds the whole tree, so whatever was checked in the old one is lost unless the caller has
// already put it in p, as CBGenAvanzadaClick does.
void TFormGenerar::CargarArbolCondiciones(const ParametrosGenerar& p) {
  const bool avanzado = CBGenAvanzada->isChecked();
  mostrarControlesAvanzados(avanzado);
  std::string error;
  arbol_ = CargarArchivoArbol(DirPrograma, avanzado, error);
  // While this flag is up, marcarOpcion calls TreeCondicionesToggleCheckbox itself, which brings
  // the parent's icon and mark up to date during the load.
  cargandoArbol_ = true;
  TreeCondiciones->clear();
  // Top-level items are created in the order of arbol_, and nodo() depends on it: the index found
  // in arbol_ is used directly as the index of the tree item.
  for (const NodoCondicion& nodo : arbol_) {
    auto* padre = new QTreeWidgetItem(TreeCondiciones);
    padre->setText(0, cp1252::toUnicode(TextoCondicion(nodo)));
    padre->setData(0, Qt::UserRole, cp1252::toUnicode(nodo.datos));
    // Without the user-checkable flag the planner cannot toggle a condition node; its mark is
    // changed by code alone and follows its options.
    padre->setFlags(Qt::ItemIsEnabled);
    for (int i = 0; i < static_cast<int>(nodo.opciones.size()); ++i) {
      auto* hijo = new QTreeWidgetItem(padre);
      hijo->setText(0, cp1252::toUnicode(TextoOpcion(nodo, i)));
      const int imagen = nodo.opciones[static_cast<std::size_t>(i)].imagen;
      hijo->setData(0, ROL_IMAGEN, imagen);
      hijo->setIcon(0, IconoCondicion(imagen));
      hijo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      hijo->setCheckState(0, Qt::Unchecked);
    }
    padre->setCheckState(0, Qt::Unchecked);
  }
  // Options are checked only once all nodes exist. A condition that the loaded file lacks gives a
  // null node and is skipped, so p keeps a value that the tree does not show.
  for (const DefinicionCondicion& fila : TablaCondiciones())
    if (QTreeWidgetItem* n = nodo(fila.condicion))
      marcarOpcion(n, OpcionDeParametros(p, fila.condicion));
  cargandoArbol_ = false;
  TreeCondiciones->expandAll();
}

QTreeWidgetItem* TFormGenerar::nodo(Condicion condicion) const {
  const int i = BuscarCondicion(arbol_, condicion);
  return i >= 0 ? TreeCondiciones->topLevelItem(i) : nullptr;
}

// Returns the index of the first checked option, or -1 when none is checked.
int TFormGenerar::opcionMarcada(const QTreeWidgetItem* n) const {
  for (int i = 0; i < n->childCount(); ++i)
    if (n->child(i)->checkState(0) == Qt::Checked) return i;
  return -1;
}

// An option outside the node's range leaves the node as it is: with three options, -1 and 3 are
// both ignored.
void TFormGenerar::marcarOpcion(QTreeWidgetItem* n, int opcion) {
  if (opcion < 0 || opcion >= n->childCount()) return;
  n->child(opcion)->setCheckState(0, Qt::Checked);
  if (cargandoArbol_) TreeCondicionesToggleCheckbox(n->child(opcion));
}

void TFormGenerar::TreeCondicionesToggleCheckbox(QTreeWidgetItem* opcion) {
  QTreeWidgetItem* padre = opcion->parent();
  if (padre == nullptr) return;
  // The previous value is restored at the end instead of false, because this method also runs in
  // the middle of a load, through marcarOpcion, and must not end the load's flag early.
  const bool anterior = cargandoArbol_;
  cargandoArbol_ = true;
  // The options of a condition exclude one another: checking one clears the
  // others, so the checked option is the one the planner sees chosen.
  if (opcion->checkState(0) == Qt::Checked) {
    for (int i = 0; i < padre->childCount(); ++i)
      if (padre->child(i) != opcion) padre->child(i)->setCheckState(0, Qt::Unchecked);
  }
  // With option 0 checked, checking option 2 clears 0 above, so marcada is 2 and the parent takes
  // the icon of option 2 with a partial mark. Unchecking option 2 then gives -1, and the parent
  // loses both.
  const int marcada = opcionMarcada(padre);
  if (marcada >= 0) {
    const QIcon icono = IconoCondicion(padre->child(marcada)->data(0, ROL_IMAGEN).toInt());
    padre->setIcon(0, icono);
    padre->setCheckState(0, Qt::PartiallyChecked);
  } else {
    padre->setIcon(0, QIcon());
    padre->setCheckState(0, Qt::Unchecked);
  }
  cargandoArbol_ = anterior;
}

// Starts from the globals, so a parameter without a control here, or whose condition has no node
// in the tree, passes through unchanged.
void TFormGenerar::LeerControles(ParametrosGenerar& p) {
  p = ParametrosActuales();
  p.avisosPrevios = true;
  p.potencia = TrackBarPotencia->value();
  for (const DefinicionCondicion& fila : TablaCondiciones())
    if (const QTreeWidgetItem* n = nodo(fila.condicion))
      PonerOpcion(p, fila.condicion, opcionMarcada(n));
  p.tiempoMaxSesion = EdTiempoMaxSesion->value();
  p.tiempoParada = EdTiempoParada->value();
  p.genAvanzada = CBGenAvanzada->isChecked() ? 1 : 0;
  // The weights come from the current row of the profiles table; without one, those copied from
  // the globals stay in p.
  if (const std::optional<PesosPerfil> pesos = PesosFilaActual(tablaConfGen_))
    PonerPesos(p, *pesos);
}

void TFormGenerar::MostrarParametros() {
  const ParametrosMotor& enVigor = ParametrosDialogoGenerar().Vigentes();
  EdTiempoMaxSesion->setValue(enVigor.TiempoMaxSesion);
  EdTiempoParada->setValue(enVigor.TiempoParada);
  // Signals are not blocked here, unlike in CargarDesdeGlobales, so listeners of the switch learn
  // that it was turned on.
  if (enVigor.MostrarCambiosGen != 0 && !CBGenAvanzada->isChecked())
    CBGenAvanzada->setChecked(true);
  if (MediasHoras == 0) {
    // Option 0 is the "No" of this condition, the only answer that makes sense while half hours
    // are not in use.
    if (QTreeWidgetItem* n = nodo(Condicion::SesionesEnMitadHora)) marcarOpcion(n, 0);
  }
  // The note quotes five weights from the globals, in the order of the format's five %d; the order
  // of the arguments must match it.
  if (!HayPerfil()) {
    const ParametrosGenerar p = ParametrosActuales();
    // The form's section holds the line as a format: the weights are the
    // ones in force when the dialog shows.
    static const char kSinPerfil[] =
        "No hay ning\xFAn perfil de pesos: se mantienen los pesos actuales (%d,%d,%d,%d,%d).";
    labSinPerfil->setText(cp1252::toUnicode(
        safeFormat(TraducirEnSeccion("Generar", "labSinPerfil", kSinPerfil), kSinPerfil,
                   p.pesoHuecos, p.pesoProhib, p.pesoPrefer, p.pesoPonder, p.pesoAlter)));
  }
  labSinPerfil->setVisible(CBGenAvanzada->isChecked() && !HayPerfil());
}

bool TFormGenerar::HayPerfil() const { return PesosFilaActual(tablaConfGen_).has_value(); }

void TFormGenerar::CBGenAvanzadaClick() {
  // The tree is loaded again from the other file; the options the planner
  // has checked so far are kept.
  ParametrosGenerar p;
  // The controls are read before the reload clears the tree; afterwards the checked options would
  // be gone.
  LeerControles(p);
  if (!CBGenAvanzada->isChecked()) {
    // The proposals are dropped before MostrarParametros runs, since it turns the switch on again
    // while MostrarCambiosGen is not 0.
    ParametrosDialogoGenerar().SinPropuestas();
    p.mostrarCambios = 0;
  }
  CargarArbolCondiciones(p);
  MostrarParametros();
}

void TFormGenerar::BConfGenAvClick() {
  {
    TFormConfGenAv2 perfiles(tablaConfGen_, this);
    perfiles.exec();
  }
  ParametrosGenerar p = ParametrosActuales();
  // The profile dialog works on the same table object, so its current row after closing is the
  // profile in use. Its weights go to the engine at once, over the current globals; with no row
  // nothing is applied and MostrarParametros shows the note instead.
  if (const std::optional<PesosPerfil> pesos = PesosFilaActual(tablaConfGen_)) {
    PonerPesos(p, *pesos);
    AplicarParametrosGenerar(p);
  }
  MostrarParametros();
}

}  // namespace zel
