#pragma once
// The data module: the three databases of the program (work tables,
// current template, departments), every table object through which the
// program reads and writes the dBase work tables, the guard flags that keep
// the data view's handlers quiet while the program itself fills or walks a
// table, and the record events that keep the in-memory model in step when
// the planner adds or deletes rows.
//
// The model is the master copy; the tables are editing copies. A new
// teacher, group or room gets its model record at once; a deleted row frees
// its model record at once and every reference to it is cut.
//
// One instance, DataMod, is created by the program entry before the main
// window and destroyed after it. Every table starts closed; its users open
// and close it.

#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

// One table object: a cursor with the database, file and starting index it
// is opened with.
class TablaDatos : public dbf::Cursor {
 public:
  TablaDatos(const dbf::Database& baseDatos, std::string archivo, std::string indice);

  // Opens the file on its database and selects the starting index. Opening
  // an open table does nothing.
  dbf::Status Abrir();
  void Cerrar() { close(); }

  const dbf::Database& BaseDatos() const { return *baseDatos_; }
  const std::string& Archivo() const { return archivo_; }
  const std::string& IndiceInicial() const { return indice_; }

 private:
  const dbf::Database* baseDatos_;
  std::string archivo_;
  std::string indice_;
};

// Sets a guard flag for a scope and puts back the value it had, so a nested
// user does not clear the guard of the one around it.
class BanderaTemporal {
 public:
  BanderaTemporal(int& bandera, int valor) : bandera_(bandera), anterior_(bandera) {
    bandera_ = valor;
  }
  ~BanderaTemporal() { bandera_ = anterior_; }
  BanderaTemporal(const BanderaTemporal&) = delete;
  BanderaTemporal& operator=(const BanderaTemporal&) = delete;

 private:
  int& bandera_;
  int anterior_;
};

class TDataMod {
 public:
  // Records the program folder (the current folder when none is recorded
  // yet) and points the three databases at it; opens no table.
  TDataMod();
  // Closes every table.
  ~TDataMod();
  TDataMod(const TDataMod&) = delete;
  TDataMod& operator=(const TDataMod&) = delete;

  // ---- databases ----
  dbf::Database Database;  // "Taluma": the program folder
  dbf::Database
      DatabasePlanti;  // "TalumaPl": plantillas/general, re-pointed to the chosen template
  dbf::Database DatabaseDepart;  // "TalumaDepart": Departamentos

  // ---- guard flags ----
  int CargandoDatos = 0;  // 1 while the program fills a table from the model
  int AltaEnCurso = -1;   // model slot (or 1) while a new-record event fills a row
  int SinRefresco = 0;    // 1 while a routine walks a table row by row
  int Sincronizando = 0;  // 1 while the views move one another to one entity
  int NumeroNuevo = 0;    // N that the next created row receives
  // The names the data view and the template view use for the same members.
  int& IndiceNuevo = AltaEnCurso;
  int& NFilaActual = NumeroNuevo;
  int& NumInsercion = NumeroNuevo;

