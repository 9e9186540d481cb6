// SDL events → touches and lifecycle. The mouse is finger 0; screen fingers get ids from 1.
// SDL's synthetic events (mouse made from touch, touch made from mouse) are dropped, so one
// press never arrives twice.
#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/app/ScreenLoop.h"
#include "engine/app/Stage.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;

int fingerSlot(SDL_FingerID finger, bool create) {
  static std::map<SDL_FingerID, int> slots;
  static int next = 1;
  if (auto it = slots.find(finger); it != slots.end()) {
    const int id = it->second;
    if (!create) slots.erase(it);
    return id;
  }
  if (!create) return -1;
  slots[finger] = next;
  return next++;
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& e, const Stage& stage) {
  const Size size = stage.windowSizeInPixels();
  return {e.x * size.width, e.y * size.height};
}

void handleWindowEvent(const SDL_WindowEvent& e, Stage& stage) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: stage.enterBackground(); break;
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
  const Vec2 p = fingerPoint(e, stage);
  if (type == SDL_FINGERDOWN) {
    touch.began(fingerSlot(e.fingerId, true), p);
  } else if (type == SDL_FINGERMOTION) {
    const int id = fingerSlot(e.fingerId, true);
    touch.moved(id, p);
  } else {
    const int id = fingerSlot(e.fingerId, false);
    if (id >= 0) touch.ended(id, p);
  }
}

}  // namespace

bool pumpPlatformEvents(Stage& stage) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_Event e;
  bool keepGoing = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepGoing = false; break;
      case SDL_APP_WILLENTERBACKGROUND: stage.enterBackground(); break;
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
  double owed = 0.0;
  while (pumpPlatformEvents(stage)) {
    if (hooks.shouldQuit && hooks.shouldQuit()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The wall clock only decides how many whole steps are due, never how long a step is.
    owed = std::min(owed + static_cast<double>(now - last) / static_cast<double>(frequency), 0.25);
    last = now;
    const double interval = stage.frameInterval() > 0 ? stage.frameInterval() : FrameClock::kStep;
    while (owed >= interval) {
      owed -= interval;
      if (hooks.beforeStep) hooks.beforeStep();
      stage.step();
    }
    stage.render();
    SDL_Delay(1);
  }
  return 0;
}

void shutdownPlatform() { SDL_Quit(); }

}  // namespace engine
