/*
 * Names, creates, lists and removes the temporary files kept beside a target file. A name is the
 * target's file name between dots, then process id, counter, random digits and .tmp, and the other
 * functions read that shape back: the prefix finds one target's files, the process id marks this
 * process's own, and the last dot before .tmp gives the target. Reserving leaves an empty file on
 * disk that holds the name for the caller. The sweeps pass over file errors silently.
 */
#include "storage/TemporaryFiles.h"

#include "engine/core/ErrnoText.h"
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kReserveAttempts = 8;

// ".settings.xml." — every temporary of the target starts with it and ends in ".tmp".
std::string prefixFor(const fs::path& target) {
  std::string prefix(1, '.');
  prefix.append(target.filename().string()).push_back('.');
  return prefix;
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
  constexpr std::string_view kSuffix = ".tmp";
  // The strict size test asks for a tag between the two: '.settings.xml.tmp' is refused, since
  // prefix and suffix would share a dot.
  return name.size() > prefix.size() + kSuffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

// The dash ends the number, so the tag of process 12 does not match files of process 123.
std::string ourTag() { return std::to_string(::getpid()) + "-"; }

std::string uniqueName(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  // Saves may come from a worker thread as well as the main one.
  static std::mutex guard;
  static std::mt19937_64 bits{std::random_device{}()};
  unsigned long long draw = 0;
  {
    const std::lock_guard<std::mutex> lock(guard);
    draw = bits();
  }
  char random[17];
  std::snprintf(random, sizeof random, "%016llx", draw);
  return prefixFor(target) + ourTag() + std::to_string(++counter) + "-" + random + ".tmp";
}

// The target's file name of a temporary's (".picture-3.png.123-4-00ff.tmp" gives
// "picture-3.png"), or "" for any other name. The tag after the last dot holds no dot.
std::string targetOfTemporary(const std::string& name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= 1 + kSuffix.size() || name.front() != '.' || !name.ends_with(kSuffix)) return "";
  const std::string stem = name.substr(1, name.size() - 1 - kSuffix.size());
  const auto dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) return "";
  return stem.substr(0, dot);
}

bool isOlderThan(const fs::path& file, std::chrono::minutes age) {
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  // A file whose time cannot be read counts as young, so the sweep leaves it.
  return !ec && fs::file_time_type::clock::now() - written > age;
}

}  // namespace

std::string reserveTemporaryFor(const std::string& target, std::string& error) {
  const fs::path folder = fs::path(target).parent_path();
  for (int attempt = 0; attempt < kReserveAttempts; ++attempt) {
    std::string path = (folder / uniqueName(target)).string();
    // O_EXCL makes the test for an existing file and the creation one step, so two processes
    // cannot both get the same name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    // Only a taken name is worth another draw; a missing folder would fail the same way for each
    // new name.
    if (errno != EEXIST) {
      error = "cannot create '" + path + "': " + errnoText(errno);
      return "";
    }
  }
  error = "cannot find a free temporary name beside '" + target + "'";
  return "";
}

std::vector<std::string> listTemporariesFor(const std::string& target) {
  std::vector<std::string> found;
  fs::path folder = fs::path(target).parent_path();
  // The parent of a bare 'settings.xml' is empty, which names no folder to iterate.
  if (folder.empty()) folder = ".";
  const std::string prefix = prefixFor(target);
  std::error_code ec;
  // Passing ec makes a folder that cannot be opened or read further end the loop without an
  // exception; what was found so far is returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isTemporaryName(it->path().filename().string(), prefix)) found.push_back(it->path().string());
  }
  return found;
}

void sweepStaleTemporariesFor(const std::string& target) {
  const std::string ours = prefixFor(target) + ourTag();
  for (const std::string& path : listTemporariesFor(target)) {
    if (fs::path(path).filename().string().rfind(ours, 0) == 0) continue;
    if (!isOlderThan(path, kStaleTemporaryAge)) continue;
    std::error_code ec;
    fs::remove(path, ec);
  }
}

void sweepStaleTemporariesIn(const std::string& folder, const std::function<bool(std::string_view)>& isTarget) {
  // A set, since one target may have several temporaries and a single sweep handles them all.
  std::set<std::string> targets;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string target = targetOfTemporary(it->path().filename().string());
    if (!target.empty() && isTarget(target)) targets.insert(target);
  }
  for (const std::string& target : targets) sweepStaleTemporariesFor((fs::path(folder) / target).string());
}

}  // namespace engine
