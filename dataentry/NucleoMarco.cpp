#include "dataentry/NucleoMarco.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteConex.h"
#include "dataentry/PuenteEntidades.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "model/ValidacionAsig.h"
#include "platform/core/Screen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Keys and connections after the data may have changed.
void ReconstruirClaves() {
  ClavesPendientes = 1;
  AsignaClav();
}

// The checks of the assignment and teacher-subject lines.
void ComprobarLineas() {
  CrearAsigProfIndeterminados();
  ComprobarAsig();
  ComprobarAsigProf();
}

void OrdenarPor(dbf::Cursor& tabla, PaginaMarco pagina) {
  Comprobado(tabla.setIndex(CampoOrden(pagina)), tabla.tableName());
}

// Opens a table of the data module; a table that cannot be opened is told.
bool Abrir(TablaDatos& tabla) { return Comprobado(tabla.Abrir(), tabla.Archivo()); }

// The assignment table made current and renumbered in the page's order, with
// the sub-grid's table closed around the renumbering.
void RenumerarLineas(PaginaMarco pagina, bool reabrirAsig) {
  TablaDatos& asig = DataMod->TablaAsig;
  GrabarPendiente(DataMod->TablaAsigEstruct);
  if (reabrirAsig) asig.Cerrar();
  if (!Abrir(asig)) return;
  Marco().TablaActual = &asig;
  OrdenarPor(asig, pagina);
  const bool estructAbierta = DataMod->TablaAsigEstruct.isOpen();
  DataMod->TablaAsigEstruct.Cerrar();
  Renumerar(asig);
  if (estructAbierta) Abrir(DataMod->TablaAsigEstruct);
}

void GuardarComentarios() {
  const auto& memo = Marco().TextoComentarios;
  if (!memo || ComentariosDatos == nullptr) return;
  std::string texto = memo();
  if (texto.size() > MAX_CAR_COMENTARIOS) texto.resize(MAX_CAR_COMENTARIOS);
  std::memset(ComentariosDatos, 0, TAM_COMENTARIOS);
  std::memcpy(ComentariosDatos, texto.data(), texto.size());
}

void ConfirmarEntidadOLineas(PaginaMarco pagina, const char* clase, bool cargarConex) {
  RenumerarLineas(pagina, true);
  ReconstruirClaves();
  if (clase != nullptr) ComprobarGrupProfAula(clase);
  ComprobarLineas();
  if (cargarConex) CargarTablaConex();
}

void ConfirmarPagina(PaginaMarco pagina) {
  switch (pagina) {
    case PaginaMarco::NomAsg: {
      TablaDatos& tabla = DataMod->TablaNomAsg;
      if (!Abrir(tabla)) return;
      Marco().TablaActual = &tabla;
      OrdenarPor(tabla, pagina);
      Renumerar(tabla);
      ReconstruirClaves();
      ComprobarNomAsg();
      break;
    }
    case PaginaMarco::Profes:
      return ConfirmarEntidadOLineas(pagina, "Prof", true);
    case PaginaMarco::Grupos:
      return ConfirmarEntidadOLineas(pagina, "Grup", true);
    case PaginaMarco::Aulas:
      return ConfirmarEntidadOLineas(pagina, "Aula", false);
    case PaginaMarco::Conex:
      return ConfirmarEntidadOLineas(pagina, nullptr, false);
    case PaginaMarco::PGA:
      if (!CargarTablaAsig()) return;
      Marco().TablaActual = &DataMod->TablaAsig;
      OrdenarPor(DataMod->TablaAsig, PaginaMarco::Asig);
      Renumerar(DataMod->TablaAsig);
      ReconstruirClaves();
      ComprobarLineas();
      CargarTablaConex();
      break;
    case PaginaMarco::Depart: {
      LeerTablaAsigDepart();
      TablaDatos& tabla = DataMod->TablaAsigDepart;
      Marco().TablaActual = &tabla;
      OrdenarPor(tabla, pagina);
      Renumerar(tabla);
      break;
    }
    case PaginaMarco::Asig:
      RenumerarLineas(pagina, false);
      ReconstruirClaves();
      ComprobarLineas();
      CargarTablaConex();
      break;
    case PaginaMarco::AsigProf: {
      TablaDatos& tabla = DataMod->TablaAsigProf;
      GrabarPendiente(tabla);
      if (!Abrir(tabla)) return;
      Marco().TablaActual = &tabla;
      OrdenarPor(tabla, pagina);
      Renumerar(tabla);
      ReconstruirClaves();
      ComprobarAsigProf();
      break;
    }
    case PaginaMarco::Coment:
      GuardarComentarios();
      break;
    case PaginaMarco::ResPref:
    case PaginaMarco::Ninguna:
      break;
  }
}

