/*
 * Row commands for the data page tables, built around one deposit that holds copies of rows. Cut,
 * copy, suppress and replicate first prepare the deposit for the table and then store rows in it,
 * while paste and recover only check that what it holds fits. Paste, recover and replicate all
 * insert through one helper, which writes the table row and then reads it into a free model
 * record. Commands that walk several rows switch the table's controls off meanwhile, and the
 * document is marked as modified once rows have changed.
 */
#include "dataentry/EdicionFilas.h"

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "storage/EventosModelo.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// How rows of a page table get their model record: the first free record
// and the reader that stores a row in it. A reader that leaves the record
// free (a teacher-subject or department line without a subject yet) is
// followed by the claim, so the next row cannot be given the same record.
struct RanurasTabla {
  // Null for a table that has no model records here; InsertarCopia then gives the row up as if no
  // record were free.
  int (*primerLibre)() = nullptr;
  void (*leer)(dbf::Cursor&, int) = nullptr;
  void (*reclamar)(int) = nullptr;
};

// Does nothing when the reader already stored the row under this ID. Otherwise the record is
// cleared first and stamped afterwards, and the count is raised to cover it, because scans stop at
// NumAsigProf: claiming record 7 with a count of 5 makes the count 8.
void ReclamarAsigProf(int id) {
  if (AsigProfs[id].ID == id) return;
  LiberarAsigProf(id);
  AsigProfs[id].ID = id;
  if (id >= NumAsigProf) NumAsigProf = id + 1;
}

void ReclamarAsigDepart(int id) {
  if (AsigDeparts[id].ID != id) ReservarAsigDepart(id);
}

// Tables are recognised by the address of the data module's cursor, not by name, so another cursor
// on the same file gets the empty set.
RanurasTabla RanurasDe(const dbf::Cursor& tabla) {
  const TDataMod& m = *DataMod;
  if (&tabla == &m.TablaNomAsg) return {PrimerLibreNomAsig, LeerRegistroNomAsg, nullptr};
  if (&tabla == &m.TablaAsig || &tabla == &m.TablaAsigEstruct)
    return {PrimerLibreLinea, LeerRegistroAsig, nullptr};
  if (&tabla == &m.TablaAsigProf)
    return {PrimerLibreAsigProf, LeerRegistroAsigProf, ReclamarAsigProf};
  if (&tabla == &m.TablaAsigDepart)
    return {PrimerLibreAsigDepart, LeerRegistroAsigDepart, ReclamarAsigDepart};
  return {};
}

// The N of the current row as text ("1" on an empty table).
std::string NumeroActual(dbf::Cursor& tabla) {
  // A row whose N is blank also ends up as "1".
  const std::string numero = tabla.isEmpty() ? std::string() : tabla.fieldAsString("N");
  return numero.empty() ? "1" : numero;
}

void MarcarModificado() {
  DocumentoEnCurso.DatosModificados();
  DatosModificados = 1;
}

}  // namespace

bool NomAsigEnUso(int id) {
  // UltimaSesion is the index of the last session and is included, whereas NumLineas and
  // NumAsigProf are counts. An array that is not allocated is skipped.
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Asig == id) return true;
  for (int i = 0; Lineas != nullptr && i < NumLineas; ++i)
    if (Lineas[i].ID != SIN_VALOR && (Lineas[i].IdAsig == id || Lineas[i].IdActiv == id))
      return true;
  for (int i = 0; AsigProfs != nullptr && i < NumAsigProf; ++i)
    if (AsigProfs[i].ID != SIN_VALOR && AsigProfs[i].IdAsig == id) return true;
  return false;
}

