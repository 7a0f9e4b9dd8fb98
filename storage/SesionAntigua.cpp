// The session records of the solution files written before version 'H'.

#include <cstring>
#include <string>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "platform/core/Cp1252.h"
#include "storage/BytesLE.h"
#include "storage/LecturaAntiguaFormato.h"
#include "storage/SolucionAntigua.h"

namespace zel {

namespace {

// Where the fields of a session record lie; -1 where the version has none.
struct DisposicionSesion {
  int tam;
  int textos;  // 5, 6 or 9 abbreviations, in the order of TextoSesion
  int ancho;   // bytes of each
  int siguiente, marcas, inicio, anchoInicio, duracion, alumnos, tipo;
  // The optional offsets default to -1, so the row of an older version can simply stop after its
  // last field.
  int conexion = -1, desplazamiento = -1, pieza = -1, finPieza = -1, idPieza = -1;
  int marcaFlexible = -1, nivel = -1, conexionFlexible = -1;
  int disgregada = -1, fila = -1, columna = -1;
};

DisposicionSesion DisposicionDe(char v) {
  // Five texts of 5 bytes fill 0 to 24, the successor takes 25 and 26, the flags 27, the one-byte
  // start 28, the length 29, the pupils 30 and 31 and the type 32: 33 bytes in all.
  if (v <= '8') return {33, 5, 5, 25, 27, 28, 1, 29, 30, 32};
  if (v == '9') return {34, 5, 5, 25, 27, 28, 2, 30, 31, 33};
  if (v == 'A') return {39, 6, 5, 30, 32, 33, 2, 35, 36, 38};
  if (v == 'B' || v == 'C') return {48, 6, 5, 30, 33, 34, 2, 36, 37, 39, 40, -1, 42, -1, 44};
  if (v == 'D') return {68, 9, 5, 46, 49, 50, 2, 52, 53, 56, 58, -1, 60, -1, 62, 65, 66};
  if (v == 'O')
    return {122, 9, 11, 100, 103, 104, 2, 106, 107, 110, 112, -1, 114, -1, 116, 119, 120};
  // Every letter not matched above falls here. Only this layout has an offset within the piece, a
  // flexible connection number of its own and the row and column bytes.
  return {132, 9,   11,  100, 102, 104, 2,   106, 108, 110, 112,
          114, 116, 118, 120, -1,  124, 126, 128, 129, 130};
}

// The abbreviations of a record, in the order of the nine-text layouts.
enum TextoSesion {
  kAsig,
  kGrupo,
  kProf,
  kProfElegido,
  kAula,
  kAulaElegida,
  kGrupoReasig,
  kProfReasig,
  kAulaReasig,
  kTextos
};

// The place of each stored text in the nine-text order: the five-text
// layouts have no chosen teacher.
int Orden(int textos, int k) {
  static const int cinco[] = {kAsig, kGrupo, kProf, kAula, kAulaElegida};
  // In a five-text record the fourth text (k = 3) goes to kAula, not kProfElegido, whose slot
  // stays empty.
  return textos == 5 ? cinco[k] : k;
}

int16_t NumeroConexion(int valor) {
  // Zero is out of range, so a version without the field, for which Campo16 gives 0, ends with no
  // connection.
  return valor >= 1 && valor < NUM_CONEXIONES ? static_cast<int16_t>(valor)
                                              : static_cast<int16_t>(SIN_VALOR);
}

// The session's line, subject and entities from its abbreviations; an empty
// one names none.
void Resolver(Sesion& s, const char (&textos)[kTextos][12], char version, int16_t conexion) {
  // Before 'B' the record holds no connection, so subject, group and teacher alone must find the
  // line; later versions also match the connection.
  s.Linea = version < 'B'
                ? BuscaLineaAsig(textos[kAsig], textos[kGrupo], textos[kProf])
                : BuscaLineaAsigConex(textos[kAsig], textos[kGrupo], textos[kProf], conexion);
  s.Asig = textos[kAsig][0] != '\0' ? BuscaNomAsig(textos[kAsig], -1) : SIN_VALOR;
  s.Grupo = antiguo::BuscarAbreviaturaAntigua(Grupos, &NumGrupos, textos[kGrupo]);
  s.GrupoReasig = antiguo::BuscarAbreviaturaAntigua(Grupos, &NumGrupos, textos[kGrupoReasig]);
  s.Prof = antiguo::BuscarAbreviaturaAntigua(Profes, &NumProfes, textos[kProf]);
  s.ProfReasig = antiguo::BuscarAbreviaturaAntigua(Profes, &NumProfes, textos[kProfReasig]);
  s.ProfElegido = s.ProfElegidoGuardado =
      antiguo::BuscarAbreviaturaAntigua(Profes, &NumProfes, textos[kProfElegido]);
  s.Aula = antiguo::BuscarAbreviaturaAntigua(Aulas, &NumAulas, textos[kAula]);
  s.AulaReasig = antiguo::BuscarAbreviaturaAntigua(Aulas, &NumAulas, textos[kAulaReasig]);
  s.AulaElegida = s.AulaElegidaGuardada =
      antiguo::BuscarAbreviaturaAntigua(Aulas, &NumAulas, textos[kAulaElegida]);
}

// Gives 0 for an absent field. Callers whose default is not 0 test the offset first, so that the
// default survives.
int Campo16(const uint8_t* p, int pos) { return pos >= 0 ? bytes::Toma16(p + pos) : 0; }

}  // namespace

int TamSesionAntigua(char version) { return DisposicionDe(version).tam; }

int LeerSesionAntigua(Sesion& s, const uint8_t* p, char version) {
  const DisposicionSesion d = DisposicionDe(version);
  std::memset(&s, 0, sizeof s);
  // After the clearing to zero, these fields get the values that stay when the version does not
  // store them.
  s.NCON = s.NCONFLEX = s.NIVELCON = s.IdPieza = SIN_VALOR;
  s.Pieza = 0;
  s.NumPiezas = 1;
  s.Fila = s.Columna = 255;
  s.Celda = -1;
  // Slots the version does not fill stay empty and so resolve to no entity.
  char textos[kTextos][12] = {};
  for (int k = 0; k < d.textos; ++k) {
    char* texto = textos[Orden(d.textos, k)];
    bytes::TomaTexto(texto, sizeof textos[0], p + k * d.ancho, static_cast<size_t>(d.ancho));
    // The oldest versions wrote their texts in the OEM code page.
    if (version < 'B' && k < 6)
      cp1252::copyToField(texto, sizeof textos[0], cp1252::fromOem850(texto));
    QuitaBlancosDcha(texto);
  }
  // Up to '8' starts and lengths count hours, and an hour is two cells: start 7 and length 2
  // become cell 14 and length 4.
  const bool enHoras = version <= '8';
  int duracion = p[d.duracion];
  if (enHoras) duracion *= 2;
  if (d.anchoInicio == 1)
    s.Celda = p[d.inicio] == 255 ? -1 : p[d.inicio] * (enHoras ? 2 : 1);
  else
    s.Celda = bytes::Toma16(p + d.inicio);
  // Every negative start becomes -1, the one mark of an unplaced session.
  if (s.Celda < 0) s.Celda = -1;
  s.Siguiente = bytes::Toma16(p + d.siguiente);
  s.Marcas = p[d.marcas] & (MARCA_FIJA | MARCA_MARCADA);
  // A stored byte doubled can reach 510, more than Duracion can hold. One that does not fit leaves
  // Duracion at 0, while the return value still carries it for the caller to refuse.
  if (duracion >= 0 && duracion <= CELDAS_SEMANA / 2) s.Duracion = static_cast<int8_t>(duracion);
  s.NALUM = bytes::Toma16(p + d.alumnos);
  s.TIPO = p[d.tipo];
  // Kept apart from s.NCON for now, because the line search needs it before the session's own
  // connection is settled.
  const int conexion = NumeroConexion(Campo16(p, d.conexion));
  if (d.desplazamiento >= 0) s.Desplazamiento = static_cast<int16_t>(Campo16(p, d.desplazamiento));
  if (d.pieza >= 0) s.Pieza = static_cast<int16_t>(Campo16(p, d.pieza));
  if (d.finPieza >= 0) s.NumPiezas = static_cast<int16_t>(Campo16(p, d.finPieza));
  if (d.idPieza >= 0) s.IdPieza = static_cast<int16_t>(Campo16(p, d.idPieza));
  if (d.nivel >= 0) {
    const int nivel = Campo16(p, d.nivel);
    s.NIVELCON = static_cast<int16_t>(nivel >= 1 && nivel <= 20 ? nivel : SIN_VALOR);
  }
  if (d.conexionFlexible >= 0) s.NCONFLEX = NumeroConexion(Campo16(p, d.conexionFlexible));
  // The three bytes exist together or not at all, so one test covers them.
  if (d.disgregada >= 0) {
    s.Disgregada = p[d.disgregada];
    s.Fila = p[d.fila];
    s.Columna = p[d.columna];
  }

  // Must come after the texts and the connection are read, and before the step below, which takes
  // the connection from the line found here.
  Resolver(s, textos, version, static_cast<int16_t>(conexion));
  if (version < 'B') {
    // These versions kept no connection in the session: it is the line's.
    if (s.Linea >= 0 && s.Linea < NumLineas) s.NCON = Lineas[s.Linea].NCON;
  } else {
    s.NCON = static_cast<int16_t>(conexion);
  }
  // Layouts with this mark store one connection number, and 'F' says it is a flexible one: a
  // stored 3 then ends as NCONFLEX 3 with NCON empty. The newest layout has no mark, so the
  // NCONFLEX read above stands.
  const bool flexible = d.marcaFlexible >= 0 && p[d.marcaFlexible] == 'F';
  if (flexible) {
    s.NCONFLEX = s.NCON;
    s.NCON = SIN_VALOR;
  }
  return duracion;
}

}  // namespace zel
