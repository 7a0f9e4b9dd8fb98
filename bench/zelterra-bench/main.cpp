// zelterra-bench DOCUMENT.DAT [--seed N] [--mode MODE] [--level N] [--potencia N]
//                [--then MODE]... [--out RESULT.DAT]
//
// Generates a document's timetable headless and prints one result line; see
// Banco.h for the line and the exit codes.

#include <iostream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "bench/zelterra-bench/OpcionesBanco.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"

int main(int argc, char** argv) {
  zel::OpcionesBanco opciones;
  std::string error;
  if (!zel::LeerOpcionesBanco(argc, argv, opciones, error)) {
    std::cerr << "zelterra-bench: " << error << '\n' << zel::UsoBanco();
    return zel::BANCO_USO;
  }
  // The program's first-run state, settings included: a result written
  // with --out carries the layouts a planner starts with, never zeros.
  if (zel::ReiniciarPrograma() == 0) {
    std::cerr << "zelterra-bench: not enough memory for the model\n";
    return zel::BANCO_ERROR;
  }
  const int resultado = zel::EjecutarBanco(opciones, std::cout, std::cerr);
  zel::LiberaMemoria();
  return resultado;
}
