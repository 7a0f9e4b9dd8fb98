#pragma once
// The preference summary page (TabResPref): four name filters (subject,
// group, teacher, room; typed patterns or chosen from the list tables), four
// buttons that choose what is counted (BPrefAsig, BPrefGrup, BPrefProf,
// BPrefAula, told apart by their Tag 1 .. 4) and the string grid SGResPref
// with, per hour of the week, how many of the chosen records leave each
// half hour open and how many forbid it. The page edits nothing; the
// counting is the headless ResumenPref (dataentry/ResumenPref.h).

#include <array>
#include <memory>
#include <string>

#include "dataentry/forms/PaginaEnchufada.h"

class QLineEdit;
class QTableWidget;
class TMarcoDatos;

namespace zel {
class DataSource;
}

class TPaginaResPref : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaResPref(TMarcoDatos& marco);
  ~TPaginaResPref() override;

  // TabResPrefShow.
  void Mostrar() override;
  // BResPrefClick, for the button whose Tag is `tag`.
  void BResPrefClick(int tag);

  QTableWidget* SGResPref() const { return sgResPref_; }
  // The text box of a filter combo (0 subject, 1 group, 2 teacher, 3 room).
  QLineEdit* Filtro(int i) const { return filtros_[static_cast<std::size_t>(i)]; }

 private:
  QWidget* CrearFiltros();
  QWidget* CrearBotones();
  QWidget* CrearCombo(int i);
  void AbrirLista(int i);

  TMarcoDatos& marco_;
  std::array<std::unique_ptr<zel::DataSource>, 4> listas_;
  std::array<QLineEdit*, 4> filtros_{};
  QTableWidget* sgResPref_ = nullptr;
};

void EnchufarPaginaResPref(TMarcoDatos& marco);
