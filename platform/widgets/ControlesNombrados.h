#pragma once
// Named controls built from Windows-1252 texts, as every form builds its
// design: the component name becomes the objectName (so the language file
// and the tests find it) and the text is converted once, here.
//
//   QLabel* l = zel::EtiquetaNombrada("LExplica", "Se pueden a\xF1" "adir ...", this);
//   QPushButton* b = zel::BotonNombrado("BOK", "&OK", this);

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zel {

QLabel* EtiquetaNombrada(const char* nombre, const std::string& texto, QWidget* padre);
QPushButton* BotonNombrado(const char* nombre, const std::string& texto, QWidget* padre);
// An edit box holding `texto`, taking at most `ancho` characters.
QLineEdit* CajaNombrada(const char* nombre, const std::string& texto, int ancho, QWidget* padre);

}  // namespace zel
