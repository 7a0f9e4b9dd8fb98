// The document commands: new, open, save and save as, with their questions,
// the remembered data folder and the legacy notes that follow a document.

#include <cstring>
#include <filesystem>
#include <vector>

#include "ComandosPrueba.h"
#include "platform/core/IniFile.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/IniPrograma.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

using Llamadas = std::vector<std::string>;
const Llamadas kDocumentoNuevo = {"CerrarVentanas", "MostrarMarcoDatos(0)", "MostrarMarcoSoluc",
                                  "ActualizarTitulo"};
// The reader captions the window as soon as the document is in.
const Llamadas kDocumentoLeido = {"CerrarVentanas", "ActualizarTitulo", "MostrarMarcoDatos(0)",
                                  "MostrarMarcoSoluc", "ActualizarTitulo"};

class ComandosDocumento : public ComandosPrueba {
 protected:
  std::string IniPath() const { return IniFile(RutaIniPrograma()).readString("Path", "Path", ""); }
};

// The parameters dialog of the test: aborted (3) on its first showing.
int vecesParametros = 0;
size_t avisosAlMostrarParametros = 0;
ScriptedScreen* pantallaParametros = nullptr;
int ParametrosAbortaUnaVez() {
  avisosAlMostrarParametros = pantallaParametros->messages().size();
  return ++vecesParametros == 1 ? 3 : 1;
}

