// A whole make-up session played through the desktop player, headless: every category and
// every item chosen once by taps at window points, as a player's finger would, and the dump
// checked for what she wears, what was heard and where the station stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestImages.h"

namespace {

// A string field, or empty when it is absent or not a string. Compared in place: copying the
// string out through the library's defaulted lookup trips a false null-dereference warning in
// optimised builds.
bool fieldIs(const nlohmann::json& node, const char* key, const std::string& expected) {
  if (!node.is_object()) return false;
  const auto& fields = node.get_ref<const nlohmann::json::object_t&>();
  const auto it = fields.find(key);
  return it != fields.end() && it->second.is_string() && it->second.get_ref<const std::string&>() == expected;
}

const nlohmann::json* child(const nlohmann::json& node, const std::string& name) {
  if (fieldIs(node, "name", name)) return &node;
  if (!node.contains("children")) return nullptr;
  for (const nlohmann::json& c : node["children"]) {
    if (const nlohmann::json* found = child(c, name)) return found;
  }
  return nullptr;
}

std::size_t heard(const nlohmann::json& audio, const std::string& file) {
  return static_cast<std::size_t>(
      std::count_if(audio.begin(), audio.end(), [&](const nlohmann::json& r) { return fieldIs(r, "file", file); }));
}

TEST(MakeUpSession, EveryItemOnceThroughThePlayerEndsWearingTheTenthOfEach) {
  testing_support::TempDir dir;
  const std::string script = MAKEOVER_TEST_DATA_DIR "/scripts/makeup-session.script";
  const std::string command = "cd " + dir.str() +
                              " && " MAKEOVER_PLAYER " --headless --assets " MAKEOVER_ASSET_DIR " --data-dir " +
                              dir.str() + " --script " + script + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir.path() / "makeup-session.json");
  ASSERT_TRUE(in) << "no dump written";
  const nlohmann::json state = nlohmann::json::parse(in);

  ASSERT_EQ(state["scene"], "MakeUp");
  for (const auto& [global, value] : state["globals"].items()) EXPECT_EQ(value, 10) << global;
  const std::pair<const char*, const char*> worn[] = {
      {"eyeballLayer", "Mackup_Use_eyeball10.png"},   {"eyelashLayer", "Mackup_Use_eyelash10.png"},
      {"lipsLayer", "Mackup_Use_Lips10.png"},         {"eyeshadowLayer", "Mackup_Use_eyeshadow10.png"},
      {"eyelinerLayer", "Mackup_Use_eyeliner10.png"}, {"eyebrowLayer", "Mackup_Use_eyebrow10.png"},
      {"blushLayer", "Mackup_Use_blush10.png"},
  };
  for (const auto& [layer, image] : worn) {
    const nlohmann::json* node = child(state["tree"], layer);
    ASSERT_NE(node, nullptr) << layer;
    EXPECT_EQ((*node)["image"], image) << layer;
  }

  const nlohmann::json& layer = state["tree"]["children"][0];
  ASSERT_EQ(layer["class"], "MakeUp");
  EXPECT_EQ(layer["station"]["categoryPage"], 3);
  EXPECT_EQ(layer["station"]["currentCategory"], 7);
  EXPECT_EQ(layer["station"]["thumbPage"], 2);
  EXPECT_EQ(layer["station"]["selectedSlot"], 10);
  EXPECT_EQ(layer["station"]["menuOpen"], 0);

  const nlohmann::json& audio = state["audio"];
  EXPECT_EQ(heard(audio, "test10.mp3"), 70u) << "every tap taken";
  EXPECT_EQ(heard(audio, "particle.mp3"), 70u);
  EXPECT_EQ(heard(audio, "Exellent.mp3"), 1u) << "blush 1";
  EXPECT_EQ(heard(audio, "thatsGreat.mp3"), 2u) << "eyelash 8, eyeliner 3";
  EXPECT_EQ(heard(audio, "correct.mp3"), 2u) << "eyelash 4, eyeliner 9";

  const nlohmann::json& host = state["host"];
  ASSERT_GE(host.size(), 3u);
  EXPECT_EQ(host[host.size() - 3]["method"], "BannerHide");
  EXPECT_EQ(host[host.size() - 2]["method"], "BannerShow_Footer");
  EXPECT_EQ(host[host.size() - 1]["method"], "IntertialCall");
}

}  // namespace
