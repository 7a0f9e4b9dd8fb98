#pragma once
// The pages of the data view, in their order on its page control: the one
// enumeration the data view, its bridges and the core (which asks the data
// view which page is active, model/Seams.h) share.

namespace zel {

enum class PaginaMarco {
  NomAsg,
  Profes,
  Grupos,
  Aulas,
  Depart,
  PGA,
  Asig,
  AsigProf,
  Conex,
  ResPref,
  Coment,
  // No page: there is no data view. Not a tab, so it comes after them.
  Ninguna,
};
// The number of pages (tabs) of the data view.
constexpr int NUM_PAGINAS_MARCO = 11;

}  // namespace zel
