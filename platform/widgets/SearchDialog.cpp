#include "platform/widgets/SearchDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/core/Cp1252.h"
#include "platform/widgets/TextosRejilla.h"

namespace zel {

namespace {
// Room for a title bar's icon and buttons beside its caption.
constexpr int kTitleBarRoom = 140;
}  // namespace

SearchDialog::SearchDialog(DataSource& source, std::vector<GridColumn> columns, QWidget* parent)
    : QDialog(parent), source_(source), columns_(std::move(columns)) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  by_ = new QComboBox(this);
  by_->setObjectName("BuscarPor");
  listColumns();
  text_ = new QLineEdit(this);
  text_->setObjectName("BuscarCar");
  byLabel_ = new QLabel(this);
  byLabel_->setObjectName("LabBuscarPor");
  textLabel_ = new QLabel(this);
  textLabel_->setObjectName("LabBuscarCar");
  // The labels' "&" is the access key of the box beside each.
  byLabel_->setBuddy(by_);
  textLabel_->setBuddy(text_);
  form->addRow(byLabel_, by_);
  form->addRow(textLabel_, text_);
  layout->addLayout(form);
  notFound_ = new QLabel(this);
  notFound_->setObjectName("LabNoEncontrado");
  layout->addWidget(notFound_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(text_, &QLineEdit::textEdited, this, &SearchDialog::searchTyped);
}

void SearchDialog::showEvent(QShowEvent* event) {
  byLabel_->setText(cp1252::toUnicode(textosRejilla().BuscarPor));
  textLabel_->setText(cp1252::toUnicode(textosRejilla().BuscarCar));
  notFound_->clear();
  // A narrow dialog cuts its caption ("List of...achers"): wide enough for
  // the caption in force beside the title bar's buttons.
  QFont bold = font();
  bold.setBold(true);
  const int caption = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarRoom;
  if (width() < caption) resize(caption, height());
  QDialog::showEvent(event);
  // The last search's text stays, selected: typing replaces it.
  text_->setFocus(Qt::OtherFocusReason);
  text_->selectAll();
}

void SearchDialog::listColumns() {
  const QSignalBlocker quiet(by_);
  by_->clear();
  for (const GridColumn& c : columns_) by_->addItem(cp1252::toUnicode(TituloEnUnaLinea(c)));
}

void SearchDialog::SetColumns(std::vector<GridColumn> columns) {
  const std::string chosen = ChosenField();
  columns_ = std::move(columns);
  listColumns();
  const QSignalBlocker quiet(by_);
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (cp1252::equalNoCase(columns_[i].field, chosen)) by_->setCurrentIndex(static_cast<int>(i));
}

std::string SearchDialog::ChosenField() const {
  const int at = by_->currentIndex();
  if (at < 0 || at >= static_cast<int>(columns_.size())) return {};
  return columns_[static_cast<std::size_t>(at)].field;
}

void SearchDialog::searchTyped() {
  const QString typed = text_->text();
  const std::string bytes = cp1252::fromUnicode(typed);
  const bool found = typed.isEmpty() || Buscar(ChosenField(), bytes);
  notFound_->setText(found ? QString() : cp1252::toUnicode(textosRejilla().NoCoinciden));
}

bool SearchDialog::Buscar(const std::string& fieldName, const std::string& text) {
  dbf::Cursor* data = source_.cursor();
  const std::string field = fieldName.empty() ? ChosenField() : fieldName;
  if (!data || !data->isOpen() || field.empty()) return false;
  for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
    if (cp1252::equalNoCase(columns_[static_cast<std::size_t>(i)].field, field))
      by_->setCurrentIndex(i);
  dbf::Cursor keys;
  if (!keys.openFile(data->filePath(), data->tableName())) return false;
  if (!keys.setIndex(field)) return false;  // a field with no tag gets one
  if (keys.setFilter(data->filterText())) keys.setFiltered(data->filtered());
  if (!keys.findNearest(text)) return false;
  // The nearest key at or after the text; it must start with it, and the
  // data cursor must show that row.
  for (; !keys.eof(); keys.next()) {
    const std::string value = keys.fieldAsString(field);
    if (value.compare(0, text.size(), text) != 0) return false;
    if (data->positionOfRow(keys.bookmark()) >= 0) return data->gotoBookmark(keys.bookmark());
  }
  return false;
}

}  // namespace zel
