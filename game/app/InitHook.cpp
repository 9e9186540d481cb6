#include "app/InitHook.h"

#include <memory>

#include "app/GameApp.h"
#include "engine/core/Log.h"

namespace {
std::unique_ptr<GameApp>& appOwnerSlot() {
  static std::unique_ptr<GameApp> slot;
  return slot;
}
}  // namespace

void makeoverInitHook(void* /*jniEnvironment*/) {
  engine::logDebug("main", "native side started; creating the game");
  // The new app registers itself as it is built; the old one goes only after it is replaced,
  // so the engine always has an application to talk to.
  std::unique_ptr<GameApp> previous = std::exchange(appOwnerSlot(), std::make_unique<GameApp>());
  previous.reset();
}

GameApp* currentGameApp() { return appOwnerSlot().get(); }

void releaseGameApp() { appOwnerSlot().reset(); }
