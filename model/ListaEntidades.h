#pragma once
// The rows of the all-timetables view set up last: the ids of its teachers,
// groups or rooms in the order of the view's navigation table. The solution
// views fill it whenever an all-timetables page is set up; the printing of
// all timetables and the generation read it. One list for every view, so it
// describes the view that set up its page last.

namespace zel {

constexpr int CAP_LISTA_ENTIDADES = 1000;  // the capacity of an entity array
extern int ListaEntidades[CAP_LISTA_ENTIDADES];
extern int NumListaEntidades;

// Empties the list (every entry -1, count 0).
void VaciarListaEntidades();

}  // namespace zel
