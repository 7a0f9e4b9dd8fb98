/*
 * Lets the user build search criteria field by field and turns them into the table cursor's
 * filter. Choosing a field runs showCriterion, which loads its criterion from criteria_ into the
 * widgets; an edit runs storeCriterion, which puts the widgets back into criteria_. The cursor is
 * touched only by Apply, called from accept and ClearAll. loading_ keeps the first path from
 * setting off the second.
 */
#include "platform/widgets/FilterDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TextosRejilla.h"

namespace zel {

namespace {

QString texto(const std::string& bytes) { return cp1252::toUnicode(bytes); }

template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

FilterDialog::FilterDialog(DataSource& source, std::vector<GridColumn> columns, QWidget* parent)
    : QDialog(parent), source_(source), columns_(std::move(columns)) {
  auto* grid = new QGridLayout(this);
  fieldsLabel_ = named(new QLabel(this), "LabCampos");
  fields_ = named(new QListWidget(this), "Campos");
  listFields();
  grid->addWidget(fieldsLabel_, 0, 0);
  grid->addWidget(fields_, 1, 0, 6, 1);

  byValue_ = named(new QRadioButton(this), "PorValor");
  byRange_ = named(new QRadioButton(this), "PorRango");
  byValue_->setChecked(true);
  // The group makes value and range exclude each other; the three match buttons below do so
  // through their own parent box.
  auto* kind = new QButtonGroup(this);
  kind->addButton(byValue_);
  kind->addButton(byRange_);
  grid->addWidget(byValue_, 0, 1);
  grid->addWidget(byRange_, 0, 2);

  valueLabel_ = named(new QLabel(this), "LabValorCampo");
  value_ = named(new QLineEdit(this), "ValorCampo");
  clear_ = named(new QPushButton(this), "Limpiar");
  grid->addWidget(valueLabel_, 1, 1);
  grid->addWidget(value_, 2, 1);
  grid->addWidget(clear_, 2, 2);

  auto* match = new QGroupBox(this);
  // updateTexts finds the box by this name, as no member points to it, so both places must change
  // together.
  match->setObjectName("TipoBusqueda");
  auto* matchLayout = new QVBoxLayout(match);
  exact_ = named(new QRadioButton(match), "CoincExacta");
  start_ = named(new QRadioButton(match), "ParcialComienzo");
  anywhere_ = named(new QRadioButton(match), "Parcial");
  caseSensitive_ = named(new QCheckBox(match), "SensiMayusc");
  exact_->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(exact_), static_cast<QWidget*>(start_),
                     static_cast<QWidget*>(anywhere_), static_cast<QWidget*>(caseSensitive_)})
    matchLayout->addWidget(w);
  grid->addWidget(match, 3, 1, 1, 2);

  lowLabel_ = named(new QLabel(this), "LabComienzoInterv");
  low_ = named(new QLineEdit(this), "ComienzoInterv");
  clearLow_ = named(new QPushButton(this), "VaciarMin");
  highLabel_ = named(new QLabel(this), "LabFinalInterv");
  high_ = named(new QLineEdit(this), "FinalInterv");
  clearHigh_ = named(new QPushButton(this), "VaciarMax");
  grid->addWidget(lowLabel_, 4, 1);
  grid->addWidget(low_, 5, 1);
  grid->addWidget(clearLow_, 5, 2);
  grid->addWidget(highLabel_, 6, 1);
  grid->addWidget(high_, 7, 1);
  grid->addWidget(clearHigh_, 7, 2);

  // A label's "&" marks the access key of the box beside it; without a
  // buddy the label would show the sign itself.
  fieldsLabel_->setBuddy(fields_);
  valueLabel_->setBuddy(value_);
  lowLabel_->setBuddy(low_);
  highLabel_->setBuddy(high_);

  countLabel_ = named(new QLabel(this), "Criterios");
  newSearch_ = named(new QPushButton(this), "OtraBusqueda");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  grid->addWidget(countLabel_, 8, 0);
  grid->addWidget(newSearch_, 8, 1);
  grid->addWidget(buttons, 9, 0, 1, 3);

