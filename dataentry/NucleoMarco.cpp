#include "dataentry/NucleoMarco.h"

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

void OrdenarPor(dbf::Cursor& tabla, PaginaMarco pagina) { tabla.setIndex(CampoOrden(pagina)); }

// The assignment table made current and renumbered in the page's order, with
// the sub-grid's table closed around the renumbering.
void RenumerarLineas(PaginaMarco pagina, bool reabrirAsig) {
  TablaDatos& asig = DataMod->TablaAsig;
  GrabarPendiente(DataMod->TablaAsigEstruct);
  if (reabrirAsig) asig.Cerrar();
  asig.Abrir();
  Marco().TablaActual = &asig;
  OrdenarPor(asig, pagina);
  const bool estructAbierta = DataMod->TablaAsigEstruct.isOpen();
  DataMod->TablaAsigEstruct.Cerrar();
  Renumerar(asig);
  if (estructAbierta) DataMod->TablaAsigEstruct.Abrir();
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
      tabla.Abrir();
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
      tabla.Abrir();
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
      break;
  }
}

// The line sub-grid's table made current, unfiltered, under an entity table.
void PrepararSubRejilla(dbf::Cursor& maestra) {
  TablaDatos& estruct = DataMod->TablaAsigEstruct;
  estruct.setFiltered(false);
  estruct.Abrir();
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
  tabla.Abrir();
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
  CargarTablaAsig();
  CargarTablaAsigProf();
  CargarTablaAsigDepart();
}

void LeerModeloDeTablas() {
  for (TablaDatos* tabla :
       {&DataMod->TablaNomAsg, &DataMod->TablaNomAsgList, &DataMod->TablaProf,
        &DataMod->TablaProfList, &DataMod->TablaGrup, &DataMod->TablaGrupList, &DataMod->TablaAula,
        &DataMod->TablaAulaList, &DataMod->TablaAsig, &DataMod->TablaAsigEstruct})
    tabla->Abrir();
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
  DataMod->TablaAsig.Abrir();
  Marco().TablaActual = &DataMod->TablaAsig;
  LeerTablaAsig();
  ReconstruirClaves();
  Marco().TablaActual = &DataMod->TablaNomAsg;
  LeerTablaNomAsg();
  Marco().TablaActual = &DataMod->TablaAsig;
  LeerTablaAsig();
  ReconstruirClaves();
  CargarTablaAsig();
}

}  // namespace

void Renumerar(dbf::Cursor& tabla) {
  if (DataMod == nullptr || !tabla.isOpen()) return;
  BanderaTemporal sinRefresco(DataMod->SinRefresco, 1);
  screen().setBusy(true);
  tabla.disableControls();
  GrabarPendiente(tabla);
  int numero = 0;
  for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
    if (!tabla.gotoBookmark(fila) || !tabla.edit()) continue;
    tabla.setFieldInt("N2", ++numero);
    tabla.post();
  }
  tabla.setIndex("N2");
  for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
    if (!tabla.gotoBookmark(fila) || !tabla.edit()) continue;
    tabla.setFieldInt("N", tabla.fieldAsInt("N2"));
    tabla.post();
  }
  tabla.first();
  tabla.setIndex("N");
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
  if (HayErrores == 0) {
    DatosModificados = 0;
    ArchivoModificado = 1;
  }
  if (DatosModificados != 0 || RegistrosModificados != 0) ModeloRegenerado = 0;
  RegistrosModificados = 0;
  if (HayErrores != erroresAntes) serviciosShell().AjustarPaneles();
}

void GrabarTodo() {
  if (DataMod == nullptr) return;
  screen().setBusy(true);
  Marco().TablaActual = &DataMod->TablaNomAsg;
  LeerTablaNomAsg();
  PrepararSubRejilla(DataMod->TablaProf);
  LeerTablaProf();
  PrepararSubRejilla(DataMod->TablaGrup);
  LeerTablaGrup();
  PrepararSubRejilla(DataMod->TablaAula);
  LeerTablaAula();
  Marco().TablaMaestra = nullptr;
  DataMod->TablaAsig.Abrir();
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
    DatosModificados = 0;
    ArchivoModificado = 1;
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
  if (!tabla.Abrir()) return departamento;
  GrabarPendiente(tabla);
  tabla.setIndex("DEP");
  if (!tabla.findKey(departamento)) {
    tabla.append();
    tabla.setFieldString("DEP", departamento);
    tabla.post();
  }
  if (!abierta) tabla.Cerrar();
  return departamento;
}

void DataSourcesUpdateData(const dbf::Cursor* tablaActual) {
  if (tablaActual == nullptr || !tablaActual->modified()) return;
  ArchivoModificado = 1;
  DatosModificados = 1;
}

void CrearMarcoDatos(int modo) {
  if (DataMod == nullptr) return;
  screen().setBusy(true);
  DataMod->TablaAsigProf.Abrir();
  DataMod->TablaConex.Abrir();
  DataMod->TablaDepart.Abrir();
  DatosModificados = 1;
  RegistrosModificados = 1;
  if (DataMod->TablaAsig.Abrir()) {
    DataMod->TablaAsig.setFiltered(false);
    DataMod->TablaAsig.setFilter("");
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
