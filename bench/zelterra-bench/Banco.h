#pragma once
// One run of the benchmark: load a document, prepare it for the mode, run
// the generation headless with a fixed seed (then each further run of
// --then on its result), check the final timetable with the independent
// checker and print one line:
//   sessions=S placed=P unplaced=U score=X violations=V time_ms=T checksum=C
// (C: the timetable's checksum in hexadecimal; the same seed gives the same
// value). Messages go to the error stream.

#include <cstdint>
#include <ostream>
#include <string>

#include "bench/checker/Verificador.h"
#include "bench/zelterra-bench/OpcionesBanco.h"
#include "generation/ModosGenerar.h"

namespace zel {

// Exit codes of the benchmark.
constexpr int BANCO_BIEN = 0;            // generated and checked, no violation
constexpr int BANCO_ERROR = 1;           // the document could not be read, prepared or saved
constexpr int BANCO_USO = 2;             // bad command line
constexpr int BANCO_SIN_GENERACION = 3;  // no generation in this build, or it did not finish
constexpr int BANCO_VIOLACIONES = 4;     // the checker found violations
constexpr int BANCO_PUNTUACION = 5;      // --check-score: a kept score differed from a whole count

// The line's figures: sessions, placed, unplaced and score come from the
// engine's result record, violations from the independent checker.
struct ResultadoBanco {
  int sesiones = 0;
  int colocadas = 0;
  int noColocadas = 0;
  InformeHorario informe;
  double puntuacion = 0.0;
  long long milisegundos = 0;
  uint64_t huella = 0;
};

// The result line, without its line break.
std::string LineaResultado(const ResultadoBanco& resultado);

// Prepares the loaded model for a generation in `modo`: for "PonerTodas" the
// placement is emptied and keys, numbering (with the data checks) and the
// session stack are built, as a full generation does; the other modes keep
// the placement and build the keys. Returns false with `error` saying why.
bool PrepararDocumento(ModoGeneracion modo, std::string& error);

// The whole run with the model allocated; returns an exit code above. The
// program folder is pointed at a scratch folder for the run.
int EjecutarBanco(const OpcionesBanco& opciones, std::ostream& salida, std::ostream& errores);

}  // namespace zel
