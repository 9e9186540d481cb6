// The three window kinds: null (no device), off-screen (software renderer into memory) and
// screen (an SDL window with a hardware renderer, letterboxed when resized).
#include <SDL.h>

#include <algorithm>

#include "backend/NullRenderDevice.h"
#include "backend/SdlRenderDevice.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Size sizeOf(int w, int h) { return {static_cast<float>(w), static_cast<float>(h)}; }

// Holds its device by value, so its size is whatever that device reports and there is nothing of
// SDL to release.
class NullWindow : public Window {
 public:
  explicit NullWindow(Size size) : device_(size) {}
  RenderDevice& device() override { return device_; }
  Size sizeInPixels() const override { return device_.outputSize(); }
  void present() override {}

 private:
  NullRenderDevice device_;
};

// Owns the surface that the device's software renderer draws into, so the surface has to outlive
// the device.
class OffscreenWindow : public Window {
 public:
  OffscreenWindow(SDL_Surface* surface, std::unique_ptr<SdlRenderDevice> device)
      : surface_(surface), device_(std::move(device)) {}
  ~OffscreenWindow() override {
    // Members are destroyed only after this body has run, so the device is reset by hand: its
    // destructor destroys the renderer, which must go while the surface it targets still exists.
    device_.reset();
    SDL_FreeSurface(surface_);
  }
  RenderDevice& device() override { return *device_; }
  Size sizeInPixels() const override { return device_->outputSize(); }
  void present() override { SDL_RenderPresent(device_->renderer()); }

 private:
  SDL_Surface* surface_;
  std::unique_ptr<SdlRenderDevice> device_;
};

class ScreenWindow : public Window {
 public:
  ScreenWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device)
      : window_(window), device_(std::move(device)) {}
  ~ScreenWindow() override {
    // Undoes createScreenWindow() in reverse: renderer, window, then the video subsystem that was
    // initialised there.
    device_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  RenderDevice& device() override { return *device_; }
  Size sizeInPixels() const override { return device_->outputSize(); }
  void present() override { SDL_RenderPresent(device_->renderer()); }

 private:
  SDL_Window* window_;
  std::unique_ptr<SdlRenderDevice> device_;
};

// SDL reads these GL attributes when it creates a window, so they must be set before
// SDL_CreateWindow().
void applySurfaceAttributes(const SurfaceAttributes& a) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  // Zero samples turns multisampling off altogether; a positive count needs both the buffer and
  // the sample number.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples);
}

// Shrinks (w, h) keeping its shape until it fits the display's usable area.
void fitToDisplay(int& w, int& h) {
  SDL_Rect usable;
  // Asks about the first display only. When its bounds are unknown or empty, the requested size
  // stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The cap of 1.0 means a window is never enlarged. For 1000x2000 on a usable 1920x1000 the
  // ratios are 1.92 and 0.5, so the window becomes 500x1000.
  const double fit = std::min({1.0, static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h});
  // Truncation could bring a very thin side down to 0, so each side keeps at least one pixel.
  w = std::max(1, static_cast<int>(w * fit));
  h = std::max(1, static_cast<int>(h * fit));
}

// With no display SDL may settle on a driver that shows nothing; a window nobody can see is
// no window, unless that driver was asked for by name.
bool isInvisibleFallback(const char* driver) {
  if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint also reflects the SDL_VIDEODRIVER environment variable, so a headless run that names
  // the dummy driver there still gets its window.
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

std::unique_ptr<Window> createNullWindow(const WindowRequest& request) {
  return std::make_unique<NullWindow>(sizeOf(request.width, request.height));
}

std::unique_ptr<Window> createOffscreenWindow(const WindowRequest& request) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, request.width, request.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("window", std::string("cannot create an off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    logError("window", std::string("cannot create the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // The device owns the renderer from here on, while the surface passes to the window below.
  auto device = std::make_unique<SdlRenderDevice>(renderer, sizeOf(request.width, request.height),
                                                  TextureDecoding::WhenFirstDrawn);
  return std::make_unique<OffscreenWindow>(surface, std::move(device));
}

std::unique_ptr<Window> createScreenWindow(const WindowRequest& request) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("window", std::string("no display available (") + SDL_GetError() + ")");
    return nullptr;
  }
  // The driver is known only once the video subsystem is up, so this check follows the init and
  // has to undo it on refusal.
  if (const char* driver = SDL_GetCurrentVideoDriver(); isInvisibleFallback(driver)) {
    logError("window", std::string("no display available (only SDL's invisible '") + driver + "' video driver)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  applySurfaceAttributes(request.attributes);
  int w = request.width, h = request.height;
  fitToDisplay(w, h);
  const bool scaledDown = (w != request.width || h != request.height);
  SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (!window) {
    logError("window", std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the game still runs, drawn in software and without asking for
  // vsync.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    logError("window", std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The picture is built for the drawable size (HiDPI) unless the window had to shrink to fit
  // the screen; then it keeps the asked size and is shown scaled. Later resizes letterbox it.
  int pw = request.width, ph = request.height;
  // On a display with two pixels per point, a 640x1136 request gives a 1280x2272 picture.
  if (!scaledDown) SDL_GetRendererOutputSize(renderer, &pw, &ph);
  // Must precede the device: its constructor reads the logical size to learn that the window has
  // bars, and then never skips a clear on the window.
  SDL_RenderSetLogicalSize(renderer, pw, ph);
  auto device = std::make_unique<SdlRenderDevice>(renderer, sizeOf(pw, ph));
  return std::make_unique<ScreenWindow>(window, std::move(device));
}

}  // namespace engine
