// The export of one department to the departments tool: the four exchange
// tables written into Departamentos, then copied to the folder the planner
// chooses.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "dataentry/PuenteComun.h"
#include "interchange/Departamentos.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "storage/Configuracion.h"
#include "storage/EsquemasTablas.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

// One active line of the department, kept in memory because Rellenar writes it once to asigdepart
// and once more to asigdeprof for each teacher.
struct LineaExportada {
  std::string asig, nivel, curso, texto;
  int grupos = 0;
  double horas = 0;
};

struct ProfeExportado {
  std::string abrev, nombre;
};

// The subject text of a line: the name of the subject whose abbreviation is
// the (cut) key, or the key itself, then level and course.
std::string TextoAsignatura(const std::string& asig, const std::string& nivel,
                            const std::string& curso) {
  // The key stays as the text when the subject list is null or no abbreviation equals it in full.
  std::string nombre = asig;
  for (int i = 0; NomAsignaturas != nullptr && i < NumNomAsig; ++i)
    if (NomAsignaturas[i].ID != SIN_VALOR && TextoDe(NomAsignaturas[i].ABREV) == asig) {
      nombre = TextoDe(NomAsignaturas[i].NOMBRE);
      break;
    }
  return nombre + " (" + nivel + " - " + curso + " )";
}

// Gives an empty list when there is no data module or the table does not open, and Rellenar then
// goes on without lines instead of failing. A row must belong to the department and carry MARCA
// "T", the same test Asignar makes when the planning comes back.
std::vector<LineaExportada> LineasActivas(const std::string& dep) {
  std::vector<LineaExportada> lineas;
  if (DataMod == nullptr) return lineas;
  TablaDatos& tabla = DataMod->TablaAsigDepart;
  if (!tabla.isOpen() && !tabla.Abrir()) return lineas;
  GrabarPendiente(tabla);
  for (dbf::Bookmark fila : FilasEnOrden(tabla)) {
    if (tabla.fieldAsStringOf(fila, "DEPART") != dep || tabla.fieldAsStringOf(fila, "MARCA") != "T")
      continue;
    LineaExportada l;
    // The tool gets at most four characters of the subject key. On import, Resolver completes a
    // key that begins exactly one abbreviation, so the cut form can still lead back to its
    // subject.
    l.asig = tabla.fieldAsStringOf(fila, "ASIG").substr(0, 4);
    l.nivel = tabla.fieldAsStringOf(fila, "NIVEL");
    l.curso = tabla.fieldAsStringOf(fila, "CURSO");
    l.texto = TextoAsignatura(l.asig, l.nivel, l.curso);
    l.grupos = std::atoi(tabla.fieldAsStringOf(fila, "NGRUPOS").c_str());
    // HorasAMedias counts in half hours, so the product is in hours: 7 halves become 3.5.
    l.horas = HorasAMedias(tabla.fieldAsStringOf(fila, "NHORAS").c_str()) * 0.5;
    lineas.push_back(l);
  }
  return lineas;
}

std::vector<ProfeExportado> Profesores(const std::string& dep) {
  std::vector<ProfeExportado> profes;
  if (DataMod == nullptr) return profes;
  TablaDatos& tabla = DataMod->TablaProfList;
  if (!tabla.isOpen() && !tabla.Abrir()) return profes;
  for (dbf::Bookmark fila : FilasEnOrden(tabla)) {
    const std::string abrev = tabla.fieldAsStringOf(fila, "ABREV");
    // The "*" row is the undetermined teacher, who cannot be given groups in the tool.
    if (abrev == "*" || tabla.fieldAsStringOf(fila, "DEPART") != dep) continue;
    profes.push_back({abrev, tabla.fieldAsStringOf(fila, "NOMBRE")});
  }
  return profes;
}

// Appends one row through `fijar`, which sets its fields.
template <typename Fijar>
bool Anadir(dbf::Cursor& tabla, Fijar fijar) {
  if (!tabla.append()) return false;
  if (!fijar() || !tabla.post()) {
    // Drops the row whose fields or post failed, so that it does not stay pending in the cursor. A
    // failed append above has nothing to cancel.
    tabla.cancel();
    return false;
  }
  return true;
}

// Writes the row that describes the week. The first field that fails ends both the && chain and
// the loop, and Anadir then cancels the row.
bool EscribirDepart(dbf::Cursor& t, const std::string& dep) {
  return Anadir(t, [&] {
    bool hecho = t.setFieldString("DEPART", dep) && t.setFieldInt("NDIAS", NumDias) &&
                 t.setFieldInt("NHORAS", NumHoras) && t.setFieldInt("USARMH", MediasHoras != 0);
    // TablaHoras has two rows per hour, so the label of hour h is in row 2 * (h - 1): hour 3 reads
    // row 4. All twenty label fields are set, whatever NumHoras is.
    for (int h = 1; h <= 20 && hecho; ++h)
      hecho =
          t.setFieldString("HORA" + std::to_string(h), TextoDe(TablaHoras[2 * (h - 1)].Etiqueta));
    return hecho;
  });
}

