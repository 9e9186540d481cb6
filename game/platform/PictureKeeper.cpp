#include "platform/PictureKeeper.h"

#include "engine/core/ErrnoText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "picture-";
constexpr std::string_view kSuffix = ".png";
// Another player may take numbers too; this many tries past the highest is plenty.
constexpr int kClaimAttempts = 64;

std::string nameFor(unsigned number) { return std::string(kPrefix) + std::to_string(number) + std::string(kSuffix); }

unsigned highestNumberIn(const fs::path& folder) {
  unsigned highest = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
      continue;
    }
    unsigned n = 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    if (auto [ptr, e] = std::from_chars(first, last, n); e == std::errc() && ptr == last && n > highest) highest = n;
  }
  return highest;
}

// Creates the next free numbered file, empty, so no other player can take its number.
std::optional<fs::path> claimNextName(const fs::path& folder, std::string& error) {
  unsigned number = highestNumberIn(folder);
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const fs::path path = folder / nameFor(++number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      error = "cannot create '" + path.string() + "': " + engine::errnoText(errno);
      return std::nullopt;
    }
  }
  error = "no free picture number in '" + folder.string() + "'";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> keepPictureCopy(const std::string& snapshot, const std::string& folder, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(snapshot, ec)) {
    error = "there is no picture at '" + snapshot + "'";
    return std::nullopt;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create '" + folder + "': " + ec.message();
    return std::nullopt;
  }
  const std::optional<fs::path> target = claimNextName(folder, error);
  if (!target) return std::nullopt;
  const bool copied = engine::replaceFile(
      target->string(),
      [&](const std::string& temporary) {
        std::error_code copyError;
        fs::copy_file(snapshot, temporary, fs::copy_options::overwrite_existing, copyError);
        if (copyError) error = "cannot copy '" + snapshot + "': " + copyError.message();
        return !copyError;
      },
      error);
  if (!copied) {
    fs::remove(*target, ec);  // give the number back
    return std::nullopt;
  }
  return target->string();
}
