// The import of the group organiser: the master tables, then one assignment
// line per subject of each group type (TIPGRUP) for every group of that
// type, with the weekly hours of the subject in the group's course
// (ASIGCURT) and the number of the group type's connection (CONEX).

#include <map>
#include <set>
#include <tuple>

#include "interchange/Importar.h"
#include "interchange/ImportarComun.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/MensajesAlmacen.h"

namespace zel {
namespace {

using importar::Destino;
using importar::Fuente;
using importar::Lectura;

// Subjects of one group type: fields ASIG1 .. ASIG20 with CON1 .. and DIV1 ..
constexpr int MATERIAS_TIPO = 20;
// Connection numbers run from 1 to 999.
constexpr int MAX_CONEXIONES = 999;
constexpr std::size_t MAX_SESIONES = 14;

std::string CampoN(const char* prefijo, int n) { return prefijo + std::to_string(n); }

// The session pattern of a subject of `horas` hours a week: one one-hour
// session a day when the week has days enough, else two-hour sessions and
// one of an hour for an odd count; a half hour ends the pattern.
std::string SesionesCurriculo(double horas) {
  const int enteras = horas > 0 ? static_cast<int>(horas) : 0;
  std::string sesiones;
  if (NumDias >= horas) {
    sesiones.assign(std::min<std::size_t>(enteras, MAX_SESIONES), '1');
  } else {
    sesiones.assign(std::min<std::size_t>(enteras / 2, MAX_SESIONES), '2');
    if (enteras % 2 != 0) sesiones += '1';
  }
  if (horas - enteras >= 0.5) sesiones += cp1252::kHalf;
  return sesiones;
}

class ImportacionGrupos {
 public:
  ImportacionGrupos()
      : tipos_(CarpetaTemporal(), "TIPGRUP.DBF", "TIPGRUP"),
        conexiones_(CarpetaTemporal(), "CONEX.DBF", "CONEX"),
        curriculos_(CarpetaTemporal(), "ASIGCURT.DBF", "ASIGCURT") {}

  bool HayTipos() const { return tipos_.Existe(); }

  // Opens and checks the three tables; the group organiser needs all of them.
  std::string Comprobar(Fuente& grupos) {
    std::string fallo = tipos_.AbrirConCampos(CamposTipos());
    if (fallo.empty()) fallo = conexiones_.Abrir({{"TNCCON"}, {"NCON"}});
    if (fallo.empty())
      fallo = curriculos_.Abrir({{"NIVEL"}, {"CURSO"}, {"ASIG"}, {"HORAS", Lectura::Numero}});
    // The groups are read here too: the types without groups give no lines.
    if (fallo.empty() && !grupos.Existe()) fallo = grupos.Abrir({});  // names the missing table
    return fallo;
  }

  bool Importar(Fuente& grupos) {
    if (!NumerarConexiones()) return false;
    LeerCurriculos();
    Destino destino("asig.dbf");
    if (!destino.Abrir()) return false;
    for (tipos_.Tabla().first(); !tipos_.Tabla().eof(); tipos_.Tabla().next()) {
      const std::string tncg = tipos_.Texto("TNCG");
      dbf::Cursor& g = grupos.Tabla();
      for (g.first(); !g.eof(); g.next()) {
        const std::string clave = grupos.Texto("TURNO") + grupos.Texto("NIVEL") +
                                  grupos.Texto("CURSO") + grupos.Texto("GRUPO");
        if (clave == tncg && !LineasDelGrupo(grupos, tncg, destino)) return false;
      }
    }
    return destino.Bien();
  }

 private:
  static std::vector<std::string> CamposTipos() {
    std::vector<std::string> campos{"TNCG", "TNC"};
    for (int n = 1; n <= MATERIAS_TIPO; ++n)
      for (const char* prefijo : {"ASIG", "CON", "DIV"}) campos.push_back(CampoN(prefijo, n));
    return campos;
  }

