/*
 * Frees the calling thread's SDL thread-local storage, leaving other threads' alone.
 */
#include "backend/SdlThreadState.h"

#include <SDL.h>

namespace engine {

void releaseSdlThreadState() { SDL_TLSCleanup(); }

}  // namespace engine
