#include "solutions/Intercambiar.h"

#include <cstring>
#include <new>

#include "generation/Avanzada.h"
#include "generation/EdicionComprobar.h"
#include "generation/Explicacion.h"
#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/EdicionSesion.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "solutions/CambioAnillos.h"

namespace zel {

namespace {

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

void Error(const std::string& texto) {
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Error);
}

// Whether every entity of the array below INDETERMINADO among `indices`
// has an abbreviation matching `patron`.
bool Coinciden(const HorarioEntidad* entidades, const std::string& patron,
               std::initializer_list<int32_t> indices) {
  for (int32_t i : indices) {
    if (i >= INDETERMINADO || i < 0) continue;
    if (CoincideComodin(patron.c_str(), AbrevEntidad(entidades, i).c_str(), 0) != 1) return false;
  }
  return true;
}

bool CoincidePatrones(const Sesion& s, const DatosIntercambioHoras& d) {
  return Coinciden(Profes, d.prof, {s.ProfReasig, s.Prof, s.ProfElegido}) &&
         Coinciden(Grupos, d.grupo, {s.GrupoReasig, s.Grupo}) &&
         Coinciden(Aulas, d.aula, {s.AulaReasig, s.Aula, s.AulaElegida});
}

bool EnLado(int dia, int hora, int d, int m) {
  if (dia >= 0 && hora >= 0) return d == dia && m / 2 == hora;
  if (dia == -1) return m / 2 == hora;
  return d == dia;
}

// A swap is a move of its own: the change preview lists and marks only its
// sessions, not the movements an earlier drag or paste left in the record.
void EmpiezaCambio() {
  // The preview's "Estado actual" row is the timetable before the change:
  // nothing else may have scored it yet (a document just opened).
  PuntuarSolucion();
  BorrarCombinaciones(1);
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i)
    SesionesHorario[i].Marcas = static_cast<uint8_t>(SesionesHorario[i].Marcas & ~MARCA_BUSQUEDA);
}

// Explains ring s at `destino` into the preview; false when impossible.
bool Explica(ExplicacionCambios& dialogo, int s, int destino, int& imposible, int& problemas) {
  SesionActual = s;
  int lista[TAM_LISTA_MANUAL];
  for (int& e : lista) e = -1;
  ExplicaColocacion(dialogo, destino, imposible, problemas, lista);
  return !imposible;
}

// Places ring s at `destino` for good: whatever is in the way of any of its
// members leaves the timetable first.
void Coloca(int s, int destino) {
  SesionActual = s;
  CualquierAula = -1;
  RecorreAnillo(s, [&](int m) {
    if (!EsMiembroReal(SesionesHorario[m])) return true;
    int lista[TAM_LISTA_MANUAL];
    for (int& e : lista) e = -1;
    ComprobarColocacion(m, destino, lista);
    for (int r : lista)
      if (r >= 0 && !MismoAnillo(r, s)) QuitaAnillo(r);
    return true;
  });
  // The preview judged the cell possible and the way has just been cleared,
  // so the ring fits; refused all the same, it would stay wholly unplaced, as
  // any displaced ring does, and the views would show it so.
  (void)PonAnillo(s, destino);
}

}  // namespace

bool IntercambioValido(const DatosIntercambioHoras& d) {
  if (d.dia1 == d.dia2 && d.hora1 == d.hora2) return false;
  if (d.dia1 >= NumDias || d.dia2 >= NumDias || d.hora1 >= NumHoras || d.hora2 >= NumHoras)
    return false;
  if (d.dia1 < -1 || d.dia2 < -1 || d.hora1 < -1 || d.hora2 < -1) return false;
  if ((d.dia1 == -1) != (d.dia2 == -1)) return false;
  if ((d.hora1 == -1) != (d.hora2 == -1)) return false;
  return !(d.dia1 == -1 && d.hora1 == -1);
}

