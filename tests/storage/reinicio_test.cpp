// The one reset: every kind of global changed, one call, every start value
// found again.

#include "storage/Reinicio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generation/Azar.h"
#include "generation/ColocarArbol.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "generation/Incidencias.h"
#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Matrices.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "tests/support/FuenteParametrosPrueba.h"

namespace zel {
namespace {

// What the program holds right after a reset, as far as the test changes it.
struct Foto {
  // Most fields have no initialiser and hold nothing usable until Toma fills them. A new field
  // needs its line in Toma, in CambiaTodo and in Compara, or the reset of that global goes
  // unchecked.
  int numLineas, capProfes, numDias, mediasHoras, ultimaSesion;
  int documentoCargado, solucionModificada, clavesPendientes, hayErrores;
  // Text is held as std::string so the snapshot owns a copy; a pointer into the global buffer
  // would show the later changes too.
  std::string lineaAsig;
  int sesionCelda, celdaSesion, celdaTextoLibre;
  int datosModificados, conexionRedistribuida;
  int filaProf, erroresEnAsig;
  int contadorPiezas, miembrosConexion, lineasNivelCero, rotacion;
  int numCombinaciones, totalCombinacion, desplazada0;
  // Only whether each pointer is set is recorded, since an address would say nothing about the
  // start state.
  bool ordenAsig, horasClaseProfesor;
  int potencia, estadoGenerar;
  ModoGeneracion modoGenerar = ModoGeneracion::Ninguno;
  int cacheProf;
  bool dialogoAbierto, generacionTerminada;
  int anilloEncontrado;
  size_t filasError, incidencias, etiquetas;
  std::string archivoRespaldo, archivoDatos, historia, tituloAtencion, textoMensaje;
  double intervaloRespaldo;
  int anchoCelda;
  bool cuentaBusqueda;

