/*
 * Lets the user edit the timetable headings, day names and hour texts in four boxes and three
 * grids. FormCreate copies the global buffers into members, LlenarTablas shows them, and the
 * DoneEdit handlers write each changed cell back to those members. BOKClick then copies the
 * members to the globals and sends the headings and day names to the language file, so leaving by
 * another way drops the edits. Buffers hold cp1252 text: Pantalla converts it for display and
 * TextoCelda converts it back.
 */
#include "app/FormCambioIdioma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstring>
#include <memory>
#include <string>

#include "app/ArchivosIdioma.h"
#include "app/FormCambioIdioma2.h"
#include "app/MainForm.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Idioma.h"

namespace {

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// Limits in characters, and cp1252 uses one byte for each. A term or day name of 20 fits its
// 21-byte field with the closing null; the hour labels are held to 15 although their field is read
// as 21.
constexpr int kLargoTermino = 20;
constexpr int kLargoDia = 20;
constexpr int kLargoEtiqueta = 15;
constexpr int kLargoHora = 5;
constexpr int kLargoDuracion = 3;
// Shared by the number column of both hour grids and by the margin of the day labels, which must
// agree for the labels to line up.
constexpr int kAnchoNumero = 36;
constexpr int kAnchoDia = 96;

// One heading: its label and box on the form, the global buffer it edits and its key in the
// language file. termino points at the live buffer, so writing through it puts the heading in
// force at once.
struct Encabezado {
  const char* etiqueta;
  const char* textoEtiqueta;
  const char* caja;
  char* termino;
  const char* clave;
};

// The position here is also the index in encabezados_ and the row in the form's layout, so the
// order ties the three together.
const Encabezado kEncabezados[4] = {
    {"LHorario", "Horario:", "EdHorario", zel::NomHorario, "SHorario"},
    {"LProfesor", "Profesor:", "EdProf", zel::NomProfesor, "SProfe"},
    {"LGrupo", "Grupo:", "EdGrup", zel::NomGrupo, "SGrupo"},
    {"LAula", "Aula:", "EdAula", zel::NomAula, "SAula"}};

// Indexed by the same day number as NombresDias, Monday being 0 and Sunday 6.
const char* const kClavesDias[zel::DIAS_SEMANA] = {"SLunes",   "SMartes", "SMiercoles", "SJueves",
                                                   "SViernes", "SSabado", "SDomingo"};
const char* const kEtiquetasDias[zel::DIAS_SEMANA] = {
    "LLunes", "LMartes", "LMiercoles", "LJueves", "LViernes", "LSabado", "LDomingo"};

// The editor of a cell takes no more characters than its field keeps.
class LargoMaximo : public QStyledItemDelegate {
 public:
  LargoMaximo(int largo, QObject* padre) : QStyledItemDelegate(padre), largo_(largo) {}
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    // The limit also cuts pasted text. An editor that is not a line edit is returned without one.
    if (auto* linea = qobject_cast<QLineEdit*>(editor)) linea->setMaxLength(largo_);
    return editor;
  }

 private:
  int largo_;
};

// Enabled without the editable or selectable flags: the cell shows its text and takes no typing.
QTableWidgetItem* Fija(const std::string& texto) {
  auto* celda = new QTableWidgetItem(Pantalla(texto));
  celda->setFlags(Qt::ItemIsEnabled);
  return celda;
}

// The result is still cp1252, so text meant for the screen has to go through Pantalla as well.
std::string CampoTexto(const char* campo, std::size_t capacidad) {
  return zel::cp1252::fieldText(campo, capacidad);
}

// The cell's text as its field keeps it: at most `largo` characters, the
// blanks at both ends dropped where `recortar`; the cell shows what is kept.
std::string TextoCelda(QTableWidgetItem* celda, int largo, bool recortar) {
  // Trimming comes before the cut. With a limit of 5, "  08:00" becomes "08:00"; cutting first
  // would leave "08:".
  const QString texto = (recortar ? celda->text().trimmed() : celda->text()).left(largo);
  if (texto != celda->text()) {
    // Without the block, setText would raise itemChanged and enter the calling handler again for
    // the same cell.
    const QSignalBlocker bloqueo(celda->tableWidget());
    celda->setText(texto);
  }
  return zel::cp1252::fromUnicode(texto);
}

}  // namespace

