#include "platform/widgets/TraducirForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/core/Seam.h"

namespace zel {

namespace {

constexpr char kPropiedadFormulario[] = "zelFormulario";
constexpr char kPropiedadGrupoRadio[] = "zelGrupoRadio";
constexpr char kPropiedadTextoVivo[] = "zelTextoVivo";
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

// One text of a component that a form's translation replaces: the key it is
// read under, the text shown now, and how to put another in its place. One
// dispatch serves the translation and the listing of the texts, so both
// always agree on what is translated.
struct TextoTraducible {
  QString clave;
  QString texto;
  std::function<void(const QString&)> poner;
};

// A tool button's text made of signs only ("...", "+", "|<") reads the same
// in every language and needs no key; one with a word in it is translated.
bool TieneLetra(const QString& texto) {
  return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); });
}

// The hint of a tool button, written as the toolbar's hints are, "tooltip|
// status text" (one text without a bar serves both).
QString PistaDe(const QWidget* widget) {
  const QString corta = widget->toolTip();
  const QString larga = widget->statusTip();
  return larga.isEmpty() || larga == corta ? corta : corta + QLatin1Char('|') + larga;
}

void PonerPista(QWidget* widget, const QString& pista) {
  const QStringList partes = pista.split(QLatin1Char('|'));
  widget->setToolTip(partes.value(0));
  widget->setStatusTip(partes.size() > 1 ? partes.value(1) : partes.value(0));
}

// The texts of a tool button: its text under its name when it holds a word,
// its hint under its name followed by "Hint".
void TextosBotonHerramienta(QToolButton* boton, std::vector<TextoTraducible>& textos) {
  const QString nombre = boton->objectName();
  if (TieneLetra(boton->text()))
    textos.push_back({nombre, boton->text(), [boton](const QString& t) { boton->setText(t); }});
  if (!boton->toolTip().isEmpty())
    textos.push_back({nombre + QStringLiteral("Hint"), PistaDe(boton),
                      [boton](const QString& t) { PonerPista(boton, t); }});
}

std::vector<TextoTraducible> TraduciblesDe(QObject* objeto) {
  std::vector<TextoTraducible> textos;
  const QString nombre = objeto->objectName();
  if (nombre.isEmpty()) return textos;
  auto uno = [&nombre](const QString& texto, std::function<void(const QString&)> poner) {
    return std::vector<TextoTraducible>{{nombre, texto, std::move(poner)}};
  };
  if (objeto->property(kPropiedadTextoVivo).toBool()) return textos;
  if (auto* accion = qobject_cast<QAction*>(objeto))
    return uno(accion->text(), [accion](const QString& t) { accion->setText(t); });
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr) return textos;
  if (auto* etiqueta = qobject_cast<QLabel*>(widget))
    return uno(etiqueta->text(), [etiqueta](const QString& t) { etiqueta->setText(t); });
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    if (EsItemDeGrupoRadio(radio)) return textos;
    return uno(radio->text(), [radio](const QString& t) { radio->setText(t); });
  }
  if (qobject_cast<QPushButton*>(widget) != nullptr ||
      qobject_cast<QCheckBox*>(widget) != nullptr) {
    auto* boton = static_cast<QAbstractButton*>(widget);
    return uno(boton->text(), [boton](const QString& t) { boton->setText(t); });
  }
  if (auto* herramienta = qobject_cast<QToolButton*>(widget)) {
    TextosBotonHerramienta(herramienta, textos);
    return textos;
  }
  if (auto* grupo = qobject_cast<QGroupBox*>(widget))
    return uno(grupo->title(), [grupo](const QString& t) { grupo->setTitle(t); });
  if (auto* menu = qobject_cast<QMenu*>(widget))
    return uno(menu->title(), [menu](const QString& t) { menu->setTitle(t); });
  if (QTabWidget* pestanas = PestanaDe(widget)) {
    const int indice = pestanas->indexOf(widget);
    if (indice < 0) return textos;
    QPointer<QWidget> pagina(widget);
    return uno(pestanas->tabText(indice), [pestanas, pagina](const QString& t) {
      const int i = pestanas->indexOf(pagina);
      if (i >= 0) pestanas->setTabText(i, t);
    });
  }
  return textos;
}

void TraducirComponente(QObject* objeto, const TextosSeccion& textos) {
  for (const TextoTraducible& t : TraduciblesDe(objeto)) t.poner(textos.Texto(t.clave, t.texto));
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
  // A form docked in another (a side panel, the data view) is one by its
  // name before its own first translation has marked it.
  const QString nombre = widget->objectName();
  return widget->property(kPropiedadFormulario).toBool() || EsVentanaPropia(widget) ||
         nombre.startsWith(QLatin1String("Form")) || nombre.startsWith(QLatin1String("Marco"));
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
  if (!formulario->property(kPropiedadTextoVivo).toBool())
    formulario->setWindowTitle(textos.Texto(nombre, formulario->windowTitle()));
  std::vector<QObject*> componentes;
  Componentes(formulario, componentes);
  for (auto it = componentes.rbegin(); it != componentes.rend(); ++it)
    TraducirComponente(*it, textos);
}

void MarcarTextoVivo(QObject* componente) {
  if (componente != nullptr) componente->setProperty(kPropiedadTextoVivo, true);
}

std::vector<TextoComponente> TextosTraducibles(QWidget* formulario) {
  std::vector<TextoComponente> textos;
  if (formulario == nullptr || formulario->objectName().isEmpty()) return textos;
  if (!formulario->property(kPropiedadTextoVivo).toBool())
    textos.push_back({formulario->objectName(), formulario->windowTitle()});
  std::vector<QObject*> componentes;
  Componentes(formulario, componentes);
  for (QObject* componente : componentes)
    for (const TextoTraducible& t : TraduciblesDe(componente)) textos.push_back({t.clave, t.texto});
  return textos;
}

Seam<std::string()>& CosturaRutaArchivoIdioma() { return rutaInstalada; }

void TraducirForm(QWidget* formulario) { TraducirFormulario(formulario, rutaInstalada.get()()); }

}  // namespace zel
