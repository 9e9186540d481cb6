// The whole spa played by script through the player, headless: every stage's every step done,
// every praise heard in order, and what is left on her face at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

// Runs the player as a separate process in a temporary folder, then judges the session only by the
// two JSON dumps it leaves there. The run must exit cleanly before a dump is read. The first dump
// gives the ordered sound requests and the node tree, which is flattened into a map by name so
// that the checks can ask for a node without knowing its parents; the second shows which scene
// followed.
void collect(const nlohmann::json& node, std::map<std::string, nlohmann::json>& byName, int& drops) {
  if (node.contains("name")) {
    const std::string name = node["name"];
    if (name == "waterDrop") ++drops;
    // A repeated name overwrites the earlier entry, so the map keeps the last node visited. That
    // is why the drops, which share one name, are counted separately.
    byName[name] = node;
  }
  if (node.contains("children")) {
    for (const auto& child : node["children"]) collect(child, byName, drops);
  }
}

// A missing or malformed file makes the parser throw, which fails the test at that point.
nlohmann::json read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

TEST(SpaPlaythrough, EveryStepOfEveryStageIsPraisedInOrderAndLeavesHerFaceClean) {
  testing_support::TempDir dir;
  // The player starts inside the temporary folder because the dumps are looked for there. If the
  // change of folder fails, the player is not started at all.
  const std::string command = "cd " + dir.str() + " && " + MAKEOVER_PLAYER + " --headless --assets " +
                              MAKEOVER_ASSET_DIR + " --data-dir " + dir.str() + "/data --script " +
                              MAKEOVER_TEST_DATA_DIR + "/scripts/spa_playthrough.script >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // The call returns a wait status, not an exit code, so it has to be unpacked before it is
  // compared with 0.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  const nlohmann::json state = read(dir.path() / "spa-playthrough.json");
  EXPECT_EQ(state["scene"], "Spa");
  const std::set<std::string> praises = {"Awesome.mp3", "Wow.mp3",       "Welldone.mp3",   "Superb.mp3",   "Great.mp3",
                                         "perfect.mp3", "Excellent.mp3", "thatsGreat.mp3", "fantastic.mp3"};
  std::vector<std::string> heard;
  for (const auto& request : state["audio"]) {
    // The log also holds other sounds; keeping just these file names makes the comparison one of
    // praise order alone.
    if (praises.count(request["file"])) heard.push_back(request["file"]);
  }
  const std::vector<std::string> expected = {
      "Awesome.mp3", "Wow.mp3",       "Welldone.mp3",    // soap, shower, towel
      "Superb.mp3",  "Wow.mp3",       "Welldone.mp3",    // mask 2
      "Great.mp3",   "Wow.mp3",       "Welldone.mp3",    // mask 1
      "perfect.mp3", "Wow.mp3",       "Welldone.mp3",    // mask 3
      "Awesome.mp3", "Excellent.mp3", "thatsGreat.mp3",  // pads, tweezers, remover
      "perfect.mp3", "Awesome.mp3",   "fantastic.mp3",   // slices, steamer, towel
  };
  EXPECT_EQ(heard, expected);

  std::map<std::string, nlohmann::json> nodes;
  int drops = 0;
  collect(state["tree"], nodes, drops);
  for (int i = 0; i < 4; ++i) {
    // Looking up a name that is not in the map yields a null value, which differs from false, so a
    // missing node fails here instead of passing as hidden.
    EXPECT_EQ(nodes["dirtLayers[" + std::to_string(i) + "]"]["visible"], false) << "every dirt layer washed off";
  }
  for (int i = 0; i < 10; ++i) {
    if (i == 4) continue;  // shown again below the screen once the plucking is done
    EXPECT_EQ(nodes["browHairs[" + std::to_string(i) + "]"]["visible"], false) << i;
  }
  // Starts at 1 because pimple 0 is visible again by now and is checked by its scale instead.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(nodes["pimples[" + std::to_string(i) + "]"]["visible"], false) << i;
  EXPECT_EQ(nodes["pimples[0]"]["scaleX"], 0.0) << "back, but shrunk to nothing";
  EXPECT_EQ(nodes["faceMask"]["visible"], false);
  EXPECT_EQ(nodes["soapFoam"]["visible"], false);
  EXPECT_EQ(drops, 3) << "the towel dried the drops of pimples 2 to 5";
  EXPECT_EQ(nodes["cucumberA"]["visible"], true) << "back on the tray";

  EXPECT_EQ(read(dir.path() / "spa-left.json")["scene"], "MakeUp");
}

}  // namespace
