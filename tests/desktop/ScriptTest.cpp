// The player's script: every mistake is reported with its line before anything runs, and
// commands turn into touches on the right frames.
#include <gtest/gtest.h>

#include "Options.h"
#include "Script.h"

namespace {

struct BadLine {
  const char* text;
  const char* error;
};

TEST(Script, BadLinesNameTheFileLineAndProblem) {
  const BadLine cases[] = {
      {"wait 1\nfly 2 3\n", "s.txt:2: unknown command 'fly'"},
      {"tap 10\n", "s.txt:1: 'tap' takes 2 argument(s), got 1"},
      {"# fine\n\ntap 10 x\n", "s.txt:3: 'x' is not a number"},
      {"wait -1\n", "s.txt:1: seconds must be between 0 and 86400"},
      {"wait nan\n", "s.txt:1: 'nan' is not a number"},
      {"drag 1 2 3 4\n", "s.txt:1: 'drag' takes 5 argument(s), got 4"},
      {"shot\n", "s.txt:1: 'shot' takes 1 argument(s), got 0"},
      {"quit now\n", "s.txt:1: 'quit' takes 0 argument(s), got 1"},
  };
  for (const BadLine& c : cases) {
    const ScriptParse parsed = parseScript(c.text, "s.txt");
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_TRUE(parsed.commands.empty()) << "nothing of a bad script runs";
  }
}

TEST(Script, CommentsAndBlankLinesAreSkipped) {
  const ScriptParse parsed = parseScript("# a session\n\n  wait 0.5  # half a second\nquit\n", "s");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].op, ScriptOp::Wait);
  EXPECT_EQ(parsed.commands[0].line, 3);
  EXPECT_EQ(parsed.commands[1].op, ScriptOp::Quit);
}

TEST(Script, ScheduleTurnsCommandsIntoTimedTouches) {
  const ScriptParse parsed = parseScript("wait 1\ntap 5 6\ndrag 0 0 30 0 0.05\ndump d.json\n", "s");
  ASSERT_TRUE(parsed.error.empty());
  const std::vector<TimedEvent> events = scheduleScript(parsed.commands);
  std::vector<std::pair<uint64_t, ScriptOp>> got;
  for (const TimedEvent& e : events) got.emplace_back(e.frame, e.command.op);
  const std::vector<std::pair<uint64_t, ScriptOp>> want = {
      {60, ScriptOp::Down}, {61, ScriptOp::Up},   {61, ScriptOp::Down}, {62, ScriptOp::Move},
      {63, ScriptOp::Move}, {64, ScriptOp::Move}, {64, ScriptOp::Up},   {64, ScriptOp::Dump}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(events[4].command.a, (engine::Vec2{20, 0})) << "moves follow a straight line";
}

TEST(Options, BadUsageIsExplained) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--window", "640"}, "bad window size '640' (expected WxH, e.g. 640x1136)"},
      {{"--window", "0x100"}, "bad window size '0x100' (expected WxH, e.g. 640x1136)"},
      {{"--window", "99999x100"}, "bad window size '99999x100' (expected WxH, e.g. 640x1136)"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--seed", "-3"}, "bad seed '-3' (expected a whole number)"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parseOptions(args).error, error);
}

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
