// makeover: the desktop player. See --help.
#include <cstdio>
#include <string>
#include <vector>

#include "Folders.h"
#include "Options.h"
#include "Player.h"
#include "Script.h"

// Checks run from cheapest to most lasting: arguments, then script, then folders. A bad script
// therefore exits with 2 before prepareFolders can create anything on disk.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const OptionsResult parsed = parseOptions(args);
  // Tested before help and version, so "--help --bogus" is still reported as bad usage.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "makeover: %s\n\n%s", parsed.error.c_str(), usageText().c_str());
    return 2;
  }
  // A copy, because prepareFolders writes the default paths into it and runPlayer needs them
  // filled in.
  PlayerOptions options = parsed.options;
  if (options.showHelp) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("makeover %s\n", MAKEOVER_VERSION);
    return 0;
  }
  std::vector<ScriptCommand> script;
  if (!options.scriptFile.empty()) {
    ScriptParse loaded = loadScript(options.scriptFile);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "makeover: %s\n", loaded.error.c_str());
      return 2;
    }
    script = std::move(loaded.commands);
  }
  if (const FolderCheck folders = prepareFolders(options); folders.exitCode != 0) {
    std::fprintf(stderr, "makeover: %s\n", folders.error.c_str());
    return folders.exitCode;
  }
  return runPlayer(options, script);
}
