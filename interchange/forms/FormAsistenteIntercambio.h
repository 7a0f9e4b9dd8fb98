#pragma once
// The one design of the two interchange wizards (import and export): a
// borderless window, always on top, with the explanation LTexto11, the list
// of management systems RadioGroup1, and at the bottom the title LTitulo and
// the buttons BAnterior, BSiguiente, BAyuda and BCerrar. Step 1 chooses the
// system; step 2 does what the chosen entry says: close at once, show the
// notice "Proceso terminado", or start the system's translator and wait
// until it sets the completion flag in the program's INI file
// (interchange/TransformadoresIni.h).
//
// The wait does not block: a timer reads the flag a few times a second
// while the window goes on handling the planner's presses. BAnterior ends
// the translator and the wait and goes back to step 1; BCerrar (or Esc)
// ends them and closes the wizard. There is only ever one wait. A
// translator that is missing or does not start is reported with its file and
// folder, and the wizard goes back to step 1.
//
// The two wizards differ in their texts, their entries and the word the
// translator is given; the import wizard also hands its choice back as Tag
// (interchange/forms/FormAsistenteImportarDatos.h).

#include <QDialog>
#include <QTimer>
#include <string>
#include <vector>

#include "interchange/forms/TransformadorProceso.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zel {

// What step 2 does for one entry of the list.
enum class AccionPaso2 {
  Cerrar,         // close at once
  Aviso,          // the notice "Proceso terminado", then close
  Transformador,  // start the translator in the program folder, wait
  Puente,         // start the bridge in its own folder "talumies", wait
  Esperar         // start nothing, wait for another program to set the flag
};

struct EntradaAsistente {
  const char* texto;  // Windows-1252
  AccionPaso2 accion;
  const char* programa = nullptr;  // the translator's file name
};

struct DisenoAsistente {
  const char* nombre;      // the form's objectName (its language section)
  const char* titulo;      // window caption
  const char* texto11;     // LTexto11
  const char* tituloBajo;  // LTitulo
  const char* cerrar;      // BCerrar
  const char* palabra;     // the translator's first argument
  std::vector<EntradaAsistente> entradas;
  int elegida;  // the entry chosen on opening, -1 none
};

// The folder below the translators' folder where the bridge program lies and runs.
inline constexpr const char* CARPETA_PUENTE = "talumies";

class TFormAsistenteIntercambio : public QDialog {
  Q_OBJECT
 public:
  TFormAsistenteIntercambio(QWidget* principal, DisenoAsistente diseno);
  ~TFormAsistenteIntercambio() override;

  int Paso() const { return paso_; }
  // The entry chosen in RadioGroup1, -1 none.
  int EntradaElegida() const;
  void Elegir(int entrada);
  bool Esperando() const { return espera_.isActive(); }
  const TransformadorProceso& Transformador() const { return transformador_; }
  // The window's identifier as the translator receives it: 8 upper-case
  // hexadecimal digits.
  QString Identificador();

  void BSiguienteClick();
  void BAnteriorClick();
  virtual void BCerrarClick();
  void BAyudaClick();
  // Esc is the close button.
  void reject() override;

 protected:
  // Shows the current step; on step 2 carries out the chosen entry (no
  // choice waits for the flag).
  void MostrarPaso();
  // What a wizard does of its own as step 2 begins, before the entry runs.
  virtual void PrepararPaso2() {}
  // Ends a running translator and the wait.
  void PararEspera();
  const DisenoAsistente& Diseno() const { return diseno_; }

 private:
  QWidget* PanelBajo();
  void EjecutarEntrada(int entrada);
  void ComprobarBandera();
  void Lanzar(const EntradaAsistente& entrada);
  void MostrarEspera(int entrada);

  DisenoAsistente diseno_;
  int paso_ = 1;
  QLabel* lTexto11_ = nullptr;
  QLabel* lEspera_ = nullptr;  // step 2: what the wizard waits for, how to stop
  QGroupBox* radioGroup1_ = nullptr;
  QButtonGroup* elecciones_ = nullptr;
  QPushButton* bAnterior_ = nullptr;
  QPushButton* bSiguiente_ = nullptr;
  QTimer espera_;
  TransformadorProceso transformador_;
};

}  // namespace zel
