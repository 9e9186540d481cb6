#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string errnoText() { return std::strerror(errno); }

// The data must be on the disk before the rename makes it the file; otherwise a power cut can
// leave a renamed but empty file.
bool syncFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot reopen '" + path + "': " + errnoText();
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = "cannot flush '" + path + "': " + errnoText();
  ::close(fd);
  return ok;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void syncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `temporary`, makes it durable and renames it over `target`; never leaves it behind.
bool replaceThrough(const std::string& temporary, const std::string& target,
                    const std::function<bool(const std::string& path)>& write, std::string& error) {
  std::error_code ec;
  if (!write(temporary)) {
    if (error.empty()) error = "cannot write '" + temporary + "'";
    std::filesystem::remove(temporary, ec);
    return false;
  }
  if (!syncFile(temporary, error)) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = "cannot rename '" + temporary + "' to '" + target + "': " + errnoText();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  syncFolderOf(target);
  return true;
}

}  // namespace

std::string temporaryPathFor(const std::string& target) {
  const std::filesystem::path p(target);
  return (p.parent_path() / ("." + p.filename().string() + ".tmp")).string();
}

bool replaceFile(const std::string& target, const std::function<bool(const std::string& path)>& write,
                 std::string& error) {
  const std::string temporary = temporaryPathFor(target);
  std::error_code ec;
  std::filesystem::remove(temporary, ec);  // a leftover of an earlier crash
  return replaceThrough(temporary, target, write, error);
}

std::string uniqueTemporaryPathFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path p(target);
  const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++counter);
  return (p.parent_path() / ("." + p.filename().string() + "." + tag + ".tmp")).string();
}

bool replaceFileUniquely(const std::string& target, const std::function<bool(const std::string& path)>& write,
                         std::string& error) {
  return replaceThrough(uniqueTemporaryPathFor(target), target, write, error);
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot create '" + path + "': " + errnoText();
    return false;
  }
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!(wrote && flushed && closed)) {
    error = "cannot write '" + path + "': " + errnoText();
    return false;
  }
  return true;
}

bool replaceFileWith(const std::string& target, std::string_view bytes, std::string& error) {
  return replaceFile(target, [&](const std::string& path) { return writeWholeFile(path, bytes, error); }, error);
}

}  // namespace engine
