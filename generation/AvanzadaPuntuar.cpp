// The score of a whole timetable, counted whole or from the moves since the
// last scoring (CuentaPuntuada.h).

#include <algorithm>
#include <cstring>
#include <vector>

#include "generation/Avanzada.h"
#include "generation/Criterios.h"
#include "generation/CuentaPuntuada.h"
#include "generation/EstadoGenerar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/MiembrosAsignatura.h"

namespace zel {

namespace {

// Every day of a teacher (ContarProfesor).
constexpr uint64_t TODOS_LOS_DIAS = ~uint64_t{0};

// More rings noted than this between two scorings: counting everything again
// is cheaper than walking them, and the list stays small.
constexpr std::size_t MAX_ANILLOS_ANOTADOS = 1u << 16;

// What a scoring counts again of a session (PartesSesion::recuento).
constexpr uint8_t RECUENTO_PONDERACION = 1;
constexpr uint8_t RECUENTO_ALTERNANCIA = 2;
constexpr uint8_t RECUENTO_TODO = 4;  // moved or always counted: both, and its lists again

// Where the ring of a placed session starts.
int InicioDeSesion(const Sesion& s) {
  return s.Celda - (s.Desplazamiento + s.Pieza) * UnidadDuracion();
}

bool ProfesorPuntuable(int t) {
  return t >= 0 && t < NumProfes && t < CapProfes && Profes[t].ID != SIN_VALOR &&
         Profes[t].Ocupacion != nullptr;
}

// One teacher's parts of the score; they depend only on the teacher's
// occupancy row (which sessions hold which cells), grid and preferences.
PartesProfesor PartesDe(int t, const ParametrosMotor& parametros) {
  const HorarioEntidad& p = Profes[t];
  PartesProfesor partes;
  int h = 0, x = 0, nd = 0;
  CuentaHuecos(Profes, t, h, x, nd);
  partes.huecos = h / 2;
  partes.prohibidas = x / 2;
  partes.noDeseadas = nd / 2;
  partes.preferencias = PrefNoCumplidasHorario(p.Ocupacion, p.CodigoPref);
  partes.cargaDia =
      parametros.MinSesionesProf != 0 &&
      ComprobarMinSesProf(t, nullptr, -1, parametros.MinSesionesProf) == CRITERIO_RECHAZA;
  return partes;
}

void Sumar(TotalesPuntuados& totales, const PartesProfesor& p, int signo) {
  totales.huecos += signo * p.huecos;
  totales.noDeseadas += signo * p.noDeseadas;
  totales.prohibidas += signo * p.prohibidas;
  totales.preferencias += signo * p.preferencias;
  totales.cargaDia += signo * (p.cargaDia ? 1 : 0);
}

bool Contable(const Sesion& s) { return s.Celda >= 0 && EsMiembroReal(s); }

// A placed session's weighting and alternation parts.
bool FallaPonderacion(const Sesion& s, const ParametrosMotor& parametros) {
  return parametros.PesoPonder != 0 &&
         ComprobarPonderacion(s, InicioDeSesion(s), parametros.PonderacionMin, parametros) ==
             CRITERIO_RECHAZA;
}
int Alternancia(const Sesion& s, const ParametrosMotor& parametros) {
  return parametros.PesoAlter != 0 ? 2 - CompruebaDiasAlternos(s, InicioDeSesion(s), 2) : 0;
}

void Totales(Combinacion& c, const TotalesPuntuados& t, const ParametrosMotor& m) {
  for (float& parte : c.Partes) parte = 0.0f;
  float* p = c.Partes;
  p[PARTE_HUECOS] = static_cast<float>(t.huecos);
  p[PARTE_NO_DESEADAS] = static_cast<float>(t.noDeseadas);
  p[PARTE_PROHIBIDAS] = static_cast<float>(t.prohibidas);
  p[PARTE_PREFERENCIAS] = static_cast<float>(t.preferencias);
  p[PARTE_CARGA_DIA] = static_cast<float>(t.cargaDia);
  p[PARTE_PONDERACION] = static_cast<float>(t.ponderacion);
  p[PARTE_ALTERNANCIA] = static_cast<float>(t.alternancia);
  c.Total = static_cast<float>(m.PesoHuecos) * p[PARTE_HUECOS] + 100.0f * p[PARTE_PREFERENCIAS] +
            1000.0f * p[PARTE_CARGA_DIA] + static_cast<float>(m.PesoProhib) * p[PARTE_PROHIBIDAS] +
            static_cast<float>(m.PesoPrefer) * p[PARTE_NO_DESEADAS] +
            static_cast<float>(m.PesoPonder) * p[PARTE_PONDERACION] +
            static_cast<float>(m.PesoAlter) * p[PARTE_ALTERNANCIA];
}

// The whole count, from the model alone.
TotalesPuntuados CuentaEntera(const ParametrosMotor& parametros) {
  TotalesPuntuados totales;
  for (int t = 0; t < NumProfes && t < CapProfes; ++t)
    if (ProfesorPuntuable(t)) Sumar(totales, PartesDe(t, parametros), 1);
  if (SesionesHorario && (parametros.PesoPonder != 0 || parametros.PesoAlter != 0)) {
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (!Contable(s)) continue;
      if (FallaPonderacion(s, parametros)) ++totales.ponderacion;
      totales.alternancia += Alternancia(s, parametros);
    }
  }
  return totales;
}

// ------------------------------------------------------------ the kept count

void CamposDeFilas(const Sesion& s, int32_t* campos) {
  const int32_t valores[CAMPOS_FILAS] = {s.GrupoReasig, s.Grupo,      s.ProfReasig, s.Prof,
                                         s.ProfElegido, s.AulaReasig, s.Aula,       s.AulaElegida};
  std::memcpy(campos, valores, sizeof valores);
}

// The day whose cells PonAnillo wrote for s (those of its ring's start day,
// EscribeMiembro); -1 when it is not placed.
int DiaEscrito(const Sesion& s) {
  const int celdasDia = 2 * NumHoras;
  if (!Contable(s) || celdasDia <= 0) return -1;
  const int inicio = InicioDeSesion(s);
  if (inicio < 0 || inicio >= CeldasSemanaUsadas()) return -1;
  return inicio / celdasDia;
}

bool Valido(int v, int capacidad) { return v >= 0 && v < INDETERMINADO && v < capacidad; }

class CuentaEnMarcha {
 public:
  CuentaEnMarcha(CuentaPuntuada& c, const ParametrosMotor& p) : c_(c), p_(p) {}

