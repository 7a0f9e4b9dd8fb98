#include "storage/Historia.h"

#include <cstring>
#include <filesystem>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "storage/Documento.h"
#include "storage/RutasDocumento.h"

namespace zel {

char Historia[ENTRADAS_HISTORIA][TAM_ENTRADA_HISTORIA];

namespace {

void SinMenusHistoria() {}

Seam<void()> menusHistoria{SinMenusHistoria};
constexpr int ULTIMA = ENTRADAS_HISTORIA - 2;  // slot of the newest document

// Keeps the distinct entries of slots 0 to 4 (the later of two that differ
// only in case), plus `nueva` when given, and packs the last five towards
// slot 4 in their order.
void Compacta(const std::string& nueva) {
  std::vector<std::string> lista;
  for (int i = 0; i <= ULTIMA; ++i) {
    const std::string entrada = cp1252::fieldText(Historia[i], TAM_ENTRADA_HISTORIA);
    if (!entrada.empty()) lista.push_back(entrada);
  }
  if (!nueva.empty()) lista.push_back(nueva);
  std::vector<std::string> distintas;
  for (size_t i = 0; i < lista.size(); ++i) {
    bool repetida = false;
    for (size_t j = i + 1; j < lista.size(); ++j)
      if (MismoDocumento(lista[i], lista[j])) repetida = true;
    if (!repetida) distintas.push_back(lista[i]);
  }
  std::memset(Historia, 0, sizeof Historia);
  const size_t cuantas = distintas.size() < ULTIMA + 1 ? distintas.size() : ULTIMA + 1;
  for (size_t k = 0; k < cuantas; ++k) {
    const std::string& texto = distintas[distintas.size() - cuantas + k];
    cp1252::copyToField(Historia[ULTIMA + 1 - cuantas + k], TAM_ENTRADA_HISTORIA, texto);
  }
}

}  // namespace

Seam<void()>& CosturaMenusHistoria() { return menusHistoria; }

std::vector<std::string> EntradasHistoria() {
  std::vector<std::string> entradas;
  for (int i = ULTIMA; i >= 0; --i) {
    const std::string entrada = cp1252::fieldText(Historia[i], TAM_ENTRADA_HISTORIA);
    if (!entrada.empty()) entradas.push_back(entrada);
  }
  return entradas;
}

void ActualizarHistoria() {
  const std::string ultima = cp1252::fieldText(Historia[ULTIMA], TAM_ENTRADA_HISTORIA);
  // A path too long for a slot would come back cut: it is not listed.
  if (!ArchivoDatos.empty() && ArchivoDatos.size() < TAM_ENTRADA_HISTORIA &&
      EsExtensionDat(ArchivoDatos) && !MismoDocumento(ArchivoDatos, ultima))
    Compacta(ArchivoDatos);
  menusHistoria.get()();
  if (!ArchivoDatos.empty()) DirDatos = std::filesystem::path(ArchivoDatos).parent_path().string();
}

void NormalizarHistoriaLeida() { Compacta({}); }

}  // namespace zel
