// The scene graph as a player sees it: what is drawn in front of what, where a rotated or
// scaled node's box lies, and that removed or never-adopted nodes really go away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

using SceneGraph = testing_support::StageTest;

// Builds small node trees and checks their drawing order, boxes, coordinate conversion, lifetime
// and property changes without reading any pixels. drawOrder walks a tree and collects names,
// skipping unnamed nodes, so the scene itself doesn't appear in the lists. The box tests are a
// table run by one parameterised body, with the content size and position fixed there and the rest
// taken from the row. Lifetime is watched through flags kept outside the nodes, or by holding a
// Ptr to a node that is removed.
std::vector<std::string> drawOrder(Node& root, bool visibleOnly = true) {
  std::vector<std::string> names;
  root.forEachInDrawOrder(
      [&](Node& n) {
        if (!n.name().empty()) names.push_back(n.name());
      },
      visibleOnly);
  return names;
}

Node* named(const std::string& name) {
  Node* n = Node::create();
  n->setName(name);
  return n;
}

TEST_F(SceneGraph, ZOrderThenInsertionOrderDecidesWhatIsDrawnInFront) {
  Scene* scene = showScene();
  scene->addChild(named("back"), -1);
  scene->addChild(named("a"));
  scene->addChild(named("front"), 5);
  scene->addChild(named("b"));
  // An explicit 0 ties with the default z-order of "a" and "b", so these three keep the order in
  // which they were added.
  scene->addChild(named("c"), 0);
  EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"back", "a", "b", "c", "front"}));

  // A node moved to another z-order goes after the ones already there.
  scene->getChildByName("a")->setLocalZOrder(5);
  EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"back", "b", "c", "front", "a"}));
}

TEST_F(SceneGraph, HiddenSubtreesAreNotDrawn) {
  Scene* scene = showScene();
  Node* parent = named("parent");
  parent->addChild(named("child"));
  scene->addChild(parent);
  // Hiding the parent is enough to hide the child, whose own flag is untouched. The full walk
  // still visits both, the parent first.
  parent->setVisible(false);
  EXPECT_TRUE(drawOrder(*scene).empty());
  EXPECT_EQ(drawOrder(*scene, false), (std::vector<std::string>{"parent", "child"}));
}

// The expected box is x, y, width, height in the parent's space. The anchor is a fraction of the
// content size, with (0, 0) at the bottom left.
struct BoxCase {
  const char* label;
  Vec2 anchor;
  float scaleX, scaleY, rotation;
  Rect expected;
};

// GoogleTest finds this overload by argument lookup and prints the label; without it a failing row
// would be shown as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.label; }

class BoundingBoxes : public testing_support::StageTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxes, AreTheAxisAlignedBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  Node* n = Node::create();
  n->setContentSize({40, 20});
  n->setAnchorPoint(c.anchor);
  // The anchor point is what lands on the position, and scale and rotation turn about it. With a
  // centre anchor the plain box starts at 100 - 20 = 80 and 200 - 10 = 190.
  n->setPosition(100, 200);
  n->setScale(c.scaleX, c.scaleY);
  n->setRotation(c.rotation);
  const Rect box = n->boundingBox();
  EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.label;
  EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.label;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.label;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBoxes,
    ::testing::Values(BoxCase{"plain, anchor bottom left", {0, 0}, 1, 1, 0, {100, 200, 40, 20}},
                      BoxCase{"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {80, 190, 40, 20}},
                      BoxCase{"scaled x/y", {0.5f, 0.5f}, 2, 3, 0, {60, 170, 80, 60}},
                      BoxCase{"quarter turn swaps sides", {0.5f, 0.5f}, 1, 1, 90, {90, 180, 20, 40}},
                      BoxCase{"half turn", {0.5f, 0.5f}, 1, 1, 180, {80, 190, 40, 20}},
                      BoxCase{"negative scale mirrors in place", {0.5f, 0.5f}, -1, 1, 0, {80, 190, 40, 20}},
                      BoxCase{"45 degrees grows the box",
                              {0.5f, 0.5f},
                              1,
                              1,
                              45,
                              {100 - 30 / std::sqrt(2.0f), 200 - 30 / std::sqrt(2.0f), 60 / std::sqrt(2.0f),
                               60 / std::sqrt(2.0f)}}));

TEST_F(SceneGraph, PositiveRotationTurnsClockwiseOnScreen) {
  // A clock hand pointing up (+y, origin bottom left) turned by +90 points right.
  Node* hand = Node::create();
  hand->setRotation(90);
  // The transform is applied directly, so the node needs neither a parent nor a running scene.
  const Vec2 tip = hand->nodeToParentTransform().apply({0, 10});
  EXPECT_NEAR(tip.x, 10, 1e-4);
  EXPECT_NEAR(tip.y, 0, 1e-4);
}

