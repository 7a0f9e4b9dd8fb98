/*
 * Checks the timetable in the model and returns its broken rules as a list, and separately hashes
 * the sessions' cells. VerificarHorario builds one temporary Verificacion, whose passes share
 * state and so run in a fixed order. Sessions are first grouped into rings. The pass over the
 * sessions then notes which rings stand in each cell of each group, teacher and room, and the
 * excess pass sorts those lists and drops repeats. The last pass searches the sorted lists to
 * judge the occupancy grids.
 */
#include "bench/checker/Verificador.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>

#include "model/Cuadricula.h"
#include "model/Modelo.h"

namespace zel {
namespace {

// The three kinds of entity a session occupies.
enum Clase { kGrupo = 0, kProfesor = 1, kAula = 2 };

// A view of one of the model's record arrays. It owns nothing, and its count is the one at the
// moment of the call.
struct Tabla {
  HorarioEntidad* registros;
  int cuenta;
  const char* nombre;
};

Tabla TablaDe(int clase) {
  switch (clase) {
    case kGrupo:
      return {Grupos, NumGrupos, "grupo"};
    case kProfesor:
      return {Profes, NumProfes, "profesor"};
    default:
      return {Aulas, NumAulas, "aula"};
  }
}

// A used record of the array: below its count and holding an ID.
bool Usada(int clase, int i) {
  // The null test covers a table not allocated yet. INDETERMINADO is a marker and not an index, so
  // it is refused even if the table were long enough to hold it.
  const Tabla t = TablaDe(clase);
  return t.registros && i >= 0 && i < INDETERMINADO && i < t.cuenta &&
         t.registros[i].ID != SIN_VALOR;
}

// Effective group, teacher and room of a session; -1 when it has none.
int Efectiva(int clase, const Sesion& s) {
  int reasignada = s.GrupoReasig, propia = s.Grupo, elegida = SIN_VALOR;
  if (clase == kProfesor) {
    reasignada = s.ProfReasig;
    propia = s.Prof;
    // The chosen teacher counts only while the line leaves the teacher undetermined; a choice left
    // over on a line that names its own is ignored. Rooms follow the same rule below.
    elegida = s.Prof == INDETERMINADO ? s.ProfElegido : SIN_VALOR;
  } else if (clase == kAula) {
    reasignada = s.AulaReasig;
    propia = s.Aula;
    elegida = s.Aula == INDETERMINADO ? s.AulaElegida : SIN_VALOR;
  }
  // The order of this list is the priority. A candidate that is not a used record falls through to
  // the next: with no reassignment, Prof == INDETERMINADO and ProfElegido == 5, the answer is 5.
  for (int i : {reasignada, propia, elegida}) {
    if (Usada(clase, i)) return i;
  }
  return -1;
}

// ABREV is a fixed array that may be full to its last character with no terminator, hence the
// bounded length.
std::string Abrev(int clase, int i) {
  if (!Usada(clase, i)) return "?";
  return std::string(TablaDe(clase).registros[i].ABREV,
                     strnlen(TablaDe(clase).registros[i].ABREV, sizeof(HorarioEntidad::ABREV)));
}

// CompruebaSesion indexes Lineas with this number, so both the capacity and the current count must
// hold.
bool EsReal(const Sesion& s) { return s.Linea >= 0 && s.Linea < CapLineas && s.Linea < NumLineas; }

// Parallel uses a room grid code allows in one cell ('z' is left to the
// prohibition rule, so it allows as many as any free cell).
int UsosPermitidos(char codigo) {
  if (codigo >= '2' && codigo <= '8') return codigo - '0';
  if (codigo == '9' || codigo == '0') return 9;
  return 1;
}

// Cells where a grid or its preference code says 'z'.
std::array<bool, CELDAS_SEMANA> Absolutas(const char* cuadricula, const char* codigo) {
  char pintada[CELDAS_SEMANA];
  std::memset(pintada, '.', sizeof pintada);
  // One byte longer than the code and zeroed, so a code that fills its 40 characters still ends in
  // a terminator. The copy reads 40 bytes whatever the text's length, so callers must pass a field
  // at least that long.
  char codigoSeguro[41] = {};
  std::memcpy(codigoSeguro, codigo, 40);
  // Painted on a local blank grid, which leaves the model's own grid untouched; the two are joined
  // below.
  PrefACuadricula(pintada, codigoSeguro, 0);
  std::array<bool, CELDAS_SEMANA> z{};
  for (int c = 0; c < CELDAS_SEMANA; ++c) z[c] = cuadricula[c] == 'z' || pintada[c] == 'z';
  return z;
}

// Holds the state of one check. The lists and the report only grow, so a second Ejecutar on the
// same object would mix two runs: build a new one per check, and leave the model unchanged
// meanwhile.
class Verificacion {
 public:
  Verificacion()
      : n_(SesionesHorario ? UltimaSesion + 1 : 0),
        celdasSemana_(CeldasSemanaUsadas()),
        unidad_(UnidadDuracion()),
        anillo_(n_, -1) {
    for (int k = 0; k < 3; ++k) {
      const Tabla t = TablaDe(k);
      // Flat storage: cell c of entity e is at e * CELDAS_SEMANA + c, so entity 2, cell 5 is at 2
      // * CELDAS_SEMANA + 5.
      anillosEnCelda_[k].assign(static_cast<size_t>(t.cuenta) * CELDAS_SEMANA, {});
      absolutas_[k].resize(t.cuenta);
      for (int i = 0; i < t.cuenta; ++i) {
        // Unused records keep the all-false array that resize gives them.
        if (Usada(k, i))
          absolutas_[k][i] = Absolutas(t.registros[i].Cuadricula, t.registros[i].CodigoPref);
      }
    }
  }