SeleccionIntercambio SeleccionarHoras(const DatosIntercambioHoras& datos) {
  SeleccionIntercambio sel;
  if (!IntercambioValido(datos)) return sel;
  const int porDia = 2 * NumHoras;
  std::vector<char> tomado(static_cast<std::size_t>(UltimaSesion + 1), 0);
  for (int i = UltimaSesion; i >= 0; --i) {
    if (!SesionValida(i)) continue;
    const Sesion& s = SesionesHorario[i];
    if (s.Celda < 0 || !EsMiembroReal(s)) continue;
    // A ring is taken once, by its representative, at the start of the
    // ring: a block moves whole whichever piece was met first.
    const int r = SesionDeAnillo(i);
    if (!SesionValida(r) || tomado[static_cast<std::size_t>(r)]) continue;
    if (!CoincidePatrones(s, datos)) continue;
    const int inicio = InicioDeAnillo(r);
    if (inicio < 0) continue;
    const int d = inicio / porDia, m = inicio % porDia;
    if (EnLado(datos.dia2, datos.hora2, d, m)) {
      sel.lado2.push_back({r, inicio});
    } else if (EnLado(datos.dia1, datos.hora1, d, m)) {
      sel.lado1.push_back({r, inicio});
    } else {
      continue;
    }
    tomado[static_cast<std::size_t>(r)] = 1;
  }
  return sel;
}

int DestinoIntercambio(const DatosIntercambioHoras& datos, int lado, int inicio) {
  const int porDia = 2 * NumHoras;
  const int d = inicio / porDia, m = inicio % porDia;
  const int dia = lado == 1 ? datos.dia2 : datos.dia1;
  const int hora = lado == 1 ? datos.hora2 : datos.hora1;
  if (dia >= 0 && hora >= 0) return dia * porDia + 2 * hora;
  if (dia == -1) return d * porDia + 2 * hora;
  return dia * porDia + m;
}

