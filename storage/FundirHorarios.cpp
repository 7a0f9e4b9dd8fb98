// Merging two documents: the header check, the merged day and the merge.

#include "storage/FundirHorarios.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/SafeFormat.h"
#include "storage/ArchivoDocumento.h"
#include "storage/Documento.h"
#include "storage/DocumentoOcupacion.h"
#include "storage/DocumentoTablas.h"
#include "storage/FormatoDocumento.h"
#include "storage/FusionRegistros.h"
#include "storage/MensajesAlmacen.h"
#include "storage/PlanDocumento.h"

namespace zel {

namespace {

using lectura::Fallo;
using namespace formato;
using fusion::Documento;

void MostrarImposibleAbrir(const std::string& motivo) {
  almacen::Error(almacen::Texto("SImposibleAbrir", "Imposible abrir archivo.") + "\n" + motivo);
}

void MostrarIncompatible() {
  almacen::Error(almacen::Texto("SArchivNoComp", "Archivo incompatible."));
}

// Reads the file whole; what cannot be a document (not a file, larger than
// any document) is refused with its reason before it is read.
bool Cargar(const std::string& ruta, std::vector<uint8_t>& datos) {
  std::string motivo;
  if (CargarArchivoDocumento(ruta, datos, motivo)) return true;
  MostrarImposibleAbrir(motivo);
  return false;
}

// The merge reads versions 'M' and later only: the records it matches by
// text carry every field it needs from that version on.
bool VersionFusionable(const lectura::Cabecera& cabecera) {
  return static_cast<unsigned char>(cabecera.letra) >= 'M';
}

// Reads and plans one document whole; a message and false when refused.
bool Preparar(const std::string& ruta, int numero, Documento& doc) {
  if (!Cargar(ruta, doc.datos)) return false;
  lectura::Cabecera firma;
  if (lectura::LeerFirma(doc.datos, firma) != Fallo::Ninguno || !VersionFusionable(firma)) {
    MostrarIncompatible();
    return false;
  }
  const Fallo fallo = lectura::PlanificarDocumento(doc.datos, doc.plan);
  if (fallo == Fallo::NoCabe) {
    almacen::Error(almacen::Texto("SArchivNoCabe", "Este archivo no cabe en la memoria."));
    return false;
  }
  if (fallo != Fallo::Ninguno) {
    if (fallo == Fallo::Incompatible) {
      MostrarIncompatible();
    } else {
      almacen::Error(almacen::Texto("SArchivDanado",
                                    "El archivo est\xE1 da\xF1"
                                    "ado o incompleto; no se ha le\xED"
                                    "do.") +
                     "\n" + ruta);
    }
    return false;
  }
  // A first document without sessions has no timetable to merge into.
  if (numero == 1 && doc.plan.cabecera.numeros[lectura::kUltimaSesion] == 0) {
    MostrarIncompatible();
    return false;
  }
  doc.numero = numero;
  doc.ruta = ruta;
  doc.dias = doc.plan.cabecera.numeros[lectura::kNumDias];
  doc.horas = doc.plan.cabecera.numeros[lectura::kNumHoras];
  return true;
}

// Empties the model and leaves it unloaded and unnamed, so that nothing
// half-merged can be taken for a document and saved over one.
void DejarVacio() {
  InicializaDatos();
  BorraSesiones(1);
  DocumentoEnCurso.Vaciado(UnirRuta(DirDatos, "anonimo.dat"));
}

// The merged week: days and hours of both documents, then the cuts of both
// in the order they come, sorted, without duplicates or cuts at or past the
// end of the day.
void FijarSemana(const Documento& d1, const Documento& d2, const DiaCombinado& dia) {
  NumDias = std::min(std::max(d1.dias, d2.dias), 7);
  NumHoras = std::min(dia.final, 20);
  std::vector<int> cortes;
  for (const Documento* d : {&d1, &d2})
    for (int k = 0; k < 6; ++k) {
      const int corte = d->plan.cabecera.numeros[lectura::kCorte1 + k];
      if (corte > 0) cortes.push_back(d->comienzo + corte - 1);
    }
  std::sort(cortes.begin(), cortes.end());
  cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
  cortes.erase(std::remove_if(cortes.begin(), cortes.end(), [](int c) { return c >= NumHoras; }),
               cortes.end());
  int32_t* const destino[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  for (int k = 0; k < 6; ++k) *destino[k] = k < static_cast<int>(cortes.size()) ? cortes[k] : 0;
  CalculaTramos();
}

void FundirOpciones(const Documento& doc) {
  const int32_t* n = doc.plan.cabecera.numeros;
  using namespace lectura;
  MaxHDiaDefecto = std::max(MaxHDiaDefecto, n[kMaxHDiaDefecto]);
  MinHDiaDefecto =
      doc.numero == 1 ? n[kMinHDiaDefecto] : std::min(MinHDiaDefecto, n[kMinHDiaDefecto]);
  NoNuevosNombres = n[kNoNuevosNombres];
  int32_t* const opciones[] = {&MediasHoras,   &SesionesEnMitadHora, &UsarVistaPrGrAs,
                               &UsarProfIndet, &UsarAulaIndet,       &UsarConexFlex,
                               &UsarMacrosPref};
  for (int k = 0; k < 7; ++k)
    if (n[kMediasHoras + k] > 0) *opciones[k] = n[kMediasHoras + k];
}

}  // namespace

int LeerCabeceraHorario(const std::string& ruta, int& horas) {
  std::vector<uint8_t> datos;
  if (!Cargar(ruta, datos)) return 0;
  lectura::Cabecera cabecera;
  if (lectura::LeerCabecera(datos, cabecera) != Fallo::Ninguno || !VersionFusionable(cabecera)) {
    MostrarIncompatible();
    return 0;
  }
  horas = cabecera.numeros[lectura::kNumHoras];
  return 1;
}

DiaCombinado CalculaDiaCombinado(int comienzo1, int horas1, int comienzo2, int horas2) {
  DiaCombinado dia{comienzo1, comienzo1 + horas1};
  if (comienzo1 <= 0) dia = {comienzo2, comienzo2 + horas2};
  if (comienzo2 > 0 && comienzo2 < dia.comienzo) dia.comienzo = comienzo2;
  if (comienzo2 > 0) dia.final = std::max(dia.final, comienzo2 + horas2);
  dia.final -= 1;
  return dia;
}

int FundirHorarios(const std::string& ruta1, int comienzo1, const std::string& ruta2, int comienzo2,
                   int* sinColocar) {
  if (sinColocar != nullptr) *sinColocar = 0;
  Documento d1, d2;
  const bool bien1 = Preparar(ruta1, 1, d1);
  const bool bien2 = bien1 && Preparar(ruta2, 2, d2);
  if (!bien1 || !bien2 || comienzo1 <= 0 || comienzo2 <= 0) return 0;
  d1.comienzo = comienzo1;
  d2.comienzo = comienzo2;
  const DiaCombinado dia = CalculaDiaCombinado(comienzo1, d1.horas, comienzo2, d2.horas);
  // The hour ranges intersect: identical lines of the second are left out.
  const bool solapan = comienzo2 < comienzo1 + d1.horas && comienzo1 < comienzo2 + d2.horas;

  almacen::EmpiezaTrabajo(ruta1);
  HayErrores = 0;
  InicializaDatos();
  BorraSesiones(1);
  UltimaSesion = 0;
  MediasHoras = SesionesEnMitadHora = UsarVistaPrGrAs = UsarProfIndet = UsarAulaIndet = 0;
  UsarConexFlex = UsarMacrosPref = 0;
  MaxHDiaDefecto = 0;
  FijarSemana(d1, d2, dia);
  fusion::Correspondencias corresp;
  bool bien = true;
  // Both headers' options first: the matrices are laid out for the final
  // week, half hours included.
  FundirOpciones(d1);
  FundirOpciones(d2);
  for (Documento* doc : {&d1, &d2})
    if (bien) bien = fusion::FundirDocumento(*doc, solapan, corresp);
  if (!bien) {
    almacen::TerminaTrabajo();
    almacen::Error(almacen::Texto("SArchivNoCabe", "Este archivo no cabe en la memoria."));
    DejarVacio();
    return 0;
  }
  // A damaged second document's grid codes are merged as the reader would
  // read them, so that a save and a reopen give the merged model back.
  formato::LimpiaCuadriculas(Grupos, NumGrupos, false);
  formato::LimpiaCuadriculas(Profes, NumProfes, false);
  formato::LimpiaCuadriculas(Aulas, NumAulas, true);
  UltimaSesion -= 1;
  ClavesPendientes = 1;
  if (AsignaClav() == 0) {
    almacen::TerminaTrabajo();
    DejarVacio();
    return 0;
  }
  const int fuera = ReconstruirOcupacion();
  almacen::TerminaTrabajo();  // after the placement, which moves the progress meter
  if (sinColocar != nullptr) *sinColocar = fuera;
  if (fuera > 0) {
    const char* const espanol =
        "%d sesiones guardadas chocaban con otras o ca\xED"
        "an fuera de la semana: "
        "han quedado sin colocar.";
    almacen::Aviso(safeFormat(almacen::Texto("SSesionesNoRecolocadas", espanol), espanol, fuera));
  }
  return 1;
}

}  // namespace zel
