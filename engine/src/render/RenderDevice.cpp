/*
 * Draws a textured rectangle as two triangles through drawTriangles, and serves a row range of a
 * target by reading all of it with readTargetPixels and copying out the rows asked for. A window
 * size is valid when both sides lie between 1 and kMaxWindowSide.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {

void RenderDevice::drawImageRect(const Texture* texture, BlendMode blend, const Rect& rect, bool flipX, bool flipY,
                                 Color tint) {
  const float u0 = flipX ? 1.0f : 0.0f;
  const float u1 = 1.0f - u0;
  const float v0 = flipY ? 1.0f : 0.0f;
  const float v1 = 1.0f - v0;
  const Vertex corners[4] = {{rect.minX(), rect.minY(), tint, u0, v0},
                             {rect.maxX(), rect.minY(), tint, u1, v0},
                             {rect.maxX(), rect.maxY(), tint, u1, v1},
                             {rect.minX(), rect.maxY(), tint, u0, v1}};
  // Both triangles share the diagonal from corner 0 to corner 2, so four corners cover the whole
  // rectangle.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  drawTriangles(texture, blend, corners, indices);
}

bool isValidWindowSize(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

bool RenderDevice::readTargetRows(Texture* target, int firstRow, int rows, Image& out) {
  Image whole;
  if (!target || !readTargetPixels(target, whole)) return false;
  // `out` is resized only when its shape differs, so rows copied by earlier calls survive while a
  // picture is gathered in slices.
  if (out.width != whole.width || out.height != whole.height || out.rgba.size() != whole.rgba.size()) {
    out.width = whole.width;
    out.height = whole.height;
    out.rgba.resize(whole.rgba.size());
  }
  const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * 4;
  const int first = std::clamp(firstRow, 0, whole.height);
  // With a height of 100, firstRow 90 and rows 20 copy rows 90 to 99; a negative `rows` copies
  // nothing.
  const int last = std::clamp(firstRow + std::max(rows, 0), first, whole.height);
  std::copy(whole.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(first)),
            whole.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(last)),
            out.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(first)));
  return true;
}

}  // namespace engine
