// Filling the model from a document of the early versions ('2' to 'G').

#include "storage/LecturaAntigua.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/Carpetas.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "storage/BytesLE.h"
#include "storage/Configuracion.h"
#include "storage/DocumentoTablas.h"
#include "storage/Historia.h"
#include "storage/LecturaAntiguaFormato.h"
#include "storage/MensajesAlmacen.h"

namespace zel {

namespace {

using antiguo::PlanAntiguo;
using formato::ClaseEntidad;
using lectura::Fallo;

// Loads and plans the file; a refusal is shown.
bool Planificar(const std::string& ruta, std::vector<uint8_t>& datos, PlanAntiguo& plan) {
  // CargarArchivoAntiguo shows its own message when the file cannot be loaded, so that path
  // returns at once; only the plan's outcome is reported here.
  if (!antiguo::CargarArchivoAntiguo(ruta, datos)) return false;
  const Fallo fallo = antiguo::PlanificarAntiguo(datos, plan);
  lectura::MostrarFallo(fallo, ruta);
  return fallo == Fallo::Ninguno;
}

// The records of a block lie end to end at a fixed size: record 2 of a block of 144-byte entities
// starts 288 bytes after inicio[bloque]. The index is not checked here, so it must stay below the
// count that PlanificarAntiguo measured against the file.
const uint8_t* Registro(const std::vector<uint8_t>& datos, const PlanAntiguo& plan, int bloque,
                        int indice, int tam) {
  return &datos[plan.inicio[bloque] + static_cast<size_t>(indice) * tam];
}

void AplicarCabecera(const PlanAntiguo& plan) {
  using namespace antiguo;
  const int32_t* n = plan.cabecera.numeros;
  NumDias = n[kDias];
  NumHoras = n[kHoras];
  // One number carries two cuts, the first in the remainder and the second in the quotient by 21:
  // 68 gives Corte1 = 5 and Corte5 = 3. ComprobarNumeros has already refused results outside 0 to
  // 20.
  Corte1 = n[kCortes15] % 21;
  Corte5 = n[kCortes15] / 21;
  Corte2 = n[kCortes26] % 21;
  Corte6 = n[kCortes26] / 21;
  Corte3 = n[kCorte3];
  Corte4 = n[kCorte4];
  MaxHDiaDefecto = n[kMaxHDia];
  MinHDiaDefecto = n[kMinHDia];
  NumNomAsig = n[kNomAsig];
  NumGrupos = n[kGrupos];
  NumProfes = n[kProfes];
  NumAulas = n[kAulas];
  NumLineas = n[kLineas];
  MediasHoras = n[kMedias];
  // ComprobarNumeros leaves this number unchecked in versions without the block, so 0 takes its
  // place instead of an unverified loop limit.
  NumAsigProf = plan.disposicion.asigProf ? n[kAsigProf] : 0;
  // Options that came after these versions.
  UsarVistaPrGrAs = UsarProfIndet = UsarAulaIndet = UsarConexFlex = UsarMacrosPref = 0;
  NoNuevosNombres = 0;
  CalculaTramos();
}

void LeerNombres(const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  const antiguo::DisposicionAntigua& d = plan.disposicion;
  for (int i = 0; i < NumNomAsig; ++i)
    antiguo::DecodificaNomAsigAntigua(Registro(datos, plan, antiguo::kBloqueNombres, i, d.nomAsig),
                                      d, i, NomAsignaturas[i]);
}

// Groups, teachers and rooms are read alike: a block of records followed by the block of their
// grids, hence bloque + 1. A record must be decoded before its grid, because the decoder resets
// the whole entity, Cuadricula included.
void LeerEntidades(const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  const antiguo::DisposicionAntigua& d = plan.disposicion;
  const struct {
    int bloque;
    HorarioEntidad* entidades;
    int cuenta;
    ClaseEntidad clase;
  } tipos[] = {{antiguo::kBloqueGrupos, Grupos, NumGrupos, ClaseEntidad::Grupo},
               {antiguo::kBloqueProfes, Profes, NumProfes, ClaseEntidad::Profesor},
               {antiguo::kBloqueAulas, Aulas, NumAulas, ClaseEntidad::Aula}};
  for (const auto& t : tipos) {
    for (int i = 0; i < t.cuenta; ++i)
      antiguo::DecodificaEntidadAntigua(Registro(datos, plan, t.bloque, i, d.entidad), d, t.clase,
                                        i, t.entidades[i]);
    const int celdasOcupacion = CeldasOcupacion(t.entidades);
    for (int i = 0; i < t.cuenta; ++i) {
      HorarioEntidad& e = t.entidades[i];
      // Teachers of version '2' take the header's daily limits in place of those decoded from the
      // record, so AplicarCabecera must have run before.
      if (t.clase == ClaseEntidad::Profesor && d.letra == '2') {
        e.MAXHDIA = MaxHDiaDefecto;
        e.MINHDIA = MinHDiaDefecto;
      }
      // The decoder preserves the Ocupacion pointer, which may be null; where there is a buffer
      // its cells start at -1.
      if (e.Ocupacion != nullptr) std::fill_n(e.Ocupacion, celdasOcupacion, -1);
      antiguo::DecodificaRejillaAntigua(Registro(datos, plan, t.bloque + 1, i, plan.bytesRejilla),
                                        plan, e.Cuadricula);
    }
    formato::LimpiaCuadriculas(t.entidades, t.cuenta, t.clase == ClaseEntidad::Aula);
    // The model is the master copy: a departments table that refused a row
    // has been reported and is filled again at the next read.
    if (t.clase == ClaseEntidad::Profesor) static_cast<void>(AnadirDepartamentosDeProfesores());
  }
  // AplicarCabecera set UsarMacrosPref to 0; a single preference code in any of the three tables
  // turns it on.
  for (HorarioEntidad* entidades : {Grupos, Profes, Aulas})
    for (int i = 0; i < CuentaEntidades(entidades); ++i)
      if (entidades[i].CodigoPref[0] != '\0') UsarMacrosPref = 1;
}

// Version '9' wrote the day of a preference entry as a digit; later versions
// use the letters 16 code points further on ('1' is 'A').
void DiasDePreferenciaEnLetras(char* codigo) {
  // The code is ten entries of four characters with the day first, so offsets 0, 4 and so on up to
  // 36 are examined. A '3' becomes 'C'; terminators and other characters fall outside '1' to '9'
  // and stay as they are.
  for (int k = 0; k < 10; ++k) {
    char& dia = codigo[4 * k];
    if (dia >= '1' && dia <= '9') dia = static_cast<char>(dia + 16);
  }
}

// BuscaEntidad does not receive the number of entities as an argument: the global CuentaBusqueda
// points to it during the call and returns to null afterwards, so two searches must not overlap.
int Buscar(const HorarioEntidad* entidades, int* cuenta, const char* texto) {
  CuentaBusqueda = cuenta;
  const int indice = BuscaEntidad(entidades, texto, -1);
  CuentaBusqueda = nullptr;
  return indice;
}

// Turns the abbreviations of each line into indices, which is why subjects, groups, teachers and
// rooms have to be loaded first.
void LeerLineas(const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  const antiguo::DisposicionAntigua& d = plan.disposicion;
  for (int i = 0; i < NumLineas; ++i) {
    LineaAsig& l = Lineas[i];
    antiguo::DecodificaLineaAntigua(Registro(datos, plan, antiguo::kBloqueLineas, i, d.linea), d, i,
                                    l);
    // A blank line stays the empty record that a save and a reopen make of it.
    if (l.ASIG[0] == '\0') {
      formato::VaciaLinea(l);
      // Leaving here also keeps a blank line from being looked up or raising the Usar flags below.
      continue;
    }
    if (d.letra == '9') DiasDePreferenciaEnLetras(l.CodigoPref);
    l.IdAsig = BuscaNomAsig(l.ASIG, -1);
    l.IdGrupo = Buscar(Grupos, &NumGrupos, l.GRUP);
    l.IdProf = Buscar(Profes, &NumProfes, l.PROF);
    l.IdAula = Buscar(Aulas, &NumAulas, l.AULA0);
    if (l.IdAula == INDETERMINADO) UsarAulaIndet = 1;
    if (l.IdProf == INDETERMINADO) UsarProfIndet = 1;
    if (l.NCONFLEX < INDETERMINADO) UsarConexFlex = 1;
  }
  // This can only switch half hours on; a 1 from the header stays even when no line needs it.
  if (UsaMediasHoras() != 0) MediasHoras = 1;
}

void VaciaAsigProf(RegAsigProf& r) {
  std::memset(&r, 0, sizeof r);
  // Index 0 is a real subject or teacher, so zeroed ids would point to the first one; SIN_VALOR
  // marks them as unset.
  r.ID = r.IdAsig = SIN_VALOR;
  std::fill(std::begin(r.IdsProf), std::end(r.IdsProf), SIN_VALOR);
}

void LeerAsigProfs(const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  antiguo::AsigProfAntigua leida;
  for (int i = 0; i < NumAsigProf; ++i) {
    RegAsigProf& r = AsigProfs[i];
    antiguo::DecodificaAsigProfAntigua(
        Registro(datos, plan, antiguo::kBloqueAsigProfs, i, antiguo::TAM_ASIG_PROF_ANTIGUA), leida);
    VaciaAsigProf(r);
    const int asig = BuscaNomAsig(leida.asig, -1);
    // A subject that is not found leaves ASIG empty and IdAsig at SIN_VALOR, but the row is kept
    // with its level, course and teachers.
    if (asig >= 0 && asig < NumNomAsig) {
      CopiaTexto(r.ASIG, NomAsignaturas[asig].ABREV);
      r.IdAsig = NomAsignaturas[asig].ID;
    }
    r.ID = i;
    CopiaTexto(r.NIVEL, leida.nivel);
    CopiaTexto(r.CURSO, leida.curso);
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      if (leida.profes[k][0] == '\0') continue;
      const int prof = Buscar(Profes, &NumProfes, leida.profes[k]);
      // An unknown teacher leaves slot k empty. The later ones are not moved up, so PR, IdsProf
      // and NGR stay aligned by slot.
      if (prof < 0 || prof >= NumProfes) continue;
      CopiaTexto(r.PR[k], Profes[prof].ABREV);
      r.IdsProf[k] = Profes[prof].ID;
      // The uses of the old file are not kept: no placement came with it,
      // and they are counted from the sessions once a solution is read.
      r.NGR[k] = leida.grupos[k];
    }
  }
}

void LeerComentariosYColores(const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  const antiguo::DisposicionAntigua& d = plan.disposicion;
  if (d.comentarios) {
    std::memcpy(ComentariosDatos, &datos[plan.inicio[antiguo::kBloqueComentarios]],
                TAM_COMENTARIOS);
    // The block may be full of text with no terminator, so the last byte is given up for one.
    ComentariosDatos[TAM_COMENTARIOS - 1] = '\0';
  }
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    Conexion& con = Conexiones[c];
    if (d.colores) {
      const uint8_t* p =
          Registro(datos, plan, antiguo::kBloqueColores, c, antiguo::TAM_COLOR_CONEXION);
      // The colours start at byte 4 of the record; its first four bytes are not used, since the
      // position c already identifies the connection.
      con.COLORFONDO = bytes::Toma32(p + 4);
      con.ESTILOFOND = bytes::Toma32(p + 8);
      con.COLORFUENT = bytes::Toma32(p + 12);
    }
    // Colours are all that these files give a connection: what it held is released and its type
    // and size go to zero, in versions without colours too.
    LiberaConexion(con);
    con.TipoConexion = con.Filas = con.Columnas = 0;
  }
}

