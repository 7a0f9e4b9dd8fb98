#pragma once
// The state of the document in memory: where it lives and what has become
// of it since it was read or written. One record, changed only through its
// named transitions, so that a window, a reader or an editing operation says
// what happened (opened, saved, modified, ...) and the flags follow from it
// the same way everywhere.
//
// The fields keep the names the rest of the program reads them by
// (ArchivoDatos, DocumentoCargado, HaySolucion, ArchivoModificado,
// SolucionModificada): those names are read-only references to the fields of
// the one record, DocumentoEnCurso.

#include <cstdint>
#include <string>

namespace zel {

struct EstadoDocumento {
  std::string ArchivoDatos;        // full path of the document ("" none)
  uint8_t DocumentoCargado = 0;    // a school is in memory
  uint8_t HaySolucion = 0;         // it holds a timetable (sessions made)
  uint8_t ArchivoModificado = 0;   // its data changed since read or written
  uint8_t SolucionModificada = 0;  // its timetable changed since read or written

  // Opened: the document at `ruta` was read whole; nothing to save.
  void Abierto(const std::string& ruta, bool conSolucion);
  // A school read or imported into the model without a path of its own yet
  // (the early formats' reader, whose path Leer records; an import): loaded,
  // nothing to save.
  void Cargado(bool conSolucion);
  // The school being started in memory takes the name `ruta` (the unnamed
  // "anonimo.dat"); its flags follow once it is filled (Nuevo, Cargado).
  void Nombrado(const std::string& ruta) { ArchivoDatos = ruta; }
  // New: the school just named is empty, with its first timetable, and
  // nothing to save yet.
  void Nuevo() { Cargado(true); }
  // A school made in memory from others (the merge): new, named `ruta`, and
  // both data and timetable to be saved.
  void NuevoSinGuardar(const std::string& ruta);
  // Saved: written to its own path.
  void Guardado();
  // Saved as: written to `ruta`, which becomes its path.
  void GuardadoComo(const std::string& ruta);
  // Modified: the data changed (entering data, a change of the week).
  void DatosModificados() { ArchivoModificado = 1; }
  // Modified: the timetable changed (a session placed, moved, a text).
  void SolucionCambiada() { SolucionModificada = 1; }
  // A change of the timetable that was taken back: the mark as it was
  // before it (`antes`).
  void SolucionRestaurada(bool antes) { SolucionModificada = antes ? 1 : 0; }
  // A timetable made for the school in memory (the sessions stacked, a
  // generation begun); the modified mark stays as it was.
  void SolucionCreada() { HaySolucion = 1; }
  // A timetable made fresh or read from an early solution file: nothing of
  // it to save yet.
  void SolucionLeida();
  // A generation reached its finish: a timetable to be saved.
  void SolucionGenerada();
  // Nothing usable is in memory (a failed read or merge emptied the model):
  // not loaded, no timetable, named `ruta` so that nothing can be saved
  // over a good file; the modified marks stay as they were.
  void Vaciado(const std::string& ruta);
  // The model emptied by its reset: not loaded, no timetable, nothing to
  // save; the path is the settings' (they are reset apart).
  void Descargado();
  // Closed: no document at all (an import that brought nothing), no path,
  // nothing to save.
  void Cerrado();
  // The program starts with nothing to save.
  void SinCambios();
};

extern EstadoDocumento DocumentoEnCurso;

// The names the program reads the state by. They are read-only: a change
// goes through a transition of DocumentoEnCurso, so that the flags move
// together the same way everywhere.
inline const std::string& ArchivoDatos = DocumentoEnCurso.ArchivoDatos;
inline const uint8_t& DocumentoCargado = DocumentoEnCurso.DocumentoCargado;
inline const uint8_t& HaySolucion = DocumentoEnCurso.HaySolucion;
inline const uint8_t& ArchivoModificado = DocumentoEnCurso.ArchivoModificado;
inline const uint8_t& SolucionModificada = DocumentoEnCurso.SolucionModificada;

}  // namespace zel