TFormCambioIdioma::TFormCambioIdioma(QWidget* principal) : QDialog(principal) {
  setObjectName("FormCambioIdioma");
  setProperty("HelpContext", 4007);
  setWindowTitle(QStringLiteral("Cambio de idioma"));
  auto* columnas = new QHBoxLayout;

  auto* izquierda = new QVBoxLayout;
  auto* rejilla = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    const Encabezado& e = kEncabezados[i];
    auto* etiqueta = new QLabel(Pantalla(e.textoEtiqueta), this);
    etiqueta->setObjectName(e.etiqueta);
    encabezados_[static_cast<std::size_t>(i)] = new QLineEdit(this);
    encabezados_[static_cast<std::size_t>(i)]->setObjectName(e.caja);
    etiqueta->setBuddy(encabezados_[static_cast<std::size_t>(i)]);
    rejilla->addWidget(etiqueta, i, 0);
    rejilla->addWidget(encabezados_[static_cast<std::size_t>(i)], i, 1);
  }
  izquierda->addLayout(rejilla);
  auto* lDias = new QLabel(QStringLiteral("DIAS"), this);
  lDias->setObjectName("LDIAS");
  izquierda->addWidget(lDias);
  dias_ = CrearTabla("OvcTableDias", zel::DIAS_SEMANA, 2);
  // Column 0 is a narrow strip of fixed empty cells; the names are in column 1.
  dias_->setColumnWidth(0, 12);
  dias_->setColumnWidth(1, 150);
  dias_->horizontalHeader()->hide();
  // The view does not own its delegate, so the table is made its parent to free it.
  dias_->setItemDelegateForColumn(1, new LargoMaximo(kLargoDia, dias_));
  // Sized to exactly seven rows and both columns plus the frame, which is why the scroll bars can
  // be switched off. The height relies on the section size set in CrearTabla.
  dias_->setFixedSize(
      12 + 150 + 2 * dias_->frameWidth(),
      zel::DIAS_SEMANA * dias_->verticalHeader()->defaultSectionSize() + 2 * dias_->frameWidth());
  dias_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dias_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  izquierda->addWidget(dias_);
  izquierda->addStretch();
  columnas->addLayout(izquierda);

  auto* centro = new QVBoxLayout;
  auto* lHoras = new QLabel(QStringLiteral("HORAS"), this);
  lHoras->setObjectName("LHORAS");
  centro->addWidget(lHoras);
  horas_ = CrearTabla("OvcTableHoras", zel::FILAS_HORA, 4);
  // Column titles are no component of the form: they are messages.
  horas_->setHorizontalHeaderLabels({Pantalla(zel::Traducir("SNum", "N\xBA")),
                                     Pantalla(zel::Traducir("STexto", "Texto")),
                                     Pantalla(zel::Traducir("SHoraHHMM", "Hora (hh:mm)")),
                                     Pantalla(zel::Traducir("SDuracionMMM", "Duraci\xF3n (mmm)"))});
  horas_->setColumnWidth(0, kAnchoNumero);
  horas_->setColumnWidth(1, 130);
  horas_->setColumnWidth(2, 90);
  horas_->setColumnWidth(3, 110);
  // All four columns in sight: the day grid takes the rest of the width.
  horas_->setFixedWidth(kAnchoNumero + 130 + 90 + 110 + 2 * horas_->frameWidth() +
                        horas_->verticalScrollBar()->sizeHint().width());
  horas_->setItemDelegateForColumn(1, new LargoMaximo(kLargoEtiqueta, horas_));
  horas_->setItemDelegateForColumn(2, new LargoMaximo(kLargoHora, horas_));
  horas_->setItemDelegateForColumn(3, new LargoMaximo(kLargoDuracion, horas_));
  centro->addWidget(horas_, 1);
  columnas->addLayout(centro);

  auto* derecha = new QVBoxLayout;
  diasHoras_ = CrearTabla("OvcTableDiasHoras", zel::FILAS_HORA, 8);
  diasHoras_->horizontalHeader()->hide();
  diasHoras_->setColumnWidth(0, kAnchoNumero);
  // The day names stand above their columns, as wide as they are.
  auto* cabecera = new QHBoxLayout;
  // No spacing, and a left margin as wide as the frame and the number column, put label d right
  // above grid column d + 1.
  cabecera->setSpacing(0);
  cabecera->setContentsMargins(diasHoras_->frameWidth() + kAnchoNumero, 0, 0, 0);
  for (int d = 0; d < zel::DIAS_SEMANA; ++d) {
    diasHoras_->setColumnWidth(d + 1, kAnchoDia);
    auto* etiqueta = new QLabel(this);
    etiqueta->setObjectName(kEtiquetasDias[d]);
    zel::MarcarTextoVivo(etiqueta);  // the day names being edited
    etiqueta->setFixedWidth(kAnchoDia);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiquetasDias_[static_cast<std::size_t>(d)] = etiqueta;
    cabecera->addWidget(etiqueta);
  }
  cabecera->addStretch();
  // One delegate serves the whole grid; the number column needs no exception because its cells
  // cannot be edited.
  diasHoras_->setItemDelegate(new LargoMaximo(kLargoEtiqueta, diasHoras_));
  derecha->addLayout(cabecera);
  derecha->addWidget(diasHoras_, 1);
  columnas->addLayout(derecha, 1);

  auto* principalCapa = new QVBoxLayout(this);
  principalCapa->addLayout(columnas, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BOK");
  ok->setDefault(true);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cancelar->setObjectName("BCancelar");
  cancelar->setAutoDefault(false);
  botones->addWidget(ok);
  botones->addWidget(cancelar);
  principalCapa->addLayout(botones);
  connect(ok, &QPushButton::clicked, this, &TFormCambioIdioma::BOKClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  resize(1200, 720);
  // Last, because it fills the boxes, grids and day labels created above.
  FormCreate();
}

QTableWidget* TFormCambioIdioma::CrearTabla(const char* nombre, int filas, int columnas) {
  auto* tabla = new QTableWidget(filas, columnas, this);
  tabla->setObjectName(nombre);
  tabla->verticalHeader()->hide();
  // Row height follows the font, with 6 pixels to spare, so larger text is not clipped.
  tabla->verticalHeader()->setDefaultSectionSize(tabla->fontMetrics().height() + 6);
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  return tabla;
}

void TFormCambioIdioma::FormCreate() {
  // Has to precede the loop, which fills the boxes from the buffers of the four terms;
  // TraducirNombresDias likewise precedes the copying of the day names.
  zel::LeerTerminosEntidad();
  for (int i = 0; i < 4; ++i)
    encabezados_[static_cast<std::size_t>(i)]->setText(
        Pantalla(CampoTexto(kEncabezados[i].termino, kLargoTermino + 1)));
  zel::TraducirNombresDias();
  // Raw copies of whole fields: the global field must not be longer than the 21 bytes of Texto21,
  // and the same holds for the hour labels below.
  for (int d = 0; d < zel::DIAS_SEMANA; ++d)
    std::memcpy(nombresDias_[static_cast<std::size_t>(d)].data(), zel::NombresDias[d],
                sizeof zel::NombresDias[d]);
  std::memcpy(tablaHoras_.data(), zel::TablaHoras, sizeof zel::TablaHoras);
  for (int d = 0; d < zel::DIAS_SEMANA; ++d)
    for (int r = 0; r < zel::FILAS_HORA; ++r)
      std::memcpy(
          etiquetasHoraDia_[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)].data(),
          zel::EtiquetasHoraDia[d][r], sizeof zel::EtiquetasHoraDia[d][r]);
  LlenarTablas();
  MostrarNombresDias();
  // Without half hours only the first halves, the whole hours, are offered.
  for (int r = 1; r < zel::FILAS_HORA; r += 2) {
    horas_->setRowHidden(r, zel::MediasHoras == 0);
    diasHoras_->setRowHidden(r, zel::MediasHoras == 0);
  }
}