bool EdicionFilas::InsertarCopia(dbf::Cursor& tabla, const std::string& numero, const char* lugar,
                                 const char* campo, const std::string& valor) {
  const RanurasTabla ranuras = RanurasDe(tabla);
  dbf::Cursor& origen = *deposito_.Tabla();
  // Declared before the append and alive until the return, so it covers the post and the model
  // read as well.
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  if (!Comprobado(tabla.append(), tabla)) return false;
  const int ranura = ranuras.primerLibre != nullptr ? ranuras.primerLibre() : -1;
  if (ranura < 0) {
    // Nothing of the row is written: it never reaches the file.
    tabla.cancel();
    MensajeMemoriaInsuficiente(lugar);
    return false;
  }
  // The copied fields include the source row's N and ID, so the new values must be written after
  // the copy. The first failure skips the rest.
  const bool escrita = CopiarCampos(origen, tabla) && tabla.setFieldString("N", numero) &&
                       tabla.setFieldInt("ID", ranura) &&
                       (campo == nullptr || tabla.setFieldString(campo, valor));
  if (!escrita) {
    tabla.cancel();
    return Comprobado(false, tabla);
  }
  if (!Comprobado(tabla.post(), tabla)) {
    tabla.cancel();
    return false;
  }
  // The model is touched only after the post succeeded, so a refused row leaves its record free.
  ranuras.leer(tabla, ranura);
  if (ranuras.reclamar != nullptr) ranuras.reclamar(ranura);
  return true;
}

bool EdicionFilas::Cortar(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion) {
  if (tabla.isEmpty()) return false;
  if (!deposito_.Preparar(tabla)) return false;
  const dbf::Bookmark actual = tabla.bookmark();
  tabla.disableControls();
  dbf::Cursor& deposito = *deposito_.Tabla();
  for (const dbf::Bookmark fila : seleccion) {
    // The copy is stored before the row is deleted; a row that cannot be reached or stored stays
    // in the table.
    if (!tabla.gotoBookmark(fila) || !deposito_.Guardar(tabla)) continue;
    if (!tabla.deleteRecord()) {
      // The data module kept the row: the deposit gives its copy up again.
      Comprobado(false, tabla);
      if (deposito.last()) Comprobado(deposito.deleteRecord(), deposito);
      break;
    }
  }
  seleccion.clear();
  if (!tabla.gotoBookmark(actual)) tabla.first();
  tabla.enableControls();
  DocumentoEnCurso.DatosModificados();
  return true;
}

bool EdicionFilas::Copiar(dbf::Cursor& tabla, const std::vector<dbf::Bookmark>& seleccion) {
  if (!deposito_.Preparar(tabla)) return false;
  const dbf::Bookmark actual = tabla.bookmark();
  tabla.disableControls();
  // A bookmark that no longer leads to a row is skipped, but a failed store ends the copying.
  for (const dbf::Bookmark fila : seleccion)
    if (tabla.gotoBookmark(fila) && !deposito_.Guardar(tabla)) break;
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  return true;
}

int EdicionFilas::Pegar(dbf::Cursor& tabla) {
  if (!deposito_.Compatible(tabla)) return -1;
  // Read before the loop, because each append moves the cursor onto the new row.
  const std::string numero = NumeroActual(tabla);
  dbf::Cursor& deposito = *deposito_.Tabla();
  int pegadas = 0;
  tabla.disableControls();
  // InsertarCopia takes the deposit's current row, so this loop chooses what is pasted. A failure
  // stops it, but rows already pasted stay and are counted.
  for (bool hay = deposito.first(); hay; hay = deposito.next()) {
    if (!InsertarCopia(tabla, numero, "EN PEGAR")) break;
    ++pegadas;
  }
  tabla.enableControls();
  if (pegadas > 0) MarcarModificado();
  return pegadas;
}

bool EdicionFilas::BorrarFilas(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion) {
  if (tabla.isEmpty()) return false;
  tabla.disableControls();
  bool borrada = false;
  for (const dbf::Bookmark fila : seleccion) {
    if (!tabla.gotoBookmark(fila)) continue;
    if (!tabla.deleteRecord()) {
      Comprobado(false, tabla);
      break;
    }
    borrada = true;
  }
  seleccion.clear();
  tabla.first();
  tabla.enableControls();
  // Deleting the last rows changes the document as much as any other rows.
  if (borrada) DocumentoEnCurso.DatosModificados();
  return true;
}

