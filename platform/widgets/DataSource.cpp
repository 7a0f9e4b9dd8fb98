/*
 * Turns a cursor's notices into Qt signals and callbacks for the controls bound to it. While
 * controls are disabled, notices are dropped, except that a closed or destroyed cursor still
 * causes a refresh; the ControlsEnabled notice then makes up for the rest with a full refresh.
 */
#include "platform/widgets/DataSource.h"

namespace zel {

using Notice = dbf::Cursor::Notice;

DataSource::DataSource(dbf::Cursor& cursor, QObject* parent) : QObject(parent), cursor_(&cursor) {
  subscription_ = cursor.subscribe(
      [this](dbf::Cursor&, Notice n, const std::string& field) { notice(n, field); });
}

DataSource::~DataSource() {
  // The subscription captures this, so it must end with the object. After a Destroyed notice the
  // pointer is null and there is nothing left to unsubscribe from.
  if (cursor_) cursor_->unsubscribe(subscription_);
}

void DataSource::DisableControls() {
  if (cursor_) cursor_->disableControls();
}

void DataSource::EnableControls() {
  if (cursor_) cursor_->enableControls();
}

bool DataSource::ControlsDisabled() const { return cursor_ && cursor_->controlsDisabled(); }

void DataSource::notice(Notice n, const std::string& field) {
  if (n == Notice::Destroyed) {
    // Cleared before the signal, so that no slot reaches the dying cursor through this object.
    cursor_ = nullptr;
    emit refreshNeeded();
    return;
  }
  // A closed table is let go of at once, even by views kept still: a
  // program that closes a table to re-create its file must find it free.
  if (n == Notice::Closed && ControlsDisabled()) {
    emit refreshNeeded();
    return;
  }
  if (ControlsDisabled()) return;
  switch (n) {
    case Notice::Opened:
    case Notice::Closed:
    case Notice::OrderChanged:
      emit refreshNeeded();
      break;
    case Notice::ControlsEnabled:
      emit refreshNeeded();
      // An empty field name stands for the whole row; a FieldChanged notice passes the field's own
      // name.
      if (onDataChange) onDataChange(std::string());
      break;
    case Notice::RowChanged:
      if (onDataChange) onDataChange(std::string());
      emit rowChanged();
      break;
    case Notice::FieldChanged:
      if (onDataChange) onDataChange(field);
      emit fieldChanged(QString::fromLatin1(field.c_str()));
      break;
    case Notice::BeforePost:
      if (onUpdateData) onUpdateData();
      break;
    case Notice::TableWritten:
      emit tableWritten();
      break;
    case Notice::Destroyed:
      break;
  }
}

}  // namespace zel