  bool SirveLaGuardada() const {
    return c_.valida && c_.ultimaSesion == UltimaSesion && c_.dias == NumDias &&
           c_.grupos == CapGrupos && c_.profes == CapProfes && SesionesHorario != nullptr &&
           c_.sesiones.size() == static_cast<std::size_t>(UltimaSesion + 1);
  }

  void ContarTodo() {
    c_ = CuentaPuntuada{};
    c_.ultimaSesion = SesionesHorario ? std::min(UltimaSesion, CapSesiones - 1) : -1;
    c_.dias = NumDias;
    c_.grupos = CapGrupos;
    c_.profes = CapProfes;
    const std::size_t filas = static_cast<std::size_t>(std::max(0, c_.grupos * c_.dias));
    c_.LeenPonderacion.assign(filas, {});
    c_.LeenAlternancia.assign(filas, {});
    c_.selloFila.assign(filas, 0);
    c_.posFila.assign(filas, 0);
    c_.profesores.assign(static_cast<std::size_t>(std::max(0, c_.profes)), PartesProfesor{});
    c_.selloProfesor.assign(c_.profesores.size(), 0);
    c_.diasProfesor.assign(c_.profesores.size(), 0);
    c_.diasProfesores.assign(c_.profesores.size() * static_cast<std::size_t>(std::max(0, c_.dias)),
                             DiaProfesor{});
    PintarProfesores();
    c_.sesiones.assign(static_cast<std::size_t>(c_.ultimaSesion + 1), PartesSesion{});
    for (int t = 0; t < NumProfes && t < CapProfes; ++t) ContarProfesor(t, false, TODOS_LOS_DIAS);
    for (int i = 0; i <= c_.ultimaSesion; ++i) {
      Vista(i);
      ContarSesion(i);
    }
    c_.valida = true;
  }