  connect(buttons, &QDialogButtonBox::accepted, this, &FilterDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(fields_, &QListWidget::currentRowChanged, this, &FilterDialog::showCriterion);
  // textEdited comes only from the user's typing, not from setText or clear. That is why the two
  // buttons that empty a bound call storeCriterion themselves.
  for (QLineEdit* e : {value_, low_, high_})
    connect(e, &QLineEdit::textEdited, this, &FilterDialog::storeCriterion);
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(byValue_), static_cast<QAbstractButton*>(byRange_),
        static_cast<QAbstractButton*>(exact_), static_cast<QAbstractButton*>(start_),
        static_cast<QAbstractButton*>(anywhere_), static_cast<QAbstractButton*>(caseSensitive_)})
    connect(b, &QAbstractButton::toggled, this, &FilterDialog::storeCriterion);
  connect(clear_, &QPushButton::clicked, this, &FilterDialog::ClearField);
  connect(clearLow_, &QPushButton::clicked, this, [this] {
    low_->clear();
    storeCriterion();
  });
  connect(clearHigh_, &QPushButton::clicked, this, [this] {
    high_->clear();
    storeCriterion();
  });
  connect(newSearch_, &QPushButton::clicked, this, &FilterDialog::ClearAll);
  // Runs after the connections, so selecting the first field also loads its criterion.
  if (!columns_.empty()) fields_->setCurrentRow(0);
  updateTexts();
}

// Texts and criterion are taken again at each showing, so a change in textosRejilla() made while
// the dialog was hidden appears.
void FilterDialog::showEvent(QShowEvent* event) {
  updateTexts();
  showCriterion();
  QDialog::showEvent(event);
}

void FilterDialog::updateTexts() {
  const TextosRejilla& t = textosRejilla();
  fieldsLabel_->setText(texto(t.BuscarCar));
  byValue_->setText(texto(t.PorValor));
  byRange_->setText(texto(t.PorRango));
  valueLabel_->setText(texto(t.ValorCampo));
  exact_->setText(texto(t.CoincExacta));
  start_->setText(texto(t.ParcialComienzo));
  anywhere_->setText(texto(t.Parcial));
  caseSensitive_->setText(texto(t.SensiMayusc));
  lowLabel_->setText(texto(t.ComienzoInterv));
  highLabel_->setText(texto(t.FinalInterv));
  clear_->setText(texto(t.Limpiar));
  clearLow_->setText(texto(t.Vaciar));
  clearHigh_->setText(texto(t.Vaciar));
  newSearch_->setText(texto(t.OtraBusqueda));
  newSearch_->setToolTip(texto(t.OtraBusqueda));
  clear_->setToolTip(texto(t.Limpiar));
  if (auto* box = findChild<QGroupBox*>("TipoBusqueda")) box->setTitle(texto(t.TipoBusqueda));
  countLabel_->setText(QString::number(criteria_.count()));
}

void FilterDialog::listFields() {
  // Clearing and refilling move the current row; unblocked, each move would run showCriterion on a
  // half-built list.
  const QSignalBlocker quiet(fields_);
  fields_->clear();
  for (const GridColumn& c : columns_) fields_->addItem(texto(TituloEnUnaLinea(c)));
}

void FilterDialog::SetColumns(std::vector<GridColumn> columns) {
  // Read before columns_ is replaced, since the list row is an index into the old columns.
  const std::string chosen = ChosenField();
  columns_ = std::move(columns);
  listFields();
  // The chosen field is followed by name: if "DEPART" goes from row 1 to row 3, row 3 is selected.
  // If it is gone the first row is taken, and -1 when there are no columns.
  int at = columns_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (cp1252::equalNoCase(columns_[i].field, chosen)) at = static_cast<int>(i);
  {
    const QSignalBlocker quiet(fields_);
    fields_->setCurrentRow(at);
  }
  showCriterion();
}

