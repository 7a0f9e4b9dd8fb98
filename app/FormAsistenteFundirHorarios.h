#pragma once
// The wizard that merges two documents into one new document: step 1 chooses
// the two files, step 2 checks them and takes the hour of the merged day at
// which each starts, step 3 merges them (storage/FundirHorarios.h) and
// closes. Its Tag is 1 after a merge, 0 otherwise; the main window takes
// over from there (TMainForm::AbrirAsistenteFundirHorarios).

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QStackedWidget;

class TFormAsistenteFundirHorarios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteFundirHorarios(QWidget* principal);

  int Tag() const { return tag_; }
  int PasoFundir() const { return pasoFundir_; }
  int ComienzoHorario1() const { return comienzoHorario1_; }
  int ComienzoHorario2() const { return comienzoHorario2_; }
  int ComienzoCombinado() const { return comienzoCombinado_; }
  int FinalCombinado() const { return finalCombinado_; }

  void BAnteriorClick();
  void BSiguienteClick();
  void BCerrarClick();
  // Runs the open dialog for the sender's file (BHorario1 or BHorario2).
  void BHorario1Click();
  void EdComChange();
  void MostrarPasoFundir();
  // Chooses a file as if the planner had picked it in the open dialog.
  void FijarHorario(int numero, const std::string& ruta);

 private:
  QWidget* PanelEleccion();
  QWidget* PanelComienzos();
  QWidget* PanelFundiendo();
  void ComprobarHorarios();
  void MostrarDiaCombinado();
  void Fundir();

  QStackedWidget* pasos_ = nullptr;
  QLabel* lHorario11_ = nullptr;
  QLabel* lHorario12_ = nullptr;
  QLabel* lHorario21_ = nullptr;
  QLabel* lHorario22_ = nullptr;
  QLabel* lnHoras1_ = nullptr;
  QLabel* lnHoras2_ = nullptr;
  QLineEdit* edCom1_ = nullptr;
  QLineEdit* edCom2_ = nullptr;
  QLabel* lComHor_ = nullptr;
  QLabel* lFinHor_ = nullptr;
  std::string ruta1_, ruta2_;
  int tag_ = 0;
  int pasoFundir_ = 1;
  int horariosLeidos_ = 0;
  int horasHorario1_ = 0, horasHorario2_ = 0;
  int comienzoHorario1_ = 0, comienzoHorario2_ = 0;
  int comienzoCombinado_ = 0, finalCombinado_ = 0;
};

// The launcher installed over CosturaAsistenteFundirHorarios: creates,
// translates and shows the wizard modally over the active window; returns
// its Tag.
int MostrarFormAsistenteFundirHorarios();
