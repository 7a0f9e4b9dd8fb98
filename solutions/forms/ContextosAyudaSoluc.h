#pragma once
// The help contexts of the pages of a solution view, so that F1 on a
// timetable or a list opens the topic of that page.

class QWidget;

namespace zel {

// Sets the help context of every page of `vista` that has one of its own
// (the view itself and its page control carry theirs already).
void PonerContextosAyudaSoluc(QWidget& vista);

}  // namespace zel