  // ---- tables of the program folder ----
  TablaDatos TablaNomAsg{Database, "Nomasg.dbf", "N"};
  TablaDatos TablaNomAsgList{Database, "Nomasg.dbf", "ABREV"};
  TablaDatos TablaProf{Database, "prof.dbf", "N"};
  TablaDatos TablaProfList{Database, "prof.dbf", "ABREV"};
  TablaDatos TablaGrup{Database, "grup.DBF", "N"};
  TablaDatos TablaGrupList{Database, "grup.DBF", "ABREV"};
  TablaDatos TablaAula{Database, "aula.DBF", "N"};
  TablaDatos TablaAulaList{Database, "aula.DBF", "ABREV"};
  TablaDatos TablaAsig{Database, "asig.dbf", "ASIG"};
  TablaDatos TablaAsigEstruct{Database, "asig.DBF", "PROF"};
  TablaDatos TablaAsigEditSes{Database, "asig.DBF", "N"};
  TablaDatos TablaAsigProf{Database, "AsigProf.DBF", "N"};
  TablaDatos TablaAsigDepart{Database, "AsigDepart.DBF", "N"};
  TablaDatos TablaDepart{Database, "Depart.dbf", "DEP"};
  TablaDatos TablaConex{Database, "conex.dbf", "ABREV"};
  TablaDatos TablaTextosCelda{Database, "textocel.dbf", "TEXTO"};
  TablaDatos TablaErrores{Database, "errores.dbf", ""};
  TablaDatos TablaSoluc{Database, "soluc.DBF", ""};
  TablaDatos TablaSinColocar{Database, "SinColoc.DBF", "NUM"};
  TablaDatos TablaFijas{Database, "Fijas.DBF", "NUM"};
  TablaDatos TablaMarcadas{Database, "Marcadas.DBF", "NUM"};
  TablaDatos TablaReasig{Database, "Reasig.DBF", "NUM"};
  TablaDatos TablaColocadas{Database, "Coloc.DBF", "NUM"};
  TablaDatos TablaNoPref{Database, "noprefer.DBF", "NUM"};
  TablaDatos TablaNoProhib{Database, "noprohib.DBF", "NUM"};
  TablaDatos TablaNoAlter{Database, "noalter.DBF", "NUM"};
  TablaDatos TablaInfoProf{Database, "infoprof.DBF", "NUM"};
  TablaDatos TablaProfDisp{Database, "profdisp.DBF", "NUM"};
  TablaDatos TablaConfGen{Database, "confgen.DBF", ""};
  TablaDatos TablaSTOcup{Database, "stocup.DBF", "OCUP"};
  TablaDatos TablaProfTemp{Database, "proftemp.dbf", "ABREV"};
  TablaDatos TablaGrupTemp{Database, "gruptemp.dbf", "ABREV"};
  TablaDatos TablaAulaTemp{Database, "aulatemp.dbf", "ABREV"};
  TablaDatos TablaAsigTemp{Database, "asigtemp.dbf", "N"};
  // ---- tables of the current template ----
  TablaDatos TablaNomAsgPl{DatabasePlanti, "NomAsgpl.dbf", "N"};
  TablaDatos TablaNomAsgPlList{DatabasePlanti, "NomAsgpl.dbf", "ABREV"};
  TablaDatos TablaNivCurPl{DatabasePlanti, "NivCurPl.dbf", "NIVCUR"};
  TablaDatos TablaNivCurPlList{DatabasePlanti, "NivCurPl.dbf", "NIVCUR"};
  TablaDatos TablaAsigCurPl{DatabasePlanti, "AsigCurPl.DBF", "NIVCUR"};

  // The database named "Taluma", "TalumaPl" or "TalumaDepart" (without regard
  // to case), for code that opens a table of its own by database name;
  // nullptr for any other name.
  const dbf::Database* BaseDatosPorNombre(const std::string& nombre) const;

  // Every table object above (39), in declaration order.
  std::vector<TablaDatos*> Tablas();
  void CerrarTablas();

  // Empties the file behind `tabla` through a separate table object on the
  // same database and file. The caller closes `tabla` first and reopens it
  // afterwards. Returns an empty text or the reason.
  std::string VaciarTabla(const TablaDatos& tabla);

  // ---- record events (bound to the tables by the constructor) ----
  void TablaNomAsgNewRecord(dbf::Cursor& tabla);
  void TablaProfNewRecord(dbf::Cursor& tabla);
  void TablaGrupNewRecord(dbf::Cursor& tabla);
  void TablaAulaNewRecord(dbf::Cursor& tabla);
  void TablaAsigNewRecord(dbf::Cursor& tabla);
  void TablaAsigEstructNewRecord(dbf::Cursor& tabla);
  void TablaAsigProfNewRecord(dbf::Cursor& tabla);
  void TablaAsigDepartNewRecord(dbf::Cursor& tabla);
  void TablaNomAsgPlNewRecord(dbf::Cursor& tabla);
  void TablaAsigCurPlNewRecord(dbf::Cursor& tabla);

  void TablaNomAsgBeforeDelete(dbf::Cursor& tabla);
  void TablaProfBeforeDelete(dbf::Cursor& tabla);
  void TablaGrupBeforeDelete(dbf::Cursor& tabla);
  void TablaAulaBeforeDelete(dbf::Cursor& tabla);
  void TablaAsigBeforeDelete(dbf::Cursor& tabla);
  void TablaAsigEstructBeforeDelete(dbf::Cursor& tabla);
  void TablaAsigProfBeforeDelete(dbf::Cursor& tabla);
  void TablaAsigDepartBeforeDelete(dbf::Cursor& tabla);

  void TablaNivCurPlBeforePost(dbf::Cursor& tabla);
  void TablaNomAsgPlBeforePost(dbf::Cursor& tabla);
  void TablaAsigCurPlBeforePost(dbf::Cursor& tabla);

 private:
  void EnlazarEventos();
};

// The data module in force; null before the program entry creates it.
extern TDataMod* DataMod;

}  // namespace zel
