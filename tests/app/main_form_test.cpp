#include <QApplication>
#include <gtest/gtest.h>

#include "app/MainForm.h"

TEST(MainForm, CarriesTheProgramCaption) {
  TMainForm form;
  EXPECT_EQ(form.windowTitle(), QString("Zelterra  "));
  EXPECT_EQ(form.objectName(), QString("MainForm"));
}
