/*
 * Reacts to a change of the current row on the teachers, groups and rooms pages, and maps an
 * entity kind to its page, tables, letter and last-row counter. PrepararPaginaEntidades comes
 * first: it makes the page table the frame's TablaMaestra, and CambioFilaEntidad does nothing for
 * a table that is not. From there the row's ABREV drives the rest: it filters and numbers the line
 * sub-grid, moves the solution view, and an edited row is written into the model. The flags in
 * DataMod keep these steps from setting each other off.
 */
#include "dataentry/CambioEntidad.h"

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteEntidades.h"
#include "dataentry/RevisionAbreviatura.h"
#include "model/Claves.h"
#include "model/HorasClase.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/core/SafeFormat.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"

namespace zel {

// -1 is also the number CambioFilaEntidad gives an empty table, so an empty table met at the start
// does not count as a new row.
int UltimoRegProf = -1;
int UltimoRegGrup = -1;
int UltimoRegAula = -1;

namespace {

// The program's one reset forgets the last records synchronised.
void OlvidarUltimosRegistros() { UltimoRegProf = UltimoRegGrup = UltimoRegAula = -1; }
// The variable exists only for its initialiser, which registers the function while the program's
// globals are set up.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&OlvidarUltimosRegistros);

}  // namespace

PaginaMarco PaginaDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return PaginaMarco::Profes;
    case ClaseEntidad::Grupo:
      return PaginaMarco::Grupos;
    case ClaseEntidad::Aula:
      return PaginaMarco::Aulas;
  }
  return PaginaMarco::Profes;
}

TablaDatos& TablaPagina(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Grupo:
      return DataMod->TablaGrup;
    case ClaseEntidad::Aula:
      return DataMod->TablaAula;
    default:
      return DataMod->TablaProf;
  }
}

TablaDatos& TablaListaDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Grupo:
      return DataMod->TablaGrupList;
    case ClaseEntidad::Aula:
      return DataMod->TablaAulaList;
    default:
      return DataMod->TablaProfList;
  }
}

TablaDatos& TablaTempDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Grupo:
      return DataMod->TablaGrupTemp;
    case ClaseEntidad::Aula:
      return DataMod->TablaAulaTemp;
    default:
      return DataMod->TablaProfTemp;
  }
}

char LetraClase(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Grupo:
      return 'G';
    case ClaseEntidad::Aula:
      return 'A';
    default:
      return 'P';
  }
}

// Returns a reference because CambioFilaEntidad both compares and assigns through it.
int& UltimoReg(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Grupo:
      return UltimoRegGrup;
    case ClaseEntidad::Aula:
      return UltimoRegAula;
    default:
      return UltimoRegProf;
  }
}

namespace {

// The program itself is filling or walking the tables, or setting up a row.
bool Ocupado() {
  // DataMod is used without a test, so the caller must have ruled out null first.
  const TDataMod& datos = *DataMod;
  return datos.CargandoDatos != 0 || datos.SinRefresco != 0 || datos.IndiceNuevo >= 0;
}

// Numbers the shown lines 1, 2, 3 ... in their order, with the views still.
void NumerarLineas(dbf::Cursor& lineas) {
  if (!lineas.isOpen() || lineas.isEmpty()) return;
  lineas.disableControls();
  GrabarPendiente(lineas);
  int numero = 0;
  for (const dbf::Bookmark fila : FilasEnOrden(lineas)) {
    // A row that cannot be reached or edited uses up no number: if the second of three fails, the
    // others get 1 and 2.
    if (!lineas.gotoBookmark(fila) || !lineas.edit()) continue;
    lineas.setFieldInt("N", ++numero);
    if (!Comprobado(lineas.post(), lineas)) {  // said through the screen; stop numbering
      // Drops the refused edit, so that the move to the first line below does not meet it again.
      lineas.cancel();
      break;
    }
  }
  // Reached after a break as well, so each disableControls() is matched.
  lineas.first();
  lineas.enableControls();
}

// The sub-grid shows the lines of the page table's current row.
void AplicarFiltroSubRejilla(ClaseEntidad clase) {
  TablaDatos& tabla = TablaPagina(clase);
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  const bool conFilas = tabla.isOpen() && !tabla.isEmpty();
  const std::string abrev = conFilas ? tabla.fieldAsString("ABREV") : std::string();
  // The filter goes off first and on again only if the new expression is accepted; a refused one
  // leaves the lines unfiltered.
  lineas.setFiltered(false);
  if (lineas.setFilter(FiltroSubRejilla(PaginaDe(clase), conFilas, abrev)))
    lineas.setFiltered(true);
}

// Moves the active solution view to the entity, when the views are
// synchronised; the view's own handlers know it is a synchronisation step.
void SincronizarVista(ClaseEntidad clase, const std::string& abrev) {
  // The "*" row of teachers or rooms has no view to move to; for groups it is passed on.
  if (abrev == "*" && clase != ClaseEntidad::Grupo) return;
  // While this is 1, CambioFilaEntidad returns before its own call to this function, so a row
  // moved by the view does not start another synchronisation.
  BanderaTemporal sincronizando(DataMod->Sincronizando, 1);
  serviciosSoluc().SincronizarEntidad(LetraClase(clase), abrev);
}

// The edited row goes into its record and its abbreviation into the lines.
ArrastreEntidad GrabarFilaEditada(ClaseEntidad clase, TablaDatos& tabla) {
  ArrastreEntidad arrastre;
  {
    // Makes Ocupado() true, so data changes raised by the writing below do not re-enter the
    // handler. The inner block ends the flag before the lines are renumbered.
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    DocumentoEnCurso.DatosModificados();
    DatosModificados = 1;
    const int id = static_cast<int>(tabla.fieldAsInt("ID"));
    LeerRegistroEntidad(clase, tabla, id);
    arrastre = LlevarEntidadALineas(clase, id);
  }
  Renumerar(DataMod->TablaAsigEstruct);
  return arrastre;
}

}  // namespace