// Empty when no row is selected; storeCriterion relies on that to store nothing.
std::string FilterDialog::ChosenField() const {
  const int at = fields_->currentRow();
  if (at < 0 || at >= static_cast<int>(columns_.size())) return {};
  return columns_[static_cast<std::size_t>(at)].field;
}

void FilterDialog::showCriterion() {
  // setChecked emits toggled, which is connected to storeCriterion. Without this flag the first
  // button changed would store the previous field's texts under the newly chosen field.
  loading_ = true;
  const dbf::FilterCriterion* c = criteria_.find(ChosenField());
  // A field without a criterion shows the values of a default-built one, which also wipes what the
  // previous field left in the widgets.
  const dbf::FilterCriterion none;
  const dbf::FilterCriterion& k = c ? *c : none;
  (k.byRange ? byRange_ : byValue_)->setChecked(true);
  value_->setText(texto(k.value));
  low_->setText(texto(k.low));
  high_->setText(texto(k.high));
  (k.match == dbf::MatchKind::Start      ? start_
   : k.match == dbf::MatchKind::Anywhere ? anywhere_
                                         : exact_)
      ->setChecked(true);
  caseSensitive_->setChecked(k.caseSensitive);
  loading_ = false;
}

// The whole criterion is read from the widgets at every edit. Value and both bounds are kept
// whichever kind is checked, so switching between value and range loses no text.
void FilterDialog::storeCriterion() {
  if (loading_ || ChosenField().empty()) return;
  dbf::FilterCriterion c;
  c.field = ChosenField();
  c.byRange = byRange_->isChecked();
  c.value = cp1252::fromUnicode(value_->text());
  c.low = cp1252::fromUnicode(low_->text());
  c.high = cp1252::fromUnicode(high_->text());
  c.match = start_->isChecked()      ? dbf::MatchKind::Start
            : anywhere_->isChecked() ? dbf::MatchKind::Anywhere
                                     : dbf::MatchKind::Exact;
  c.caseSensitive = caseSensitive_->isChecked();
  criteria_.set(c);
  countLabel_->setText(QString::number(criteria_.count()));
}

// The criterion goes first, so that showCriterion finds none and empties the widgets. The cursor
// keeps its filter until Apply.
void FilterDialog::ClearField() {
  criteria_.remove(ChosenField());
  showCriterion();
  countLabel_->setText(QString::number(criteria_.count()));
}

// Unlike the other edits this one reaches the cursor at once, so the table is unfiltered before
// the dialog closes and Cancel does not bring the filter back.
void FilterDialog::ClearAll() {
  criteria_.clear();
  showCriterion();
  countLabel_->setText("0");
  Apply();
}

// Builds the filter text from the criteria and the open table's field definitions. A refused text
// returns false before setFiltered, leaving the filtering switch as it was; with no criteria,
// filtering is turned off.
bool FilterDialog::Apply() {
  dbf::Cursor* c = source_.cursor();
  if (!c || !c->isOpen()) return false;
  if (!c->setFilter(criteria_.filterText(c->fieldDefs()))) return false;
  c->setFiltered(criteria_.count() > 0);
  return true;
}

void FilterDialog::accept() {
  // OK without criteria tells the user, removes any filter and closes as rejected, so a caller
  // that sees Rejected may still find the table's filter changed.
  if (criteria_.count() == 0) {
    zel::screen().message(textosRejilla().NoCriterio, "", Buttons::Ok, Icon::Information);
    Apply();
    QDialog::reject();
    return;
  }
  // When the filter is refused the cursor's error is shown and the dialog stays open with its
  // criteria, ready to be corrected.
  if (!Apply()) {
    dbf::Cursor* c = source_.cursor();
    zel::screen().message(c ? c->lastError() : std::string(), "", Buttons::Ok, Icon::Error);
    return;
  }
  QDialog::accept();
}

}  // namespace zel
