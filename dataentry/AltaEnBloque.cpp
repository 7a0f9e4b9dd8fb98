/*
 * Adds teachers or rooms in bulk by way of a staging table. PrepararAltaEnBloque fills staging
 * with the rows of the work table, AnadirBloqueAlta appends generated rows to it, and
 * ConfirmarAltaEnBloque writes staging back, so the block reaches the work table only on
 * confirmation. The entity class picks the tables, fields and capacity, and whatever is not
 * Profesor is handled as a room.
 */
#include "dataentry/AltaEnBloque.h"

#include <vector>

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

constexpr int kAnchoAbrev = 10;

bool EsProfesor(ClaseEntidad clase) { return clase == ClaseEntidad::Profesor; }

TablaDatos& TablaTrabajo(ClaseEntidad clase) {
  return EsProfesor(clase) ? DataMod->TablaProf : DataMod->TablaAula;
}

TablaDatos& TablaStaging(ClaseEntidad clase) {
  return EsProfesor(clase) ? DataMod->TablaProfTemp : DataMod->TablaAulaTemp;
}

int Capacidad(ClaseEntidad clase) { return EsProfesor(clase) ? CapProfes : CapAulas; }

const HorarioEntidad* Registros(ClaseEntidad clase) { return EsProfesor(clase) ? Profes : Aulas; }

bool Abierta(TablaDatos& tabla) { return Comprobado(tabla.Abrir(), tabla.tableName()); }

// A cursor of our own on a table's file, ordered by its abbreviation: the
// data module's table objects keep their place and order meanwhile.
bool AbrirPorAbrev(dbf::Cursor& cursor, const TablaDatos& tabla) {
  return Comprobado(cursor.open(tabla.BaseDatos(), tabla.Archivo()), tabla.Archivo()) &&
         Comprobado(cursor.setIndex("ABREV"), tabla.Archivo());
}

// The fields a staging row shares with the work table, besides ABREV.
std::vector<const char*> CamposTexto(ClaseEntidad clase) {
  if (EsProfesor(clase)) return {"NOMBRE", "DEPART", "PREF", "CUAD1", "CUAD2"};
  return {"NOMBRE", "EDIFICIO", "PREF", "CUAD1", "CUAD2"};
}
std::vector<const char*> CamposEnteros(ClaseEntidad clase) {
  if (EsProfesor(clase)) return {"MAXHDIA", "MINHDIA"};
  return {"MAXALUM"};
}

// Copies ABREV and the shared fields of the current row of `origen` into the
// current row (in edit) of `destino`.
void CopiarFila(ClaseEntidad clase, dbf::Cursor& origen, dbf::Cursor& destino) {
  destino.setFieldString("ABREV", origen.fieldAsString("ABREV"));
  for (const char* campo : CamposTexto(clase))
    destino.setFieldString(campo, origen.fieldAsString(campo));
  for (const char* campo : CamposEnteros(clase))
    destino.setFieldInt(campo, origen.fieldAsInt(campo));
}

// The lone row without a name is a placeholder the page left: it goes
// through the table object, whose deletion rules may keep it.
bool BorrarFilaVaciaSola(TablaDatos& tabla) {
  if (tabla.recordCount() != 1 || !tabla.first()) return false;
  if (!tabla.fieldAsString("NOMBRE").empty()) return false;
  return tabla.deleteRecord();
}

// "%02d": two digits with a leading zero, three or more from 100 on.
std::string Ceros(int k) {
  std::string numero = std::to_string(k);
  return numero.size() < 2 ? "0" + numero : numero;
}

}  // namespace

AperturaAlta PrepararAltaEnBloque(ClaseEntidad clase) {
  AperturaAlta apertura;
  if (DataMod == nullptr) return apertura;
  // A departments table that does not open does not stop the copy.
  if (EsProfesor(clase)) (void)Abierta(DataMod->TablaDepart);
  TablaDatos& trabajo = TablaTrabajo(clase);
  TablaDatos& staging = TablaStaging(clase);
  if (!Abierta(trabajo)) return apertura;
  GrabarPendiente(trabajo);
  apertura.borradaFilaVacia = BorrarFilaVaciaSola(trabajo);
  staging.Cerrar();
  if (!AbrirVaciada(staging)) return apertura;
  staging.disableControls();
  const int capacidad = Capacidad(clase);
  for (bool hay = trabajo.first(); hay && !trabajo.eof(); hay = trabajo.next()) {
    // Staging takes at most as many rows as the class has capacity for; copiaCompleta tells the
    // caller that rows were left behind.
    if (staging.recordCount() >= capacidad) {
      apertura.copiaCompleta = false;
      break;
    }
    if (!Comprobado(staging.append(), staging)) break;
    if (EsProfesor(clase)) staging.setFieldInt("N", trabajo.fieldAsInt("N"));
    CopiarFila(clase, trabajo, staging);
    if (!Comprobado(staging.post(), staging)) break;
  }
  staging.enableControls();
  staging.first();
  return apertura;
}

// The number is kept whole and the prefix gives way to stay within ten characters: "MATEMATICAS"
// with 7 gives "MATEMATI07", and with 100 "MATEMAT100".
std::string AbrevBloque(const std::string& prefijo, int k) {
  const std::string numero = Ceros(k);
  const std::size_t cabe =
      numero.size() >= kAnchoAbrev ? 0 : static_cast<std::size_t>(kAnchoAbrev) - numero.size();
  return prefijo.substr(0, cabe) + numero;
}

