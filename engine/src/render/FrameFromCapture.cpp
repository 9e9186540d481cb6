/*
 * Lets a captured picture stand in for the next frame of a scene while the same things are drawn
 * in it. drawnFingerprint() hashes the visible nodes and sprite textures when the capture is
 * offered, frameFromCaptureHolds() hashes them again and compares, and drawFrameFromCapture()
 * copies the picture and draws the listed nodes over it.
 */
#include "engine/render/FrameFromCapture.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

void mix(uint64_t& hash, const void* p) {
  // Hashes the address, not what it points to. Xor then multiply makes order count, so swapped
  // siblings change the result.
  hash ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
  hash *= 0x100000001b3ULL;
}

bool isOver(const Node& node, const std::vector<WeakPtr<Node>>& over) {
  return std::any_of(over.begin(), over.end(), [&node](const WeakPtr<Node>& o) { return o.get() == &node; });
}

void addDrawn(const Node& node, const std::vector<WeakPtr<Node>>& over, uint64_t& hash) {
  // Leaves out the whole subtree, so changes below a hidden or overlaid node do not matter.
  if (!node.isVisible() || isOver(node, over)) return;
  mix(hash, &node);
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) mix(hash, sprite->texture());
  for (const Ptr<Node>& child : node.children()) addDrawn(*child, over, hash);
}

}  // namespace

uint64_t drawnFingerprint(const Node& root, const std::vector<WeakPtr<Node>>& over) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  addDrawn(root, over, hash);
  return hash;
}

bool frameFromCaptureHolds(const FrameFromCapture& f, const Node* running, uint64_t frame, Size output) {
  const Node* root = f.root.get();
  // A picture taken in frame 41 serves up to frame 42. The tree walk comes last, after the cheap
  // tests.
  return f.picture && root && root == running && frame <= f.frame + 1 && f.picture->size().width == output.width &&
         f.picture->size().height == output.height && drawnFingerprint(*root, f.over) == f.drawn;
}

void drawFrameFromCapture(const FrameFromCapture& f, RenderDevice& device, Size output) {
  // Copied, not blended: the picture's colours are what the scene blended onto it, and those do
  // not depend on the alpha of what lay beneath, so the copy is what the scene would draw.
  device.drawImageRect(f.picture.get(), BlendMode::None, Rect{0, 0, output.width, output.height}, false, false,
                       {255, 255, 255, 255});
  Node* root = f.root.get();
  if (!root || f.over.empty()) return;
  std::vector<const Node*> over;
  over.reserve(f.over.size());
  for (const WeakPtr<Node>& node : f.over) {
    // Nodes destroyed since the capture are dropped.
    if (const Node* n = node.get()) over.push_back(n);
  }
  DrawContext context(device, output);
  const Affine parentWorld = root->parent() ? root->parent()->nodeToWorldTransform() : Affine::identity();
  root->visitPicked(context, parentWorld, 255,
                    [&over](const Node& n) { return std::find(over.begin(), over.end(), &n) != over.end(); });
}

}  // namespace engine
