// The player as tools use it: a scripted headless session whose dump and screenshot show
// what a player would have seen and heard.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "support/TestImages.h"

namespace {

// Starts the player as a child process through the shell and judges it from outside: by exit code,
// printed text, JSON dumps and PNG files. A test writes a small script into its temporary folder,
// runs the player on it to the end, and then opens the files it left. runPlayer throws the output
// away and gives the exit code alone, while runPlayerShowing also captures what was printed. The
// last two tests drive tables of command lines through runPlayerShowing and compare code and
// message.
int runPlayer(const std::string& args, const std::string& environment = "") {
  const std::string command = environment + " " + std::string(MAKEOVER_PLAYER) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not the exit code: an exit with 2 arrives as 512 on Linux and
  // has to be unpacked. A shell ended by a signal becomes -1, which matches no code expected here.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PlayerOutcome {
  // Stays -1 when the pipe cannot be opened, so a run that did not start cannot pass for a
  // success.
  int code = -1;
  std::string output;  // stdout and stderr
};

// `shell` runs first in the same shell, e.g. "ulimit -f 0".
PlayerOutcome runPlayerShowing(const std::string& args, const std::string& environment = "",
                               const std::string& shell = ":") {
  // The inner command sits in single quotes, which is why the full-disk case writes its empty trap
  // with double quotes. The default ":" is a command that does nothing, there so that "; exec" has
  // something to follow. exec puts the player in the shell's place, with the limits and ignored
  // signals that `shell` has set.
  const std::string command =
      "sh -c '" + shell + "; exec " + environment + " " + std::string(MAKEOVER_PLAYER) + " " + args + " 2>&1'";
  PlayerOutcome run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads until the player closes its end. Stopping earlier could leave it blocked on a full pipe
  // or ended by a broken one. The count n is passed on because fread adds no terminating zero.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  // Waits for the child to end, so files it wrote are complete when the caller opens them.
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// GoogleTest builds a new fixture for each test, so tests share no folder, but several runs inside
// one test share `dir` and what earlier runs left in it.
class PlayerRun : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the player is started on it.
    std::ofstream(path) << text;
    return path.string();
  }
  // Contains --headless, so a test that needs a window has to spell out its own arguments.
  // MAKEOVER_ASSET_DIR must be a string literal, as it is joined to its neighbours at compile
  // time.
  std::string common() const { return "--headless --assets " MAKEOVER_ASSET_DIR " --data-dir " + dir.str(); }
  testing_support::TempDir dir;
};

TEST_F(PlayerRun, AScriptedSessionReachesTheSpaAndDumpsWhatHappened) {
  const std::string dump = (dir.path() / "state.json").string();
  // The splash gives way to the menu at 4.5 s; the extra 0.1 s lets the menu be there before the
  // tap on it.
  const std::string script = write("s.txt",
                                   "wait 4.5\n"
                                   "wait 0.1\n"
                                   "tap 491 396   # play\n"
                                   "wait 1\n"
                                   "dump " +
                                       dump + "\n");
  // Fatal on failure, since without a dump the parse below would throw instead of reporting the
  // exit code.
  ASSERT_EQ(runPlayer(common() + " --script " + script), 0);
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["scene"], "Spa");
  // The waits add up to 5.6 s, which is 336 steps at 60 a second; the expected count is one more.
  EXPECT_EQ(state["time"]["frames"], 337);
  EXPECT_EQ(state["settings"]["SoundOn"], true);
  EXPECT_EQ(state["globals"]["Lip_OnLady_IndexMain"], 8);
  // Must be an ASSERT: indexing a const JSON array past its end is undefined, and entries 1 and 4
  // are read next.
  ASSERT_EQ(state["host"].size(), 5u) << "the splash's, the menu's and the spa's three";
  EXPECT_EQ(state["host"][4]["method"], "ImagePermission");
  EXPECT_EQ(state["host"][1]["method"], "BannerHide");
  // 4.5 s at 60 steps a second is step 270, the moment the menu takes over.
  EXPECT_EQ(state["host"][1]["frame"], 270);
  bool chimed = false;
  for (const auto& r : state["audio"]) chimed = chimed || r["file"] == "shine_sound_1.mp3";
  EXPECT_TRUE(chimed);
  EXPECT_EQ(state["tree"]["class"], "Scene");
  EXPECT_EQ(state["banner"], "footer") << "the spa shows the footer banner";
}