  // Numbers the connections in the order of TNCCON, the key "@" taking the
  // number of the one before it; past 999 the rest keep theirs. The numbers
  // are written back into CONEX and kept for the lines.
  bool NumerarConexiones() {
    dbf::Cursor& conex = conexiones_.Tabla();
    if (const dbf::Status orden = conex.setIndex("TNCCON"); !orden)
      return almacen::FalloEscrituraTabla(conexiones_.Nombre(), orden.message);
    int c = 0;
    for (conex.first(); !conex.eof(); conex.next()) {
      if (conexiones_.Texto("TNCCON") != "@") ++c;
      if (c > MAX_CONEXIONES) break;
      if (!conex.edit() || !conex.setFieldInt("NCON", c) || !conex.post()) {
        almacen::FalloEscrituraTabla(conexiones_.Nombre(), conex.lastError());
        return false;
      }
    }
    for (conex.first(); !conex.eof(); conex.next())
      numeros_.emplace(conexiones_.Texto("TNCCON"), conexiones_.Texto("NCON"));
    return true;
  }

  // The first record of each level, course and subject.
  void LeerCurriculos() {
    dbf::Cursor& t = curriculos_.Tabla();
    for (t.first(); !t.eof(); t.next())
      horas_.emplace(std::make_tuple(curriculos_.Texto("NIVEL"), curriculos_.Texto("CURSO"),
                                     curriculos_.Texto("ASIG")),
                     curriculos_.Numero("HORAS"));
  }

  bool LineasDelGrupo(Fuente& grupos, const std::string& tncg, Destino& destino) {
    const std::string tnc = tipos_.Texto("TNC");
    for (int n = 1; n <= MATERIAS_TIPO; ++n) {
      const std::string materia = tipos_.Texto(CampoN("ASIG", n));
      const std::string conexion = tipos_.Texto(CampoN("CON", n));
      const std::string division = tipos_.Texto(CampoN("DIV", n));
      if (materia.empty()) continue;
      // One line per group, subject and division, whatever their case.
      const std::string clave = cp1252::upper(tncg + '\x01' + materia + '\x01' + division);
      if (!tomadas_.insert(clave).second) continue;
      if (!destino.Nueva()) return false;
      destino.Entero("N", lineas_ + 1);
      destino.Entero("ID", lineas_);
      destino.Texto("ASIG", materia);
      destino.Texto("GRUP", grupos.Texto("ABREV"));
      destino.Texto("NALUM", "0");
      const auto curriculo =
          horas_.find(std::make_tuple(grupos.Texto("NIVEL"), grupos.Texto("CURSO"), materia));
      if (curriculo != horas_.end()) {
        const std::string sesiones = SesionesCurriculo(curriculo->second);
        destino.Texto("NHORAS", importar::TextoHoras(curriculo->second));
        destino.Texto("SESI", sesiones);
        const auto numero = numeros_.find(tnc + conexion);
        if (!conexion.empty() && numero != numeros_.end()) {
          destino.Texto("NCON", numero->second);
          destino.Texto("SESICON", sesiones);
        }
      }
      ++lineas_;
      if (!destino.Grabar()) return false;
    }
    return true;
  }

  Fuente tipos_;
  Fuente conexiones_;
  Fuente curriculos_;
  std::map<std::string, std::string> numeros_;
  std::map<std::tuple<std::string, std::string, std::string>, double> horas_;
  std::set<std::string> tomadas_;
  int lineas_ = 0;
};

}  // namespace

int ImportarDatosGrupos() {
  importar::Maestras maestras;
  ImportacionGrupos grupos;
  std::string fallo = maestras.Comprobar();
  if (fallo.empty() && grupos.HayTipos()) fallo = grupos.Comprobar(maestras.Grupos());
  if (!fallo.empty()) {
    importar::AvisarImportacionCancelada(fallo);
    return 0;
  }
  importar::AperturaImportacion();
  bool bien = maestras.Importar();
  if (bien && grupos.HayTipos()) bien = grupos.Importar(maestras.Grupos());
  importar::CierreImportacion();
  return bien ? 1 : 0;
}

}  // namespace zel
