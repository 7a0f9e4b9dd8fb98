#include "app/TextosToolkit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

struct IdiomaToolkit {
  const char* idioma;  // language file stem, lower case
  const char* codigo;
};

const IdiomaToolkit kIdiomas[] = {{"castellano", "es"}, {"catala", "ca"},  {"valencia", "ca"},
                                  {"ingles", "en"},     {"frances", "fr"}, {"euskera", "es"},
                                  {"galego", "es"}};

// The translator in force; replaced, never stacked, when the language changes.
std::unique_ptr<QTranslator>& TraductorInstalado() {
  static std::unique_ptr<QTranslator> traductor;
  return traductor;
}

}  // namespace

QString CodigoIdiomaToolkit(const std::string& idioma) {
  const std::string nombre = cp1252::lower(idioma);
  for (const IdiomaToolkit& i : kIdiomas)
    if (nombre == i.idioma) return QString::fromLatin1(i.codigo);
  return QStringLiteral("es");
}

bool CargarTextosToolkit(const std::string& idioma) {
  // Month and day names and the toolkit's number and date forms come from
  // the default locale: the chosen language's, never the system's, so that
  // a calendar in a French program is not in the machine's language.
  QLocale::setDefault(QLocale(CodigoIdiomaToolkit(idioma)));
  std::unique_ptr<QTranslator>& instalado = TraductorInstalado();
  if (instalado != nullptr) {
    QCoreApplication::removeTranslator(instalado.get());
    instalado.reset();
  }
  auto traductor = std::make_unique<QTranslator>();
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!traductor->load(QStringLiteral("qtbase_") + CodigoIdiomaToolkit(idioma), carpeta))
    return false;
  QCoreApplication::installTranslator(traductor.get());
  instalado = std::move(traductor);
  return true;
}

}  // namespace zel