  // AgrupaAnillos must come first because later passes compare ring numbers. CompruebaSesion fills
  // the cell lists, CompruebaExcesos sorts them, and the pass over the grids needs them sorted for
  // its binary search.
  InformeHorario Ejecutar() {
    AgrupaAnillos();
    CuentaSesiones();
    CompruebaAnillos();
    for (int s = 0; s < n_; ++s) CompruebaSesion(s);
    CompruebaExcesos();
    CompruebaOcupacionDesdeSesiones();
    CompruebaOcupacionDesdeRejillas();
    return std::move(informe_);
  }

 private:
  // The entity is an index without its kind, so for prohibitions and occupancy the text is what
  // tells a group from a teacher or a room.
  void Anota(ClaseViolacion clase, int sesion, int entidad, int celda, std::string detalle) {
    informe_.violaciones.push_back({clase, sesion, entidad, celda, std::move(detalle)});
  }

  static std::string Texto(const char* formato, int a, int b = 0, int c = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, formato, a, b, c);
    return buffer;
  }

  // Gives every session the smallest index of its ring; a link that leaves
  // the sessions or runs into another ring is a broken ring.
  void AgrupaAnillos() {
    // Starts are taken in ascending order and visited sessions skipped, which is why the start is
    // the smallest index. With links 4 -> 7 -> 4 both sessions get ring 4.
    for (int s = 0; s < n_; ++s) {
      if (anillo_[s] != -1) continue;
      int i = s;
      bool roto = false;
      while (true) {
        // The range test must stay first, since the rest reads anillo_[i]. The members gathered
        // before a bad link are kept for the later passes.
        if (i < 0 || i >= n_ || (anillo_[i] != -1 && anillo_[i] != s)) {
          roto = true;
          break;
        }
        if (anillo_[i] == s) {
          // Closing anywhere but at the start is a fault: 0 -> 1 -> 2 -> 1 comes back to 1 and
          // never to 0. Stopping at a visited session also ends such a loop.
          roto = i != s;
          break;
        }
        anillo_[i] = s;
        miembros_[s].push_back(i);
        i = SesionesHorario[i].Siguiente;
      }
      if (roto)
        Anota(ClaseViolacion::AnilloPartido, s, -1, -1,
              Texto("sesion %d: anillo con un enlace roto", s));
    }
  }

  void CuentaSesiones() {
    for (int s = 0; s < n_; ++s) {
      const Sesion& x = SesionesHorario[s];
      if (!EsReal(x)) continue;
      ++informe_.sesiones;
      // Only -1 means unplaced. Another negative cell counts as placed here and is reported later
      // as outside the week.
      ++(x.Celda == -1 ? informe_.noColocadas : informe_.colocadas);
    }
  }

