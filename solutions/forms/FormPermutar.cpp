#include "solutions/forms/FormPermutar.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/widgets/SoloBotonCerrar.h"
#include "platform/widgets/TraducirForm.h"

namespace zel {

TFormPermutar::TFormPermutar(QWidget* parent) : QDialog(parent) {
  setObjectName("FormPermutar");
  setProperty("HelpContext", 1068);
  setWindowTitle(QStringLiteral("Permutar"));
  // No minimise or maximise button. Qt tells an X11 window manager which
  // functions a window has only when one is asked for, and one that is told
  // none gives every button: the close button (closes as Cerrar does) is the one
  // asked for.
  SoloBotonCerrar(this);
  auto* columna = new QVBoxLayout(this);
  const struct {
    QPushButton** boton;
    const char* nombre;
    const char* texto;
    int resultado;
  } botones[] = {{&BMarcar, "BMarcar", "&Marcar", PERMUTAR_MARCAR},
                 {&BPermutar, "BPermutar", "&Permutar", PERMUTAR_PERMUTAR},
                 {&BLimpiar, "BLimpiar", "&Limpiar", PERMUTAR_LIMPIAR},
                 {&BCerrar, "BCerrar", "&Cerrar", PERMUTAR_CERRAR}};
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromLatin1(b.texto), this);
    boton->setObjectName(b.nombre);
    const int resultado = b.resultado;
    connect(boton, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
    columna->addWidget(boton);
    *b.boton = boton;
  }
  BMarcar->setDefault(true);
  // Wide enough for the caption to show.
  setFixedSize(std::max(sizeHint().width(), 190), sizeHint().height());
}

int MostrarPermutar(QWidget* padre) {
  TFormPermutar ventana(padre);
  TraducirForm(&ventana);
  return ventana.exec();
}

}  // namespace zel
