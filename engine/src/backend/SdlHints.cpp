#include "backend/SdlHints.h"

#include <SDL.h>

#include <mutex>

namespace engine {

void setSdlHintsOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // A finger and the mouse are told apart by the event pump itself: no synthetic copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  });
}

}  // namespace engine
