/*
 * Loads a folder of HTML help pages and answers lookups on them from memory. The constructor does
 * all the reading: for each page it keeps the HTML, a title and a folded plain text, and it links
 * each numbered anchor to its page. The other methods read only those tables, so later changes on
 * disk go unnoticed. Searching folds the query just as the pages were folded, which is why both
 * must go through PlegarTexto.
 */
#include "platform/core/TemasAyuda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace zel {
namespace {

QString LeerUtf8(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(archivo.readAll());
}

// The name becomes part of a path in CarpetaAyuda; separators, colons and ".." are refused because
// they could lead out of Ayuda/.
bool NombreDeIdiomaAceptable(const QString& idioma) {
  return !idioma.isEmpty() && idioma.size() <= 40 && !idioma.contains('/') &&
         !idioma.contains('\\') && !idioma.contains(':') && !idioma.contains("..");
}

QString TituloDe(const QString& html) {
  static const QRegularExpression titulo(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  const auto hallado = titulo.match(html);
  return hallado.hasMatch() ? TextoDeHtml(hallado.captured(1)).simplified() : QString();
}

// Counts without overlap: "aa" occurs twice in "aaaa". `palabra` must not be empty, or the search
// would stay at one position for ever.
int Apariciones(const QString& texto, const QString& palabra) {
  int cuenta = 0;
  for (qsizetype desde = texto.indexOf(palabra); desde >= 0;
       desde = texto.indexOf(palabra, desde + palabra.size()))
    ++cuenta;
  return cuenta;
}

}  // namespace

QString CarpetaAyuda(const QString& dirPrograma, const QString& idioma) {
  const QDir programa(dirPrograma);
  if (NombreDeIdiomaAceptable(idioma)) {
    const QString propia = programa.filePath(QStringLiteral("Ayuda/") + idioma);
    if (QFileInfo::exists(QDir(propia).filePath(TemasAyuda::kContenido))) return propia;
  }
  // Returned without checking that it exists; Instalada() tells afterwards whether a contents page
  // was loaded.
  return programa.filePath(QStringLiteral("Ayuda/Castellano"));
}

QString PlegarTexto(const QString& texto) {
  // Decomposing splits an accented letter into its base and a mark, and the loop drops the mark:
  // "Índice" becomes "indice", so a search works with or without accents.
  const QString separado = texto.normalized(QString::NormalizationForm_D);
  QString plegado;
  plegado.reserve(separado.size());
  for (const QChar c : separado)
    if (c.category() != QChar::Mark_NonSpacing) plegado.append(c.toLower());
  return plegado;
}

QString TextoDeHtml(const QString& html) {
  static const QRegularExpression cabecera(
      QStringLiteral("<head>.*?</head>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression etiqueta(QStringLiteral("<[^>]*>"));
  QString texto = html;
  texto.remove(cabecera);
  // Tags go before the entities are decoded, or the text "&lt;b&gt;" would become a tag and
  // vanish. The space keeps the words of neighbouring cells apart.
  texto.replace(etiqueta, QStringLiteral(" "));
  texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  texto.replace(QStringLiteral("&rsaquo;"), QStringLiteral("›"));
  texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  // Decoded last, so that "&amp;lt;" yields the text "&lt;" and not "<".
  texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return texto;
}

TemasAyuda::TemasAyuda(const QString& carpeta) : carpeta_(carpeta) {
  static const QRegularExpression ancla(QStringLiteral("\\b(?:id|name)=\"ayuda-(\\d+)\""));
  const QDir dir(carpeta);
  // The order by name decides which page wins a context number that two pages declare.
  for (const QString& archivo :
       dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    Pagina pagina;
    pagina.html = LeerUtf8(dir.filePath(archivo));
    pagina.titulo = TituloDe(pagina.html);
    // A page that cannot be read has empty HTML; it is still listed, under its file name.
    if (pagina.titulo.isEmpty()) pagina.titulo = archivo;
    pagina.textoPlano = PlegarTexto(TextoDeHtml(pagina.html));
    for (auto it = ancla.globalMatch(pagina.html); it.hasNext();) {
      const auto hallado = it.next();
      // The first page that declares a context keeps it.
      contextos_.emplace(hallado.captured(1).toInt(),
                         archivo + QStringLiteral("#ayuda-") + hallado.captured(1));
    }
    paginas_.emplace(archivo, std::move(pagina));
  }
}

bool TemasAyuda::Instalada() const { return paginas_.count(kContenido) != 0; }

// Gives file and anchor, such as "x.html#ayuda-12", or an empty string for an unknown number.
// Titulo() and Html() look up the bare file name, without the anchor.
QString TemasAyuda::Tema(int contexto) const {
  const auto it = contextos_.find(contexto);
  return it != contextos_.end() ? it->second : QString();
}

QStringList TemasAyuda::Archivos() const {
  QStringList archivos;
  for (const auto& [archivo, pagina] : paginas_) archivos << archivo;
  return archivos;
}

QString TemasAyuda::Titulo(const QString& archivo) const {
  const auto it = paginas_.find(archivo);
  return it != paginas_.end() ? it->second.titulo : archivo;
}

QString TemasAyuda::Html(const QString& archivo) const {
  const auto it = paginas_.find(archivo);
  return it != paginas_.end() ? it->second.html : QString();
}

std::vector<EntradaContenido> TemasAyuda::Contenido() const {
  // The first list of the contents page and the lists inside it: each <ul>
  // goes one level down, each link is a line at the depth it stands.
  static const QRegularExpression pieza(
      QStringLiteral("<ul\\b[^>]*>|</ul>|<a href=\"([^\"]+)\"[^>]*>(.*?)</a>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  std::vector<EntradaContenido> lineas;
  int profundidad = 0;
  for (auto it = pieza.globalMatch(Html(kContenido)); it.hasNext();) {
    const auto hallado = it.next();
    const QString texto = hallado.captured(0);
    if (texto.startsWith(QStringLiteral("<ul"), Qt::CaseInsensitive)) {
      ++profundidad;
    } else if (texto.compare(QStringLiteral("</ul>"), Qt::CaseInsensitive) == 0) {
      // Closing the outermost list ends the reading, so links further down the page are left out.
      if (--profundidad == 0) break;
    } else if (profundidad > 0) {
      // The first entries stand at level 0, those of a list inside it at level 1.
      lineas.push_back(
          {profundidad - 1, TextoDeHtml(hallado.captured(2)).simplified(), hallado.captured(1)});
    }
  }
  return lineas;
}

std::vector<TemaEncontrado> TemasAyuda::Buscar(const QString& texto) const {
  const QStringList palabras = PlegarTexto(texto).split(' ', Qt::SkipEmptyParts);
  std::vector<TemaEncontrado> hallados;
  // Without words each page would pass the test below, since `todas` starts true.
  if (palabras.isEmpty()) return hallados;
  for (const auto& [archivo, pagina] : paginas_) {
    int total = 0;
    bool todas = true;
    for (const QString& palabra : palabras) {
      // Parts of words count too: "red" is also found in "reducir".
      const int veces = Apariciones(pagina.textoPlano, palabra);
      todas = todas && veces > 0;
      total += veces;
    }
    if (todas) hallados.push_back({pagina.titulo, archivo, total});
  }
  // Stable, so pages with equal totals stay in the order in which the loop met them.
  std::stable_sort(hallados.begin(), hallados.end(),
                   [](const TemaEncontrado& a, const TemaEncontrado& b) {
                     return a.apariciones > b.apariciones;
                   });
  return hallados;
}

}  // namespace zel