// The line sub-grid's table made current, unfiltered, under an entity table.
void PrepararSubRejilla(dbf::Cursor& maestra) {
  TablaDatos& estruct = DataMod->TablaAsigEstruct;
  estruct.setFiltered(false);
  Abrir(estruct);
  Marco().TablaActual = &estruct;
  Marco().TablaMaestra = &maestra;
}

std::string Recortado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// Every teacher's department registered; an empty one becomes "-" in the
// record. Depart.dbf holds at least "-".
void RegistrarDepartamentosProfes() {
  TablaDatos& tabla = DataMod->TablaDepart;
  if (!Abrir(tabla)) return;
  for (int i = 0; Profes != nullptr && i < NumProfes && i < CapProfes; ++i) {
    HorarioEntidad& profe = Profes[i];
    if (profe.ID == SIN_VALOR) continue;
    const std::string departamento = RegistrarDepartamento(TextoDe(profe.DEPART));
    if (departamento == "-") cp1252::copyToField(profe.DEPART, sizeof profe.DEPART, departamento);
  }
  if (tabla.isEmpty()) RegistrarDepartamento("-");
  tabla.Cerrar();
}

void LlenarDesdeModelo() {
  CargarTablaNomAsg();
  CargarTablaProf();
  CargarTablaGrup();
  CargarTablaAula();
  CargarTablaConex();
  static_cast<void>(CargarTablaAsig());  // a refused row has been told; the other pages go on
  CargarTablaAsigProf();
  CargarTablaAsigDepart();
}

void LeerModeloDeTablas() {
  for (TablaDatos* tabla :
       {&DataMod->TablaNomAsg, &DataMod->TablaNomAsgList, &DataMod->TablaProf,
        &DataMod->TablaProfList, &DataMod->TablaGrup, &DataMod->TablaGrupList, &DataMod->TablaAula,
        &DataMod->TablaAulaList, &DataMod->TablaAsig, &DataMod->TablaAsigEstruct})
    Abrir(*tabla);
  ValidacionActiva = 0;
  Marco().TablaActual = &DataMod->TablaNomAsg;
  Marco().TablaMaestra = nullptr;
  LeerTablaNomAsg();
  PrepararSubRejilla(DataMod->TablaProf);
  LeerTablaProf();
  RegistrarDepartamentosProfes();
  PrepararSubRejilla(DataMod->TablaGrup);
  LeerTablaGrup();
  PrepararSubRejilla(DataMod->TablaAula);
  LeerTablaAula();
  Marco().TablaMaestra = nullptr;
  Abrir(DataMod->TablaAsig);
  Marco().TablaActual = &DataMod->TablaAsig;
  LeerTablaAsig();
  ReconstruirClaves();
  Marco().TablaActual = &DataMod->TablaNomAsg;
  LeerTablaNomAsg();
  Marco().TablaActual = &DataMod->TablaAsig;
  LeerTablaAsig();
  ReconstruirClaves();
  static_cast<void>(CargarTablaAsig());  // a refused row has been told
}

}  // namespace

