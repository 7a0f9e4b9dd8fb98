#pragma once
// One program per program folder. The work tables, the settings file and
// the INI file lie in the program folder: two programs started there would
// write each other's school into their tables and documents. The first holds
// a lock file in the folder for its whole life; a later one is told, naming
// the folder, and ends before it touches any table. The lock of a program
// that was killed is taken over, and so is a lock copied with the folder
// while its program ran: a folder is held only by a program on this machine
// that holds its very lock file.

#include <QLockFile>
#include <string>

class CerrojoPrograma {
 public:
  // The lock file "zelterra.lck" of `carpeta` (a path as the system gives
  // it); nothing is taken yet.
  explicit CerrojoPrograma(const std::string& carpeta);
  CerrojoPrograma(const CerrojoPrograma&) = delete;
  CerrojoPrograma& operator=(const CerrojoPrograma&) = delete;

  // Takes the folder: true when this program now holds it (also after
  // taking over the lock of a program that no longer runs), false when
  // another running program holds it.
  [[nodiscard]] bool Tomar();
  // What the planner is told when Tomar fails (Windows-1252).
  std::string TextoEnUso() const;

 private:
  std::string carpeta_;
  QLockFile cerrojo_;
};