void PrepararPaginaEntidades(ClaseEntidad clase) {
  if (DataMod == nullptr) return;
  TablaDatos& tabla = TablaPagina(clase);
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  (void)tabla.Abrir();
  // If the lines cannot be opened, the frame keeps its former TablaActual and TablaMaestra.
  if (!lineas.Abrir()) return;
  lineas.setFiltered(false);
  Marco().TablaActual = &lineas;
  Marco().TablaMaestra = &tabla;
  AplicarFiltroSubRejilla(clase);
  (void)lineas.setIndex(CampoOrden(PaginaDe(clase)));
  if (!lineas.isEmpty()) Renumerar(lineas);
}

void FiltrarSubRejilla(ClaseEntidad clase) {
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  if (!lineas.isOpen()) return;
  AplicarFiltroSubRejilla(clase);
  lineas.first();
  NumerarLineas(lineas);
}

CambioFila CambioFilaEntidad(ClaseEntidad clase) {
  // Returned untouched by the guards below: atendido false tells the page that there is nothing to
  // do.
  CambioFila cambio;
  if (DataMod == nullptr || Ocupado()) return cambio;
  TablaDatos& tabla = TablaPagina(clase);
  if (Marco().TablaMaestra != &tabla || !tabla.isOpen()) return cambio;
  if (tabla.state() == dbf::CursorState::Insert) return cambio;  // the new-record event's
  cambio.atendido = true;
  // Before the sub-grid follows the row's abbreviation: a refused one is
  // put back first.
  if (!tabla.isEmpty() && tabla.modified())
    cambio.borrarFila = RevisarAbrevEntidad(clase, tabla) == RevisionAbrev::Borrar;
  // A line being started in the sub-grid stays while its row is current:
  // refiltering would drop it before anything is typed into it.
  const int fila = tabla.isEmpty() ? -1 : static_cast<int>(tabla.bookmark());
  // With row 7 current and last seen as 7, a line in Insert is left alone; moving to row 8
  // refilters even then.
  if (fila != UltimoReg(clase) || DataMod->TablaAsigEstruct.state() != dbf::CursorState::Insert)
    FiltrarSubRejilla(clase);
  // Leaves before UltimoReg is updated, so the row still counts as new at the next call that gets
  // past this point.
  if (DataMod->Sincronizando == 1) return cambio;
  const bool conFilas = !tabla.isEmpty();
  // Read only now, because the abbreviation check above may have put the old value back.
  const std::string abrev = conFilas ? tabla.fieldAsString("ABREV") : std::string();
  cambio.indeterminada = conFilas && abrev == "*";
  if (conFilas) SincronizarVista(clase, abrev);
  AsignaClav();
  if (conFilas && tabla.modified()) {
    cambio.arrastre = GrabarFilaEditada(clase, tabla);
    cambio.registroLeido = true;
  }
  // Going from row 5 to an empty table gives -1, which differs from 5 and so also reports
  // filaNueva.
  const int registro = conFilas ? static_cast<int>(tabla.bookmark()) : -1;
  if (registro != UltimoReg(clase)) {
    UltimoReg(clase) = registro;
    cambio.filaNueva = true;
  }
  return cambio;
}

std::vector<std::string> TextosAsigDeProf(const std::string& abrev) {
  static constexpr const char* kFormato = "%d grups de %s niv %s cur %s (%2.1f h)";
  std::vector<std::string> textos;
  for (int i = 0; AsigProfs != nullptr && i < NumAsigProf && i < CapAsigProf; ++i) {
    const RegAsigProf& registro = AsigProfs[i];
    if (registro.ID == SIN_VALOR) continue;
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      // The comparison is exact, case included. The loop goes on after a match, so a teacher in
      // two slots of one record gets two items.
      if (TextoDe(registro.PR[k]) != abrev) continue;
      const float medias = HorasAsigCurso(registro.ASIG, registro.NIVEL, registro.CURSO);
      // The subject's time is in half hours: 6 of them for 2 groups give 6 * 0.5 * 2 = 6.0 hours.
      const double horas = medias * 0.5 * registro.NGR[k];
      textos.push_back(
          safeFormat(kFormato, kFormato,
                     {FormatArg(static_cast<int>(registro.NGR[k])),
                      FormatArg(TextoDe(registro.ASIG)), FormatArg(TextoDe(registro.NIVEL)),
                      FormatArg(TextoDe(registro.CURSO)), FormatArg(horas)}));
    }
  }
  return textos;
}

}  // namespace zel