TEST_F(SceneGraph, WorldToNodeConversionUndoesNestedTransforms) {
  Scene* scene = showScene();
  Node* outer = Node::create();
  outer->setPosition(300, 400);
  outer->setScale(2);
  outer->setRotation(30);
  Node* inner = Node::create();
  inner->setPosition(10, -5);
  inner->setScale(0.5f, 1.5f);
  inner->setRotation(-75);
  outer->addChild(inner);
  scene->addChild(outer);
  // The two calls must cancel out through both levels, with uneven scale and opposite rotations
  // mixed in.
  for (Vec2 p : {Vec2{0, 0}, Vec2{12.5f, -3}, Vec2{-40, 80}}) {
    const Vec2 back = inner->convertToNodeSpace(inner->convertToWorldSpace(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // The round trip alone would also pass if both directions were wrong in matching ways. This ties
  // the result to the tree: the inner node's origin must be its position (10, -5) as seen through
  // the outer node.
  const Vec2 origin = inner->convertToWorldSpace({0, 0});
  const Vec2 viaOuter = outer->convertToWorldSpace({10, -5});
  EXPECT_NEAR(origin.x, viaOuter.x, 1e-3);
  EXPECT_NEAR(origin.y, viaOuter.y, 1e-3);
}

TEST_F(SceneGraph, RemoveByTagWithCleanupStopsItsActions) {
  Scene* scene = showScene();
  Node* child = Node::create();
  scene->addChild(child, 0, 42);
  child->runAction(MoveTo::create(1, {50, 0}));
  // Six steps leave the one-second move unfinished, so there is a running action for the removal
  // to stop.
  step(6);
  ASSERT_EQ(child->runningActionCount(), 1u);
  // Keeps the child alive after its parent lets go, since the checks below still read it.
  Ptr<Node> keep(child);
  scene->removeChildByTag(42);
  EXPECT_EQ(scene->getChildByTag(42), nullptr);
  EXPECT_EQ(child->runningActionCount(), 0u);
  const Vec2 at = child->position();
  step(60);
  EXPECT_EQ(child->position(), at) << "a removed node no longer moves";
}

// Sets a bool outside the node on destruction, so a test can ask about the node after it is gone.
// The bool must outlive the node.
struct Tracked : Node {
  explicit Tracked(bool* freed) : freed_(freed) {}
  ~Tracked() override { *freed_ = true; }
  bool* freed_;
};

TEST_F(SceneGraph, NodesNobodyAdoptedAreFreedAtTheEndOfTheFrame) {
  Scene* scene = showScene();
  bool orphanFreed = false;
  bool adoptedFreed = false;
  // The result is dropped on purpose: nothing but the orphan pool holds this node, and the next
  // step must free it.
  make<Tracked>(&orphanFreed);
  scene->addChild(make<Tracked>(&adoptedFreed));
  // At least two, because other nodes made so far may still be waiting in the pool.
  EXPECT_GE(OrphanPool::size(), 2u);
  step();
  EXPECT_TRUE(orphanFreed);
  EXPECT_FALSE(adoptedFreed);
  EXPECT_EQ(OrphanPool::size(), 0u);
  scene->removeAllChildren();
  EXPECT_TRUE(adoptedFreed) << "the parent was its only owner";
}

TEST_F(SceneGraph, SwappingASpritesImageKeepsItsPlaceAndTakesTheNewSize) {
  testing_support::writePng(assets.path() / "small.png", 10, 20, {255, 0, 0, 255});
  testing_support::writePng(assets.path() / "large.png", 30, 50, {0, 0, 255, 255});
  Scene* scene = showScene();
  Sprite* s = Sprite::create("small.png");
  scene->addChild(s, 3);
  s->setPosition(70, 80);
  s->setScale(1.5f);
  s->setRotation(12);
  s->setVisible(false);
  // Comes after every property has been set, so whatever the swap resets would show below. The
  // content size is the new image's 30 x 50, without the scale of 1.5.
  s->setTexture("large.png");
  EXPECT_EQ(s->contentSize(), (Size{30, 50}));
  EXPECT_EQ(s->position(), (Vec2{70, 80}));
  EXPECT_EQ(s->scale(), 1.5f);
  EXPECT_EQ(s->rotation(), 12.0f);
  EXPECT_EQ(s->localZOrder(), 3);
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(s->file(), "large.png");
  EXPECT_EQ(s->anchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(SceneGraph, OpacityFromACounterIsClampedToTheByteRange) {
  struct Case {
    int value;
    uint8_t shown;
  };
  // A plain cast to a byte would wrap instead: 256 would become 0, -40 would become 216 and 100000
  // would become 160.
  const Case cases[] = {{.value = -40, .shown = 0},   {.value = 0, .shown = 0},     {.value = 128, .shown = 128},
                        {.value = 255, .shown = 255}, {.value = 256, .shown = 255}, {.value = 100000, .shown = 255}};
  Node* n = Node::create();
  for (const Case& c : cases) {
    n->setOpacityClamped(c.value);
    EXPECT_EQ(n->opacity(), c.shown) << c.value;
  }
}

struct RectCase {
  Rect a, b;
  bool intersects;
};

TEST(Rects, TouchingEdgesCountForContainmentAndIntersection) {
  // Bounds are closed on both ends, so (0, 0) and (10, 10) are inside while x = 10.01 is not.
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.containsPoint({0, 0}));
  EXPECT_TRUE(r.containsPoint({10, 10}));
  EXPECT_FALSE(r.containsPoint({10.01f, 5}));
  const RectCase cases[] = {
      // clang-format off
      {r, {10, 0, 5, 5}, true},     // shares the right edge
      {r, {10, 10, 1, 1}, true},    // shares one corner
      {r, {10.5f, 0, 5, 5}, false},
      {r, {2, 2, 1, 1}, true},      // inside
      {r, {-5, -5, 30, 30}, true},  // around
      // clang-format on
      {r, {0, -3, 10, 2}, false},
  };
  for (const RectCase& c : cases) {
    // Asked both ways round, because the answer must not depend on which rectangle is the caller.
    // In the last row the other one spans y -3 to -1, so it stays below this one although their x
    // ranges match.
    EXPECT_EQ(c.a.intersectsRect(c.b), c.intersects);
    EXPECT_EQ(c.b.intersectsRect(c.a), c.intersects);
  }
}

}  // namespace