void Renumerar(dbf::Cursor& tabla) {
  if (DataMod == nullptr || !tabla.isOpen()) return;
  BanderaTemporal sinRefresco(DataMod->SinRefresco, 1);
  screen().setBusy(true);
  tabla.disableControls();
  GrabarPendiente(tabla);
  const std::vector<dbf::Bookmark> filas = FilasEnOrden(tabla);
  // The assignment lines under a filter (the filter dialog's or the filter
  // boxes'): the rows shown share out the numbers they already hold.
  // Numbered 1, 2, 3 ... they would repeat the numbers of the rows the
  // filter hides, and the planner's order of the lines would be lost once
  // the filter goes. (A sub-grid's table, filtered to its master's lines,
  // numbers them 1, 2, 3 ... for its own view.)
  std::vector<long long> numeros;
  if (tabla.filtered() && &tabla == static_cast<dbf::Cursor*>(&DataMod->TablaAsig)) {
    for (const dbf::Bookmark fila : filas)
      if (tabla.gotoBookmark(fila)) numeros.push_back(tabla.fieldAsInt("N"));
    std::sort(numeros.begin(), numeros.end());
  }
  std::size_t numero = 0;
  // The first refused row ends the renumbering (told once): the rows keep
  // numbers that are all distinct, if not in the order shown.
  bool escrita = true;
  for (const dbf::Bookmark fila : filas) {
    if (!tabla.gotoBookmark(fila)) continue;
    if (!(escrita = Comprobado(tabla.edit(), tabla))) break;
    const long long nuevo =
        numero < numeros.size() ? numeros[numero] : static_cast<long long>(numero + 1);
    ++numero;
    tabla.setFieldInt("N2", nuevo);
    if (!(escrita = Comprobado(tabla.post(), tabla))) break;
  }
  if (escrita && Comprobado(tabla.setIndex("N2"), tabla.tableName())) {
    for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
      if (!tabla.gotoBookmark(fila)) continue;
      if (!Comprobado(tabla.edit(), tabla)) break;
      tabla.setFieldInt("N", tabla.fieldAsInt("N2"));
      if (!Comprobado(tabla.post(), tabla)) break;
    }
  }
  tabla.cancel();
  tabla.first();
  Comprobado(tabla.setIndex("N"), tabla.tableName());
  tabla.first();
  tabla.enableControls();
  screen().setBusy(false);
}

void Renumerar() {
  if (Marco().TablaActual != nullptr) Renumerar(*Marco().TablaActual);
}

void GrabarPaginaActual(PaginaMarco pagina) {
  if (DataMod == nullptr) return;
  screen().setBusy(true);
  const int erroresAntes = HayErrores;
  ConfirmarPagina(pagina);
  screen().setBusy(false);
  // Only an edit makes the document modified: a page committed as it was
  // filled leaves nothing to save and the timetable matching the data.
  if (HayErrores == 0) {
    if (DatosModificados != 0 || RegistrosModificados != 0) DocumentoEnCurso.DatosModificados();
    DatosModificados = 0;
  }
  if (DatosModificados != 0 || RegistrosModificados != 0) ModeloRegenerado = 0;
  RegistrosModificados = 0;
  if (HayErrores != erroresAntes) serviciosShell().AjustarPaneles();
}

