/*
 * Asks for sheet size and orientation with two groups of radio buttons and turns the answer into
 * page settings. The button ids are the indices the caller reads and sets, so the layout,
 * FijarIndices and AplicarA must agree on them.
 */
#include "printing/forms/FormConfImp.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/report/PageSetup.h"
#include "printing/forms/IconosOrientacion.h"
#include "printing/forms/TextoQt.h"

namespace zel {

namespace {

QRadioButton* Opcion(const char* nombre, const QString& texto, QButtonGroup* grupo, int id,
                     QWidget* padre) {
  auto* b = new QRadioButton(texto, padre);
  b->setObjectName(nombre);
  // The id given here is what checkedId returns later.
  grupo->addButton(b, id);
  return b;
}

}  // namespace

TFormConfImp::TFormConfImp(QWidget* parent) : QDialog(parent) {
  setObjectName("FormConfImp");
  setWindowTitle("Imprimir en ");
  // Added to the existing flags, so the window keeps its dialog type and buttons.
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowContextHelpButtonHint);
  auto* gPapel = new QGroupBox(TextoQt("Tama\xF1o de hoja"), this);
  gPapel->setObjectName("RGPapel");
  papel_ = new QButtonGroup(this);
  auto* filaPapel = new QHBoxLayout(gPapel);
  filaPapel->addWidget(Opcion("RBA4", "A4", papel_, 0, gPapel));
  filaPapel->addWidget(Opcion("RBA3", "A3", papel_, 1, gPapel));
  auto* gOrienta = new QGroupBox(TextoQt("Orientaci\xF3n"), this);
  gOrienta->setObjectName("RGOrienta");
  orienta_ = new QButtonGroup(this);
  auto* filaOrienta = new QHBoxLayout(gOrienta);
  for (int k = 0; k < 2; ++k) {
    auto* b = Opcion(k ? "RBHorizontal" : "RBVertical", "", orienta_, k, gOrienta);
    b->setIcon(IconoOrientacion(k == 1));
    b->setIconSize(QSize(32, 32));
    filaOrienta->addWidget(b);
  }
  auto* bOK = new QPushButton("&Aceptar", this);
  bOK->setObjectName("BOK");
  bOK->setDefault(true);
  auto* bCancelar = new QPushButton("Cancelar", this);
  bCancelar->setObjectName("BitBtn1");
  connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(bOK);
  pie->addWidget(bCancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(gPapel);
  todo->addWidget(gOrienta);
  todo->addLayout(pie);
  // Checks one button in each group from the start; with none checked, checkedId would return -1.
  FijarIndices(0, 0);
}

int TFormConfImp::IndicePapel() const { return papel_->checkedId(); }
int TFormConfImp::IndiceOrienta() const { return orienta_->checkedId(); }

void TFormConfImp::FijarIndices(int papel, int orienta) {
  // An index without a button gives a null pointer, and that group keeps its current choice.
  if (auto* b = papel_->button(papel)) b->setChecked(true);
  if (auto* b = orienta_->button(orienta)) b->setChecked(true);
}

void TFormConfImp::AplicarA(report::PageSetup& pagina) const {
  const bool a3 = IndicePapel() == 1;
  // Millimetres of the upright sheet, 297 x 420 for A3 and 210 x 297 for A4. They are not swapped
  // for landscape, which travels separately in `orientation`.
  pagina.paperWidth = a3 ? 297 : 210;
  pagina.paperLength = a3 ? 420 : 297;
  pagina.orientation =
      IndiceOrienta() == 1 ? report::Orientation::Landscape : report::Orientation::Portrait;
}

}  // namespace zel
