#pragma once
// The list reports: a table or a grid of the program on paper, shown in the
// report preview, from which the planner prints it or saves it.
//
// Every member asks its print settings (TFormConfImp) while it is built and
// keeps the answer in Tag (1 confirmed, 0 cancelled); the caller previews
// only a confirmed report (Imprimir does both). All share one frame: a
// 75-pixel page header with the list's title, the date and time, the
// product label, the centre's name and the column titles along its bottom,
// and a 20-pixel detail band per row, in the listing font of the grids.
//
//   TFormListas listado(DataMod->TablaAula, FuenteListado::Aula, {}, ventana);
//   listado.Imprimir(ventana);

#include <string>
#include <vector>

#include "platform/core/Seam.h"
#include "platform/dbf/Cursor.h"
#include "platform/report/Report.h"
#include "printing/ColumnasListas.h"

class QDialog;
class QWidget;

namespace zel {

class TFormConfImp;

// What the list reports need of the screen: the settings dialog shown
// modally, the preview, and the dialog that chooses the subject whose week
// is printed. Tests script all three.
class ServiciosListas {
 public:
  virtual ~ServiciosListas() = default;
  // Shows the settings dialog modally; true when it closed with OK.
  virtual bool Configurar(TFormConfImp& dialogo);
  virtual void VistaPrevia(report::Report& informe, QWidget* padre);
  // Shows the subject choice modally (TFormSelecAsig); its OK button builds
  // and previews the subject's week before the dialog closes.
  virtual void ElegirAsignatura(QDialog& dialogo);
};
Seam<ServiciosListas>& CosturaListas();

// The print set-up every list report starts with: the settings dialog on
// A4 portrait, owned by `dueno`; the chosen paper and orientation go into
// `pagina` whatever the answer. Returns the form's tag: 1 when the planner
// confirmed, 0 when the planner cancelled.
int PedirConfiguracion(report::PageSetup& pagina, QWidget* dueno);

// The frame the members share.
class TFormLista {
 public:
  TFormLista(const TFormLista&) = delete;
  TFormLista& operator=(const TFormLista&) = delete;
  virtual ~TFormLista() = default;

  report::Report QR;
  int Tag = 0;
  // The height and width of "O" in the report font, in report pixels.
  double H = 0;
  double W = 0;

  std::string Titulo() const;
  // The preview of a confirmed report; nothing when the planner cancelled.
  void Imprimir(QWidget* padre);

 protected:
  // Asks the print settings (the design orientation is replaced by the
  // planner's choice) and builds the page header and the detail band.
  TFormLista(report::Orientation diseno, double altoTitulo, QWidget* dueno);
  void PonerTitulo(const std::string& titulo);
  // A title in the page header and a value cell in the detail band at the
  // same left edge and width; the value reads `campo` of the report's
  // cursor (or is a label to fill row by row when `campo` is empty).
  report::Item& AnadirColumna(const std::string& campo, const std::string& titulo, double x,
                              double ancho);
  // Lays the columns of `tabla` across the page, each `columna.ancho` times
  // `anchoCaracter` wide and never narrower than its heading, so that no two
  // headings touch. Columns wider than the page in the chosen orientation
  // turn the page when that holds them all; otherwise they go on in blocks,
  // each block the whole table again on pages of its own.
  void ColocarColumnas(dbf::Cursor& tabla, const std::vector<ColumnaListado>& columnas,
                       double anchoCaracter);

 private:
  void MostrarBloque(std::size_t bloque);
  // Moves the date and the product label clear of a title longer than the
  // room before them.
  void ApartarDelTitulo();

  double altoTitulo_;
  std::vector<std::vector<report::Item*>> bloques_;
  std::size_t bloque_ = 0;
  bool primeraFila_ = true;
};

// A table of the program, columns from its fields.
class TFormListas : public TFormLista {
 public:
  // `lista`: the column list of the grid that shows the table (empty when
  // none: the entity listings use their own hidden lists).
  TFormListas(dbf::Cursor& tabla, FuenteListado fuente, const std::vector<EntradaColumna>& lista,
              QWidget* dueno);
  // Gives the table back its record and its controls.
  ~TFormListas() override;

  const std::vector<ColumnaListado>& Columnas() const { return columnas_; }

 private:
  dbf::Cursor& tabla_;
  dbf::Bookmark marca_;
  std::vector<ColumnaListado> columnas_;
};

// The teacher timetable report or the teacher availability report.
class TFormListasE : public TFormLista {
 public:
  TFormListasE(dbf::Cursor& tabla, InformeProfes informe, int numDias, int numHoras,
               QWidget* dueno);
  ~TFormListasE() override;

  const std::vector<ColumnaListado>& Columnas() const { return columnas_; }

 private:
  dbf::Cursor& tabla_;
  dbf::Bookmark marca_;
  std::vector<ColumnaListado> columnas_;
};

// A grid's cells: row 0 the titles, rows 1 to the last filled one printed.
// `anchos` are the columns' widths on screen in pixels.
class TFormListasb : public TFormLista {
 public:
  TFormListasb(std::vector<std::vector<std::string>> celdas, const std::vector<int>& anchos,
               const std::string& titulo, QWidget* dueno);

  int UltimaFila() const { return ultimaFila_; }

 private:
  std::vector<std::vector<std::string>> celdas_;
  std::vector<report::Item*> valores_;
  int ultimaFila_ = 0;
  int fila_ = 0;
};

// A session list of a solution view, chosen by its report key.
class TFormListasd : public TFormLista {
 public:
  TFormListasd(dbf::Cursor& tabla, const std::string& clave, QWidget* dueno);
  ~TFormListasd() override;

 private:
  dbf::Cursor& tabla_;
};

}  // namespace zel
