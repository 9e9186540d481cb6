// With no sound card, the sound library's own error page stays off the player's terminal;
// the game's one line about playing silently is all a player sees.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "QuietSoundLibrary.h"
#include "support/TestImages.h"

namespace {

using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);

// What opening a device that does not exist prints on stderr.
std::string stderrOfOpeningNoDevice(PcmOpen open) {
  testing_support::TempDir dir;
  const std::string file = (dir.path() / "stderr").string();
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(into, 2);
  void* pcm = nullptr;
  const int result = open(&pcm, "makeover_no_such_device", 0, 0);
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(into);
  ::close(saved);
  EXPECT_LT(result, 0) << "the device does not exist";
  return testing_support::readBytes(file);
}

TEST(QuietSoundLibrary, TheLibrarysErrorsLeaveTheTerminal) {
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) GTEST_SKIP() << "no libasound on this machine";
  auto open = reinterpret_cast<PcmOpen>(::dlsym(library, "snd_pcm_open"));
  ASSERT_NE(open, nullptr);
  ASSERT_NE(stderrOfOpeningNoDevice(open).find("ALSA lib"), std::string::npos) << "the noise this is about";
  quietSoundLibraryNoise();
  EXPECT_EQ(stderrOfOpeningNoDevice(open), "");
}

}  // namespace
