// Writes confgen.DBF, the generation-weights profiles that come with the
// program, into the folder given as the only argument: the default weights
// and one row for each level of the generation wizard, so the wizard finds
// its rows instead of adding them.

#include <cstdio>
#include <string>

#include "platform/dbf/Dbf.h"
#include "storage/EsquemasTablas.h"
#include "storage/TablasTrabajo.h"

namespace {

struct Perfil {
  const char* descripcion;  // Windows-1252
  int huecos, prohib, prefer, ponder, alter;
};

const Perfil kPerfiles[] = {
    {"Predeterminada (50,20,10,5,50)", 50, 20, 10, 5, 50},
    {"M\xEDnimo de huecos (100,0,0,0,0)", 100, 0, 0, 0, 0},
    {"M\xEDnimo de huecos y prohibiciones (100,100,0,0,0)", 100, 100, 0, 0, 0},
    {"M\xEDnimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las "
     "preferencias con "
     "alternancia y ponderaci\xF3n (100,80,50,100,50)",
     100, 80, 50, 50, 100},
    {"M\xEDnimo de huecos y prohibiciones, con preferencias, alternancia y ponderaci\xF3n "
     "(100,100,25,25,100)",
     100, 100, 25, 25, 100},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zel_confgen <program folder>\n");
    return 2;
  }
  const std::string carpeta = argv[1];
  const std::string fallo = zel::RecrearTabla(carpeta, zel::EsquemaConfGen(), "confgen.DBF");
  if (!fallo.empty()) {
    std::fprintf(stderr, "zel_confgen: %s\n", fallo.c_str());
    return 1;
  }
  zel::dbf::Cursor tabla;
  const zel::dbf::Status estado = tabla.open(zel::dbf::Database(carpeta), "confgen");
  if (!estado) {
    std::fprintf(stderr, "zel_confgen: %s\n", estado.message.c_str());
    return 1;
  }
  for (const Perfil& perfil : kPerfiles) {
    if (!tabla.append()) {
      std::fprintf(stderr, "zel_confgen: %s\n", tabla.lastError().c_str());
      return 1;
    }
    tabla.setFieldString("DESCRIP", perfil.descripcion);
    tabla.setFieldInt("HUECOS", perfil.huecos);
    tabla.setFieldInt("PROHIB", perfil.prohib);
    tabla.setFieldInt("PREFER", perfil.prefer);
    tabla.setFieldInt("PONDER", perfil.ponder);
    tabla.setFieldInt("ALTER", perfil.alter);
    if (!tabla.post()) {
      std::fprintf(stderr, "zel_confgen: %s\n", tabla.lastError().c_str());
      return 1;
    }
  }
  return 0;
}
