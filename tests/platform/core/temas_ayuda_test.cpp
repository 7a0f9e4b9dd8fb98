// The help's pages: which page answers a help context, the contents tree,
// the search over the pages' text and the folder of each language.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/core/TemasAyuda.h"

namespace {

// Creates the parent folders first, because QFile::open does not make them. The ASSERT returns
// from this helper alone, so a caller goes on after a failed write, with the failure already
// recorded.
void Escribir(const QString& ruta, const QString& html) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(html.toUtf8());
}

// The title goes into the head and nowhere in the body, which lets the search test tell head text
// from page text. The two-argument arg() fills both places in one pass, so a "%2" inside the title
// would not be replaced again.
QString Pagina(const QString& titulo, const QString& cuerpo) {
  return QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
      .arg(titulo, cuerpo);
}

class TemasAyudaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    carpeta_ = dir_.filePath("Ayuda/Castellano");
    // The links before and after the list are bait: the contents tree must leave out fuera.html
    // and otra.html. The nested list sits inside the first item, which is what gives its entries
    // level 1.
    Escribir(carpeta_ + "/contenido.html",
             Pagina("Contenido",
                    "<p><a href=\"fuera.html\">no es del árbol</a></p>"
                    "<ul><li><a href=\"datos.html\">Los datos</a>"
                    "<ul><li><a href=\"datos.html#ayuda-1033\">Profes.</a></li>"
                    "<li><a href=\"lineas.html\">Las &amp; líneas</a></li></ul></li>"
                    "<li><a href=\"indice.html\">Índice</a></li></ul>"
                    "<p><a href=\"otra.html\">tampoco</a></p>"));
    // The word "sesión" comes three times here, once in capitals, against once in lineas.html and
    // once in indice.html. That difference is what puts this page first in the search results.
    Escribir(carpeta_ + "/datos.html",
             Pagina("Los datos",
                    "<h1><a name=\"ayuda-1030\"></a>Datos</h1>"
                    "<h2><a name=\"ayuda-1033\"></a>Profes.</h2><p>Cada SESIÓN "
                    "tiene su profesor. Una sesión, otra sesión.</p>"));
    // The context is declared by an id on the heading instead of a named anchor, so both forms are
    // covered. "sesion" is written without its accent to check that the pages' text is folded as
    // well as the query.
    Escribir(carpeta_ + "/lineas.html",
             Pagina("Las líneas",
                    "<h1 id=\"ayuda-1038\">Líneas</h1><p>Una sesion doble y "
                    "una conexión flexible.</p>"));
    // The anchor "sesion" is not of the ayuda-number form, so it must not count as a help context.
    // "Índice" stands in the head alone, which is why a search for it must miss this page.
    Escribir(carpeta_ + "/indice.html",
             Pagina("Índice", "<dt><a name=\"sesion\"></a>Sesión</dt><dd>Conexión.</dd>"));
  }

  QTemporaryDir dir_;
  QString carpeta_;
};

TEST_F(TemasAyudaPrueba, EachContextGoesToTheAnchorOfThePageThatDeclaresIt) {
  const zel::TemasAyuda temas(carpeta_);
  EXPECT_TRUE(temas.Instalada());
  // The pages declare 1030, 1033 and 1038. No page declares 1000 or 0, and for those the answer is
  // an empty string, not a default page.
  const struct {
    int contexto;
    const char* destino;
  } casos[] = {{1030, "datos.html#ayuda-1030"},
               {1033, "datos.html#ayuda-1033"},
               {1038, "lineas.html#ayuda-1038"},
               {1000, ""},
               {0, ""}};
  for (const auto& caso : casos)
    EXPECT_EQ(temas.Tema(caso.contexto), QString::fromUtf8(caso.destino)) << caso.contexto;
  EXPECT_EQ(temas.Contextos().size(), 3u);
  EXPECT_EQ(temas.Titulo("lineas.html"), QString::fromUtf8("Las líneas"));
}