TEST_F(ComandosDocumento, NewMakesAnEmptyFiveBySixAnonymousDocumentInTheRememberedFolder) {
  ASSERT_TRUE(EscribirCarpetaDatosIni(datos_.string()));
  DocumentoEnCurso.Nombrado("/otra/escuela.DAT");
  NumDias = 7;
  NumHoras = 9;
  MediasHoras = 1;
  Corte2 = 3;
  UsarProfIndet = UsarConexFlex = NoNuevosNombres = 1;
  MaxHDiaDefecto = 8;
  VersionDatos = 'K';
  DocumentoEnCurso.SinCambios();
  vecesParametros = 0;
  pantallaParametros = &pantalla_;
  CosturaDialogoParametrosGenerales().set(ParametrosAbortaUnaVez);

  FileNew();
  CosturaDialogoParametrosGenerales().set(nullptr);

  EXPECT_EQ(ArchivoDatos, Datos("anonimo.dat"));
  EXPECT_EQ(DirDatos, datos_.string());
  EXPECT_EQ(NumLineas, 0);
  EXPECT_EQ(NumGrupos, 0);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(NumHoras, 6);
  EXPECT_EQ(MediasHoras, 0);
  EXPECT_EQ(Corte2, 0);
  EXPECT_EQ(MaxHDiaDefecto, 5);
  EXPECT_EQ(MinHDiaDefecto, 2);
  EXPECT_EQ(UsarProfIndet + UsarConexFlex + NoNuevosNombres, 0);
  EXPECT_EQ(VersionDatos, 'O');
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(ModeloRegenerado, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  // The dialog came back after its abort, and only then the notice.
  EXPECT_EQ(vecesParametros, 2);
  EXPECT_EQ(avisosAlMostrarParametros, 0u);
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_NE(pantalla_.messages()[0].text.find("'ANONIMO.DAT'"), std::string::npos);
  EXPECT_EQ(pantalla_.messages()[0].icon, Icon::Information) << "a notice, not a warning";
  EXPECT_EQ(shell_.llamadas, kDocumentoNuevo);
  // The panels take their share of the (stand-in) 1024 x 768 window.
  EXPECT_EQ(AnchoPanelInfo, 1024 - 500);
  EXPECT_EQ(AltoPanelSol, 768 / 2);
}

// A new document starts from the default hour rows whatever the document
// before it or the settings file left in force: blank rows left a new
// school's grids, its all-timetables views and its clipboard copy without
// hour labels.
TEST_F(ComandosDocumento, NewStartsFromTheDefaultHourRows) {
  ConfiguracionPorDefecto();
  std::vector<char> horas(sizeof TablaHoras), etiquetas(sizeof EtiquetasHoraDia);
  std::memcpy(horas.data(), TablaHoras, horas.size());
  std::memcpy(etiquetas.data(), EtiquetasHoraDia, etiquetas.size());
  ASSERT_STREQ(TablaHoras[2].Numero, "2");
  ASSERT_STREQ(TablaHoras[2].Etiqueta, "2");
  std::memset(TablaHoras, 0, sizeof TablaHoras);
  std::memset(EtiquetasHoraDia, 0, sizeof EtiquetasHoraDia);
  DocumentoEnCurso.SinCambios();

  FileNew();

  EXPECT_EQ(std::memcmp(horas.data(), TablaHoras, horas.size()), 0);
  EXPECT_EQ(std::memcmp(etiquetas.data(), EtiquetasHoraDia, etiquetas.size()), 0);
  EXPECT_STREQ(TablaHoras[10].Etiqueta, "6");
}

// The unsaved-changes question comes for either flag; Cancel, or Yes whose
// save fails, leaves everything as it was.
TEST_F(ComandosDocumento, NewAsksAboutUnsavedWorkAndStopsWhenItIsNotSaved) {
  struct Caso {
    const char* nombre;
    uint8_t archivo, solucion;
    Answer respuesta;
    bool seCrea;
    bool guardado;
  };
  const Caso casos[] = {
      {"datos modificados, cancelar", 1, 0, Answer::Cancel, false, false},
      {"solo la solucion, no", 0, 1, Answer::No, true, false},
      {"si, se guarda", 1, 1, Answer::Yes, true, true},
      {"si, pero falla", 1, 0, Answer::Yes, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CrearEscuela();
    const bool falla = std::string(c.nombre).find("falla") != std::string::npos;
    DocumentoEnCurso.Nombrado(falla ? Datos("no-existe/escuela.DAT") : Datos("escuela.DAT"));
    fs::remove(Datos("escuela.DAT"));
    DocumentoEnCurso.SinCambios();
    if (c.archivo != 0) DocumentoEnCurso.DatosModificados();
    if (c.solucion != 0) DocumentoEnCurso.SolucionCambiada();
    const int lineas = NumLineas;
    shell_.llamadas.clear();
    {
      ScriptedScreen pantalla;
      pantalla.expectMessage("Archivo actual (escuela) ha sido modificado", c.respuesta);
      FileNew();
    }
    EXPECT_EQ(NumLineas, c.seCrea ? 0 : lineas);
    EXPECT_EQ(shell_.llamadas.empty(), !c.seCrea);
    EXPECT_EQ(fs::exists(ArchivoDatos) || fs::exists(Datos("escuela.DAT")), c.guardado);
  }
}

TEST_F(ComandosDocumento, SaveOfAnAnonymousDocumentInAnyCaseGoesToSaveAs) {
  for (const char* nombre : {"anonimo.dat", "ANONIMO.DAT", "Anonimo.Dat"}) {
    SCOPED_TRACE(nombre);
    DocumentoEnCurso.Nombrado(Datos(nombre));
    DirDatos = datos_.string();
    elector_.cancel();
    EXPECT_EQ(MSalvarDatosClick(), 0);
    ASSERT_FALSE(elector_.shown().empty());
    const FileDialogShown& dialogo = elector_.shown().back();
    EXPECT_TRUE(dialogo.save);
    EXPECT_EQ(dialogo.request.folder, datos_.string());
    EXPECT_EQ(dialogo.request.proposedName, ArchivoDatos);
    EXPECT_EQ(dialogo.request.defaultExtension, "dat");
    EXPECT_NE(dialogo.request.filter.find(" (" + fs::path(nombre).stem().string() + ".dat)|*.dat"),
              std::string::npos);
    EXPECT_EQ(dialogo.request.filter.rfind("Archivos de datos de Zelterra ", 0), 0u)
        << dialogo.request.filter;
    EXPECT_FALSE(fs::exists(ArchivoDatos));
  }
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(ComandosDocumento, SaveAsWritesADatFileAndTakesTheNotesAlong) {
  DocumentoActual("a.DAT");
  EscribirBytes(Datos("a.QOM"), "notas");
  DocumentoEnCurso.DatosModificados();
  ASSERT_TRUE(EscribirCarpetaDatosIni("/en/otra/parte"));
  elector_.choose(Datos("x.txt"));

  EXPECT_EQ(MSalvarDatosComoClick(), 1);

  EXPECT_EQ(ArchivoDatos, Datos("x.DAT"));
  EXPECT_EQ(LeerBytes(Datos("x.DAT")), LeerBytes(Datos("a.DAT")));
  EXPECT_FALSE(fs::exists(Datos("x.txt")));
  EXPECT_EQ(LeerBytes(Datos("x.QOM")), "notas");
  EXPECT_FALSE(fs::exists(Datos("a.QOM")));
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(DirDatos, datos_.string());
  EXPECT_EQ(IniPath(), datos_.string());
  EXPECT_EQ(shell_.llamadas, Llamadas{"ActualizarTitulo"});
}

TEST_F(ComandosDocumento, SaveAsUnderTheSameNameKeepsTheNotes) {
  DocumentoActual("a.DAT");
  EscribirBytes(Datos("a.QOM"), "notas");
  elector_.choose(Datos("a.DAT"));
  EXPECT_EQ(MSalvarDatosComoClick(), 1);
  EXPECT_EQ(LeerBytes(Datos("a.QOM")), "notas");
  EXPECT_TRUE(pantalla_.messages().empty());
}

// A target the planner did not approve leaves the name, the folder and the
// INI file as they were: the anonymous name declined, and the ".DAT" file
// that the dialog never saw (it was asked about "x.txt").
TEST_F(ComandosDocumento, SaveAsThatIsDeclinedChangesNothing) {
  DocumentoActual("escuela.DAT");
  ASSERT_TRUE(EscribirCarpetaDatosIni("/antes"));
  DirDatos = "/antes";
  EscribirBytes(Datos("x.DAT"), "otro documento");
  struct Caso {
    const char* elegido;
    const char* pregunta;
  };
  for (const Caso& c : {Caso{"ANONIMO.dat", "distinto de ANONIMO"}, Caso{"x.txt", "ya existe"}}) {
    SCOPED_TRACE(c.elegido);
    elector_.choose(Datos(c.elegido));
    ScriptedScreen pantalla;
    pantalla.expectMessage(c.pregunta, Answer::No);
    EXPECT_EQ(MSalvarDatosComoClick(), 0);
    EXPECT_EQ(ArchivoDatos, Datos("escuela.DAT"));
    EXPECT_EQ(DirDatos, "/antes");
    EXPECT_EQ(IniPath(), "/antes");
  }
  EXPECT_FALSE(fs::exists(Datos("ANONIMO.dat")));
  EXPECT_EQ(LeerBytes(Datos("x.DAT")), "otro documento");
  EXPECT_TRUE(shell_.llamadas.empty());
}

TEST_F(ComandosDocumento, OpenReadsADatFileInAnyCaseAndRemembersItsFolder) {
  for (const char* nombre : {"escuela.dat", "Escuela.Dat", "ESCUELA.DAT"}) {
    SCOPED_TRACE(nombre);
    CrearEscuela();
    const std::string ruta = Datos(std::string("sub/") + nombre);
    fs::create_directories(fs::path(ruta).parent_path());
    ASSERT_EQ(SalvarDatos(ruta), 1);
    const int lineas = NumLineas;
    ConstructorEscuela vacia;
    DocumentoEnCurso.Nombrado("");
    std::memset(Historia, 0, sizeof Historia);
    DocumentoEnCurso.SinCambios();
    ASSERT_TRUE(EscribirCarpetaDatosIni(datos_.string()));
    shell_.llamadas.clear();
    elector_.choose(ruta);

    FileOpen();

    EXPECT_EQ(elector_.shown().back().request.folder, datos_.string());
    EXPECT_FALSE(elector_.shown().back().save);
    EXPECT_EQ(ArchivoDatos, ruta);
    EXPECT_EQ(NumLineas, lineas);
    EXPECT_EQ(IniPath(), fs::path(ruta).parent_path().string());
    EXPECT_EQ(shell_.llamadas, kDocumentoLeido);
    EXPECT_EQ(EntradasHistoria().front(), ruta);
    fs::remove_all(Datos("sub"));
  }
}

// The data view's pages go into the model before the question: an edit they
// still held is asked about, and a Yes saves it.
class DatosConEdicion : public ServiciosDatos {
 public:
  void GrabarTodo() override {
    ++grabaciones;
    if (grabaciones == 1) {
      NumDias = 4;  // what the page held
      DocumentoEnCurso.DatosModificados();
    }
  }
  int grabaciones = 0;
};

TEST_F(ComandosDocumento, TheDataViewIsCommittedBeforeTheSaveQuestion) {
  DocumentoActual("a.DAT");
  DatosConEdicion datos;
  Instalada<ServiciosDatos> instalados(CosturaDatos(), &datos);
  ScriptedScreen pantalla;
  pantalla.expectMessage("ha sido modificado", Answer::Yes);
  elector_.cancel();
  FileOpen();
  ASSERT_FALSE(elector_.shown().empty());
  EXPECT_EQ(elector_.shown().back().request.filter, "Archivos de datos de Zelterra|*.dat")
      << "the documents are the program's own, by its name";
  EXPECT_EQ(datos.grabaciones, 1);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  ASSERT_EQ(Leer(Datos("a.DAT")), 1);
  EXPECT_EQ(NumDias, 4) << "the saved document has the edit";
}

// The document a file manager names on the command line opens as the one the
// planner chooses in Abrir: read, its folder remembered, its views shown;
// another extension is refused with nothing closed.
TEST_F(ComandosDocumento, ADocumentGivenByPathOpensAsAbrirOpensIt) {
  CrearEscuela();
  const std::string ruta = Datos("dado.dat");
  ASSERT_EQ(SalvarDatos(ruta), 1);
  const int lineas = NumLineas;
  ConstructorEscuela vacia;
  DocumentoEnCurso.Nombrado("");
  DocumentoEnCurso.SinCambios();
  shell_.llamadas.clear();

  AbrirDocumento(ruta);

  EXPECT_EQ(ArchivoDatos, ruta);
  EXPECT_EQ(NumLineas, lineas);
  EXPECT_EQ(IniPath(), datos_.string());
  EXPECT_EQ(shell_.llamadas, kDocumentoLeido);
  EXPECT_TRUE(elector_.shown().empty()) << "no file dialog";

  shell_.llamadas.clear();
  ScriptedScreen pantalla;
  AbrirDocumento(Datos("notas.txt"));
  EXPECT_EQ(ArchivoDatos, ruta);
  EXPECT_TRUE(shell_.llamadas.empty());
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("'DAT'"), std::string::npos);
}

// Nothing closes before a ".DAT" file was chosen; a file that cannot be read
// leaves the previous document named and in memory, its views open and its
// flags as they were, so that the next Open has nothing to ask about.
TEST_F(ComandosDocumento, OpenThatCannotReadKeepsThePreviousDocument) {
  DocumentoActual("a.DAT");
  const int lineas = NumLineas;
  EscribirBytes(Datos("roto.DAT"), "esto no es un documento");
  std::string truncado = LeerBytes(Datos("a.DAT"));
  truncado.resize(truncado.size() / 2);
  EscribirBytes(Datos("corto.DAT"), truncado);
  DocumentoEnCurso.SinCambios();
  ModeloRegenerado = 1;
  DocumentoEnCurso.Cargado(false);
  struct Caso {
    const char* elegido;  // nullptr: the dialog is cancelled
    const char* mensaje;
  };
  const Caso casos[] = {
      {nullptr, nullptr},
      {"b.txt", "La extensi\xF3n debe ser  'DAT'"},
      {"roto.DAT", "Archivo incompatible"},
      {"corto.DAT",
       "da\xF1"
       "ado o incompleto"},
      {"falta.DAT", "Imposible abrir archivo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elegido ? c.elegido : "cancelado");
    if (c.elegido)
      elector_.choose(Datos(c.elegido));
    else
      elector_.cancel();
    shell_.llamadas.clear();
    ScriptedScreen pantalla;
    FileOpen();
    EXPECT_EQ(ArchivoDatos, Datos("a.DAT"));
    EXPECT_EQ(NumLineas, lineas);
    EXPECT_TRUE(shell_.llamadas.empty()) << "nothing of the open document is closed";
    EXPECT_EQ(ArchivoModificado, 0);
    EXPECT_EQ(SolucionModificada, 0);
    EXPECT_EQ(ModeloRegenerado, 1);
    EXPECT_EQ(DocumentoCargado, 1);
    if (c.mensaje) {
      ASSERT_EQ(pantalla.messages().size(), 1u);
      EXPECT_NE(pantalla.messages()[0].text.find(c.mensaje), std::string::npos);
    } else {
      EXPECT_TRUE(pantalla.messages().empty());
    }
  }
}

}  // namespace
}  // namespace zel
