#include "engine/render/CaptureTexture.h"

#include <algorithm>
#include <filesystem>

#include "backend/ImageCodec.h"
#include "engine/app/Stage.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {
constexpr const char* kTag = "capture";

RenderDevice* currentDevice() {
  Stage* stage = Stage::current();
  return stage ? &stage->renderDevice() : nullptr;
}
}  // namespace

CaptureTexture* CaptureTexture::create(int width, int height) {
  if (!isValidWindowSize(width, height)) {
    logError(kTag, "capture size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return nullptr;
  }
  return make<CaptureTexture>(width, height);
}

CaptureTexture::CaptureTexture(int width, int height) : width_(width), height_(height) {
  if (RenderDevice* device = currentDevice()) target_ = device->createRenderTarget(width, height);
}

CaptureTexture::~CaptureTexture() {
  if (context_) end();
}

void CaptureTexture::begin(Color clear) {
  RenderDevice* device = currentDevice();
  if (context_ || !device || !target_) return;
  if (!device->setRenderTarget(target_.get())) {
    logWarning(kTag, "cannot draw into the capture texture");
    return;
  }
  device->beginFrame(clear);
  context_ = std::make_unique<DrawContext>(*device, Size{static_cast<float>(width_), static_cast<float>(height_)});
}

void CaptureTexture::draw(Node* node) {
  if (!context_ || !node) return;
  const Affine parentWorld = node->parent() ? node->parent()->nodeToWorldTransform() : Affine::identity();
  node->visit(*context_, parentWorld, 255);
}

void CaptureTexture::end() {
  if (!context_) return;
  context_->flush();
  context_.reset();
  if (RenderDevice* device = currentDevice()) device->setRenderTarget(nullptr);
}

bool CaptureTexture::readPixels(Image& out) {
  RenderDevice* device = currentDevice();
  if (context_) end();
  if (!device || !target_ || !device->readTargetPixels(target_.get(), out)) return false;
  // Alpha blending onto a transparent picture leaves colours multiplied by their coverage;
  // a PNG holds straight alpha, so divide it out (opaque pixels are unchanged).
  for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const unsigned a = out.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      out.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (out.rgba[i + c] * 255u + a / 2) / a));
    }
  }
  return true;
}

bool CaptureTexture::saveToPath(const std::string& path, std::string& error) {
  Image pixels;
  if (!readPixels(pixels)) {
    error = "the capture has no pixels (no drawing device)";
    return false;
  }
  return replaceFile(
      path,
      [&](const std::string& temporary) {
        if (!writePngFile(pixels, temporary, error)) return false;
        // The PNG writer does not report every short write; an empty file is not a picture.
        std::error_code ec;
        if (std::filesystem::file_size(temporary, ec) == 0 || ec) {
          error = "'" + temporary + "' was not written";
          return false;
        }
        return true;
      },
      error);
}

bool CaptureTexture::saveToFile(const std::string& name,
                                const std::function<void(const std::string& fullPath)>& done) {
  Stage* stage = Stage::current();
  std::string error;
  std::optional<std::string> path;
  if (!stage || stage->files().writableDir().empty()) {
    error = "no writable folder";
  } else if (!(path = stage->files().writablePath(name))) {
    error = "refused file name '" + name + "'";
  }
  if (!path || !saveToPath(*path, error)) {
    logError(kTag, "snapshot '" + name + "' not saved: " + error);
    return false;
  }
  if (done) done(*path);
  return true;
}

}  // namespace engine