int IntercambiarHoras(const DatosIntercambioHoras& datos) {
  SeleccionIntercambio sel;
  try {
    sel = SeleccionarHoras(datos);
  } catch (const std::bad_alloc&) {
    MensajeMemoriaInsuficiente("EN INTERCAMBIA 1");
    return 0;
  }
  if (sel.lado1.empty() && sel.lado2.empty()) return 0;
  const int modificadaAntes = SolucionModificada;
  EmpiezaCambio();
  ExplicacionCambios dialogo;
  AnillosQuitados quitados;
  for (const auto* lado : {&sel.lado1, &sel.lado2})
    for (const AnilloIntercambio& r : *lado) quitados.Quitar(r.sesion);
  int imposible = 0, problemas = 0;
  for (int lado = 1; lado <= 2 && !imposible; ++lado) {
    for (const AnilloIntercambio& r : lado == 1 ? sel.lado1 : sel.lado2) {
      if (!Explica(dialogo, r.sesion, DestinoIntercambio(datos, lado, r.inicio), imposible,
                   problemas))
        break;
    }
  }
  const int respuesta = RespuestaCambios(dialogo, imposible, problemas);
  if (imposible || respuesta == CAMBIOS_NO_PONER) {
    quitados.Restaurar();
    DocumentoEnCurso.SolucionRestaurada(modificadaAntes != 0);
    return CAMBIOS_NO_PONER;
  }
  for (int lado = 1; lado <= 2; ++lado) {
    for (const AnilloIntercambio& r : lado == 1 ? sel.lado1 : sel.lado2)
      Coloca(r.sesion, DestinoIntercambio(datos, lado, r.inicio));
  }
  DocumentoEnCurso.SolucionCambiada();
  if (respuesta == CAMBIOS_PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  return respuesta;
}

namespace {

struct LineaResuelta {
  int asig = SIN_VALOR, grupo = SIN_VALOR, prof = SIN_VALOR;
};

void CopiaEdicion(char* destino, const std::string& texto) {
  std::memset(destino, 0, TAM_TEXTO_EDICION);
  std::strncpy(destino, texto.c_str(), TAM_TEXTO_EDICION - 1);
}

bool Resuelve(const std::string& asig, const std::string& grupo, const std::string& prof,
              LineaResuelta& linea) {
  CopiaEdicion(TextoAsigActual, asig);
  CopiaEdicion(TextoGrupActual, grupo);
  CopiaEdicion(TextoProfActual, prof);
  CopiaEdicion(TextoAulaActual, "");
  int aula = SIN_VALOR;
  return ResolverNombresSesion(linea.asig, linea.grupo, linea.prof, aula) == 0;
}

bool DeLinea(const Sesion& s, const LineaResuelta& l) {
  return EsMiembroReal(s) && s.Asig == l.asig && s.Grupo == l.grupo && s.Prof == l.prof;
}

// A member of either line with the teacher it had, for the way back.
struct CambioProfesor {
  int sesion;
  int32_t prof;
};

}  // namespace

bool ComprobarIntercambioProfes(const DatosIntercambioProfes& d) {
  for (const std::string* t : {&d.asig1, &d.grupo1, &d.prof1, &d.asig2, &d.grupo2, &d.prof2}) {
    if (t->empty()) {
      Error(Traducir("SDatosImcompl", "Datos incompletos"));
      return false;
    }
  }
  if (d.prof1 == d.prof2) {
    Error(Traducir("SMismoProf", "El profesor es el mismo."));
    return false;
  }
  return true;
}

int IntercambiarProfesores(const DatosIntercambioProfes& datos) {
  LineaResuelta l1, l2;
  if (!Resuelve(datos.asig1, datos.grupo1, datos.prof1, l1)) return 0;
  if (!Resuelve(datos.asig2, datos.grupo2, datos.prof2, l2)) return 0;
  // The rings of either line, once each, and which members belong to which
  // line: only those members change teacher.
  std::vector<int> anillos;
  std::vector<CambioProfesor> cambios;
  bool hay1 = false, hay2 = false;
  std::vector<char> tomado(static_cast<std::size_t>(UltimaSesion + 1), 0);
  for (int i = UltimaSesion; i >= 0; --i) {
    if (!SesionValida(i)) continue;
    const Sesion& s = SesionesHorario[i];
    const bool uno = DeLinea(s, l1), dos = !uno && DeLinea(s, l2);
    if (!uno && !dos) continue;
    hay1 = hay1 || uno;
    hay2 = hay2 || dos;
    cambios.push_back({i, s.Prof});
    const int r = SesionDeAnillo(i);
    if (SesionValida(r) && !tomado[static_cast<std::size_t>(r)]) {
      tomado[static_cast<std::size_t>(r)] = 1;
      anillos.push_back(r);
    }
  }
  if (!hay1) {
    Error(Traducir("SPrimAsig1", "La primera asignatura, no existe o no tiene profesor fijo"));
    return 0;
  }
  if (!hay2) {
    Error(Traducir("SPrimAsig2", "La segunda asignatura, no existe o no tiene profesor fijo"));
    return 0;
  }
  const int modificadaAntes = SolucionModificada;
  EmpiezaCambio();
  ExplicacionCambios dialogo;
  AnillosQuitados quitados;
  std::vector<AnilloIntercambio> colocados;
  for (int r : anillos) {
    const int inicio = quitados.Quitar(r);
    if (inicio >= 0) colocados.push_back({r, inicio});
  }
  for (const CambioProfesor& c : cambios) {
    Sesion& s = SesionesHorario[c.sesion];
    s.Prof = c.prof == l1.prof ? l2.prof : l1.prof;
  }
  int imposible = 0, problemas = 0;
  for (const AnilloIntercambio& r : colocados)
    if (!Explica(dialogo, r.sesion, r.inicio, imposible, problemas)) break;
  const int respuesta = RespuestaCambios(dialogo, imposible, problemas);
  if (imposible || respuesta == CAMBIOS_NO_PONER) {
    for (const CambioProfesor& c : cambios) SesionesHorario[c.sesion].Prof = c.prof;
    quitados.Restaurar();
    DocumentoEnCurso.SolucionRestaurada(modificadaAntes != 0);
    return CAMBIOS_NO_PONER;
  }
  for (const AnilloIntercambio& r : colocados) Coloca(r.sesion, r.inicio);
  // The assignment lines of the moved sessions take the other teacher too.
  std::vector<char> hecha(static_cast<std::size_t>(CapLineas), 0);
  for (const CambioProfesor& c : cambios) {
    const int linea = SesionesHorario[c.sesion].Linea;
    LineaAsig* l = PunteroLinea(linea);
    if (l == nullptr || hecha[static_cast<std::size_t>(linea)]) continue;
    hecha[static_cast<std::size_t>(linea)] = 1;
    const bool de1 = c.prof == l1.prof;
    const std::string& texto = de1 ? datos.prof2 : datos.prof1;
    std::memset(l->PROF, 0, sizeof l->PROF);
    std::strncpy(l->PROF, texto.c_str(), sizeof l->PROF - 1);
    l->IdProf = de1 ? l2.prof : l1.prof;
  }
  DocumentoEnCurso.DatosModificados();
  DocumentoEnCurso.SolucionCambiada();
  (void)serviciosDatos().CargarTablaAsig();
  if (respuesta == CAMBIOS_PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  return respuesta;
}

}  // namespace zel
