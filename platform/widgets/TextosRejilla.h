#pragma once
// The texts of the grid kit's own dialogs and questions: the search dialog,
// the filter dialog, the navigator's delete question and the kit's messages.
// Every dialog and navigator reads them when it is shown, so a translation
// pass only has to set them (Windows-1252 bytes; '&' marks the access key).
//
//   zel::textosRejilla().BorrarRegistro = Traducido("SwwBorrarRegistro", ...);
//   for (const auto& t : zel::TextosRejilla::Claves())    // key, default, member
//     textosRejilla().*t.miembro = Traducir(t.clave, t.defecto);
//
// Restablecer() puts every Spanish default back.

#include <string>
#include <vector>

namespace zel {

struct TextosRejilla {
  // Search dialog.
  std::string BuscarPor = "Buscar &por";
  std::string BuscarCar = "&Buscar caracteres";  // also the filter dialog's fields label
  // Filter dialog.
  std::string Todos = "&Todos";
  std::string Buscados = "&Buscados";
  std::string OrdenCampos = "Orden de los campos";
  std::string Alfabetico = "&Alfab\xE9tico";
  std::string Logico = "&L\xF3gico";
  std::string ValorCampo = "&Valor del campo";
  std::string TipoBusqueda = "Tipo de B\xFAsqueda";
  std::string CoincExacta = "coincidencia &Exacta";
  std::string ParcialComienzo = "&Parcial al comienzo";
  std::string Parcial = "Parcial &cualquier lugar";
  std::string SensiMayusc = "Sensible may\xFAsculas";
  std::string PorValor = "por &Valor";
  std::string PorRango = "por &Rango";
  std::string ComienzoInterv = "&Comienzo del intervalo";
  std::string FinalInterv = "&Final del intervalo";
  std::string VerResumen = "Ver resumen";
  std::string OtraBusqueda = "Otra b\xFAsqueda";
  std::string Limpiar = "Limpiar";
  std::string Vaciar = "Vaciar";
  // Navigator and grids.
  std::string BorrarRegistro =
      "\xBF"
      "Borrar registro actual?";
  // Messages.
  std::string NoCriterio = "No ha seleccionado ning\xFAn criterio de b\xFAsqueda";
  std::string NoCoinciden = "No se han encontrado coincidencias";
  std::string NoMasCoinciden = "No se han encontrado m\xE1s coincidencias";
  // A typed value the grid does not store; %s is the column's title.
  std::string CaracterNoValido =
      "%s: la columna no admite el car\xE1"
      "cter %s. Se mantiene el valor anterior.";
  std::string ValorLargo =
      "%s: el valor tiene %d caracteres y la columna admite %d. Se mantiene el valor anterior.";
  std::string ValorNoValido = "%s: el valor %s no es v\xE1lido. Se mantiene el valor anterior.";
  // The caption of the kit's questions and warnings (the program's own word).
  std::string Atencion = "Atenci\xF3n";

  struct Clave {
    const char* clave;    // language-file key, "SwwBuscarPor"
    const char* defecto;  // Spanish default
    std::string TextosRejilla::*miembro;
  };
  // The texts with their keys, in the order of the translation pass.
  static const std::vector<Clave>& Claves();
  void Restablecer() { *this = TextosRejilla(); }
};

// The texts in force, shared by every grid dialog and navigator.
TextosRejilla& textosRejilla();

}  // namespace zel
