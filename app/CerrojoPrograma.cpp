#include "app/CerrojoPrograma.h"

#include <QDir>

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

bool CerrojoPrograma::Tomar() { return cerrojo_.tryLock(0); }

std::string CerrojoPrograma::TextoEnUso() const {
  const char* const espanol =
      "Ya hay un Zelterra abierto en la carpeta %s. Dos programas en la misma carpeta "
      "comparten sus tablas de trabajo: cierre el otro antes de abrir este.";
  const std::string carpeta = zel::cp1252::fromUnicode(QString::fromStdString(carpeta_));
  return zel::safeFormat(zel::Traducir("SProgramaEnUso", espanol), espanol, {carpeta});
}