// Returns the rows really added, fewer than asked when an append or post fails; those posted
// before the failure stay.
int AnadirBloqueAlta(ClaseEntidad clase, const BloqueAlta& bloque) {
  if (DataMod == nullptr || bloque.numero < 1) return 0;
  TablaDatos& staging = TablaStaging(clase);
  // Two cursors for searching, since an abbreviation must be free in both the work table and
  // staging, while the staging object does the appends.
  dbf::Cursor trabajo, copia;
  if (!Abierta(staging) || !AbrirPorAbrev(trabajo, TablaTrabajo(clase)) ||
      !AbrirPorAbrev(copia, staging))
    return 0;
  GrabarPendiente(staging);
  const std::string cuadricula(200, '.');
  int anadidas = 0;
  for (int n = 0; n < bloque.numero; ++n) {
    // Counting starts at 1 for each row, so gaps are filled first. With MA01 in the work table and
    // MA02 in staging, two new rows become MA03 and MA04, the second because copia finds the row
    // just posted.
    int k = 1;
    std::string abrev = AbrevBloque(bloque.prefijoAbrev, k);
    while (trabajo.findKey(abrev) || copia.findKey(abrev))
      abrev = AbrevBloque(bloque.prefijoAbrev, ++k);
    if (!Comprobado(staging.append(), staging)) break;
    staging.setFieldString("ABREV", abrev);
    // The same k without the padding: abbreviation MA03 goes with a name ending in 3.
    staging.setFieldString("NOMBRE", bloque.prefijoNombre + " " + std::to_string(k));
    if (EsProfesor(clase)) {
      staging.setFieldString("DEPART", bloque.departamento);
      staging.setFieldInt("MAXHDIA", MaxHDiaDefecto);
      staging.setFieldInt("MINHDIA", MinHDiaDefecto);
    } else {
      staging.setFieldString("EDIFICIO", bloque.edificio.substr(0, 1));
      staging.setFieldInt("MAXALUM", bloque.maxAlumnos);
    }
    staging.setFieldString("CUAD1", cuadricula);
    staging.setFieldString("CUAD2", cuadricula);
    if (!Comprobado(staging.post(), staging)) break;
    ++anadidas;
  }
  return anadidas;
}

std::pair<std::string, std::string> PrefijosDepartamento(const std::string& departamento) {
  return {departamento.substr(0, 2), Traducir("SProfe", "Profesor") + " " + departamento};
}

void RegistrarDepartamentoFila(const std::string& departamento) {
  if (departamento.find_first_not_of(' ') == std::string::npos) return;
  RegistrarDepartamento(departamento);
}

// Writes staging rows into the work table, matched by ABREV. A row that cannot be written is
// counted and the rest go on. Work rows with no partner in staging are left as they are.
ResultadoAlta ConfirmarAltaEnBloque(ClaseEntidad clase) {
  ResultadoAlta resultado;
  if (DataMod == nullptr) return resultado;
  TablaDatos& staging = TablaStaging(clase);
  dbf::Cursor trabajo;
  if (!Abierta(staging) || !AbrirPorAbrev(trabajo, TablaTrabajo(clase))) return resultado;
  GrabarPendiente(staging);
  const int capacidad = Capacidad(clase);
  const HorarioEntidad* registros = Registros(clase);
  // This loop does not write to the model's records, so slots given to new rows are remembered
  // here. slotLibre leaves siguienteLibre on the slot it returns, and this mark is what makes the
  // next call move on.
  std::vector<bool> entregado(static_cast<std::size_t>(capacidad > 0 ? capacidad : 0), false);
  int siguienteLibre = 0;
  // The lowest slot free in the model and not handed out in this
  // confirmation; -1 when none is left.
  auto slotLibre = [&]() -> int {
    for (; siguienteLibre < capacidad; ++siguienteLibre)
      if (registros != nullptr && registros[siguienteLibre].ID == SIN_VALOR &&
          !entregado[static_cast<std::size_t>(siguienteLibre)])
        return siguienteLibre;
    return -1;
  };
  const std::vector<dbf::Bookmark> filas = FilasEnOrden(staging);
  staging.disableControls();
  for (const dbf::Bookmark fila : filas) {
    if (!staging.gotoBookmark(fila)) continue;
    bool escrita = false;
    // A known abbreviation keeps its N and ID. Posts go through this same cursor, so a second
    // staging row with the same ABREV updates the first one's row instead of adding another.
    if (trabajo.findKey(staging.fieldAsString("ABREV"))) {
      escrita = Comprobado(trabajo.edit(), trabajo);
    } else if (trabajo.recordCount() < capacidad) {
      if (const int slot = slotLibre(); slot >= 0) {
        entregado[static_cast<std::size_t>(slot)] = true;
        // Steps of ten from the row count: with 7 rows the new one gets 80.
        const int n = (trabajo.recordCount() + 1) * 10;
        escrita = Comprobado(trabajo.append(), trabajo);
        if (escrita) {
          trabajo.setFieldInt("N", n);
          trabajo.setFieldInt("ID", slot);
        }
      }
    }
    if (escrita) {
      CopiarFila(clase, staging, trabajo);
      escrita = Comprobado(trabajo.post(), trabajo);
    }
    if (!escrita) {
      // Drops a half-made edit or append so the cursor is free for the next row; a new row with no
      // slot or capacity left also ends up here.
      trabajo.cancel();
      ++resultado.noEscritas;
      continue;
    }
    ++resultado.escritas;
    // Done only after the row is written, so a failed one registers no department.
    if (EsProfesor(clase)) RegistrarDepartamentoFila(staging.fieldAsString("DEPART"));
  }
  staging.enableControls();
  return resultado;
}

}  // namespace zel
