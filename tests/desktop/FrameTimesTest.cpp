// --frame-times through the real player: one well-formed CSV row per frame, headless and in a
// window, so the benchmark's figures can be trusted to count every frame once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

struct Row {
  long frame = 0;
  std::string scene;
  double step = 0, draw = 0, present = 0, total = 0, rss = 0, ahead = 0;
};

struct Csv {
  std::string header;
  std::vector<Row> rows;
  std::vector<std::string> malformed;
};

Csv readCsv(const std::string& path) {
  Csv csv;
  std::ifstream in(path);
  std::getline(in, csv.header);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string f; std::getline(cells, f, ',');) fields.push_back(f);
    if (fields.size() != 8) {
      csv.malformed.push_back(line);
      continue;
    }
    Row r;
    r.frame = std::stol(fields[0]);
    r.scene = fields[1];
    r.step = std::stod(fields[2]);
    r.draw = std::stod(fields[3]);
    r.present = std::stod(fields[4]);
    r.total = std::stod(fields[5]);
    r.rss = std::stod(fields[6]);
    r.ahead = std::stod(fields[7]);
    csv.rows.push_back(r);
  }
  return csv;
}

int runPlayer(const std::string& args, const std::string& environment = "") {
  const std::string command = environment + " " + std::string(MAKEOVER_PLAYER) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FrameTimes : public ::testing::Test {
 protected:
  std::string common() const { return "--assets " MAKEOVER_ASSET_DIR " --data-dir " + dir.str(); }
  std::string csvPath() const { return (dir.path() / "frames.csv").string(); }
  std::string write(const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path) << text;
    return path.string();
  }
  static void expectWellFormed(const Csv& csv) {
    EXPECT_EQ(csv.header, "frame,scene,step_ms,draw_ms,present_ms,total_ms,rss_mb,ahead_mb");
    EXPECT_TRUE(csv.malformed.empty()) << csv.malformed.front();
    for (const Row& r : csv.rows) {
      EXPECT_GE(r.step, 0.0);
      EXPECT_GE(r.draw, 0.0);
      EXPECT_GE(r.present, 0.0);
      // Each part is rounded to a microsecond on its own.
      EXPECT_NEAR(r.total, r.step + r.draw + r.present, 0.0025) << "frame " << r.frame;
      EXPECT_GT(r.rss, 0.0);
      EXPECT_GE(r.ahead, 0.0);
      EXPECT_LT(r.ahead, r.rss);
    }
  }
  testing_support::TempDir dir;
};

// Headless every step is a row: 400 steps are rows 1 to 400, and the screen column follows
// the game from the splash to the title menu (at 4.5 s).
TEST_F(FrameTimes, HeadlessWritesOneRowPerStepNamingTheScreenShown) {
  ASSERT_EQ(runPlayer("--headless " + common() + " --frames 400 --frame-times " + csvPath()), 0);
  const Csv csv = readCsv(csvPath());
  expectWellFormed(csv);
  ASSERT_EQ(csv.rows.size(), 400u);
  for (std::size_t i = 0; i < csv.rows.size(); ++i) ASSERT_EQ(csv.rows[i].frame, static_cast<long>(i + 1));
  EXPECT_EQ(csv.rows.front().scene, "LoadingScreen");
  EXPECT_EQ(csv.rows.back().scene, "MainMenu");
  for (const Row& r : csv.rows) EXPECT_EQ(r.draw + r.present, 0.0) << "headless frames are not drawn";
}

// In a window (SDL's dummy video driver stands in for a display) a row is a drawn frame: the
// game frames they show never go back, and a script that quits at 1 s has shown about 60.
TEST_F(FrameTimes, AWindowWithAScriptWritesADrawnFrameARow) {
  const std::string script = write("s.txt", "wait 1\nquit\n");
  ASSERT_EQ(runPlayer(common() + " --script " + script + " --frame-times " + csvPath(), "env SDL_VIDEODRIVER=dummy"),
            0);
  const Csv csv = readCsv(csvPath());
  expectWellFormed(csv);
  ASSERT_FALSE(csv.rows.empty());
  for (std::size_t i = 1; i < csv.rows.size(); ++i) EXPECT_GE(csv.rows[i].frame, csv.rows[i - 1].frame);
  // The quit is read before the 61st step, which still runs.
  EXPECT_GE(csv.rows.back().frame, 60);
  EXPECT_LE(csv.rows.back().frame, 61);
  for (const Row& r : csv.rows) EXPECT_EQ(r.scene, "LoadingScreen");
}

// A file that cannot be written is said before anything plays; a missing name is bad usage.
TEST_F(FrameTimes, AnUnwritableFileIsARuntimeFailureAndNoFileIsBadUsage) {
  EXPECT_EQ(runPlayer("--headless " + common() + " --frames 5 --frame-times " + dir.str() + "/no/such/folder.csv"), 1);
  EXPECT_EQ(runPlayer("--headless " + common() + " --frames 5 --frame-times"), 2);
}

}  // namespace
