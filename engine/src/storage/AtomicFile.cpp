#include "engine/storage/AtomicFile.h"

#include "engine/core/ErrnoText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "storage/TemporaryFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The data must be on the disk before the rename makes it the file; otherwise a power cut can
// leave a renamed but empty file.
bool syncFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot reopen '" + path + "': " + errnoText(errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = "cannot flush '" + path + "': " + errnoText(errno);
  ::close(fd);
  return ok;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void syncFolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A rename over a device, a folder or a pipe would replace that node itself (as root even
// /dev/full), so only a regular file, or nothing yet, may be replaced.
bool isReplaceable(const std::string& target, std::string& error) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return true;
  error = ec ? "cannot look at '" + target + "': " + ec.message() : "'" + target + "' is not a regular file";
  return false;
}

}  // namespace

std::vector<std::string> temporaryFilesFor(const std::string& target) { return listTemporariesFor(target); }

bool replaceFile(const std::string& target, const std::function<bool(const std::string& path)>& write,
                 std::string& error) {
  if (!isReplaceable(target, error)) return false;
  sweepStaleTemporariesFor(target);
  const std::string temporary = reserveTemporaryFor(target, error);
  if (temporary.empty()) return false;
  std::error_code ec;
  if (!write(temporary)) {
    if (error.empty()) error = "cannot write '" + temporary + "'";
    fs::remove(temporary, ec);
    return false;
  }
  if (!syncFile(temporary, error)) {
    fs::remove(temporary, ec);
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = "cannot rename '" + temporary + "' to '" + target + "': " + errnoText(errno);
    fs::remove(temporary, ec);
    return false;
  }
  syncFolderOf(target);
  return true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot create '" + path + "': " + errnoText(errno);
    return false;
  }
  // The first failure is the cause; the flush and close after it fail as a consequence and
  // may give another reason (an input/output error where the disk was full).
  int firstError = 0;
  const auto note = [&](bool ok) {
    if (!ok && firstError == 0) firstError = errno != 0 ? errno : EIO;
    return ok;
  };
  errno = 0;
  const bool wrote = note(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
  const bool flushed = note(std::fflush(f) == 0);
  const bool closed = note(std::fclose(f) == 0);
  if (!(wrote && flushed && closed)) {
    error = "cannot write '" + path + "': " + errnoText(firstError);
    return false;
  }
  return true;
}

std::optional<std::string> writeNewFile(const std::function<std::optional<std::string>(unsigned attempt)>& candidate,
                                        const std::function<bool(const std::string& path)>& write, std::string& error) {
  const std::optional<std::string> first = candidate(0);
  if (!first) {
    error = "no name to write under";
    return std::nullopt;
  }
  sweepStaleTemporariesFor(*first);
  const std::string temporary = reserveTemporaryFor(*first, error);
  if (temporary.empty()) return std::nullopt;
  std::error_code ec;
  if (!write(temporary) || !syncFile(temporary, error)) {
    if (error.empty()) error = "cannot write '" + temporary + "'";
    fs::remove(temporary, ec);
    return std::nullopt;
  }
  // A link never replaces a file that has the name already, where a rename would.
  std::optional<std::string> taken;
  for (unsigned attempt = 0; !taken; ++attempt) {
    const std::optional<std::string> name = attempt == 0 ? first : candidate(attempt);
    if (!name) {
      error = "'" + *first + "' and the " + std::to_string(attempt - 1) + " names after it are all taken";
      break;
    }
    if (::link(temporary.c_str(), name->c_str()) == 0) {
      taken = name;
    } else if (errno != EEXIST) {
      error = "cannot name '" + temporary + "' '" + *name + "': " + errnoText(errno);
      break;
    }
  }
  fs::remove(temporary, ec);
  if (taken) syncFolderOf(*taken);
  return taken;
}

bool replaceFileWith(const std::string& target, std::string_view bytes, std::string& error) {
  return replaceFile(
      target, [&](const std::string& path) { return writeWholeFile(path, bytes, error); }, error);
}

}  // namespace engine
