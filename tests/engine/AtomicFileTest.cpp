// The atomic save when others share the folder: two savers never touch each other's
// temporary file, leftovers go only once surely stale, and nothing but a regular file is
// ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "support/FullDisk.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

namespace fs = std::filesystem;

// Saves small files in a temporary folder and checks what is left on disk: the target's contents,
// the error text and any temporary files. A save is given a writer that fills a file under another
// name, and the target changes only when the save succeeds. The tests run one save inside another,
// plant leftovers of different ages and owners, aim at things that are not regular files, and make
// the write fail.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing before the result is read matters: the text may still sit in the stream's buffer, and
  // an error on the way to the disk would otherwise come only in the destructor, where it is lost.
  return static_cast<bool>(out.flush());
}

TEST(AtomicFile, ASaveThatStartsWhileAnotherIsWritingLeavesTheOtherIntact) {
  TempDir dir;
  const std::string target = (dir.path() / "settings.xml").string();
  std::string error;
  std::string innerTemporary;
  // The inner save runs from start to end inside the outer one's writer. The target therefore
  // holds "second" for a moment, and then "first" once the outer save, the last to finish, puts
  // its file in place.
  const bool outer = replaceFile(
      target,
      [&](const std::string& path) {
        // A second player saves the same file in the middle of this save.
        std::string innerError;
        EXPECT_TRUE(replaceFile(
            target,
            [&](const std::string& inner) {
              innerTemporary = inner;
              return writeText(inner, "second");
            },
            innerError))
            << innerError;
        EXPECT_NE(innerTemporary, path) << "each save writes under a name of its own";
        EXPECT_TRUE(fs::exists(path)) << "and leaves the other's temporary file alone";
        return writeText(path, "first");
      },
      error);
  EXPECT_TRUE(outer) << error;
  EXPECT_EQ(readText(target), "first");
  EXPECT_TRUE(temporaryFilesFor(target).empty());
}

TEST(AtomicFile, OnlyStaleLeftoversOfOtherProcessesAreSwept) {
  TempDir dir;
  const std::string target = (dir.path() / "settings.xml").string();
  // The number after the file's name is a process id, as staleOurs shows by using getpid. The
  // made-up ids lie far above what Linux hands out, so they cannot match the test's own process.
  const fs::path staleOther = dir.path() / ".settings.xml.999999999-1-00.tmp";
  const fs::path freshOther = dir.path() / ".settings.xml.999999998-1-00.tmp";
  const fs::path staleOurs = dir.path() / (".settings.xml." + std::to_string(::getpid()) + "-999-00.tmp");
  const fs::path unrelated = dir.path() / ".picture.png.999999999-1-00.tmp";
  for (const fs::path& p : {staleOther, freshOther, staleOurs, unrelated}) writeBytes(p, "x");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Age is set through the last write time; freshOther is left out and keeps the time at which it
  // was just written.
  for (const fs::path& p : {staleOther, staleOurs, unrelated}) fs::last_write_time(p, longAgo);

  std::string error;
  ASSERT_TRUE(replaceFileWith(target, "new", error)) << error;
  EXPECT_FALSE(fs::exists(staleOther)) << "an hour-old leftover of another process is a crash's";
  EXPECT_TRUE(fs::exists(freshOther)) << "a fresh one may be a save in flight";
  EXPECT_TRUE(fs::exists(staleOurs)) << "our own names are never swept";
  EXPECT_TRUE(fs::exists(unrelated)) << "another file's leftovers are not this save's business";
  // The two still listed are freshOther and staleOurs; the picture's leftover exists too but
  // belongs to another target.
  EXPECT_EQ(temporaryFilesFor(target).size(), 2u);
}

TEST(AtomicFile, OnlyARegularFileIsReplaced) {
  TempDir dir;
  const fs::path pipe = dir.path() / "pipe";
  // Opening a pipe for writing blocks until a reader comes, so a save that tried the target before
  // checking its kind would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir.path() / "folder");
  for (const std::string& target : {std::string("/dev/full"), pipe.string(), (dir.path() / "folder").string()}) {
    std::string error;
    EXPECT_FALSE(replaceFileWith(target, "bytes", error)) << target;
    EXPECT_EQ(error, "'" + target + "' is not a regular file");
    EXPECT_TRUE(temporaryFilesFor(target).empty()) << target;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "still the device";
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(AtomicFile, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  TempDir dir;
  const std::string target = (dir.path() / "settings.xml").string();
  std::string error;
  ASSERT_TRUE(replaceFileWith(target, "old", error));
  {
    testing_support::FullDisk full;
    EXPECT_FALSE(replaceFileWith(target, std::string(10000, 'n'), error));
  }
  // This is the system's text for a write past the file size limit, so the cause of the failed
  // write has to reach the caller's error string.
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(readText(target), "old");
  EXPECT_TRUE(temporaryFilesFor(target).empty());
}

}  // namespace
