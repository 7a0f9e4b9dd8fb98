#pragma once
// A full disk for a test: while one lives, no file of the process may grow
// past `limite` bytes (the process's file-size limit). A write that would
// make a file longer fails as on a full disk, even for root, whom file
// permissions do not stop; the signal such a write raises is ignored
// meanwhile. A limit one byte below a table's present size refuses its next
// row and leaves the table as it was.

#include <sys/resource.h>

#include <csignal>

namespace zel::prueba {

class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t limite) {
    ::getrlimit(RLIMIT_FSIZE, &anterior_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lleno = anterior_;
    lleno.rlim_cur = limite;
    ::setrlimit(RLIMIT_FSIZE, &lleno);
  }
  ~DiscoLleno() {
    ::setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, senal_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

 private:
  rlimit anterior_{};
  void (*senal_)(int) = SIG_DFL;
};

}  // namespace zel::prueba
