/*
 * Adds the import side to the interchange wizard: its own list of systems, and tag_, which carries
 * the choice out to the caller. PrepararPaso2 records the choice as step 2 begins, and
 * BCerrarClick may withdraw it. MostrarAsistenteImportar reads it once exec has returned.
 */
#include "interchange/forms/FormAsistenteImportarDatos.h"

#include <QApplication>

#include "interchange/TransformadoresIni.h"
#include "platform/widgets/TraducirForm.h"

namespace zel {

const std::vector<EntradaAsistente>& TFormAsistenteImportarDatos::Entradas() {
  using A = AccionPaso2;
  // Positions differ from the export list, so an index means nothing without its wizard. "IES
  // 2000" must stay at position 6, the value of ENTRADA_IES2000.
  static const std::vector<EntradaAsistente> entradas{
      {"Archivos de intercambio ZelTerra", A::Cerrar},
      {"Archivos de intercambio ZelTerra (a\xF1o 2001 y anteriores)", A::Cerrar},
      {"Organizador de grupos ZelTerra", A::Cerrar},
      {"QGest", A::Cerrar},
      {"Delphos", A::Transformador, "TransTalumaDelphos.exe"},
      {"Gescen", A::Transformador, "TransTalumaValencia.exe"},
      {"IES 2000", A::Puente, "TalumIES.exe"},
      {"Saga", A::Transformador, "TransTalumaSaga.exe"},
      {"Sauce", A::Transformador, "TransTalumaSauce.exe"},
      {"S\xE9neca", A::Transformador, "TransTalumaSeneca.exe"},
      {"Sice", A::Transformador, "TransTalumaSice.exe"},
      {"Rayuela", A::Transformador, "TransTalumaRayuela.exe"},
      {"DAE", A::Transformador, "TransTalumaDAE.exe"},
      {"GestIB Web", A::Transformador, "TransTalumaIB.exe"},
      {"Yedra", A::Transformador, "TransTalumaYedra.exe"},
      {"Itaca", A::Transformador, "TransTalumaItaca.exe"},
      {"Pincel-Ekade", A::Transformador, "TransTalumaPeKade.exe"},
      {"Racima", A::Transformador, "TransTalumaRacima.exe"},
      {"Xade", A::Transformador, "TransTalumaXadeCSV.exe"},
      {"Brinsola", A::Esperar},
      {"Carpetania", A::Cerrar}};
  return entradas;
}

TFormAsistenteImportarDatos::TFormAsistenteImportarDatos(QWidget* principal)
    : TFormAsistenteIntercambio(
          principal, {"FormAsistenteImportarDatos", "Asistente para importar datos",
                      "Antes de efectuar este proceso, es necesario que exporte desde su "
                      "programa de gesti\xF3n.",
                      "Asistente para importar datos", "Cerrar", "exportar", Entradas(), 0}) {
  setProperty("HelpContext", 10048);
}

void TFormAsistenteImportarDatos::PrepararPaso2() {
  // This runs before the entry's action, which may close the dialog at once. Deleting MatIB now
  // also means that a list written by the translator about to start is kept.
  tag_ = EntradaElegida();
  if (tag_ != 0) BorrarTablaMatIB();
}

void TFormAsistenteImportarDatos::BCerrarClick() {
  // Only a bridge still at work on step 2 has its tables read after a
  // close; back on step 1 (the planner went back, or the bridge could not
  // start) the choice no longer stands and closing cancels.
  if (tag_ != ENTRADA_IES2000 || Paso() != 2) tag_ = -1;
  // tag_ is settled first because the base call stops the wait and ends the dialog. Escape arrives
  // here too, through the base class's reject.
  TFormAsistenteIntercambio::BCerrarClick();
}

int MostrarAsistenteImportar() {
  TFormAsistenteImportarDatos asistente(QApplication::activeWindow());
  TraducirForm(&asistente);
  asistente.exec();
  return asistente.Tag();
}

}  // namespace zel
