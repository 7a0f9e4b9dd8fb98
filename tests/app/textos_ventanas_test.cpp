// Every window of the program, built offscreen, against every language file
// that comes with it: each text the translation of a form would replace (the
// caption, and every label, button, check box, group title, menu, action and
// tab page with a name, a tool button's word and hint) has its key in the
// form's section of every shipped
// file, so no window shows Spanish in the middle of another language. A new
// window fails here until it is in the table below and its keys are in the
// files; a new control fails until its key is added.
//
// The same walk writes the keys it needs: with ZEL_VOLCAR_TEXTOS=<file> the
// test writes every window's section with the design texts as values, in
// Windows-1252; scripts/fusionar-textos-ventanas.py adds the missing ones to
// the language files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/FormAcercade.h"
#include "app/FormAsistenteEntrarDatos.h"
#include "app/FormAsistenteFundirHorarios.h"
#include "app/FormAsistenteGenerar.h"
#include "app/FormAyuda.h"
#include "app/FormCambioIdioma.h"
#include "app/FormCambioIdioma2.h"
#include "app/FormPrefAsist.h"
#include "app/MainForm.h"
#include "dataentry/forms/FormAnadirEntidades.h"
#include "dataentry/forms/FormAnadirGrupo.h"
#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/FormColorNomAsg.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MarcoPlanti.h"
#include "generation/forms/FormConfGenAv2.h"
#include "generation/forms/FormGenerar.h"
#include "generation/forms/FormIncidencias.h"
#include "generation/forms/FormParaGen.h"
#include "generation/forms/FormVerCambios.h"
#include "interchange/forms/FormAsistenteExportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/dbf/Cursor.h"
#include "platform/report/forms/Preview.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormColor.h"
#include "printing/forms/FormConfCelda.h"
#include "printing/forms/FormConfImp.h"
#include "printing/forms/FormSelecAsig.h"
#include "printing/forms/FormSelecImprimir.h"
#include "solutions/VistaHorario.h"
#include "solutions/forms/FormBuscarSesion.h"
#include "solutions/forms/FormEditarSesion.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/FormIntercambiar.h"
#include "solutions/forms/FormModifEstructHorario.h"
#include "solutions/forms/FormPermutar.h"
#include "solutions/forms/FormSelecAula.h"
#include "solutions/forms/FormSelecClip.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "storage/forms/FormEstados.h"
#include "storage/forms/FormRespaldo.h"
#include "tests/support/ProgramaPrueba.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFuentes = ZEL_SOURCE_DIR;
const fs::path kCarpetaIdiomas = kFuentes / "resources/programa";

// What a window is built over: a program folder with every work table, the
// data module and the main window with its data view open.
struct Entorno {
  zel::TDataMod& datos;
  TMainForm& principal;
  TMarcoDatos& marcoDatos;
  zel::dbf::Cursor incidencias;  // the incidents dialog's table
};

struct Ventana {
  const char* nombre;                           // the form's objectName
  std::function<QWidget*(Entorno&)> construir;  // a child of the main window
};

int64_t SinTiempo() { return 0; }

