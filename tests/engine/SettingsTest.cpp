// The settings store: values survive a relaunch, a damaged file never stops the game (and is
// replaced by the next flush), and a failed write never damages the file that was there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/LogQuote.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Each test works on a settings file in a temporary folder of its own: it prepares or damages the
// file, opens a store on it, and checks the values read and the exact lines logged. Reading and
// fault reporting happen while a store is constructed, so a log capture has to be opened before
// the store it watches. setBool changes memory and flush writes the file, so what reached the disk
// is proved by opening a second store on the same path or by reading the raw bytes.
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
    // The scope ends the first store before the second opens, so the values below can only come
    // from the file.
    Settings settings(path);
    EXPECT_FALSE(settings.getBool("SoundOn"));
    settings.setBool("SoundOn", true);
    // Written raw, the quote and the angle brackets in this key would break the attribute that
    // holds it.
    settings.setBool("Seen <&\"> tutorial", true);
    settings.setBool("Vibrate", false);
    ASSERT_TRUE(settings.flush());
  }
  Settings again(path);
  EXPECT_TRUE(again.getBool("SoundOn"));
  EXPECT_TRUE(again.getBool("Seen <&\"> tutorial")) << "keys are escaped, not spliced into the XML";
  EXPECT_FALSE(again.getBool("Vibrate"));
  EXPECT_FALSE(again.getBool("NeverWritten"));
  EXPECT_TRUE(temporaryFilesFor(path).empty()) << "no temporary file is left behind";
}

TEST(Settings, FlippingAValueBackAndForthIsSavedEachTime) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  Settings settings(path);
  // Changes have to be judged against the last save, not against the file as first loaded. In the
  // second round false equals what the empty store began with, and skipping that write would leave
  // true on disk.
  for (bool value : {true, false, true, false}) {
    settings.setBool("SoundOn", value);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(Settings(path).getBool("SoundOn"), value);
  }
}

struct DamagedFile {
  const char* label;
  // May contain zero bytes: the binary case gives its length, 18, because a plain literal would be
  // cut at its first zero, after 8 bytes.
  std::string bytes;
};

class SettingsDamagedFile : public ::testing::TestWithParam<DamagedFile> {};

// Damage here means the file as a whole is unusable, so there is one line for the file and none
// for its entries.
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
  // Opened after the flush, so it shows only what the reread logs.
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
  // Nothing was set, yet the flush must still write. Otherwise the damaged file would stay and be
  // reported again at each start.
  EXPECT_TRUE(settings.flush());
  LogCapture quiet;
  Settings again(path);
  EXPECT_TRUE(quiet.lines().empty());
}

