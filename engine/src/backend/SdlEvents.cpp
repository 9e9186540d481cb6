// SDL events → touches and lifecycle. The mouse is finger 0; screen fingers get ids from 1.
// SDL's synthetic events (mouse made from touch, touch made from mouse) are dropped, so one
// press never arrives twice.
#include <SDL.h>

#include <map>

#include "engine/app/ScreenLoop.h"
#include "engine/app/Stage.h"
#include "engine/app/StepBudget.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;

// SDL finger ids → our touch ids. A finger whose lift never comes (the system took the touch
// away on a focus loss or a trip to the background) is forgotten with the rest once no touch
// is down, so the map never outgrows the fingers on the glass.
class FingerSlots {
 public:
  int begin(SDL_FingerID finger) {
    if (auto it = slots_.find(finger); it != slots_.end()) return it->second;
    return slots_[finger] = lowestFreeId();
  }
  int find(SDL_FingerID finger) const {
    const auto it = slots_.find(finger);
    return it == slots_.end() ? -1 : it->second;
  }
  int end(SDL_FingerID finger) {
    const int id = find(finger);
    slots_.erase(finger);
    return id;
  }
  void clear() { slots_.clear(); }
  std::size_t size() const { return slots_.size(); }

 private:
  bool inUse(int id) const {
    for (const auto& [finger, used] : slots_) {
      if (used == id) return true;
    }
    return false;
  }
  int lowestFreeId() const {
    int id = kMouseTouchId + 1;
    while (inUse(id)) ++id;
    return id;
  }

  std::map<SDL_FingerID, int> slots_;
};

FingerSlots& fingerSlots() {
  static FingerSlots slots;
  return slots;
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& e, const Stage& stage) {
  const Size size = stage.windowSizeInPixels();
  return {e.x * size.width, e.y * size.height};
}

void leave(Stage& stage) {
  stage.enterBackground();  // ends every press still down
  fingerSlots().clear();
}

void handleWindowEvent(const SDL_WindowEvent& e, Stage& stage) {
  switch (e.event) {
    // A browser tab that is hidden, or a phone screen turned off under it, reports the window
    // hidden: nobody sees or hears the game then either.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: leave(stage); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage.enterForeground(); break;
    default: break;
  }
}

void handleMouse(const SDL_Event& e, Stage& stage) {
  auto& touch = stage.touch();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        touch.began(kMouseTouchId, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        touch.ended(kMouseTouchId, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        touch.moved(kMouseTouchId, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    default: break;
  }
}

void handleFinger(const SDL_TouchFingerEvent& e, Uint32 type, Stage& stage) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  auto& touch = stage.touch();
  FingerSlots& slots = fingerSlots();
  const Vec2 p = fingerPoint(e, stage);
  if (type == SDL_FINGERDOWN) {
    if (touch.activeCount() == 0) slots.clear();  // whatever is left lost its lift
    touch.began(slots.begin(e.fingerId), p);
  } else if (type == SDL_FINGERMOTION) {
    if (const int id = slots.find(e.fingerId); id >= 0) touch.moved(id, p);
  } else if (const int id = slots.end(e.fingerId); id >= 0) {
    touch.ended(id, p);
  }
}

}  // namespace

std::size_t trackedFingerCount() { return fingerSlots().size(); }

bool pumpPlatformEvents(Stage& stage) {
  SDL_Event e;
  bool keepGoing = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepGoing = false; break;
      case SDL_APP_WILLENTERBACKGROUND: leave(stage); break;
      case SDL_APP_DIDENTERFOREGROUND: stage.enterForeground(); break;
      case SDL_WINDOWEVENT: handleWindowEvent(e.window, stage); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: handleMouse(e, stage); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: handleFinger(e.tfinger, e.type, stage); break;
      default: break;
    }
  }
  return keepGoing;
}

int runScreenLoop(Stage& stage, const LoopHooks& hooks) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  StepBudget budget;
  while (pumpPlatformEvents(stage)) {
    if (hooks.shouldQuit && hooks.shouldQuit()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The wall clock only decides how many whole steps are due, never how long a step is.
    const double interval = stage.frameInterval() > 0 ? stage.frameInterval() : FrameClock::kStep;
    const int due = budget.take(static_cast<double>(now - last) / static_cast<double>(frequency), interval);
    last = now;
    for (int i = 0; i < due; ++i) {
      if (hooks.beforeStep) hooks.beforeStep();
      stage.step();
    }
    // Nobody sees a window in the background: no drawing, and a longer nap between polls.
    if (stage.inBackground()) {
      SDL_Delay(10);
      continue;
    }
    stage.render();
    SDL_Delay(1);
  }
  return 0;
}

void shutdownPlatform() { SDL_Quit(); }

}  // namespace engine
