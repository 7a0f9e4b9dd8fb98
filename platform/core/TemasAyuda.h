#pragma once
// The help that comes with the program: a folder of HTML pages per language
// in the program folder (Ayuda/Castellano, Ayuda/Ingles, ...). A page
// declares the help contexts it answers with anchors named
// "ayuda-<context>" (<h1><a name="ayuda-1000"></a>...), so the
// map from contexts to pages is read from the pages themselves and a topic
// cannot point to a page that is not there. The contents page
// (contenido.html) holds the tree of topics as nested lists of links.

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace zel {

// The help folder for language `idioma` under `dirPrograma`: Ayuda/<idioma>
// when it holds a contents page, else the Spanish one, which always comes
// with the program. A language name that could leave the folder is ignored.
QString CarpetaAyuda(const QString& dirPrograma, const QString& idioma);

// One line of the contents tree: its depth (0 at the top), title and target
// (a page of the folder, with an anchor when it points inside one).
struct EntradaContenido {
  int nivel = 0;
  QString titulo;
  QString destino;
};

// A page found by a search, its best matches first.
struct TemaEncontrado {
  QString titulo;
  QString archivo;
  int apariciones = 0;
};

class TemasAyuda {
 public:
  static constexpr const char* kContenido = "contenido.html";
  static constexpr const char* kComoUsar = "como-usar-la-ayuda.html";

  // Reads every page of `carpeta` (a missing folder gives no pages).
  explicit TemasAyuda(const QString& carpeta);

  const QString& Carpeta() const { return carpeta_; }
  // Whether the folder holds a contents page.
  bool Instalada() const;
  // The target of a help context ("pagina.html#ayuda-1033"); empty when no
  // page answers it.
  QString Tema(int contexto) const;
  // Every context some page answers, with its target.
  const std::map<int, QString>& Contextos() const { return contextos_; }
  // The pages, by file name.
  QStringList Archivos() const;
  // The title of a page (its <title>), the file name when it has none.
  QString Titulo(const QString& archivo) const;
  // The HTML of a page as it is on disk (empty when there is none).
  QString Html(const QString& archivo) const;
  // The tree of the contents page, in its order.
  std::vector<EntradaContenido> Contenido() const;
  // The pages whose text holds every word of `texto`, without regard to
  // letter case or accents; the page with most matches first.
  std::vector<TemaEncontrado> Buscar(const QString& texto) const;

 private:
  struct Pagina {
    QString titulo;
    QString html;
    QString textoPlano;  // folded for the search
  };
  QString carpeta_;
  std::map<QString, Pagina> paginas_;
  std::map<int, QString> contextos_;
};

// Text folded for a search: lower case, accents dropped ("Sesión" and
// "SESION" fold alike).
QString PlegarTexto(const QString& texto);

// The visible text of an HTML page, entities decoded.
QString TextoDeHtml(const QString& html);

}  // namespace zel