// Two of these are well-formed XML: one has the wrong root element, and the other is refused for
// its size alone, 200,000 spaces between correct tags.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDamagedFile,
    ::testing::Values(DamagedFile{"empty", ""}, DamagedFile{"truncated", "<settings><bool key=\"SoundOn\" value=\"tr"},
                      DamagedFile{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
                      DamagedFile{"another document", "<plist><dict/></plist>"},
                      DamagedFile{"oversized", "<settings>" + std::string(200000, ' ') + "</settings>"}),
    [](const ::testing::TestParamInfo<DamagedFile>& param) {
      // Test names cannot hold spaces, so "another document" becomes "another_document". Labels
      // must stay different from each other, since they name the tests.
      std::string name = param.param.label;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A file that is a settings document but carries faults: the good entries are used and
// each fault is named in one line.
struct FaultyEntries {
  const char* label;
  // Only the entries: the test puts the settings root element around them.
  std::string body;
  bool soundOn;                    // what "SoundOn" reads afterwards
  std::vector<std::string> lines;  // the log lines, after the file's name
};

TEST(Settings, EachFaultOfAFileIsNamedAndGoodEntriesAreKept) {
  // Entries are numbered from 1 by their place in the file, faulty ones included. A fault drops
  // only its own entry, and for a repeated key the first value wins, so true followed by false
  // reads true. Long names and values are cut to 64 letters followed by their full size in bytes,
  // which keeps a line short whatever the file holds.
  const FaultyEntries cases[] = {
      {"clean", R"(<bool key="SoundOn" value="true"/><bool key="B" value="false"/>)", true, {}},
      {"not a boolean",
       R"(<bool key="SoundOn" value="true"/><bool key="A" value="yes"/>)",
       true,
       {"entry 2 ('A'): value 'yes' is not true or false; ignored"}},
      {"another type",
       R"(<int key="SoundOn" value="1"/>)",
       false,
       {"entry 1 ('SoundOn'): <int> is not a <bool>; ignored"}},
      {"no key",
       R"(<bool value="true"/><bool key="" value="true"/>)",
       false,
       {"entry 1: has no key; ignored", "entry 2: has no key; ignored"}},
      {"no value", R"(<bool key="SoundOn"/>)", false, {"entry 1 ('SoundOn'): has no value; ignored"}},
      {"duplicate",
       R"(<bool key="SoundOn" value="true"/><bool key="SoundOn" value="false"/>)",
       true,
       {"entry 2 ('SoundOn'): the key is given again; the first one is kept"}},
      // Kept, such a key would be written back and the file would be no XML other tools read.
      {"key of no UTF-8",
       "<bool key=\"Sound\xFF\xC0On\" value=\"true\"/><bool key=\"SoundOn\" value=\"true\"/>",
       true,
       {"entry 1 ('Sound\\xFF\\xC0On'): the key is no UTF-8 text an XML file can hold; ignored"}},
      {"key with a character reference XML forbids",
       R"(<bool key="A&#1;B" value="true"/>)",
       false,
       {"entry 1 ('A\\x01B'): the key is no UTF-8 text an XML file can hold; ignored"}},
      // The line quotes what it needs to, and says how much there was.
      {"a value of 60,000 letters",
       R"(<bool key="SoundOn" value=")" + std::string(60000, 'y') + R"("/>)",
       false,
       {"entry 1 ('SoundOn'): value '" + std::string(64, 'y') + "...' (60000 bytes) is not true or false; ignored"}},
      {"an element of 60,000 letters",
       "<" + std::string(60000, 'b') + "/>",
       false,
       {"entry 1: element '" + std::string(64, 'b') + "...' (60000 bytes) is not a <bool>; ignored"}},
  };
  for (const FaultyEntries& c : cases) {
    TempDir dir;
    const std::string path = (dir.path() / Settings::kFileName).string();
    writeBytes(path, std::string("<settings>") + c.body + "</settings>");
    LogCapture log;
    Settings settings(path);
    EXPECT_EQ(settings.getBool("SoundOn"), c.soundOn) << c.label;
    std::vector<std::string> expected;
    // The path differs in each case because each has its own folder, so the prefix is built here
    // and not kept in the table.
    for (const std::string& line : c.lines) expected.push_back("settings: '" + path + "': " + line);
    // Comparing the whole list also fixes the order and the number of lines, so an extra line in
    // the clean case fails.
    EXPECT_EQ(log.lines(), expected) << c.label;
  }
}

// Whatever a file held and whatever key the game asks for, what is written back is
// well-formed XML in UTF-8 that reads back without a fault.
TEST(Settings, WhatIsWrittenStaysWellFormedXml) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  // The first key is dropped on loading while the second must live through the rewrite.
  writeBytes(path, "<settings><bool key=\"\xFF\xFE\" value=\"true\"/><bool key=\"Kept\" value=\"true\"/></settings>");
  LogCapture log;
  Settings settings(path);
  // A lead byte without its continuation, an encoded surrogate, a tab, and U+FFFF. The last is
  // correct UTF-8 but no XML character. A raw tab in an attribute is read back as a space, so it
  // would survive only as a character reference.
  for (const std::string& key :
       {std::string("\xC3\x28"), std::string("\xED\xA0\x80"), std::string("tab\there"), std::string("\xEF\xBF\xBF")}) {
    settings.setBool(key, true);
    EXPECT_FALSE(settings.getBool(key)) << "refused, not stored";
  }
  EXPECT_EQ(log.count("settings: refused key"), 4u);
  settings.setBool("SoundOn", true);
  // Valid letters beyond ASCII are accepted and written as they are: the check for "&#" below
  // would catch a numeric reference.
  settings.setBool("Caf\xC3\xA9", true);
  ASSERT_TRUE(settings.flush());

  const std::string written = readText(path);
  EXPECT_TRUE(isValidUtf8(written)) << written;
  EXPECT_EQ(written.find("&#"), std::string::npos) << written;
  LogCapture reread;
  Settings again(path);
  // The message is built only when the check fails, so the first line is not asked of an empty
  // list.
  EXPECT_TRUE(reread.lines().empty()) << reread.lines()[0];
  EXPECT_TRUE(again.getBool("SoundOn"));
  EXPECT_TRUE(again.getBool("Kept"));
  EXPECT_TRUE(again.getBool("Caf\xC3\xA9"));
}

// Unlike a damaged file, this one is still used: the extra root costs one log line and the values
// of the first root are kept.
TEST(Settings, ASecondRootElementIsNamedAndTheFirstIsRead) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  writeBytes(path, R"(<settings><bool key="SoundOn" value="true"/></settings><settings/>)");
  LogCapture log;
  EXPECT_TRUE(Settings(path).getBool("SoundOn"));
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"settings: '" + path + "': a second root element <settings> follows; ignored"});
}