TEST_F(PlayerRun, AShotSavesTheWindowsPixels) {
  const std::string shot = (dir.path() / "menu.png").string();
  const std::string script = write("s.txt", "wait 6\nshot " + shot + "\n");
  // Half of 640 x 1136 each way, so a shot taken at the design size instead of the window's would
  // fail the checks below.
  ASSERT_EQ(runPlayer(common() + " --window 320x568 --script " + script), 0);
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 320);
  EXPECT_EQ(image->h, 568);
  SDL_FreeSurface(image);
}

TEST_F(PlayerRun, TheSameSeedRepeatsASessionToThePixel) {
  // Returns a value, so it has to use EXPECT: a failing ASSERT expands to a bare return, which
  // does not compile here. The name goes into both the shot and its script, so the second run does
  // not overwrite the first one's files.
  auto shotWithSeed = [&](const std::string& name, int seed) {
    const std::string shot = (dir.path() / name).string();
    // The tap's x of 491 lies beyond the 320-pixel window: script points are in 640 x 1136 design
    // units, whatever the window size.
    const std::string script = write(name + ".txt", "wait 4.6\ntap 491 396\nwait 0.3\nshot " + shot + "\n");
    EXPECT_EQ(runPlayer(common() + " --window 320x568 --seed " + std::to_string(seed) + " --script " + script), 0);
    return testing_support::readBytes(shot);
  };
  const std::string first = shotWithSeed("a.png", 5);
  // Two empty results would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole PNG files.
  EXPECT_TRUE(first == shotWithSeed("b.png", 5)) << "the burst over the play button is drawn the same way";
}

TEST_F(PlayerRun, TheGameHoldsStillInTheBackgroundWhileTheScriptWaits) {
  const std::string away = (dir.path() / "away.json").string();
  const std::string back = (dir.path() / "back.json").string();
  const std::string script =
      write("s.txt", "wait 1\nbackground\nwait 6\ndump " + away + "\nforeground\nwait 3.6\ndump " + back + "\n");
  ASSERT_EQ(runPlayer(common() + " --script " + script), 0);
  std::ifstream awayIn(away);
  const nlohmann::json awayState = nlohmann::json::parse(awayIn);
  EXPECT_EQ(awayState["scene"], "LoadingScreen") << "the splash waits while the app is away";
  EXPECT_EQ(awayState["time"]["frames"], 60);
  std::ifstream backIn(back);
  EXPECT_EQ(nlohmann::json::parse(backIn)["scene"], "MainMenu") << "and hands over 4.5 s of shown time later";
}

// Headless, the game's own snapshot has pixels too, and the desktop keeps each one.
TEST_F(PlayerRun, APictureSavedInTheWardrobeIsKeptInThePicturesFolder) {
  const std::string dump = (dir.path() / "state.json").string();
  const std::string script = write("s.txt",
                                   "wait 4.6\ntap 491 396     # play\n"
                                   "wait 1.5\ntap 585 1075    # the spa's next\n"
                                   "wait 1.5\ntap 585 1075    # the make-up's next\n"
                                   "wait 1.5\ntap 55 955      # download\n"
                                   "wait 1\ndump " +
                                       dump + "\n");
  const PlayerOutcome run = runPlayerShowing(common() + " --script " + script);
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  ASSERT_EQ(state["scene"], "DressUP");
  EXPECT_EQ(state["banner"], "header");
  EXPECT_EQ(state["host"].back()["method"], "ImageAddInJava");
  // The folder is new for this test, so the picture is expected under number 1.
  const std::filesystem::path kept = dir.path() / "pictures" / "picture-1.png";
  EXPECT_NE(run.output.find("picture kept as " + kept.string()), std::string::npos) << run.output;
  SDL_Surface* image = IMG_Load(kept.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 640);
  EXPECT_EQ(image->h, 1136);
  SDL_FreeSurface(image);
  // The kept picture has to be an exact copy of the game's own file in the data folder, not a
  // second encoding of it.
  EXPECT_EQ(testing_support::readBytes(kept), testing_support::readBytes(dir.path() / "screeshot.png"));
}

