// The desktop's numbered copy of a handed-over picture when things go wrong: the process
// killed in the middle of the copy, the numbers at their limit, the disk filling up. A player
// who loses nothing finds whole pictures only, the newest under the highest number, and a
// line that says why when a copy could not be kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/PictureKeeper.h"
#include "support/FullDisk.h"
#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// About what a window-sized snapshot weighs; its bytes need not be a PNG for a copy.
std::string pictureBytes(char fill) { return std::string(440 * 1024, fill); }

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> temporariesIn(const fs::path& folder) {
  std::vector<std::string> found;
  for (const std::string& name : namesIn(folder)) {
    if (name.front() == '.' && name.ends_with(".tmp")) found.push_back(name);
  }
  return found;
}

void makeStale(const fs::path& file) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(11));
}

class PictureCopy : public ::testing::Test {
 protected:
  void SetUp() override { writeBytes(snapshot, pictureBytes('a')); }

  std::optional<std::string> keep(std::string& error) {
    return keepPictureCopy(snapshot.string(), pictures.string(), error);
  }

  TempDir dir;
  const fs::path snapshot = dir.path() / "screeshot.png";
  const fs::path pictures = dir.path() / "pictures";
};

// The child is killed by the system in the middle of writing the copy (its file-size limit
// reached, the signal left to do what it does), as a crash or a kill would stop it.
TEST_F(PictureCopy, AProcessKilledDuringTheCopyLeavesNoPictureAndItsLeftoverIsSweptOnceStale) {
  fs::create_directories(pictures);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit room{};
    ::getrlimit(RLIMIT_FSIZE, &room);
    room.rlim_cur = 100 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, SIG_DFL);
    std::string error;
    keepPictureCopy(snapshot.string(), pictures.string(), error);
    ::_exit(0);  // not reached: the write past the limit kills the process
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was killed in the copy";

  const std::vector<std::string> left = temporariesIn(pictures);
  ASSERT_EQ(left.size(), 1u) << "what a crash leaves: the unfinished copy, under a hidden name";
  EXPECT_EQ(namesIn(pictures), left) << "and no picture-N.png, empty or partial";

  // A later copy within ten minutes leaves it (it may be another player's copy in flight);
  // one after that sweeps it, and an older player's leftover with another number too.
  std::string error;
  ASSERT_EQ(keep(error), (pictures / "picture-1.png").string()) << error;
  EXPECT_EQ(temporariesIn(pictures), left);
  makeStale(pictures / left[0]);
  writeBytes(pictures / ".picture-7.png.999999999-1-00.tmp", "half a picture");
  makeStale(pictures / ".picture-7.png.999999999-1-00.tmp");
  writeBytes(pictures / ".holiday.png.999999999-1-00.tmp", "not ours");
  makeStale(pictures / ".holiday.png.999999999-1-00.tmp");
  ASSERT_EQ(keep(error), (pictures / "picture-2.png").string()) << error;
  EXPECT_EQ(temporariesIn(pictures), std::vector<std::string>{".holiday.png.999999999-1-00.tmp"});
  EXPECT_EQ(readBytes(pictures / "picture-1.png"), pictureBytes('a'));
  EXPECT_EQ(readBytes(pictures / "picture-2.png"), pictureBytes('a'));
}

struct NumberCase {
  const char* highest;              // the picture already there
  std::optional<const char*> next;  // the copy's name, or none kept
};

TEST_F(PictureCopy, NumbersNeverWrapAndPastTheLargestNothingMoreIsKept) {
  const NumberCase cases[] = {
      {"picture-41.png", "picture-42.png"},
      {"picture-4294967295.png", "picture-4294967296.png"},
      {"picture-18446744073709551614.png", "picture-18446744073709551615.png"},
      {"picture-18446744073709551615.png", std::nullopt},
      {"picture-99999999999999999999999.png", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    writeBytes(pictures / c.highest, "older");
    writeBytes(pictures / "picture-3.png", "oldest");
    std::string error;
    const std::optional<std::string> kept = keep(error);
    if (c.next) {
      EXPECT_EQ(kept, (pictures / *c.next).string()) << c.highest << ": " << error;
      EXPECT_EQ(readBytes(pictures / *c.next), pictureBytes('a')) << c.highest;
      EXPECT_EQ(namesIn(pictures).size(), 3u) << c.highest;
      continue;
    }
    EXPECT_FALSE(kept) << c.highest << " gave " << kept.value_or("");
    EXPECT_NE(error.find("picture numbers in '" + pictures.string() + "' are used up"), std::string::npos) << error;
    std::vector<std::string> before{c.highest, "picture-3.png"};
    std::sort(before.begin(), before.end());
    EXPECT_EQ(namesIn(pictures), before) << c.highest << ": nothing new, not even a leftover";
    EXPECT_EQ(readBytes(pictures / "picture-3.png"), "oldest");
  }
}

// Full mid-file, the stream copy used to say "Input/output error" whatever had happened;
// the line names the write that failed first.
TEST_F(PictureCopy, ADiskThatFillsDuringTheCopyGivesTheFirstErrorAndLeavesNothing) {
  std::string error;
  std::optional<std::string> kept;
  {
    testing_support::FullDisk full(100 * 1024);
    kept = keep(error);
  }
  EXPECT_FALSE(kept);
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(error.find("Input/output error"), std::string::npos) << error;
  EXPECT_TRUE(namesIn(pictures).empty()) << namesIn(pictures)[0];
}

// Mounts a small memory file system over `folder` in a mount namespace of the child's own.
bool mountSmallDisk(const fs::path& folder) {
  if (::getuid() != 0) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") == 0;
}

// The real thing, where the system lets a test mount a small disk of its own.
TEST_F(PictureCopy, ARealFullDiskSaysNoSpaceLeftOnDevice) {
  fs::create_directories(pictures);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    std::string report = "no small disk";
    if (mountSmallDisk(pictures)) {
      std::string error;
      report = keepPictureCopy(snapshot.string(), pictures.string(), error) ? "kept" : "not kept: " + error;
      report += namesIn(pictures).empty() ? "" : "; left " + namesIn(pictures)[0];
    }
    [[maybe_unused]] const ssize_t wrote = ::write(pipe[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  if (report == "no small disk") GTEST_SKIP() << "this system lets no test mount a disk of its own";
  EXPECT_NE(report.find("not kept: "), std::string::npos) << report;
  EXPECT_NE(report.find("No space left on device"), std::string::npos) << report;
  EXPECT_EQ(report.find("; left"), std::string::npos) << report;
}

}  // namespace
