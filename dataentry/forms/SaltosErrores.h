#pragma once
// The jump of the errors list: a double click on an error takes the planner
// to the page, row and column of the offending data. Each kind of table
// (the TABLA of the error row) has its jump; a page whose table needs more
// than the plain jump (the assignment lines clear their filter first)
// installs its own for its TABLA when it is plugged into the frame.

#include <functional>
#include <string>

class TMarcoDatos;

// Moves the frame to the offending data of an error row: `linea` is the
// row's LINEA (its position in the table's order, -1 for a heading) and
// `item` its ITEM (the field at position item + 1 of the table's field list).
using SaltoError = std::function<void(TMarcoDatos& marco, int linea, int item)>;

// The jump of one TABLA value ("NOMASG", "ASIG", ...); returns the previous
// one. An empty jump takes the value off the table.
SaltoError FijarSaltoError(const std::string& tabla, SaltoError salto);
// The jump of a TABLA value, empty for a value without one.
SaltoError SaltoDeError(const std::string& tabla);

namespace zel::dbf {
class Cursor;
}

// Goes to the row at position `linea` of `tabla` from its first row; past
// the end it stays on the last row, a negative line stays on the first.
void IrALinea(zel::dbf::Cursor& tabla, int linea);
// The field at position `posicion` of the field list of the data module's
// table object `objetoTabla` ("TablaNomAsg"): its declared fields when they
// cover the file, else the file's own order. Empty past the end.
std::string CampoEnPosicion(const std::string& objetoTabla, zel::dbf::Cursor& tabla, int posicion);
