#pragma once
// Translation of a form from the current language file. Forms are built with
// their Spanish texts; TraducirForm replaces them by the texts of the form's
// section of the language file, key = the objectName of each component and,
// for the window caption, the form's own objectName. A key that is absent
// leaves the designed text; a key present with an empty value blanks it.
// Values are used as they stand (a backslash and an "n" stay two characters:
// only messages turn them into line breaks).
//
// Section of a form (SeccionFormulario), from its objectName:
// - an empty name: no section, the form is left as designed;
// - the name is cut before its first underscore (MarcoSoluc_3 shares the
//   section of MarcoSoluc);
// - a leading "Form" (this letter case) is dropped, then a leading "Marco";
//   at most 50 characters remain;
// - "Soluc" becomes "Soluciones"; the main window "MainForm" reads "Menu".
//
// What is translated: the texts of QLabel, QPushButton, QCheckBox and
// QRadioButton, the titles of QGroupBox and QMenu, the texts of QAction and
// the titles of tab pages. A QToolButton (sort buttons, a preview's toolbar,
// a navigator) has its text translated when it holds a word (a text of signs
// only, "..." or "|<", is the same in every language), and its hint under
// its name followed by "Hint", written "tooltip|status text" as the
// toolbar's hints are. Never translated here: QLineEdit, QComboBox, item
// views, the hints of other components, and the radio items of a group box
// marked as a radio group (MarcarGrupoRadio).
//
// The walk goes over every descendant, from the last to the first, and does
// not enter a descendant that is itself a form (MarcarFormulario, or any
// window such as a dialog or a floating view): each form is translated by
// its own call. The file is read afresh on every call and never written.

#include <QString>
#include <string>
#include <vector>

#include "platform/core/Seam.h"

class QGroupBox;
class QObject;
class QWidget;

namespace zel {

// The section of the form named `nombre`; empty for an empty name.
QString SeccionFormulario(const QString& nombre);

// Marks `formulario` as a form of its own, so that the translation of a form
// that holds it (the main window docking the data view) leaves it alone.
void MarcarFormulario(QWidget* formulario);
bool EsFormulario(const QWidget* widget);

// Marks a group box whose radio buttons are the items of one choice: its
// title is translated, its items keep their texts.
void MarcarGrupoRadio(QGroupBox* grupo);

// Marks a component (a widget or an action) whose text the window fills
// while it runs or reads from messages (a name, a count, the language in
// force): the translation never replaces it, and it needs no key. A form
// marked so keeps its caption (one that names what the form was opened for);
// its components are translated as any form's.
void MarcarTextoVivo(QObject* componente);

// One text the translation of a form replaces: the key it is read under
// and the text the form shows now.
struct TextoComponente {
  QString clave;
  QString texto;
};

// What TraducirFormulario would translate in `formulario`, as it stands: its
// caption under its own name first, then every translatable component with
// a name, in creation order (components of forms it holds left out). Lists
// the keys a language file needs for the form.
std::vector<TextoComponente> TextosTraducibles(QWidget* formulario);

// Translates `formulario` from the language file at `rutaIdioma` (a missing
// file leaves every text as designed). Marks the form as a form.
void TraducirFormulario(QWidget* formulario, const std::string& rutaIdioma);

// The language file TraducirForm reads, asked for at every call. The shell
// installs the program's own (DirPrograma/IdiomaActual.IDI) for the lifetime
// of the main window, over this seam's holder (model/Seams.h); its stand-in
// names no file (every form keeps its designed texts).
using RutaArchivoIdioma = std::string (*)();
Seam<std::string()>& CosturaRutaArchivoIdioma();

// Translates `formulario` from the current language file.
void TraducirForm(QWidget* formulario);

}  // namespace zel
