// One program per program folder: a second start in a folder that a running
// program holds is told so, naming the folder, and ends before any table is
// made; the lock of a program that was killed is taken over, and so is the
// lock of a folder copied while its program ran.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/ArranquePrograma.h"
#include "app/CerrojoPrograma.h"
#include "model/Carpetas.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace {

TEST(CerrojoPrograma, ASecondProgramInTheFolderEndsBeforeTouchingAnyTable) {
  zel::prueba::ProgramaPrueba programa;
  const std::string carpeta = programa.Texto();
  CerrojoPrograma primero(carpeta);
  ASSERT_TRUE(primero.Tomar());

  zel::ScriptedScreen pantalla;
  EXPECT_NE(EjecutarPrograma({}), 0);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("Ya hay un Zelterra abierto en la carpeta " + carpeta),
            std::string::npos)
      << pantalla.messages()[0].text;
  // Only the first program's lock lies there: no work table was made.
  EXPECT_EQ(QDir(QString::fromStdString(carpeta)).entryList(QDir::Files),
            QStringList{"zelterra.lck"});
}

TEST(CerrojoPrograma, TheLockOfAProgramThatNoLongerRunsIsTakenOver) {
  zel::prueba::ProgramaPrueba programa;
  const std::string carpeta = programa.Texto();
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // The killed program: it takes the folder and ends without letting go.
    CerrojoPrograma suyo(carpeta);
    ::_exit(suyo.Tomar() ? 0 : 1);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  ASSERT_TRUE(QDir(QString::fromStdString(carpeta)).exists("zelterra.lck"));

  CerrojoPrograma nuevo(carpeta);
  EXPECT_TRUE(nuevo.Tomar());
}

// The copy carries the running program's lock file, naming a program that
// runs, but that program holds only the original: the copy starts, and the
// original stays held.
TEST(CerrojoPrograma, AFolderCopiedWhileItsProgramRunsIsTakenOver) {
  QTemporaryDir original, copia;
  ASSERT_TRUE(original.isValid() && copia.isValid());
  CerrojoPrograma corriendo(original.path().toStdString());
  ASSERT_TRUE(corriendo.Tomar());
  ASSERT_TRUE(QFile::copy(QDir(original.path()).filePath("zelterra.lck"),
                          QDir(copia.path()).filePath("zelterra.lck")));

  CerrojoPrograma enLaCopia(copia.path().toStdString());
  EXPECT_TRUE(enLaCopia.Tomar());
  CerrojoPrograma otroEnElOriginal(original.path().toStdString());
  EXPECT_FALSE(otroEnElOriginal.Tomar());
}

}  // namespace
