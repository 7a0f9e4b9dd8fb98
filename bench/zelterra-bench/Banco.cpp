/*
 * Runs a timetable generation from start to end without a window and reports on it. EjecutarBanco
 * loads the document into the global model, then for each requested mode calls PrepararDocumento
 * and GenerarHorario on that same model, so a further run works on what the one before left there.
 * After the last run it checks the timetable, prints the result line to one stream and the details
 * to the other, and saves if asked. The screen and the scratch folder must be in place before
 * loading.
 */
#include "bench/zelterra-bench/Banco.h"

#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "bench/zelterra-bench/GeneracionBanco.h"
#include "bench/zelterra-bench/PantallaBanco.h"
#include "bench/zelterra-bench/VerificacionPuntuacion.h"
#include "model/Apila.h"
#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/TablaErrores.h"
#include "platform/core/Cp1252.h"
#include "storage/Documento.h"

namespace zel {

std::string LineaResultado(const ResultadoBanco& r) {
  char linea[256];
  std::snprintf(linea, sizeof linea,
                "sessions=%d placed=%d unplaced=%d score=%.6g violations=%zu time_ms=%lld "
                "checksum=%016" PRIx64,
                r.sesiones, r.colocadas, r.noColocadas, r.puntuacion, r.informe.violaciones.size(),
                r.milisegundos, r.huella);
  return linea;
}

namespace {

// The first rows of the errors list, for a preparation refused by the checks.
std::string PrimerosErrores() {
  std::string texto;
  int n = 0;
  for (const FilaError& fila : tablaErroresEnMemoria().filas()) {
    // Rows without text do not use up one of the ten places; the eleventh row with text only adds
    // the dots.
    if (fila.TEXTO.empty()) continue;
    if (++n > 10) {
      texto += "\n  ...";
      break;
    }
    texto += "\n  " + cp1252::toUnicode(fila.TEXTO).toStdString();
  }
  return texto;
}

// A scratch program folder for one run: the work tables and settings the
// storage code writes stay out of the planner's folders.
class CarpetaDeTrabajo {
 public:
  CarpetaDeTrabajo() {
    std::error_code ec;
    // The process id in the name keeps benchmarks running side by side apart; a folder left under
    // the same id is removed before a new one is made.
    ruta_ =
        std::filesystem::temp_directory_path(ec) / ("zelterra-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(ruta_, ec);
    std::filesystem::create_directories(ruta_, ec);
    FijarDirPrograma(ruta_.string());
  }
  ~CarpetaDeTrabajo() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaDeTrabajo(const CarpetaDeTrabajo&) = delete;
  CarpetaDeTrabajo& operator=(const CarpetaDeTrabajo&) = delete;

 private:
  std::filesystem::path ruta_;
};

// The unplaced rings, one line each: subject, group, teacher and room of
// their real members (at most `limite` rings).
void ListaNoColocadas(std::ostream& errores, int limite) {
  std::vector<bool> visto(UltimaSesion + 1, false);
  int listados = 0;
  for (int s = UltimaSesion; s >= 0; --s) {
    // Marked sessions are skipped, so a ring gets one line however many members it has. Placed
    // sessions (Celda other than -1) and rows whose Linea is CapLineas or more do not start a
    // line.
    if (visto[s] || SesionesHorario[s].Linea >= CapLineas || SesionesHorario[s].Celda != -1)
      continue;
    std::string texto;
    // Follows Siguiente until it comes back to a marked session; the range test also ends the walk
    // if a link leads outside 0..UltimaSesion.
    for (int i = s, pasos = 0; i >= 0 && i <= UltimaSesion && !visto[i] && pasos <= UltimaSesion;
         i = SesionesHorario[i].Siguiente, ++pasos) {
      visto[i] = true;
      const Sesion& m = SesionesHorario[i];
      if (m.Linea >= CapLineas) continue;
      const LineaAsig& l = Lineas[m.Linea];
      texto += std::string(" ") + l.ASIG + "/" + l.GRUP + "/" + l.PROF + "/" + l.AULA0;
    }
    if (++listados > limite) {
      errores << "zelterra-bench: ...\n";
      return;
    }
    errores << "zelterra-bench: unplaced ring " << s << ":"
            << cp1252::toUnicode(texto).toStdString() << '\n';
  }
}

}  // namespace

bool PrepararDocumento(ModoGeneracion modo, std::string& error) {
  if (NumLineas < 1) {
    error = "the document has no assignment lines to place";
    return false;
  }
  const bool todas = modo == ModoGeneracion::PonerTodas;
  if (todas) BorraSesiones(1);
  ClavesPendientes = 1;
  if (AsignaClav() == 0) {
    error = "the keys and connections of the document cannot be built";
    return false;
  }
  // The other modes stop here with their placement kept: numbering, the data checks and Apila
  // belong to a full placement.
  if (!todas) return true;
  ClavesPendientes = 0;
  PreguntarComprobaciones =
      0;  // the checks' warnings are the planner's business, not the benchmark's
  // Emptied first so that PrimerosErrores cannot quote rows left by an earlier preparation.
  tablaErroresEnMemoria().vaciar();
  const int numerado = Numerar();
  // Set again before the result is looked at, so a refused document leaves the flag at 1 as well.
  ClavesPendientes = 1;
  if (numerado == 0 || HayErrores != 0) {
    error = "the data checks refuse the document:" + PrimerosErrores();
    return false;
  }
  if (Apila() == 0) {
    error = "the session stack cannot be built (too many sessions)";
    return false;
  }
  return true;
}

int EjecutarBanco(const OpcionesBanco& opciones, std::ostream& salida, std::ostream& errores) {
  PantallaBanco pantalla(errores);
  Screen* anterior = CosturaPantalla().set(&pantalla);
  CarpetaDeTrabajo carpeta;
  // Locals are destroyed in reverse order, so the earlier screen is back in the seam before
  // pantalla goes away, whichever return is taken.
  struct Restaura {
    Screen* pantalla;
    ~Restaura() { CosturaPantalla().set(pantalla); }
  } restaura{anterior};

  std::error_code ec;
  if (!std::filesystem::is_regular_file(opciones.documento, ec)) {
    errores << "zelterra-bench: cannot read " << opciones.documento << ": no such file\n";
    return BANCO_ERROR;
  }
  if (Leer(std::filesystem::absolute(opciones.documento, ec).string()) == 0) {
    errores << "zelterra-bench: cannot read " << opciones.documento
            << ": not a Zelterra document\n";
    return BANCO_ERROR;
  }
  // The first run, then each further one on its result; the line describes
  // the last timetable and the time of every run together.
  std::vector<ModoGeneracion> modos{opciones.modo};
  modos.insert(modos.end(), opciones.despues.begin(), opciones.despues.end());
  const ParametrosGenerar parametros = ParametrosBanco(opciones);
  ResultadoBancoGeneracion generacion;
  std::vector<std::string> sinTerminar;
  std::chrono::steady_clock::duration tiempo{};
  const VerificacionPuntuacion verificacion(opciones.verificarPuntuacion);
  for (std::size_t i = 0; i < modos.size(); ++i) {
    const ModoGeneracion modo = modos[i];
    std::string error;
    if (!PrepararDocumento(modo, error)) {
      errores << "zelterra-bench: cannot prepare " << opciones.documento;
      if (i > 0) errores << " for the further run " << NombreModo(modo);
      errores << ": " << error << '\n';
      return BANCO_ERROR;
    }
    // The clock covers the generation alone; loading, preparing and checking are left out of
    // time_ms.
    const auto inicio = std::chrono::steady_clock::now();
    generacion = GenerarHorario(opciones.semilla, modo, parametros);
    tiempo += std::chrono::steady_clock::now() - inicio;
    // generacion holds just the latest run, so an unfinished one is noted here; the loop still
    // goes on to the next mode, and the exit code tells of it at the end.
    if (!generacion.motor.terminada) sinTerminar.push_back(generacion.mensaje);
  }

  ResultadoBanco resultado;
  resultado.sesiones = generacion.motor.colocadas + generacion.motor.noColocadas;
  resultado.colocadas = generacion.motor.colocadas;
  resultado.noColocadas = generacion.motor.noColocadas;
  resultado.puntuacion = generacion.motor.puntuacion;
  resultado.informe = VerificarHorario();
  // Summed in clock units and cut to milliseconds once: two runs of 1.6 ms give 3, where cutting
  // each would give 2.
  resultado.milisegundos = std::chrono::duration_cast<std::chrono::milliseconds>(tiempo).count();
  resultado.huella = HuellaHorario();
  salida << LineaResultado(resultado) << '\n';
  ListaNoColocadas(errores, 20);
  for (size_t i = 0; i < resultado.informe.violaciones.size() && i < 20; ++i) {
    const Violacion& v = resultado.informe.violaciones[i];
    errores << "zelterra-bench: " << NombreClase(v.clase) << ": " << v.detalle << '\n';
  }

  // The result line is already out at this point, so a failed write still leaves the figures and
  // only changes the exit code.
  if (!opciones.salida.empty()) {
    const std::string ruta = std::filesystem::absolute(opciones.salida, ec).string();
    if (SalvarDatos(ruta) == 0) {
      errores << "zelterra-bench: cannot write " << opciones.salida << '\n';
      return BANCO_ERROR;
    }
  }
  for (const std::string& mensaje : sinTerminar) errores << "zelterra-bench: " << mensaje << '\n';
  if (verificacion.activa()) {
    errores << "zelterra-bench: scores compared with a whole count: " << verificacion.comparadas()
            << ", different: " << verificacion.distintas() << '\n';
    if (verificacion.distintas() > 0)
      errores << "zelterra-bench: first difference: " << verificacion.primeraDistinta() << '\n';
  }
  // One code has to stand for several outcomes: an unfinished run comes before a score difference,
  // and that before violations.
  if (!sinTerminar.empty()) return BANCO_SIN_GENERACION;
  if (verificacion.distintas() > 0) return BANCO_PUNTUACION;
  return resultado.informe.violaciones.empty() ? BANCO_BIEN : BANCO_VIOLACIONES;
}

}  // namespace zel