TEST(Settings, AFileWithHundredsOfFaultsDoesNotFloodTheLog) {
  TempDir dir;
  const std::string path = (dir.path() / Settings::kFileName).string();
  std::string body;
  for (int i = 0; i < 300; ++i) body += "<bool key=\"k" + std::to_string(i) + "\" value=\"maybe\"/>";
  writeBytes(path, "<settings>" + body + "</settings>");
  LogCapture log;
  Settings settings(path);
  // Eight faults are named and a ninth line sums up the rest, 300 - 8 = 292. The check is fatal
  // because the next one reads the last line, which an empty list does not have.
  ASSERT_EQ(log.lines().size(), 9u);
  EXPECT_NE(log.lines().back().find("292 more faults"), std::string::npos) << log.lines().back();
}

// Unreadable as a file even for root; the pipe would block a plain open for good.
TEST(Settings, APathThatIsNoFileGivesDefaultsAndSaysWhy) {
  // Each maker puts something other than a regular file at the settings path. The fatal check in
  // the pipe's maker leaves only that lambda, not the test.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& [label, make] : cases) {
    TempDir dir;
    const std::filesystem::path path = dir.path() / Settings::kFileName;
    make(path);
    LogCapture log;
    Settings settings(path.string());
    EXPECT_FALSE(settings.getBool("SoundOn")) << label;
    EXPECT_EQ(log.lines(), std::vector<std::string>{"settings: ignoring '" + path.string() +
                                                    "' (not a regular file); using defaults"})
        << label << ": says what is wrong, not \"not found\"";
  }
}

TEST(Settings, AnUnwritableFolderKeepsValuesInMemoryWithOneLogLine) {
  TempDir dir;
  // A regular file stands where the path needs a folder, so the write fails whatever rights the
  // user running the test has.
  writeBytes(dir.path() / "file", "x");
  const std::string path = (dir.path() / "file" / Settings::kFileName).string();  // a folder that cannot exist
  LogCapture log;
  Settings settings(path);
  settings.setBool("SoundOn", true);
  EXPECT_FALSE(settings.flush());
  // Changed and changed back, so the value ends as it was at the failed flush. The second flush
  // must still fail and not report success for a value that never reached the disk.
  settings.setBool("SoundOn", false);
  settings.setBool("SoundOn", true);
  EXPECT_FALSE(settings.flush());
  EXPECT_TRUE(settings.getBool("SoundOn")) << "the game goes on with the value in memory";
  // The change stays pending after a failure, so a later flush can try again.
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
  LogCapture log;
  Settings second(path);
  second.setBool("SoundOn", false);
  {
    // In a scope of its own, so the full disk has ended before the file is read again below.
    testing_support::FullDisk full;
    EXPECT_FALSE(second.flush());
  }
  // The bytes are compared as well as the value: second holds false in memory, while the file must
  // still be the one written with true.
  EXPECT_EQ(readText(path), before);
  EXPECT_TRUE(Settings(path).getBool("SoundOn"));
  EXPECT_TRUE(temporaryFilesFor(path).empty());
  EXPECT_EQ(log.count("cannot save settings"), 1u);
}

}  // namespace
