/*
 * Fills the program's global model tables with a small fixed school, and turns the whole model
 * into text so that two states can be compared with one string comparison. CrearEscuela works in
 * dependency order: subjects, groups, teachers and rooms come first, lines copy their
 * abbreviations, and sessions copy their fields from the lines. DescribirModelo then walks the
 * same tables, using the model's own counts as bounds and blanking pointers in local copies. The
 * last two functions read and write whole files as raw bytes.
 */
#include "EscuelaDocumento.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>
#include <fstream>
#include <sstream>

#include "model/Anillos.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "storage/Reinicio.h"

namespace zel::prueba {

namespace {

// ABREV8 is made to differ from ABREV ("MAT" gives "MAT-8"), so mixing up the two fields shows in
// a comparison. Only subject 2 gets ACTIV 1, which gives both values a record.
void Nombre(int i, const char* abrev, const char* nombre, int32_t color) {
  NomAsig& n = NomAsignaturas[i];
  n.ID = i;
  CopiaTexto(n.ABREV, abrev);
  CopiaTexto(n.ABREV8, std::string(abrev) + "-8");
  CopiaTexto(n.NOMBRE, nombre);
  n.POND = 3;
  n.COLORFONDO = color;
  n.ESTILOFOND = 2;
  n.COLORFUENT = 0x000080;
  n.ACTIV = i == 2 ? 1 : 0;
}

// ID is the zero-based index and N is one more. Reservado1 gets a nonzero value so that a round
// trip that drops it changes the bytes DescribirModelo writes.
void Grupo(int i, const char* abrev, const char* nivel, const char* letra) {
  HorarioEntidad& g = Grupos[i];
  g.ID = i;
  g.N = i + 1;
  CopiaTexto(g.TURNO, "M");
  CopiaTexto(g.NIVEL, nivel);
  CopiaTexto(g.CURSO, "1");
  CopiaTexto(g.GRUPO, letra);
  CopiaTexto(g.TUTOR, "TUT");
  CopiaTexto(g.ABREV, abrev);
  CopiaTexto(g.DESCRIP, std::string("Grupo ") + abrev);
  g.MAXALUM = 30;
  g.Reservado1 = 7;
}

void Profesor(int i, const char* abrev, const char* nombre, const char* depart) {
  HorarioEntidad& p = Profes[i];
  p.ID = i;
  p.N = i + 1;
  CopiaTexto(p.NOMBRE, nombre);
  CopiaTexto(p.ABREV, abrev);
  CopiaTexto(p.DEPART, depart);
  p.MAXHDIA = 5;
  p.MINHDIA = 2;
  p.Reservado2 = -3;
}

void Aula(int i, const char* abrev, const char* edificio) {
  HorarioEntidad& a = Aulas[i];
  a.ID = i;
  a.N = i + 1;
  CopiaTexto(a.NOMBRE, std::string("Aula ") + abrev);
  CopiaTexto(a.ABREV, abrev);
  CopiaTexto(a.EDIFICIO, edificio);
  a.MAXALUM = 25;
}

// Takes indexes into the subject, group, teacher and room tables and copies their abbreviations,
// so those records must be filled before any line is made. The index and the text of each
// reference then agree.
void Linea(int i, int asig, int grupo, int prof, int aula, const char* sesi, int ncon) {
  LineaAsig& l = Lineas[i];
  l.ID = i;
  CopiaTexto(l.ASIG, NomAsignaturas[asig].ABREV);
  CopiaTexto(l.GRUP, Grupos[grupo].ABREV);
  CopiaTexto(l.PROF, Profes[prof].ABREV);
  // SIN_VALOR means the line has no room and is no valid index into Aulas, so the abbreviation is
  // copied only for a real room.
  if (aula != SIN_VALOR) CopiaTexto(l.AULA0, Aulas[aula].ABREV);
  l.IdAsig = asig;
  l.IdGrupo = grupo;
  l.IdProf = prof;
  l.IdAula = aula;
  l.IdActiv = SIN_VALOR;
  l.EDIFICIO = 'A';
  CopiaTexto(l.NHORAS, "2");
  CopiaTexto(l.SESI, sesi);
  l.NALUM = 24;
  l.TIPO = ' ';
  l.NCON = static_cast<int16_t>(ncon);
  l.NCONFLEX = SIN_VALOR;
  l.NIVELCON = SIN_VALOR;
  l.ReservadoLinea = 9;
  l.Cuadricula[3] = 'x';
}

// Copies subject, group, teacher, room, student count, type and connection from the line, which
// must exist already. `siguiente` closes the ring: a session standing alone names itself, and two
// linked ones name each other. The reference returned lets the caller set a field such as Fila
// afterwards.
Sesion& NuevaSesion(int s, int linea, int desplazamiento, int pieza, int numPiezas, int siguiente) {
  Sesion& x = SesionesHorario[s];
  const LineaAsig& l = Lineas[linea];
  x.Linea = linea;
  x.Asig = l.IdAsig;
  x.Grupo = l.IdGrupo;
  x.Prof = l.IdProf;
  x.Aula = l.IdAula;
  x.Duracion = 2;
  x.NALUM = l.NALUM;
  x.TIPO = static_cast<uint8_t>(l.TIPO);
  x.Desplazamiento = static_cast<int16_t>(desplazamiento);
  x.Pieza = static_cast<int16_t>(pieza);
  x.NumPiezas = static_cast<int16_t>(numPiezas);
  // Only a session split into several pieces has a piece id; one with numPiezas 1 carries
  // SIN_VALOR.
  x.IdPieza = numPiezas > 1 ? 0 : SIN_VALOR;
  x.NCON = l.NCON;
  x.Siguiente = siguiente;
  // Each session starts unplaced; the placement calls in CrearSesiones come later.
  x.Celda = -1;
  x.Fila = 0;
  x.Columna = static_cast<uint8_t>(pieza);
  return x;
}

// Lays the matrix out row by row, cell (fila, columna) being at fila * Columnas + columna.
// NumDias, NumHoras and MediasHoras must be set before, since they give the width: 5 days of 6
// hours make 30 columns when MediasHoras is 0 and 60 when it is 1.
void CrearConexion() {
  Conexion& c = Conexiones[kConexion];
  c.TipoConexion = 0;
  c.Filas = kFilasConexion;
  c.Columnas = NumDias * NumHoras * (MediasHoras + 1);
  // One row more than Filas is allocated. With two member rows and 30 columns that makes 90 cells,
  // and DescribirModelo reads all of them, so each one is initialised below.
  const size_t celdas = static_cast<size_t>(c.Filas + 1) * c.Columnas;
  c.Matriz = new CeldaConexion[celdas];
  for (size_t k = 0; k < celdas; ++k) IniciaCeldaConexion(&c.Matriz[k]);
  for (int fila = 0; fila < kFilasConexion; ++fila) {
    CeldaConexion& celda = c.Matriz[static_cast<size_t>(fila) * c.Columnas + 0];
    celda.Linea = 2 + fila;
    celda.Duracion = 2;
    celda.Pieza = 0;
    celda.NumPiezas = 1;
    celda.NumConexion = kConexion;
  }
  // Without a row offset this index falls in row 0, at column 5. A line in a later column, with
  // empty ones between, shows whether the full width survives a round trip.
  CeldaConexion& ultima = c.Matriz[kUltimaColumnaConexion];
  ultima.Linea = 2;
  ultima.Duracion = 2;
  ultima.NumConexion = kConexion;
  c.Matriz[static_cast<size_t>(kFilasConexion) * c.Columnas + 0].Duracion = 0;  // block number
}

void CrearSesiones() {
  UltimaSesion = 6;
  NuevaSesion(0, 0, 0, 0, 1, 0);
  NuevaSesion(1, 0, 0, 0, 1, 1);
  NuevaSesion(2, 1, 0, 0, 2, 3);
  NuevaSesion(3, 1, 0, 1, 2, 2);
  NuevaSesion(4, 2, 0, 0, 1, 5).Fila = 0;
  NuevaSesion(5, 3, 0, 0, 1, 4).Fila = 1;
  NuevaSesion(6, 0, 0, 0, 1, 6);
  SesionesHorario[0].Marcas = MARCA_FIJA;
  SesionesHorario[1].Marcas = MARCA_MARCADA;
  SesionesHorario[3].Auxiliar = 77;
  // One call for each ring is enough, so sessions 3 and 5 have none of their own. A failed
  // EXPECT_EQ marks the running test as failed but lets the construction go on.
  EXPECT_EQ(PonAnillo(0, 0), 1);
  EXPECT_EQ(PonAnillo(1, 12), 1);
  EXPECT_EQ(PonAnillo(2, 2), 1);
  EXPECT_EQ(PonAnillo(4, 14), 1);
}

// Uses text slots 0 and 2 and leaves slot 1 free, so that code which packs the texts has a gap to
// close.
void CrearTextosYNotas() {
  TextoLibre& t0 = TextosLibres[0];
  t0.Celda = 3;
  t0.Prof = 1;
  CopiaTexto(t0.Renglones[0], "Guardia");
  CopiaTexto(t0.Renglones[2], "Patio");
  TextoLibre& t2 = TextosLibres[2];
  t2.Celda = 20;
  t2.Grupo = 0;
  // The literal is split because a hexadecimal escape takes in every hex digit that follows:
  // unsplit, the "a" would become part of \xED. The split before the "e" of the group note has the
  // same reason.
  CopiaTexto(t2.Renglones[0],
             "Tutor\xED"
             "a");
  NotasEntidad[0].Clase = 'P';
  NotasEntidad[0].Entidad = 1;
  CopiaTexto(NotasEntidad[0].Texto, "Reducci\xF3n por cargo");
  NotasEntidad[1].Clase = 'G';
  NotasEntidad[1].Entidad = 0;
  CopiaTexto(NotasEntidad[1].Texto,
             "Grupo biling\xFC"
             "e");
  std::strcpy(ComentariosDatos, "Datos del curso 2026");
  std::strcpy(ComentariosSolucion, "Horario provisional");
}

}  // namespace

// The order matters. The reset comes first, days, hours and Corte2 are set before CalculaTramos,
// and the lines before the connection and the sessions that refer to them.
void CrearEscuela() {
  EXPECT_EQ(ReiniciarPrograma(), 1);
  InicializaDatos();
  BorraSesiones(1);
  NumDias = 5;
  NumHoras = 6;
  Corte2 = 3;
  CalculaTramos();
  NumNomAsig = 3;
  Nombre(0, "MAT", "Matem\xE1ticas", 0xFF2020);
  Nombre(1, "LEN", "Lengua", 0x00FF00);
  Nombre(2, "EF", "Educaci\xF3n f\xEDsica", 0x2020FF);
  NumGrupos = 2;
  Grupo(0, "1A", "ESO", "A");
  Grupo(1, "1B", "ESO", "B");
  NumProfes = 3;
  Profesor(0, "ANA", "Ana Ruiz", "Ciencias");
  Profesor(1, "LUIS",
           "Luis Pe\xF1"
           "a",
           "Letras");
  Profesor(2, "EVA", "Eva Sanz", "Ciencias");
  CopiaTexto(Profes[0].CodigoPref, "@x04");
  UsarMacrosPref = 1;
  NumAulas = 2;
  Aula(0, "A1", "A");
  Aula(1, "LAB", "B");
  Aulas[1].Cuadricula[0] = '2';
  NumLineas = 4;
  Linea(0, 0, 0, 0, 0, "111", SIN_VALOR);
  Linea(1, 1, 1, 1, 1, "2", SIN_VALOR);
  Linea(2, 2, 0, 2, SIN_VALOR, "1", kConexion);
  Linea(3, 2, 1, 1, 1, "1", kConexion);
  NumAsigProf = 1;
  RegAsigProf& ap = AsigProfs[0];
  ap.ID = 0;
  ap.IdAsig = 1;
  CopiaTexto(ap.ASIG, "LEN");
  CopiaTexto(ap.NIVEL, "ESO");
  CopiaTexto(ap.CURSO, "1");
  // Indexes and texts must name the same records: subject 1 is "LEN" and teacher 1 is "LUIS".
  ap.IdsProf[0] = 1;
  CopiaTexto(ap.PR[0], "LUIS");
  ap.NGR[0] = 2;
  NumAsigDepart = 1;
  RegAsigDepart& ad = AsigDeparts[0];
  ad.ID = 0;
  ad.MARCA = 1;
  CopiaTexto(ad.DEPART, "Letras");
  ad.IdAsig = 1;
  CopiaTexto(ad.ASIG, "LEN");
  CopiaTexto(ad.GR[0], "1A");
  ad.NGR[0] = 1;
  ad.THORAS = 4;
  CrearConexion();
  CrearSesiones();
  CrearTextosYNotas();
  // Counts the texts in use, not the highest slot: slots 0 and 2 give 2.
  NumTextosLibres = 2;
}

std::filesystem::path CarpetaTemporalPrueba(const std::string& nombre) {
  // The process id keeps two test runs on one machine out of each other's way.
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() /
      ("zel_documento_" + std::to_string(QCoreApplication::applicationPid()) + "_" + nombre);
  // Clears what an earlier call with the same name left in this process, so two callers sharing a
  // name would delete each other's files. Both calls throw when the file system refuses.
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

namespace {

// The record's bytes as they stand, behind a readable label.
template <typename Registro>
void Volcar(std::ostringstream& out, const char* nombre, int i, Registro copia) {
  out << nombre << ' ' << i << ": ";
  // Writes every byte of the record, including what follows the end of a text inside its field, so
  // leftovers there count as a difference too. The record comes by value, which lets callers blank
  // pointers without touching the model.
  out.write(reinterpret_cast<const char*>(&copia), sizeof copia);
  out << '\n';
}

void VolcarEntidades(std::ostringstream& out, const char* nombre, HorarioEntidad* e, int cuenta,
                     int capas) {
  for (int i = 0; i < cuenta; ++i) {
    HorarioEntidad copia = e[i];
    // The address differs from one allocation to the next, so it is blanked in the copy and the
    // cells it points to are written instead. `capas` must match the allocated layers: 1 for
    // groups and teachers, CAPAS_AULA for rooms.
    copia.Ocupacion = nullptr;
    Volcar(out, nombre, i, copia);
    out << "ocupacion: ";
    out.write(reinterpret_cast<const char*>(e[i].Ocupacion),
              static_cast<std::streamsize>(sizeof(int32_t)) * capas * CELDAS_SEMANA);
    out << '\n';
  }
}

}  // namespace

std::string DescribirModelo() {
  std::ostringstream out;
  const int32_t globales[] = {NumDias,         NumHoras,        NumNomAsig,    NumGrupos,
                              NumProfes,       NumAulas,        NumLineas,     NumAsigProf,
                              UltimaSesion,    NumTextosLibres, Corte1,        Corte2,
                              Corte3,          Corte4,          Corte5,        Corte6,
                              MaxHDiaDefecto,  MinHDiaDefecto,  MediasHoras,   SesionesEnMitadHora,
                              UsarVistaPrGrAs, UsarProfIndet,   UsarAulaIndet, UsarConexFlex,
                              UsarMacrosPref,  NoNuevosNombres, NumAsigDepart, NumTramos};
  for (int32_t g : globales) out << g << ' ';
  for (int32_t t : InicioTramo) out << t << ' ';
  out << '\n';
  for (int i = 0; i < NumNomAsig; ++i) Volcar(out, "nomasig", i, NomAsignaturas[i]);
  VolcarEntidades(out, "grupo", Grupos, NumGrupos, 1);
  VolcarEntidades(out, "profesor", Profes, NumProfes, 1);
  VolcarEntidades(out, "aula", Aulas, NumAulas, CAPAS_AULA);
  for (int i = 0; i < NumLineas; ++i) Volcar(out, "linea", i, Lineas[i]);
  for (int i = 0; i < NumAsigProf; ++i) Volcar(out, "asigprof", i, AsigProfs[i]);
  for (int i = 0; i < NumAsigDepart; ++i) Volcar(out, "asigdepart", i, AsigDeparts[i]);
  // Every connection slot is written, used or not, so a stray change in an unused one shows as
  // well.
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    Conexion copia = Conexiones[c];
    // The matrix address is kept before the copy's pointer is cleared, as the cells are still to
    // be read through it.
    const CeldaConexion* matriz = copia.Matriz;
    copia.Miembros = nullptr;
    copia.Matriz = nullptr;
    Volcar(out, "conexion", c, copia);
    if (matriz == nullptr) continue;
    // Covers the row after the member rows too, where CrearConexion sets the block number.
    for (int k = 0; k < (copia.Filas + 1) * copia.Columnas; ++k) {
      const CeldaConexion& x = matriz[k];
      out << "celda " << k << ": " << x.Linea << ' ' << int{x.Duracion} << ' ' << x.Pieza << ' '
          << x.NumPiezas << ' ' << x.Desplazamiento << ' ' << x.NumConexion << ' ' << x.IdPieza
          << ' ' << x.Celda << ' ' << x.SesionPuesta << '\n';
    }
  }
  out << "comentarios " << ComentariosDatos << '|' << ComentariosSolucion << '\n';
  // The bound is inclusive because UltimaSesion is an index; at -1 nothing is written.
  for (int s = 0; s <= UltimaSesion; ++s) Volcar(out, "sesion", s, SesionesHorario[s]);
  // Free texts in use, in order: the file keeps them packed.
  int usado = 0;
  // Texts are numbered by order of use, not by slot: the school's slots 0 and 2 come out as 0 and
  // 1, the same as after packing.
  for (int i = 0; i < CapTextosLibres; ++i)
    if (TextosLibres[i].Celda != -1) Volcar(out, "texto", usado++, TextosLibres[i]);
  // One note slot for each group, teacher and room: 2 + 3 + 2 = 7 in the school.
  for (int i = 0; i < NumGrupos + NumProfes + NumAulas; ++i)
    Volcar(out, "nota", i, NotasEntidad[i]);
  return out.str();
}

// A file that does not open yields no characters, so the string stays empty and no error is
// raised.
std::string LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any earlier content. The parent folder must exist, because the stream neither creates
// it nor throws when it cannot open the file.
void EscribirBytes(const std::filesystem::path& ruta, const std::string& bytes) {
  std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zel::prueba
