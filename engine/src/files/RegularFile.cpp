#include "engine/files/RegularFile.h"

#include "engine/core/ErrnoText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The checks of openRegularFile(), leaving the descriptor non-blocking and saying the size the
// file has now.
int openChecked(const std::string& path, std::size_t maxBytes, std::string& problem, std::size_t& size) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = errno == ENOENT ? "no such file" : std::string("cannot open (") + errnoText(errno) + ")";
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "not a regular file";
    ::close(fd);
    return -1;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    problem =
        "file is too large (" + std::to_string(info.st_size) + " bytes; at most " + std::to_string(maxBytes) + ")";
    ::close(fd);
    return -1;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

}  // namespace

int openRegularFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
  std::size_t size = 0;
  const int fd = openChecked(path, maxBytes, problem, size);
  if (fd < 0) return -1;
  // Reads of a regular file never block anyway; clear the flag for whoever reads it next.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& problem) {
  std::size_t size = 0;
  // Left non-blocking: a regular file's reads never wait, and the descriptor is closed here.
  const int fd = openChecked(path, maxBytes, problem, size);
  if (fd < 0) return false;
  // Read straight into place, with room for one byte more than the file had: its end is then
  // seen by the next read, and a file that grows meanwhile still meets its bound below.
  out.resize(std::min(size, maxBytes) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == out.size()) {
      if (have > maxBytes) {
        problem = "file is too large (more than " + std::to_string(maxBytes) + " bytes)";
        ::close(fd);
        return false;
      }
      out.resize(std::min(have * 2, maxBytes + 1));
    }
    const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = std::string("cannot read (") + errnoText(errno) + ")";
      ::close(fd);
      return false;
    }
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (have > maxBytes) {
    problem = "file is too large (more than " + std::to_string(maxBytes) + " bytes)";
    return false;
  }
  out.resize(have);
  return true;
}

}  // namespace engine
