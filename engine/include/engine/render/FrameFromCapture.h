// FrameFromCapture: a frame shown as a picture just drawn into a capture texture, with what was
// left out of that picture (a screen's controls) drawn live over it. A screen that has just
// drawn itself into a capture would otherwise draw the whole scene again for the same frame;
// this way the scene is drawn once and the frame costs one copy more than a normal one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WeakPtr.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawContext;
class Node;
class RenderDevice;

struct FrameFromCapture {
  Ptr<Texture> picture;
  WeakPtr<Node> root;               // the node drawn into the picture
  std::vector<WeakPtr<Node>> over;  // left out of the picture; drawn over it in draw order
  uint64_t frame = 0;               // the step it was drawn on
  uint64_t drawn = 0;               // drawnFingerprint() of `root` then
};

// What the picture holds, as far as a step can change it at once: which nodes are drawn and
// with which images, `over` left out. Movement is not in it: a frame later, the picture shows
// its moving parts a step behind, which no eye can tell.
uint64_t drawnFingerprint(const Node& root, const std::vector<WeakPtr<Node>>& over);

// Whether `f` still stands for the frame after step `frame` of `running`: the same scene, at most
// one step later (later, it shows a moment already gone), nothing come, gone or changed image in
// it since, and the output's size.
bool frameFromCaptureHolds(const FrameFromCapture& f, const Node* running, uint64_t frame, Size output);

// Copies the picture over the whole output, then draws `f.over` as the scene would draw them.
void drawFrameFromCapture(const FrameFromCapture& f, RenderDevice& device, Size output);

}  // namespace engine
