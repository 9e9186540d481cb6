// FrameReplay: what the scene hands the device for a frame, kept so a plain SDL program can
// draw the very same quads and vertices in the same order — the baseline for a frame figure.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace bench_support {

// Captures the draw calls a scene makes and repeats them through bare SDL calls. A scene visited
// through record reaches RecordingDevice in place of a real device, and each draw call becomes one
// RecordedDraw that owns its geometry, so a frame outlives the scene it came from. Textures are
// kept only by name and size. PlainReplay loads the images named in the frames given to its
// constructor, which therefore have to be recorded first, and draw then walks a frame in recorded
// order.
struct RecordedDraw {
  std::string texture;  // "" untextured
  // Size of the texture, not of the drawn area; it shapes the blank used when no image file loads.
  int width = 0, height = 0;
  engine::BlendMode blend = engine::BlendMode::Alpha;
  // True when rect, the flips and tint describe the draw; false when vertices and indices do.
  bool isRect = false;
  engine::Rect rect;
  bool flipX = false, flipY = false;
  engine::Color tint;
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
};
using RecordedFrame = std::vector<RecordedDraw>;

class RecordingDevice : public engine::RenderDevice {
 public:
  explicit RecordingDevice(engine::Size output) : output_(output) {}
  // The loading and target calls are stubs: the recorder makes no textures and holds no pixels, so
  // draws name textures the scene already has.
  engine::Ptr<engine::Texture> loadTexture(const std::string&, const std::string&, std::string&) override { return {}; }
  engine::Ptr<engine::Texture> createTexture(const engine::Image&, const std::string&) override { return {}; }
  void beginFrame(engine::Color) override {}
  void drawTriangles(const engine::Texture* t, engine::BlendMode blend, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    RecordedDraw d = named(t, blend);
    // The spans only view the caller's memory, so their contents are copied.
    d.vertices.assign(vertices.begin(), vertices.end());
    d.indices.assign(indices.begin(), indices.end());
    frame.push_back(std::move(d));
  }
  void drawImageRect(const engine::Texture* t, engine::BlendMode blend, const engine::Rect& rect, bool flipX,
                     bool flipY, engine::Color tint) override {
    RecordedDraw d = named(t, blend);
    d.isRect = true;
    d.rect = rect;
    d.flipX = flipX;
    d.flipY = flipY;
    d.tint = tint;
    frame.push_back(std::move(d));
  }
  void endFrame() override {}
  bool readPixels(engine::Image&) override { return false; }
  engine::Ptr<engine::Texture> createRenderTarget(int, int) override { return {}; }
  bool setRenderTarget(engine::Texture*) override { return false; }
  bool readTargetPixels(engine::Texture*, engine::Image&) override { return false; }
  engine::Size outputSize() const override { return output_; }

  // What drawing `root` as the running scene asks of a device.
  RecordedFrame record(engine::Node& root) {
    frame.clear();
    {
      // The inner scope destroys the context before the frame is moved out, so any draws it still
      // hands over at its end are kept.
      engine::DrawContext context(*this, output_);
      root.visit(context, engine::Affine::identity(), 255);
    }
    // The moved-from member is left unspecified, hence the clear at the start of each recording.
    return std::move(frame);
  }

  RecordedFrame frame;

 private:
  static RecordedDraw named(const engine::Texture* t, engine::BlendMode blend) {
    RecordedDraw d;
    d.blend = blend;
    if (t) {
      d.texture = t->name();
      d.width = t->width();
      d.height = t->height();
    }
    return d;
  }
  engine::Size output_;
};

// Plain SDL on a software renderer of the window's size, its textures loaded once.
class PlainReplay {
 public:
  PlainReplay(const std::string& assets, int width, int height, std::span<const RecordedFrame> frames)
      : target_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(target_)) {
    for (const RecordedFrame& f : frames) {
      for (const RecordedDraw& d : f) {
        // Each name is loaded once, before any draw, so decoding stays out of the drawing time.
        if (!d.texture.empty() && !textures_.count(d.texture)) textures_[d.texture] = load(assets, d);
      }
    }
  }
  ~PlainReplay() {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (auto& [name, t] : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  PlainReplay(const PlainReplay&) = delete;
  PlainReplay& operator=(const PlainReplay&) = delete;

  void draw(const RecordedFrame& frame) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const RecordedDraw& d : frame) {
      // A name that was not among the constructor's frames also yields null here.
      SDL_Texture* t = d.texture.empty() ? nullptr : textures_[d.texture];
      // Draws share a texture and it keeps its blend mode, so the mode is set again for each one.
      if (t) SDL_SetTextureBlendMode(t, blendOf(d.blend));
      if (d.isRect && t) {
        SDL_SetTextureColorMod(t, d.tint.r, d.tint.g, d.tint.b);
        SDL_SetTextureAlphaMod(t, d.tint.a);
        const SDL_FRect dst{d.rect.minX(), d.rect.minY(), d.rect.size.width, d.rect.size.height};
        // Both flips can combine, as the SDL flags are separate bits.
        const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      } else if (!d.isRect) {
        // The engine's vertex is laid out as SDL's: position, colour, texture coordinate.
        SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(d.vertices.data()),
                           static_cast<int>(d.vertices.size()), d.indices.data(), static_cast<int>(d.indices.size()));
      }
    }
    // Presenting flushes any commands SDL has queued, so their cost falls within this call.
    SDL_RenderPresent(renderer_);
  }

 private:
  static SDL_BlendMode blendOf(engine::BlendMode b) {
    switch (b) {
      case engine::BlendMode::None: return SDL_BLENDMODE_NONE;
      case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
      case engine::BlendMode::Modulate: return SDL_BLENDMODE_MOD;
      case engine::BlendMode::Multiply: return SDL_BLENDMODE_MUL;
      // Alpha leaves the switch for the shared return, which also covers a value outside the enum.
      case engine::BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
  }
  // The image file when there is one; a blank of the same size for images made in code.
  SDL_Texture* load(const std::string& assets, const RecordedDraw& d) {
    SDL_Surface* s = IMG_Load((assets + "/" + d.texture).c_str());
    if (!s) {
      s = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    // The texture has its own copy of the pixels, so the surface can go.
    SDL_FreeSurface(s);
    return t;
  }

  // Declared before renderer_ because members are initialised in declaration order and the
  // renderer is built on this surface.
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace bench_support
