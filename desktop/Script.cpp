#include "Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct CommandForm {
  const char* word;
  ScriptOp op;
  int numbers;    // how many numbers follow
  bool wantsFile;
};

constexpr CommandForm kOps[] = {
    {"wait", ScriptOp::Wait, 1, false},      {"tap", ScriptOp::Tap, 2, false},
    {"down", ScriptOp::Down, 2, false},      {"move", ScriptOp::Move, 2, false},
    {"up", ScriptOp::Up, 2, false},          {"drag", ScriptOp::Drag, 5, false},
    {"shot", ScriptOp::Shot, 0, true},       {"dump", ScriptOp::Dump, 0, true},
    {"background", ScriptOp::Background, 0, false}, {"foreground", ScriptOp::Foreground, 0, false},
    {"quit", ScriptOp::Quit, 0, false},
};

constexpr double kMaxSeconds = 24 * 60 * 60;

const CommandForm* findOp(const std::string& word) {
  for (const CommandForm& s : kOps) {
    if (word == s.word) return &s;
  }
  return nullptr;
}

bool toNumber(const std::string& text, double& out) {
  std::istringstream in(text);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Fills `command` from the words after the verb; returns what is wrong, or "".
std::string readArguments(const CommandForm& form, const std::vector<std::string>& words, ScriptCommand& command) {
  const std::size_t expected = static_cast<std::size_t>(form.numbers) + (form.wantsFile ? 1u : 0u);
  if (words.size() - 1 != expected) {
    return std::string("'") + form.word + "' takes " + std::to_string(expected) + " argument(s), got " +
           std::to_string(words.size() - 1);
  }
  if (form.wantsFile) {
    command.file = words[1];
    return "";
  }
  double n[5] = {};
  for (int i = 0; i < form.numbers; ++i) {
    if (!toNumber(words[static_cast<std::size_t>(i) + 1], n[i])) {
      return "'" + words[static_cast<std::size_t>(i) + 1] + "' is not a number";
    }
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

uint64_t framesFor(double seconds) { return static_cast<uint64_t>(std::llround(seconds * 60.0)); }

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse result;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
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
    }
    if (!problem.empty()) {
      result.commands.clear();
      result.error = fileName + ":" + std::to_string(number) + ": " + problem;
      return result;
    }
    result.commands.push_back(command);
  }
  return result;
}

ScriptParse loadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScriptParse result;
    result.error = path + ": cannot read the script";
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseScript(text.str(), path);
}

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
      case ScriptOp::Tap:
        // Down and up one frame apart, as the quickest real tap.
        touch(t, ScriptOp::Down, c.a, c.line);
        touch(t + 1, ScriptOp::Up, c.a, c.line);
        t += 1;
        break;
      case ScriptOp::Drag: {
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
      default: events.push_back({t, c}); break;
    }
  }
  return events;
}