// Every window the program builds, by its form name. The main window and the
// data view are the environment's own; the others are built for the walk
// and freed after it.
const std::vector<Ventana>& Ventanas() {
  using namespace zel;
  static const std::vector<Ventana> ventanas = {
      {"MainForm", [](Entorno& e) -> QWidget* { return &e.principal; }},
      {"MarcoDatos", [](Entorno& e) -> QWidget* { return &e.marcoDatos; }},
      {"MarcoSoluc", [](Entorno& e) -> QWidget* { return new TMarcoSoluc(&e.principal, 0); }},
      {"MarcoPlanti", [](Entorno& e) -> QWidget* { return new TMarcoPlanti(&e.principal); }},
      {"FormAcercade", [](Entorno& e) -> QWidget* { return new TFormAcercade(&e.principal); }},
      {"FormAyuda", [](Entorno& e) -> QWidget* { return new TFormAyuda(QString(), &e.principal); }},
      {"FormAsistenteEntrarDatos",
       [](Entorno& e) -> QWidget* { return new TFormAsistenteEntrarDatos(e.principal); }},
      {"FormAsistenteFundirHorarios",
       [](Entorno& e) -> QWidget* { return new TFormAsistenteFundirHorarios(&e.principal); }},
      {"FormAsistenteGenerar",
       [](Entorno& e) -> QWidget* { return new TFormAsistenteGenerar(&e.principal); }},
      {"FormAsistenteExportar",
       [](Entorno& e) -> QWidget* { return new TFormAsistenteExportar(&e.principal); }},
      {"FormAsistenteImportarDatos",
       [](Entorno& e) -> QWidget* { return new TFormAsistenteImportarDatos(&e.principal); }},
      {"FormCambioIdioma",
       [](Entorno& e) -> QWidget* { return new TFormCambioIdioma(&e.principal); }},
      {"FormCambioIdioma2",
       [](Entorno& e) -> QWidget* { return new TFormCambioIdioma2(e.principal); }},
      {"FormPrefAsist", [](Entorno& e) -> QWidget* { return new TFormPrefAsist(&e.principal); }},
      {"FormAnadirProfes",
       [](Entorno& e) -> QWidget* { return new TFormAnadirProfes(&e.principal); }},
      {"FormAnadirAulas",
       [](Entorno& e) -> QWidget* { return new TFormAnadirAulas(&e.principal); }},
      {"FormAnadirGrupo",
       [](Entorno& e) -> QWidget* { return new TFormAnadirGrupo(&e.principal); }},
      {"FormBuscar", [](Entorno& e) -> QWidget* { return new TFormBuscar(&e.principal); }},
      {"FormColorNomAsg",
       [](Entorno& e) -> QWidget* { return new TFormColorNomAsg(&e.principal); }},
      {"FormDistriConex",
       [](Entorno& e) -> QWidget* { return new TFormDistriConex(e.marcoDatos, &e.principal); }},
      {"FormPref", [](Entorno& e) -> QWidget* { return new TFormPref(&e.principal); }},
      {"FormParaGen", [](Entorno& e) -> QWidget* { return new TFormParaGen(&e.principal); }},
      {"FormGenerar",
       [](Entorno& e) -> QWidget* { return new TFormGenerar(e.datos, &SinTiempo, &e.principal); }},
      {"FormConfGenAv2",
       [](Entorno& e) -> QWidget* {
         // Without the profiles table the dialog says there is no profile.
         if (!e.datos.TablaConfGen.isOpen()) (void)e.datos.TablaConfGen.Abrir();
         return new TFormConfGenAv2(e.datos.TablaConfGen, &e.principal);
       }},
      {"FormIncidencias",
       [](Entorno& e) -> QWidget* {
         if (!e.incidencias.isOpen()) {
           EXPECT_TRUE(e.incidencias.open(e.datos.Database, "inciden.dbf").ok);
         }
         return new TFormIncidencias(e.incidencias, &e.principal);
       }},
      {"FormVerCambios", [](Entorno& e) -> QWidget* { return new TFormVerCambios(&e.principal); }},
      {"FormEstados", [](Entorno& e) -> QWidget* { return new TFormEstados(&e.principal); }},
      {"FormRespaldo", [](Entorno& e) -> QWidget* { return new TFormRespaldo(&e.principal); }},
      {"FormSelecAsig", [](Entorno& e) -> QWidget* { return new TFormSelecAsig(&e.principal); }},
      {"FormSelecImprimir",
       [](Entorno& e) -> QWidget* {
         return new TFormSelecImprimir(1, *ConfDeVista(1), &e.principal);
       }},
      {"FormConfCelda",
       [](Entorno& e) -> QWidget* { return new TFormConfCelda(1, *ConfDeVista(1), &e.principal); }},
      {"FormColor", [](Entorno& e) -> QWidget* { return new TFormColor(&e.principal); }},
      {"FormConfImp", [](Entorno& e) -> QWidget* { return new TFormConfImp(&e.principal); }},
      {"FormModifEstructHorario",
       [](Entorno& e) -> QWidget* { return new TFormModifEstructHorario(&e.principal); }},
      {"FormPermutar", [](Entorno& e) -> QWidget* { return new TFormPermutar(&e.principal); }},
      {"FormSelecAula",
       [](Entorno& e) -> QWidget* {
         PeticionAula peticion;
         peticion.aulas = {"A1"};
         return new TFormSelecAula(peticion, &e.principal);
       }},
      {"FormSelecClip",
       [](Entorno& e) -> QWidget* { return new TFormSelecClip(1, {}, &e.principal); }},
      {"FormEditarSesion1",
       [](Entorno& e) -> QWidget* { return new TFormEditarSesion1(&e.datos, &e.principal); }},
      {"FormInfoSesion",
       [](Entorno& e) -> QWidget* { return new TFormInfoSesion(&e.datos, &e.principal); }},
      {"FormBuscarSesion",
       [](Entorno& e) -> QWidget* { return new TFormBuscarSesion(e.datos, &e.principal); }},
      {"FormIntercambiar",
       [](Entorno& e) -> QWidget* {
         return new TFormIntercambiar(&e.datos, Profes, 0, &e.principal);
       }},
      // The report preview, untitled so that its own caption shows.
      {"Preview",
       [](Entorno& e) -> QWidget* {
         report::Document documento;
         documento.pages.emplace_back();
         return new report::PreviewDialog(documento, &e.principal);
       }},
  };
  return ventanas;
}

