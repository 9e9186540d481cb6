// FullDisk: for its lifetime, writes into regular files fail as on a full disk (EFBIG), for
// root too, which ignores a read-only folder. Files can still be created, and grow only to
// `roomBytes`: a disk that fills in the middle of a file.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FullDisk {
 public:
  explicit FullDisk(rlim_t roomBytes = 0) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    rlimit none = previous_;
    none.rlim_cur = roomBytes;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace testing_support
