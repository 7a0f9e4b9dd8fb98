/*
 * Runs one outside program at a time as a child QProcess kept in proceso_. Each launch first ends
 * the previous program, then looks up the file and starts it, blocking the caller until it is up
 * or has failed. Failure comes back as a message, success as an empty text.
 */
#include "interchange/forms/TransformadorProceso.h"

#include <QFileInfo>
#include <QProcess>

#include "model/Traduccion.h"
#include "platform/core/FileLookup.h"
#include "platform/core/SafeFormat.h"

namespace zel {
namespace {

// How long a translator may take to come up before it counts as not started.
constexpr int ESPERA_ARRANQUE_MS = 10000;
// How long an ended translator is given to go.
constexpr int ESPERA_FIN_MS = 3000;

std::string Mensaje(const char* clave, const char* espanol, const std::string& programa,
                    const std::string& carpeta) {
  return safeFormat(Traducir(clave, espanol), espanol, {programa, carpeta});
}

}  // namespace

// Defined here because unique_ptr needs the complete QProcess, which the header only declares.
TransformadorProceso::TransformadorProceso() = default;

TransformadorProceso::~TransformadorProceso() { Terminar(); }

std::string TransformadorProceso::Lanzar(const std::string& carpeta, const std::string& programa,
                                         const QStringList& argumentos,
                                         const std::string& trabajo) {
  Terminar();
  // An empty folder skips the lookup and ends in the not-found message below.
  const std::string ruta = carpeta.empty() ? std::string() : findFileNoCase(carpeta, programa);
  const QFileInfo archivo(QString::fromStdString(ruta));
  if (ruta.empty() || !archivo.isFile())
    return Mensaje("STransformadorNoEsta", "No se encuentra el programa %s en la carpeta %s.",
                   programa, carpeta);
  proceso_ = std::make_unique<QProcess>();
  proceso_->setProgram(archivo.absoluteFilePath());
  proceso_->setArguments(argumentos);
  proceso_->setWorkingDirectory(QString::fromStdString(trabajo));
  proceso_->start();
  if (!proceso_->waitForStarted(ESPERA_ARRANQUE_MS)) {
    // Dropped so that EnMarcha answers false after a failed start.
    proceso_.reset();
    return Mensaje("STransformadorNoInicia",
                   "No se ha podido iniciar el programa %s de la carpeta %s.", programa, carpeta);
  }
  return {};
}

bool TransformadorProceso::EnMarcha() const {
  // A program that ended by itself leaves proceso_ set, so its state is checked too.
  return proceso_ != nullptr && proceso_->state() != QProcess::NotRunning;
}

void TransformadorProceso::Terminar() {
  if (proceso_ == nullptr) return;
  if (proceso_->state() != QProcess::NotRunning) {
    // kill() returns before the process is gone, hence the bounded wait.
    proceso_->kill();
    proceso_->waitForFinished(ESPERA_FIN_MS);
  }
  proceso_.reset();
}

}  // namespace zel