  // All real members placed or none, each at its offset from the ring start
  // and on the ring's day.
  void CompruebaAnillos() {
    for (const auto& [id, miembros] : miembros_) {
      int reales = 0, colocados = 0, representante = -1;
      for (int m : miembros) {
        const Sesion& x = SesionesHorario[m];
        if (!EsReal(x)) continue;
        ++reales;
        if (x.Celda != -1) ++colocados;
        if (representante == -1 || Desfase(x) < Desfase(SesionesHorario[representante]))
          representante = m;
      }
      // Also skips rings made of fillers alone, so below this point the representative is a real
      // session.
      if (colocados == 0) continue;
      if (colocados != reales) {
        Anota(ClaseViolacion::AnilloPartido, representante, -1, -1,
              Texto("anillo de la sesion %d: %d de %d miembros colocados", representante, colocados,
                    reales));
        continue;
      }
      const Sesion& r = SesionesHorario[representante];
      // The start is worked back from the member with the smallest offset, which need not be 0.
      // With a unit of 2, a representative of offset 1 at cell 10 gives start 8, and a member of
      // offset 3 is expected at cell 14.
      const int inicio = r.Celda - Desfase(r) * unidad_;
      for (int m : miembros) {
        const Sesion& x = SesionesHorario[m];
        if (!EsReal(x)) continue;
        const int esperada = inicio + Desfase(x) * unidad_;
        if (x.Celda != esperada) {
          Anota(
              ClaseViolacion::AnilloPartido, m, -1, x.Celda,
              Texto("sesion %d en la celda %d, su anillo la pone en la %d", m, x.Celda, esperada));
        } else if (x.Celda >= 0 && r.Celda >= 0 && DiaDeCelda(x.Celda) != DiaDeCelda(r.Celda)) {
          Anota(ClaseViolacion::AnilloPartido, m, -1, x.Celda,
                Texto("sesion %d en el dia %d, su anillo empieza el dia %d", m,
                      DiaDeCelda(x.Celda) + 1, DiaDeCelda(r.Celda) + 1));
        }
      }
    }
  }

  // Counted in units, not cells: multiply by unidad_ before adding it to a cell.
  static int Desfase(const Sesion& x) { return x.Desplazamiento + x.Pieza; }

  // Whether a placed session's cells lie inside the week on one day.
  bool DentroDeSemana(int s) {
    const Sesion& x = SesionesHorario[s];
    // A false result keeps CompruebaSesion from using these cells as indexes, and the session then
    // enters no cell list.
    if (x.Celda < 0 || x.Duracion <= 0 || x.Celda + x.Duracion > celdasSemana_) {
      Anota(ClaseViolacion::FueraDeSemana, s, -1, x.Celda,
            Texto("sesion %d en la celda %d con %d medias horas: fuera de la semana", s, x.Celda,
                  x.Duracion));
      return false;
    }
    // The last cell held is start + length - 1: four half hours from cell 10 end at cell 13.
    if (DiaDeCelda(x.Celda) != DiaDeCelda(x.Celda + x.Duracion - 1)) {
      Anota(ClaseViolacion::FueraDeSemana, s, -1, x.Celda,
            Texto("sesion %d en la celda %d pasa al dia siguiente", s, x.Celda));
      return false;
    }
    // Noted without returning false: the cells do lie within one day, so the remaining rules can
    // still be checked.
    if (MediasHoras == 0 && x.Celda % 2 != 0) {
      Anota(ClaseViolacion::FueraDeSemana, s, -1, x.Celda,
            Texto("sesion %d empieza a media hora (celda %d) sin medias horas", s, x.Celda));
    }
    return true;
  }

  // An undetermined teacher or room must have been chosen (or reassigned).
  void CompruebaAsignada(int s) {
    // Concerns only lines marked INDETERMINADO; a line that simply has no teacher or room is no
    // finding.
    const Sesion& x = SesionesHorario[s];
    if (x.Prof == INDETERMINADO && Efectiva(kProfesor, x) < 0) {
      Anota(ClaseViolacion::SinAsignar, s, -1, x.Celda,
            Texto("sesion %d colocada en la celda %d sin profesor elegido", s, x.Celda));
    }
    if (x.Aula == INDETERMINADO && Efectiva(kAula, x) < 0) {
      Anota(ClaseViolacion::SinAsignar, s, -1, x.Celda,
            Texto("sesion %d colocada en la celda %d sin aula elegida", s, x.Celda));
    }
  }

