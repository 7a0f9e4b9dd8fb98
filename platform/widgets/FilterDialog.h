#pragma once
// The filter dialog of a grid: per field a value (exact, at the start or
// anywhere, with or without regard to case) or a range; the criteria are
// kept between showings, can be cleared one by one or all together, applied
// again and counted. The filter text is built by dbf::FilterCriteria, which
// quotes every typed value, so a value can never add a condition.
//
//   zel::FilterDialog filtro(fuente, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}});
//   filtro.setObjectName("wwFilterDialog1");
//   if (filtro.exec() == QDialog::Accepted) ...;   // the filter is in force
//   filtro.Criteria().set({"ABREV", "O'B1"});  filtro.Apply();
//   filtro.ClearAll();                              // and the filter is off
//
// Texts come from TextosRejilla ("por &Valor", "coincidencia &Exacta", ...).

#include <QDialog>
#include <string>
#include <vector>

#include "platform/dbf/FilterCriteria.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zel {

class FilterDialog : public QDialog {
  Q_OBJECT
 public:
  FilterDialog(DataSource& source, std::vector<GridColumn> columns, QWidget* parent = nullptr);

  dbf::FilterCriteria& Criteria() { return criteria_; }
  // The fields offered, titled as the grid shows them now (the grid's titles
  // follow the language); the chosen field and the criteria stay.
  void SetColumns(std::vector<GridColumn> columns);
  // Puts the criteria in force on the data cursor (filtered exactly when
  // there is one); false with the cursor's message when it refuses the text.
  bool Apply();
  void ClearAll();    // every criterion, and the filter is off
  void ClearField();  // the chosen field's criterion
  std::string ChosenField() const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void listFields();
  void showCriterion();
  void storeCriterion();
  void updateTexts();

  DataSource& source_;
  std::vector<GridColumn> columns_;
  dbf::FilterCriteria criteria_;
  QListWidget* fields_;
  QLabel* fieldsLabel_;
  QRadioButton *byValue_, *byRange_;
  QLabel *valueLabel_, *lowLabel_, *highLabel_, *countLabel_;
  QLineEdit *value_, *low_, *high_;
  QRadioButton *exact_, *start_, *anywhere_;
  QCheckBox* caseSensitive_;
  QPushButton *clear_, *clearLow_, *clearHigh_, *newSearch_;
  bool loading_ = false;
};

}  // namespace zel
