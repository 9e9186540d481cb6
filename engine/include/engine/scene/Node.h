// Node: the scene graph's element. Holds a local transform (position, scale, rotation in
// clockwise degrees, anchor), visibility, opacity, z-order, tag and name, owns its children,
// and is the target of actions, one-shot timers and touch listeners. It reaches the engine's
// services (Services) through the tree it joins, or through those it was created with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/input/Touch.h"
#include "engine/math/Affine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class DrawContext;

class Node : public Ref {
 public:
  static Node* create() { return make<Node>(); }
  static Node* create(Services& services);
  Node() = default;
  ~Node() override;

  // --- services ----------------------------------------------------------------------------
  // Those of the tree this node joined (its scene's) or those it was created with; null while
  // it has none, and once its Stage is gone.
  Services* services() const { return services_ ? *services_ : nullptr; }
  // Gives this node and its subtree `handle`'s services; a child added later takes its
  // parent's. A node keeps the services it first had (one Stage at a time).
  void bindServices(const ServicesHandle& handle);
  void bindServices(Services& services) { bindServices(services.handle()); }

  // --- hierarchy ---------------------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  // Removing with clean-up stops the child's (and its descendants') actions and timers.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<Ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }

  // --- transform and look ------------------------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees; positive turns clockwise on screen.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  // Normalised: (0.5, 0.5) is the centre of the content.
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setOpacity(uint8_t o) { opacity_ = o; }
  // For fades counted in whole steps, which may run past either end.
  void setOpacityClamped(int value) { opacity_ = static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value)); }
  uint8_t opacity() const { return opacity_; }
  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  // The axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect boundingBox() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;

  // --- actions and timers ------------------------------------------------------------------
  Action* runAction(Action* action);
  // Runs `action` with `tag` set on it, so it can be found or stopped by that number later.
  Action* runAction(Action* action, int tag);
  // A running action of this node with `tag`, or nullptr.
  Action* getActionByTag(int tag) const;
  void stopAllActions();
  void stopAction(Action* action);
  // Stops every running action of this node with `tag`, leaving the others.
  void stopActionByTag(int tag);
  std::size_t runningActionCount() const;
  // Calls `fn` once, `delay` seconds of running time from now. Never after the node is gone.
  // The delay counts whole frames as a DelayTime of the same seconds does (FrameClock::framesFor).
  void scheduleOnce(std::function<void()> fn, double delay);
  // A float's binary tail (0.1f is 0.100000001) would read as a frame later: seconds are doubles.
  void scheduleOnce(std::function<void()> fn, float delay) = delete;
  template <class T>
  void scheduleOnce(void (T::*member)(), double delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, member] { (self->*member)(); }, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*member)(), float delay) = delete;
  void cancelTimers();

  // --- touch -------------------------------------------------------------------------------
  void addTouchListener(TouchListener* listener);
  const std::vector<Ptr<TouchListener>>& touchListeners() const { return listeners_; }

  // --- lifecycle ---------------------------------------------------------------------------
  // Running: part of the shown scene. Actions and timers only advance on running nodes.
  bool isRunning() const { return running_; }
  // The frame on which the node last joined the shown scene; its actions and timers count
  // from the frame after, however long ago they were started.
  uint64_t shownFrame() const { return shownFrame_; }
  virtual void onEnter();
  virtual void onExit();
  // Stops actions and timers here and below.
  void cleanup();

  // --- drawing and inspection --------------------------------------------------------------
  void visit(DrawContext& context, const Affine& parentWorld, uint8_t parentOpacity);
  // As visit(), drawing only the subtrees `picked` chooses (each whole, in draw order) and
  // nothing else: what a picture of the rest left out.
  void visitPicked(DrawContext& context, const Affine& parentWorld, uint8_t parentOpacity,
                   const std::function<bool(const Node&)>& picked);
  virtual const char* className() const { return "Node"; }
  nlohmann::json dump() const;
  // Nodes call fn in draw order (back to front), skipping hidden subtrees when visibleOnly.
  void forEachInDrawOrder(const std::function<void(Node&)>& fn, bool visibleOnly);

 protected:
  virtual void draw(DrawContext& context, const Affine& world, uint8_t opacity);
  virtual void dumpFields(nlohmann::json& out) const;
  // Once, when the node first has services: what needs them (an image, a particle file, the
  // window's size) is fetched now.
  virtual void onServicesBound(Services& /*services*/) {}
  // The services for starting something (an action, a timer). With none, a programmer's
  // error: a debug build stops here, a release build logs it and starts nothing.
  Services* servicesToStart(const char* what) const;

 private:
  void insertChild(Node* child, int zOrder);
  void sortChildren();
  void detach(Node* child, bool cleanup);

  std::vector<Ptr<Node>> children_;
  std::vector<Ptr<TouchListener>> listeners_;
  ServicesHandle services_;
  Node* parent_ = nullptr;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  int zOrder_ = 0;
  int tag_ = -1;
  uint64_t arrival_ = 0;
  uint64_t shownFrame_ = 0;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  bool flippedX_ = false;
  bool running_ = false;
  bool childrenSorted_ = true;
};

}  // namespace engine
