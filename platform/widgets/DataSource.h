#pragma once
// A data source: how widgets follow one table object (a dbf::Cursor such
// as a TablaDatos of the data module). It turns the cursor's notices into
// signals for bound views and runs the page's callbacks:
//
//   zel::DataSource fuente(DataMod->TablaProf);
//   fuente.onDataChange = [](const std::string& campo) { ... };  // "" = the row moved
//   fuente.onUpdateData = [] { ... };  // the row is about to be written
//   fuente.DisableControls();          // a walk or a bulk write: views stay still
//   for (t.first(); !t.eof(); t.next()) ...;
//   fuente.EnableControls();           // the last one refreshes the views once
//
// While controls are disabled neither callback runs and no signal is sent;
// the last EnableControls sends one refresh and one onDataChange(""). The
// count is the cursor's own, so headless code that only holds the cursor
// (cursor.disableControls()) quiets the same views.

#include <QObject>
#include <functional>
#include <string>

#include "platform/dbf/Cursor.h"

namespace zel {

class DataSource : public QObject {
  Q_OBJECT
 public:
  explicit DataSource(dbf::Cursor& cursor, QObject* parent = nullptr);
  ~DataSource() override;
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  // The table object; null once it has been destroyed.
  dbf::Cursor* cursor() const { return cursor_; }

  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const;

  // The row moved or changed state (field ""), or a field was set (its name).
  std::function<void(const std::string& field)> onDataChange;
  // Before the row in edit is posted; the page writes its editors' values.
  std::function<void()> onUpdateData;

 signals:
  // The views rebuild: the table was opened or closed, its order, range or
  // filter changed, or controls were enabled again.
  void refreshNeeded();
  // The current row moved or its state changed.
  void rowChanged();
  // A field of the current row was set.
  void fieldChanged(const QString& field);
  // Some cursor on the same file wrote it.
  void tableWritten();

 private:
  void notice(dbf::Cursor::Notice notice, const std::string& field);

  dbf::Cursor* cursor_;
  int subscription_ = 0;
};

}  // namespace zel
