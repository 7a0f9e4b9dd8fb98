/*
 * Runs a three-step modal dialog that merges two timetable files into one document. The step
 * number drives the work: the Anterior and Siguiente buttons change it, and MostrarPasoFundir
 * turns the page and does what that page needs. Step 1 stores two paths, step 2 reads both file
 * headers and lets the start hours be edited, and step 3 passes paths and starts to
 * zel::FundirHorarios and closes. The outcome travels in tag_, which serves both as the dialog's
 * result code and as the launcher's return value.
 */
#include "app/FormAsistenteFundirHorarios.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "app/MenusPrincipales.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileChooser.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/FundirHorarios.h"

namespace {

// The literals here hold accented letters as Windows-1252 bytes, such as \xF3 for ó, so they have
// to pass through this before Qt shows them.
QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre, bool negrita = false) {
  auto* etiqueta = new QLabel(Pantalla(texto), padre);
  etiqueta->setObjectName(nombre);
  etiqueta->setWordWrap(true);
  if (negrita) {
    QFont fuente = etiqueta->font();
    fuente.setBold(true);
    etiqueta->setFont(fuente);
  }
  return etiqueta;
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

// A start-hour box's text as a whole number; false for anything else.
bool Entero(const QString& texto, int& valor) {
  bool bien = false;
  // Surrounding blanks are accepted, so " 7 " gives 7. An empty box, "7a" or a number too big for
  // an int sets valor to 0 and returns false, so callers must test the result before using valor.
  valor = texto.trimmed().toInt(&bien);
  return bien;
}

}  // namespace

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(QWidget* principal)
    : QDialog(principal, Qt::Dialog | Qt::FramelessWindowHint) {
  // Modal above the main window, but not above every window: the open
  // dialog of its file buttons must come in front of it.
  setObjectName("FormAsistenteFundirHorarios");
  setProperty("HelpContext", 10004);
  setWindowTitle(Pantalla("Asistente para combinar horarios"));
  // The #name selector confines the gradient and border to the dialog itself and must match the
  // object name set above.
  setStyleSheet(QStringLiteral(
      "QDialog#FormAsistenteFundirHorarios { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #D4F8FF, stop:1 #AAF1FF); border: 1px solid #5A8CA0; }"));
  pasos_ = new QStackedWidget(this);
  // The order of these three calls is the step order, because MostrarPasoFundir shows page
  // pasoFundir_ - 1.
  pasos_->addWidget(PanelEleccion());
  pasos_->addWidget(PanelComienzos());
  pasos_->addWidget(PanelFundiendo());
  QPushButton* anterior = Boton("BAnterior", "&Anterior", this);
  QPushButton* siguiente = Boton("BSiguiente", "&Siguiente", this);
  QPushButton* ayuda = Boton("BAyuda", "A&yuda", this);
  QPushButton* cerrar = Boton("BCerrar", "&Cerrar", this);
  zel::ConectarBotonAyuda(ayuda);
  connect(anterior, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BAnteriorClick);
  connect(siguiente, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BSiguienteClick);
  connect(cerrar, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BCerrarClick);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  for (QPushButton* boton : {anterior, siguiente, ayuda, cerrar}) botones->addWidget(boton);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(Etiqueta("LTitulo", "Asistente para combinar horarios", this, true));
  todo->addWidget(pasos_, 1);
  todo->addLayout(botones);
  // The size must be fixed before centring, since rect() supplies half the window. On a 1920 x
  // 1080 screen at the origin the centre is (959, 539), rect().center() is (279, 149) and the
  // window lands at (680, 390).
  setFixedSize(560, 300);
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  move(pantalla.center() - rect().center());
  // pasoFundir_ is 1 here, so this just selects the first page; no file is read while the dialog
  // is being built.
  MostrarPasoFundir();
}

QWidget* TFormAsistenteFundirHorarios::PanelEleccion() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  auto* columna = new QVBoxLayout(panel);
  columna->addWidget(Etiqueta("LTexto11", "Seleccione los horarios que quiere combinar", panel));
  columna->addWidget(Etiqueta("LTexto12",
                              "Los horarios deben haber sido confeccionados con Zelterra R6 o "
                              "versiones posteriores. Si han sido realizados con alguna versi\xF3n "
                              "anterior,  pueden ser cargados y salvados de  nuevo con esta "
                              "vesi\xF3n.",
                              panel));
  auto* rejilla = new QGridLayout;
  QPushButton* horario1 = Boton("BHorario1", "&Horario &1", panel);
  QPushButton* horario2 = Boton("BHorario2", "&Horario &2", panel);
  // Both buttons share one slot, which tells them apart by object name; if BHorario2 were renamed,
  // its file would be stored as the first one.
  for (QPushButton* boton : {horario1, horario2})
    connect(boton, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BHorario1Click);
  lHorario11_ = Etiqueta("LHorario11", "", panel);
  lHorario12_ = Etiqueta("LHorario12", "", panel);
  rejilla->addWidget(horario1, 0, 0);
  rejilla->addWidget(lHorario11_, 0, 1);
  rejilla->addWidget(horario2, 1, 0);
  rejilla->addWidget(lHorario12_, 1, 1);
  rejilla->setColumnStretch(1, 1);
  columna->addLayout(rejilla);
  columna->addStretch(1);
  return panel;
}