void TFormCambioIdioma::LlenarTablas() {
  // On a repeated call the handlers are already connected, and each setItem would run them as if
  // the user had typed.
  const QSignalBlocker b1(dias_), b2(horas_), b3(diasHoras_);
  for (int d = 0; d < zel::DIAS_SEMANA; ++d) {
    dias_->setItem(d, 0, Fija(""));
    dias_->setItem(d, 1,
                   new QTableWidgetItem(
                       Pantalla(CampoTexto(nombresDias_[static_cast<std::size_t>(d)].data(), 21))));
  }
  for (int r = 0; r < zel::FILAS_HORA; ++r) {
    const zel::FilaHora& fila = tablaHoras_[static_cast<std::size_t>(r)];
    const std::string numero = CampoTexto(fila.Numero, sizeof fila.Numero);
    horas_->setItem(r, 0, Fija(numero));
    horas_->setItem(r, 1, new QTableWidgetItem(Pantalla(CampoTexto(fila.Etiqueta, 21))));
    horas_->setItem(r, 2, new QTableWidgetItem(Pantalla(CampoTexto(fila.Inicio, 11))));
    horas_->setItem(r, 3, new QTableWidgetItem(Pantalla(CampoTexto(fila.Duracion, 11))));
    diasHoras_->setItem(r, 0, Fija(numero));
    // The labels are stored by day and then row, while the grid has rows down and days across from
    // column 1. Wednesday, day 2, at row 4 is therefore shown in cell (4, 3).
    for (int d = 0; d < zel::DIAS_SEMANA; ++d)
      diasHoras_->setItem(
          r, d + 1,
          new QTableWidgetItem(Pantalla(CampoTexto(
              etiquetasHoraDia_[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)].data(),
              21))));
  }
  // Connected after the first filling; the unique flag keeps a later call from adding a second
  // connection, which would run each handler twice.
  connect(dias_, &QTableWidget::itemChanged, this, &TFormCambioIdioma::OvcTableDiasDoneEdit,
          Qt::UniqueConnection);
  connect(horas_, &QTableWidget::itemChanged, this, &TFormCambioIdioma::OvcTableHorasDoneEdit,
          Qt::UniqueConnection);
  connect(diasHoras_, &QTableWidget::itemChanged, this,
          &TFormCambioIdioma::OvcTableDiasHorasDoneEdit, Qt::UniqueConnection);
}