  void CompruebaSesion(int s) {
    const Sesion& x = SesionesHorario[s];
    if (!EsReal(x) || x.Celda == -1) return;
    // Comes before the week test so that a session outside the week is still reported when it
    // lacks a teacher or room.
    CompruebaAsignada(s);
    if (!DentroDeSemana(s)) return;
    const LineaAsig& linea = Lineas[x.Linea];
    const auto zLinea = Absolutas(linea.Cuadricula, linea.CodigoPref);
    for (int c = x.Celda; c < x.Celda + x.Duracion; ++c) {
      if (zLinea[c]) {
        Anota(ClaseViolacion::Prohibida, s, -1, c,
              Texto("sesion %d en la celda %d, prohibida para su linea %d", s, c, x.Linea));
      }
      for (int k = 0; k < 3; ++k) {
        const int e = Efectiva(k, x);
        if (e < 0) continue;
        // The ring is stored, not the session, so that members of one ring sharing a cell count
        // once. It is stored on prohibited cells too, since the session does stand there.
        anillosEnCelda_[k][static_cast<size_t>(e) * CELDAS_SEMANA + c].push_back(anillo_[s]);
        if (absolutas_[k][e][c]) {
          Anota(ClaseViolacion::Prohibida, s, e, c,
                "sesion " + std::to_string(s) + " en la celda " + std::to_string(c) +
                    ", prohibida para " + TablaDe(k).nombre + " " + Abrev(k, e));
        }
      }
    }
  }

  void CompruebaExcesos() {
    static const ClaseViolacion kExceso[3] = {
        ClaseViolacion::ExcesoGrupo, ClaseViolacion::ExcesoProfesor, ClaseViolacion::ExcesoAula};
    for (int k = 0; k < 3; ++k) {
      const Tabla t = TablaDe(k);
      for (int e = 0; e < t.cuenta; ++e) {
        for (int c = 0; c < celdasSemana_; ++c) {
          auto& lista = anillosEnCelda_[k][static_cast<size_t>(e) * CELDAS_SEMANA + c];
          // A list {4, 9, 4} becomes {4, 9}: one too many for a teacher, but allowed in a room
          // cell with code '2'.
          std::sort(lista.begin(), lista.end());
          lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
          const int permitidos = k == kAula ? UsosPermitidos(t.registros[e].Cuadricula[c]) : 1;
          if (static_cast<int>(lista.size()) > permitidos) {
            // A ring's number is also the index of its first session, so it serves as the session
            // of the finding.
            Anota(kExceso[k], lista.front(), e, c,
                  std::string(t.nombre) + " " + Abrev(k, e) + ", celda " + std::to_string(c) +
                      ": " + std::to_string(lista.size()) + " sesiones a la vez, admite " +
                      std::to_string(permitidos));
          }
        }
      }
    }
  }

  // An empty cell (-1) fails the range test and so belongs to no ring. The session s itself must
  // be valid.
  bool DelAnillo(int valor, int s) const {
    return valor >= 0 && valor < n_ && anillo_[valor] == anillo_[s];
  }

  // Every cell of a placed session names a member of its ring in the grids of
  // its group, teacher and room (in some layer for a room).
  void CompruebaOcupacionDesdeSesiones() {
    for (int s = 0; s < n_; ++s) {
      const Sesion& x = SesionesHorario[s];
      if (!EsReal(x) || x.Celda < 0 || x.Duracion <= 0 || x.Celda + x.Duracion > celdasSemana_)
        continue;
      for (int c = x.Celda; c < x.Celda + x.Duracion; ++c) {
        // A session that runs into the next day is compared only up to the end of its first day.
        if (DiaDeCelda(c) != DiaDeCelda(x.Celda)) break;
        for (int k = 0; k < 3; ++k) {
          const int e = Efectiva(k, x);
          if (e < 0 || !TablaDe(k).registros[e].Ocupacion) continue;
          const int32_t* ocupacion = TablaDe(k).registros[e].Ocupacion;
          bool esta = false;
          // Room layers lie one whole week after another, so layer 1 of cell c is at CELDAS_SEMANA
          // + c. Groups and teachers have a single layer.
          for (int capa = 0; capa < (k == kAula ? CAPAS_AULA : 1) && !esta; ++capa) {
            esta = DelAnillo(ocupacion[capa * CELDAS_SEMANA + c], s);
          }
          if (!esta) {
            Anota(ClaseViolacion::Ocupacion, s, e, c,
                  "sesion " + std::to_string(s) + " en la celda " + std::to_string(c) +
                      " no figura en la ocupacion de " + TablaDe(k).nombre + " " + Abrev(k, e));
          }
        }
      }
    }
  }

