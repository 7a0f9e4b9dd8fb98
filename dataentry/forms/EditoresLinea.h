#pragma once
// The in-grid editors of the line grids (the assignment grid and the line
// sub-grids of the teachers, groups, rooms and connections pages): pick
// lists of subject names, groups, teachers and rooms for ASIG, GRUP, PROF
// and AULA0..AULA4, subject names marked as activities for ACTIV, the fixed
// combos of TIPO and NIVELCON, and the picture masks of the number and
// session columns.
//
//   zel::EditoresLinea editores(marco, pagina);   // owns the list sources
//   editores.Enlazar(*DBGridAsig);
//
// The subject editor restricts its list through the translator table
// MatIB.dbf when it lies in the scratch folder (wwDBLookupComboDlgNomAsgEnter):
// a line whose group has a level and a course is offered only MatIB's
// subjects of that level and course, any other line only the activities.

#include <QObject>
#include <memory>
#include <string>

#include "dataentry/forms/MarcoRejillas.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"

namespace zel {

class EditoresLinea : public QObject {
  Q_OBJECT
 public:
  EditoresLinea(MarcoRejillas& marco, QObject* parent = nullptr);
  ~EditoresLinea() override;

  // Binds the editors to the columns of a line grid. The editors are owned
  // by the grid.
  void Enlazar(Grid& rejilla);

  DataSource& ListaNomAsg() { return nomAsg_; }
  DataSource& ListaGrup() { return grup_; }
  DataSource& ListaProf() { return prof_; }
  DataSource& ListaAula() { return aula_; }

 private:
  MarcoRejillas& marco_;
  DataSource nomAsg_, grup_, prof_, aula_;
};

// The subject editor is entered: see above. `listaNomAsg` is the source on
// TablaNomAsgList; the editor's list becomes it or the MatIB table's.
void wwDBLookupComboDlgNomAsgEnter(const MarcoRejillas& marco, LookupDialogDelegate& editor,
                                   DataSource& listaNomAsg);
// The activity editor is entered: its list shows only the subject names
// marked as activities.
void wwDBLookupComboDlgNomActivEnter(LookupDialogDelegate& editor);

// The source on the open MatIB table, or null while it is not open.
DataSource* FuenteMatIB();

}  // namespace zel
