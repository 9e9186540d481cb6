/*
 * Keeps a tree in which a parent owns its children through counted pointers and a child points
 * back with a plain pointer. Services reach a node from its creator or from the parent it joins,
 * and pass on down to its children; actions and timers are registered with them under the node's
 * address. Entering and leaving the running state, cleanup and drawing all walk the tree from the
 * top. Children are drawn by z order, then by arrival, and are sorted only when a walk needs it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawContext.h"
#include "engine/time/TimerQueue.h"

namespace engine {
namespace {
// One rising counter serves all nodes, so two arrivals never tie and siblings of equal z have a
// definite order.
uint64_t nextArrival() {
  static uint64_t counter = 0;
  return ++counter;
}
}  // namespace

Node* Node::create(Services& services) {
  Node* node = make<Node>();
  node->bindServices(services);
  return node;
}

Node::~Node() {
  // Actions and timers are filed under this address, so they must go before it becomes invalid.
  if (Services* services = this->services()) {
    services->actions().removeAll(this);
    services->timers().cancelAll(this);
  }
  // A child may outlive its parent when someone else holds a reference; clearing the pointer keeps
  // it from reaching a destroyed node.
  for (auto& child : children_) child->parent_ = nullptr;
}

// --- services --------------------------------------------------------------------------------

void Node::bindServices(const ServicesHandle& handle) {
  // A node that already has this handle stops the walk: its children were bound when it was, or
  // when they were added to it.
  if (!handle || services_ == handle) return;
  // The handle may outlive the services it points to. A node whose old handle is now empty may
  // take a new one; one with live services may not change.
  assert((!services_ || !*services_) && "a node moved to the tree of another Stage");
  services_ = handle;
  if (Services* services = *handle) onServicesBound(*services);
  // Copy: binding may load files, never change the tree; the copy costs little and is safe.
  auto snapshot = children_;
  for (auto& child : snapshot) child->bindServices(handle);
}

// For calls that start something: a node with no services logs the call, stops a debug build, and
// otherwise gives null so the caller does nothing. Calls that find or stop things use services()
// directly, since having none is normal there.
Services* Node::servicesToStart(const char* what) const {
  Services* services = this->services();
  if (!services) {
    logError("engine", std::string(what) + " on node '" + name_ + "', which has no stage: ignored");
    assert(!"a node used with no stage: create it with the services, or add it to a tree first");
  }
  return services;
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  child->tag_ = tag;
  addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder) {
  if (!child) return;
  if (child->parent_) {
    logWarning("engine", "addChild: node '" + child->name_ + "' already has a parent; ignored");
    return;
  }
  insertChild(child, zOrder);
  // Entering comes last, so the child already has its parent and services when onEnter runs. Under
  // a parent that is not running it waits for the parent's own onEnter.
  if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
  child->zOrder_ = zOrder;
  // A fresh arrival number puts the child after the siblings that already have the same z, even if
  // it was in this tree before.
  child->arrival_ = nextArrival();
  child->parent_ = this;
  children_.emplace_back(child);
  childrenSorted_ = false;
  if (services_) child->bindServices(services_);
}

void Node::setLocalZOrder(int z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  // A node moved to a new z goes behind none of its new equals: changing from 1 to 2 draws it
  // after the siblings already at 2. Setting the same z again returns above and keeps its place.
  arrival_ = nextArrival();
  if (parent_) parent_->childrenSorted_ = false;
}

void Node::detach(Node* child, bool cleanupChild) {
  // Erasing the entry may drop the last reference, and the callbacks may too; this one keeps the
  // child alive to the end.
  Ptr<Node> keep(child);
  if (child->running_) child->onExit();
  if (cleanupChild) child->cleanup();
  child->parent_ = nullptr;
  // The search comes after onExit and cleanup because either may change children_, which would
  // leave an earlier iterator invalid.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void Node::removeChild(Node* child, bool cleanupChild) {
  if (!child || child->parent_ != this) return;
  detach(child, cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  if (Node* child = getChildByTag(tag)) detach(child, cleanupChild);
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
  std::vector<Ptr<Node>> old;
  // The list is emptied before any callback runs, so a callback that adds a child here neither
  // disturbs the loop nor has its new child removed.
  old.swap(children_);
  for (auto& child : old) {
    if (child->running_) child->onExit();
    if (cleanupChildren) child->cleanup();
    child->parent_ = nullptr;
  }
}

Node* Node::getChildByTag(int tag) const {
  // Looks at direct children only. With duplicate tags the first in the list wins, and sorting can
  // change which one that is.
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

void Node::sortChildren() {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

// --- transform -------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
  const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
  const auto cosR = static_cast<float>(std::cos(radians));
  const auto sinR = static_cast<float>(std::sin(radians));
  // Clockwise on screen with y up: (1,0) turns towards (0,-1).
  Affine t{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, position_.x, position_.y};
  // The anchor is a fraction of the content size. Subtracting its transformed offset makes it land
  // on position_: with size 100 by 40, anchor (0.5, 0.5), scale 2 and no rotation, the origin lies
  // 100 left of and 40 below the position.
  const Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  t.tx -= t.a * anchorPx.x + t.c * anchorPx.y;
  t.ty -= t.b * anchorPx.x + t.d * anchorPx.y;
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the node's own transform applies first and the
  // root's last. Nothing is cached, so the result follows any change above the node.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverted().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// --- actions and timers ----------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return action;
  // The action is returned even when no services took it, so the result does not show whether it
  // started.
  if (Services* services = servicesToStart("runAction")) services->actions().add(this, action, services->frame());
  return action;
}

Action* Node::runAction(Action* action, int tag) {
  if (action) action->setTag(tag);
  return runAction(action);
}

// A node without services never started anything: it has nothing to find or stop.
Action* Node::getActionByTag(int tag) const {
  Services* services = this->services();
  return services ? services->actions().findByTag(this, tag) : nullptr;
}

void Node::stopActionByTag(int tag) {
  if (Services* services = this->services()) services->actions().removeByTag(this, tag);
}

void Node::stopAllActions() {
  if (Services* services = this->services()) services->actions().removeAll(this);
}

void Node::stopAction(Action* action) {
  if (Services* services = this->services()) services->actions().remove(this, action);
}

std::size_t Node::runningActionCount() const {
  Services* services = this->services();
  return services ? services->actions().countFor(this) : 0;
}

void Node::scheduleOnce(std::function<void()> fn, double delay) {
  if (Services* services = servicesToStart("scheduleOnce")) {
    // The timer is filed under this node, so cancelTimers(), cleanup() and the destructor all drop
    // it.
    services->timers().add(this, std::move(fn), delay, services->frame());
  }
}

void Node::cancelTimers() {
  if (Services* services = this->services()) services->timers().cancelAll(this);
}

// --- touch -----------------------------------------------------------------------------------

void Node::addTouchListener(TouchListener* listener) {
  if (listener) listeners_.emplace_back(listener);
}

// --- lifecycle -------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so a child added by one of their callbacks enters at once
  // through addChild; the check in the loop then keeps it from entering twice.
  running_ = true;
  // Only a tree with services is ever shown: the Stage gives its scenes theirs.
  if (const Services* services = this->services()) shownFrame_ = services->frame();
  // Copy: onEnter of a child may add or remove siblings.
  auto snapshot = children_;
  for (auto& child : snapshot) {
    // A sibling removed during the loop is still in the copy but no longer has this parent, so it
    // is skipped.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  // Cleared first, so a child added while the others leave is not entered. Actions and timers are
  // left alone here; cleanup() ends them, which lets a node be removed without cleanup and added
  // again with them intact.
  running_ = false;
  auto snapshot = children_;
  for (auto& child : snapshot) {
    if (child->running_) child->onExit();
  }
}

// Covers the whole subtree, whether its nodes are running or not.
void Node::cleanup() {
  stopAllActions();
  cancelTimers();
  auto snapshot = children_;
  for (auto& child : snapshot) child->cleanup();
}

// --- drawing and inspection ------------------------------------------------------------------

void Node::visit(DrawContext& context, const Affine& parentWorld, uint8_t parentOpacity) {
  if (!visible_) return;
  const Affine world = parentWorld * nodeToParentTransform();
  // Adding 127 rounds to the nearest value: 200 under a parent at 200 gives 40127 / 255 = 157,
  // where plain division gives 156. Two full opacities still give 255.
  const auto shown = static_cast<uint8_t>((static_cast<unsigned>(parentOpacity) * opacity_ + 127u) / 255u);
  sortChildren();
  std::size_t i = 0;
  // Children with negative z are drawn before the node and so lie behind it; the second loop
  // continues from the same index with those at zero and above.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(context, world, shown);
  draw(context, world, shown);
  for (; i < children_.size(); ++i) children_[i]->visit(context, world, shown);
}

void Node::visitPicked(DrawContext& context, const Affine& parentWorld, uint8_t parentOpacity,
                       const std::function<bool(const Node&)>& picked) {
  if (!visible_) return;
  // A picked node is drawn with its whole subtree by visit(). One not picked draws nothing itself
  // but still passes its transform and opacity down, so picked descendants appear where a full
  // visit would put them.
  if (picked(*this)) {
    visit(context, parentWorld, parentOpacity);
    return;
  }
  const Affine world = parentWorld * nodeToParentTransform();
  const auto shown = static_cast<uint8_t>((static_cast<unsigned>(parentOpacity) * opacity_ + 127u) / 255u);
  sortChildren();
  for (const Ptr<Node>& child : children_) child->visitPicked(context, world, shown, picked);
}

void Node::draw(DrawContext&, const Affine&, uint8_t) {}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& fn, bool visibleOnly) {
  if (visibleOnly && !visible_) return;
  sortChildren();
  // The copy holds references, so `fn` may add or remove children without breaking the walk; the
  // order is that of visit().
  auto snapshot = children_;
  std::size_t i = 0;
  for (; i < snapshot.size() && snapshot[i]->zOrder_ < 0; ++i) snapshot[i]->forEachInDrawOrder(fn, visibleOnly);
  fn(*this);
  for (; i < snapshot.size(); ++i) snapshot[i]->forEachInDrawOrder(fn, visibleOnly);
}

void Node::dumpFields(nlohmann::json&) const {}

nlohmann::json Node::dump() const {
  nlohmann::json out;
  out["name"] = name_;
  out["class"] = className();
  out["x"] = position_.x;
  out["y"] = position_.y;
  out["scaleX"] = scaleX_;
  out["scaleY"] = scaleY_;
  out["rotation"] = rotation_;
  out["visible"] = visible_;
  out["opacity"] = opacity_;
  out["z"] = zOrder_;
  out["tag"] = tag_;
  out["flipX"] = flippedX_;
  // Runs after the common fields, so a subclass can add its own or overwrite one of them.
  dumpFields(out);
  nlohmann::json actions = nlohmann::json::array();
  if (Services* services = this->services()) {
    for (const Action* a : services->actions().actionsOf(this)) actions.push_back(a->describe());
  }
  out["actions"] = actions;
  nlohmann::json kids = nlohmann::json::array();
  // A const method cannot call sortChildren(), so it sorts plain pointers by the same rule, and
  // the children are listed in drawing order.
  std::vector<const Node*> ordered;
  for (const auto& child : children_) ordered.push_back(child.get());
  std::stable_sort(ordered.begin(), ordered.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
  });
  for (const Node* child : ordered) kids.push_back(child->dump());
  out["children"] = kids;
  return out;
}

}  // namespace engine
