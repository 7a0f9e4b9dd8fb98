// The INI layer: any bytes read as sections and keys, a write changes the one
// value written and nothing else.

#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "fuzz/checks/ReaderChecks.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"

namespace zel::fuzz {
namespace {

// Lookups per section and sections looked at: enough to cover every key of a
// fuzzed input, and to keep a replay of a language file of tens of thousands
// of keys within a second.
constexpr std::size_t kKeysLooked = 200;
constexpr std::size_t kSectionsLooked = 50;

using Values = std::vector<std::pair<std::string, std::string>>;

std::map<std::string, Values> everyValue(const IniFile& ini) {
  std::map<std::string, Values> all;
  std::size_t sections = 0;
  for (const std::string& section : ini.sections()) {
    if (++sections > kSectionsLooked) break;
    all[section] = ini.sectionValues(section);
  }
  return all;
}

}  // namespace

std::string checkIni(std::string_view bytes) {
  const std::string path = scratchFolder() + "/idioma.lng";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  IniFile ini(path);
  const auto before = everyValue(ini);
  for (const auto& [section, values] : before) {
    if (!ini.sectionExists(section)) return "section [" + section + "] listed but not found";
    if (ini.sectionKeys(section).size() != values.size())
      return "keys and values of [" + section + "] differ";
    std::size_t looked = 0;
    for (const auto& [key, value] : values) {
      if (++looked > kKeysLooked) break;
      if (!ini.valueExists(section, key)) return "key " + key + " listed but not found";
      if (ini.readString(section, key, "\x01") != value)
        return "key " + key + " reads another value";
      (void)ini.readInteger(section, key, 0);
    }
  }

  if (!ini.writeString("ZelFuzz", "Clave", "valor")) return "the write failed: " + ini.lastError();
  if (ini.readString("ZelFuzz", "Clave", "") != "valor")
    return "the value written does not read back";
  for (const auto& [section, values] : before) {
    std::size_t looked = 0;
    for (const auto& [key, value] : values) {
      if (++looked > kKeysLooked) break;
      if (cp1252::equalNoCase(section, "ZelFuzz") && cp1252::equalNoCase(key, "Clave")) continue;
      if (ini.readString(section, key, "\x01") != value)
        return "writing another key changed [" + section + "] " + key;
    }
  }
  // A second write of the same value leaves the bytes as they are.
  std::string first;
  {
    std::ifstream in(path, std::ios::binary);
    first.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!ini.writeString("ZelFuzz", "Clave", "valor")) return "the second write failed";
  std::ifstream in(path, std::ios::binary);
  const std::string second(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  if (second != first) return "writing the same value again changed the file";
  return {};
}

}  // namespace zel::fuzz
