/*
 * Keeps the grid's texts in one shared object and offers a table that ties each text's key to its
 * default and to the member holding it. Code can walk the table and reach a text through its
 * member pointer without naming the member. The defaults come from a separate constant object, so
 * changing the shared texts leaves them intact.
 */
#include "platform/widgets/TextosRejilla.h"

namespace zel {

const std::vector<TextosRejilla::Clave>& TextosRejilla::Claves() {
  static const std::vector<Clave> claves = [] {
    static const TextosRejilla d;  // the defaults outlive the table that points into them
    std::vector<Clave> c;
    auto add = [&](const char* clave, std::string TextosRejilla::*m) {
      // The stored pointer refers to the characters inside d, so it stays valid only because d is
      // static and const.
      c.push_back({clave, (d.*m).c_str(), m});
    };
    add("SwwBuscarPor", &TextosRejilla::BuscarPor);
    add("SwwBuscarCar", &TextosRejilla::BuscarCar);
    add("SwwTodos", &TextosRejilla::Todos);
    add("SwwBuscados", &TextosRejilla::Buscados);
    add("SwwOrdenCampos", &TextosRejilla::OrdenCampos);
    add("SwwAlfebetico", &TextosRejilla::Alfabetico);
    add("SwwLogico", &TextosRejilla::Logico);
    add("SwwValorCampo", &TextosRejilla::ValorCampo);
    add("SwwTipoBusqueda", &TextosRejilla::TipoBusqueda);
    add("SwwCoincExacta", &TextosRejilla::CoincExacta);
    add("SwwParcialComienzo", &TextosRejilla::ParcialComienzo);
    add("SwwParcial", &TextosRejilla::Parcial);
    add("SwwSensiMayusc", &TextosRejilla::SensiMayusc);
    add("SwwPorValor", &TextosRejilla::PorValor);
    add("SwwPorRango", &TextosRejilla::PorRango);
    add("SwwComienzoInterv", &TextosRejilla::ComienzoInterv);
    add("SwwFinalInterv", &TextosRejilla::FinalInterv);
    add("SwwVerResumen", &TextosRejilla::VerResumen);
    add("SwwOtraBusqueda", &TextosRejilla::OtraBusqueda);
    add("SwwLimpiar", &TextosRejilla::Limpiar);
    add("SwwVaciar", &TextosRejilla::Vaciar);
    add("SwwBorrarRegistro", &TextosRejilla::BorrarRegistro);
    add("SwwNoCriterio", &TextosRejilla::NoCriterio);
    add("SwwNoCoinciden", &TextosRejilla::NoCoinciden);
    add("SwwNoMasCoinciden", &TextosRejilla::NoMasCoinciden);
    add("SwwCaracterNoValido", &TextosRejilla::CaracterNoValido);
    add("SwwValorLargo", &TextosRejilla::ValorLargo);
    add("SwwValorNoValido", &TextosRejilla::ValorNoValido);
    // Keys need not share a prefix or resemble the member's name; the pairing made here is the
    // sole link.
    add("SAtencion", &TextosRejilla::Atencion);
    return c;
  }();
  return claves;
}

TextosRejilla& textosRejilla() {
  // Built on first use and returned by reference, so a change made by one caller is seen by the
  // others.
  static TextosRejilla textos;
  return textos;
}

}  // namespace zel
