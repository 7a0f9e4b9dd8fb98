// Matching of a saved ring with a ring of the rebuilt stack.

#include <algorithm>
#include <vector>

#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Regenerar.h"

namespace zel {

namespace {

// Steps of a candidate ring's walk before it counts as broken.
constexpr int PASOS_ANILLO = 1000;

bool EsRelleno(const Sesion& s) { return s.Linea == SIN_VALOR; }

// Each equal field adds its own bit, so the sum tells which ones agree: subject and teacher alone
// give 1 + 4 = 5. Two fields that are both unset also count as equal.
int Mascara(const Sesion& n, const Sesion& s) {
  int mascara = 0;
  if (n.Asig == s.Asig) mascara += 1;
  if (n.Grupo == s.Grupo) mascara += 2;
  if (n.Prof == s.Prof) mascara += 4;
  if (n.Aula == s.Aula) mascara += 8;
  return mascara;
}

bool Pasa(int mascara, int tipo) { return tipo == EMPAREJA_EXACTA ? mascara == 15 : mascara != 0; }

// Writes all TAM_EMPAREJAMIENTO entries, so callers must pass arrays at least that long. The -1 is
// also what the pairing loops read as a position still free.
void Reinicia(int* emparejadas, int* posGuardadas) {
  for (int p = 0; p < TAM_EMPAREJAMIENTO; ++p) {
    emparejadas[p] = -1;
    posGuardadas[p] = p;
  }
}

// The members of the rebuilt ring of i in increasing index, or empty when
// the walk leaves the stack or does not come back within PASOS_ANILLO steps.
std::vector<int> MiembrosReconstruidos(int i) {
  // Sorting makes the positions independent of the member the walk began at: the links 5, 6, 4 and
  // back to 5 give 4, 5, 6. The step limit ends a walk caught in a loop that does not contain i.
  std::vector<int> miembros;
  int j = i;
  for (int pasos = 0; pasos < PASOS_ANILLO; ++pasos) {
    miembros.push_back(j);
    j = SesionesHorario[j].Siguiente;
    if (j < 0 || j > UltimaSesion) return {};
    if (j == i) {
      std::sort(miembros.begin(), miembros.end());
      return miembros;
    }
  }
  return {};
}

// Pairs every saved member with the first unpaired rebuilt member that
// passes against it. Returns the smallest mask, or 0 when a saved member
// finds no partner.
template <class Compara>
int Empareja(const Sesion* guardada, int n, const std::vector<int>& miembros, int* emparejadas,
             int tipo, Compara compara) {
  // Starts at the highest mask and only goes down: pairings of 15 and 7 return 7. A member once
  // paired stays taken for the saved members that follow.
  int minima = 15;
  for (int s = 0; s < n; ++s) {
    bool hallado = false;
    for (int m = 0; m < static_cast<int>(miembros.size()); ++m) {
      if (emparejadas[m] >= 0) continue;
      const int mascara = compara(SesionesHorario[miembros[static_cast<size_t>(m)]], guardada[s]);
      if (!Pasa(mascara, tipo)) continue;
      emparejadas[m] = miembros[static_cast<size_t>(m)];
      minima = std::min(minima, mascara);
      hallado = true;
      break;
    }
    if (!hallado) return 0;
  }
  return minima;
}

// Rings of equal size paired member by member, the candidates taken in
// increasing index.
template <class Compara>
int EmparejaIguales(const Sesion* guardada, int* emparejadas, int* posGuardadas, int n, int tipo,
                    Compara compara) {
  int resultado = 0;
  Candidatas(guardada, [&](int i) {
    // The cheap test against the first saved member comes before the ring walk, which allocates
    // and sorts.
    if (!Pasa(compara(SesionesHorario[i], guardada[0]), tipo)) return false;
    const std::vector<int> miembros = MiembrosReconstruidos(i);
    if (static_cast<int>(miembros.size()) != n) return false;
    // A candidate that failed halfway leaves positions filled, and they would look taken to the
    // next one.
    Reinicia(emparejadas, posGuardadas);
    resultado = Empareja(guardada, n, miembros, emparejadas, tipo, compara);
    return resultado != 0;
  });
  if (resultado == 0) Reinicia(emparejadas, posGuardadas);
  return resultado;
}

// The rebuilt sessions in the order they are tried as candidates: the index
// the saved ring itself had first (when the data did not change, the same
// session sits there, and sessions keep their indices, which the views and
// the generation hold on to), then every index from 0 up.
template <class Visita>
void Candidatas(const Sesion* guardada, Visita visita) {
  // The pointer gives an index only when it lies inside the saved copy; otherwise propia stays -1
  // and the plain scan does all the work. visita returns true to stop the search.
  int propia = -1;
  if (SesionesGuardadas != nullptr && guardada >= SesionesGuardadas &&
      guardada <= SesionesGuardadas + UltimaGuardada)
    propia = static_cast<int>(guardada - SesionesGuardadas);
  if (propia >= 0 && propia <= UltimaSesion && visita(propia)) return;
  for (int i = 0; i <= UltimaSesion; ++i)
    if (i != propia && visita(i)) return;
}

// Fillers are ignored, so a cell left in one does not rule the ring out.
bool AlgunoColocado(const std::vector<int>& miembros) {
  for (int m : miembros)
    if (EsMiembroReal(SesionesHorario[m]) && SesionesHorario[m].Celda >= 0) return true;
  return false;
}

}  // namespace

// The cast keeps a version byte above 127 from turning negative and passing as an old one.
bool DatosAntesDeE() { return VersionDatos != 0 && static_cast<unsigned char>(VersionDatos) < 'E'; }

// The used mark is tested first so that a saved filler is not handed out twice either. Fillers are
// settled before the field tests, so their connection, piece, length and cell are not compared.
int ComparaSesiones(const Sesion& n, const Sesion& s) {
  if (s.Auxiliar == 1) return 0;
  if (EsRelleno(n) && EsRelleno(s)) return 15;
  if (n.NCON != s.NCON || n.NCONFLEX != s.NCONFLEX || n.Pieza != s.Pieza ||
      n.Duracion != s.Duracion || n.Celda >= 0)
    return 0;
  return Mascara(n, s);
}

int ComparaSesionesDisgregadas(const Sesion& n, const Sesion& s) {
  if (s.Auxiliar == 1) return 0;
  // A mask of 1 passes only in the partial pass, so a pair of fillers cannot be matched here in
  // the exact one.
  if (EsRelleno(n) && EsRelleno(s)) return 1;
  if (n.NCON != s.NCON || n.NCONFLEX != s.NCONFLEX || n.Celda >= 0) return 0;
  return Mascara(n, s);
}

int ComparaSesionesAntiguas(const Sesion& n, const Sesion& s) {
  if (s.Auxiliar == 1) return 0;
  if (EsRelleno(n) && EsRelleno(s)) return 15;
  if (n.NCON != s.NCON || n.NCONFLEX != s.NCONFLEX || n.Celda >= 0) return 0;
  // Three pieces of length 1 stand for a saved session of length 3. A NumPiezas of 0 counts as one
  // piece, which leaves a plain comparison of lengths.
  if (n.Duracion * std::max<int>(n.NumPiezas, 1) != s.Duracion) return 0;
  return Mascara(n, s);
}

int EmparejaSesiones(const Sesion* guardada, int* emparejadas, int* posGuardadas, int& tamano,
                     int tipo) {
  Reinicia(emparejadas, posGuardadas);
  if (guardada == nullptr || tamano < 1 || tamano > TAM_EMPAREJAMIENTO || UltimaSesion < 0)
    return 0;
  // The detached test comes before the version test, so a detached ring of old data also takes the
  // detached route.
  if (guardada[0].Disgregada)
    return EmparejaSesionesDisgregadas(guardada, emparejadas, posGuardadas, tamano, tipo);
  if (DatosAntesDeE())
    return EmparejaSesionesAntiguas(guardada, emparejadas, posGuardadas, tamano, tipo);
  return EmparejaIguales(guardada, emparejadas, posGuardadas, tamano, tipo, ComparaSesiones);
}

int EmparejaSesionesDisgregadas(const Sesion* guardada, int* emparejadas, int* posGuardadas,
                                int& tamano, int tipo) {
  const int n = tamano;
  Reinicia(emparejadas, posGuardadas);
  if (guardada == nullptr || n < 1 || n > TAM_EMPAREJAMIENTO) return 0;
  int resultado = 0;
  Candidatas(guardada, [&](int i) {
    // The n consecutive sessions must fit in the stack, since the loop below indexes up to i + n -
    // 1 without another test.
    if (i + n - 1 > UltimaSesion) return false;
    if (!Pasa(ComparaSesionesDisgregadas(SesionesHorario[i], guardada[0]), tipo)) return false;
    Reinicia(emparejadas, posGuardadas);
    int ultima = 0;
    bool todos = true;
    for (int s = 0; s < n && todos; ++s) {
      // Cleared for each saved member and set again only when it finds a partner, so one member
      // without a partner ends the loop and rejects the candidate.
      todos = false;
      for (int m = 0; m < n; ++m) {
        if (emparejadas[m] >= 0) continue;
        const int mascara = ComparaSesionesDisgregadas(SesionesHorario[i + m], guardada[s]);
        if (!Pasa(mascara, tipo)) continue;
        emparejadas[m] = i + m;
        // Overwritten at each pairing: masks 15 then 7 give 7, while 7 then 15 give 15.
        ultima = mascara;
        todos = true;
        break;
      }
    }
    resultado = todos ? ultima : 0;
    return todos;
  });
  if (resultado == 0) Reinicia(emparejadas, posGuardadas);
  return resultado;
}

int EmparejaSesionesAntiguas(const Sesion* guardada, int* emparejadas, int* posGuardadas,
                             int& tamano, int tipo) {
  const int n = tamano;
  Reinicia(emparejadas, posGuardadas);
  if (guardada == nullptr || n < 1 || n > TAM_EMPAREJAMIENTO) return 0;
  const int unidad = UnidadDuracion();
  if (n > 1) {
    for (int s = 0; s < n; ++s)
      if (!EsRelleno(guardada[s]) && guardada[s].Duracion > unidad) return 0;
  }
  auto compara = [](const Sesion& a, const Sesion& b) { return ComparaSesionesAntiguas(a, b); };
  if (n == 1 && guardada[0].Duracion > unidad) {
    for (int i = 0; i <= UltimaSesion; ++i) {
      const Sesion& candidata = SesionesHorario[i];
      // Starting only from piece 0 keeps a ring from being tried again from its other pieces.
      if (candidata.Pieza != 0 || !Pasa(compara(candidata, guardada[0]), tipo)) continue;
      const std::vector<int> miembros = MiembrosReconstruidos(i);
      // The ring must hold the pieces of this one session and nothing else, and must fit the match
      // arrays before they are written.
      if (static_cast<int>(miembros.size()) != candidata.NumPiezas ||
          miembros.size() > TAM_EMPAREJAMIENTO || AlgunoColocado(miembros))
        continue;
      Reinicia(emparejadas, posGuardadas);
      int minima = 15;
      bool todos = true;
      for (size_t p = 0; p < miembros.size() && todos; ++p) {
        const int mascara = compara(SesionesHorario[miembros[p]], guardada[0]);
        todos = Pasa(mascara, tipo);
        minima = std::min(minima, mascara);
        emparejadas[p] = miembros[p];
        posGuardadas[p] = 0;
      }
      if (todos) {
        // The caller's size changes from 1 to the number of pieces: a saved session of length 3
        // matched by three unit pieces returns tamano 3 with posGuardadas 0, 0, 0. It is left
        // alone when nothing matches.
        tamano = static_cast<int>(miembros.size());
        return minima;
      }
    }
    Reinicia(emparejadas, posGuardadas);
    return 0;
  }
  for (int i = 0; i <= UltimaSesion; ++i) {
    if (!Pasa(compara(SesionesHorario[i], guardada[0]), tipo)) continue;
    const std::vector<int> miembros = MiembrosReconstruidos(i);
    // The comparison has looked at the candidate's own cell only; this looks at the whole ring
    // before any pairing starts.
    if (static_cast<int>(miembros.size()) != n || AlgunoColocado(miembros)) continue;
    Reinicia(emparejadas, posGuardadas);
    const int mascara = Empareja(guardada, n, miembros, emparejadas, tipo, compara);
    if (mascara != 0) return mascara;
  }
  Reinicia(emparejadas, posGuardadas);
  return 0;
}

}  // namespace zel