void TFormCambioIdioma::OvcTableDiasDoneEdit(QTableWidgetItem* celda) {
  if (celda->column() != 1) return;
  Texto21& dia = nombresDias_[static_cast<std::size_t>(celda->row())];
  // Blanks at the ends are kept, as in the hour labels; just the start time and the duration are
  // trimmed.
  zel::cp1252::copyToField(dia.data(), dia.size(), TextoCelda(celda, kLargoDia, false));
  MostrarNombresDias();
}

void TFormCambioIdioma::OvcTableHorasDoneEdit(QTableWidgetItem* celda) {
  zel::FilaHora& fila = tablaHoras_[static_cast<std::size_t>(celda->row())];
  // The column picks the field of the row's copy. The number in column 0 belongs to no case and is
  // left alone.
  switch (celda->column()) {
    case 1:
      zel::cp1252::copyToField(fila.Etiqueta, sizeof fila.Etiqueta,
                               TextoCelda(celda, kLargoEtiqueta, false));
      break;
    case 2:
      zel::cp1252::copyToField(fila.Inicio, sizeof fila.Inicio,
                               TextoCelda(celda, kLargoHora, true));
      break;
    case 3:
      zel::cp1252::copyToField(fila.Duracion, sizeof fila.Duracion,
                               TextoCelda(celda, kLargoDuracion, true));
      break;
    default:
      break;
  }
}