// A player who downloads and quits at once still finds her picture: the pending write and its
// hand-over to the host finish before the game is let go. In a window the frame loop never
// waits for the file, so that is where it was lost (the dummy video driver stands in for a
// display).
TEST_F(PlayerRun, APictureAskedForAsThePlayerQuitsIsStillHandedOver) {
  // No wait stands between the download tap and quit; adding one would give the write time to
  // finish and the test would no longer cover this case.
  const std::string script = write("s.txt",
                                   "wait 4.6\ntap 491 396     # play\n"
                                   "wait 1.5\ntap 585 1075    # the spa's next\n"
                                   "wait 1.5\ntap 585 1075    # the make-up's next\n"
                                   "wait 1.5\ntap 55 955      # download\nquit\n");
  const std::string windowed = "--assets " MAKEOVER_ASSET_DIR " --data-dir " + dir.str();
  const PlayerOutcome run = runPlayerShowing(windowed + " --script " + script, "env SDL_VIDEODRIVER=dummy");
  ASSERT_EQ(run.code, 0) << run.output;
  const std::filesystem::path kept = dir.path() / "pictures" / "picture-1.png";
  EXPECT_NE(run.output.find("host: ImageAddInJava"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("picture kept as " + kept.string()), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(kept));
}

struct ExitCase {
  const char* label;
  std::string args;
  int code;
  const char* says = "";  // a line the player must print
  std::string environment = "";
  std::string shell = ":";
};

TEST_F(PlayerRun, ExitCodesMeanSomething) {
  // Left open at the end so that a case can extend the same env command, with a variable to set or
  // one more -u. With no driver named and no display the player must refuse to run, although the
  // dummy driver is accepted when asked for by name.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";
  // A regular file standing where a folder is needed makes paths below it impossible for root too,
  // which a permission bit would not.
  const std::string aFile = write("a-file", "x");
  const std::string shotTo = write("shoot.txt", "wait 0.1\nshot " + (dir.path() / "a-file" / "p.png").string() + "\n");
  const std::string shotToDevice = write("device.txt", "wait 0.1\nshot /dev/full\n");
  // Run under "ulimit -f 0", where writing to a regular file fails with "File too large". The
  // signal XFSZ has to be ignored first, or it would end the player before it could report the
  // error. Messages still get through, as the limit does not apply to pipes.
  const std::string shotOnFullDisk = write("full.txt", "wait 0.1\nshot " + (dir.path() / "p.png").string() + "\n");
  // Two levels are missing, so the player has to create the parent as well.
  const std::filesystem::path fresh = dir.path() / "new" / "data";
  // Code 2 stands for a command line or script that is refused, code 1 for a run that could not be
  // set up or could not save its picture.
  const ExitCase cases[] = {
      {"help", "--help", 0, "cancel [FINGER]"},
      {"unknown option", "--no-such-option", 2, "unknown option"},
      {"bad script line", common() + " --script " + write("bad.txt", "wait 1\ntapp 1 2\n"), 2, "bad.txt:2:"},
      {"missing script", common() + " --script " + (dir.path() / "missing.txt").string(), 2, "cannot read"},
      {"script is a folder", common() + " --script " + dir.str(), 2, "is a folder"},
      {"script has no name", common() + " --script ''", 2, "needs a value"},
      {"endless script", common() + " --script /dev/zero", 2, "not a script"},
      {"assets folder missing", "--headless --assets " + (dir.path() / "nope").string(), 2, "does not exist"},
      {"assets is a file", "--headless --assets " + aFile, 2, "is not a folder"},
      {"data folder made", "--headless --frames 5 --assets " MAKEOVER_ASSET_DIR " --data-dir " + fresh.string(), 0},
      {"data folder cannot be made", "--headless --frames 5 --assets " MAKEOVER_ASSET_DIR " --data-dir " + aFile + "/d",
       1, "cannot create the data folder"},
      {"a plain headless run", common() + " --frames 10", 0},
      {"no display server", "--frames 10 --assets " MAKEOVER_ASSET_DIR " --data-dir " + dir.str(), 1, "no display",
       noDisplay + " SDL_VIDEODRIVER=x11"},
      {"only SDL's invisible window", "--frames 10 --assets " MAKEOVER_ASSET_DIR " --data-dir " + dir.str(), 1,
       "no display", noDisplay + " -u SDL_VIDEODRIVER"},
      {"shot into a folder that cannot exist", common() + " --script " + shotTo, 1, "picture not saved"},
      {"shot onto a device", common() + " --script " + shotToDevice, 1, "is not a regular file"},
      {"shot on a full disk", common() + " --script " + shotOnFullDisk, 1, "File too large", "",
       "ulimit -f 0; trap \"\" XFSZ"},
  };
  for (const ExitCase& c : cases) {
    const PlayerOutcome run = runPlayerShowing(c.args, c.environment, c.shell);
    EXPECT_EQ(run.code, c.code) << c.label << "\n" << run.output;
    // Searches for a part of the output, not a whole line. An empty `says` is found at position 0,
    // so cases without a message pass this check.
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.label << " should say '" << c.says << "'\n"
                                                          << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
  // The refused shot must leave the device as it was, neither removed nor replaced by a picture.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "p.png")) << "no half picture is left on a full disk";
}

// A folder on the way that cannot be entered: the start-up's look at the folders fails for
// want of permission (and used to throw out of main). Root enters any folder, so as root the
// player runs as the unprivileged "nobody".
TEST_F(PlayerRun, AFolderThatCannotBeEnteredIsExitOneWithALineSayingSo) {
  const std::filesystem::path locked = dir.path() / "locked";
  std::filesystem::create_directories(locked / "assets");
  // Both subfolders have to be made before the permissions change, since an ordinary owner could
  // not create them afterwards.
  std::filesystem::create_directories(locked / "data");
  std::string asUser;
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "root, and no setpriv to drop it";
    asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    // Root owns the folder and others get nothing, which is enough to shut out user 65534. In the
    // other branch the player runs as the owner, so the owner's own bits have to go too.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  } else {
    std::filesystem::permissions(locked, std::filesystem::perms::none);
  }
  // The data folder's cases need an asset folder the player can reach, wherever the checkout
  // lives (a private temporary folder is closed to "nobody"): an empty one in the shared /tmp.
  const std::filesystem::path open =
      std::filesystem::temp_directory_path() / ("makeover-open-assets-" + std::to_string(::getpid()));
  // The process id in the name keeps test runs going on at the same time from sharing, and
  // removing, one folder.
  std::filesystem::create_directories(open);
  // Set explicitly because a strict umask, such as 077, would otherwise leave the new folder
  // closed to "nobody".
  std::filesystem::permissions(open, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
  const std::string assets = " --assets " + open.string();
  const ExitCase cases[] = {
      {"--data-dir", "--headless --frames 5" + assets + " --data-dir " + (locked / "data").string(), 1, "--data-dir '"},
      {"a new --data-dir", "--headless --frames 5" + assets + " --data-dir " + (locked / "new" / "data").string(), 1,
       "--data-dir '"},
      {"--assets", "--headless --frames 5 --assets " + (locked / "assets").string() + " --data-dir /tmp", 1,
       "--assets '"},
  };
  for (const ExitCase& c : cases) {
    // The setpriv prefix travels in the environment slot, directly after exec; for an ordinary
    // user it is empty and the player runs as is.
    const PlayerOutcome run = runPlayerShowing(c.args, asUser);
    EXPECT_EQ(run.code, c.code) << c.label << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.label << "\n" << run.output;
    EXPECT_NE(run.output.find("cannot be reached: Permission denied"), std::string::npos) << c.label << "\n"
                                                                                          << run.output;
    // Behind a locked folder the player cannot tell whether the path exists, so it must not claim
    // that it is missing.
    EXPECT_EQ(run.output.find("does not exist"), std::string::npos) << c.label << "\n" << run.output;
  }
  // Lies outside `dir`, so it is removed here. The loop above uses EXPECT only, so a failed check
  // does not skip this line.
  std::filesystem::remove_all(open);
}

}  // namespace