  void ContarCambios() {
    ++c_.sello;
    c_.tocadas.clear();
    c_.filasCambiadas.clear();
    c_.profesoresCambiados.clear();
    c_.recontar.clear();
    for (int32_t a : c_.anillosMovidos) {
      // A ring is noted at every placing and taking away: it is walked once.
      const int32_t numero = NumeroDeAnillo(a);
      if (numero >= 0) {
        if (static_cast<std::size_t>(numero) >= c_.selloAnillo.size())
          c_.selloAnillo.resize(static_cast<std::size_t>(numero) + 1, 0);
        if (c_.selloAnillo[static_cast<std::size_t>(numero)] == c_.sello) continue;
        c_.selloAnillo[static_cast<std::size_t>(numero)] = c_.sello;
      }
      RecorreAnillo(a, [&](int i) {
        if (i < 0 || i > c_.ultimaSesion) return true;
        PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
        if (e.selloTocada != c_.sello) {
          e.selloTocada = c_.sello;
          c_.tocadas.push_back(i);
        }
        return true;
      });
    }
    c_.anillosMovidos.clear();
    for (int i : c_.tocadas) {
      const Sesion& s = SesionesHorario[i];
      PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
      int32_t campos[CAMPOS_FILAS];
      CamposDeFilas(s, campos);
      const int dia = DiaEscrito(s);
      if (e.celda == s.Celda && e.diaEscrito == dia &&
          std::memcmp(campos, e.campos, sizeof campos) == 0)
        continue;  // back where it was: its rows are as they were
      const int32_t anillo = NumeroDeAnillo(i);
      Marcar(e.campos, e.diaEscrito, anillo);
      Marcar(campos, dia, anillo);
      Vista(i);
      Recontar(i, RECUENTO_TODO);
    }
    for (std::size_t k = 0; k < c_.filasCambiadas.size(); ++k) {
      const int fila = c_.filasCambiadas[k];
      const std::vector<int32_t>& anillos = c_.anillosFila[k];
      const int dia = fila % c_.dias;
      for (int j : c_.LeenPonderacion[static_cast<std::size_t>(fila)])
        Recontar(j, RECUENTO_PONDERACION);
      if (dia > 0)
        for (int j : c_.LeenAlternancia[static_cast<std::size_t>(fila - 1)])
          if (PuedeTomarDia(j, anillos)) Recontar(j, RECUENTO_ALTERNANCIA);
      if (dia + 1 < c_.dias)
        for (int j : c_.LeenAlternancia[static_cast<std::size_t>(fila + 1)])
          if (PuedeTomarDia(j, anillos)) Recontar(j, RECUENTO_ALTERNANCIA);
    }
    for (int j : c_.Siempre) Recontar(j, RECUENTO_TODO);
    for (int j : c_.recontar) {
      const PartesSesion& e = c_.sesiones[static_cast<std::size_t>(j)];
      if ((e.recuento & RECUENTO_TODO) != 0) {
        ContarSesion(j);
      } else {
        ContarParte(j);
      }
    }
    for (int t : c_.profesoresCambiados)
      ContarProfesor(t, true, c_.diasProfesor[static_cast<std::size_t>(t)]);
  }

 private:
  // Takes s's cell, fields and written day as seen now.
  void Vista(int i) {
    const Sesion& s = SesionesHorario[i];
    PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
    e.celda = s.Celda;
    CamposDeFilas(s, e.campos);
    e.diaEscrito = DiaEscrito(s);
  }

  // The rows a session of ring `anillo` (its number) with these fields holds
  // on `dia` may have changed: its groups' and its teachers' (every field
  // that may have chosen one). The group days keep the rings that changed
  // there.
  void Marcar(const int32_t* campos, int dia, int32_t anillo) {
    if (dia < 0 || dia >= c_.dias) return;
    for (int k = 0; k < 2; ++k) {
      const int g = campos[k];
      if (!Valido(g, c_.grupos)) continue;
      const std::size_t fila = static_cast<std::size_t>(g * c_.dias + dia);
      if (c_.selloFila[fila] != c_.sello) {
        c_.selloFila[fila] = c_.sello;
        c_.posFila[fila] = static_cast<int32_t>(c_.filasCambiadas.size());
        c_.filasCambiadas.push_back(static_cast<int32_t>(fila));
        if (c_.anillosFila.size() < c_.filasCambiadas.size()) c_.anillosFila.emplace_back();
        c_.anillosFila[c_.filasCambiadas.size() - 1].clear();
      }
      std::vector<int32_t>& anillos = c_.anillosFila[static_cast<std::size_t>(c_.posFila[fila])];
      if (anillos.empty() || anillos.back() != anillo) anillos.push_back(anillo);
    }
    for (int k = 2; k < 5; ++k) {
      const int t = campos[k];
      if (!Valido(t, c_.profes)) continue;
      const uint64_t bit = uint64_t{1} << std::min(dia, 63);
      if (c_.selloProfesor[static_cast<std::size_t>(t)] == c_.sello) {
        c_.diasProfesor[static_cast<std::size_t>(t)] |= bit;
        continue;
      }
      c_.selloProfesor[static_cast<std::size_t>(t)] = c_.sello;
      c_.diasProfesor[static_cast<std::size_t>(t)] = bit;
      c_.profesoresCambiados.push_back(t);
    }
  }

