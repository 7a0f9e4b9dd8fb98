#pragma once
// One translator program started by an interchange wizard, and its end.
//
// A translator is an outside program, so it is started the safe way: found
// by its file name (in any letter case) in the folder the program's INI file
// names for translators, started by that absolute path with a list of
// arguments (never through a shell, the search path or the current folder),
// in the working folder the caller gives. A program that is missing or does
// not start is reported back with its file and folder, never waited for.

#include <QStringList>
#include <memory>
#include <string>

class QProcess;

namespace zel {

class TransformadorProceso {
 public:
  TransformadorProceso();
  ~TransformadorProceso();
  TransformadorProceso(const TransformadorProceso&) = delete;
  TransformadorProceso& operator=(const TransformadorProceso&) = delete;

  // Starts `programa` of `carpeta` with `argumentos` in the folder
  // `trabajo`; a translator still running from before is ended first.
  // Returns an empty text, or the planner's message naming the program and
  // the folder.
  std::string Lanzar(const std::string& carpeta, const std::string& programa,
                     const QStringList& argumentos, const std::string& trabajo);
  // Whether the program started last is still running.
  bool EnMarcha() const;
  // Ends the program started last when it still runs, and forgets it.
  void Terminar();

 private:
  std::unique_ptr<QProcess> proceso_;
};

}  // namespace zel
