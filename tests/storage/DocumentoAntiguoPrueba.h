#pragma once
// Documents of the early versions ('2' to 'G'), written byte by byte from
// their record layouts: one subject, one group ("1ESA"), one teacher ("PAZ"),
// one room ("A1"), one line joining them and, from version 'A' on, one
// teacher-subject line. Each layout family is reached through its version
// letter.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zel::prueba {

// A record of `tam` zero bytes written field by field.
class RegistroBytes {
 public:
  explicit RegistroBytes(size_t tam) : bytes_(tam, '\0') {}
  RegistroBytes& Corto(size_t pos, int v) {
    bytes_.at(pos) = static_cast<char>(v & 0xFF);
    bytes_.at(pos + 1) = static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  RegistroBytes& Entero(size_t pos, int32_t v) {
    for (int k = 0; k < 4; ++k)
      bytes_.at(pos + k) = static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
    return *this;
  }
  RegistroBytes& Byte(size_t pos, int v) {
    bytes_.at(pos) = static_cast<char>(v);
    return *this;
  }
  RegistroBytes& Texto(size_t pos, const std::string& t) {
    if (pos + t.size() > bytes_.size()) throw std::out_of_range("texto fuera del registro");
    std::memcpy(&bytes_[pos], t.data(), t.size());
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

struct OpcionesAntiguo {
  int dias = 5;
  int horas = 6;
  int cortes15 = 0;  // third header number: Corte1 + 21 x Corte5
  int asigProf = 1;  // fifteenth header number (from version 'A' on)
  int numeros = 15;  // header numbers written
  std::string nombreAsig = "Lengua";
  std::string prefLinea;       // CodigoPref of the line (versions '9' on)
  bool flexible = false;       // version 'D': 'F' after NCON
  int ncon = 12;               // the line's connection (0: none)
  bool lineaEnBlanco = false;  // the line record all zero bytes
};

inline std::string DocumentoAntiguo(char v, const OpcionesAntiguo& o = {}) {
  const int n[15] = {o.dias, o.horas, o.cortes15, 0, 6, 1, 1, 1, 1, 1, 1, 0, 0, 0, o.asigProf};
  std::string d = std::string("TALUMA-V") + v + ".00E ";
  for (int k = 0; k < o.numeros; ++k) d += std::to_string(n[k]) + " ";
  // Subject names.
  const int tamAsig = v <= '4' ? 26 : v <= 'B' ? 27 : v == 'C' ? 56 : 68;
  RegistroBytes asig(static_cast<size_t>(tamAsig));
  const int largoNombre = tamAsig <= 27 ? 21 : 41;
  asig.Texto(0, o.nombreAsig).Texto(static_cast<size_t>(largoNombre), "LEN");
  if (tamAsig != 26) asig.Byte(tamAsig >= 56 ? 55 : static_cast<size_t>(largoNombre) + 5, 3);
  if (v >= 'D') asig.Entero(56, 0x0000FF).Entero(60, 2).Entero(64, 0xFFFFFF);
  d += asig.Bytes();
  // Groups, teachers and rooms: the records of each kind, then its grids.
  const size_t tamEnt = v <= '9' ? 37 : v == 'A' ? 98 : v == 'B' ? 100 : 144;
  const bool nuevo = v >= 'C';
  const size_t nombre = nuevo ? 2 : 0, abrev = nuevo ? 43 : v <= '9' ? 21 : 41;
  const size_t palabra = nuevo ? 48 : v <= '9' ? 26 : 46, pref = nuevo ? 92 : 49;
  const int rejilla = o.dias * o.horas * (v <= '8' ? 1 : 2);
  std::string grilla(static_cast<size_t>(rejilla), '.');
  grilla[0] = 'x';
  const struct {
    const char* nombre;
    const char* abrev;
    int palabra;
  } entidades[] = {{"Primero A", "1ESA", 28}, {"Paz Ruiz", "PAZ", 5 + 256 * 2}, {"Aula", "A1", 30}};
  for (const auto& e : entidades) {
    RegistroBytes r(tamEnt);
    // From version 'A' on a group's name area holds its shift, level,
    // course and group letter in their fields.
    const bool partes = v >= 'A' && &e == &entidades[0];
    r.Texto(nombre, partes ? std::string("T\0"
                                         "1E\0\0\0\0"
                                         "S\0\0\0"
                                         "A",
                                         13)
                           : e.nombre)
        .Texto(abrev, e.abrev)
        .Corto(palabra, e.palabra);
    if (nuevo) r.Corto(0, 7);
    if (v >= 'A') r.Texto(pref, "L0_1");
    d += r.Bytes() + grilla;
  }
  // The line.
  const size_t tamLinea = v <= '8' ? 42 : v <= 'A' ? 100 : v <= 'C' ? 102 : v == 'D' ? 106 : 136;
  RegistroBytes linea(tamLinea);
  linea.Texto(0, "LEN").Texto(5, "1ESA").Texto(10, "PAZ").Texto(15, "A1");
  if (v <= '8') {
    linea.Byte(20, 3).Texto(21, "111").Corto(29, 25).Byte(31, ' ').Corto(32, o.ncon);
  } else if (v <= 'A') {
    linea.Texto(20, "3").Texto(24, "111").Corto(39, 25).Byte(41, ' ').Corto(42, o.ncon);
    linea.Texto(59, o.prefLinea);
  } else if (v <= 'C') {
    const size_t h = v == 'C' ? 21 : 20;
    linea.Texto(h, "3").Texto(h + 4, "111").Corto(40, 25).Byte(42, ' ').Corto(44, o.ncon);
    linea.Texto(61, o.prefLinea);
  } else if (v == 'D') {
    linea.Texto(21, "3").Texto(25, "111").Corto(40, 25).Byte(42, ' ').Corto(44, o.ncon);
    linea.Byte(46, o.flexible ? 'F' : 0).Corto(48, o.flexible ? 2 : 29999).Texto(65, o.prefLinea);
  } else {
    linea.Texto(21, "3").Texto(25, "111").Corto(54, 25).Byte(56, ' ').Corto(58, o.ncon);
    linea.Corto(60, 29999).Corto(64, 2).Texto(95, o.prefLinea);
  }
  d += o.lineaEnBlanco ? std::string(tamLinea, '\0') : linea.Bytes();
  if (v >= 'A' && o.asigProf > 0) {
    RegistroBytes ap(85);
    ap.Texto(0, "LEN").Texto(5, "1E").Texto(11, "S").Texto(15, "PAZ").Byte(65, 2).Byte(75, 7);
    d += ap.Bytes();
  }
  if (v >= '4') {
    RegistroBytes comentarios(1200);
    comentarios.Texto(0, "Notas");
    d += comentarios.Bytes();
  }
  if (v >= 'D') {
    std::string colores(1000 * 16, '\0');
    RegistroBytes c12(16);
    c12.Entero(4, 0x00FF00).Entero(8, 3).Entero(12, 0x000080);
    colores.replace(12 * 16, 16, c12.Bytes());
    d += colores;
  }
  return d;
}

}  // namespace zel::prueba