  // Whether session j's alternation can have changed with the rings
  // `anillos` (numbers) coming into or leaving a day around its own: a day
  // is taken only by a ring holding a member of j's subject and group, so
  // other rings change nothing. Without numbers it is counted again.
  bool PuedeTomarDia(int j, const std::vector<int32_t>& anillos) const {
    const MiembrosAsignatura miembros = MiembrosDeAsignatura(SesionesHorario[j]);
    if (!miembros.conocidos) return true;
    for (int32_t anillo : anillos)
      if (anillo < 0 || miembros.EnAnillo(anillo)) return true;
    return false;
  }

  // Lists session i to be counted again in this scoring, for the parts
  // `que` (RECUENTO_...) on top of those it is listed for already.
  void Recontar(int i, uint8_t que) {
    PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
    if (e.selloRecuento != c_.sello) {
      e.selloRecuento = c_.sello;
      e.recuento = 0;
      c_.recontar.push_back(i);
    }
    e.recuento = static_cast<uint8_t>(e.recuento | que);
  }

  // One part of a session that has not moved, counted again where a row it
  // reads changed (the lists it is in stay as they are: they hang on its
  // cell and fields). A session not counted yet, or no longer placed, is
  // counted whole.
  void ContarParte(int i) {
    PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
    const Sesion& s = SesionesHorario[i];
    if (!e.contada || !Contable(s)) {
      ContarSesion(i);
      return;
    }
    if ((e.recuento & RECUENTO_PONDERACION) != 0 && p_.PesoPonder != 0) {
      if (e.ponderacion) --c_.totales.ponderacion;
      e.ponderacion = FallaPonderacion(s, p_);
      if (e.ponderacion) ++c_.totales.ponderacion;
    }
    if ((e.recuento & RECUENTO_ALTERNANCIA) != 0 && p_.PesoAlter != 0) {
      c_.totales.alternancia -= e.alternancia;
      e.alternancia = Alternancia(s, p_);
      c_.totales.alternancia += e.alternancia;
    }
  }

  // Teacher t's parts counted again, its days in `dias` (a bit per day, the
  // 64th for every day from there on) from its row.
  void ContarProfesor(int t, bool descontar, uint64_t dias) {
    if (!ProfesorPuntuable(t)) return;
    PartesProfesor& p = c_.profesores[static_cast<std::size_t>(t)];
    if (descontar) Sumar(c_.totales, p, -1);
    DiaProfesor* deT =
        &c_.diasProfesores[static_cast<std::size_t>(t) * static_cast<std::size_t>(c_.dias)];
    for (int d = 0; d < c_.dias; ++d)
      if ((dias >> std::min(d, 63)) & 1u) deT[d] = ContarDia(t, d);
    int huecos = 0, prohibidas = 0, noDeseadas = 0;
    int carga[DIAS_CARGA] = {}, sesiones[DIAS_CARGA] = {};
    for (int d = 0; d < c_.dias; ++d) {
      huecos += deT[d].huecos;
      prohibidas += deT[d].prohibidas;
      noDeseadas += deT[d].noDeseadas;
      if (d < DIAS_CARGA) {
        carga[d] = deT[d].carga;
        sesiones[d] = deT[d].sesiones;
      }
    }
    // As PartesDe counts them over the whole week.
    p.huecos = huecos / 2;
    p.prohibidas = prohibidas / 2;
    p.noDeseadas = noDeseadas / 2;
    p.preferencias = PrefNoCumplidasHorario(Profes[t].Ocupacion, Profes[t].CodigoPref);
    p.cargaDia =
        p_.MinSesionesProf != 0 &&
        ComprobarMinSesProfCargas(t, carga, sesiones, p_.MinSesionesProf) == CRITERIO_RECHAZA;
    Sumar(c_.totales, p, 1);
  }

