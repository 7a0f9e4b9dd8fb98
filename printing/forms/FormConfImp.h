#pragma once
// The small dialog every list report shows before its preview: the sheet
// size (A4 or A3) and the orientation. The report reads the two choices;
// both start on their first entry (A4, portrait).

#include <QDialog>

class QButtonGroup;

namespace zel {

namespace report {
struct PageSetup;
}

class TFormConfImp : public QDialog {
  Q_OBJECT
 public:
  explicit TFormConfImp(QWidget* parent = nullptr);

  int IndicePapel() const;    // RGPapel: 0 A4, 1 A3
  int IndiceOrienta() const;  // RGOrienta: 0 portrait, 1 landscape
  void FijarIndices(int papel, int orienta);

  // Paper A3 when the paper index is 1 (A4 otherwise) and landscape when the
  // orientation index is 1 (portrait otherwise).
  void AplicarA(report::PageSetup& pagina) const;

 private:
  QButtonGroup* papel_;
  QButtonGroup* orienta_;
};

}  // namespace zel