// One section of a language file as the windows need it: keys in the order
// the walk meets them, each with its design text.
struct Seccion {
  std::string nombre;
  std::vector<std::pair<std::string, std::string>> textos;  // Windows-1252
};

// The forms the program names in its sources: every literal form name
// given to setObjectName or opening a form's design ({"FormX", ...}).
std::set<std::string> FormulariosDeLasFuentes() {
  static const std::regex nombre(
      R"re((?:setObjectName\(\s*(?:QStringLiteral\(|QLatin1String\()?|\{)\s*"((?:Form|Marco)[A-Z][A-Za-z0-9]*|MainForm)")re");
  std::set<std::string> nombres;
  for (const char* carpeta : {"app", "dataentry", "generation", "interchange", "printing",
                              "solutions", "storage", "platform"}) {
    for (const auto& entrada : fs::recursive_directory_iterator(kFuentes / carpeta)) {
      if (entrada.path().extension() != ".cpp") continue;
      std::ifstream archivo(entrada.path(), std::ios::binary);
      std::stringstream texto;
      texto << archivo.rdbuf();
      const std::string fuente = texto.str();
      for (auto it = std::sregex_iterator(fuente.begin(), fuente.end(), nombre);
           it != std::sregex_iterator(); ++it)
        nombres.insert((*it)[1].str());
    }
  }
  return nombres;
}

class TextosVentanas : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zel::CrearTablas(), 1); }

  // Builds every window and lists its texts, section by section in the
  // order of the table (one section can serve several windows).
  std::vector<Seccion> Recorrer() {
    zel::TDataMod datos;
    std::vector<Seccion> secciones;
    TMainForm principal(&datos);
    principal.show();
    principal.MostrarMarcoDatos(0);
    auto* marco = qobject_cast<TMarcoDatos*>(principal.MarcoDatos());
    if (marco == nullptr) {
      ADD_FAILURE() << "the data view could not be built";
      return secciones;
    }
    Entorno entorno{datos, principal, *marco, {}};
    for (const Ventana& ventana : Ventanas()) {
      SCOPED_TRACE(ventana.nombre);
      QPointer<QWidget> widget = ventana.construir(entorno);
      if (widget.isNull()) {
        ADD_FAILURE() << ventana.nombre << " could not be built";
        continue;
      }
      EXPECT_EQ(widget->objectName().toStdString(), ventana.nombre);
      const std::string seccion =
          zel::cp1252::fromUnicode(zel::SeccionFormulario(widget->objectName()));
      Seccion* destino = nullptr;
      for (Seccion& s : secciones)
        if (s.nombre == seccion) destino = &s;
      if (destino == nullptr) destino = &secciones.emplace_back(Seccion{seccion, {}});
      std::vector<zel::TextoComponente> textos = zel::TextosTraducibles(widget);
      if (widget == &principal)
        for (zel::TextoComponente& t : principal.TextosBotones()) textos.push_back(std::move(t));
      for (const zel::TextoComponente& t : textos) {
        // A component without text now (filled while the window runs, or a
        // menu separator) needs no key.
        if (t.texto.isEmpty()) continue;
        const std::string clave = zel::cp1252::fromUnicode(t.clave);
        bool repetida = false;
        for (const auto& [otra, texto] : destino->textos) repetida = repetida || otra == clave;
        if (!repetida) destino->textos.emplace_back(clave, zel::cp1252::fromUnicode(t.texto));
      }
      if (widget != &principal && widget != marco) delete widget.data();
    }
    principal.CerrarVentanas();
    return secciones;
  }

  zel::prueba::ProgramaPrueba programa_;
};

}  // namespace

