#pragma once
// What the validators need of the data view and the data module beyond the
// model's view services (model/Seams.h: filters of the assignment page, the
// teacher-subject page): the rows of a page table in display order, the
// posting of the assignment tables and SinRefresco. The data view installs
// its implementation while it exists; without one (tests, loading,
// generation from a document) the records in use are numbered in index order
// from 1, so every finding still carries a real row number.

#include <vector>

#include "platform/core/Seam.h"

namespace zel {

// The page tables whose rows the validators number.
enum class TablaValidada { NomAsg, Asig, AsigProf, Grupos, Profes, Aulas };

class VistaValidacion {
 public:
  virtual ~VistaValidacion() = default;

  // Walks the page table of `tabla` in its current display order, with its
  // grid frozen and its current row kept, and fills `ids` with the field ID of
  // every row. False when there is no data view or the table is not open.
  [[nodiscard]] virtual bool idsEnOrden(TablaValidada tabla, std::vector<int>& ids) = 0;

  // Posts the pending edits of the assignment table and of the assignment
  // sub-grid table (teacher, group, room and connection pages) to disk.
  virtual void grabarTablasAsig() = 0;

  // The data module's SinRefresco: while set, the data view ignores the
  // changes of the tables that a routine walks.
  virtual bool sinRefresco() const = 0;
  virtual void fijarSinRefresco(bool valor) = 0;
};

// No data view: nothing is shown and SinRefresco is a plain flag.
class VistaValidacionAusente : public VistaValidacion {
 public:
  [[nodiscard]] bool idsEnOrden(TablaValidada, std::vector<int>&) override { return false; }
  void grabarTablasAsig() override {}
  bool sinRefresco() const override { return sinRefresco_; }
  void fijarSinRefresco(bool valor) override { sinRefresco_ = valor; }

 private:
  bool sinRefresco_ = false;
};

// The view in force (the stand-in above while none is installed).
VistaValidacion& vistaValidacion();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<VistaValidacion>& CosturaVistaValidacion();

// Sets SinRefresco for the lifetime of a validation pass and restores the
// value it had on every way out, so nested walks do not clear it early.
class SinRefrescoMientras {
 public:
  SinRefrescoMientras() : anterior_(vistaValidacion().sinRefresco()) {
    vistaValidacion().fijarSinRefresco(true);
  }
  ~SinRefrescoMientras() { vistaValidacion().fijarSinRefresco(anterior_); }
  SinRefrescoMientras(const SinRefrescoMientras&) = delete;
  SinRefrescoMientras& operator=(const SinRefrescoMientras&) = delete;

 private:
  bool anterior_;
};

}  // namespace zel
