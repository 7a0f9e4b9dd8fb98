/*
 * Prints the cross table by cutting its columns into blocks that fit the page's width and running
 * through all the rows once per block. The constructor reads the axes, creates one set of labels
 * for a page and installs the report's callbacks; the same labels are refilled for each row and
 * block. bloque_ and fila_ are the print position: needData advances them, and PonerBloque and the
 * detail callback turn them into texts.
 */
#include "dataentry/forms/ListadoCuadroPGA.h"

#include <algorithm>
#include <cmath>

#include "dataentry/CuadroPGA.h"
#include "model/Traduccion.h"

namespace zel {

// The two axes decide the kind shown in the cells, the third one: 'P' and 'G' leave the subjects.
// A repeated or unknown letter matches no entry and gives an empty title.
std::string TituloCuadroPGA(char filas, char columnas) {
  struct Titulo {
    char filas, columnas;
    const char* clave;
    const char* espanol;
  };
  static const Titulo kTitulos[] = {
      {'P', 'G', "SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo"},
      {'P', 'A', "SGrupProfAsig", "Cuadro de grupos por profesor y asignatura"},
      {'G', 'P', "SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor"},
      {'G', 'A', "SProfGrupAsig", "Cuadro de profesores por grupo y asignatura"},
      {'A', 'P', "SGrupAsigProf", "Cuadro de grupos por asignatura y profesor"},
      {'A', 'G', "SProfAsigGrup", "Cuadro de profesores por asignatura y grupo"}};
  for (const Titulo& t : kTitulos)
    if (t.filas == filas && t.columnas == columnas) return Traducir(t.clave, t.espanol);
  return {};
}

std::vector<int> BloquesColumnasPGA(int columnas, int porPagina) {
  std::vector<int> bloques;
  // With 10 columns at 4 to a page the blocks start at 0, 4 and 8. The minimum of 1 keeps the loop
  // advancing when not even one column fits.
  const int paso = std::max(porPagina, 1);
  for (int c = 0; c < columnas; c += paso) bloques.push_back(c);
  return bloques;
}

TFormListasc::TFormListasc(QWidget* dueno) : TFormLista(report::Orientation::Portrait, 3, dueno) {
  const char ejeFilas = PGA().EjeFilasPGA;
  const char ejeColumnas = PGA().EjeColumnasPGA;
  PonerTitulo(TituloCuadroPGA(ejeFilas, ejeColumnas));
  filas_ = NumEjePGA(ejeFilas);
  columnas_ = NumEjePGA(ejeColumnas);
  const double ancho = 4 * W;
  const double primera = std::floor(5 * W);
  // As many columns as the page's width holds; the rest go to further
  // pages, so that no column is lost past the paper's edge.
  const int porPagina =
      static_cast<int>((QR.page.bodyWidth() - primera) / std::max(std::floor(ancho), 1.0));
  // For example, with W = 8 and a body 700 wide, the row label takes 40 and each column 32, so
  // (700 - 40) / 32 gives 20 columns to a page.
  bloques_ = BloquesColumnasPGA(columnas_, porPagina);
  const int enPagina = std::min(columnas_, std::max(porPagina, 1));
  QR.detail.addShape(0, 19, QR.page.bodyWidth(), 1).name = "ReglaFila";
  etiquetaFila_ = &QR.detail.addLabel("", 0, 2, ancho, H);
  etiquetaFila_->name = "EtiquetaFila";
  for (int c = 0; c < enPagina; ++c) {
    const double x = primera + std::floor(c * ancho);
    titulos_.push_back(&QR.pageHeader.addLabel("", x, 75 - H - 2, ancho, H));
    celdas_.push_back(&QR.detail.addLabel("", x, 2, ancho, H));
  }
  PonerBloque();
  // Every run starts again from the first block. fila_ starts at -1 because needData advances it
  // before delivering a row.
  QR.beforePrint = [this](report::RunControl&) {
    bloque_ = 0;
    fila_ = -1;
    PonerBloque();
  };
  QR.needData = [this](report::RunControl& control) {
    if (fila_ < filas_ - 1) {
      ++fila_;
      return true;
    }
    // The rows of this block are done. With 3 rows and 3 blocks the report delivers 9 detail rows
    // and asks for a new page twice. Without rows it stops here, since a further block would
    // deliver a row that does not exist.
    if (bloque_ + 1 >= static_cast<int>(bloques_.size()) || filas_ == 0) return false;
    ++bloque_;
    // This call already delivers the first row of the next block, hence 0 and not -1. The column
    // titles are changed before the new page is asked for, so that its header finds them ready.
    fila_ = 0;
    PonerBloque();
    control.newPage();
    return true;
  };
  QR.detail.beforePrint = [this, ejeFilas](report::Band&, report::RunControl&) {
    etiquetaFila_->text = AbrevEjePGA(ejeFilas, fila_ + 1);
    const int primeraColumna = bloques_.empty() ? 0 : bloques_[static_cast<std::size_t>(bloque_)];
    for (std::size_t i = 0; i < celdas_.size(); ++i) {
      const int c = primeraColumna + static_cast<int>(i);
      // The last block may have fewer columns than there are labels: with 10 columns at 4 to a
      // page, the third and fourth labels fall on columns 10 and 11 and are blanked, or they would
      // keep the previous block's texts. The axis functions count from 1, hence the + 1.
      celdas_[i]->text = c < columnas_ ? TextoCeldaPGA(fila_ + 1, c + 1) : std::string();
    }
    return true;
  };
}

void TFormListasc::PonerBloque() {
  const char eje = PGA().EjeColumnasPGA;
  const int primeraColumna = bloques_.empty() ? 0 : bloques_[static_cast<std::size_t>(bloque_)];
  for (std::size_t i = 0; i < titulos_.size(); ++i) {
    const int c = primeraColumna + static_cast<int>(i);
    titulos_[i]->text = c < columnas_ ? AbrevEjePGA(eje, c + 1) : std::string();
  }
}

}  // namespace zel
