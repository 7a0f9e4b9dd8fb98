/*
 * Creates labels, buttons and edit boxes that carry an object name and a converted text; the
 * parent passed in owns the control, and with a null parent the caller does.
 */
#include "platform/widgets/ControlesNombrados.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/Cp1252.h"

namespace zel {

QLabel* EtiquetaNombrada(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* etiqueta = new QLabel(cp1252::toUnicode(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

QPushButton* BotonNombrado(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* boton = new QPushButton(cp1252::toUnicode(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

QLineEdit* CajaNombrada(const char* nombre, const std::string& texto, int ancho, QWidget* padre) {
  auto* caja = new QLineEdit(cp1252::toUnicode(texto), padre);
  caja->setObjectName(nombre);
  // Applies to the initial text as well: Qt cuts what is longer than `ancho`.
  caja->setMaxLength(ancho);
  return caja;
}

}  // namespace zel
