// The import of the older interchange files: tables of the Import folder
// named and laid out like this program's work tables, with their grids and
// preference codes.

#include <cmath>

#include "interchange/Importar.h"
#include "interchange/ImportarComun.h"
#include "model/Modelo.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

using importar::Destino;
using importar::Fuente;
using importar::Lectura;

// Longest session text taken into SESI and SESICON.
constexpr std::size_t MAX_SESIONES = 14;

// Drops the fraction towards zero: 27.9 gives 27 and 0.6 gives 0. Use it only on fields that
// Comprobar opened with Lectura::Numero, so that unreadable numbers have been refused before.
long long Entero(Fuente& fuente, const char* campo) {
  return static_cast<long long>(std::trunc(fuente.Numero(campo)));
}

// A grid half of the source, or a free one when it is empty or the source
// has no grids.
void CopiarCuadricula(Fuente& fuente, Destino& destino) {
  // Each half is decided by itself, so a record with only CUAD1 filled keeps that half and gets a
  // free second one.
  destino.Texto("CUAD1", importar::MitadOLibre(fuente.Texto("CUAD1")));
  destino.Texto("CUAD2", importar::MitadOLibre(fuente.Texto("CUAD2")));
}

// Keeps the five sources together from the check to the copy: Comprobar must have succeeded before
// Importar reads them.
class ImportacionR10 {
 public:
  // Sets folder and file names only; the tables are opened in Comprobar.
  ImportacionR10()
      : asig_(CarpetaImportacion(), "ASIG.DBF", "ASIG"),
        nomAsg_(CarpetaImportacion(), "NOMASG.DBF", "NOMASG"),
        grup_(CarpetaImportacion(), "GRUP.DBF", "GRUP"),
        prof_(CarpetaImportacion(), "PROF.DBF", "prof"),
        aula_(CarpetaImportacion(), "aula.dbf", "aula") {}

  // The program's own blank assignment table of the Import folder has no
  // grids and no flexible connection: those fields are optional.
  std::string Comprobar() {
    // Holds the first failure; once it is set, the remaining tables are not opened. A file that
    // does not exist is passed over without a message.
    std::string fallo;
    if (asig_.Existe())
      fallo = asig_.Abrir({{"ASIG"},
                           {"PROF"},
                           {"GRUP"},
                           {"AULA"},
                           {"NHORAS", Lectura::Numero},
                           {"SESI"},
                           {"TIPO"},
                           {"NCON"},
                           {"SESICON"},
                           {"EDIFICIO"},
                           {"PREF"}});
    if (fallo.empty() && nomAsg_.Existe())
      fallo = nomAsg_.Abrir({{"NOMBRE"}, {"ABREV"}, {"ABREV8"}});
    // Here the grids are required, unlike in the assignment table, while DESCRIP is left out of
    // the list because ImportarGrup copes without it.
    if (fallo.empty() && grup_.Existe())
      fallo = grup_.Abrir({{"ABREV"},
                           {"TURNO"},
                           {"NIVEL"},
                           {"CURSO"},
                           {"GRUPO"},
                           {"MAXALUM", Lectura::Numero},
                           {"PREF"},
                           {"CUAD1"},
                           {"CUAD2"}});
    // The two daily limits must be readable as numbers because ImportarProf converts them with
    // Entero.
    if (fallo.empty() && prof_.Existe())
      fallo = prof_.Abrir({{"ABREV"},
                           {"NOMBRE"},
                           {"DEPART"},
                           {"MAXHDIA", Lectura::Numero},
                           {"MINHDIA", Lectura::Numero},
                           {"PREF"},
                           {"CUAD1"},
                           {"CUAD2"}});
    if (fallo.empty() && aula_.Existe())
      fallo = aula_.Abrir({{"ABREV"},
                           {"NOMBRE"},
                           {"EDIFICIO"},
                           {"MAXALUM", Lectura::Numero},
                           {"PREF"},
                           {"CUAD1"},
                           {"CUAD2"}});
    return fallo;
  }

  // A table without a source is skipped and its work table is not opened. The first failed copy
  // ends the chain: if the groups fail, teachers and rooms are not touched, while assignments and
  // subject names stay written.
  bool Importar() {
    return (!asig_.Existe() || ImportarAsig()) && (!nomAsg_.Existe() || ImportarNomAsg()) &&
           (!grup_.Existe() || ImportarGrup()) && (!prof_.Existe() || ImportarProf()) &&
           (!aula_.Existe() || ImportarAula());
  }

