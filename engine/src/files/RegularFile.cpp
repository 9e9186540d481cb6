#include "engine/files/RegularFile.h"

#include "engine/core/ErrnoText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

int openRegularFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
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
  // Reads of a regular file never block anyway; clear the flag for whoever reads it next.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& problem) {
  const int fd = openRegularFile(path, maxBytes, problem);
  if (fd < 0) return false;
  out.clear();
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = std::string("cannot read (") + errnoText(errno) + ")";
      ::close(fd);
      return false;
    }
    // A file growing while it is read is still held to its bound.
    if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      problem = "file is too large (more than " + std::to_string(maxBytes) + " bytes)";
      ::close(fd);
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace engine
