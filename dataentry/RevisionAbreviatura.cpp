/*
 * Compares the abbreviation in an edited row with the one its model record still holds and decides
 * whether the edit stands. Both entry points take the same path: the row's ID finds the record, an
 * unchanged text passes at once, an emptied one is checked for use, and a new one is looked for
 * among the other records. The model is only read; a refused edit is undone in the table row. The
 * check must run before the row is loaded into the model, or old and new would be equal and
 * nothing would be asked.
 */
#include "dataentry/RevisionAbreviatura.h"

#include <cstring>
#include <string>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "platform/dbf/Cursor.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

std::string SinBlancosFinales(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// strnlen stops at the field's size, so a text that fills the whole field without a terminating
// zero is still read correctly.
template <std::size_t N>
std::string Texto(const char (&campo)[N]) {
  return SinBlancosFinales(std::string(campo, strnlen(campo, N)));
}

// Puts the record's abbreviation back into row `fila`, without the
// data-change handlers reading the row again. While the question was shown
// the data view may have posted the row (the focus left the page for the
// message box): the row is then put in edit and posted again.
void Restaurar(dbf::Cursor& tabla, dbf::Bookmark fila, const std::string& anterior) {
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  if (tabla.state() == dbf::CursorState::Browse) {
    // The cursor may stand on another row by now; if it cannot return to the edited one, nothing
    // is written, so no other row receives the old text.
    if (tabla.bookmark() != fila && !tabla.gotoBookmark(fila)) return;
    if (!tabla.edit()) return;
    tabla.setFieldString("ABREV", anterior);
    (void)tabla.post();
    return;
  }
  // The row is still being edited here, so only the field changes and posting is left to whoever
  // has the edit open.
  tabla.setFieldString("ABREV", anterior);
}

bool PreguntarBorrarUsada() {
  Traducir("SAsigUsada",
           "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado de ellas. "
           "Puede cambiar la abreviatura. \xBF"
           "Borrar?",
           TextoMensaje);
  return screen().message(TextoMensaje, TituloAtencion, Buttons::YesNo, Icon::Question) ==
         Answer::Yes;
}

// "Profesor PLEN1 (Juan Llorente) ya tiene esa abreviatura...": Yes renames.
bool PreguntarRepetida(const std::string& clase, const std::string& abrev,
                       const std::string& nombre) {
  static constexpr const char* kEspanol =
      "%s %s ya tiene esa abreviatura. Si la repite, sus l\xEDneas y las de este no se "
      "podr\xE1n distinguir. \xBF"
      "Cambiar la abreviatura?";
  const std::string formato = Traducir("SAbrevRepetida", kEspanol, TextoMensaje2);
  // A record without a name is shown by its abbreviation alone, with no empty brackets.
  const std::string quien = nombre.empty() ? abrev : abrev + " (" + nombre + ")";
  const std::string texto = safeFormat(formato, kEspanol, clase, quien);
  return screen().message(texto, TituloAtencion, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

// A line can name the subject in either of two fields, IdAsig or IdActiv, and both count as use;
// the teacher-subject lines are searched only when no assignment line matches.
bool NomAsigUsada(int id) {
  for (int l = 0; Lineas != nullptr && l < NumLineas && l < CapLineas; ++l)
    if (Lineas[l].ID != SIN_VALOR && (Lineas[l].IdAsig == id || Lineas[l].IdActiv == id))
      return true;
  for (int i = 0; AsigProfs != nullptr && i < NumAsigProf && i < CapAsigProf; ++i)
    if (AsigProfs[i].ID != SIN_VALOR && AsigProfs[i].IdAsig == id) return true;
  return false;
}

// The id of the row, or -1 when it names no record of that capacity.
int IdDeFila(dbf::Cursor& tabla, int capacidad) {
  if (tabla.isBlank("ID")) return -1;
  const long long id = tabla.fieldAsInt("ID");
  // The range is tested on the wide value before narrowing, so a huge ID cannot wrap round into a
  // valid index.
  return id >= 0 && id < capacidad ? static_cast<int>(id) : -1;
}

}  // namespace

RevisionAbrev RevisarAbrevNomAsg(dbf::Cursor& tabla) {
  const int id = IdDeFila(tabla, CapNomAsig);
  if (id < 0 || NomAsignaturas == nullptr || NomAsignaturas[id].ID == SIN_VALOR)
    return RevisionAbrev::Sigue;
  const std::string anterior = Texto(NomAsignaturas[id].ABREV);
  const std::string nueva = SinBlancosFinales(tabla.fieldAsString("ABREV"));
  if (anterior.empty() || nueva == anterior) return RevisionAbrev::Sigue;
  if (nueva.empty()) {
    if (!NomAsigUsada(id)) return RevisionAbrev::Sigue;
    // Taken before the question, because the cursor may have moved by the time it is answered.
    const dbf::Bookmark fila = tabla.bookmark();
    const bool borrar = PreguntarBorrarUsada();
    Restaurar(tabla, fila, anterior);
    return borrar ? RevisionAbrev::Borrar : RevisionAbrev::Conserva;
  }
  // Only the first record with the same text is asked about; the answer settles the matter even if
  // others share it.
  for (int i = 0; i < NumNomAsig && i < CapNomAsig; ++i) {
    if (i == id || NomAsignaturas[i].ID == SIN_VALOR || Texto(NomAsignaturas[i].ABREV) != nueva)
      continue;
    const dbf::Bookmark fila = tabla.bookmark();
    if (PreguntarRepetida(Traducir("SAsig", "Asig", TextoMensaje), nueva,
                          Texto(NomAsignaturas[i].NOMBRE)))
      return RevisionAbrev::Sigue;
    Restaurar(tabla, fila, anterior);
    return RevisionAbrev::Conserva;
  }
  return RevisionAbrev::Sigue;
}

RevisionAbrev RevisarAbrevEntidad(ClaseEntidad clase, dbf::Cursor& tabla) {
  HorarioEntidad* entidades = EntidadesDe(clase);
  const int id = IdDeFila(tabla, CapacidadDe(clase));
  if (entidades == nullptr || id < 0 || entidades[id].ID == SIN_VALOR) return RevisionAbrev::Sigue;
  const std::string anterior = Texto(entidades[id].ABREV);
  const std::string nueva = SinBlancosFinales(tabla.fieldAsString("ABREV"));
  if (anterior.empty() || nueva == anterior) return RevisionAbrev::Sigue;
  if (nueva.empty()) {
    if (!EntidadEnUso(clase, id)) return RevisionAbrev::Sigue;
    // No question has been shown on this path, so the cursor's present bookmark is still that of
    // the edited row.
    Restaurar(tabla, tabla.bookmark(), anterior);
    return RevisionAbrev::Borrar;
  }
  const int cuenta = CuentaDe(clase);
  for (int i = 0; i < cuenta && i < CapacidadDe(clase); ++i) {
    if (i == id || entidades[i].ID == SIN_VALOR || Texto(entidades[i].ABREV) != nueva) continue;
    std::string clave, espanol, nombre;
    switch (clase) {
      case ClaseEntidad::Profesor:
        clave = "SProfesor", espanol = "Profesor", nombre = Texto(entidades[i].NOMBRE);
        break;
      case ClaseEntidad::Grupo:
        // Groups leave the name empty, so the question shows only their abbreviation.
        clave = "SGrupo", espanol = "Grupo";
        break;
      case ClaseEntidad::Aula:
        clave = "SAula", espanol = "Aula", nombre = Texto(entidades[i].NOMBRE);
        break;
    }
    const dbf::Bookmark fila = tabla.bookmark();
    if (PreguntarRepetida(Traducir(clave, espanol, TextoMensaje), nueva, nombre))
      return RevisionAbrev::Sigue;
    Restaurar(tabla, fila, anterior);
    return RevisionAbrev::Conserva;
  }
  return RevisionAbrev::Sigue;
}

}  // namespace zel
