#pragma once
// The list of every seam of the headless core (model/Seams.h tells what a
// seam is). The program installs its windows over them
// (app/InstalacionVentanas.h) and tests their scripted set
// (tests/support/JuegoGuionizado.h); both install one implementation, or
// the stand-in on purpose, for every seam named here, through `Instalada`
// below, which records it. A test compares both records with this list, so
// a seam forgotten by one set fails it.
//
// Adding a seam: hold it in a `Seam<T>` with a plain stand-in, give it an
// accessor returning the holder (as `CosturaShell` does), name it once in
// ZEL_COSTURAS below, and install it in both sets with an `Instalada`
// member (or ConservarCosturas when a set leaves what is in force).

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "generation/BucleGenerar.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "generation/Incidencias.h"
#include "generation/VerCambios.h"
#include "interchange/Asistentes.h"
#include "model/Pruebas.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/ValidacionVista.h"
#include "platform/core/Ayuda.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "platform/core/Seam.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Historia.h"

// X(name, accessor of the holder)
#define ZEL_COSTURAS(X)                                            \
  X(Pantalla, screenSeam)                                          \
  X(ElectorArchivos, fileChooserSeam)                              \
  X(ServiciosShell, CosturaShell)                                  \
  X(ServiciosDatos, CosturaDatos)                                  \
  X(ServiciosSoluc, CosturaSoluc)                                  \
  X(TablaErrores, CosturaTablaErrores)                             \
  X(VistaValidacion, CosturaVistaValidacion)                       \
  X(RenumerarAsig, CosturaRenumerarAsig)                           \
  X(VentanaGenerar, CosturaVentanaGenerar)                         \
  X(Incidencias, CosturaIncidencias)                               \
  X(CopiaRespaldo, CosturaCopiaRespaldo)                           \
  X(VentanaCambios, CosturaVentanaCambios)                         \
  X(Regenerar, CosturaRegenerar)                                   \
  X(VentanaConfiguracion, CosturaVentanaConfiguracion)             \
  X(LectorVersionAntigua, CosturaLectorVersionAntigua)             \
  X(MenusHistoria, CosturaMenusHistoria)                           \
  X(DialogoParametrosGenerales, CosturaDialogoParametrosGenerales) \
  X(AbrirSolucionAntigua, CosturaAbrirSolucionAntigua)             \
  X(NuevaSolucion, CosturaNuevaSolucion)                           \
  X(AsistenteImportar, CosturaAsistenteImportar)                   \
  X(AsistenteExportar, CosturaAsistenteExportar)                   \
  X(VentanaAyuda, CosturaAyuda)

namespace zel {

#define ZEL_COSTURA_ENUM(nombre, acceso) nombre,
enum class Costura : std::size_t { ZEL_COSTURAS(ZEL_COSTURA_ENUM) };
#undef ZEL_COSTURA_ENUM

#define ZEL_COSTURA_UNA(nombre, acceso) +1
constexpr std::size_t NUM_COSTURAS = 0 ZEL_COSTURAS(ZEL_COSTURA_UNA);
#undef ZEL_COSTURA_UNA

#define ZEL_COSTURA_NOMBRE(nombre, acceso) #nombre,
inline constexpr const char* NombresCosturas[NUM_COSTURAS] = {ZEL_COSTURAS(ZEL_COSTURA_NOMBRE)};
#undef ZEL_COSTURA_NOMBRE

// The seams a set has installed, by their place in the list.
using CosturasInstaladas = std::bitset<NUM_COSTURAS>;

// The holder of each seam of the list.
template <Costura C>
struct SitioCostura;
#define ZEL_COSTURA_SITIO(nombre, acceso)       \
  template <>                                   \
  struct SitioCostura<Costura::nombre> {        \
    static auto& costura() { return acceso(); } \
  };
ZEL_COSTURAS(ZEL_COSTURA_SITIO)
#undef ZEL_COSTURA_SITIO

// Installs `nuevo` over seam C for the lifetime of the object (nullptr keeps
// the stand-in on purpose), records C in `registro` when given, and puts
// back what was installed before.
template <Costura C>
class Instalada {
  using Holder = std::remove_reference_t<decltype(SitioCostura<C>::costura())>;

 public:
  using Tipo = typename Holder::Type;

  explicit Instalada(Tipo* nuevo, CosturasInstaladas* registro = nullptr)
      : anterior_(SitioCostura<C>::costura().set(nuevo)) {
    if (registro != nullptr) registro->set(static_cast<std::size_t>(C));
  }
  ~Instalada() { SitioCostura<C>::costura().set(anterior_); }
  Instalada(const Instalada&) = delete;
  Instalada& operator=(const Instalada&) = delete;

 private:
  Tipo* anterior_;
};

// Records seams a set leaves as they are on purpose: what is in force serves
// (the stand-in, or what a window installs while it is open).
inline void ConservarCosturas(CosturasInstaladas& registro,
                              std::initializer_list<Costura> costuras) {
  for (const Costura c : costuras) registro.set(static_cast<std::size_t>(c));
}

}  // namespace zel
