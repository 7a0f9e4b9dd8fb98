// Department lines gathered from assignment lines: the rebuild of the current
// department and the sending of selected lines to a chosen department.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dataentry/LineasDepart.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/Traduccion.h"
#include "model/ValidacionComun.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Whether the comma list `lista` has an item beginning with `letra`.
bool ListaTieneLetra(const char* lista, char letra) {
  // Looks only at the first character of each item and jumps from comma to comma. In A,B the
  // letter B is found on the second pass. A comma or a null character never counts as a match, so
  // an empty list has no letters.
  const char* item = lista;
  while (true) {
    if (*item == letra && *item != '\0' && *item != ',') return true;
    const char* coma = std::strchr(item, ',');
    if (coma == nullptr) return false;
    item = coma + 1;
  }
}

// Appends "," and the letter to a list field, or the letter alone to an
// empty one; false (the field unchanged) when it would not fit.
template <std::size_t N>
bool AnadirLetra(char (&campo)[N], char letra) {
  // Room is needed for the comma, the letter and the terminator. In a field of 6 bytes, A,B has
  // length 3 and needs 3 + 2 + 1 = 6, so C still fits; A,B,C would need 8 and is refused.
  const std::size_t largo = std::strlen(campo);
  const std::size_t extra = largo == 0 ? 1 : 2;
  if (largo + extra + 1 > N) return false;
  if (largo > 0) campo[largo] = ',';
  campo[largo + extra - 1] = letra;
  campo[largo + extra] = '\0';
  return true;
}

// The line taken, with what the department line needs of it.
struct LineaTomada {
  // Borrows everything: the reference and the pointers must outlive the struct's use. The level
  // and course must point to fields at least as wide as those of the department line, because they
  // are copied by the full width of the target.
  const LineaAsig& linea;
  const char* departamento;
  char letra;
  const char* nivel;
  const char* curso;
};

// Starts a department line from a single assignment line: one group, and that line's teacher in
// the first teacher slot with the same group letter. Later lines with the same key are merged into
// it by AnadirGrupo.
void NuevaLineaDepart(RegAsigDepart& r, int indice, const LineaTomada& t) {
  const LineaAsig& l = t.linea;
  r.ID = indice;
  // The guard keeps the index within the number table; records from 1000 on get no entry.
  if (indice < 1000) NumeroLineaDepart[indice] = indice;
  r.MARCA = 0;
  cp1252::copyToField(r.DEPART, sizeof r.DEPART, t.departamento);
  std::memcpy(r.ASIG, l.ASIG, sizeof r.ASIG);
  r.IdAsig = l.IdAsig;
  std::memcpy(r.NIVEL, t.nivel, sizeof r.NIVEL);
  std::memcpy(r.CURSO, t.curso, sizeof r.CURSO);
  std::memcpy(r.NHORAS, l.NHORAS, sizeof r.NHORAS);
  std::memcpy(r.SESI, l.SESI, sizeof r.SESI);
  r.TIPO = l.TIPO;
  r.NGRUPOS = 1;
  r.THORAS = HorasAMedias(l.NHORAS) / 2;
  r.GRUPOS[0] = t.letra;
  r.GRUPOS[1] = '\0';
  r.PROFINDET = 0;
  std::memcpy(r.PR[0], l.PROF, sizeof r.PR[0]);
  r.IdsProf[0] = l.IdProf;
  r.NGR[0] = 1;
  r.GR[0][0] = t.letra;
  r.GR[0][1] = '\0';
}

// The group list is extended first, so when it is full the record stays as it was. Then a slot
// already held by the line's teacher is looked for, and only if there is none is a free slot
// taken. This keeps one slot per teacher: groups A and B under the same teacher give that slot the
// list A,B and the count 2.
void AnadirGrupo(RegAsigDepart& r, const LineaTomada& t) {
  const LineaAsig& l = t.linea;
  if (!AnadirLetra(r.GRUPOS, t.letra)) return;  // a full list takes no further group
  ++r.NGRUPOS;
  // The hours accumulate per group, so two groups of 3 hours each make 6.
  r.THORAS += HorasAMedias(l.NHORAS) / 2;
  for (int k = 0; k < PROFES_POR_ASIG; ++k)
    if (r.IdsProf[k] == l.IdProf) {
      if (AnadirLetra(r.GR[k], t.letra)) ++r.NGR[k];
      return;
    }
  for (int k = 0; k < PROFES_POR_ASIG; ++k)
    if (r.IdsProf[k] == SIN_VALOR) {
      std::memcpy(r.PR[k], l.PROF, sizeof r.PR[k]);
      r.IdsProf[k] = l.IdProf;
      r.GR[k][0] = t.letra;
      r.GR[k][1] = '\0';
      r.NGR[k] = 1;
      return;
    }
}

