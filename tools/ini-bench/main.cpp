// ini-bench [KEYS]
//
// Writes a language file of KEYS keys (20000 by default) in one section and
// prints the mean time of each kind of lookup the program makes on it. Every
// lookup reads the file afresh (so that changes by other programs are seen)
// and answers from an index, so none grows with the number of keys.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/IniFile.h"

namespace {

template <typename Lookup>
void time(const char* what, int repeats, Lookup lookup) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) lookup(i);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  std::printf("%-14s %10.1f us per lookup (%d lookups)\n", what, spent.count() / repeats, repeats);
}

// A key of the generated file: "S" and a number, built by appending, since
// GCC 12 (optimising) warns of an overlapping 2^63-byte copy in
// "S" + std::to_string(n) (a -Wrestrict false positive).
std::string key(char first, int number) {
  std::string k(1, first);
  k += std::to_string(number);
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::atoi(argv[1]) : 20000;
  if (keys <= 0) {
    std::fprintf(stderr, "uso: ini-bench [CLAVES]\n");
    return 2;
  }
  const auto path = std::filesystem::temp_directory_path() /
                    ("zel_ini_bench_" + std::to_string(::getpid()) + ".lng");
  {
    std::ofstream out(path, std::ios::binary);
    out << "[Mensajes]\r\n";
    for (int i = 0; i < keys; ++i) out << "S" << i << "=Mensaje " << i << "\r\n";
  }
  std::printf("%d keys, %ju bytes\n", keys,
              static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
  zel::IniFile ini(path.string());
  const int repeats = 2000;
  std::size_t found = 0;
  time("readString", repeats,
       [&](int i) { found += ini.readString("Mensajes", key('S', (i * 7919) % keys), "").size(); });
  time("valueExists", repeats,
       [&](int i) { found += ini.valueExists("mensajes", key('s', (i * 104729) % keys)) ? 1 : 0; });
  time("sectionExists", repeats, [&](int) { found += ini.sectionExists("MENSAJES") ? 1 : 0; });
  time("sections", 200, [&](int) { found += ini.sections().size(); });
  time("sectionValues", 200, [&](int) { found += ini.sectionValues("Mensajes").size(); });
  std::filesystem::remove(path);
  return found > 0 ? 0 : 1;
}