QWidget* TFormAsistenteFundirHorarios::PanelComienzos() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel2");
  auto* columna = new QVBoxLayout(panel);
  columna->addWidget(Etiqueta("LTexto21",
                              "Compruebe o modifique las horas de comienzo. Tenga en cuenta que "
                              "se perder\xE1n  las horas por encima de la n\xBA 20.",
                              panel));
  columna->addWidget(Etiqueta(
      "LTexto22",
      "Si coinciden conexiones en los dos horarios, se cambiar\xE1n los n\xFAmeros de las del "
      "segundo .",
      panel));
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(Etiqueta("LColHorario", "Horario", panel, true), 0, 0);
  rejilla->addWidget(Etiqueta("LColHoras", "Horas", panel, true), 0, 1);
  rejilla->addWidget(Etiqueta("LColComienzo", "Comienzo", panel, true), 0, 2);
  lHorario21_ = Etiqueta("LHorario21", "", panel);
  lHorario22_ = Etiqueta("LHorario22", "", panel);
  lnHoras1_ = Etiqueta("LnHoras1", "", panel);
  lnHoras2_ = Etiqueta("LnHoras2", "", panel);
  edCom1_ = new QLineEdit(panel);
  edCom1_->setObjectName("EdCom1");
  edCom2_ = new QLineEdit(panel);
  edCom2_->setObjectName("EdCom2");
  // textEdited fires for typing but not for setText, so the code can fill or correct these boxes
  // without setting off EdComChange again.
  for (QLineEdit* caja : {edCom1_, edCom2_}) {
    caja->setMaximumWidth(60);
    connect(caja, &QLineEdit::textEdited, this, &TFormAsistenteFundirHorarios::EdComChange);
  }
  rejilla->addWidget(lHorario21_, 1, 0);
  rejilla->addWidget(lnHoras1_, 1, 1);
  rejilla->addWidget(edCom1_, 1, 2);
  rejilla->addWidget(lHorario22_, 2, 0);
  rejilla->addWidget(lnHoras2_, 2, 1);
  rejilla->addWidget(edCom2_, 2, 2);
  rejilla->addWidget(Etiqueta("LColCombinado", "Horario combinado", panel, true), 3, 0);
  rejilla->addWidget(Etiqueta("LColComienzoComb", "Comienzo", panel, true), 3, 1);
  rejilla->addWidget(Etiqueta("LColFinal", "Final", panel, true), 3, 2);
  lComHor_ = Etiqueta("LComHor", "", panel);
  lFinHor_ = Etiqueta("LFinHor", "", panel);
  rejilla->addWidget(lComHor_, 4, 1);
  rejilla->addWidget(lFinHor_, 4, 2);
  columna->addLayout(rejilla);
  columna->addStretch(1);
  return panel;
}

QWidget* TFormAsistenteFundirHorarios::PanelFundiendo() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel3");
  auto* columna = new QVBoxLayout(panel);
  columna->addWidget(Etiqueta("LTexto3", "Combinando horarios", panel, true));
  columna->addStretch(1);
  return panel;
}

// Going back from step 2 keeps both paths, but entering step 2 again rereads the files and
// replaces edited start hours with the proposed ones.
void TFormAsistenteFundirHorarios::BAnteriorClick() {
  if (pasoFundir_ <= 1) return;
  --pasoFundir_;
  MostrarPasoFundir();
}

// The paths are not examined here; ComprobarHorarios finds out on entering step 2 whether both
// files can be read.
void TFormAsistenteFundirHorarios::BSiguienteClick() {
  if (pasoFundir_ >= 3) return;
  ++pasoFundir_;
  MostrarPasoFundir();
}

// tag_ stays 0 until Fundir stores a result, so closing earlier returns 0, the same value as
// QDialog::Rejected.
void TFormAsistenteFundirHorarios::BCerrarClick() { done(tag_); }

// Keeps the stored path and the label of step 1 in agreement. A number other than 1 means the
// second file. The file is not opened until step 2.
void TFormAsistenteFundirHorarios::FijarHorario(int numero, const std::string& ruta) {
  (numero == 1 ? ruta1_ : ruta2_) = ruta;
  (numero == 1 ? lHorario11_ : lHorario12_)->setText(QString::fromStdString(ruta));
}

void TFormAsistenteFundirHorarios::BHorario1Click() {
  zel::FileRequest peticion;
  peticion.folder = zel::DirDatos;
  // The same words as the Open dialog's, in the planner's language.
  peticion.filter = zel::Traducir("SArchiDatos", "Archivos de datos de Zelterra") + "|*.dat";
  peticion.defaultExtension = "dat";
  const std::optional<std::string> elegido = zel::fileChooser().chooseToOpen(peticion);
  // A cancelled dialog gives no value and leaves the earlier choice in place.
  if (!elegido) return;
  // sender() is null when this is called directly instead of by a click; the file then counts as
  // the first.
  FijarHorario(sender() != nullptr && sender()->objectName() == "BHorario2" ? 2 : 1, *elegido);
}