  // The grid every teacher's cells are weighed on (as CuentaHuecos paints
  // it), and where the day's stretches start.
  void PintarProfesores() {
    c_.pintadas.assign(c_.profesores.size() * CELDAS_SEMANA, '.');
    for (int t = 0; t < NumProfes && t < CapProfes; ++t) {
      if (!ProfesorPuntuable(t)) continue;
      char* pintada = &c_.pintadas[static_cast<std::size_t>(t) * CELDAS_SEMANA];
      std::memcpy(pintada, Profes[t].Cuadricula, static_cast<std::size_t>(CeldasSemanaUsadas()));
      PrefACuadricula(pintada, Profes[t].CodigoPref, 1);
    }
    const int porDia = std::min(CeldasDia(), CELDAS_SEMANA);
    c_.inicioTramo.assign(static_cast<std::size_t>(porDia) + 1, 0);
    const int32_t cortes[] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
    for (int media = 0; media <= porDia; ++media) {
      bool inicio = media == 0;
      for (int corte : cortes) inicio = inicio || (corte > 0 && 2 * corte == media);
      c_.inicioTramo[static_cast<std::size_t>(media)] = inicio ? 1 : 0;
    }
  }

  // One day of teacher t's row counted: its stretches' gaps and the cells
  // held on forbidden or unwanted cells (as CuentaHuecos counts each day),
  // and the day's load.
  DiaProfesor ContarDia(int t, int dia) const {
    DiaProfesor r;
    const int32_t* oc = Profes[t].Ocupacion;
    const char* pintada = &c_.pintadas[static_cast<std::size_t>(t) * CELDAS_SEMANA];
    const uint8_t* inicio = c_.inicioTramo.data();
    const int porDia = static_cast<int>(c_.inicioTramo.size()) - 1;
    int primera = -1, ultima = -1, ocupadas = 0;
    for (int media = 0; media < porDia; ++media) {
      const int celda = dia * porDia + media;
      if (celda >= CELDAS_SEMANA) break;
      if (inicio[media]) primera = ultima = -1, ocupadas = 0;
      if (oc[celda] != -1) {
        if (primera < 0) primera = media;
        ultima = media;
        ++ocupadas;
        const char c = pintada[celda];
        if (c == 'x' || c == 'z') ++r.prohibidas;
        if (c == 'p' || c == 'x' || c == 'z') ++r.noDeseadas;
      }
      const bool finTramo = media == porDia - 1 || inicio[media + 1];
      if (finTramo && ocupadas > 0) r.huecos += ultima - primera + 1 - ocupadas;
    }
    if (p_.MinSesionesProf != 0) CargaDiaProfesor(t, dia, r.carga, r.sesiones);
    return r;
  }

  static void Alta(std::vector<int32_t>& lista, int i, int32_t& pos) {
    pos = static_cast<int32_t>(lista.size());
    lista.push_back(i);
  }
  // Takes i out of `lista` (at `pos`); the last entry takes its place, and
  // its own place is written through `posDe`.
  template <class PosDe>
  void Baja(std::vector<int32_t>& lista, int32_t& pos, PosDe posDe) {
    if (pos < 0) return;
    const int32_t ultima = lista.back();
    lista[static_cast<std::size_t>(pos)] = ultima;
    posDe(c_.sesiones[static_cast<std::size_t>(ultima)]) = pos;
    lista.pop_back();
    pos = -1;
  }

  // Takes s's kept parts out of the totals and the lists.
  void Descontar(PartesSesion& e) {
    if (!e.contada) return;
    if (e.ponderacion) --c_.totales.ponderacion;
    c_.totales.alternancia -= e.alternancia;
    if (e.clavePonderacion >= 0)
      Baja(c_.LeenPonderacion[static_cast<std::size_t>(e.clavePonderacion)], e.posPonderacion,
           [](PartesSesion& o) -> int32_t& { return o.posPonderacion; });
    if (e.claveAlternancia >= 0)
      Baja(c_.LeenAlternancia[static_cast<std::size_t>(e.claveAlternancia)], e.posAlternancia,
           [](PartesSesion& o) -> int32_t& { return o.posAlternancia; });
    if (e.posSiempre >= 0)
      Baja(c_.Siempre, e.posSiempre, [](PartesSesion& o) -> int32_t& { return o.posSiempre; });
    e.clavePonderacion = e.claveAlternancia = -1;
    e.ponderacion = false;
    e.alternancia = 0;
    e.contada = false;
  }

