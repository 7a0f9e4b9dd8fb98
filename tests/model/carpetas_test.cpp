/*
 * Checks that a trailing slash on the program folder is dropped, that the scratch folder is really
 * created on disk, and that UnirRuta adds a slash only when missing.
 */
#include "model/Carpetas.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace zel;

TEST(Carpetas, ScratchFolderLiesBelowTheProgramFolderAndIsCreated) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FijarDirPrograma(dir.path().toStdString() + "/");
  EXPECT_EQ(DirPrograma, dir.path().toStdString());
  const std::string temporal = CarpetaTemporal();
  EXPECT_EQ(temporal, dir.path().toStdString() + "/QTEMP");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(temporal)).isDir());
  EXPECT_EQ(UnirRuta("a", "b.dbf"), "a/b.dbf");
  EXPECT_EQ(UnirRuta("a/", "b.dbf"), "a/b.dbf");
}