bool EdicionFilas::Insertar(dbf::Cursor& tabla) {
  // N must be taken before the append leaves the current row.
  const std::string numero = NumeroActual(tabla);
  if (!Comprobado(tabla.append(), tabla)) return false;
  // The new-record event may have posted the row already (its index switch).
  if (tabla.state() == dbf::CursorState::Browse && !Comprobado(tabla.edit(), tabla)) return false;
  if (!tabla.setFieldString("N", numero)) return Comprobado(false, tabla);
  return Comprobado(tabla.setIndex("N"), tabla.tableName());
}

EdicionFilas::Supresion EdicionFilas::Suprimir(dbf::Cursor& tabla, bool preguntar) {
  if (tabla.isEmpty()) return Supresion::TablaVacia;
  if (preguntar && &tabla == &DataMod->TablaNomAsg) {
    const long long id = tabla.fieldAsInt("ID");
    // The ID comes from the file, so blank or out-of-range values skip the question, and the range
    // test precedes the narrowing to int.
    if (!tabla.isBlank("ID") && id >= 0 && id < CapNomAsig && NomAsigEnUso(static_cast<int>(id)) &&
        !almacen::ConfirmarBorradoEnUso())
      return Supresion::Cancelada;
  }
  if (!deposito_.Preparar(tabla)) return Supresion::Cancelada;
  tabla.disableControls();
  bool borrada = false;
  // Nothing is deleted unless the deposit has taken the row.
  if (deposito_.Guardar(tabla)) {
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    borrada = Comprobado(tabla.deleteRecord(), tabla);
  }
  tabla.enableControls();
  if (!borrada) return Supresion::Cancelada;
  MarcarModificado();
  return Supresion::Hecha;
}

bool EdicionFilas::Recuperar(dbf::Cursor& tabla) {
  // A fitting but empty deposit also ends here, since first() finds no row.
  if (!deposito_.Compatible(tabla) || !deposito_.Tabla()->first()) return false;
  const std::string numero = NumeroActual(tabla);
  if (!InsertarCopia(tabla, numero, "EN RECUPERAR LINEA")) return false;
  MarcarModificado();
  return true;
}

int EdicionFilas::Replicar(dbf::Cursor& tabla, ClaseReplica clase) {
  if (&tabla != &DataMod->TablaAsig || tabla.isEmpty()) return 0;
  if (!deposito_.Preparar(tabla)) return 0;
  const dbf::Bookmark actual = tabla.bookmark();
  tabla.disableControls();
  int anadidas = 0;
  // The deposit stays on this row during the loop, so every copy is made from the original line.
  if (deposito_.Guardar(tabla) && deposito_.Tabla()->first()) {
    const bool profesores = clase == ClaseReplica::Profesores;
    const char* campo = profesores ? "PROF" : "GRUP";
    // Read before the loop, while the cursor is still on the line being replicated.
    const std::string propia = tabla.fieldAsString(campo);
    const std::string numero = tabla.fieldAsString("N");
    const HorarioEntidad* entidades = profesores ? Profes : Grupos;
    const int cuenta = profesores ? NumProfes : NumGrupos;
    for (int i = 0; entidades != nullptr && i < cuenta; ++i) {
      if (entidades[i].ID == SIN_VALOR) continue;
      const std::string abrev = TextoDe(entidades[i].ABREV);
      // With groups 1A, 1B and 1C in use and a line of 1B, copies are made for 1A and 1C and the
      // result is 2.
      if (abrev == propia) continue;
      if (!InsertarCopia(tabla, numero, "EN REPLICAR LINEA", campo, abrev)) break;
      ++anadidas;
    }
  }
  if (anadidas > 0) MarcarModificado();
  tabla.gotoBookmark(actual);
  tabla.enableControls();
  return anadidas;
}

}  // namespace zel
