// The canvas window: an SDL window whose drawable size someone else sets (a web page sizes
// its canvas to the viewport and the screen's pixel ratio). The picture keeps the asked size
// and is scaled into whatever the drawable is, letterboxed; touches and clicks come back in
// picture pixels through SDL's logical size.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "backend/SdlRenderDevice.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The drawable's size as its owner last set it. On a web page SDL answers with the size it
// gave the canvas itself (its window size), so a canvas the page resized is asked directly.
void drawableSize(SDL_Window* window, int& w, int& h) {
#ifdef __EMSCRIPTEN__
  (void)window;
  if (emscripten_get_canvas_element_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) w = h = 0;
#else
  SDL_GL_GetDrawableSize(window, &w, &h);
#endif
}

class CanvasWindow : public Window {
 public:
  CanvasWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device)
      : window_(window), device_(std::move(device)) {
    SDL_GetWindowSize(window_, &width_, &height_);
  }
  ~CanvasWindow() override {
    device_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  RenderDevice& device() override { return *device_; }
  Size sizeInPixels() const override { return device_->outputSize(); }
  // Before any drawing: telling SDL the size resets the canvas, which would blank a frame
  // already drawn.
  void prepareFrame() override { followDrawableSize(); }
  void present() override { SDL_RenderPresent(device_->renderer()); }

 private:
  // A drawable resized behind SDL's back is told to SDL, whose renderer then fits the picture
  // to it (viewport, scale, and the mapping of clicks back to picture pixels).
  void followDrawableSize() {
    int w = 0, h = 0;
    drawableSize(window_, w, h);
    if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
    width_ = w;
    height_ = h;
    SDL_SetWindowSize(window_, w, h);
  }

  SDL_Window* window_;
  std::unique_ptr<SdlRenderDevice> device_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::unique_ptr<Window> createCanvasWindow(const WindowRequest& request) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("window", std::string("no display available (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, request.attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, request.attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, request.attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.attributes.alpha);
  SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        request.width, request.height, SDL_WINDOW_OPENGL);
  if (!window) {
    logError("window", std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    logError("window", std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, request.width, request.height);
  const Size size{static_cast<float>(request.width), static_cast<float>(request.height)};
  return std::make_unique<CanvasWindow>(window, std::make_unique<SdlRenderDevice>(renderer, size));
}

}  // namespace engine
