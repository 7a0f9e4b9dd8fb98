#pragma once
// Joins the headless model and engine to the dBase work tables and the
// document writer: the errors table, the validators' view of the page tables,
// the incidents table and the backup copy at the end of a generation. The
// program installs them once the data module exists; tests that run without
// tables keep the in-memory stand-ins.

namespace zel {

class TDataMod;

// Installs the table-backed services over `datos` (which must outlive them
// until RetirarServiciosAlmacen).
void InstalarServiciosAlmacen(TDataMod& datos);

// Puts the in-memory stand-ins back.
void RetirarServiciosAlmacen();

}  // namespace zel
