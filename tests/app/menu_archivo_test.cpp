/*
 * Checks the document side of the menus on a real main window: each command is found by object
 * name and compared by caption, then two documents are named and recorded so that the
 * recent-document items can be read back. The current document and the history are globals that
 * outlive the window, so the test clears both at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <cstring>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "tests/support/ProgramaPrueba.h"

// The main window carries the document commands under their names and
// captions, and its history items carry the recent paths.
TEST(MenuArchivo, TheMainWindowOffersTheDocumentCommandsAndTheRecentDocuments) {
  zel::prueba::ProgramaPrueba programa;
  TMainForm form;
  const std::pair<const char*, const char*> elementos[] = {
      {"MNuevosDatos", "&Nuevos datos"},
      {"MAbrirDatos", "&Abrir datos..."},
      {"MSalvarDatos", "&Salvar datos"},
      {"MSalvarDatosComo", "Salvar datos &como..."},
      {"MSalvarestadoactual", "Salvar &estado actual"},
      {"MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores"},
      {"MCopiaSeguridad", "&Copia de Seguridad"},
  };
  for (const auto& [nombre, texto] : elementos) {
    auto* accion = form.findChild<QAction*>(nombre);
    ASSERT_NE(accion, nullptr) << nombre;
    EXPECT_EQ(accion->text(), texto);
  }
  // The newest path takes slot 1: recording "/a/b & c/Dos.dat" second pushes "/a/uno.DAT" down to
  // slot 2.
  for (const char* ruta : {"/a/uno.DAT", "/a/b & c/Dos.dat"}) {
    zel::DocumentoEnCurso.Nombrado(ruta);
    zel::ActualizarHistoria();
  }
  auto* primero = form.findChild<QAction*>("MHist1");
  auto* segundo = form.findChild<QAction*>("MHist2");
  auto* tercero = form.findChild<QAction*>("MHist3");
  ASSERT_TRUE(primero && segundo && tercero);
  EXPECT_EQ(primero->data().toString(), "/a/b & c/Dos.dat");
  // A single & in an action's text marks a mnemonic in Qt, so the caption doubles it, while data()
  // keeps the plain path.
  EXPECT_EQ(primero->text(), "/a/b && c/Dos.dat");
  EXPECT_TRUE(primero->isVisible());
  EXPECT_EQ(segundo->data().toString(), "/a/uno.DAT");
  EXPECT_FALSE(tercero->isVisible());
  // The start menu's history carries the same documents.
  auto* inicio = form.findChild<QAction*>("MHist01");
  ASSERT_NE(inicio, nullptr);
  EXPECT_EQ(inicio->data().toString(), "/a/b & c/Dos.dat");
  EXPECT_FALSE(form.findChild<QAction*>("MHist03")->isVisible());
  zel::DocumentoEnCurso.Nombrado("");
  std::memset(zel::Historia, 0, sizeof zel::Historia);
}
