#pragma once
// The list of connections (TFormConexPrint): every row of conex.dbf, each
// followed by its member lines of asig.dbf, a normal connection by its
// connection number (NCON) and a flexible one by its flexible-connection
// number (NCONFLEX). Its table objects are its own, opened when the form is
// built and closed when it is freed.
//
//   TFormConexPrint conexiones(DataMod->Database, marco);
//   conexiones.Imprimir(marco);

#include <string>

#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "printing/forms/FormListaFija.h"

class QWidget;

namespace zel {

// Whether the connection of the row whose ABREV is `abrev` ("005") is
// flexible (kind 1 or 2 in the model's connection table). A text that is no
// number from 1 to 999 is a normal connection: it never indexes the table.
bool ConexionListadaFlexible(const std::string& abrev);

// The heading of a connection: "Conexión nº:" or "Conexión flexible nº:".
std::string EncabezadoConexion(bool flexible);

class TFormConexPrint : public TFormListaFija {
 public:
  // Asks the print settings first; `dueno` owns the settings dialog.
  TFormConexPrint(const dbf::Database& base, QWidget* dueno);
  ~TFormConexPrint() override;

  dbf::Cursor Table1;  // conex.DBF, in record order
  dbf::Cursor Table2;  // asig.DBF, on NCON or NCONFLEX as each connection needs

 private:
  void Encabezados();
  void Lineas();

  report::Item* encabezado_ = nullptr;
};

}  // namespace zel
