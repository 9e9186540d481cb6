// The player's script: every mistake is reported with its line before anything runs, and
// commands turn into touches on the right frames.
#include <gtest/gtest.h>

#include "Options.h"
#include "Script.h"

namespace {

// Feeds literal script texts, file paths and option lists to the parser, the script loader and the
// option reader, and compares what comes back with fixed answers. Parser, loader and option reader
// hand back a result that carries an error text beside the payload, so the tests look at the error
// before they trust the rest. One test goes a step further and passes parsed commands on to the
// scheduler, which gives them frame numbers. No stage or window is needed, and the tests share no
// state.
struct BadLine {
  // A whole script, not one line: the newlines in it decide which line number the error must name.
  const char* text;
  const char* error;
};

TEST(Script, BadLinesNameTheFileLineAndProblem) {
  // Several rows sit just past a limit. 5184001 frames is one more than 86400 seconds at 60 frames
  // a second. The two drags are judged by their sum, 3000 + 600.1 = 3600.1 seconds, so the error
  // names the second line, where the hour is passed. NaN gets a row of its own because comparisons
  // with it are false, so a plain range check could let it through.
  const BadLine cases[] = {
      {"wait 1\nfly 2 3\n", "s.txt:2: unknown command 'fly'"},
      {"tap 10\n", "s.txt:1: 'tap' takes 2 argument(s), got 1"},
      {"# fine\n\ntap 10 x\n", "s.txt:3: 'x' is not a number"},
      {"wait -1\n", "s.txt:1: seconds must be between 0 and 86400"},
      {"wait nan\n", "s.txt:1: 'nan' is not a number"},
      {"drag 1 2 3 4\n", "s.txt:1: 'drag' takes 5 argument(s), got 4"},
      {"shot\n", "s.txt:1: 'shot' takes 1 argument(s), got 0"},
      {"quit now\n", "s.txt:1: 'quit' takes 0 argument(s), got 1"},
      {"down 1\n", "s.txt:1: 'down' takes 2 or 3 argument(s), got 1"},
      {"up 1 2 3 4\n", "s.txt:1: 'up' takes 2 or 3 argument(s), got 4"},
      {"move 1 2 10\n", "s.txt:1: finger '10' is not a whole number from 0 to 9"},
      {"down 1 2 -1\n", "s.txt:1: finger '-1' is not a whole number from 0 to 9"},
      {"up 1 2 1.5\n", "s.txt:1: finger '1.5' is not a whole number from 0 to 9"},
      {"cancel 0 1\n", "s.txt:1: 'cancel' takes 0 or 1 argument(s), got 2"},
      {"cancel x\n", "s.txt:1: finger 'x' is not a whole number from 0 to 9"},
      {"tap 1 2 1\n", "s.txt:1: 'tap' takes 2 argument(s), got 3"},
      {"tap 1e39 2\n", "s.txt:1: coordinate '1e39' is out of range"},
      {"drag 0 0 1 -2000000 1\n", "s.txt:1: coordinate '-2000000' is out of range"},
      {"drag 0 0 1 1 3000\ndrag 0 0 1 1 600.1\n", "s.txt:2: the drags add up to more than an hour"},
      {"step\n", "s.txt:1: 'step' takes 1 argument(s), got 0"},
      {"step 1.5\n", "s.txt:1: frames '1.5' is not a whole number from 0 to 5184000"},
      {"step -1\n", "s.txt:1: frames '-1' is not a whole number from 0 to 5184000"},
      {"step 5184001\n", "s.txt:1: frames '5184001' is not a whole number from 0 to 5184000"},
  };
  for (const BadLine& c : cases) {
    // The second argument only labels the messages; the script itself comes from the text.
    const ScriptParse parsed = parseScript(c.text, "s.txt");
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_TRUE(parsed.commands.empty()) << "nothing of a bad script runs";
  }
}

TEST(Script, CommentsAndBlankLinesAreSkipped) {
  const ScriptParse parsed = parseScript("# a session\n\n  wait 0.5  # half a second\nquit\n", "s");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  // Asserted, not just expected, because the checks below index into the list.
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].op, ScriptOp::Wait);
  EXPECT_EQ(parsed.commands[0].line, 3);
  EXPECT_EQ(parsed.commands[1].op, ScriptOp::Quit);
}

