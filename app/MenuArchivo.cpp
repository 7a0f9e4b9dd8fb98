/*
 * Builds the "Archivo" menu and ties each item straight to a document command. The constructor
 * creates the items, with five hidden ones for recent documents, and then installs a free function
 * as the history hook. That function reaches the object through the file-level pointer `instalado`
 * and has ReconstruirHistoria refill the five items. The destructor puts the earlier hook back.
 */
#include "app/MenuArchivo.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "generation/forms/FormParaGen.h"
#include "platform/core/Cp1252.h"
#include "storage/ComandosDocumento.h"
#include "storage/EstadosGuardados.h"
#include "storage/Historia.h"
#include "storage/forms/FormEstados.h"
#include "storage/forms/FormRespaldo.h"

namespace {

MenuArchivo* instalado = nullptr;

// With no menu installed the call does nothing.
void ReconstruirMenusHistoria() {
  if (instalado != nullptr) instalado->ReconstruirHistoria();
}

// `menu` is the context of the connection, which therefore ends with the menu. `texto` is read as
// Latin-1, so an accented letter in a caption is a single byte, as in "&Par\xE1metros generales".
template <typename Comando>
QAction* Elemento(QMenu* menu, const char* nombre, const char* texto, Comando comando) {
  QAction* accion = menu->addAction(QString::fromLatin1(texto));
  accion->setObjectName(nombre);
  QObject::connect(accion, &QAction::triggered, menu, comando);
  return accion;
}

}  // namespace

MenuArchivo::MenuArchivo(QMainWindow* ventana) : QObject(ventana), ventana_(ventana) {
  setObjectName("MenuArchivo");
  QMenu* menu = ventana->menuBar()->addMenu("Archivo");
  menu->setObjectName("MArchivo");
  Elemento(menu, "MNuevosDatos", "&Nuevos datos", [] { zel::FileNew(); });
  Elemento(menu, "MAbrirDatos", "&Abrir datos...", [] { zel::FileOpen(); });
  QMenu* historia = menu->addMenu("Historia");
  historia->setObjectName("MHistoria");
  for (size_t i = 0; i < historia_.size(); ++i) {
    const std::string nombre = "MHist" + std::to_string(i + 1);
    QAction* accion = historia->addAction(QString());
    accion->setObjectName(QString::fromStdString(nombre));
    accion->setVisible(false);
    // The path is read from the item at the click, so one connection serves whatever path the last
    // refill stored.
    connect(accion, &QAction::triggered, this,
            [accion] { zel::MHistClick(accion->data().toString().toStdString()); });
    historia_[i] = accion;
  }
  Elemento(menu, "MSalvarDatos", "&Salvar datos", [] { zel::MSalvarDatosClick(); });
  Elemento(menu, "MSalvarDatosComo", "Salvar datos &como...", [] { zel::MSalvarDatosComoClick(); });
  menu->addSeparator();
  Elemento(menu, "MSalvarestadoactual", "Salvar &estado actual",
           [] { zel::MSalvarestadoactualClick(); });
  Elemento(menu, "MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores",
           [this] { MRecuperarEstadosAnterioresClick(ventana_); });
  Elemento(menu, "MCopiaSeguridad", "&Copia de Seguridad",
           [this] { MCopiaSeguridadClick(ventana_); });
  menu->addSeparator();
  Elemento(menu, "MParametrosGenerales", "&Par\xE1metros generales",
           [this] { MParametrosGeneralesClick(ventana_); });

  // Set before the hook goes in, so that the hook finds the object from its first call.
  instalado = this;
  menusAnteriores_ = zel::FijarMenusHistoria(ReconstruirMenusHistoria);
}

MenuArchivo::~MenuArchivo() {
  zel::FijarMenusHistoria(menusAnteriores_);
  instalado = nullptr;
}

// With three recent documents, items 0 to 2 get a path and are shown, while 3 and 4 are emptied
// and hidden; a sixth entry would be ignored.
void MenuArchivo::ReconstruirHistoria() {
  const std::vector<std::string> entradas = zel::EntradasHistoria();
  for (size_t i = 0; i < historia_.size(); ++i) {
    QAction* accion = historia_[i];
    const bool hay = i < entradas.size();
    const QString ruta = hay ? QString::fromStdString(entradas[i]) : QString();
    accion->setData(ruta);
    // A "&" in a folder name is shown as it is, not as an accelerator mark.
    accion->setText(QString(ruta).replace('&', "&&"));
    accion->setVisible(hay);
  }
}