  // Every occupied grid cell names a placed session whose ring covers that
  // cell with this entity; room layers are packed from layer 0.
  void CompruebaOcupacionDesdeRejillas() {
    for (int k = 0; k < 3; ++k) {
      const Tabla t = TablaDe(k);
      for (int e = 0; e < t.cuenta; ++e) {
        if (!Usada(k, e) || !t.registros[e].Ocupacion) continue;
        for (int c = 0; c < celdasSemana_; ++c) CompruebaCeldaRejilla(k, e, c);
      }
    }
  }

  void CompruebaCeldaRejilla(int k, int e, int c) {
    const Tabla t = TablaDe(k);
    const int32_t* ocupacion = t.registros[e].Ocupacion;
    // Sessions that failed the week test are absent from this list, so grid cells naming them are
    // reported as well.
    const auto& cubren = anillosEnCelda_[k][static_cast<size_t>(e) * CELDAS_SEMANA + c];
    bool hueco = false;
    for (int capa = 0; capa < (k == kAula ? CAPAS_AULA : 1); ++capa) {
      const int v = ocupacion[capa * CELDAS_SEMANA + c];
      const std::string donde =
          std::string(t.nombre) + " " + Abrev(k, e) + ", celda " + std::to_string(c);
      if (v == -1) {
        hueco = true;
        continue;
      }
      if (hueco)
        Anota(ClaseViolacion::Ocupacion, v, e, c, donde + ": capas de la ocupacion con huecos");
      // Reset so that each gap is reported once: layers 3, -1, 8, 9 give one finding, at 8.
      hueco = false;
      if (v < 0 || v >= n_) {
        Anota(ClaseViolacion::Ocupacion, -1, e, c,
              donde + ": la ocupacion nombra la sesion inexistente " + std::to_string(v));
      } else if (!std::binary_search(cubren.begin(), cubren.end(), anillo_[v])) {
        Anota(ClaseViolacion::Ocupacion, v, e, c,
              donde + ": la ocupacion nombra la sesion " + std::to_string(v) + ", que no esta ahi");
      }
    }
  }

  int n_;
  // The limit for valid cells. Array strides use CELDAS_SEMANA instead, and the two must not be
  // swapped.
  int celdasSemana_;
  int unidad_;
  std::vector<int> anillo_;  // per session: smallest index of its ring
  // Keyed by ring number, members in link order, fillers included; readers must test EsReal.
  std::map<int, std::vector<int>> miembros_;
  std::vector<std::vector<int>>
      anillosEnCelda_[3];  // per entity cell: rings there (sorted after the count)
  std::vector<std::array<bool, CELDAS_SEMANA>> absolutas_[3];
  InformeHorario informe_;
};

}  // namespace

int InformeHorario::Cuenta(ClaseViolacion clase) const {
  return static_cast<int>(std::count_if(violaciones.begin(), violaciones.end(),
                                        [clase](const Violacion& v) { return v.clase == clase; }));
}

InformeHorario VerificarHorario() { return Verificacion().Ejecutar(); }

const char* NombreClase(ClaseViolacion clase) {
  switch (clase) {
    case ClaseViolacion::FueraDeSemana:
      return "fuera-de-semana";
    case ClaseViolacion::ExcesoGrupo:
      return "exceso-grupo";
    case ClaseViolacion::ExcesoProfesor:
      return "exceso-profesor";
    case ClaseViolacion::ExcesoAula:
      return "exceso-aula";
    case ClaseViolacion::Prohibida:
      return "prohibida";
    case ClaseViolacion::AnilloPartido:
      return "anillo-partido";
    case ClaseViolacion::Ocupacion:
      return "ocupacion";
    case ClaseViolacion::SinAsignar:
      return "sin-asignar";
  }
  // Reached only by a value outside the enumeration, as the switch has no default.
  return "?";
}

uint64_t HuellaHorario() {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  const int n = SesionesHorario ? UltimaSesion + 1 : 0;
  for (int s = 0; s < n; ++s) {
    // Only the cell enters the hash, so a change of teacher or room alone does not show. An
    // unplaced session's -1 becomes four 0xFF bytes.
    const uint32_t celda = static_cast<uint32_t>(SesionesHorario[s].Celda);
    // Bytes are taken by shifting, lowest first, which gives the same value on machines of either
    // byte order.
    for (int b = 0; b < 4; ++b) {
      h ^= (celda >> (8 * b)) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
  return h;
}

}  // namespace zel
