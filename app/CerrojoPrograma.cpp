#include "app/CerrojoPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"

CerrojoPrograma::CerrojoPrograma(const std::string& carpeta)
    : carpeta_(carpeta),
      cerrojo_(QDir(QString::fromStdString(carpeta)).filePath(QStringLiteral("zelterra.lck"))) {
  // A program may run for days: only a lock whose program no longer runs is
  // stale, never one that is merely old.
  cerrojo_.setStaleLockTime(0);
}

namespace {

// Whether the process `pid` has the file `ruta` open. A running program
// keeps its lock file open for its whole life; a lock file copied with its
// folder names a program that runs but holds only the original. When the
// process's open files cannot be read, it is taken to hold the file.
bool ProcesoTieneAbierto(qint64 pid, const QString& ruta) {
  const QString canonica = QFileInfo(ruta).canonicalFilePath();
  const QDir descriptores(QStringLiteral("/proc/%1/fd").arg(pid));
  if (canonica.isEmpty() || !descriptores.exists()) return true;
  const QFileInfoList abiertos = descriptores.entryInfoList(QDir::Files | QDir::System);
  if (abiertos.isEmpty()) return true;  // unreadable: another user's program
  for (const QFileInfo& abierto : abiertos)
    if (abierto.symLinkTarget() == canonica) return true;
  return false;
}

}  // namespace

bool CerrojoPrograma::Tomar() {
  if (cerrojo_.tryLock(0)) return true;
  if (cerrojo_.error() != QLockFile::LockFailedError) return false;
  qint64 pid = 0;
  QString maquina, programa;
  if (!cerrojo_.getLockInfo(&pid, &maquina, &programa)) return false;
  // Only a program on this machine that holds this very file holds the
  // folder; the lock of a copied folder is taken over.
  if (maquina != QSysInfo::machineHostName()) return false;
  const QString ruta =
      QDir(QString::fromStdString(carpeta_)).filePath(QStringLiteral("zelterra.lck"));
  if (ProcesoTieneAbierto(pid, ruta)) return false;
  if (!cerrojo_.removeStaleLockFile()) return false;
  return cerrojo_.tryLock(0);
}

std::string CerrojoPrograma::TextoEnUso() const {
  const char* const espanol =
      "Ya hay un Zelterra abierto en la carpeta %s. Dos programas en la misma carpeta "
      "comparten sus tablas de trabajo: cierre el otro antes de abrir este.";
  const std::string carpeta = zel::cp1252::fromUnicode(QString::fromStdString(carpeta_));
  return zel::safeFormat(zel::Traducir("SProgramaEnUso", espanol), espanol, {carpeta});
}
