#pragma once
// Steps of Regenerar after the matching, shared by its source files.

namespace zel::regenerar {

// The meter of a long step: shows i * 100 / total on even percentages.
class Medidor {
 public:
  explicit Medidor(int total) : total_(total > 0 ? total : 1) {}
  void Muestra(int i);

 private:
  int total_;
  int ultimo_ = -1;
};

// Conflicts between placed rings: two rings clash when some of their cells
// overlap and they share a valid effective group, teacher or line there, or
// when their room is held there by more rings than its capacity. Rings are
// visited in stack order and each against the later ones; the victim is the
// later ring, unless only the later one is connected (then the earlier).
// The victim is taken out whole.
void ResuelveConflictos();

// Rings holding an undetermined teacher with no teacher chosen are taken out.
void QuitaProfesoresSinElegir();

// Flexible connections: a placed session of a flexible connection is
// replaced by the first saved session at the same row and column of the
// same connection with the same subject, group and teacher (keeping its own
// ring link), and its line and room are looked up again.
void RecuperaConexionesFlexibles();

// A ring in which two members with different teachers chose the same room
// is taken out, and its members forget their chosen rooms.
void QuitaAulasElegidasRepetidas();

}  // namespace zel::regenerar
