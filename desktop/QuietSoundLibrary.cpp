#include "QuietSoundLibrary.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace {

// libasound's error hook; the library is opened at run time, as SDL opens it, so the game
// needs neither its headers nor a link to it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// printf-style by contract with the library.
__attribute__((format(printf, 5, 6))) void toDebugLog(const char* /*file*/, int /*line*/, const char* function,
                                                      int /*err*/, const char* fmt, ...) {
  if (engine::logLevel() > engine::LogLevel::Debug) return;
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  engine::logDebug("alsa", std::string(function ? function : "?") + ": " + text);
}

}  // namespace

void quietSoundLibraryNoise() {
  // Kept open for good: the handler must stay in place for as long as SDL uses the library.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(toDebugLog);
}
