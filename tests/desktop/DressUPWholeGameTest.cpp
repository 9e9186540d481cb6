// The whole game played by script through the player, headless: the splash, the title menu,
// the spa with every stage done, a few make-up choices, then the wardrobe — a dress, hair and
// the six jewels — the download and back. Its dump and her picture show what a player would
// have; the same seed gives the same bytes every run.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TestImages.h"

namespace {

// Plays the same script twice with seed 7, each run in its own temporary folder, before the first
// test of the suite. The tests then only read what those runs left behind: one looks through the
// first run's dumps and snapshot for what she wears, what was heard and what went to the host, the
// other compares files of both runs. Each test stops at once unless both runs ended with exit code
// 0, because the files may otherwise be absent.
const std::string kScript = std::string(MAKEOVER_TEST_DATA_DIR) + "/scripts/whole-game.script";

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

nlohmann::json read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Walks the tree parent first and stores a copy of each named node. When two nodes share a name,
// the one met last replaces the earlier one, so a lookup is only telling for names that are unique
// in the scene.
void collect(const nlohmann::json& node, std::map<std::string, nlohmann::json>& byName) {
  if (node.contains("name")) byName[node["name"]] = node;
  if (node.contains("children")) {
    for (const auto& child : node["children"]) collect(child, byName);
  }
}

// Plays the script in `dir` (its dumps and shot land there, the game's files in dir/data).
bool play(const testing_support::TempDir& dir, int seed) {
  const std::string command = "cd " + dir.str() + " && " + MAKEOVER_PLAYER + " --headless --seed " +
                              std::to_string(seed) + " --assets " + MAKEOVER_ASSET_DIR + " --data-dir " + dir.str() +
                              "/data --script " + kScript + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // An exit code can be read only from a process that ended normally; a player killed by a signal,
  // or a shell that could not start, counts as not played.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DressUPWholeGame : public ::testing::Test {
 protected:
  // The runs are made once for the suite, since a whole game is long and neither test changes the
  // files. If the first run fails, the && skips the second.
  static void SetUpTestSuite() {
    first = new testing_support::TempDir;
    second = new testing_support::TempDir;
    played = play(*first, 7) && play(*second, 7);
  }
  static void TearDownTestSuite() {
    delete first;
    delete second;
  }
  static testing_support::TempDir* first;
  static testing_support::TempDir* second;
  static bool played;
};
testing_support::TempDir* DressUPWholeGame::first = nullptr;
testing_support::TempDir* DressUPWholeGame::second = nullptr;
bool DressUPWholeGame::played = false;

TEST_F(DressUPWholeGame, SheEndsDressedInEverythingChosenAndThePictureIsHandedOverOnce) {
  ASSERT_TRUE(played);
  const nlohmann::json state = read(first->path() / "whole-game-wardrobe.json");
  EXPECT_EQ(state["scene"], "DressUP");
  std::map<std::string, nlohmann::json> nodes;
  collect(state["tree"], nodes);
  // Her outfit, and the make-up chosen at the table over the launch look.
  const std::map<std::string, std::string> worn = {
      {"body", "dressup_Type2_Dress1.png"},         {"hairLayer", "dressup_hair3.png"},
      {"necklaceLayer", "dressup_necklace2.png"},   {"earringLayer", "dressup_earring4.png"},
      {"bindiLayer", "dressup_Bindi1.png"},         {"tikaLayer", "dressup_tika2.png"},
      {"noseRingLayer", "dressup_nosering1.png"},   {"latkanLayer", "dressup_latkan5.png"},
      {"lipsLayer", "Dress_Use_Lips3.png"},         {"eyeshadowLayer", "Dress_Use_eyeshadow3.png"},
      {"eyelinerLayer", "Dress_Use_eyeliner9.png"},
  };
  for (const auto& [layer, image] : worn) {
    EXPECT_EQ(nodes[layer]["image"], image) << layer;
    EXPECT_EQ(nodes[layer]["visible"], true) << layer;
  }
  EXPECT_EQ(nodes["latkanLayer"]["x"], 284) << "at salwar 1's waist";
  EXPECT_EQ(nodes["latkanLayer"]["y"], 643);
  int spaPraise = 0;
  for (const auto& request : state["audio"]) spaPraise += request["file"] == "Welldone.mp3" ? 1 : 0;
  EXPECT_GE(spaPraise, 4) << "the spa was played: every towel step praised";
  int handedOver = 0;
  for (const auto& call : state["host"]) handedOver += call["method"] == "ImageAddInJava" ? 1 : 0;
  EXPECT_EQ(handedOver, 1);

  SDL_Surface* picture = IMG_Load((first->path() / "data" / "screeshot.png").c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 640);
  EXPECT_EQ(picture->h, 1136);
  EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(picture->format->format));
  SDL_FreeSurface(picture);

  const nlohmann::json end = read(first->path() / "whole-game-end.json");
  EXPECT_EQ(end["scene"], "MakeUp") << "back leads to the make-up table";
  EXPECT_EQ(end["globals"]["Eye_Dolo_IndexMain"], 3) << "with her choices kept";
  EXPECT_EQ(end["globals"]["Lip_OnLady_IndexMain"], 3);
  EXPECT_EQ(end["globals"]["Eye_Shadow_IndexMain"], 3);
}

TEST_F(DressUPWholeGame, TheSameSeedGivesTheSameDumpsAndPicturesByteForByte) {
  ASSERT_TRUE(played);
  for (const char* file :
       {"whole-game-wardrobe.json", "whole-game-end.json", "whole-game-wardrobe.png", "data/screeshot.png"}) {
    const std::string a = bytesOf(first->path() / file);
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, bytesOf(second->path() / file)) << file;
  }
}

}  // namespace
