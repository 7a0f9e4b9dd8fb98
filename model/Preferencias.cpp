/*
 * Converts placement preferences between their four-character entries and the text the planner
 * types, and reads hours and session texts as half hours. TextoAPref wraps the text in a Lector
 * and moves a cursor from one '(' to the next; the Lector's methods then look backwards from that
 * parenthesis for day and code, and forwards for the interval. PrefATexto goes the other way,
 * laying the entries out so that the same parser can read them again.
 */
#include "model/Preferencias.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"

namespace zel {

namespace {

constexpr char kLetrasDia[] = "LMXJVSD";
constexpr std::size_t kLimiteTexto = 80;

bool EsCodigoEntrada(char c) {
  // strchr also matches the terminator, so a zero character has to be excluded by hand. 'i' is
  // absent because Codigo raises it to 'I'; the lower-case form is written only for the closing
  // entry of a pair.
  return (c != 0 && std::strchr(".pxzoad", c) != nullptr) || (c >= '1' && c <= '9') || c == 'B' ||
         c == 'I';
}

// 'L'..'D' as 'A'..'G'; 0 for any other character.
char DiaDeLetra(char letra) {
  const char* p = std::strchr(kLetrasDia, letra);
  return (letra != 0 && p != nullptr) ? static_cast<char>('A' + (p - kLetrasDia)) : 0;
}

std::string TextoHora(int medias) {
  char texto[16];
  TextoMediasHoras(medias, texto, sizeof texto);
  return texto;
}

// The readable name of an entry: "Lp", "x", "2p", "L" for an 'i' entry...
std::string NombreEntrada(char e0, char e1) {
  if (e0 >= '1' && e0 <= '9') return std::string{e0, e1};
  if (e0 >= 'A' && e0 <= 'G') {
    const char dia = kLetrasDia[e0 - 'A'];
    return e1 == 'i' ? std::string{dia} : std::string{dia, e1};
  }
  return e1 == 'i' ? std::string() : std::string{e1};  // e0 == '@'
}

// Parsing state over the first 80 characters of the text.
struct Lector {
  // Not const: Dia and DiaFinal write the upper-cased day letter back into the caller's text.
  char* texto;
  std::size_t largo;