// THORAS is the load of the whole line: 3 groups of 3.5 hours give 10.5.
bool EscribirLinea(dbf::Cursor& t, const LineaExportada& l) {
  return Anadir(t, [&] {
    return t.setFieldString("ASIG", l.asig) && t.setFieldString("ASIGTEXT", l.texto) &&
           t.setFieldString("NIVEL", l.nivel) && t.setFieldString("CURSO", l.curso) &&
           t.setFieldInt("NGRUPOS", l.grupos) && t.setFieldDouble("NHORAS", l.horas) &&
           t.setFieldInt("NGRUPOSUSADOS", 0) && t.setFieldDouble("THORAS", l.grupos * l.horas);
  });
}

// EnBlanco in the import takes 200 dots in CUAD1 with an empty CUAD2 for a teacher left untouched.
// Both places must change together, or untouched rows would count as planning.
bool EscribirProfe(dbf::Cursor& t, const ProfeExportado& p, const std::string& dep) {
  return Anadir(t, [&] {
    return t.setFieldString("NOMBRE", p.nombre) && t.setFieldString("ABREV", p.abrev) &&
           t.setFieldDouble("THORAS", 0) && t.setFieldString("DEPART", dep) &&
           t.setFieldString("CUAD1", std::string(200, '.')) && t.setFieldString("CUAD2", "");
  });
}

// The group count starts at 0, and AplicarAsignaciones skips rows that still hold 0, so pairs
// nobody filled in have no effect on import.
bool EscribirAsigDeProf(dbf::Cursor& t, const ProfeExportado& p, const LineaExportada& l) {
  return Anadir(t, [&] {
    return t.setFieldString("PROF", p.abrev) && t.setFieldString("ASIG", l.asig) &&
           t.setFieldString("ASIGTEXT", l.texto) && t.setFieldString("NIVEL", l.nivel) &&
           t.setFieldString("CURSO", l.curso) && t.setFieldInt("NGRUPOSPROF", 0) &&
           t.setFieldDouble("THORASPROF", 0) && t.setFieldInt("NGRUPOSSIN", 0);
  });
}

// The table name stands in when the cursor left no error text, so the user is told at least where
// it failed.
dbf::Status Fallo(const dbf::Cursor& tabla) {
  return dbf::Status::failure(tabla.lastError().empty() ? tabla.tableName() : tabla.lastError());
}

// Needs the four tables to exist already. Each teacher is paired with each line in asigdeprof: 4
// teachers and 6 lines give 24 rows. The first failure ends the work, and rows posted before it
// stay.
dbf::Status Rellenar(const dbf::Database& base, const std::string& dep) {
  const std::vector<LineaExportada> lineas = LineasActivas(dep);
  const std::vector<ProfeExportado> profes = Profesores(dep);
  dbf::Cursor depart, profe, asigdepart, asigdeprof;
  // All four tables are opened before the first row is written, so one that does not open is
  // reported while none has been filled.
  for (auto [cursor, nombre] :
       {std::pair{&depart, "Depart"}, std::pair{&profe, "Profe"},
        std::pair{&asigdepart, "asigdepart"}, std::pair{&asigdeprof, "asigdeprof"}})
    if (dbf::Status abierta = cursor->open(base, nombre); !abierta) return abierta;
  if (!EscribirDepart(depart, dep)) return Fallo(depart);
  for (const LineaExportada& l : lineas)
    if (!EscribirLinea(asigdepart, l)) return Fallo(asigdepart);
  for (const ProfeExportado& p : profes) {
    if (!EscribirProfe(profe, p, dep)) return Fallo(profe);
    for (const LineaExportada& l : lineas)
      if (!EscribirAsigDeProf(asigdeprof, p, l)) return Fallo(asigdeprof);
  }
  return dbf::Status::success();
}

}  // namespace

// The tables are recreated first because Rellenar only appends. RecrearTabla answers with an error
// text, and an empty one means success.
dbf::Status EscribirTablasDepartamento(const std::string& dep) {
  const std::string carpeta = CarpetaDepartamentos();
  std::error_code error;
  std::filesystem::create_directories(carpeta, error);
  for (const EsquemaTabla& esquema : EsquemasDepartamentos())
    if (std::string fallo = RecrearTabla(carpeta, esquema); !fallo.empty())
      return dbf::Status::failure(fallo);
  return Rellenar(dbf::Database(carpeta), dep);
}

void BExportarDepartClick() {
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();
  if (dbf::Status escrita = EscribirTablasDepartamento(DepartamentoMostrado()); !escrita) {
    AvisoDepartamentos(escrita.message);
    return;
  }
  const std::optional<std::string> destino =
      fileChooser().chooseFolder(Traducir("SSelecDestino", "Seleccione un destino"));
  // Without a choice the export ends silently; the tables written above stay in the departments
  // folder.
  if (!destino) return;
  // An empty answer would put the files in the current folder, wherever
  // that is; the tables go only into a folder that exists.
  std::error_code error;
  // The error_code form makes an unreadable path count as no folder instead of throwing. The
  // departments folder itself is refused because it is the source of the copy.
  if (destino->empty() || !std::filesystem::is_directory(*destino, error) ||
      MismaCarpeta(*destino, CarpetaDepartamentos())) {
    AvisoDepartamentos(Traducir("SNoExpCarpeta", "No se puede exportar a esta carpeta."));
    return;
  }
  if (dbf::Status copiada = CopiarEnMinusculas(CarpetaDepartamentos(), *destino, false); !copiada) {
    AvisoDepartamentos(copiada.message);
    return;
  }
  screen().message(Traducir("SProcesoFin", "Proceso terminado"), TituloInformacion, Buttons::Ok,
                   Icon::Information);
}

}  // namespace zel