// Files one line into `registros`; false when it needs a record and none is free.
bool Archivar(std::vector<RegAsigDepart>& registros, const LineaTomada& t) {
  const LineaAsig& l = t.linea;
  // The first free record is only remembered, and the search goes on to the end, because a
  // matching record may stand after a gap left by a freed one.
  int libre = -1;
  for (int i = 0; i < static_cast<int>(registros.size()); ++i) {
    RegAsigDepart& r = registros[i];
    if (r.ID == SIN_VALOR) {
      if (libre < 0) libre = i;
      continue;
    }
    // Subject, level, course, sessions and department together form the key. Lines that differ
    // only in group or teacher share a record.
    if (std::strcmp(r.ASIG, l.ASIG) != 0 || std::strcmp(r.NIVEL, t.nivel) != 0 ||
        std::strcmp(r.CURSO, t.curso) != 0 || std::strcmp(r.SESI, l.SESI) != 0 ||
        std::strcmp(r.DEPART, t.departamento) != 0)
      continue;
    // A group already listed adds neither hours nor a teacher, so gathering the same lines again
    // does not double the totals.
    if (!ListaTieneLetra(r.GRUPOS, t.letra)) AnadirGrupo(r, t);
    return true;
  }
  if (libre < 0) return false;
  NuevaLineaDepart(registros[libre], libre, t);
  return true;
}

// Whether line i is taken, and under which department.
const char* DepartamentoDeLinea(int i, bool envio, const std::string& departamento,
                                const std::vector<int>& seleccion) {
  const LineaAsig& l = Lineas[i];
  if (l.ID >= CapLineas || l.ID == SIN_VALOR) return nullptr;
  if (l.IdAsig == SIN_VALOR || l.IdGrupo == SIN_VALOR || l.IdGrupo == INDETERMINADO) return nullptr;
  // The caller uses this id as an index into Grupos without a check of its own.
  if (l.IdGrupo < 0 || l.IdGrupo >= CapGrupos) return nullptr;
  // When sending, the selection alone decides and the teacher does not matter. In a rebuild the
  // line needs a real teacher whose department equals the requested one. The pointer returned
  // belongs to the caller's string or to the teacher's record.
  if (envio)
    return std::find(seleccion.begin(), seleccion.end(), l.ID) != seleccion.end()
               ? departamento.c_str()
               : nullptr;
  if (l.IdProf == SIN_VALOR || l.IdProf == INDETERMINADO || l.IdProf < 0 || l.IdProf >= CapProfes)
    return nullptr;
  return departamento == Profes[l.IdProf].DEPART ? Profes[l.IdProf].DEPART : nullptr;
}

}  // namespace

bool ReunirLineasEnDepart(bool envio, const std::string& departamento,
                          const std::vector<int>& seleccion) {
  // Works on a copy, so running out of records halfway leaves the model's department lines
  // untouched. The copy starts with the existing lines: new ones are merged into them, and none
  // are removed.
  std::vector<RegAsigDepart> registros(AsigDeparts, AsigDeparts + CapAsigDepart);
  for (int i = 0; i < NumLineas && i < CapLineas; ++i) {
    const char* destino = DepartamentoDeLinea(i, envio, departamento, seleccion);
    if (destino == nullptr) continue;
    // Only the first character of the group's name is used as its letter.
    const HorarioEntidad& grupo = Grupos[Lineas[i].IdGrupo];
    const LineaTomada tomada{Lineas[i], destino, grupo.GRUPO[0], grupo.NIVEL, grupo.CURSO};
    if (!Archivar(registros, tomada)) {
      MensajeMemoriaInsuficiente(TraduccionValidacion("SErrDepart", "EN DEPARTAMENTOS"));
      return false;
    }
  }
  std::copy(registros.begin(), registros.end(), AsigDeparts);
  NumAsigDepart = 0;
  // The count is the highest used index plus one, not the number of used records: with only 0 and
  // 7 in use it is 8. It stays 0 if none is used.
  for (int i = CapAsigDepart - 1; i >= 0 && NumAsigDepart == 0; --i)
    if (AsigDeparts[i].ID != SIN_VALOR) NumAsigDepart = i + 1;
  return true;
}

// An empty destination means a rebuild for the current row of the department table, and the
// selection then plays no part. The page table is rewritten even if the gathering failed, in which
// case it shows the unchanged lines.
void ReconstruirLineasDepart(const std::string& destino, const std::vector<int>& seleccion) {
  if (destino.empty()) {
    if (DataMod == nullptr) return;
    dbf::Cursor& tabla = DataMod->TablaDepart;
    if (!tabla.isOpen() || tabla.isEmpty()) return;
    ReunirLineasEnDepart(false, tabla.fieldAsString("DEP"), seleccion);
  } else {
    ReunirLineasEnDepart(true, destino, seleccion);
  }
  CargarTablaAsigDepart();
}

}  // namespace zel
