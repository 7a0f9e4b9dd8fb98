#pragma once
// The weight profiles dialog "Configurar generación avanzada": the rows of
// the profiles table (description and the five weights 0 to 100), a
// navigator over them and "&OK", which posts a pending edit. The row it
// leaves current is the profile the generation dialog reads next. It works
// on the table object the generation dialog opened and never closes it.

#include <QDialog>
#include <memory>

#include "platform/dbf/Cursor.h"

namespace zel {

class DataSource;
class Navigator;

class TFormConfGenAv2 : public QDialog {
  Q_OBJECT
 public:
  // Positions `tabla` on the first row holding the weights in use, or on the
  // first row when none does.
  explicit TFormConfGenAv2(dbf::Cursor& tabla, QWidget* parent = nullptr);
  ~TFormConfGenAv2() override;

  Navigator* navegador() const { return wwDBNavigator1; }
  void BOKClick();

 private:
  dbf::Cursor& tabla_;
  std::unique_ptr<DataSource> fuente_;
  Navigator* wwDBNavigator1 = nullptr;
};

}  // namespace zel
