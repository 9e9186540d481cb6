/*
 * Turns script text into a list of checked commands, and that list into events with frame numbers.
 * loadScript reads the file within a size limit and hands the text to parseScript, which looks up
 * each line's first word in a table and lets the table row decide how the remaining words are
 * read. scheduleScript then walks the commands with a running frame counter, turning waits into
 * gaps and taps and drags into plain touches. It makes no checks of its own and relies on the
 * limits kept during parsing.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The row drives both the count check and the reading in readArguments, whose array holds five
// numbers, so numbers must not exceed 5.
struct CommandForm {
  const char* word;
  ScriptOp op;
  int numbers;  // how many numbers follow
  bool wantsFile;
  bool takesFinger = false;  // an optional finger number may follow the numbers
};

constexpr CommandForm kOps[] = {
    {.word = "wait", .op = ScriptOp::Wait, .numbers = 1, .wantsFile = false},
    {.word = "step", .op = ScriptOp::Step, .numbers = 1, .wantsFile = false},
    {.word = "tap", .op = ScriptOp::Tap, .numbers = 2, .wantsFile = false},
    {.word = "down", .op = ScriptOp::Down, .numbers = 2, .wantsFile = false, .takesFinger = true},
    {.word = "move", .op = ScriptOp::Move, .numbers = 2, .wantsFile = false, .takesFinger = true},
    {.word = "up", .op = ScriptOp::Up, .numbers = 2, .wantsFile = false, .takesFinger = true},
    {.word = "cancel", .op = ScriptOp::Cancel, .numbers = 0, .wantsFile = false, .takesFinger = true},
    {.word = "drag", .op = ScriptOp::Drag, .numbers = 5, .wantsFile = false},
    {.word = "shot", .op = ScriptOp::Shot, .numbers = 0, .wantsFile = true},
    {.word = "dump", .op = ScriptOp::Dump, .numbers = 0, .wantsFile = true},
    {.word = "background", .op = ScriptOp::Background, .numbers = 0, .wantsFile = false},
    {.word = "foreground", .op = ScriptOp::Foreground, .numbers = 0, .wantsFile = false},
    {.word = "quit", .op = ScriptOp::Quit, .numbers = 0, .wantsFile = false},
};

constexpr double kMaxSeconds = 24 * 60 * 60;
// Far beyond any window, and well inside what a float holds.
constexpr double kMaxCoordinate = 1e6;

const CommandForm* findOp(const std::string& word) {
  for (const CommandForm& s : kOps) {
    if (word == s.word) return &s;
  }
  return nullptr;
}

// Reading must use up the text: '1.5' reaches the end, while '1.5s' leaves an 's' and fails. The
// stream is tested before peek(), since peeking at an exhausted stream sets its fail bit.
bool toNumber(const std::string& text, double& out) {
  std::istringstream in(text);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

bool toFinger(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0 && out < kScriptFingers;
}

std::string countProblem(const CommandForm& form, std::size_t given) {
  const std::size_t expected = static_cast<std::size_t>(form.numbers) + (form.wantsFile ? 1u : 0u);
  const std::string takes =
      form.takesFinger ? std::to_string(expected) + " or " + std::to_string(expected + 1) : std::to_string(expected);
  return std::string("'") + form.word + "' takes " + takes + " argument(s), got " + std::to_string(given);
}

// A frame count is whole: a fraction of a frame would round, and the frame a dump lands on
// would no longer be the one written.
std::string readFrames(const std::string& word, double value, ScriptCommand& command) {
  // The range is tested before the cast, because converting a double that does not fit is
  // undefined; 2.5 fails the floor test.
  if (value < 0 || value > static_cast<double>(kMaxStepFrames) || value != std::floor(value)) {
    return "frames '" + word + "' is not a whole number from 0 to " + std::to_string(kMaxStepFrames);
  }
  command.frames = static_cast<uint64_t>(value);
  return "";
}

// Fills `command` from the words after the verb; returns what is wrong, or "".
std::string readArguments(const CommandForm& form, const std::vector<std::string>& words, ScriptCommand& command) {
  const std::size_t given = words.size() - 1;
  const std::size_t expected = static_cast<std::size_t>(form.numbers) + (form.wantsFile ? 1u : 0u);
  if (given != expected && !(form.takesFinger && given == expected + 1)) return countProblem(form, given);
  // Words are split at spaces, so a file name with a space in it was already refused by the count
  // above.
  if (form.wantsFile) {
    command.file = words[1];
    return "";
  }
  // Zeroed because 'cancel' and 'quit' read no numbers yet still reach the default case below,
  // which copies the first two into the point.
  double n[5] = {};
  for (int i = 0; i < form.numbers; ++i) {
    if (!toNumber(words[static_cast<std::size_t>(i) + 1], n[i])) {
      return "'" + words[static_cast<std::size_t>(i) + 1] + "' is not a number";
    }
  }
  if (given == expected + 1 && !toFinger(words.back(), command.finger)) {
    return "finger '" + words.back() + "' is not a whole number from 0 to " + std::to_string(kScriptFingers - 1);
  }
  if (form.op == ScriptOp::Step) return readFrames(words[1], n[0], command);
  // How many of the leading numbers are coordinates: a drag's fifth is its seconds, and a wait has
  // none.
  const int points = form.op == ScriptOp::Wait ? 0 : form.op == ScriptOp::Drag ? 4 : form.numbers;
  for (int i = 0; i < points; ++i) {
    if (std::fabs(n[i]) > kMaxCoordinate)
      return "coordinate '" + words[static_cast<std::size_t>(i) + 1] + "' is out of range";
  }
  switch (form.op) {
    case ScriptOp::Wait: command.seconds = n[0]; break;
    case ScriptOp::Drag:
      command.a = {static_cast<float>(n[0]), static_cast<float>(n[1])};
      command.b = {static_cast<float>(n[2]), static_cast<float>(n[3])};
      command.seconds = n[4];
      break;
    default: command.a = {static_cast<float>(n[0]), static_cast<float>(n[1])}; break;
  }
  if (command.seconds < 0 || command.seconds > kMaxSeconds) return "seconds must be between 0 and 86400";
  return "";
}

}  // namespace

// 0.5 s gives 30 frames and 0.008 s gives 0. The product must fit a non-negative 64-bit integer,
// which the parser's limits on seconds ensure.
uint64_t framesFor(double seconds) { return static_cast<uint64_t>(std::llround(seconds * 60.0)); }

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse result;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  uint64_t dragFrames = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    const CommandForm* form = findOp(words[0]);
    std::string problem;
    ScriptCommand command;
    command.line = number;
    if (!form) {
      problem = "unknown command '" + words[0] + "'";
    } else {
      command.op = form->op;
      problem = readArguments(*form, words, command);
      // The running sum grows only for a drag whose arguments were good. A drag of 3600 s adds
      // 216000 frames, exactly the limit, and one more frame after it is refused.
      if (problem.empty() && command.op == ScriptOp::Drag &&
          (dragFrames += framesFor(command.seconds)) > kMaxDragFrames) {
        problem = "the drags add up to more than an hour";
      }
    }
    if (!problem.empty()) {
      result.commands.clear();
      result.error = fileName;
      result.error.append(":").append(std::to_string(number)).append(": ").append(problem);
      return result;
    }
    result.commands.push_back(command);
  }
  return result;
}

ScriptParse loadScript(const std::string& path) {
  ScriptParse result;
  std::error_code ec;
  if (path.empty()) {
    result.error = "the script's file name is empty";
  } else if (std::filesystem::is_directory(path, ec)) {
    result.error = path + ": is a folder, not a script";
  }
  if (!result.error.empty()) return result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = path + ": cannot read the script";
    return result;
  }
  // Read one byte past the limit, so an endless file stops there and shows it was too long.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A file shorter than the buffer ends the read with the eof and fail bits set, which is normal,
  // so only bad() counts as an error.
  if (in.bad()) {
    result.error = path + ": cannot read the script";
  } else if (text.size() > kMaxScriptBytes) {
    result.error = path + ": longer than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB, not a script";
  }
  if (!result.error.empty()) return result;
  return parseScript(text, path);
}

// t is the frame the next command starts on and never goes back, so the events come out in frame
// order. From t = 0, a tap, 'wait 1' and a shot give down at 0, up at 1 and the shot at 61.
std::vector<TimedEvent> scheduleScript(const std::vector<ScriptCommand>& commands) {
  std::vector<TimedEvent> events;
  uint64_t t = 0;
  auto touch = [&events](uint64_t frame, ScriptOp op, engine::Vec2 p, int line) {
    ScriptCommand c;
    c.op = op;
    c.a = p;
    c.line = line;
    events.push_back({frame, c});
  };
  for (const ScriptCommand& c : commands) {
    switch (c.op) {
      case ScriptOp::Wait: t += framesFor(c.seconds); break;
      case ScriptOp::Step: t += c.frames; break;
      case ScriptOp::Tap:
        // Down and up one frame apart, as the quickest real tap.
        touch(t, ScriptOp::Down, c.a, c.line);
        touch(t + 1, ScriptOp::Up, c.a, c.line);
        t += 1;
        break;
      case ScriptOp::Drag: {
        // At least one frame, or the division below would be by zero. A drag from 0,0 to 60,30 in
        // 0.05 s takes 3 frames: from t = 0 it moves to 20,10, then 40,20, then 60,30 on frames 1
        // to 3, with the lift also on frame 3.
        const uint64_t n = framesFor(c.seconds) > 0 ? framesFor(c.seconds) : 1;
        touch(t, ScriptOp::Down, c.a, c.line);
        for (uint64_t i = 1; i <= n; ++i) {
          const float f = static_cast<float>(i) / static_cast<float>(n);
          touch(t + i, ScriptOp::Move, {c.a.x + (c.b.x - c.a.x) * f, c.a.y + (c.b.y - c.a.y) * f}, c.line);
        }
        touch(t + n, ScriptOp::Up, c.b, c.line);
        t += n;
        break;
      }
      // Kept whole, with its finger or file, and takes no time: such commands in a row without a
      // wait share a frame.
      default: events.push_back({t, c}); break;
    }
  }
  return events;
}
