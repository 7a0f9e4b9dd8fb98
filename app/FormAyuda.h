#pragma once
// The program's help window (one window, reused): the contents tree and a
// search over the topics' text at the left, the page at the right with its
// links, back and forward. VentanaAyudaQt puts it behind the help seam
// (platform/core/Ayuda.h): F1, the help menu and the help buttons reach it.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/core/Ayuda.h"
#include "platform/core/TemasAyuda.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

class TFormAyuda : public QWidget {
 public:
  // Reads the help of `carpeta` (a folder of zel::TemasAyuda).
  explicit TFormAyuda(const QString& carpeta, QWidget* padre = nullptr);
  ~TFormAyuda() override;

  // Reads another folder (the language changed); the history starts again.
  void Cargar(const QString& carpeta);
  const zel::TemasAyuda& Temas() const { return *temas_; }

  // The topic of a help context; the contents when no page answers it.
  void MostrarTema(int contexto);
  void MostrarContenidos();
  void MostrarComoUsar();
  // A page of the folder, with or without an anchor ("pagina.html#x").
  void MostrarDestino(const QString& destino);
  // The search page with the pages that hold every word of `texto`.
  void Buscar(const QString& texto);

  QTextBrowser* Navegador() const { return navegador_; }
  // The page shown, as a target of the folder ("pagina.html#ancla").
  QString DestinoActual() const;

 private:
  QWidget* CrearPestanaContenido();
  QWidget* CrearPestanaBuscar();
  void LlenarArbol();
  void BBuscarClick();
  void ResultadoElegido();
  void ArbolElegido(QTreeWidgetItem* item);
  void PaginaCambiada(const QUrl& url);

  std::unique_ptr<zel::TemasAyuda> temas_;
  QTabWidget* pestanas_ = nullptr;
  QTreeWidget* arbol_ = nullptr;
  QLineEdit* edBuscar_ = nullptr;
  QListWidget* resultados_ = nullptr;
  QLabel* sinResultados_ = nullptr;
  QTextBrowser* navegador_ = nullptr;
  QPushButton* atras_ = nullptr;
  QPushButton* adelante_ = nullptr;
};

namespace zel {

// The help seam served by one TFormAyuda, created on the first request and
// kept (hidden when closed) for the next ones. The folder follows the
// language in force at each request. A request made while a modal dialog
// runs shows the window above that dialog, where the planner can use it,
// and gives it back to the program when the dialog goes.
class VentanaAyudaQt : public QObject, public VentanaAyuda {
 public:
  // `carpeta` names the help folder at each request.
  explicit VentanaAyudaQt(std::function<QString()> carpeta);
  ~VentanaAyudaQt() override;

  void MostrarTema(int contexto) override;
  void MostrarContenidos() override;
  void MostrarComoUsar() override;

  // The window, null until the first request.
  TFormAyuda* Formulario() const { return formulario_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The window ready to show a page; null (the planner told) when the
  // program folder holds no help.
  TFormAyuda* Preparado();
  void Presentar();

  std::function<QString()> carpeta_;
  QPointer<TFormAyuda> formulario_;
  QPointer<QWidget> dialogoModal_;
};

// The help folder of the program in the language in force.
QString CarpetaAyudaPrograma();

}  // namespace zel
