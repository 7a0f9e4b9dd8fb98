#pragma once
// The generation window of the program: installed once at start-up as the
// engine's VentanaGenerar, it creates the dialog TFormGenerar for each modal
// showing, from the engine's globals, and frees it afterwards. What the
// engine sets before the form exists (the buttons of a fresh start, the
// memory label) is kept and applied when the form is made; the wizard's
// level goes into the globals, and into the form when it is shown.

#include <QPointer>
#include <map>

#include "generation/GenerarDialogo.h"
#include "generation/forms/FormGenerar.h"
#include "generation/forms/RelojGenerar.h"

class QWidget;

namespace zel {

class TDataMod;

class DialogoGenerarQt : public VentanaGenerar {
 public:
  // `datos`: the program's data module; `padre`: the main window.
  DialogoGenerarQt(TDataMod& datos, QWidget* padre);
  ~DialogoGenerarQt() override;

  // Replaces the clocks' time source (tests drive the time).
  void FijarFuenteTiempo(FuenteTiempo fuente) { tiempo_ = std::move(fuente); }
  // Runs once the form is made and before it is shown (tests script it).
  void AlMostrar(std::function<void(TFormGenerar&)> accion) { alMostrar_ = std::move(accion); }
  // The form while it is shown; null otherwise.
  TFormGenerar* Formulario() const { return form_.data(); }

  void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) override;
  void mostrarBoton(BotonGenerar boton, bool visible) override;
  void refrescarCuadritos() override;
  void iniciarRelojSesion() override;
  void pararRelojSesion() override;
  double tiempoSesion() override;
  double tiempoTotal() override;
  bool leerControles(ParametrosGenerar& parametros) override;
  void parametrosLeidos() override;
  void mostrarModal() override;
  void cerrar() override;
  int mostrarCambios() override;
  void aplicarNivelAsistente() override;
  void mostrarIncidencias() override;

 private:
  TDataMod& datos_;
  QWidget* padre_;
  FuenteTiempo tiempo_;
  QPointer<TFormGenerar> form_;
  std::function<void(TFormGenerar&)> alMostrar_;
  std::map<EtiquetaGenerar, std::string> etiquetasPendientes_;
  std::map<BotonGenerar, bool> botones_;
};

}  // namespace zel
