#include "storage/Historia.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "storage/Documento.h"

namespace zel {

char Historia[ENTRADAS_HISTORIA][TAM_ENTRADA_HISTORIA];

namespace {

ReconstruirMenusHistoria menusHistoria = nullptr;
constexpr int ULTIMA = ENTRADAS_HISTORIA - 2;  // slot of the newest document

// Keeps the distinct entries of slots 0 to 4 (the later of two equal ones),
// plus `nueva` when given, and packs them towards slot 4 in their order.
void Compacta(const std::string& nueva) {
  std::vector<std::string> lista;
  for (int i = 0; i <= ULTIMA; ++i) {
    Historia[i][TAM_ENTRADA_HISTORIA - 1] = '\0';
    if (Historia[i][0] != '\0') lista.emplace_back(Historia[i]);
  }
  if (!nueva.empty()) lista.push_back(nueva);
  std::vector<std::string> distintas;
  for (size_t i = 0; i < lista.size(); ++i) {
    bool repetida = false;
    for (size_t j = i + 1; j < lista.size(); ++j)
      if (cp1252::equalNoCase(lista[i], lista[j])) repetida = true;
    if (!repetida) distintas.push_back(lista[i]);
  }
  std::memset(Historia, 0, sizeof Historia);
  const size_t cuantas = distintas.size() < ULTIMA + 1 ? distintas.size() : ULTIMA + 1;
  for (size_t k = 0; k < cuantas; ++k) {
    const std::string& texto = distintas[distintas.size() - cuantas + k];
    std::strncpy(Historia[ULTIMA + 1 - cuantas + k], texto.c_str(), TAM_ENTRADA_HISTORIA - 1);
  }
}

}  // namespace

ReconstruirMenusHistoria FijarMenusHistoria(ReconstruirMenusHistoria reconstruir) {
  const ReconstruirMenusHistoria anterior = menusHistoria;
  menusHistoria = reconstruir;
  return anterior;
}

void ActualizarHistoria() {
  const std::string extension = std::filesystem::path(ArchivoDatos).extension().string();
  if (!ArchivoDatos.empty() && cp1252::equalNoCase(extension, ".DAT") &&
      !cp1252::equalNoCase(ArchivoDatos, Historia[ULTIMA]))
    Compacta(cp1252::lower(ArchivoDatos));
  if (menusHistoria != nullptr) menusHistoria();
  if (!ArchivoDatos.empty()) DirDatos = std::filesystem::path(ArchivoDatos).parent_path().string();
}

void NormalizarHistoriaLeida() { Compacta({}); }

}  // namespace zel
