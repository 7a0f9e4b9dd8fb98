#pragma once
// Shared between the key build and the matrix builder.

namespace zel {

enum class ResultadoMatriz {
  Hecha,       // built, or the previous arrangement kept
  SinMatriz,   // no member, or levels out of range: no matrix, Filas 0
  SinMemoria,  // an allocation failed: the build gives up
};

// Builds connection c's matrix (see RehaceMatrizConexion).
ResultadoMatriz ConstruyeMatriz(int c);

}  // namespace zel
