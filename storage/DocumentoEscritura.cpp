// Writing a document: the version 'O' image of the model and the save.

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "platform/core/BinaryIO.h"
#include "storage/ArchivoDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/FormatoDocumento.h"
#include "storage/Historia.h"
#include "storage/MensajesAlmacen.h"

namespace zel {

namespace {

using namespace formato;

// Appends one record of `tam` bytes packed by `codifica`.
template <typename Registro, typename Codifica>
void Anade(std::string& imagen, const Registro& r, int tam, Codifica codifica) {
  // The offset is taken before the resize and turned into a pointer after it, because growing the
  // string may move its buffer. The new bytes start as zero, so any the encoder leaves alone are
  // stored as zero.
  const size_t inicio = imagen.size();
  imagen.resize(inicio + static_cast<size_t>(tam));
  codifica(r, reinterpret_cast<uint8_t*>(&imagen[inicio]));
}

// The header is text: the signature, a space, then each number in decimal followed by a space.
// AplicarCabecera picks the numbers up by position, so their order here is part of the format.
void AnadeCabecera(std::string& imagen) {
  const int32_t numeros[NUMEROS_CABECERA] = {NumDias,
                                             NumHoras,
                                             NumNomAsig,
                                             NumGrupos,
                                             NumProfes,
                                             NumAulas,
                                             NumLineas,
                                             NumAsigProf,
                                             UltimaSesion,
                                             NumTextosLibres,
                                             Corte1,
                                             Corte2,
                                             Corte3,
                                             Corte4,
                                             Corte5,
                                             Corte6,
                                             MaxHDiaDefecto,
                                             MinHDiaDefecto,
                                             MediasHoras,
                                             SesionesEnMitadHora,
                                             UsarVistaPrGrAs,
                                             UsarProfIndet,
                                             UsarAulaIndet,
                                             UsarConexFlex,
                                             UsarMacrosPref,
                                             NoNuevosNombres,
                                             NumAsigDepart,
                                             0,
                                             0,
                                             0};
  imagen += FIRMA_DATOS;
  imagen += ' ';
  // The longest value, "-2147483648 ", needs 12 characters plus the terminator, so 16 are enough.
  char numero[16];
  for (int32_t n : numeros) {
    std::snprintf(numero, sizeof numero, "%d ", n);
    imagen += numero;
  }
}

// Rows and columns a connection is stored with: a built matrix keeps only
// the columns up to the last one that holds a line in a member row; a
// connection whose matrix is missing is stored without one.
void DimensionesAlmacenadas(const Conexion& c, int32_t& filas, int32_t& columnas) {
  filas = c.Filas;
  columnas = c.Columnas;
  if (c.Filas <= 0 || c.Columnas <= 0) return;
  if (c.Matriz == nullptr) {
    filas = columnas = 0;
    return;
  }
  // Starting at 0 means that a matrix without any line is still stored one column wide.
  int32_t ultima = 0;
  for (int32_t k = 0; k < c.Filas; ++k)
    for (int32_t l = 0; l < c.Columnas; ++l) {
      const int32_t linea = c.Matriz[static_cast<size_t>(k) * c.Columnas + l].Linea;
      // A line number outside 0..CapLineas-1 counts as an empty cell and doesn't widen the stored
      // matrix.
      if (linea >= 0 && linea < CapLineas && l > ultima) ultima = l;
    }
  // The last used index becomes a count: with lines in columns 0 and 3 of a 30-column matrix, 4
  // columns are stored.
  columnas = ultima + 1;
}

// Two passes are needed because the reader expects the fixed-size records of all connections first
// and the matrices after them as a separate block. The trimmed sizes are kept between passes so
// that both use the same ones.
void AnadeConexiones(std::string& imagen) {
  int32_t filas[NUM_CONEXIONES], columnas[NUM_CONEXIONES];
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    DimensionesAlmacenadas(Conexiones[c], filas[c], columnas[c]);
    const Conexion& con = Conexiones[c];
    const size_t inicio = imagen.size();
    imagen.resize(inicio + TAM_CONEXION);
    CodificaConexion(con, filas[c], columnas[c], reinterpret_cast<uint8_t*>(&imagen[inicio]));
  }
  CeldaConexion vacia;
  IniciaCeldaConexion(&vacia);
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    const Conexion& con = Conexiones[c];
    // LeerConexiones skips a connection by the same test on its stored sizes, so no cell may be
    // written for one or the following matrices would be read out of step.
    if (filas[c] <= 0 || columnas[c] <= 0 || con.Matriz == nullptr) continue;
    // Rows lie Columnas cells apart in memory; a cell past the matrix is empty.
    const size_t celdas = static_cast<size_t>(con.Filas + 1) * con.Columnas;
    // Both bounds are inclusive, as in the reader: stored sizes of 2 by 4 produce 3 rows of 5
    // cells.
    for (int32_t k = 0; k <= filas[c]; ++k)
      for (int32_t l = 0; l <= columnas[c]; ++l) {
        // With Filas 2 and Columnas 5 the matrix has 15 cells; if all 5 columns are stored, the
        // last row's extra column gives index 15, which is past the end and is written as the
        // empty cell.
        const size_t i = static_cast<size_t>(k) * con.Columnas + l;
        Anade(imagen, i < celdas ? con.Matriz[i] : vacia, TAM_CELDA_CONEXION,
              CodificaCeldaConexion);
      }
  }
}

// The whole block is copied, including whatever follows the terminator, so `comentarios` must
// point to at least TAM_BLOQUE_COMENTARIOS bytes.
void AnadeComentarios(std::string& imagen, const char* comentarios) {
  imagen.append(comentarios, TAM_BLOQUE_COMENTARIOS);
}

