#pragma once
// The tables an import reads and the work tables it writes.
//
// An import never writes anything before every table it will read has been
// opened and checked: each required field present, and every number it
// will use readable in every record. A table that fails gives one message
// for the planner naming the table and the field, and the import writes
// nothing at all (the callers then leave the work tables empty). Tables that
// other programs wrote are matched by file name without regard to case; a
// foreign table needs no index file, since a field serves as an index by its
// name.
//
// Texts are Windows-1252 bytes. A text longer than its work-table field is
// cut to the field's width.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel::importar {

// How a field of an interchange table is read: as text, or as a number that
// must be readable in every record (a blank one reads 0).
enum class Lectura { Texto, Numero };

struct CampoLeido {
  const char* nombre;
  Lectura lectura = Lectura::Texto;
};

// One interchange table, opened for reading.
class Fuente {
 public:
  // The table `nombre` (as the planner is told of it) of the file `archivo`
  // in `carpeta`, found in any letter case.
  Fuente(const std::string& carpeta, const std::string& archivo, std::string nombre);
  Fuente(const Fuente&) = delete;
  Fuente& operator=(const Fuente&) = delete;

  // Whether the file is there (an absent table is skipped, not an error).
  bool Existe() const { return !ruta_.empty(); }
  // Opens the table and checks it: every field of `requeridos` present, and
  // every field read as a number readable in every record. Returns an empty
  // text, or the planner's message naming the table and the field.
  std::string Abrir(std::initializer_list<CampoLeido> requeridos);
  // Opens the table and checks only that every field named is present.
  std::string AbrirConCampos(const std::vector<std::string>& requeridos);
  const std::string& Nombre() const { return nombre_; }

  dbf::Cursor& Tabla() { return tabla_; }
  bool Tiene(const std::string& campo) const { return tabla_.hasField(campo); }
  // The field's text without trailing blanks; empty when the table lacks an
  // optional field.
  std::string Texto(const std::string& campo);
  // A field checked as a number by Abrir (a blank one reads 0).
  double Numero(const std::string& campo);

 private:
  std::string ComprobarNumeros(std::initializer_list<CampoLeido> requeridos);

  std::string ruta_;
  std::string nombre_;
  dbf::Cursor tabla_;
};

// One work table of the program folder, emptied and then filled row by row.
// A write that does not happen is told to the planner once, with the table's
// name and the reason, and every later call does nothing: the caller sees
// the failure in the result of Abrir, Grabar or Bien.
class Destino {
 public:
  // `archivo` is the work table's file name ("Nomasg.dbf", "asig.dbf", ...).
  explicit Destino(std::string archivo);
  Destino(const Destino&) = delete;
  Destino& operator=(const Destino&) = delete;

  // Opens the table and deletes every row.
  [[nodiscard]] bool Abrir();
  // Starts a new row.
  [[nodiscard]] bool Nueva();
  void Texto(const char* campo, const std::string& valor);
  void Entero(const char* campo, long long valor);
  // Writes the row started by Nueva.
  bool Grabar();
  bool Bien() const { return bien_; }

 private:
  bool Fallo();

  std::string archivo_;
  dbf::Cursor tabla_;
  bool bien_ = true;
};

// The number a text holds: optional blanks and sign, digits with a decimal
// point or comma, or hours written with the half mark ("2\xBD", "\xBD"). A
// blank text is 0. Nothing for anything else.
std::optional<double> LeerNumero(std::string_view texto);
// The whole number a text holds exactly (sign and digits only); nothing for
// a blank text or anything else.
std::optional<int> LeerEntero(std::string_view texto);

// Hours as the assignment lines write them: the whole hours, followed by the
// half mark when the number has a half (2.5 gives "2\xBD", 0.5 gives "\xBD").
// A number below 0 counts as 0, which gives "0".
std::string TextoHoras(double horas);
// The same, raised to one hour when it would be less than half an hour: 0
// gives "1", 0.5 stays "\xBD".
std::string TextoHorasLinea(double horas);

// A free half of an availability grid: 200 '.' characters.
std::string MitadLibre();
// `texto`, or a free half when it is empty.
std::string MitadOLibre(const std::string& texto);

// The message for the planner when an import stops on a table: the reason,
// then the notice that nothing was imported. Shown as an error.
void AvisarImportacionCancelada(const std::string& motivo);

}  // namespace zel::importar
