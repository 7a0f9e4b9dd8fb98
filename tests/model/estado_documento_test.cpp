/*
 * Checks what each transition of EstadoDocumento leaves in the path and the four flags. A table
 * gives a start state, a transition and the expected end state; Con turns the start into a record,
 * the transition runs on it, and De reads it back for a comparison of the whole state, so a field
 * changed by mistake fails as well. The last test works on the shared DocumentoEnCurso instead and
 * checks that the global names follow it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/EstadoDocumento.h"

namespace zel {
namespace {

// The record as the test compares it: path and the four flags.
struct Estado {
  std::string ruta;
  // Plain int rather than the record's uint8_t, which a stream would print as a character. The
  // order here is the order of the digits in the table rows.
  int cargado, solucion, archivoMod, solucionMod;
};

Estado De(const EstadoDocumento& d) {
  return {d.ArchivoDatos, d.DocumentoCargado, d.HaySolucion, d.ArchivoModificado,
          d.SolucionModificada};
}

// Needed by EXPECT_EQ. It compares all five fields, so a row also fails when a transition touches
// something it should have left alone.
bool operator==(const Estado& a, const Estado& b) {
  return a.ruta == b.ruta && a.cargado == b.cargado && a.solucion == b.solucion &&
         a.archivoMod == b.archivoMod && a.solucionMod == b.solucionMod;
}

// Used by GoogleTest in failure messages. The flags are run together in field order: {/a/uno.dat,
// 1101} is loaded, with a timetable, data saved, timetable to be saved.
std::ostream& operator<<(std::ostream& os, const Estado& e) {
  return os << "{" << e.ruta << ", " << e.cargado << e.solucion << e.archivoMod << e.solucionMod
            << "}";
}

// The reverse of De. It writes the fields directly, so a row can start from any mix of flags
// without a chain of transitions leading there.
EstadoDocumento Con(const Estado& e) {
  EstadoDocumento d;
  d.ArchivoDatos = e.ruta;
  d.DocumentoCargado = static_cast<uint8_t>(e.cargado);
  d.HaySolucion = static_cast<uint8_t>(e.solucion);
  d.ArchivoModificado = static_cast<uint8_t>(e.archivoMod);
  d.SolucionModificada = static_cast<uint8_t>(e.solucionMod);
  return d;
}

// Every transition from a document with everything to save and from an
// empty program: what each leaves in the record.
TEST(EstadoDocumento, EveryTransitionLeavesTheRecordItNames) {
  // With each flag at 1, a transition that clears one shows up; vacio does the same for those that
  // set one, and is also the state expected after closing.
  const Estado abierto{"/a/uno.dat", 1, 1, 1, 1};
  const Estado vacio{"", 0, 0, 0, 0};
  using T = std::function<void(EstadoDocumento&)>;
  const struct {
    const char* transicion;
    T hacer;
    // Three rows end with a timetable and differ only in its mark: SolucionCreada keeps it,
    // SolucionLeida clears it and SolucionGenerada sets it. Likewise Vaciado keeps both marks and
    // changes the path, while Descargado clears the marks and keeps the path.
    Estado desde, hasta;
  } casos[] = {
      {"opened with a timetable",
       [](EstadoDocumento& d) { d.Abierto("/b/dos.dat", true); },
       abierto,
       {"/b/dos.dat", 1, 1, 0, 0}},
      {"opened without one (early format)",
       [](EstadoDocumento& d) { d.Abierto("/b/dos.dat", false); },
       vacio,
       {"/b/dos.dat", 1, 0, 0, 0}},
      {"loaded without a path (an import)",
       [](EstadoDocumento& d) { d.Cargado(false); },
       abierto,
       {"/a/uno.dat", 1, 0, 0, 0}},
      {"named, then new",
       [](EstadoDocumento& d) {
         // Nuevo takes no path, so the name has to be given first; it is still there afterwards.
         d.Nombrado("/c/anonimo.dat");
         d.Nuevo();
       },
       abierto,
       {"/c/anonimo.dat", 1, 1, 0, 0}},
      {"new from a merge, to be saved",
       [](EstadoDocumento& d) { d.NuevoSinGuardar("/c/anonimo.dat"); },
       vacio,
       {"/c/anonimo.dat", 1, 1, 1, 1}},
      {"saved", [](EstadoDocumento& d) { d.Guardado(); }, abierto, {"/a/uno.dat", 1, 1, 0, 0}},
      {"saved as",
       [](EstadoDocumento& d) { d.GuardadoComo("/b/otro.dat"); },
       abierto,
       {"/b/otro.dat", 1, 1, 0, 0}},
      {"data modified",
       [](EstadoDocumento& d) { d.DatosModificados(); },
       {"/a/uno.dat", 1, 1, 0, 0},
       {"/a/uno.dat", 1, 1, 1, 0}},
      {"timetable modified",
       [](EstadoDocumento& d) { d.SolucionCambiada(); },
       {"/a/uno.dat", 1, 1, 0, 0},
       {"/a/uno.dat", 1, 1, 0, 1}},
      {"a change taken back (was clean)",
       [](EstadoDocumento& d) { d.SolucionRestaurada(false); },
       abierto,
       {"/a/uno.dat", 1, 1, 1, 0}},
      {"a change taken back (was modified)",
       [](EstadoDocumento& d) { d.SolucionRestaurada(true); },
       {"/a/uno.dat", 1, 1, 0, 0},
       {"/a/uno.dat", 1, 1, 0, 1}},
      {"sessions stacked keep the mark",
       [](EstadoDocumento& d) { d.SolucionCreada(); },
       {"/a/uno.dat", 1, 0, 0, 1},
       {"/a/uno.dat", 1, 1, 0, 1}},
      {"a fresh solution has nothing to save",
       [](EstadoDocumento& d) { d.SolucionLeida(); },
       {"/a/uno.dat", 1, 0, 1, 1},
       {"/a/uno.dat", 1, 1, 1, 0}},
      {"a finished generation",
       [](EstadoDocumento& d) { d.SolucionGenerada(); },
       {"/a/uno.dat", 1, 0, 0, 0},
       {"/a/uno.dat", 1, 1, 0, 1}},
      {"emptied by a failed read keeps the marks",
       [](EstadoDocumento& d) { d.Vaciado("/c/anonimo.dat"); },
       abierto,
       {"/c/anonimo.dat", 0, 0, 1, 1}},
      {"the model's reset keeps the path",
       [](EstadoDocumento& d) { d.Descargado(); },
       abierto,
       {"/a/uno.dat", 0, 0, 0, 0}},
      {"closed", [](EstadoDocumento& d) { d.Cerrado(); }, abierto, vacio},
      {"the program starts with nothing to save",
       [](EstadoDocumento& d) { d.SinCambios(); },
       abierto,
       {"/a/uno.dat", 1, 1, 0, 0}},
  };
  for (const auto& caso : casos) {
    // A new record for each row, so no row depends on the ones before it.
    EstadoDocumento d = Con(caso.desde);
    caso.hacer(d);
    EXPECT_EQ(caso.hasta, De(d)) << caso.transicion;
  }
}

// The names the program reads the state by are the one record's fields.
TEST(EstadoDocumento, TheProgramsNamesAreTheRecordsFields) {
  DocumentoEnCurso.Abierto("/a/uno.dat", true);
  DocumentoEnCurso.SolucionCambiada();
  EXPECT_EQ("/a/uno.dat", ArchivoDatos);
  EXPECT_EQ(1, DocumentoCargado);
  EXPECT_EQ(1, HaySolucion);
  EXPECT_EQ(0, ArchivoModificado);
  EXPECT_EQ(1, SolucionModificada);
  // Equal text could come from a copy; equal addresses prove that the name is the record's own
  // field.
  EXPECT_EQ(&DocumentoEnCurso.ArchivoDatos, &ArchivoDatos);
  // The change made through the record must show in the names, and the shared record is not left
  // open for the tests that follow.
  DocumentoEnCurso.Cerrado();
  EXPECT_TRUE(ArchivoDatos.empty());
  EXPECT_EQ(0, SolucionModificada);
}

}  // namespace
}  // namespace zel