// Compares the file name alone, ignoring its folder and letter case, so "ANONIMO.DAT" in any
// folder matches.
bool EsNombreAnonimo(const std::string& ruta) {
  std::string nombre = std::filesystem::path(ruta).filename().string();
  for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return nombre == "anonimo.dat";
}

// Different spellings of one path are resolved by the file system. With the error code, a path
// that can't be examined gives false instead of an exception.
bool MismoArchivo(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

// Besides building the image this updates the model: it recounts NumTextosLibres and trims the
// session marks. The block order must be the one the reader plans for.
std::string ImagenDocumento() {
  // The count has to be right before the header is written, since it tells the reader how many
  // free-text records follow.
  NumTextosLibres = 0;
  for (int i = 0; i < CapTextosLibres; ++i)
    if (TextoLibreEnUso(TextosLibres[i])) ++NumTextosLibres;

  std::string imagen;
  AnadeCabecera(imagen);
  for (int i = 0; i < NumNomAsig; ++i)
    Anade(imagen, NomAsignaturas[i], TAM_NOM_ASIG, CodificaNomAsig);
  for (const HorarioEntidad* entidades : {Grupos, Profes, Aulas}) {
    const int cuenta = entidades == Grupos ? NumGrupos : entidades == Profes ? NumProfes : NumAulas;
    for (int i = 0; i < cuenta; ++i) Anade(imagen, entidades[i], TAM_ENTIDAD, CodificaEntidad);
  }
  for (int i = 0; i < NumLineas; ++i) Anade(imagen, Lineas[i], TAM_LINEA, CodificaLinea);
  for (int i = 0; i < NumAsigProf; ++i)
    Anade(imagen, AsigProfs[i], TAM_ASIG_PROF, CodificaAsigProf);
  for (int i = 0; i < NumAsigDepart; ++i)
    Anade(imagen, AsigDeparts[i], TAM_ASIG_DEPART, CodificaAsigDepart);
  AnadeConexiones(imagen);
  AnadeComentarios(imagen, ComentariosDatos);
  // UltimaSesion is an index, not a count, so the loop includes it; at -1 no session is written.
  for (int s = 0; s <= UltimaSesion; ++s) {
    // Other mark bits are cleared in the model itself, not just in the image.
    SesionesHorario[s].Marcas &= MARCA_FIJA | MARCA_MARCADA;
    Anade(imagen, SesionesHorario[s], TAM_SESION, CodificaSesion);
  }
  AnadeComentarios(imagen, ComentariosSolucion);
  // Unused slots are skipped, so texts in slots 0 and 5 come back in slots 0 and 1 after a load.
  for (int i = 0; i < CapTextosLibres; ++i)
    if (TextoLibreEnUso(TextosLibres[i]))
      Anade(imagen, TextosLibres[i], TAM_TEXTO_LIBRE, CodificaTextoLibre);
  const int notas = NumGrupos + NumProfes + NumAulas;
  for (int i = 0; i < notas; ++i) Anade(imagen, NotasEntidad[i], TAM_NOTA_ENTIDAD, CodificaNota);
  return imagen;
}

namespace {

// Writes the document to `destino`; `como`: a save as, after which
// `destino` is the document's path.
int Salvar(const std::string& destino, bool como) {
  // The question is asked before any work starts; answering no returns 0 with nothing written.
  if (EsNombreAnonimo(destino) &&
      !almacen::PreguntaSiNo(almacen::Texto(
          "SGuardaAnonimo",
          "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. \xBFSalvar?")))
    return 0;
  almacen::EmpiezaTrabajo(destino);
  const std::string imagen = ImagenDocumento();
  // The image is tested before the file is touched, so a refusal leaves the previous file on disk
  // as it was.
  if (!DocumentoReleible(imagen)) {
    almacen::TerminaTrabajo();
    almacen::Error(almacen::Texto("SDocumentoIrrecuperable",
                                  "Los datos en memoria est\xE1n da\xF1"
                                  "ados y el documento no se podr\xED"
                                  "a volver a abrir: no se ha guardado.") +
                   "\n" + destino);
    return 0;
  }
  std::string error;
  if (!writeFileAtomically(destino, imagen, &error)) {
    almacen::TerminaTrabajo();
    almacen::Error(almacen::Texto("SImposibleGuardar", "No se ha podido guardar el archivo.") +
                   "\n" + destino + "\n" + error);
    return 0;
  }
  // Save as adopts the new path. A plain save to another file is a copy and leaves the document's
  // state alone. The comparison comes after the write, when the destination exists and can be
  // matched by the file system.
  if (como)
    DocumentoEnCurso.GuardadoComo(destino);
  else if (MismoArchivo(destino, ArchivoDatos))
    DocumentoEnCurso.Guardado();
  almacen::TerminaTrabajo();
  ActualizarHistoria();
  // The document is saved whatever befalls its settings file; the planner
  // is told when that one could not be written. The settings go beside the
  // file written, so a copy never rewrites the current document's.
  SalvarConfiguracionJuntoAAvisando(destino, ParametrosDialogoGenerar().Vigentes());
  return 1;
}

}  // namespace

// An empty `ruta` stands for the current document's path. Returns 1 when the document was written
// and 0 when it was refused, declined or failed.
int SalvarDatos(const std::string& ruta) {
  return Salvar(ruta.empty() ? ArchivoDatos : ruta, false);
}

int SalvarDatosComo(const std::string& ruta) { return Salvar(ruta, true); }

}  // namespace zel
