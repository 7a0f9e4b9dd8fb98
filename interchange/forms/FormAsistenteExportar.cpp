/*
 * Supplies the export side of the interchange wizard: the action that step 2 takes for each
 * system, and the texts and starting choice the base dialog is built from. The steps, the
 * launching and the waiting all run in the base class.
 */
#include "interchange/forms/FormAsistenteExportar.h"

#include <QApplication>

#include "platform/widgets/TraducirForm.h"

namespace zel {

const std::vector<EntradaAsistente>& TFormAsistenteExportar::Entradas() {
  using A = AccionPaso2;
  // An entry's position becomes its radio button id and the index that EjecutarEntrada looks up,
  // so reordering the list reorders the screen as well. Transformador and Puente entries need a
  // program name, since Lanzar starts it.
  static const std::vector<EntradaAsistente> entradas{
      {"Archivos de intercambio ZelTerra", A::Aviso},
      {"Archivos de intercambio ZelTerra (a\xF1o 2001 y anteriores)", A::Aviso},
      {"QGest", A::Aviso},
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
      {"Educa", A::Transformador, "TransTalumaEduca.exe"},
      {"Yedra", A::Transformador, "TransTalumaYedra.exe"},
      {"TVN", A::Aviso},
      {"Itaca", A::Transformador, "TransTalumaItaca.exe"},
      {"Pincel-Ekade", A::Transformador, "TransTalumaPeKade.exe"},
      {"Racima", A::Transformador, "TransTalumaRacima.exe"},
      {"Xade", A::Transformador, "TransTalumaXadeCSV.exe"},
      {"Brinsola", A::Esperar},
      {"Carpetania", A::Aviso}};
  return entradas;
}

// The final -1 matches no button, so nothing is checked at first. Pressing Siguiente then runs
// entry -1, which the base class treats as Esperar.
TFormAsistenteExportar::TFormAsistenteExportar(QWidget* principal)
    : TFormAsistenteIntercambio(
          principal, {"FormAsistenteExportar", "Asistente para exportar",
                      "Despu\xE9s de efectuar este proceso, es necesario que importe desde su "
                      "programa de gesti\xF3n.",
                      "Asistente para exportar ", "&Cerrar", "importar", Entradas(), -1}) {
  setProperty("HelpContext", 10050);
}

void MostrarAsistenteExportar() {
  TFormAsistenteExportar asistente(QApplication::activeWindow());
  // Translation has to come before exec, which returns only when the dialog has closed.
  TraducirForm(&asistente);
  asistente.exec();
}

}  // namespace zel
