/*
 * Draws scene nodes into an off-screen target and hands the result out as pixels, as a PNG file or
 * as the picture for the next frame. begin() opens the DrawContext that draw() needs and end()
 * flushes and closes it; the read, save and show methods end an open drawing themselves. The
 * services are reached through a handle that reads null once they are gone, so it is tested at
 * each use. unread_ is shared with a waiting asynchronous read and tells begin() that the old
 * picture is still wanted.
 */
#include "engine/render/CaptureTexture.h"

#include "engine/core/Log.h"
#include "engine/files/FileLocations.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FrameFromCapture.h"
#include "engine/render/PictureSaver.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr const char* kTag = "capture";
constexpr const char* kNoPixels = "the capture has no pixels (no drawing device)";
}  // namespace

CaptureTexture* CaptureTexture::create(Services& services, int width, int height) {
  if (!isValidWindowSize(width, height)) {
    logError(kTag, "capture size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return nullptr;
  }
  return make<CaptureTexture>(services, width, height);
}

CaptureTexture::CaptureTexture(Services& services, int width, int height)
    : services_(services.handle()), width_(width), height_(height) {
  target_ = services.renderDevice().createRenderTarget(width, height);
}

// Null once the Stage is gone.
RenderDevice* CaptureTexture::device() const {
  Services* services = *services_;
  return services ? &services->renderDevice() : nullptr;
}

CaptureTexture::~CaptureTexture() {
  // An open drawing is closed first, so the device is not left pointing at this capture's target.
  if (context_) end();
}

void CaptureTexture::begin(Color clear) {
  RenderDevice* device = this->device();
  // A second begin() before end() is ignored and the first drawing goes on.
  if (context_ || !device || !target_) return;
  // A save still to read this picture gets it as it was asked for, not the next one.
  if (*unread_) {
    if (Services* services = *services_) services->pictureSaver().readWaiting();
  }
  if (!device->setRenderTarget(target_.get())) {
    logWarning(kTag, "cannot draw into the capture texture");
    return;
  }
  device->beginFrame(clear);
  context_ = std::make_unique<DrawContext>(*device, Size{static_cast<float>(width_), static_cast<float>(height_)});
}

void CaptureTexture::draw(Node* node) {
  if (!context_ || !node) return;
  // Starts from the parent's world transform so the node lands where it stands in its scene.
  const Affine parentWorld = node->parent() ? node->parent()->nodeToWorldTransform() : Affine::identity();
  node->visit(*context_, parentWorld, 255);
}

void CaptureTexture::end() {
  if (!context_) return;
  // Queued triangles must go out while the target is still set; after the switch they would land
  // elsewhere.
  context_->flush();
  context_.reset();
  if (RenderDevice* device = this->device()) device->setRenderTarget(nullptr);
}

bool CaptureTexture::readDrawnPixels(Image& out) {
  RenderDevice* device = this->device();
  if (context_) end();
  return device && target_ && device->readTargetPixels(target_.get(), out);
}

// Gives straight alpha. saveToPath() takes the drawn pixels instead, because writeNow()
// straightens them itself and a second pass would brighten them.
bool CaptureTexture::readPixels(Image& out) {
  if (!readDrawnPixels(out)) return false;
  straightenAlpha(out);
  return true;
}

bool CaptureTexture::saveToPath(const std::string& path, std::string& error) {
  Image pixels;
  if (!readDrawnPixels(pixels)) {
    error = kNoPixels;
    return false;
  }
  return PictureSaver::writeNow(pixels, true, path, error);
}

std::optional<std::string> CaptureTexture::savePath(const std::string& name, std::string& error) const {
  const Services* services = *services_;
  if (!services || services->files().writableDir().empty()) {
    error = "no writable folder";
    return std::nullopt;
  }
  auto path = services->files().writablePath(name);
  if (!path) error = "refused file name '" + name + "'";
  return path;
}

// Writes before returning. done runs only on success, unlike in saveToFileAsync(), whose done also
// hears of failures.
bool CaptureTexture::saveToFile(const std::string& name, const std::function<void(const std::string& fullPath)>& done) {
  std::string error;
  const std::optional<std::string> path = savePath(name, error);
  if (!path || !saveToPath(*path, error)) {
    logError(kTag, "snapshot '" + name + "' not saved: " + error);
    return false;
  }
  if (done) done(*path);
  return true;
}

void CaptureTexture::saveToFileAsync(const std::string& name,
                                     std::function<void(bool ok, const std::string& fullPath)> done) {
  Services* services = *services_;
  if (!services) {
    // No step will come to deliver it: the asker still hears, once, that nothing was saved.
    logError(kTag, "snapshot '" + name + "' not saved: its stage is gone");
    if (done) done(false, name);
    return;
  }
  PictureSaver& saver = services->pictureSaver();
  std::string error;
  const std::optional<std::string> path = savePath(name, error);
  if (context_) end();
  if (path && (!device() || !target_)) error = kNoPixels;
  // savePath() fills error whenever it returns nothing, so past this test *path holds a value.
  if (!error.empty()) {
    saver.refuse(path.value_or(name), error, std::move(done));
    return;
  }
  *unread_ = true;
  // The read holds the picture and the services, not this capture, which may go first.
  auto read = [target = target_, services = services_, unread = unread_](Image& out, int firstRow, int rows,
                                                                         std::string& why) {
    // Looked up again because the services may have gone since the request. The read may come in
    // slices, and unread stays true while rows remain: reading 32 rows from row 64 of 100 gives 32
    // < 36, so more is to come.
    Services* stage = *services;
    if (!stage || !stage->renderDevice().readTargetRows(target.get(), firstRow, rows, out)) {
      *unread = false;
      why = kNoPixels;
      return false;
    }
    *unread = rows < out.height - firstRow;
    return true;
  };
  saver.saveLater(std::move(read), *path, std::move(done));
}

void CaptureTexture::showAsNextFrame(Node* drawn, const std::vector<Node*>& drawnOver) {
  Services* services = *services_;
  if (!services || !drawn || !target_) return;
  if (context_) end();
  FrameFromCapture frame{.picture = target_, .root = drawn, .over = {}, .frame = services->frame()};
  frame.over.reserve(drawnOver.size());
  for (Node* node : drawnOver) frame.over.emplace_back(node);
  // Taken after over is filled, since those nodes are left out of the fingerprint.
  frame.drawn = drawnFingerprint(*drawn, frame.over);
  services->showNextFrameFrom(std::move(frame));
}

}  // namespace engine