TEST_F(TemasAyudaPrueba, TheContentsTreeIsTheFirstListOfTheContentsPage) {
  const auto lineas = zel::TemasAyuda(carpeta_).Contenido();
  // Must be an ASSERT: the loop below indexes the four expected rows by the size of the result, so
  // a longer result would read past the array.
  ASSERT_EQ(lineas.size(), 4u);
  // The level counts the lists around an item, starting at 0 for the outer one. The third title
  // also shows that the entity &amp; comes back as a plain "&".
  const struct {
    int nivel;
    const char* titulo;
    const char* destino;
  } esperadas[] = {{0, "Los datos", "datos.html"},
                   {1, "Profes.", "datos.html#ayuda-1033"},
                   {1, "Las & líneas", "lineas.html"},
                   {0, "Índice", "indice.html"}};
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    EXPECT_EQ(lineas[i].nivel, esperadas[i].nivel) << i;
    EXPECT_EQ(lineas[i].titulo, QString::fromUtf8(esperadas[i].titulo)) << i;
    EXPECT_EQ(lineas[i].destino, QString::fromUtf8(esperadas[i].destino)) << i;
  }
}

// Letter case and accents do not matter; every word must be on the page; the
// page that names the words most comes first; the page's head is not text.
TEST_F(TemasAyudaPrueba, TheSearchFindsEveryPageWithAllTheWords) {
  const zel::TemasAyuda temas(carpeta_);
  const struct {
    const char* texto;
    // The order of the names matters, since the vectors are compared whole. For "sesion" the
    // counts are 3, 1 and 1: datos.html leads, and the tied pages are expected as indice.html,
    // then lineas.html. "conexion flexible" drops indice.html, which has the first word but not
    // the second. A query of blanks finds nothing instead of matching all pages.
    std::vector<const char*> paginas;
  } casos[] = {
      {"sesion", {"datos.html", "indice.html", "lineas.html"}},
      {"SESIÓN", {"datos.html", "indice.html", "lineas.html"}},
      {"conexion flexible", {"lineas.html"}},
      {"sesión profesor", {"datos.html"}},
      {"Índice", {"contenido.html"}},
      {"título", {}},
      {"   ", {}},
  };
  for (const auto& caso : casos) {
    const auto hallados = temas.Buscar(QString::fromUtf8(caso.texto));
    std::vector<std::string> paginas;
    for (const auto& h : hallados) paginas.push_back(h.archivo.toStdString());
    std::vector<std::string> esperadas(caso.paginas.begin(), caso.paginas.end());
    EXPECT_EQ(paginas, esperadas) << caso.texto;
  }
}

TEST_F(TemasAyudaPrueba, ALanguageWithoutItsOwnHelpReadsTheSpanishOne) {
  // The fixture's folder is the program's folder here, because SetUp put the Spanish help in
  // Ayuda/Castellano below it.
  const QString programa = dir_.path();
  Escribir(programa + "/Ayuda/Ingles/contenido.html", Pagina("Contents", ""));
  QDir().mkpath(programa + "/Ayuda/Frances");  // no contents page: not a help
  // The names with ".." must fall back as well: joined to the path, "Ingles/.." would lead to
  // Ayuda itself and "../Ingles" to a folder outside it.
  const struct {
    const char* idioma;
    const char* carpeta;
  } casos[] = {{"Ingles", "Ayuda/Ingles"},        {"Castellano", "Ayuda/Castellano"},
               {"Frances", "Ayuda/Castellano"},   {"Galego", "Ayuda/Castellano"},
               {"../Ingles", "Ayuda/Castellano"}, {"", "Ayuda/Castellano"},
               {"Ingles/..", "Ayuda/Castellano"}};
  for (const auto& caso : casos)
    EXPECT_EQ(zel::CarpetaAyuda(programa, caso.idioma), QDir(programa).filePath(caso.carpeta))
        << caso.idioma;
}

TEST(TemasAyuda, AMissingFolderHoldsNoHelp) {
  // Building the object over a folder that does not exist is allowed; the queries then answer with
  // empty results, so callers need no check beforehand.
  const zel::TemasAyuda temas(QStringLiteral("/no/existe/Ayuda/Castellano"));
  EXPECT_FALSE(temas.Instalada());
  EXPECT_TRUE(temas.Contextos().empty());
  EXPECT_TRUE(temas.Contenido().empty());
  EXPECT_TRUE(temas.Buscar("sesión").empty());
}

}  // namespace
