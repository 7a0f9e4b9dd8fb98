/*
 * Moves one shared record between document states, some transitions setting the flags themselves
 * and others calling a narrower transition and then adding what differs.
 */
#include "model/EstadoDocumento.h"

namespace zel {

EstadoDocumento DocumentoEnCurso;

void EstadoDocumento::Abierto(const std::string& ruta, bool conSolucion) {
  ArchivoDatos = ruta;
  Cargado(conSolucion);
}

void EstadoDocumento::Cargado(bool conSolucion) {
  DocumentoCargado = 1;
  HaySolucion = conSolucion ? 1 : 0;
  ArchivoModificado = SolucionModificada = 0;
}

// Nuevo passes through Cargado, which clears both modified marks, so they can only be raised after
// it; raised earlier they would be lost.
void EstadoDocumento::NuevoSinGuardar(const std::string& ruta) {
  Nombrado(ruta);
  Nuevo();
  ArchivoModificado = SolucionModificada = 1;
}

void EstadoDocumento::Guardado() { ArchivoModificado = SolucionModificada = 0; }

void EstadoDocumento::GuardadoComo(const std::string& ruta) {
  ArchivoDatos = ruta;
  Guardado();
}

void EstadoDocumento::SolucionLeida() {
  HaySolucion = 1;
  SolucionModificada = 0;
}

void EstadoDocumento::SolucionGenerada() { HaySolucion = SolucionModificada = 1; }

// Unlike Descargado, this leaves both modified marks alone.
void EstadoDocumento::Vaciado(const std::string& ruta) {
  DocumentoCargado = HaySolucion = 0;
  ArchivoDatos = ruta;
}

void EstadoDocumento::Descargado() {
  DocumentoCargado = HaySolucion = 0;
  ArchivoModificado = SolucionModificada = 0;
}

void EstadoDocumento::Cerrado() {
  ArchivoDatos.clear();
  Descargado();
}

void EstadoDocumento::SinCambios() { ArchivoModificado = SolucionModificada = 0; }

}  // namespace zel
