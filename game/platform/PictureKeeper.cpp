#include "platform/PictureKeeper.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/files/RegularFile.h"
#include "engine/render/ImageHeader.h"
#include "engine/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "picture-";
constexpr std::string_view kSuffix = ".png";
// Another player may take numbers too; this many tries past the highest is plenty.
constexpr unsigned kClaimAttempts = 64;
constexpr uint64_t kLargestNumber = std::numeric_limits<uint64_t>::max();

std::string nameFor(uint64_t number) { return std::string(kPrefix) + std::to_string(number) + std::string(kSuffix); }

// "picture-N.png" with N all digits.
bool isPictureName(std::string_view name) {
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
    return false;
  }
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

struct Highest {
  uint64_t number = 0;
  bool countable = true;  // false: some picture's number is past what can be counted
};

Highest highestNumberIn(const fs::path& folder) {
  Highest highest;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isPictureName(name)) continue;
    uint64_t n = 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    const auto [ptr, e] = std::from_chars(first, last, n);
    if (e == std::errc::result_out_of_range) highest.countable = false;
    if (e == std::errc() && n > highest.number) highest.number = n;
  }
  return highest;
}

}  // namespace

std::optional<std::string> keepPictureCopy(const std::string& snapshot, const std::string& folder, std::string& error) {
  std::string bytes;
  std::string problem;
  if (!engine::readRegularFile(snapshot, engine::kMaxImageFileBytes, bytes, problem)) {
    error = "there is no picture at '" + snapshot + "' (" + problem + ")";
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create '" + folder + "': " + ec.message();
    return std::nullopt;
  }
  // Each copy has a name of its own, so no later copy would sweep a crash's leftover for it.
  engine::sweepStaleTemporariesIn(folder, isPictureName);
  const Highest highest = highestNumberIn(folder);
  // The newest copy has the highest number: past the largest there is no number left that
  // keeps that order, and wrapping to 0 would put the newest first.
  if (!highest.countable || highest.number == kLargestNumber) {
    error = "the picture numbers in '" + folder + "' are used up: a picture there has the largest number (" +
            std::to_string(kLargestNumber) + ") or a larger one, and a smaller one would not be the newest";
    return std::nullopt;
  }
  const auto candidate = [&](unsigned attempt) -> std::optional<std::string> {
    if (attempt >= kClaimAttempts || kLargestNumber - highest.number <= attempt) return std::nullopt;
    return (fs::path(folder) / nameFor(highest.number + 1 + attempt)).string();
  };
  const auto write = [&](const std::string& temporary) { return engine::writeWholeFile(temporary, bytes, error); };
  return engine::writeNewFile(candidate, write, error);
}