template <size_t N>
void OemAAnsi(char (&campo)[N]) {
  cp1252::copyToField(campo, N, cp1252::fromOem850(cp1252::fieldText(campo, N)));
}

// The texts of the oldest versions are in the OEM code page. The
// teacher-subject lines copied their abbreviations from the subjects and
// teachers, so they take them again once those are converted.
void ConvertirTextosOem() {
  // This has to come first, because the loop copies the already converted abbreviations by index.
  ConvertirOemAnsi();
  for (int i = 0; i < NumAsigProf; ++i) {
    RegAsigProf& r = AsigProfs[i];
    if (r.IdAsig >= 0 && r.IdAsig < NumNomAsig) CopiaTexto(r.ASIG, NomAsignaturas[r.IdAsig].ABREV);
    // NIVEL and CURSO were taken straight from the old record and have no master copy, so they are
    // converted in place.
    OemAAnsi(r.NIVEL);
    OemAAnsi(r.CURSO);
    for (int k = 0; k < PROFES_POR_ASIG; ++k)
      if (r.IdsProf[k] >= 0 && r.IdsProf[k] < NumProfes)
        CopiaTexto(r.PR[k], Profes[r.IdsProf[k]].ABREV);
  }
}

// The order matters. The header sets the counts that the block readers loop over, and names and
// entities must be in place before the lines and teacher-subject lines search them. The OEM
// conversion waits until those searches are done, so that both sides of each comparison are still
// in the file's code page.
void Llenar(const std::string& ruta, const std::vector<uint8_t>& datos, const PlanAntiguo& plan) {
  std::memcpy(VersionArchivo, plan.cabecera.firma, sizeof VersionArchivo);
  VersionDatos = plan.cabecera.letra;
  AplicarCabecera(plan);
  almacen::EmpiezaTrabajo(ruta);
  LeerNombres(datos, plan);
  LeerEntidades(datos, plan);
  LeerLineas(datos, plan);
  LeerAsigProfs(datos, plan);
  LeerComentariosYColores(datos, plan);
  almacen::TerminaTrabajo();
  const char letra = plan.disposicion.letra;
  // Digits sort before letters, so this covers versions '2' to '9' as well as 'A'.
  if (letra < 'B') ConvertirTextosOem();
  // Entity records below version 'C' hold no order number, so they are numbered 10, 20, 30 in file
  // order.
  if (letra < 'C')
    for (HorarioEntidad* entidades : {Grupos, Profes, Aulas})
      for (int i = 0; i < CuentaEntidades(entidades); ++i) entidades[i].N = (i + 1) * 10;
  DocumentoEnCurso.Abierto(ruta, false);
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  ActualizarHistoria();
  serviciosShell().ActualizarTitulo();
  DirDatos = std::filesystem::path(ArchivoDatos).parent_path().string();
  serviciosShell().MarcarReorganizarAutomatico(ReorganizacionAutomatica != 0);
}

}  // namespace

int LeerDocumentoAntiguo(const std::string& ruta, PasoLecturaAntigua paso) {
  std::vector<uint8_t> datos;
  PlanAntiguo plan;
  // Both steps load and plan the file again, and nothing is carried over from Comprobar to Llenar.
  // A file that has become unreadable or damaged in between is thus refused before the model is
  // touched.
  if (!Planificar(ruta, datos, plan)) return 0;
  if (paso == PasoLecturaAntigua::Llenar) Llenar(ruta, datos, plan);
  return 1;
}

}  // namespace zel
