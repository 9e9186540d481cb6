#include "engine/render/DrawContext.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& device, Size output) : device_(device), output_(output) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

DrawContext::~DrawContext() { flush(); }

void DrawContext::switchTo(const Texture* texture, BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  flush();
  texture_ = texture;
  blend_ = blend;
}

void DrawContext::drawQuad(const Texture* texture, const Affine& world, Size size, bool flipX, Color tint,
                           BlendMode blend) {
  switchTo(texture, blend);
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
