/*
 * Trims and copies texts in fixed buffers, matches wildcards, sorts through callbacks and resolves
 * abbreviations to record IDs. The look-ups scan the global arrays from index 0, so the first
 * match wins, and compare fields through Campo, which copes with a field that has no terminator.
 * BuscaEntidad tries exact texts before patterns; the line look-ups compare subject, group and
 * teacher together.
 */
#include "model/Textos.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/Cp1252.h"

namespace zel {

int* CuentaBusqueda = nullptr;

namespace {

constexpr std::size_t kMaxComodin = 127;

// The teacher, group or room index of a line agrees with its typed text.
bool CoincideIndice(int32_t indice, int capacidad, const HorarioEntidad* entidades,
                    const char* texto) {
  // A line without this entity agrees only with an empty text. An index outside the array has no
  // abbreviation to compare, so it doesn't rule the line out.
  if (indice == SIN_VALOR) return texto[0] == 0;
  if (indice >= 0 && indice < capacidad) return Campo(entidades[indice].ABREV) == texto;
  return true;
}

bool LineaCoincide(const LineaAsig& linea, const char* asig, const char* grup, const char* prof) {
  bool asignatura;
  if (linea.IdAsig == SIN_VALOR) {
    asignatura = asig[0] == 0;
  } else if (linea.IdAsig >= 0 && linea.IdAsig < CapNomAsig) {
    asignatura = Campo(NomAsignaturas[linea.IdAsig].ABREV) == asig;
  } else {
    asignatura = true;
  }
  return asignatura && CoincideIndice(linea.IdGrupo, CapGrupos, Grupos, grup) &&
         CoincideIndice(linea.IdProf, CapProfes, Profes, prof);
}

}  // namespace

char* QuitaBlancosDcha(char* s) {
  std::size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') --n;
  s[n] = 0;
  return s;
}

char* QuitaBlancosIzda(char* s) {
  std::size_t blancos = 0;
  while (s[blancos] == ' ') ++blancos;
  // Source and target overlap, hence memmove; the + 1 carries the terminator along. For "  ab" it
  // moves 3 bytes.
  if (blancos > 0) std::memmove(s, s + blancos, std::strlen(s + blancos) + 1);
  return s;
}

void CopiaEnPosicion(char* buffer, const char* src, int posicion) {
  std::memcpy(buffer + posicion, src, std::strlen(src));
}

void CopiaTexto(char* destino, std::size_t capacidad, std::string_view src) {
  // With capacity 0 there is no room even for the terminator, and capacidad - 1 would wrap to a
  // huge count.
  if (capacidad == 0) return;
  const std::size_t n = src.size() < capacidad - 1 ? src.size() : capacidad - 1;
  std::memcpy(destino, src.data(), n);
  destino[n] = 0;
}

namespace {

// A text of at most kMaxComodin bytes, upper-cased when asked, on the stack:
// room choice matches patterns against every room for every candidate cell.
struct TextoComodin {
  TextoComodin(const char* texto, bool mayusculas) : n(strnlen(texto, kMaxComodin)) {
    for (std::size_t i = 0; i < n; ++i)
      bytes[i] = mayusculas ? cp1252::toUpper(texto[i]) : texto[i];
  }
  // bytes has no terminator, so the text must be read through this view, which also points into
  // the object and can't outlive it.
  std::string_view vista() const { return {bytes, n}; }
  char bytes[kMaxComodin];
  std::size_t n;
};

}  // namespace

int CoincideComodin(const char* patron, const char* nombre, uint8_t ignorarMayusculas) {
  const TextoComodin textoPatron(patron, ignorarMayusculas != 0);
  const TextoComodin textoNombre(nombre, ignorarMayusculas != 0);
  const std::string_view p = textoPatron.vista();
  const std::string_view t = textoNombre.vista();
  // Equality comes first, so a name that itself contains '*' matches its own text, even one like
  // "a*b" that fails as a pattern.
  if (p == t) return 1;
  // Only the last '*' acts as a wildcard; an earlier one is compared as a plain character. Thus
  // "a*b*" matches names beginning with the literal "a*b".
  const std::size_t ultimo = p.rfind('*');
  if (ultimo == std::string_view::npos) return 0;
  if (ultimo == 0) {
    if (p.size() == 1) return 1;
    return t.find(p.substr(1)) != std::string_view::npos ? 1 : 0;
  }
  if (ultimo == p.size() - 1) {
    return t.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0 && t.size() >= p.size() - 1 ? 1 : 0;
  }
  return 0;
}

void OrdenaShell(int n, const FuncionCompara& compara, const FuncionIntercambia& intercambia) {
  for (int salto = n / 2; salto > 0; salto /= 2) {
    for (int i = salto; i < n; ++i) {
      // Only a strictly greater item is swapped; using >= would exchange equal items and never
      // settle their order. For n = 5 the gaps are 2 and 1, and for n below 2 nothing runs.
      for (int j = i - salto; j >= 0 && compara(j, j + salto) > 0; j -= salto) {
        intercambia(j, j + salto);
      }
    }
  }
}

// Raises the first index that has room below its neighbour and resets those before it to 0, 1,
// 2... With limite 5, {0,1,3} becomes {0,2,3} and returns 2, then {1,2,3} follows and returns 4.
// The tuple must hold at least one index.
int AvanzaIndices(uint8_t* indices, int limite, int longitud) {
  int i = 0;
  while (i < longitud - 1 && indices[i + 1] == indices[i] + 1) {
    indices[i] = static_cast<uint8_t>(i);
    ++i;
  }
  indices[i] = static_cast<uint8_t>(indices[i] + 1);
  return limite - indices[i];
}

int CuentaEntidades(const HorarioEntidad* entidades) {
  // Without this test a null argument would equal any of the three arrays that is itself null.
  if (entidades == nullptr) return 0;
  if (entidades == Grupos) return NumGrupos;
  if (entidades == Profes) return NumProfes;
  if (entidades == Aulas) return NumAulas;
  return 0;
}

int CapacidadEntidades(const HorarioEntidad* entidades) {
  if (entidades == nullptr) return 0;
  if (entidades == Grupos) return CapGrupos;
  if (entidades == Profes) return CapProfes;
  if (entidades == Aulas) return CapAulas;
  return 0;
}

int BuscaEntidad(const HorarioEntidad* entidades, const char* texto, int omitir) {
  if (texto == nullptr || texto[0] == 0 || entidades == nullptr) return SIN_VALOR;
  int n = CuentaBusqueda != nullptr ? *CuentaBusqueda : CuentaEntidades(entidades);
  const int capacidad = CapacidadEntidades(entidades);
  if (capacidad > 0 && n > capacidad) n = capacidad;  // never read past the array
  for (int i = 0; i < n; ++i) {
    if (i != omitir && Campo(entidades[i].ABREV) == texto) return entidades[i].ID;
  }
  // Reached only when no exact text was found. One matching record is enough for INDETERMINADO,
  // since a pattern doesn't settle on a single record.
  for (int i = 0; i < n; ++i) {
    // The copy supplies the terminator that CoincideComodin needs, as an abbreviation may fill its
    // whole field.
    const std::string abrev(Campo(entidades[i].ABREV));
    if (CoincideComodin(texto, abrev.c_str(), 0) == 1) return INDETERMINADO;
  }
  return SIN_VALOR;
}

int BuscaNomAsig(const char* texto, int omitir) {
  if (texto == nullptr || texto[0] == 0) return SIN_VALOR;
  const int n = NumNomAsig < CapNomAsig ? NumNomAsig : CapNomAsig;
  for (int i = 0; i < n; ++i) {
    if (i != omitir && Campo(NomAsignaturas[i].ABREV) == texto) return NomAsignaturas[i].ID;
  }
  return SIN_VALOR;
}

int BuscaLineaAsigConex(const char* asig, const char* grup, const char* prof, int16_t conexion) {
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    if (Lineas[i].NCON == conexion && LineaCoincide(Lineas[i], asig, grup, prof)) {
      return Lineas[i].ID;
    }
  }
  // No line with that connection agrees, so the first line with the same three texts is taken,
  // whatever its NCON.
  return BuscaLineaAsig(asig, grup, prof);
}

int BuscaLineaAsig(const char* asig, const char* grup, const char* prof) {
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    if (LineaCoincide(Lineas[i], asig, grup, prof)) return Lineas[i].ID;
  }
  return SIN_VALOR;
}

std::string AbrevEntidad(const HorarioEntidad* entidades, int indice) {
  if (entidades == nullptr || indice < 0 || indice >= INDETERMINADO ||
      indice >= CapacidadEntidades(entidades) || entidades[indice].ID == SIN_VALOR) {
    return {};
  }
  return std::string(Campo(entidades[indice].ABREV));
}

std::string AbrevAsignatura(int asig) {
  if (NomAsignaturas == nullptr || asig < 0 || asig >= CapNomAsig) return {};
  return std::string(Campo(NomAsignaturas[asig].ABREV));
}

}  // namespace zel