TEST_F(TextosVentanas, EveryFormTheSourcesNameIsBuiltHere) {
  std::set<std::string> construidas;
  for (const Ventana& v : Ventanas()) construidas.insert(v.nombre);
  for (const std::string& nombre : FormulariosDeLasFuentes())
    EXPECT_TRUE(construidas.count(nombre) == 1)
        << nombre << " is a window of the program but tests/app/textos_ventanas_test.cpp does "
        << "not build it: add it to Ventanas() so its texts are checked in every language";
}

TEST_F(TextosVentanas, EveryShippedLanguageFileHoldsEveryTextOfEveryWindow) {
  const std::vector<Seccion> secciones = Recorrer();
  ASSERT_FALSE(secciones.empty());
  if (const char* volcado = std::getenv("ZEL_VOLCAR_TEXTOS")) {
    std::ofstream salida(volcado, std::ios::binary);
    for (const Seccion& s : secciones) {
      salida << "[" << s.nombre << "]\r\n";
      // A caption of two lines is kept in one: a value ends at its line's end.
      for (auto [clave, texto] : s.textos) {
        std::replace(texto.begin(), texto.end(), '\n', ' ');
        salida << clave << "=" << texto << "\r\n";
      }
      salida << "\r\n";
    }
  }
  std::vector<fs::path> idiomas;
  for (const auto& entrada : fs::directory_iterator(kCarpetaIdiomas))
    if (entrada.path().extension() == ".IDI") idiomas.push_back(entrada.path());
  ASSERT_FALSE(idiomas.empty());
  for (const fs::path& ruta : idiomas) {
    const zel::IniFile idioma(ruta.string());
    for (const Seccion& s : secciones)
      for (const auto& [clave, texto] : s.textos)
        EXPECT_TRUE(idioma.valueExists(s.nombre, clave))
            << ruta.filename().string() << ": [" << s.nombre << "] " << clave
            << " is missing (design text \"" << zel::cp1252::toUnicode(texto).toStdString()
            << "\")";
  }
}

// The walk lists what the translation translates, by the same rule: a key
// present with another text shows in the window after its translation.
TEST_F(TextosVentanas, TheListedTextsAreTheOnesTheTranslationReplaces) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string ruta = carpeta.filePath("Prueba.IDI").toStdString();
  TFormRespaldo dialogo;
  const std::vector<zel::TextoComponente> textos = zel::TextosTraducibles(&dialogo);
  ASSERT_GE(textos.size(), 3u);
  EXPECT_EQ(textos.front().clave, QString("FormRespaldo"));
  {
    zel::IniFile archivo(ruta);
    for (const zel::TextoComponente& t : textos)
      ASSERT_TRUE(archivo.writeString("Respaldo", zel::cp1252::fromUnicode(t.clave),
                                      "<" + zel::cp1252::fromUnicode(t.texto) + ">"));
  }
  zel::TraducirFormulario(&dialogo, ruta);
  for (const zel::TextoComponente& t : zel::TextosTraducibles(&dialogo)) {
    EXPECT_TRUE(t.texto.startsWith('<') && t.texto.endsWith('>')) << t.clave.toStdString();
  }
}