 private:
  // Copies the assignment lines, numbering them by their position in the source.
  bool ImportarAsig() {
    Destino destino("asig.dbf");
    if (!destino.Abrir()) return false;
    dbf::Cursor& fuente = asig_.Tabla();
    int k = 0;
    // The results of the single writes are not looked at inside the loop; Bien() gives the outcome
    // once it ends.
    for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
      destino.Entero("N", k + 1);
      destino.Entero("ID", k);
      for (const char* campo : {"ASIG", "PROF", "GRUP", "TIPO", "NCON", "EDIFICIO", "PREF"})
        destino.Texto(campo, asig_.Texto(campo));
      // The one field copied under another name: the source's AULA becomes AULA0.
      destino.Texto("AULA0", asig_.Texto("AULA"));
      destino.Texto("NALUM", "0");
      // The hours go through a number and back to text, so the work table gets the same form of
      // hours as in the import of a management system.
      destino.Texto("NHORAS", importar::TextoHorasLinea(asig_.Numero("NHORAS")));
      // A text of 16 characters keeps its first 14. Shorter and even empty texts pass unchanged,
      // as position 0 is valid for any string.
      destino.Texto("SESI", asig_.Texto("SESI").substr(0, MAX_SESIONES));
      // Cut at the same length as SESI, so two patterns that were equal in the source are still
      // equal afterwards.
      destino.Texto("SESICON", asig_.Texto("SESICON").substr(0, MAX_SESIONES));
      // Asked for on each record because Comprobar does not require the field.
      if (asig_.Tiene("NCONFLEX")) destino.Texto("NCONFLEX", asig_.Texto("NCONFLEX"));
      CopiarCuadricula(asig_, destino);
      destino.Grabar();
    }
    return destino.Bien();
  }

  // Takes only the names from the source; colours, fill style and weight get the same starting
  // values as in Maestras::ImportarNomAsg.
  bool ImportarNomAsg() {
    Destino destino("Nomasg.dbf");
    if (!destino.Abrir()) return false;
    dbf::Cursor& fuente = nomAsg_.Tabla();
    int k = 0;
    for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
      destino.Entero("N", k + 1);
      destino.Entero("ID", k);
      for (const char* campo : {"NOMBRE", "ABREV", "ABREV8"})
        destino.Texto(campo, nomAsg_.Texto(campo));
      // Follows the running number k, so reordering the source changes the colours.
      destino.Texto("COLORFONDO", std::to_string(ColorConexion(k)));
      destino.Texto("COLORFUENT", "0");
      destino.Entero("ESTILOFOND", 5);
      destino.Entero("POND", 1);
      destino.Grabar();
    }
    return destino.Bien();
  }

  bool ImportarGrup() {
    Destino destino("grup.dbf");
    if (!destino.Abrir()) return false;
    dbf::Cursor& fuente = grup_.Tabla();
    int k = 0;
    for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
      // Groups, teachers and rooms are numbered in tens, unlike assignments and subjects: the
      // second group gets N 20 and ID 1.
      destino.Entero("N", 10 * (k + 1));
      destino.Entero("ID", k);
      for (const char* campo : {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "PREF"})
        destino.Texto(campo, grup_.Texto(campo));
      // Any fraction is dropped before writing.
      destino.Entero("MAXALUM", Entero(grup_, "MAXALUM"));
      CopiarCuadricula(grup_, destino);
      if (grup_.Tiene("DESCRIP")) destino.Texto("DESCRIP", grup_.Texto("DESCRIP"));
      destino.Grabar();
    }
    return destino.Bien();
  }

  // Copies the teachers, keeping their own daily limits where the source gives them.
  bool ImportarProf() {
    Destino destino("prof.dbf");
    if (!destino.Abrir()) return false;
    dbf::Cursor& fuente = prof_.Tabla();
    int k = 0;
    for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
      destino.Entero("N", 10 * (k + 1));
      destino.Entero("ID", k);
      for (const char* campo : {"ABREV", "NOMBRE", "DEPART", "PREF"})
        destino.Texto(campo, prof_.Texto(campo));
      // Converted before the test for zero, so a limit of 0.6 becomes 0 and is replaced as well.
      const long long maximo = Entero(prof_, "MAXHDIA");
      const long long minimo = Entero(prof_, "MINHDIA");
      // Zero stands for a limit that was not given: it becomes 5 for the maximum and 2 for the
      // minimum, each on its own. A source with 7 and 0 gives 7 and 2; other values are kept.
      destino.Entero("MAXHDIA", maximo == 0 ? 5 : maximo);
      destino.Entero("MINHDIA", minimo == 0 ? 2 : minimo);
      CopiarCuadricula(prof_, destino);
      destino.Grabar();
    }
    return destino.Bien();
  }

  // Copies the rooms with their capacity and grids, which the scratch folder's import fills with
  // fixed values instead.
  bool ImportarAula() {
    Destino destino("aula.dbf");
    if (!destino.Abrir()) return false;
    dbf::Cursor& fuente = aula_.Tabla();
    int k = 0;
    for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
      destino.Entero("N", 10 * (k + 1));
      destino.Entero("ID", k);
      for (const char* campo : {"ABREV", "NOMBRE", "EDIFICIO", "PREF"})
        destino.Texto(campo, aula_.Texto(campo));
      destino.Entero("MAXALUM", Entero(aula_, "MAXALUM"));
      CopiarCuadricula(aula_, destino);
      destino.Grabar();
    }
    return destino.Bien();
  }

  // Each source is opened in Comprobar if its file exists and read in Importar under the same
  // condition.
  Fuente asig_;
  Fuente nomAsg_;
  Fuente grup_;
  Fuente prof_;
  Fuente aula_;
};

}  // namespace

// Checks first and opens afterwards: AperturaImportacion empties the model, so a bad source must
// be found while the planner's data is still there.
int ImportarDatosGestionR10() {
  ImportacionR10 importacion;
  const std::string fallo = importacion.Comprobar();
  if (!fallo.empty()) {
    importar::AvisarImportacionCancelada(fallo);
    return 0;
  }
  importar::AperturaImportacion();
  // The result is kept instead of returned at once, so that CierreImportacion also clears the
  // status text and hourglass after a failure.
  const bool bien = importacion.Importar();
  importar::CierreImportacion();
  return bien ? 1 : 0;
}

}  // namespace zel
