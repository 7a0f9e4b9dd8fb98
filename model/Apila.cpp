#include "model/Apila.h"

#include <cstring>

#include "model/Anillos.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Seams.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

constexpr char CANCELADA = '*';

bool EsLinea(int linea) { return linea >= 0 && linea < CapLineas; }

// The cleared values of a session record, as left by BorraSesiones.
void LimpiaSesion(Sesion& s) {
  std::memset(&s, 0, sizeof s);
  s.Linea = s.Asig = s.Grupo = s.Prof = SIN_VALOR;
  s.ProfElegido = s.ProfElegidoGuardado = s.Aula = s.AulaElegida = SIN_VALOR;
  s.AulaElegidaGuardada = s.GrupoReasig = s.ProfReasig = s.AulaReasig = SIN_VALOR;
  s.NCON = s.NCONFLEX = s.NIVELCON = SIN_VALOR;
  s.Fila = s.Columna = 255;
  s.Pieza = 0;
  s.NumPiezas = 1;
  s.IdPieza = SIN_VALOR;
}

// Building of a session: the line's own building, else its room's.
uint8_t EdificioDe(const LineaAsig& l) {
  if (l.EDIFICIO != 0 && l.EDIFICIO != ' ') return static_cast<uint8_t>(l.EDIFICIO);
  if (l.IdAula >= 0 && l.IdAula < INDETERMINADO && l.IdAula < CapAulas)
    return static_cast<uint8_t>(Aulas[l.IdAula].EDIFICIO[0]);
  return static_cast<uint8_t>(l.EDIFICIO);
}

// The fields every session of line L takes from the line.
void LlenaDeLinea(Sesion& s, int linea) {
  const LineaAsig& l = Lineas[linea];
  const InfoSesAsig* info = PunteroInfoSesAsig(linea);
  s.Linea = linea;
  s.Asig = l.IdAsig;
  s.Grupo = l.IdGrupo;
  s.Prof = l.IdProf;
  s.Aula = l.IdAula;
  s.IndiceAsigProf = info != nullptr ? info->IndiceAsigProf : SIN_VALOR;
  s.Marcas = 0;
  s.Celda = -1;
  s.NALUM = l.NALUM;
  s.TIPO = static_cast<uint8_t>(l.TIPO);
  s.EDIFICIO = EdificioDe(l);
  s.Disgregada = 0;
}

// Walks the stack that OrdenAsig gives. Counting, it only measures how many
// records the stack needs; writing, it fills SesionesHorario from index 0.
// Both walks take exactly the same steps, so a write that was counted first
// never passes the session array.
class Apilador {
 public:
  explicit Apilador(bool escribir) : escribir_(escribir), contadorPiezas_(ContadorPiezas) {
    std::memset(hechas_, 0, sizeof hechas_);
  }

  int apila() {
    for (int i = 0; i < NumLineas; ++i) apilaLinea(OrdenAsig[i].Linea);
    if (escribir_) ContadorPiezas = contadorPiezas_;
    return siguiente_;
  }

 private:
  // Next record: cleared and returned when writing, null when counting.
  Sesion* nueva() {
    int indice = siguiente_++;
    if (!escribir_) return nullptr;
    Sesion& s = SesionesHorario[indice];
    LimpiaSesion(s);
    return &s;
  }

  void apilaLinea(int linea) {
    if (!EsLinea(linea)) return;
    InfoSesAsig* info = PunteroInfoSesAsig(linea);
    if (info == nullptr) return;
    const LineaAsig& l = Lineas[linea];
    int c = l.NCONFLEX != SIN_VALOR ? l.NCONFLEX : (l.NCON != SIN_VALOR ? l.NCON : 0);
    if (c > 0 && c < NUM_CONEXIONES && !hechas_[c]) {
      hechas_[c] = 1;
      apilaMatriz(c, linea);
    }
    char sesiones[sizeof info->Sesiones];
    char conex[sizeof info->SesConex];
    std::memcpy(sesiones, info->Sesiones, sizeof sesiones);
    std::memcpy(conex, info->SesConex, sizeof conex);
    sesiones[sizeof sesiones - 1] = conex[sizeof conex - 1] = 0;
    cancelaConectadas(sesiones, conex);
    apilaPropias(linea, sesiones);
    if (escribir_) {
      std::memcpy(info->Sesiones, sesiones, sizeof sesiones);
      std::memcpy(info->SesConex, conex, sizeof conex);
    }
  }

  // Each session is matched with the first equal connected session not yet
  // matched; both are taken out (they live in the connection's matrix).
  static void cancelaConectadas(char* sesiones, char* conex) {
    for (char* s = sesiones; *s != 0; ++s) {
      for (char* k = conex; *k != 0; ++k) {
        if (*k == *s && *k != CANCELADA) {
          *s = *k = CANCELADA;
          break;
        }
      }
    }
  }

