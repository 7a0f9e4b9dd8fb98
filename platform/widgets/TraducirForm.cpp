#include "platform/widgets/TraducirForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/core/Seam.h"

namespace zel {

namespace {

constexpr char kPropiedadFormulario[] = "zelFormulario";
constexpr char kPropiedadGrupoRadio[] = "zelGrupoRadio";
constexpr int kMaxSeccion = 50;

std::string RutaNinguna() { return {}; }

Seam<std::string()> rutaInstalada{RutaNinguna};

// The texts of one section, by key without regard to case.
class TextosSeccion {
 public:
  TextosSeccion(const std::string& ruta, const QString& seccion) {
    if (ruta.empty()) return;
    const IniFile archivo(ruta);
    for (const auto& [clave, valor] : archivo.sectionValues(cp1252::fromUnicode(seccion)))
      textos_.insert(cp1252::toUnicode(clave).toLower(), cp1252::toUnicode(valor));
  }
  // The text of `clave`, or `actual` when the section has no such key.
  QString Texto(const QString& clave, const QString& actual) const {
    return textos_.value(clave.toLower(), actual);
  }

 private:
  QHash<QString, QString> textos_;
};

// A window of its own (dialog, floating view, tool window); menus and other
// pop-ups belong to the form that holds them.
bool EsVentanaPropia(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  const Qt::WindowType tipo = widget->windowType();
  return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet || tipo == Qt::Drawer ||
         tipo == Qt::Tool;
}

// Every descendant of `padre` in creation order, without entering forms.
void Componentes(const QObject* padre, std::vector<QObject*>& lista) {
  for (QObject* hijo : padre->children()) {
    const auto* widget = qobject_cast<const QWidget*>(hijo);
    if (widget != nullptr && EsFormulario(widget)) continue;
    lista.push_back(hijo);
    Componentes(hijo, lista);
  }
}

// The tab widget whose page `widget` is, when it is one.
QTabWidget* PestanaDe(QWidget* widget) {
  auto* pila = qobject_cast<QStackedWidget*>(widget->parentWidget());
  if (pila == nullptr) return nullptr;
  return qobject_cast<QTabWidget*>(pila->parentWidget());
}

bool EsItemDeGrupoRadio(const QRadioButton* boton) {
  const QWidget* padre = boton->parentWidget();
  return padre != nullptr && padre->property(kPropiedadGrupoRadio).toBool();
}

void TraducirComponente(QObject* objeto, const TextosSeccion& textos) {
  const QString nombre = objeto->objectName();
  if (nombre.isEmpty()) return;
  if (auto* accion = qobject_cast<QAction*>(objeto)) {
    accion->setText(textos.Texto(nombre, accion->text()));
    return;
  }
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr) return;
  if (auto* etiqueta = qobject_cast<QLabel*>(widget)) {
    etiqueta->setText(textos.Texto(nombre, etiqueta->text()));
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    if (!EsItemDeGrupoRadio(radio)) radio->setText(textos.Texto(nombre, radio->text()));
  } else if (qobject_cast<QPushButton*>(widget) != nullptr ||
             qobject_cast<QCheckBox*>(widget) != nullptr) {
    auto* boton = static_cast<QAbstractButton*>(widget);
    boton->setText(textos.Texto(nombre, boton->text()));
  } else if (auto* grupo = qobject_cast<QGroupBox*>(widget)) {
    grupo->setTitle(textos.Texto(nombre, grupo->title()));
  } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
    menu->setTitle(textos.Texto(nombre, menu->title()));
  } else if (QTabWidget* pestanas = PestanaDe(widget)) {
    const int indice = pestanas->indexOf(widget);
    if (indice >= 0) pestanas->setTabText(indice, textos.Texto(nombre, pestanas->tabText(indice)));
  }
}

}  // namespace

QString SeccionFormulario(const QString& nombre) {
  if (nombre.isEmpty()) return {};
  if (nombre == QLatin1String("MainForm")) return QStringLiteral("Menu");
  QString seccion = nombre.left(nombre.indexOf('_'));
  if (seccion.startsWith(QLatin1String("Form"))) seccion = seccion.mid(4, kMaxSeccion);
  if (seccion.startsWith(QLatin1String("Marco"))) seccion = seccion.mid(5, kMaxSeccion);
  if (seccion == QLatin1String("Soluc")) seccion = QStringLiteral("Soluciones");
  return seccion;
}

void MarcarFormulario(QWidget* formulario) {
  if (formulario != nullptr) formulario->setProperty(kPropiedadFormulario, true);
}

bool EsFormulario(const QWidget* widget) {
  return widget->property(kPropiedadFormulario).toBool() || EsVentanaPropia(widget);
}

void MarcarGrupoRadio(QGroupBox* grupo) {
  if (grupo != nullptr) grupo->setProperty(kPropiedadGrupoRadio, true);
}

void TraducirFormulario(QWidget* formulario, const std::string& rutaIdioma) {
  if (formulario == nullptr) return;
  MarcarFormulario(formulario);
  const QString nombre = formulario->objectName();
  if (nombre.isEmpty()) return;
  const TextosSeccion textos(rutaIdioma, SeccionFormulario(nombre));
  formulario->setWindowTitle(textos.Texto(nombre, formulario->windowTitle()));
  std::vector<QObject*> componentes;
  Componentes(formulario, componentes);
  for (auto it = componentes.rbegin(); it != componentes.rend(); ++it)
    TraducirComponente(*it, textos);
}

RutaArchivoIdioma FijarRutaArchivoIdioma(RutaArchivoIdioma ruta) { return rutaInstalada.set(ruta); }

void TraducirForm(QWidget* formulario) { TraducirFormulario(formulario, rutaInstalada.get()()); }

}  // namespace zel
