#pragma once
// Creating a group with all its assignment lines from a curriculum template,
// without its window. The dialog (dataentry/forms/FormAnadirGrupo) drives one
// instance per opening:
//
//   AnadirGrupo a;
//   if (!a.Abrir()) ...                 // no template folder in Plantillas
//   a.ElegirNivCur("ESO1");
//   a.Cargar(AnadirGrupo::AbrevGrupo("", "ESO", "1", "A"));   // "E1A"
//   a.MoverDerecha(0);                  // an optional subject joins the group
//   a.CrearGrupo("", "A", "E1A");       // grup.dbf, asig.dbf, Nomasg.dbf
//
// The group's subject list is the data module's staging table asigtemp.dbf
// (the layout of asig.dbf), so a re-created group keeps its lines' rooms
// AULA1 to AULA4 and activity. The work tables are written directly; the
// opener reads them back into the model afterwards. Model slots handed out
// during the opening are remembered, because the model learns of the new
// rows only then.

#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

struct OptativaPlantilla {
  std::string abrev;
  std::string nombre;  // the template's name; empty when it has none
};

class AnadirGrupo {
 public:
  // The template folders of <program>/Plantillas, in the order the file
  // system lists them.
  static std::vector<std::string> ListarPlantillas();
  // First character of each non-empty part: shift, level, course, letter.
  static std::string AbrevGrupo(const std::string& turno, const std::string& nivel,
                                const std::string& curso, const std::string& grupo);

  // Opening: lists the templates, points at PlantillaActual when listed,
  // else the first; opens the tables, empties the staging table and deletes
  // the groups page's lone placeholder row "10". False (and nothing opened)
  // when there is no template.
  [[nodiscard]] bool Abrir();
  const std::vector<std::string>& Plantillas() const { return plantillas_; }
  const std::string& PlantillaElegida() const { return plantilla_; }
  // Points at another listed template and empties both lists.
  bool ElegirPlantilla(const std::string& nombre);

  // The template's courses (NIVCUR), and the chosen one with its level and
  // course.
  std::vector<std::string> NivCurs();
  bool ElegirNivCur(const std::string& nivCur);
  const std::string& NivCur() const { return nivCur_; }
  const std::string& Nivel() const { return nivel_; }
  const std::string& Curso() const { return curso_; }

  // Refills both lists for the group `abrev`: an existing group lists its
  // present lines and, as optional, the chosen course's subjects it lacks; a
  // new group lists the course's common subjects and, as optional, the
  // others. An empty abbreviation leaves both lists empty.
  void Cargar(const std::string& abrev);
  const std::vector<OptativaPlantilla>& Optativas() const { return optativas_; }

  // The optional subject at `fila` joins the group with the template's
  // hours and sessions. False when there is none there.
  bool MoverDerecha(int fila);
  void MoverTodoDerecha();
  // The staging table's current subject goes back to the optional list.
  // False (the row stays) when the row names no subject.
  bool MoverIzquierda();
  // Every staging row naming a subject goes back; rows without one stay.
  void MoverTodoIzquierda();

  // Writes the group (or, when grup.dbf has `abrev`, replaces its lines)
  // from the staging table. Refused (false, nothing written) for an empty
  // abbreviation. True when anything was written.
  [[nodiscard]] bool CrearGrupo(const std::string& turno, const std::string& grupo,
                                const std::string& abrev);
  // Deletes the group `abrev` of grup.dbf with its lines; its group slot may
  // be handed out again in this opening. True when it was deleted.
  bool BorrarGrupo(const std::string& abrev);

  // Every group of grup.dbf in N order: ABREV, TURNO, NIVEL, CURSO, GRUPO.
  std::vector<std::vector<std::string>> GruposCreados();

  // Whether the work tables were changed since the opening.
  bool Escrito() const { return escrito_; }

 private:
  [[nodiscard]] bool AbrirPlantilla();
  void VaciarListas();
  std::string NombrePlantilla(const std::string& abrev);
  void AnadirOptativa(const std::string& abrev);
  [[nodiscard]] bool AnadirNombreAsignatura(const std::string& asig);
  void CopiarLineasGrupo(const std::string& abrev);
  void RenumerarNombres();

  std::vector<std::string> plantillas_;
  std::string plantilla_;
  std::string nivCur_, nivel_, curso_;
  std::vector<OptativaPlantilla> optativas_;
  dbf::Cursor nombresPl_, cursosPl_, asigCurPl_;
  std::vector<bool> gruposReservados_, lineasReservadas_, nombresReservados_;
  bool escrito_ = false;
};

}  // namespace zel