  void apilaMatriz(int c, int linea) {
    const Conexion& con = Conexiones[c];
    if (con.Matriz == nullptr || con.Filas <= 0) return;
    const int filas = con.Filas;
    int leida = linea;  // member line read last, for the fillers
    int h = 0;
    while (h < con.Columnas) {
      if (!columnaConLinea(c, h)) {
        ++h;
        continue;
      }
      const uint8_t bloque = PunteroCeldaConexion(c, filas, h)->Duracion;
      int k = 1;
      while (h + k < con.Columnas && PunteroCeldaConexion(c, filas, h + k)->Duracion == bloque) ++k;
      int anterior = siguiente_ + filas * k - 1;
      for (int col = h; col < h + k; ++col) {
        for (int fila = 0; fila < filas; ++fila) {
          const CeldaConexion& celda = *PunteroCeldaConexion(c, fila, col);
          int indice = siguiente_;
          Sesion* s = nueva();
          if (EsLinea(celda.Linea)) leida = celda.Linea;
          if (s != nullptr) {
            llenaDeCelda(*s, celda, leida);
            s->Siguiente = anterior;
            s->Fila = static_cast<uint8_t>(fila);
            s->Columna = static_cast<uint8_t>(col);
          }
          anterior = indice;
        }
      }
      h += k;
    }
  }

  static bool columnaConLinea(int c, int col) {
    for (int fila = 0; fila < Conexiones[c].Filas; ++fila)
      if (PunteroCeldaConexion(c, fila, col)->Linea != SIN_VALOR) return true;
    return false;
  }

  static void llenaDeCelda(Sesion& s, const CeldaConexion& celda, int leida) {
    if (!EsLinea(celda.Linea)) {  // filler of an empty cell
      s.Celda = -1;
      s.NCON = Lineas[leida].NCON;
      s.NCONFLEX = Lineas[leida].NCONFLEX;
      return;
    }
    const LineaAsig& l = Lineas[celda.Linea];
    LlenaDeLinea(s, celda.Linea);
    s.Duracion = static_cast<int8_t>(celda.Duracion);
    s.NCON = l.NCON;
    s.NCONFLEX = l.NCONFLEX;
    s.NIVELCON = l.NIVELCON;
    s.Desplazamiento = celda.Desplazamiento;
    s.Pieza = celda.Pieza;
    s.NumPiezas = celda.NumPiezas;
    s.IdPieza = celda.IdPieza;
  }

  // The line's sessions outside any connection, each a ring of one-unit
  // pieces.
  void apilaPropias(int linea, const char* sesiones) {
    const int u = 2 - MediasHoras;
    int columna = 0;
    for (const char* p = sesiones; *p != 0; ++p) {
      const int v = static_cast<unsigned char>(*p);
      if (*p == CANCELADA || *p == '(' || *p == ')' || *p == '.') continue;
      int16_t idPieza = SIN_VALOR;
      if (v > u) idPieza = static_cast<int16_t>(++contadorPiezas_);
      const int n = (v + u - 1) / u;  // one unit per record
      const int primera = siguiente_;
      for (int pieza = 0; pieza < n; ++pieza) {
        int indice = siguiente_;
        Sesion* s = nueva();
        if (s == nullptr) continue;
        LlenaDeLinea(*s, linea);
        s->Duracion = static_cast<int8_t>(u);
        s->Desplazamiento = 0;
        s->Pieza = static_cast<int16_t>(pieza);
        s->NumPiezas = static_cast<int16_t>(n);
        s->IdPieza = idPieza;
        s->Fila = 0;
        s->Columna = static_cast<uint8_t>(columna++);
        s->Siguiente = n == 1 ? indice : (pieza == 0 ? primera + n - 1 : indice - 1);
      }
    }
  }

  bool escribir_;
  int siguiente_ = 0;
  int contadorPiezas_;
  uint8_t hechas_[NUM_CONEXIONES];
};

// The first estimate: the positive sessions among the first NumDias of
// every line's sessions.
int SesionesDeTextos() {
  int cuenta = 0;
  for (int i = 0; i < NumLineas; ++i) {
    const InfoSesAsig* info = PunteroInfoSesAsig(i);
    if (info == nullptr) continue;
    for (int k = 0; k < NumDias && k < static_cast<int>(sizeof info->Sesiones); ++k)
      if (static_cast<signed char>(info->Sesiones[k]) > 0) ++cuenta;
  }
  return cuenta;
}

}  // namespace

int SesionesNecesarias() {
  if (OrdenAsig == nullptr) return 0;
  return Apilador(false).apila();
}

int Apila() {
  OlvidarNumeracionAnillos();          // the stack and its links are built again
  if (OrdenAsig == nullptr) return 0;  // no numbering to stack
  TextoOrganizando(" 3");
  if (SesionesDeTextos() > CapSesiones || SesionesNecesarias() > CapSesiones) {
    MensajeMemoriaInsuficiente("EN APILA");
    QuitaTextoEstado();
    return 0;
  }
  UltimaSesion = Apilador(true).apila() - 1;
  LiberaOrdenAsig();
  LimpiaOcupacion();
  DocumentoEnCurso.SolucionCreada();
  QuitaTextoEstado();
  return 1;
}

}  // namespace zel