  // From each array one element is sampled, and it must be the same one CambiaTodo writes, such as
  // FilaProf[3] or Historia[4]; with another index the change would never be seen.
  static Foto Toma() {
    Foto f;
    f.numLineas = NumLineas;
    f.capProfes = CapProfes;
    f.numDias = NumDias;
    f.mediasHoras = MediasHoras;
    f.ultimaSesion = UltimaSesion;
    f.documentoCargado = DocumentoCargado;
    f.solucionModificada = SolucionModificada;
    f.clavesPendientes = ClavesPendientes;
    f.hayErrores = HayErrores;
    f.lineaAsig = Lineas[0].ASIG;
    f.sesionCelda = SesionCelda;
    f.celdaSesion = SesionesHorario[0].Celda;
    f.celdaTextoLibre = TextosLibres[0].Celda;
    f.datosModificados = DatosModificados;
    f.conexionRedistribuida = ConexionRedistribuida;
    f.filaProf = FilaProf[3];
    f.erroresEnAsig = ErroresEnAsig;
    f.contadorPiezas = ContadorPiezas;
    f.miembrosConexion = NumMiembrosConexion[4];
    f.lineasNivelCero = NumLineasNivelCero;
    f.rotacion = EstadoRotacion[2];
    f.numCombinaciones = NumCombinaciones;
    f.totalCombinacion = TablaCombinaciones[COMBINACION_ACTUAL].Total;
    f.desplazada0 = Desplazadas[0];
    f.ordenAsig = OrdenAsig != nullptr;
    f.horasClaseProfesor = HorasClaseProfesor != nullptr;
    f.potencia = ParametrosDialogoGenerar().Vigentes().Potencia;
    f.estadoGenerar = Motor.EstadoGenerar;
    f.modoGenerar = Motor.ModoGenerar;
    // -2 marks an empty cache, so it cannot be confused with the -1 of a cache that was sized and
    // cleared. It also avoids reading element 0 of an empty vector.
    f.cacheProf = Motor.HorasClaseProfCache.empty() ? -2 : Motor.HorasClaseProfCache[0];
    f.dialogoAbierto = DialogoGenerarAbierto;
    f.generacionTerminada = GeneracionTerminada;
    f.anilloEncontrado = AnilloEnArbolEncontrado;
    f.filasError = tablaErroresEnMemoria().filas().size();
    f.incidencias = incidenciasEnMemoria().filas.size();
    f.etiquetas = ventanaGenerarSinPantalla().etiquetas.size();
    f.archivoRespaldo = ArchivoRespaldo;
    f.archivoDatos = ArchivoDatos;
    f.historia = Historia[4];
    f.tituloAtencion = TituloAtencion;
    f.textoMensaje = TextoMensaje;
    f.intervaloRespaldo = IntervaloRespaldo;
    f.anchoCelda = ConfCeldas[VistaProf].AnchoCelda;
    f.cuentaBusqueda = CuentaBusqueda != nullptr;
    return f;
  }
};

// Every kind of global the program holds, changed the way a session would.
void CambiaTodo() {
  // Each value here has to differ from the start value, otherwise a reset that forgets that global
  // would still pass.
  NumLineas = 3;
  CapProfes = 10;
  NumDias = 6;
  MediasHoras = 1;
  UltimaSesion = 40;
  // DocumentoCargado, SolucionModificada and ArchivoDatos are not assigned directly in this
  // function; the document's state is changed through DocumentoEnCurso, here and in the Nombrado
  // call below.
  DocumentoEnCurso.Cargado(false);
  DocumentoEnCurso.SolucionCambiada();
  // This flag starts at 1, so 0 is the changed value.
  ClavesPendientes = 0;
  HayErrores = 1;
  // The text is copied into a fixed buffer, so any replacement must fit there with its closing
  // zero.
  std::strcpy(Lineas[0].ASIG, "MAT");
  SesionCelda = 5;
  SesionesHorario[0].Celda = 12;
  TextosLibres[0].Celda = 3;
  DatosModificados = 1;
  ConexionRedistribuida = 7;
  FilaProf[3] = 9;
  ErroresEnAsig = 1;
  ContadorPiezas = 55;
  NumMiembrosConexion[4] = 3;
  NumLineasNivelCero = 2;
  EstadoRotacion[2] = 8;
  NumCombinaciones = 12;
  TablaCombinaciones[COMBINACION_ACTUAL].Total = 900;
  Desplazadas[0] = 17;
  // The variable and its type share one name, so the word struct is needed to name the type. The
  // empty parentheses zero the four elements. No other pointer to the array is kept here, and
  // after the reset the global is expected to be null.
  OrdenAsig = new struct OrdenAsig[4]();
  HorasClaseProfesor = new int32_t[4]();
  prueba::CambiarParametrosPlanificador([](ParametrosMotor& p) { p.Potencia = 6; });
  Motor.EstadoGenerar = GENERAR_ABORTAR;
  Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  // Both the size, 3, and the content, 77, are unlike the start state, so the reset has to resize
  // the cache as well as clear it.
  Motor.HorasClaseProfCache.assign(3, 77);
  // The seed is not part of Foto; the end of the first test checks it separately.
  FijarSemillaAzar(99);
  DialogoGenerarAbierto = GeneracionTerminada = true;
  AnilloEnArbolEncontrado = 1;
  // One entry in each of these three collections is enough, because Foto compares only their
  // sizes.
  tablaErroresEnMemoria().anadir("x", "ASIG", 1, 1);
  incidenciasEnMemoria().anadir({2, "y"});
  ventanaGenerarSinPantalla().ponerEtiqueta(EtiquetaGenerar::TextoGen, "z");
  std::strcpy(ArchivoRespaldo, "OTRA");
  DocumentoEnCurso.Nombrado("/tmp/escuela.dat");
  std::strcpy(Historia[4], "/tmp/escuela.dat");
  std::strcpy(TituloAtencion, "Attention");
  std::strcpy(TextoMensaje, "texto");
  IntervaloRespaldo = 55.0;
  ConfCeldas[VistaProf].AnchoCelda = 3;
  // Static, so that the address stored in CuentaBusqueda stays valid after this function returns.
  static int cuenta = 4;
  CuentaBusqueda = &cuenta;
}

// EXPECT is used throughout so that one run lists every global that did not come back, each named
// by its field in the failure message.
void Compara(const Foto& a, const Foto& b) {
  EXPECT_EQ(a.numLineas, b.numLineas);
  EXPECT_EQ(a.capProfes, b.capProfes);
  EXPECT_EQ(a.numDias, b.numDias);
  EXPECT_EQ(a.mediasHoras, b.mediasHoras);
  EXPECT_EQ(a.ultimaSesion, b.ultimaSesion);
  EXPECT_EQ(a.documentoCargado, b.documentoCargado);
  EXPECT_EQ(a.solucionModificada, b.solucionModificada);
  EXPECT_EQ(a.clavesPendientes, b.clavesPendientes);
  EXPECT_EQ(a.hayErrores, b.hayErrores);
  EXPECT_EQ(a.lineaAsig, b.lineaAsig);
  EXPECT_EQ(a.sesionCelda, b.sesionCelda);
  EXPECT_EQ(a.celdaSesion, b.celdaSesion);
  EXPECT_EQ(a.celdaTextoLibre, b.celdaTextoLibre);
  EXPECT_EQ(a.datosModificados, b.datosModificados);
  EXPECT_EQ(a.conexionRedistribuida, b.conexionRedistribuida);
  EXPECT_EQ(a.filaProf, b.filaProf);
  EXPECT_EQ(a.erroresEnAsig, b.erroresEnAsig);
  EXPECT_EQ(a.contadorPiezas, b.contadorPiezas);
  EXPECT_EQ(a.miembrosConexion, b.miembrosConexion);
  EXPECT_EQ(a.lineasNivelCero, b.lineasNivelCero);
  EXPECT_EQ(a.rotacion, b.rotacion);
  EXPECT_EQ(a.numCombinaciones, b.numCombinaciones);
  EXPECT_EQ(a.totalCombinacion, b.totalCombinacion);
  EXPECT_EQ(a.desplazada0, b.desplazada0);
  EXPECT_EQ(a.ordenAsig, b.ordenAsig);
  EXPECT_EQ(a.horasClaseProfesor, b.horasClaseProfesor);
  EXPECT_EQ(a.potencia, b.potencia);
  EXPECT_EQ(a.estadoGenerar, b.estadoGenerar);
  EXPECT_EQ(a.modoGenerar, b.modoGenerar);
  EXPECT_EQ(a.cacheProf, b.cacheProf);
  EXPECT_EQ(a.dialogoAbierto, b.dialogoAbierto);
  EXPECT_EQ(a.generacionTerminada, b.generacionTerminada);
  EXPECT_EQ(a.anilloEncontrado, b.anilloEncontrado);
  EXPECT_EQ(a.filasError, b.filasError);
  EXPECT_EQ(a.incidencias, b.incidencias);
  EXPECT_EQ(a.etiquetas, b.etiquetas);
  EXPECT_EQ(a.archivoRespaldo, b.archivoRespaldo);
  EXPECT_EQ(a.archivoDatos, b.archivoDatos);
  EXPECT_EQ(a.historia, b.historia);
  EXPECT_EQ(a.tituloAtencion, b.tituloAtencion);
  EXPECT_EQ(a.textoMensaje, b.textoMensaje);
  EXPECT_EQ(a.intervaloRespaldo, b.intervaloRespaldo);
  EXPECT_EQ(a.anchoCelda, b.anchoCelda);
  EXPECT_EQ(a.cuentaBusqueda, b.cuentaBusqueda);
}

TEST(ReiniciarPrograma, EveryKindOfGlobalComesBackToItsStartValue) {
  // The first reset gives a known starting point whatever earlier tests in the same process left
  // in the globals; the snapshot must come after it.
  ASSERT_EQ(ReiniciarPrograma(), 1);
  const Foto inicio = Foto::Toma();
  CambiaTodo();
  ASSERT_EQ(ReiniciarPrograma(), 1);
  // Snapshots of two resets are compared, one before and one after the changes. Equality alone
  // cannot tell a right start value from one that is wrong both times, hence the literal checks
  // that follow.
  Compara(Foto::Toma(), inicio);

  // The start values themselves, where a wrong one would go unnoticed.
  EXPECT_EQ(inicio.numLineas, 0);
  EXPECT_EQ(inicio.capProfes, CAP_PROFES);
  EXPECT_EQ(inicio.clavesPendientes, 1);
  EXPECT_EQ(inicio.desplazada0, -1) << "an empty displaced list, not ring 0";
  EXPECT_EQ(inicio.conexionRedistribuida, SIN_VALOR);
  EXPECT_FALSE(inicio.ordenAsig);
  EXPECT_EQ(inicio.potencia, PARAMETROS_INICIALES.Potencia);
  // A cache left empty would show as -2 here, and one still holding the changed values as 77.
  EXPECT_EQ(inicio.cacheProf, -1) << "the per-teacher caches sized and cleared";
  EXPECT_TRUE(inicio.archivoDatos.empty());
  EXPECT_EQ(inicio.archivoRespaldo, "RESPALDO");
  EXPECT_EQ(inicio.tituloAtencion, "Atenci\xF3n");
  // Foto keeps only the first element, so the size is read from Motor itself, after the second
  // reset. CapProfes is back from 10 by then, and the cache must match it.
  EXPECT_EQ(static_cast<int>(Motor.HorasClaseProfCache.size()), CapProfes);

  // The fixed seed is gone: clock seeding again.
  IniciarAzar();
  // CambiaTodo fixed the seed at 99. Had that survived the reset, IniciarAzar would have kept
  // using it, so the call has to come before this check.
  EXPECT_NE(SemillaAzar(), 99u);
}

// The test above expects the program's own in-memory incidents to be emptied; here the destination
// is one installed by the caller, which the reset must neither replace nor empty.
TEST(ReiniciarPrograma, InstalledSeamsAreLeftAsTheyAre) {
  IncidenciasEnMemoria propias;
  propias.anadir({1, "de la prueba"});
  // Declared after propias, so it is destroyed first, while the object it points to still exists.
  Instalada<DestinoIncidencias> instalada(CosturaIncidencias(), &propias);
  ASSERT_EQ(ReiniciarPrograma(), 1);
  // Addresses are compared, because an equal copy would not prove that the installed destination
  // is still in place.
  EXPECT_EQ(&Incidencias(), &propias);
  EXPECT_EQ(propias.filas.size(), 1u);
}

}  // namespace
}  // namespace zel
