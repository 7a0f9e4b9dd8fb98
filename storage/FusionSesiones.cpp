// The merge of one document, continued: connections and their matrices,
// comments, sessions and free texts.

#include <algorithm>
#include <cstring>
#include <new>

#include "model/Claves.h"
#include "storage/DocumentoTablas.h"
#include "storage/FormatoDocumento.h"
#include "storage/FusionRegistros.h"

namespace zel::fusion {

namespace {

using namespace formato;

int NumeroSesiones(const Documento& doc) {
  return doc.plan.cabecera.numeros[lectura::kUltimaSesion] + 1;
}

const uint8_t* RegistroSesion(const Documento& doc, int i) {
  return &doc.datos[doc.plan.inicio[lectura::kBloqueSesiones] +
                    static_cast<size_t>(i) * TAM_SESION];
}

int CeldaFundida(const Documento& doc, int celda) {
  if (celda < 0 || doc.horas <= 0) return -1;
  const int dia = celda / (2 * doc.horas);
  const int k = celda % (2 * doc.horas) + 2 * (doc.comienzo - 1);
  if (dia >= NumDias || k >= 2 * NumHoras) return -1;
  return dia * 2 * NumHoras + k;
}

int Mapea(const std::vector<int>& tabla, int indice) {
  if (indice < 0 || indice >= INDETERMINADO) return indice;
  if (indice >= static_cast<int>(tabla.size()) || tabla[indice] < 0) return SIN_VALOR;
  return tabla[indice];
}

bool EsReal(const Sesion& s) { return s.Linea >= 0 && s.Linea < SIN_VALOR; }

// Which sessions of the document come into the model, and at which index:
// a session of a line left out goes with its line; a filler cell of a
// connection column stays while a real member of its ring does.
void PlanificarSesiones(const Documento& doc, const std::vector<Sesion>& sesiones,
                        Correspondencias& c) {
  const int n = static_cast<int>(sesiones.size());
  std::vector<char> entra(n, 0);
  for (int i = 0; i < n; ++i)
    entra[i] = EsReal(sesiones[i]) && Mapea(c.lineas, sesiones[i].Linea) != SIN_VALOR;
  c.sesiones.assign(n, -1);
  int siguiente = UltimaSesion;
  for (int i = 0; i < n; ++i) {
    bool conReal = entra[i] != 0;
    for (int j = sesiones[i].Siguiente, pasos = 0; !conReal && j != i && pasos < n; ++pasos) {
      if (j < 0 || j >= n) break;
      conReal = entra[j] != 0;
      j = sesiones[j].Siguiente;
    }
    if (conReal && (EsReal(sesiones[i]) ? entra[i] != 0 : true)) c.sesiones[i] = siguiente++;
  }
  static_cast<void>(doc);
}

std::vector<Sesion> LeerSesiones(const Documento& doc) {
  std::vector<Sesion> sesiones(NumeroSesiones(doc));
  for (int i = 0; i < static_cast<int>(sesiones.size()); ++i)
    DecodificaSesion(RegistroSesion(doc, i), sesiones[i]);
  return sesiones;
}

// The model index of the ring member after i that comes into the model.
int SiguienteQueEntra(const std::vector<Sesion>& sesiones, const Correspondencias& c, int i) {
  const int n = static_cast<int>(sesiones.size());
  int j = sesiones[i].Siguiente;
  for (int pasos = 0; pasos < n && j >= 0 && j < n; ++pasos, j = sesiones[j].Siguiente)
    if (c.sesiones[j] >= 0) return c.sesiones[j];
  return c.sesiones[i];
}

int NumeroConexionFundido(const Documento& doc, const Correspondencias& c, int numero) {
  if (numero <= 0 || numero >= NUM_CONEXIONES) return numero;
  if (doc.numero == 1) return numero;
  return c.nuevoNumero[numero] >= 0 ? c.nuevoNumero[numero] : SIN_VALOR;
}

// A cell of the document's matrix in the merged model: the line and the
// session it names mapped, the connection renumbered; a cell whose line
// has no slot is emptied.
void FundirCelda(const Documento& doc, const Correspondencias& c, int numero,
                 CeldaConexion& celda) {
  if (celda.Linea == SIN_VALOR) return;
  const int linea = Mapea(c.lineas, celda.Linea);
  if (linea == SIN_VALOR) {
    IniciaCeldaConexion(&celda);
    return;
  }
  celda.Linea = linea;
  celda.NumConexion = static_cast<int16_t>(numero);
  celda.Celda = CeldaFundida(doc, celda.Celda);
  celda.SesionPuesta = Mapea(c.sesiones, celda.SesionPuesta);
  if (celda.SesionPuesta == SIN_VALOR) celda.SesionPuesta = -1;
}

}  // namespace

// Each connection number the merged lines use takes the kind and the matrix
// of the document whose lines use it, under its merged number. The matrices
// are read exactly as the document reader reads them, so every block after
// them stays where it is.
bool FundirConexiones(const Documento& doc, Correspondencias& c) {
  PlanificarSesiones(doc, LeerSesiones(doc), c);
  const int columnasSemana = NumDias * NumHoras * (MediasHoras + 1);
  size_t pos = doc.plan.inicio[lectura::kBloqueMatrices];
  for (int k = 0; k < NUM_CONEXIONES; ++k) {
    Conexion leida;
    DecodificaConexion(&doc.datos[doc.plan.inicio[lectura::kBloqueConexiones] + k * TAM_CONEXION],
                       leida);
    const bool conMatriz = doc.plan.disposicion->matrices && leida.Filas > 0 && leida.Columnas > 0;
    const size_t bytesMatriz =
        conMatriz ? static_cast<size_t>(leida.Columnas + 1) * (leida.Filas + 1) * TAM_CELDA_CONEXION
                  : 0;
    const size_t inicioMatriz = pos;
    pos += bytesMatriz;
    const int numero = doc.numero == 1 ? (c.numeroUsado[k] != 0 ? k : -1) : c.nuevoNumero[k];
    if (numero <= 0 || numero >= NUM_CONEXIONES) continue;
    Conexion& destino = Conexiones[numero];
    if (destino.Matriz != nullptr) continue;  // no free number was left: the first keeps it
    destino.TipoConexion = leida.TipoConexion;
    if (!conMatriz) continue;
    const size_t celdas = static_cast<size_t>(leida.Filas + 1) * columnasSemana + 1;
    destino.Matriz = new (std::nothrow) CeldaConexion[celdas];
    if (destino.Matriz == nullptr) continue;  // the key build makes it again
    for (size_t m = 0; m < celdas; ++m) IniciaCeldaConexion(&destino.Matriz[m]);
    size_t p = inicioMatriz;
    for (int fila = 0; fila <= leida.Filas; ++fila)
      for (int col = 0; col <= leida.Columnas; ++col, p += TAM_CELDA_CONEXION) {
        if (col >= columnasSemana) continue;
        CeldaConexion& celda = destino.Matriz[static_cast<size_t>(fila) * columnasSemana + col];
        DecodificaCeldaConexion(&doc.datos[p], celda);
        FundirCelda(doc, c, numero, celda);
      }
    destino.Filas = leida.Filas;
    destino.Columnas = columnasSemana;
  }
  return true;
}

namespace {

// The first document's comments, then the second's after them, at most
// 1199 characters in all.
void FundirComentarios(const Documento& doc, int bloque, char* destino) {
  const char* origen = reinterpret_cast<const char*>(&doc.datos[doc.plan.inicio[bloque]]);
  const size_t tenidos = doc.numero == 1 ? 0 : std::strlen(destino);
  const size_t cabe = TAM_BLOQUE_COMENTARIOS - 1 - tenidos;
  const size_t largo = std::min(strnlen(origen, TAM_BLOQUE_COMENTARIOS), cabe);
  std::memcpy(destino + tenidos, origen, largo);
  destino[tenidos + largo] = '\0';
}

void FundirSesion(const Documento& doc, const std::vector<Sesion>& sesiones,
                  const Correspondencias& c, int i) {
  Sesion s = sesiones[i];
  s.Siguiente = SiguienteQueEntra(sesiones, c, i);
  s.Celda = CeldaFundida(doc, s.Celda);
  s.Marcas = static_cast<uint8_t>(s.Marcas & ~MARCA_BUSQUEDA);
  s.NCON = static_cast<int16_t>(NumeroConexionFundido(doc, c, s.NCON));
  s.NCONFLEX = static_cast<int16_t>(NumeroConexionFundido(doc, c, s.NCONFLEX));
  s.Linea = Mapea(c.lineas, s.Linea);
  s.Asig = Mapea(c.nomAsig, s.Asig);
  for (int32_t* grupo : {&s.Grupo, &s.GrupoReasig}) *grupo = Mapea(c.grupos, *grupo);
  for (int32_t* prof : {&s.Prof, &s.ProfReasig, &s.ProfElegido, &s.ProfElegidoGuardado})
    *prof = Mapea(c.profes, *prof);
  for (int32_t* aula : {&s.Aula, &s.AulaReasig, &s.AulaElegida, &s.AulaElegidaGuardada})
    *aula = Mapea(c.aulas, *aula);
  // The teacher-subject line follows its record; the placement records it
  // again for every session of an undetermined-teacher line.
  if (s.IndiceAsigProf >= 0 && s.IndiceAsigProf < static_cast<int>(c.asigProf.size()))
    s.IndiceAsigProf = c.asigProf[s.IndiceAsigProf] >= 0 ? c.asigProf[s.IndiceAsigProf] : SIN_VALOR;
  if (s.Duracion == 1) MediasHoras = 1;
  SesionesHorario[c.sesiones[i]] = s;
}

bool FundirTextosLibres(const Documento& doc, const Correspondencias& c) {
  const int cuenta = doc.plan.cabecera.numeros[lectura::kNumTextosLibres];
  for (int i = 0; i < cuenta; ++i) {
    TextoLibre t;
    DecodificaTextoLibre(&doc.datos[doc.plan.inicio[lectura::kBloqueTextosLibres] +
                                    static_cast<size_t>(i) * TAM_TEXTO_LIBRE],
                         t);
    if (t.Celda < 0) continue;
    t.Celda = static_cast<int16_t>(CeldaFundida(doc, t.Celda));
    if (t.Celda < 0) continue;  // outside the merged day: nothing to show it on
    if (NumTextosLibres >= CapTextosLibres) return false;
    t.Prof = Mapea(c.profes, t.Prof);
    t.Grupo = Mapea(c.grupos, t.Grupo);
    t.Aula = Mapea(c.aulas, t.Aula);
    TextosLibres[NumTextosLibres++] = t;
  }
  static_cast<void>(AnadirTextosCeldaDeTextosLibres());  // reported by the table itself
  return true;
}

}  // namespace

bool FundirSesionesYTextos(const Documento& doc, Correspondencias& c) {
  FundirComentarios(doc, lectura::kBloqueComentariosDatos, ComentariosDatos);
  const std::vector<Sesion> sesiones = LeerSesiones(doc);
  int entran = 0;
  for (int indice : c.sesiones) entran += indice >= 0 ? 1 : 0;
  if (UltimaSesion + entran > CapSesiones) return false;
  for (int i = 0; i < static_cast<int>(sesiones.size()); ++i)
    if (c.sesiones[i] >= 0) FundirSesion(doc, sesiones, c, i);
  UltimaSesion += entran;
  FundirComentarios(doc, lectura::kBloqueComentariosSolucion, ComentariosSolucion);
  return FundirTextosLibres(doc, c);
}

}  // namespace zel::fusion
