// The spa's player cases played by script through the player, headless, with dumps on chosen
// frames: at each one, what a player would see there (where a piece or a tool is, its image,
// whether it shows, whether it still moves) and what she has heard since a given frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

// One thing seen in a dump: a field of the named node, as the tree dump writes it.
struct Seen {
  const char* node;
  const char* field;
  // Held as JSON so that one comparison serves flags, numbers, image names and action lists. Whole
  // and fractional numbers compare by value, so 145 matches 145.0.
  nlohmann::json value;
};

// A dump the script writes: the frame it falls on, what shows then, and every sound request
// from `heardFrom` to the dump ("FRAME KIND FILE"), in order.
struct DumpCase {
  const char* file;
  uint64_t frame;
  std::vector<Seen> seen{};
  // Left unset, the case says nothing about sound. Set with an empty list, it would demand silence
  // from that frame on.
  std::optional<uint64_t> heardFrom{};
  std::vector<std::string> heard{};
};

// Action lists are compared whole, so an extra action on the node fails the check as surely as a
// missing one. This one means the node is at rest.
const nlohmann::json kNoAction = nlohmann::json::array();
const nlohmann::json kPulse = nlohmann::json::array({"RepeatForever(Sequence(ScaleTo,ScaleTo))"});
const nlohmann::json kSliding = nlohmann::json::array({"MoveTo"});
// The move sits inside a sequence here, so it can't be mistaken for the bare move of a sliding
// piece.
const nlohmann::json kFlyingHome = nlohmann::json::array({"Sequence(CallFunc,MoveTo,CallFunc,CallFunc)"});
// What picking up the shower or the steamer silences: the tools' own sounds, one by one.
const std::vector<std::string> kToolSoundsStopped = {"effect-stop shower.mp3", "effect-stop SteamSound.mp3",
                                                     "effect-stop TwizzerTick.mp3", "effect-stop PimplePop.mp3"};

// Puts the same frame before each request: 415 with the four tool stops gives four entries, the
// first being "415 effect-stop shower.mp3".
std::vector<std::string> at(uint64_t frame, const std::vector<std::string>& requests) {
  std::vector<std::string> out;
  for (const std::string& r : requests) out.push_back(std::to_string(frame) + " " + r);
  return out;
}

// Joins expected lists in the order they should be heard. The left side is taken by value, so the
// shared constants stay unchanged. An operand can't be a bare braced list, which is why some cases
// spell out the vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A string field compared in place: copying it out through the library's defaulted lookup
// trips a false null-dereference warning in optimised builds.
bool nameIs(const nlohmann::json& node, const std::string& expected) {
  // Asking a value that is not an object for its fields by reference would throw, so that case is
  // answered first.
  if (!node.is_object()) return false;
  const auto& fields = node.get_ref<const nlohmann::json::object_t&>();
  const auto it = fields.find("name");
  return it != fields.end() && it->second.is_string() && it->second.get_ref<const std::string&>() == expected;
}

// Searches depth first, the node itself before its children, and returns the first match, or null
// if there is none. The pointer leads into the tree passed in, so that tree must outlive it.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
  if (nameIs(node, name)) return &node;
  if (!node.contains("children")) return nullptr;
  for (const nlohmann::json& c : node["children"]) {
    if (const nlohmann::json* found = findNode(c, name)) return found;
  }
  return nullptr;
}

// Writes each request in the same "FRAME KIND FILE" form as the expected lists, so that a plain
// comparison of vectors covers frame, kind, file and order at once.
std::vector<std::string> heardSince(const nlohmann::json& audio, uint64_t from) {
  std::vector<std::string> out;
  for (const nlohmann::json& r : audio) {
    const auto frame = r["frame"].get<uint64_t>();
    // The starting frame itself is included: from 403, a word requested on 403 is kept.
    if (frame < from) continue;
    out.push_back(std::to_string(frame) + " " + r["kind"].get<std::string>() + " " + r["file"].get<std::string>());
  }
  return out;
}