void GrabarTodo() {
  if (DataMod == nullptr) return;
  // The walks below move the teacher, group and room tables' rows and put
  // them back: they are the program's steps, not the planner's, and the
  // synchronised solution view must not follow them (a generation dialog
  // sent the group view back to the first group).
  BanderaTemporal sincronizando(DataMod->Sincronizando, 1);
  screen().setBusy(true);
  // The entity tables are walked under their pages: a page following its
  // row would number that entity's lines 1, 2 ... in the lines table the
  // assignments page shares, and those numbers would be read into the model
  // below. The lines keep the numbers their own page gave them.
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  Marco().TablaActual = &DataMod->TablaNomAsg;
  LeerTablaNomAsg();
  PrepararSubRejilla(DataMod->TablaProf);
  LeerTablaProf();
  PrepararSubRejilla(DataMod->TablaGrup);
  LeerTablaGrup();
  PrepararSubRejilla(DataMod->TablaAula);
  LeerTablaAula();
  Marco().TablaMaestra = nullptr;
  Abrir(DataMod->TablaAsig);
  Marco().TablaActual = &DataMod->TablaAsig;
  LeerTablaAsig();
  Marco().TablaActual = &DataMod->TablaAsigProf;
  LeerTablaAsigProf();
  Marco().TablaActual = &DataMod->TablaAsigDepart;
  Marco().TablaMaestra = &DataMod->TablaDepart;
  LeerTablaAsigDepart();
  GuardarComentarios();
  screen().setBusy(false);
}

int ComprobarDatos() {
  screen().setBusy(true);
  serviciosShell().ReiniciarErrores();
  int suma = 0;
  ComprobarNomAsg();
  suma += HayErrores;
  for (const char* clase : {"Prof", "Grup", "Aula"}) {
    ComprobarGrupProfAula(clase);
    suma += HayErrores;
  }
  ComprobarAsig();
  suma += HayErrores;
  ReconstruirClaves();
  CrearAsigProfIndeterminados();
  ComprobarAsigProf();
  suma += HayErrores;
  if (suma != 0) {
    HayErrores = 1;
    serviciosShell().AjustarPaneles();
  }
  if (HayErrores == 0) {
    if (DatosModificados != 0 || RegistrosModificados != 0) DocumentoEnCurso.DatosModificados();
    DatosModificados = 0;
  }
  screen().setBusy(false);
  return HayErrores;
}

std::string RegistrarDepartamento(const std::string& texto) {
  std::string departamento = Recortado(texto);
  if (departamento.empty()) departamento = "-";
  if (DataMod == nullptr) return departamento;
  TablaDatos& tabla = DataMod->TablaDepart;
  const bool abierta = tabla.isOpen();
  if (!Abrir(tabla)) return departamento;
  GrabarPendiente(tabla);
  if (Comprobado(tabla.setIndex("DEP"), tabla.tableName()) && !tabla.findKey(departamento) &&
      Comprobado(tabla.append(), tabla)) {
    tabla.setFieldString("DEP", departamento);
    if (!Comprobado(tabla.post(), tabla)) tabla.cancel();
  }
  if (!abierta) tabla.Cerrar();
  return departamento;
}

void DataSourcesUpdateData(const dbf::Cursor* tablaActual) {
  if (tablaActual == nullptr || !tablaActual->modified()) return;
  DocumentoEnCurso.DatosModificados();
  DatosModificados = 1;
}

void CrearMarcoDatos(int modo) {
  if (DataMod == nullptr) return;
  screen().setBusy(true);
  Abrir(DataMod->TablaAsigProf);
  Abrir(DataMod->TablaConex);
  Abrir(DataMod->TablaDepart);
  // Tables filled from the model hold nothing the model lacks; tables an
  // import filled (mode 1) are new data, read into the model below.
  DatosModificados = modo != 0 ? 1 : 0;
  RegistrosModificados = modo != 0 ? 1 : 0;
  if (Abrir(DataMod->TablaAsig)) {
    DataMod->TablaAsig.setFiltered(false);
    Comprobado(DataMod->TablaAsig.setFilter(""), DataMod->TablaAsig.tableName());
    DataMod->TablaAsig.Cerrar();
  }
  if (modo == 0)
    LlenarDesdeModelo();
  else
    LeerModeloDeTablas();
  ValidacionActiva = 1;
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();
  Marco().TablaActual = &DataMod->TablaNomAsg;
  Marco().TablaMaestra = nullptr;
  screen().setBusy(false);
}

}  // namespace zel
