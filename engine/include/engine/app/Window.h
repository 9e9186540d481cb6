// Window: where frames go. The SDL window draws on screen, the off-screen window draws into
// memory (headless), the null window draws nothing and only counts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

struct WindowRequest {
  std::string title;
  int width = 640;
  int height = 1136;
  SurfaceAttributes attributes;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual RenderDevice& device() = 0;
  // The size the picture is built for, in pixels (the drawable size on HiDPI screens).
  virtual Size sizeInPixels() const = 0;
  // Called before each frame is drawn: a window whose drawable someone else sizes catches up
  // with it here, so the frame is drawn for the new size.
  virtual void prepareFrame() {}
  virtual void present() = 0;
  // View point (window pixels, top left) to picture pixels, through any letterbox bars.
  virtual Vec2 viewToPicture(Vec2 view) const { return view; }
};

using WindowFactory = std::function<std::unique_ptr<Window>(const WindowRequest&)>;

// Window kinds the engine provides. They return null (with one log line) when they fail.
std::unique_ptr<Window> createNullWindow(const WindowRequest& request);
std::unique_ptr<Window> createOffscreenWindow(const WindowRequest& request);
std::unique_ptr<Window> createScreenWindow(const WindowRequest& request);
// A screen window whose drawable the host sizes (a web page's canvas): the picture keeps the
// asked size, scaled and letterboxed into the drawable.
std::unique_ptr<Window> createCanvasWindow(const WindowRequest& request);

}  // namespace engine