void TFormCambioIdioma::OvcTableDiasHorasDoneEdit(QTableWidgetItem* celda) {
  // Column 3 gives day 2, Wednesday. The number column gives -1 and is turned away before it can
  // index the array.
  const int dia = celda->column() - 1;
  if (dia < 0 || dia >= zel::DIAS_SEMANA) return;
  Texto21& etiqueta =
      etiquetasHoraDia_[static_cast<std::size_t>(dia)][static_cast<std::size_t>(celda->row())];
  zel::cp1252::copyToField(etiqueta.data(), etiqueta.size(),
                           TextoCelda(celda, kLargoEtiqueta, false));
}

// Reads the edited copies and not the globals, so the labels follow the typing before OK is
// pressed.
void TFormCambioIdioma::MostrarNombresDias() {
  for (int d = 0; d < zel::DIAS_SEMANA; ++d)
    etiquetasDias_[static_cast<std::size_t>(d)]->setText(
        Pantalla(CampoTexto(nombresDias_[static_cast<std::size_t>(d)].data(), 21)));
}

// Dropping the current cell of each grid closes its open editor and raises itemChanged, which
// brings the last typing into the copies. That has to happen before the copies are read below.
void TFormCambioIdioma::BOKClick() {
  // A cell still in its editor counts.
  dias_->setCurrentIndex(QModelIndex());
  horas_->setCurrentIndex(QModelIndex());
  diasHoras_->setCurrentIndex(QModelIndex());
  std::unique_ptr<zel::IniFile> propio;
  zel::IniFile* idioma = zel::IniIdioma;
  // A language file that is already open is used as it is, and its owner keeps it. Otherwise one
  // is opened on the current path and lives until this method returns.
  if (idioma == nullptr) {
    propio = std::make_unique<zel::IniFile>(zel::RutaIdioma());
    idioma = propio.get();
  }
  std::string error;
  // Only the first error is kept for the message, and the remaining keys are still tried after a
  // failure.
  const auto escribir = [idioma, &error](const char* clave, const std::string& texto) {
    if (!idioma->writeString("Otros", clave, texto) && error.empty()) error = idioma->lastError();
  };
  for (int i = 0; i < 4; ++i) {
    const Encabezado& e = kEncabezados[i];
    // The boxes set no length limit, so the cut happens here: a heading of 23 characters keeps its
    // first 20, both in memory and in the file.
    const std::string texto =
        zel::cp1252::fromUnicode(encabezados_[static_cast<std::size_t>(i)]->text())
            .substr(0, kLargoTermino);
    zel::cp1252::copyToField(e.termino, kLargoTermino + 1, texto);
    escribir(e.clave, texto);
  }
  for (int d = 0; d < zel::DIAS_SEMANA; ++d) {
    const std::string nombre = CampoTexto(nombresDias_[static_cast<std::size_t>(d)].data(), 21);
    zel::cp1252::copyToField(zel::NombresDias[d], sizeof zel::NombresDias[d], nombre);
    escribir(kClavesDias[d], nombre);
  }
  // Hour texts go to the globals alone and are not sent to the language file.
  std::memcpy(zel::TablaHoras, tablaHoras_.data(), sizeof zel::TablaHoras);
  for (int d = 0; d < zel::DIAS_SEMANA; ++d)
    for (int r = 0; r < zel::FILAS_HORA; ++r)
      std::memcpy(
          zel::EtiquetasHoraDia[d][r],
          etiquetasHoraDia_[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)].data(),
          sizeof zel::EtiquetasHoraDia[d][r]);
  // What is in force stays; the planner learns that the file did not take it.
  if (!error.empty())
    zel::screen().message(error, zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Error);
  // The dialog closes even after a failed write, because the new texts are already in the globals.
  accept();
}

void MostrarCambioIdioma(TMainForm& principal) {
  {
    // The inner block destroys the dialog before the windows are repainted. The result of exec is
    // not looked at, so the repaint also follows a cancel.
    TFormCambioIdioma dialogo(&principal);
    zel::TraducirForm(&dialogo);
    dialogo.exec();
  }
  // The grids show the texts just changed; timetables paint the day names
  // and hour texts afresh.
  principal.AplicarFuente();
  RepintarVentanas();
}
