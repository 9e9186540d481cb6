// The settings store: values survive a relaunch, a damaged file never stops the game (and is
// replaced by the next flush), and a failed write never damages the file that was there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(Settings, ValuesSurviveARelaunchAndUnwrittenKeysReadFalse) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  {
    Settings settings(path);
    EXPECT_FALSE(settings.getBool("SoundOn"));
    settings.setBool("SoundOn", true);
    settings.setBool("Seen <&\"> tutorial", true);
    settings.setBool("Vibrate", false);
    ASSERT_TRUE(settings.flush());
  }
  Settings again(path);
  EXPECT_TRUE(again.getBool("SoundOn"));
  EXPECT_TRUE(again.getBool("Seen <&\"> tutorial")) << "keys are escaped, not spliced into the XML";
  EXPECT_FALSE(again.getBool("Vibrate"));
  EXPECT_FALSE(again.getBool("NeverWritten"));
  EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(path))) << "no temporary file is left behind";
}

TEST(Settings, FlippingAValueBackAndForthIsSavedEachTime) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  Settings settings(path);
  for (bool value : {true, false, true, false}) {
    settings.setBool("SoundOn", value);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(Settings(path).getBool("SoundOn"), value);
  }
}

struct DamagedFile {
  const char* label;
  std::string bytes;
};

class SettingsDamagedFile : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(SettingsDamagedFile, GivesDefaultsWithOneLogLineAndIsReplacedByTheNextFlush) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  writeBytes(path, GetParam().bytes);
  LogCapture log;
  Settings settings(path);
  EXPECT_FALSE(settings.getBool("SoundOn"));
  EXPECT_EQ(log.lines().size(), 1u) << GetParam().label;

  settings.setBool("SoundOn", true);
  ASSERT_TRUE(settings.flush());
  LogCapture quiet;
  EXPECT_TRUE(Settings(path).getBool("SoundOn"));
  EXPECT_TRUE(quiet.lines().empty()) << "the replaced file reads cleanly";
}

TEST(Settings, DamagedFileIsReplacedEvenWithNothingChanged) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  writeBytes(path, "<settings><bool key=");
  LogCapture log;
  Settings settings(path);
  EXPECT_TRUE(settings.flush());
  LogCapture quiet;
  Settings again(path);
  EXPECT_TRUE(quiet.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDamagedFile,
    ::testing::Values(DamagedFile{"empty", ""}, DamagedFile{"truncated", "<settings><bool key=\"SoundOn\" value=\"tr"},
                      DamagedFile{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
                      DamagedFile{"another document", "<plist><dict/></plist>"},
                      DamagedFile{"oversized", "<settings>" + std::string(200000, ' ') + "</settings>"}),
    [](const ::testing::TestParamInfo<DamagedFile>& param) {
      std::string name = param.param.label;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(Settings, BadEntriesAreSkippedAndGoodOnesKept) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  writeBytes(path,
             "<settings><bool key=\"SoundOn\" value=\"true\"/><bool key=\"A\" value=\"yes\"/>"
             "<bool value=\"true\"/><int key=\"B\" value=\"1\"/></settings>");
  Settings settings(path);
  EXPECT_TRUE(settings.getBool("SoundOn"));
  EXPECT_FALSE(settings.getBool("A"));
  EXPECT_FALSE(settings.getBool("B"));
}

TEST(Settings, AnUnreadablePathGivesDefaults) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / Settings::kFileName;
  std::filesystem::create_directory(path);  // unreadable as a file, even for root
  LogCapture log;
  Settings settings(path.string());
  EXPECT_FALSE(settings.getBool("SoundOn"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Settings, AnUnwritableFolderKeepsValuesInMemoryWithOneLogLine) {
  TempDir dir;
  writeBytes(dir.path() / "file", "x");
  const std::string path = (dir.path() / "file" / Settings::kFileName).string();  // a folder that cannot exist
  LogCapture log;
  Settings settings(path);
  settings.setBool("SoundOn", true);
  EXPECT_FALSE(settings.flush());
  settings.setBool("SoundOn", false);
  settings.setBool("SoundOn", true);
  EXPECT_FALSE(settings.flush());
  EXPECT_TRUE(settings.getBool("SoundOn")) << "the game goes on with the value in memory";
  EXPECT_TRUE(settings.hasUnsavedChanges());
  EXPECT_EQ(log.count("cannot save settings"), 1u) << "repeated failures are not repeated in the log";
}

TEST(Settings, AFailedFlushLeavesTheOldFileIntact) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  {
    Settings first(path);
    first.setBool("SoundOn", true);
    ASSERT_TRUE(first.flush());
  }
  const std::string before = readText(path);
  // Something in the way of the temporary file: the write fails before the rename.
  std::filesystem::create_directory(temporaryPathFor(path));
  std::filesystem::create_directory(std::filesystem::path(temporaryPathFor(path)) / "busy");
  LogCapture log;
  Settings second(path);
  second.setBool("SoundOn", false);
  EXPECT_FALSE(second.flush());
  EXPECT_EQ(readText(path), before);
  EXPECT_TRUE(Settings(path).getBool("SoundOn"));
}

}  // namespace