TEST(Script, TouchCommandsTakeAnOptionalFinger) {
  struct Case {
    const char* line;
    ScriptOp op;
    int finger;
    // A cancel names no place, so its rows expect the point to stay at 0,0.
    engine::Vec2 point;
  };
  // Rows without a finger expect finger 0. The one that passes 0 outright must give the same, and
  // 9 is the highest finger allowed.
  const Case cases[] = {
      {"down 1 2", ScriptOp::Down, 0, {1, 2}},   {"down 1 2 3", ScriptOp::Down, 3, {1, 2}},
      {"move 5 6 9", ScriptOp::Move, 9, {5, 6}}, {"up 7 8 0", ScriptOp::Up, 0, {7, 8}},
      {"cancel", ScriptOp::Cancel, 0, {0, 0}},   {"cancel 2", ScriptOp::Cancel, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    const ScriptParse parsed = parseScript(c.line, "s");
    ASSERT_EQ(parsed.error, "") << c.line;
    ASSERT_EQ(parsed.commands.size(), 1u);
    EXPECT_EQ(parsed.commands[0].op, c.op) << c.line;
    EXPECT_EQ(parsed.commands[0].finger, c.finger) << c.line;
    EXPECT_EQ(parsed.commands[0].a, c.point) << c.line;
  }
}

// The device in the third row never reaches an end of file, so the loader has to stop at its size
// limit by itself; reading to the end first would hang the test. The paths assume a Unix-like
// system.
TEST(Script, AFileThatIsNoScriptIsRefusedBeforeAnythingRuns) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "the script's file name is empty"},
      {"/tmp", "/tmp: is a folder, not a script"},
      {"/dev/zero", "/dev/zero: longer than 4 MiB, not a script"},
      {"/no/such/script", "/no/such/script: cannot read the script"},
  };
  for (const auto& [path, error] : cases) {
    const ScriptParse loaded = loadScript(path);
    EXPECT_EQ(loaded.error, error) << path;
    EXPECT_TRUE(loaded.commands.empty());
  }
}

// The wait takes 60 frames, so the tap goes down on 60 and lifts on 61. The drag starts on that
// same frame and lasts 0.05 s, three frames, with moves on 62, 63 and 64 and the lift on 64. A
// dump takes no time, so the first falls on 64 and the second on 71, after the step of 7.
TEST(Script, ScheduleTurnsCommandsIntoTimedTouches) {
  const ScriptParse parsed =
      parseScript("wait 1\ntap 5 6\ndrag 0 0 30 0 0.05\ndump d.json\nstep 7\ndump e.json\n", "s");
  ASSERT_TRUE(parsed.error.empty());
  const std::vector<TimedEvent> events = scheduleScript(parsed.commands);
  std::vector<std::pair<uint64_t, ScriptOp>> got;
  for (const TimedEvent& e : events) got.emplace_back(e.frame, e.command.op);
  const std::vector<std::pair<uint64_t, ScriptOp>> want = {
      {60, ScriptOp::Down}, {61, ScriptOp::Up}, {61, ScriptOp::Down}, {62, ScriptOp::Move}, {63, ScriptOp::Move},
      {64, ScriptOp::Move}, {64, ScriptOp::Up}, {64, ScriptOp::Dump}, {71, ScriptOp::Dump}};
  // Order within a frame is compared too: the tap must lift before the drag goes down on frame 61,
  // and the last move must come before the lift on 64.
  EXPECT_EQ(got, want);
  // Event 4 is the second of the drag's three moves, so it stands at two thirds of 30.
  EXPECT_EQ(events[4].command.a, (engine::Vec2{20, 0})) << "moves follow a straight line";
}

TEST(Options, BadUsageIsExplained) {
  // A missing value and an empty one are separate mistakes with separate messages. Window sizes
  // fail for a missing height, a zero side and a side that is too large.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--window", "640"}, "bad window size '640' (expected WxH, e.g. 640x1136)"},
      {{"--window", "0x100"}, "bad window size '0x100' (expected WxH, e.g. 640x1136)"},
      {{"--window", "99999x100"}, "bad window size '99999x100' (expected WxH, e.g. 640x1136)"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--seed", "-3"}, "bad seed '-3' (expected a whole number)"},
      {{"--fast"}, "unknown option '--fast'"},
      {{"--script", ""}, "option --script needs a value, got ''"},
      {{"--assets", ""}, "option --assets needs a value, got ''"},
      {{"--data-dir", ""}, "option --data-dir needs a value, got ''"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parseOptions(args).error, error);
}

// The headless switch stands between options that take values, which shows that it does not
// swallow the word after it.
TEST(Options, GoodOptionsAreTaken) {
  const OptionsResult r = parseOptions({"--window", "768x1024", "--headless", "--frames", "120", "--seed", "7",
                                        "--assets", "a", "--data-dir", "d", "--script", "s"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.width, 768);
  EXPECT_EQ(r.options.height, 1024);
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120u);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.assetDir, "a");
  EXPECT_EQ(r.options.dataDir, "d");
  EXPECT_EQ(r.options.scriptFile, "s");
}

}  // namespace
