// SdlRenderDevice: the RenderDevice over SDL_Renderer (hardware with a window, software when
// headless). Every batch is one SDL_RenderGeometry call.
#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "backend/AheadTextures.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct ImageFile;
class DecodeAhead;

// When a loaded image's pixels are inflated. A window draws every frame, so it decodes on
// load and never stalls a frame; off screen, where frames are drawn only when a picture is
// asked for, most images are never drawn and their pixels wait in their file until they are.
enum class TextureDecoding { OnLoad, WhenFirstDrawn };

class SdlRenderDevice : public RenderDevice {
 public:
  // Takes ownership of `renderer`.
  SdlRenderDevice(SDL_Renderer* renderer, Size output, TextureDecoding decoding = TextureDecoding::OnLoad);
  ~SdlRenderDevice() override;

  Ptr<Texture> loadTexture(const std::string& path, const std::string& name, std::string& problem) override;
  void decodeAhead(const std::vector<std::string>& paths) override;
  std::size_t decodedAheadBytes() const override;
  Ptr<Texture> createTexture(const Image& image, const std::string& name) override;
  void beginFrame(Color clear) override;
  void drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void drawImageRect(const Texture* texture, BlendMode blend, const Rect& rect, bool flipX, bool flipY,
                     Color tint) override;
  void endFrame() override;
  bool readPixels(Image& out) override;
  Ptr<Texture> createRenderTarget(int width, int height) override;
  bool setRenderTarget(Texture* target) override;
  bool readTargetPixels(Texture* target, Image& out) override;
  bool readTargetRows(Texture* target, int firstRow, int rows, Image& out) override;
  Size outputSize() const override { return output_; }

  SDL_Renderer* renderer() const { return renderer_; }
  Ptr<Texture> wrap(SDL_Texture* handle, int width, int height, const std::string& name);
  // The file's pixels as a texture of this renderer; null with `problem` when they do not decode.
  SDL_Texture* decodeTexture(const ImageFile& file, bool& opaque, std::string& problem);
  // A fresh checker texture, for an image whose pixels fail when first drawn.
  SDL_Texture* standInHandle();

 private:
  // Whether an opaque picture needs a copy with real opaque alpha before it is a texture.
  bool needsOpaqueAlpha() const;
  // A decoded surface (freed here) as a texture of this renderer; null with `problem` when SDL refuses.
  SDL_Texture* textureFromSurface(SDL_Surface* surface, bool& opaque, std::string& problem);
  // The same for a surface whose opacity was read before the decode-ahead worker copied it.
  SDL_Texture* textureFromDecoded(SDL_Surface* surface, bool opaque, std::string& problem);
  Ptr<Texture> wrapDecoded(SDL_Texture* handle, const ImageFile& file, const std::string& name, bool opaque);
  // The next screen's textures, made from the worker's finished pictures within one frame's
  // share, so its arrival finds them made instead of making them all in its own frame.
  void makeTexturesAhead();
  // Straight RGBA pixels as an alpha-blended texture of this renderer; null when SDL refuses.
  SDL_Texture* textureFromImage(const Image& image);
  // The clear beginFrame() asked for waits for the first draw, which may make it needless.
  void flushClear();
  bool overwritesWholeTarget(BlendMode blend, const Rect& rect) const;

  SDL_Renderer* renderer_;
  Size output_;
  TextureDecoding decoding_;
  bool letterboxed_ = false;        // drawn with a logical size, so the window has bars around the picture
  std::optional<Size> targetSize_;  // the render target drawn into; none: the window
  std::optional<Color> pendingClear_;
  std::unique_ptr<DecodeAhead> ahead_;  // decoding on load only: off screen nothing is decoded early
  AheadTextures madeAhead_;             // destroyed before the renderer
  // Textures can outlive the device (a test holding a sprite); they check this before freeing.
  std::shared_ptr<bool> alive_;
};

SDL_BlendMode toSdlBlendMode(BlendMode mode);

}  // namespace engine
