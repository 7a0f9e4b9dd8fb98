// Titles and count labels of the preference editor's blocks. Every figure is
// counted in half-hour cells and shown in hours.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dataentry/EditorPref.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Preferencias.h"
#include "model/Textos.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

std::string Campo(const char* campo, std::size_t maximo) {
  return std::string(campo, strnlen(campo, maximo));
}

std::string TextoRecuento(double tot, double real, double disp) {
  char cifras[3][32];
  std::snprintf(cifras[0], sizeof cifras[0], "%3.1f", tot * 0.5);
  std::snprintf(cifras[1], sizeof cifras[1], "%3.1f", real * 0.5);
  std::snprintf(cifras[2], sizeof cifras[2], "%3.1f", disp * 0.5);
  return Traducir("STot", "Tot") + ":" + cifras[0] + " " + Traducir("SReal", "Real") + ":" +
         cifras[1] + " " + Traducir("SDisp", "Disp") + ":" + cifras[2] + " ";
}

bool AulaDeLinea(const LineaAsig& l, const std::string& aula) {
  for (const char* campo : {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4})
    if (Campo(campo, 10) == aula) return true;
  return false;
}

// The teacher-subject records that name the teacher add the hours of their
// subject at their level and course times the groups given to him, the
// running total cut to whole half hours after each addition.
double TotAsigProf(const std::string& prof, double tot) {
  for (int r = 0; r < NumAsigProf; ++r) {
    const RegAsigProf& reg = AsigProfs[r];
    if (reg.ID == SIN_VALOR) continue;
    for (int k = 0; k < PROFES_POR_ASIG; ++k)
      if (Campo(reg.PR[k], 10) == prof)
        tot = std::trunc(tot + HorasAsigCurso(reg.ASIG, reg.NIVEL, reg.CURSO) * reg.NGR[k]);
  }
  return tot;
}

}  // namespace

// One entity block: its title and count label; returns its Real figure
// (0 when the model does not know it).
int EditorPref::RecontarEntidad(ClasePref clase, double tot) {
  Bloque& b = B(clase);
  anchoLeyenda_ = clase == ClasePref::Aula ? LEYENDA_DIGITOS : LEYENDA_CODIGOS;
  b.recuento.clear();
  const std::string titulo = clase == ClasePref::Prof   ? Traducir("SProfe", "Profesor")
                             : clase == ClasePref::Grup ? Traducir("SGrupo", "Grupo")
                                                        : Traducir("SAula", "Aula");
  const HorarioEntidad* e = Entidad(clase);
  if (e == nullptr) return 0;
  const int indice = static_cast<int>(e - (clase == ClasePref::Prof   ? Profes
                                           : clase == ClasePref::Grup ? Grupos
                                                                      : Aulas));
  int real = 0;
  const std::string abrev = Campo(e->ABREV, 10);
  if (clase == ClasePref::Grup) {
    b.titulo = titulo + ":\n" + abrev + " >> " + Campo(e->TURNO, 1) + " " + Campo(e->NIVEL, 5) +
               " " + Campo(e->CURSO, 3) + " " + Campo(e->GRUPO, 1);
    real = HorasClaseGrupo(indice);
  } else {
    b.titulo = titulo + ":\n" + abrev + " >> " + Campo(e->NOMBRE, 80);
    real = clase == ClasePref::Prof ? HorasClaseProf(indice) : HorasClaseAula(indice);
  }
  const int disp = CuentaCeldasLibres(e->Cuadricula, e->CodigoPref);
  if (clase == ClasePref::Prof) tot = TotAsigProf(b.abrev, tot);
  b.recuento = TextoRecuento(tot, real, disp);
  return real;
}

void EditorPref::RecontarPreferencias() {
  anchoLeyenda_ = LEYENDA_OCULTA;
  for (Bloque& b : bloques_) {
    b.titulo.clear();
    b.recuento.clear();
  }
  const std::string& asig = B(ClasePref::Linea).abrev;
  const std::string& prof = B(ClasePref::Prof).abrev;
  const std::string& grup = B(ClasePref::Grup).abrev;
  const std::string& aula = B(ClasePref::Aula).abrev;
  double tot[NUM_CLASES_PREF] = {};
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    const double h = HorasAMedias(l.NHORAS);
    const bool esProf = Campo(l.PROF, 10) == prof;
    const bool esGrup = Campo(l.GRUP, 10) == grup;
    if (esProf) tot[Num(ClasePref::Prof)] += h;
    if (esGrup) tot[Num(ClasePref::Grup)] += h;
    if (AulaDeLinea(l, aula)) tot[Num(ClasePref::Aula)] += h;
    if (esProf && esGrup && Campo(l.ASIG, 10) == asig) tot[Num(ClasePref::Linea)] += h;
  }
  // The line has no Real of its own: it shows that of the last entity
  // counted (room, else group, else teacher), and as Disp the cells its
  // typed codes and its text leave free.
  int real = 0;
  for (ClasePref clase : {ClasePref::Prof, ClasePref::Grup, ClasePref::Aula})
    if (!B(clase).abrev.empty()) real = RecontarEntidad(clase, tot[Num(clase)]);
  if (asig.empty()) return;
  anchoLeyenda_ = LEYENDA_CODIGOS;
  Bloque& linea = B(ClasePref::Linea);
  const int nombre = BuscaNomAsig(asig.c_str(), -1);
  if (nombre >= 0 && nombre < NumNomAsig)
    linea.titulo = Traducir("SAsignat", "Asignatura") + ":\n" + asig + " >> " +
                   Campo(NomAsignaturas[nombre].NOMBRE, sizeof NomAsignaturas[nombre].NOMBRE);
  char codigo[TAM_CODIGO_PREF] = {};
  if (linea_ >= 0) std::memcpy(codigo, Lineas[linea_].CodigoPref, TAM_CODIGO_PREF);
  linea.recuento =
      TextoRecuento(tot[Num(ClasePref::Linea)], real, CuentaCeldasLibres(tecleada_, codigo));
}

}  // namespace zel
