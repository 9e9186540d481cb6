/*
 * Turns quads and triangles in world space, where y grows upward, into device calls, where it
 * grows downward. Triangles that share a texture and blend mode collect in one batch, which
 * switchTo() sends when either changes. Textured quads that are not turned flush the batch and go
 * straight to the device, so drawing order holds. The buffers are borrowed from the device when
 * free and returned by the destructor.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A typical screen's worth; a busier frame grows them for the frames after it.
constexpr std::size_t kFirstQuads = 1024;
}  // namespace

DrawContext::DrawContext(RenderDevice& device, Size output) : device_(device), output_(output) {
  BatchBuffers& shared = device.batchBuffers();
  // A second context open at the same time finds the buffers taken and uses its own, so neither
  // overwrites the other's batch.
  if (!shared.inUse) {
    lender_ = &shared;
    shared.inUse = true;
    vertices_.swap(shared.vertices);
    indices_.swap(shared.indices);
    vertices_.clear();
    indices_.clear();
  }
  vertices_.reserve(kFirstQuads * 4);
  indices_.reserve(kFirstQuads * 6);
}

DrawContext::~DrawContext() {
  flush();
  if (!lender_) return;
  lender_->vertices.swap(vertices_);
  lender_->indices.swap(indices_);
  lender_->inUse = false;
}

void DrawContext::switchTo(const Texture* texture, BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  // Comes before the fields change, because flush() draws with the old pair.
  flush();
  texture_ = texture;
  blend_ = blend;
}

void DrawContext::drawQuad(const Texture* texture, const Affine& world, Size size, bool flipX, Color tint,
                           BlendMode blend) {
  // Unturned images (backgrounds, buttons, most sprites) go out as a plain copy, which a
  // software renderer does far faster than rasterising two triangles.
  if (texture && world.b == 0.0f && world.c == 0.0f) {
    flush();
    const Vec2 p0 = world.apply({0, 0});
    const Vec2 p1 = world.apply({size.width, size.height});
    const float left = std::min(p0.x, p1.x);
    // With an output 600 high, an image from y 100 to 150 gets top 600 - 150 = 450.
    const float top = output_.height - std::max(p0.y, p1.y);
    const Rect rect{left, top, std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    const bool unblended = blend == BlendMode::Alpha && texture->isOpaque() && tint.a == 255;
    // Two mirrorings cancel, so flipX with a negative x scale draws unflipped.
    device_.drawImageRect(texture, unblended ? BlendMode::None : blend, rect, flipX != (world.a < 0.0f), world.d < 0.0f,
                          tint);
    return;
  }
  switchTo(texture, blend);
  // Must be read before this quad's vertices go in: the third quad of a batch gets indices 8, 9,
  // 10, 8, 10, 11.
  const int base = static_cast<int>(vertices_.size());
  const float u0 = flipX ? 1.0f : 0.0f;
  const float u1 = flipX ? 0.0f : 1.0f;
  // Texture rows run top to bottom, world y runs bottom to top.
  const Vec2 corners[4] = {world.apply({0, size.height}), world.apply({size.width, size.height}),
                           world.apply({size.width, 0}), world.apply({0, 0})};
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back({corners[i].x, output_.height - corners[i].y, tint, us[i], vs[i]});
  }
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  for (int q : quad) indices_.push_back(base + q);
}

void DrawContext::drawWorldTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  switchTo(texture, blend);
  const int base = static_cast<int>(vertices_.size());
  for (Vertex v : vertices) {
    v.y = output_.height - v.y;
    vertices_.push_back(v);
  }
  for (int i : indices) indices_.push_back(base + i);
}

void DrawContext::flush() {
  if (indices_.empty()) return;
  device_.drawTriangles(texture_, blend_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