// The page is turned before its work starts, and that work may close the dialog: step 2 when a
// header cannot be read, step 3 when the merge returns.
void TFormAsistenteFundirHorarios::MostrarPasoFundir() {
  pasos_->setCurrentIndex(pasoFundir_ - 1);
  if (pasoFundir_ == 2) ComprobarHorarios();
  if (pasoFundir_ == 3) Fundir();
}

// Proposes starts that put the second timetable straight after the first: with 6 and 8 hours they
// are 1 and 6 + 1 = 7. If either header cannot be read, the wizard closes with result 0 instead of
// staying on step 2.
void TFormAsistenteFundirHorarios::ComprobarHorarios() {
  lHorario21_->setText(QFileInfo(QString::fromStdString(ruta1_)).fileName());
  lHorario22_->setText(QFileInfo(QString::fromStdString(ruta2_)).fileName());
  // Cleared on each entry so that figures from a pair of files chosen earlier do not linger after
  // a failed read.
  horariosLeidos_ = comienzoHorario1_ = comienzoHorario2_ = horasHorario1_ = horasHorario2_ = 0;
  // Shared by both reads, so its value is copied to a member only when that read has returned 1.
  int horas = 0;
  const bool bien1 = zel::LeerCabeceraHorario(ruta1_, horas) == 1;
  if (bien1) {
    horasHorario1_ = horas;
    comienzoHorario1_ = 1;
    horariosLeidos_ = 1;
  }
  const bool bien2 = zel::LeerCabeceraHorario(ruta2_, horas) == 1;
  if (bien2) {
    horasHorario2_ = horas;
    comienzoHorario2_ = horasHorario1_ + 1;
    horariosLeidos_ = 2;
  }
  if (!bien1 || !bien2) {
    done(0);
    return;
  }
  lnHoras1_->setNum(horasHorario1_);
  lnHoras2_->setNum(horasHorario2_);
  edCom1_->setText(QString::number(comienzoHorario1_));
  edCom2_->setText(QString::number(comienzoHorario2_));
  MostrarDiaCombinado();
}

// Checks both boxes whichever one changed. A number above 0 becomes the new start; 0 or less puts
// the last accepted start back, so typing 0 over 7 shows 7 again. Empty or non-numeric text stays
// in the box while the earlier start remains in force, which lets the planner clear it and type
// afresh.
void TFormAsistenteFundirHorarios::EdComChange() {
  int valor = 0;
  if (Entero(edCom1_->text(), valor)) {
    if (valor <= 0) {
      edCom1_->setText(QString::number(comienzoHorario1_));
    } else {
      comienzoHorario1_ = valor;
    }
  }
  if (Entero(edCom2_->text(), valor)) {
    if (valor <= 0) {
      edCom2_->setText(QString::number(comienzoHorario2_));
    } else {
      comienzoHorario2_ = valor;
    }
  }
  MostrarDiaCombinado();
}

// Has to run after a change to either start or length, so that the labels and the values behind
// ComienzoCombinado and FinalCombinado keep up with them.
void TFormAsistenteFundirHorarios::MostrarDiaCombinado() {
  const zel::DiaCombinado dia = zel::CalculaDiaCombinado(comienzoHorario1_, horasHorario1_,
                                                         comienzoHorario2_, horasHorario2_);
  comienzoCombinado_ = dia.comienzo;
  finalCombinado_ = dia.final;
  lComHor_->setNum(comienzoCombinado_);
  lFinHor_->setNum(finalCombinado_);
}

void TFormAsistenteFundirHorarios::Fundir() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The merge blocks this thread, so pending events are handled first; otherwise the step 3 page
  // might not be painted until the merge had ended.
  QApplication::processEvents();
  tag_ = zel::FundirHorarios(ruta1_, comienzoHorario1_, ruta2_, comienzoHorario2_);
  // Qt stacks override cursors, so this must pair with the call above or the wait cursor would
  // remain.
  QApplication::restoreOverrideCursor();
  // A result of 0 is not enough by itself: while a document is still loaded, the main window keeps
  // its panels and menu.
  if (tag_ == 0 && zel::DocumentoCargado == 0) {
    // The model was emptied: the main window shows no document.
    if (QWidget* ventana = parentWidget()) {
      for (const char* panel : {"PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"})
        if (QWidget* w = ventana->findChild<QWidget*>(panel)) w->hide();
      // The parent is whichever window was active at launch, so the cast confirms it is the main
      // window before its menus are used.
      if (auto* principal = qobject_cast<TMainForm*>(ventana))
        principal->Menus().MostrarMenuDatos(false);
    }
  }
  done(tag_);
}

// The wizard is a local object, so its Tag is read after exec() returns and before it is
// destroyed. With no active window the parent is null, and Fundir then skips the main window's
// update.
int MostrarFormAsistenteFundirHorarios() {
  TFormAsistenteFundirHorarios asistente(QApplication::activeWindow());
  zel::TraducirForm(&asistente);
  if (asistente.PasoFundir() == 1) asistente.exec();
  return asistente.Tag();
}