  // Counts a session's parts again from the model and lists it under the
  // rows and days they read.
  void ContarSesion(int i) {
    PartesSesion& e = c_.sesiones[static_cast<std::size_t>(i)];
    Descontar(e);
    const Sesion& s = SesionesHorario[i];
    const bool conPonderacion = p_.PesoPonder != 0, conAlternancia = p_.PesoAlter != 0;
    if (!Contable(s) || (!conPonderacion && !conAlternancia)) return;
    e.contada = true;
    const int inicio = InicioDeSesion(s);
    if (conPonderacion) {
      e.ponderacion = FallaPonderacion(s, p_);
      if (e.ponderacion) ++c_.totales.ponderacion;
      const int g = GrupoEfectivoMotor(s);
      const int x = CeldaPropia(s, inicio);
      const int dia = x >= 0 && CeldasDia() > 0 ? x / CeldasDia() : -1;
      if (Valido(g, c_.grupos) && dia >= 0 && dia < c_.dias) {
        e.clavePonderacion = g * c_.dias + dia;
        Alta(c_.LeenPonderacion[static_cast<std::size_t>(e.clavePonderacion)], i, e.posPonderacion);
      }
    }
    if (conAlternancia) {
      e.alternancia = Alternancia(s, p_);
      c_.totales.alternancia += e.alternancia;
      ListarAlternancia(s, i, inicio, e);
    }
  }

  // Where the alternation of s is read from. A group field picks the row
  // (fields a run does not change); without one, the row hangs on a chosen
  // teacher or room, and s is counted again at every scoring.
  void ListarAlternancia(const Sesion& s, int i, int inicio, PartesSesion& e) {
    int g = SIN_VALOR;
    for (int v : {static_cast<int>(s.GrupoReasig), static_cast<int>(s.Grupo)}) {
      if (v >= 0 && v < INDETERMINADO) {
        g = v;
        break;
      }
    }
    const int32_t* fila = OcupacionParaAlternancia(s);
    const int dia = NumHoras > 0 && inicio >= 0 ? inicio / (2 * NumHoras) : -1;
    if (g != SIN_VALOR && g >= CapGrupos && fila == nullptr) return;  // no row: 3 always
    if (g == SIN_VALOR || g >= c_.grupos || Grupos[g].Ocupacion != fila || dia < 0 ||
        dia >= c_.dias) {
      Alta(c_.Siempre, i, e.posSiempre);
      return;
    }
    e.claveAlternancia = g * c_.dias + dia;
    Alta(c_.LeenAlternancia[static_cast<std::size_t>(e.claveAlternancia)], i, e.posAlternancia);
  }

  CuentaPuntuada& c_;
  const ParametrosMotor& p_;
};

void PuntuarGuardada(Combinacion& c, const ParametrosMotor& parametros) {
  CuentaPuntuada& cuenta = Motor.Puntuada;
  if (!(parametros == Motor.ParametrosPuntuados)) cuenta.valida = false;
  Motor.ParametrosPuntuados = parametros;
  CuentaEnMarcha enMarcha(cuenta, parametros);
  if (enMarcha.SirveLaGuardada()) {
    enMarcha.ContarCambios();
  } else {
    enMarcha.ContarTodo();
  }
  Totales(c, cuenta.totales, parametros);
}

}  // namespace

void AnotarAnilloPuntuado(int s) {
  CuentaPuntuada& cuenta = Motor.Puntuada;
  if (!cuenta.valida) return;
  if (cuenta.anillosMovidos.size() >= MAX_ANILLOS_ANOTADOS) {
    cuenta.valida = false;
    cuenta.anillosMovidos.clear();
    return;
  }
  cuenta.anillosMovidos.push_back(s);
}

void PuntuarEn(Combinacion& c, const ParametrosMotor& parametros) {
  Totales(c, CuentaEntera(parametros), parametros);
}

void PuntuarCambios(Combinacion& c, const ParametrosMotor& parametros) {
  PuntuarGuardada(c, parametros);
}

void PuntuarSolucion(const ParametrosMotor& parametros) {
  Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  actual.NumMovimientos = 0;
  PuntuarEn(actual, parametros);
}

void PuntuarSolucionEnMarcha(const ParametrosMotor& parametros) {
  Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  actual.NumMovimientos = 0;
  PuntuarGuardada(actual, parametros);
}

}  // namespace zel
