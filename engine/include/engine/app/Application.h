// Application: what the game gives the engine. Constructing one registers it as the running
// application; the engine then asks for surface attributes, calls finishLaunching once, and
// reports background / foreground changes.
#pragma once

#include "engine/app/Window.h"

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* instance();

  virtual SurfaceAttributes contextAttributes() { return {}; }
  virtual bool finishLaunching() = 0;
  virtual void enterBackground() {}
  virtual void enterForeground() {}
};

}  // namespace engine
