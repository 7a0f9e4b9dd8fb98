#pragma once
// Finds a form's widget by its objectName, the way every widget test reaches
// the controls it drives:
//
//   zel::prueba::Hijo<QPushButton>(form, "BOK")->click();
//
// A missing widget fails the test, naming the widget, and gives nullptr.

#include <gtest/gtest.h>

#include <QObject>

namespace zel::prueba {

template <class T>
T* Hijo(const QObject& padre, const char* nombre) {
  T* hijo = padre.findChild<T*>(nombre);
  EXPECT_NE(hijo, nullptr) << "no widget named " << nombre;
  return hijo;
}

}  // namespace zel::prueba
