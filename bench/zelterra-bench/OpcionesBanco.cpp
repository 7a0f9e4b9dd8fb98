/*
 * Turns the command line into an OpcionesBanco and stops at the first mistake. LeerOpcionesBanco
 * walks the arguments once and passes values to the small readers above it, which accept a text
 * whole or leave their target alone. Options and the document may come in any order. On failure
 * the options read so far stay filled in, so the caller must not go on with them.
 */
#include "bench/zelterra-bench/OpcionesBanco.h"

#include <cerrno>
#include <cstdlib>

namespace zel {

namespace {

bool LeeSemilla(const std::string& texto, uint32_t& semilla) {
  // Digits only: strtoull would accept leading blanks and a sign, and turn "-1" into a huge
  // number.
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const unsigned long long valor = std::strtoull(texto.c_str(), nullptr, 10);
  // errno catches numbers too long for unsigned long long; the second test refuses 4294967296, the
  // first that does not fit 32 bits.
  if (errno != 0 || valor > 0xFFFFFFFFull) return false;
  semilla = static_cast<uint32_t>(valor);
  return true;
}

// The wizard's four levels in the order it offers them.
bool LeeNivel(const std::string& texto, NivelAsistente& nivel) {
  static const NivelAsistente kNiveles[] = {NivelAsistente::Prueba, NivelAsistente::Media1,
                                            NivelAsistente::Media2, NivelAsistente::Alta};
  if (texto.size() != 1 || texto[0] < '1' || texto[0] > '4') return false;
  // "3" gives index 2, Media2.
  nivel = kNiveles[texto[0] - '1'];
  return true;
}

bool LeePotencia(const std::string& texto, int& potencia) {
  // "0" is refused because 0 in OpcionesBanco means that no depth was given.
  if (texto.size() != 1 || texto[0] < '1' || texto[0] > '6') return false;
  potencia = texto[0] - '0';
  return true;
}

}  // namespace

bool LeerOpcionesBanco(int argc, const char* const* argv, OpcionesBanco& opciones,
                       std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" || arg == "--mode" || arg == "--level" || arg == "--then" ||
        arg == "--potencia" || arg == "--out") {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      // Moves past the value, so the loop does not read it again as a document or an option.
      const std::string valor = argv[++i];
      if (arg == "--seed" && !LeeSemilla(valor, opciones.semilla)) {
        error = "--seed takes a number from 0 to 4294967295, not '" + valor + "'";
        return false;
      }
      if (arg == "--mode" || arg == "--then") {
        const ModoGeneracion modo = ModoDeNombre(valor);
        if (modo == ModoGeneracion::Ninguno) {
          error = "unknown mode '" + valor + "'";
          return false;
        }
        // A repeated --mode replaces the one before; each --then adds a run.
        if (arg == "--mode") opciones.modo = modo;
        if (arg == "--then") opciones.despues.push_back(modo);
      }
      if (arg == "--level" && !LeeNivel(valor, opciones.nivel)) {
        error = "--level takes a wizard level from 1 to 4, not '" + valor + "'";
        return false;
      }
      if (arg == "--potencia" && !LeePotencia(valor, opciones.potencia)) {
        error = "--potencia takes a depth from 1 to 6, not '" + valor + "'";
        return false;
      }
      if (arg == "--out") opciones.salida = valor;
    } else if (arg == "--check-score") {
      opciones.verificarPuntuacion = true;
    } else if (arg.rfind("--", 0) == 0) {
      // Only a leading "--" gets here; a text with a single dash is taken as a document name.
      error = "unknown option " + arg;
      return false;
    } else if (opciones.documento.empty()) {
      opciones.documento = arg;
    } else {
      error = "only one document may be given";
      return false;
    }
  }
  if (opciones.documento.empty()) {
    error = "no document given";
    return false;
  }
  return true;
}

// The ranges, level names and defaults are written out by hand, so a change in the readers or in
// OpcionesBanco has to be made here too.
const char* UsoBanco() {
  return "usage: zelterra-bench DOCUMENT.DAT [--seed N] [--mode MODE] [--level N]\n"
         "                      [--potencia N] [--then MODE]... [--out RESULT.DAT]\n"
         "                      [--check-score]\n"
         "  MODE: PonerTodas (default), PonerNoColocadas, PonerEditada, PonerDesplazadas,\n"
         "        MoverNoCondic, MoverMarcadas, MoverEditada\n"
         "  --level: the generation wizard's level, 1 quick trial, 2 medium normal,\n"
         "           3 medium strong, 4 high\n"
         "  --then: a further run on the result (repeatable, in order)\n"
         "  --potencia: depth of the displacement search, 1 to 6 (default: the level's,\n"
         "              or 2)\n"
         "  --check-score: compare every score the advanced mode keeps with a whole\n"
         "                 count of the timetable (slow; exit code 5 on a difference)\n";
}

}  // namespace zel
