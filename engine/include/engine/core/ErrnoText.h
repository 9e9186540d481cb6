// ErrnoText: the system's words for an errno value, safe to ask from any thread (the picture
// worker and the main thread both report file errors; strerror shares one buffer).
#pragma once

#include <string>

namespace engine {

std::string errnoText(int code);

}  // namespace engine
