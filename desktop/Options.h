// Options: the player's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PlayerOptions {
  int width = 640;
  int height = 1136;
  bool headless = false;
  std::string scriptFile;
  std::string assetDir;  // empty: "assets" beside the executable
  std::string dataDir;   // empty: the platform's per-user folder
  uint64_t seed = 1;
  std::optional<uint64_t> frames;
  std::string frameTimesFile;  // empty: no frame times are written
  bool showHelp = false;
  bool showVersion = false;
};

struct OptionsResult {
  PlayerOptions options;
  std::string error;  // non-empty: bad usage
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();