// A test plays one script and then checks the dumps it left, in that order, since the files exist
// only after the run. Each test gets its own fixture object and with it a fresh folder, so a dump
// from another test can't be read by mistake.
class SpaScriptCases : public ::testing::Test {
 protected:
  // Plays tests/data/scripts/NAME headless in a folder of its own, where its dumps land.
  void play(const std::string& script) {
    const std::string command = "cd " + dir.str() + " && " + MAKEOVER_PLAYER + " --headless --assets " +
                                MAKEOVER_ASSET_DIR + " --data-dir " + dir.str() + "/data --script " +
                                MAKEOVER_TEST_DATA_DIR + "/scripts/" + script + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A failed assertion leaves only this function, not the test. The checks that follow still
    // run, and report a missing dump if the player died before writing it.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  }

  // Never throws for bad content: a missing file gives null and a malformed one gives a discarded
  // value. Neither is an object, which is what the caller tests for.
  nlohmann::json read(const std::string& file) const {
    std::ifstream in(dir.path() / file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }

  void check(const std::vector<DumpCase>& cases) const {
    for (const DumpCase& c : cases) {
      // Adds the dump's file name to every failure below, which would otherwise not say which case
      // it came from.
      SCOPED_TRACE(c.file);
      const nlohmann::json state = read(c.file);
      // Ends the whole check, so the cases after a missing dump are not looked at.
      ASSERT_TRUE(state.is_object()) << "no dump written";
      EXPECT_EQ(state["scene"], "Spa");
      // Everything else in a case is true of one exact frame, so a shift in the script's timing
      // shows up here first.
      EXPECT_EQ(state["time"]["frames"], c.frame) << "the dump falls on the frame the script names";
      for (const Seen& s : c.seen) {
        const nlohmann::json* node = findNode(state["tree"], s.node);
        ASSERT_NE(node, nullptr) << s.node;
        // The node is const, so this lookup can't add a field that is absent; a case may only name
        // fields that the dump writes for that node.
        EXPECT_EQ((*node)[s.field], s.value) << s.node << "." << s.field;
      }
      if (c.heardFrom) {
        EXPECT_EQ(heardSince(state["audio"], *c.heardFrom), c.heard);
      }
    }
  }

  // Holds both the dumps and the player's data folder for one test.
  testing_support::TempDir dir;
};

// The praise and the stops can fall on the same frame, as on 1147, so the lists fix their order:
// the word first, then the four stops, none of which names it. The picked-up tool's own sound
// comes one frame after its stops, on 416 and 1148, and so is not silenced by them.
TEST_F(SpaScriptCases, PickingUpTheShowerOrTheSteamerStopsTheToolSoundsButNeverThePraise) {
  play("spa-praise-kept.script");
  check({
      {.file = "praise-soap.json",
       .frame = 403,
       .seen = {{"showerThumb", "visible", true}},
       .heardFrom = 385,
       .heard = {"386 effect particle.mp3", "403 effect Awesome.mp3"}},
      // Picked up 0.2 s into the word: no request stops it, or every effect with it.
      {.file = "praise-shower.json",
       .frame = 416,
       .seen = {{"showerHead", "visible", true}, {"showerThumb", "visible", false}},
       .heardFrom = 403,
       .heard = at(403, {"effect Awesome.mp3"}) + at(415, kToolSoundsStopped) + at(416, {"effect shower.mp3"})},
      {.file = "praise-slices.json",
       .frame = 1147,
       .seen = {{"cucumberA", "x", 145}, {"cucumberB", "x", 206}, {"steamer", "image", "Spa_SteamerUse.png"}},
       .heardFrom = 1147,
       .heard = at(1147, std::vector<std::string>{"effect perfect.mp3"} + kToolSoundsStopped)},
      {.file = "praise-steamer.json",
       .frame = 1148,
       .seen = {{"steamer", "visible", true}},
       .heardFrom = 1147,
       .heard = at(1147, std::vector<std::string>{"effect perfect.mp3"} + kToolSoundsStopped) +
                at(1148, {"effect SteamSound.mp3"})},
  });
  // Earlier requests stay in the log, as those of frame 1147 do in this dump of 1148, so the
  // latest of the four dumps is the one to search.
  const nlohmann::json last = read("praise-steamer.json");
  for (const nlohmann::json& r : last["audio"]) {
    EXPECT_NE(r["kind"], "effects-stop") << "nothing in the spa silences every effect at once";
  }
}

// The dumps on 658 and 659 pin the end of a slide: still moving on one, at home with no action on
// the next. After paging, a piece must be back at its own resting size, 1.0 for pads and 1.5 for
// slices, because stopping a pulse halfway would otherwise leave it swollen. Pads and slices keep
// the same timing: from the clock sound to the praise is 294 frames both times, 957 to 1251 and
// 1610 to 1904.
TEST_F(SpaScriptCases, APieceLetGoOffItsEyeSlidesHomeAndNoPiecePulsesAfterPagingAway) {
  play("spa-eye-pieces.script");
  check({
      {.file = "pad-under-banner.json",
       .frame = 635,
       .seen = {{"eyePadA", "x", 320},
                {"eyePadA", "y", 20},
                {"eyePadA", "visible", true},
                {"eyePadA", "actions", kSliding},
                {"eyePadTargetA", "visible", false}}},
      {.file = "pad-nearly-home.json", .frame = 658, .seen = {{"eyePadA", "actions", kSliding}}},
      {.file = "pad-home.json",
       .frame = 659,
       .seen = {{"eyePadA", "x", 154}, {"eyePadA", "y", 186}, {"eyePadA", "actions", kNoAction}}},
      {.file = "pad-home-from-outside.json",
       .frame = 713,
       .seen = {{"eyePadA", "x", 154}, {"eyePadA", "y", 186}, {"eyePadA", "actions", kNoAction}}},
      {.file = "pad-on-eye.json",
       .frame = 763,
       .seen = {{"eyePadA", "visible", false},
                {"eyePadTargetA", "visible", true},
                {"eyePadTargetA", "opacity", 255},
                {"eyePadB", "actions", kPulse}}},
      {.file = "pads-after-paging.json",
       .frame = 885,
       .seen = {{"eyePadA", "visible", true},
                {"eyePadA", "scaleX", 1.0},
                {"eyePadB", "actions", kNoAction},
                {"eyePadB", "scaleX", 1.0},
                {"eyePadTargetA", "visible", false}}},
      {.file = "pads-laid.json",
       .frame = 957,
       .seen = {{"eyePadA", "visible", false}, {"eyePadB", "visible", false}},
       .heardFrom = 957,
       .heard = {"957 effect ClockSound.mp3"}},
      {.file = "pads-clock.json",
       .frame = 958,
       .seen = {{"clockFace", "visible", true}, {"clockHand", "visible", true}, {"eyes", "image", "Close_eye.png"}}},
      {.file = "pads-home.json",
       .frame = 1251,
       .seen = {{"eyePadA", "x", 154},
                {"eyePadA", "y", 186},
                {"eyePadB", "x", 202},
                {"eyePadB", "y", 192},
                {"eyePadB", "visible", true},
                {"clockFace", "visible", false}},
       .heardFrom = 1192,
       .heard = {"1192 effect particle.mp3", "1251 effect Awesome.mp3"}},
      {.file = "slice-home.json",
       .frame = 1366,
       .seen = {{"cucumberA", "x", 145}, {"cucumberA", "y", 188}, {"cucumberA", "actions", kNoAction}}},
      {.file = "slice-on-eye.json",
       .frame = 1416,
       .seen = {{"cucumberTargetA", "visible", true}, {"cucumberB", "actions", kPulse}}},
      {.file = "slices-after-paging.json",
       .frame = 1538,
       .seen = {{"cucumberA", "visible", true},
                {"cucumberA", "scaleX", 1.5},
                {"cucumberB", "actions", kNoAction},
                {"cucumberB", "scaleX", 1.5}}},
      {.file = "slices-laid.json", .frame = 1610, .heardFrom = 1610, .heard = {"1610 effect ClockSound.mp3"}},
      {.file = "slices-home.json",
       .frame = 1904,
       .seen = {{"cucumberA", "x", 145}, {"cucumberA", "y", 188}, {"cucumberB", "x", 206}, {"cucumberB", "y", 188}},
       .heardFrom = 1845,
       .heard = {"1845 effect particle.mp3", "1904 effect perfect.mp3"}},
  });
}

// The hint moves to the next pimple after the one just popped, going round past the last, and not
// to the lowest one left. Popping 2 first sends it to 3 although 0 is still there; popping 0 sends
// it to 1; popping 1 skips the missing 2 and lands on 3. Popping 5 goes round past 0, 1 and 2, all
// gone, to 3 again.
TEST_F(SpaScriptCases, TheHintGoesToTheNextPimpleStillThereAndTheTweezersRestOpen) {
  // The hint dumps are one frame apart, so the hint must have moved by the frame after each pop.
  // The tweezers' dumps are 30 frames apart and follow them from the lift to rest.
  play("spa-stage5-tools.script");
  // Pimples 0 to 5 stand at these window points.
  auto hintOn = [](int x, int y) {
    // Visibility is part of each expectation, so a hint that is hidden but in the right place
    // still fails.
    return std::vector<Seen>{{"pimpleHint", "visible", true}, {"pimpleHint", "x", x}, {"pimpleHint", "y", y}};
  };
  check({
      {.file = "hint-first.json", .frame = 606, .seen = hintOn(290, 741)},
      {.file = "hint-after-2.json",
       .frame = 607,
       .seen = hintOn(222, 420),
       .heardFrom = 606,
       .heard = {"606 effect PimplePop.mp3"}},
      {.file = "hint-after-0.json", .frame = 608, .seen = hintOn(343, 651)},
      {.file = "hint-after-1.json", .frame = 609, .seen = hintOn(222, 420)},
      {.file = "hint-after-5.json", .frame = 610, .seen = hintOn(222, 420)},
      {.file = "hint-after-3.json", .frame = 611, .seen = hintOn(393, 512)},
      {.file = "hint-after-4.json", .frame = 612, .seen = {{"pimpleHint", "visible", false}}},
      {.file = "tweezers-lifted.json", .frame = 1074, .seen = {{"tweezers", "image", "Spa_Twizzer_Thumb.png"}}},
      {.file = "tweezers-flying.json",
       .frame = 1104,
       .seen = {{"tweezers", "image", "Spa_Twizzer_Thumb.png"}, {"tweezers", "actions", kFlyingHome}}},
      {.file = "tweezers-home.json",
       .frame = 1134,
       .seen = {{"tweezers", "x", 343}, {"tweezers", "y", 180}, {"tweezers", "image", "Spa_Twizzer_Thumb.png"}},
       .heardFrom = 1134,
       .heard = {"1134 effect Excellent.mp3"}},
      {.file = "tweezers-resting.json",
       .frame = 1164,
       .seen = {{"tweezers", "image", "Spa_Twizzer_Thumb.png"}, {"tweezers", "actions", kNoAction}}},
  });
}

}  // namespace
