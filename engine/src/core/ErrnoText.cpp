#include "engine/core/ErrnoText.h"

#include <cstring>

namespace engine {
namespace {
// strerror_r comes in two shapes: GNU's returns the text (maybe not in the buffer), POSIX's
// fills the buffer and returns 0. Overloads take whichever the C library declares.
[[maybe_unused]] const char* textOf(const char* gnuText, const char* /*buffer*/) { return gnuText; }
[[maybe_unused]] const char* textOf(int posixResult, const char* buffer) {
  return posixResult == 0 ? buffer : "unknown error";
}
}  // namespace

std::string errnoText(int code) {
  char buffer[256] = {};
  return textOf(strerror_r(code, buffer, sizeof buffer), buffer);
}

}  // namespace engine