  std::size_t Busca(std::string_view que, std::size_t desde) const {
    const std::string_view vista(texto, largo);
    return desde >= largo ? std::string_view::npos : vista.find(que, desde);
  }
  // Half hours of the hours text at position p (0 past the end), clamped to the day.
  char Posicion(std::size_t p) const {
    char trozo[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 3 && p + i < largo; ++i) trozo[i] = texto[p + i];
    int medias = HorasAMedias(trozo);
    if (medias > 2 * NumHoras) medias = 2 * NumHoras;
    // Counts past 9 run on into the characters after '9': in a day long enough, "6" is 12 half
    // hours, stored as '<'.
    return static_cast<char>('0' + medias);
  }
  // Day of the entry whose '(' is at `abre`: the character two places before,
  // upper-cased in the text; a number of days or a day letter, else '@'.
  char Dia(std::size_t abre) const {
    if (abre < 2) return '@';
    char& letra = texto[abre - 2];
    letra = cp1252::toUpper(letra);
    if (letra >= '1' && letra <= '0' + NumDias) return letra;
    return DiaDeLetra(letra) != 0 ? DiaDeLetra(letra) : '@';
  }
  // Day of an 'i' entry: the day letter just before its '(', else '@'.
  char DiaFinal(std::size_t abre) const {
    if (abre < 1 || DiaDeLetra(cp1252::toUpper(texto[abre - 1])) == 0) return '@';
    texto[abre - 1] = cp1252::toUpper(texto[abre - 1]);
    return DiaDeLetra(texto[abre - 1]);
  }
  // Code of the entry: the character before '(' in lower case, 'B' and 'I' upper.
  char Codigo(std::size_t abre) const {
    const char c = abre >= 1 ? cp1252::toLower(texto[abre - 1]) : 0;
    return (c == 'b' || c == 'i') ? cp1252::toUpper(c) : c;
  }
  // From and to of the entry whose '(' is at `abre`, in order.
  void Intervalo(std::size_t abre, char& desde, char& hasta) const {
    desde = Posicion(abre + 1);
    const std::size_t coma = Busca(",", abre + 1);
    const std::size_t siguiente = Busca("(", abre + 1);
    // A comma beyond the next '(' belongs to a later entry. npos is the largest value, so when no
    // '(' follows, a comma found still counts.
    const bool conComa = coma != std::string_view::npos && coma < siguiente;
    // Without a comma the end is taken from two characters after the start: "x(0-2)" reads 0 and
    // 2, giving '0' and '4'.
    hasta = Posicion(conComa ? coma + 1 : abre + 3);
    if (desde > hasta) std::swap(desde, hasta);
  }
};

std::size_t BuscaAlt(const Lector& lector, std::size_t cursor) {
  for (const char* alt : {"Alt", "alt", "ALT"}) {
    const std::size_t p = lector.Busca(alt, cursor);
    if (p != std::string_view::npos) return p;
  }
  return std::string_view::npos;
}

}  // namespace

void TextoMediasHoras(int medias, char* texto, std::size_t capacidad) {
  std::string s;
  if (medias == 1) {
    s = std::string{MEDIA};
  } else {
    s = std::to_string(medias / 2);
    if (medias % 2 != 0) s += MEDIA;
  }
  if (capacidad == 0) return;
  const std::size_t n = s.size() < capacidad - 1 ? s.size() : capacidad - 1;
  std::memcpy(texto, s.data(), n);
  texto[n] = 0;
}

void PrefATexto(const char* codigo, char* texto) {
  std::memset(texto, 0, TAM_TEXTO_PREF);
  std::string salida;
  for (int i = 0; i < ENTRADAS_PREF; ++i) {
    const char* e = codigo + 4 * i;
    std::string pieza;
    if (e[0] == 'T') {
      // Separators follow the entry's index: a new line before entries 3, 6 and 9, a comma before
      // the others, nothing before entry 0.
      pieza = std::string(i > 0 ? (i % 3 == 0 ? "\r\n" : ",") : "") + "Alt";
    } else if ((e[0] >= '1' && e[0] <= '9') || (e[0] >= 'A' && e[0] <= 'G') || e[0] == '@') {
      const std::string nombre = NombreEntrada(e[0], e[1]);
      if ((nombre.size() > 0 && nombre[0] == 'B') || (nombre.size() > 1 && nombre[1] == 'B')) {
        pieza = std::string(i > 0 ? "\r\n" : "") + nombre + "(" + std::to_string(e[2] - '0') + ")";
      } else {
        // An 'i' entry gets no separator, so it stays joined to its 'I' entry: "AI46" then "Di02"
        // prints "LI(2,3)J(0,1)", the form TextoAPref reads back as a pair.
        if (e[1] != 'i' && i > 0) pieza = i % 3 == 0 ? "\r\n" : ",";
        pieza += nombre + "(" + TextoHora(e[2] - '0') + "," + TextoHora(e[3] - '0') + ")";
      }
    } else {
      continue;
    }
    // One byte stays for the terminator, already zero from the memset. The first piece that would
    // not fit ends the text, even if a later one is shorter.
    if (salida.size() + pieza.size() > TAM_TEXTO_PREF - 1) break;
    salida += pieza;
  }
  std::memcpy(texto, salida.data(), salida.size());
}

void TextoAPref(char* codigo, char* texto) {
  std::memset(codigo, 0, TAM_CODIGO_PREF - 1);
  const Lector lector{texto, strnlen(texto, kLimiteTexto)};
  std::size_t cursor = 0;
  int entradas = 0;
  const auto npos = std::string_view::npos;
  while (entradas < ENTRADAS_PREF) {
    const std::size_t alt = BuscaAlt(lector, cursor);
    const std::size_t abre = lector.Busca("(", cursor);
    if (alt == npos && abre == npos) break;
    cursor = abre;
    char* e = codigo + 4 * entradas;
    // Whichever comes first in the text is taken; the cursor already rests on the '(' found, so
    // the entry after "Alt" is still read.
    if (alt != npos && (abre == npos || alt < abre)) {
      std::memcpy(e, "T@@@", 4);
      ++entradas;
      if (abre == npos) break;
      continue;
    }
    char entrada[4] = {lector.Dia(abre), lector.Codigo(abre), '@', '@'};
    if (!EsCodigoEntrada(entrada[1])) break;
    if (entrada[1] == 'B') {
      const char digito = abre + 1 < lector.largo ? texto[abre + 1] : '1';
      entrada[2] = digito < '1' ? '1' : (digito > '7' ? '7' : digito);
    } else {
      lector.Intervalo(abre, entrada[2], entrada[3]);
    }
    if (entrada[1] != 'I') {
      std::memcpy(e, entrada, 4);
      ++entradas;
      cursor = abre + 1;
      continue;
    }
    // An interval spanning days: the 'i' entry is the next parenthesis.
    const std::size_t segundo = lector.Busca("(", abre + 1);
    // The pair takes two slots or none: with 9 entries used it is dropped and parsing stops.
    if (segundo == npos || entradas + 2 > ENTRADAS_PREF) break;
    char final[4] = {lector.DiaFinal(segundo), 'i', '@', '@'};
    lector.Intervalo(segundo, final[2], final[3]);
    // If either day is unknown both become '@', so that a pair does not mix a named day with every
    // day.
    if (entrada[0] == '@' || final[0] == '@') entrada[0] = final[0] = '@';
    std::memcpy(e, entrada, 4);
    std::memcpy(e + 4, final, 4);
    entradas += 2;
    cursor = segundo + 1;  // past the 'i' entry, so it is not read again
  }
}

int HorasAMedias(const char* texto) {
  std::string s(texto, strnlen(texto, 3));
  const std::size_t inicio = s.find_first_not_of(' ');
  if (inicio == std::string::npos) return 0;
  s = s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
  std::size_t fin = 0;
  while (fin < s.size() && ((s[fin] >= '0' && s[fin] <= '9') || s[fin] == MEDIA)) ++fin;
  s.resize(fin);
  const std::size_t media = s.find(MEDIA);
  // A mark counts as a half only at the end: "1½2" is cut to "1" and gives 2.
  if (media != std::string::npos && media != s.size() - 1) s.resize(media);
  int valor = 0;
  for (char c : s) {
    if (c != MEDIA) valor = valor * 10 + (c - '0');
  }
  return 2 * valor + ((!s.empty() && s.back() == MEDIA) ? 1 : 0);
}

// Each digit is an element on its own: "2½(1)" yields 5, '(', 2, ')'. The symbols keep their
// character codes, 40 or more, while "9½" gives the largest count, 19, so a caller can tell the
// two kinds apart.
char ElementoSesiones(const char* texto, int k) {
  int elemento = 0;
  for (std::size_t i = 0; texto[i] != 0; ++i, ++elemento) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    int valor;
    if (c == '(' || c == ')' || c == '.') {
      valor = c;
    } else if (texto[i + 1] == MEDIA) {
      valor = 2 * (c - '0') + 1;
      ++i;
    } else {
      valor = 2 * (c - '0');
    }
    if (elemento == k) return static_cast<char>(valor);
  }
  return 0;
}

}  // namespace zel
