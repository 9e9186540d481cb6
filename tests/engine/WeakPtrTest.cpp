// Weak handles: a field that watches a node reads as null once the node is gone, and never
// keeps it alive.
#include <gtest/gtest.h>

#include "engine/core/WeakPtr.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

using WeakHandles = testing_support::StageTest;

// Two handles watch one node, and the second is a copy of the first. Both must turn null when the
// node is freed, although just one is read through get().
TEST_F(WeakHandles, FollowTheNodeUntilItIsRemovedAndFreed) {
  Scene* scene = showScene();
  Node* node = Node::create();
  scene->addChild(node);
  WeakPtr<Node> watch(node);
  WeakPtr<Node> copy = watch;
  // A new node is also held by the orphan pool until the frame ends. This step ends that hold,
  // leaving the parent's count of 1, so the removal below frees the node at once.
  step();
  ASSERT_EQ(watch.get(), node);
  EXPECT_TRUE(watch);
  EXPECT_EQ(node->refCount(), 1) << "only the parent owns it";
  scene->removeChild(node);
  EXPECT_EQ(watch.get(), nullptr);
  EXPECT_FALSE(copy);
}

// Without a parent, the orphan pool is what keeps the node alive, and the handle adds no hold of
// its own. The step empties the pool and the node goes.
TEST_F(WeakHandles, ANodeNobodyAdoptedReadsAsGoneAfterTheFrame) {
  showScene();
  WeakPtr<Node> watch = Node::create();
  EXPECT_TRUE(watch);
  step();
  EXPECT_FALSE(watch);
}

// A default handle is empty, and assigning to it swaps the watched node. Resetting it at the end
// leaves b in the scene, hence one child.
TEST_F(WeakHandles, CanBeReassignedAndReset) {
  Scene* scene = showScene();
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  WeakPtr<Node> last;
  EXPECT_FALSE(last);
  last = a;
  EXPECT_EQ(last, a);
  last = b;
  scene->removeChild(a);
  EXPECT_EQ(last.get(), b) << "a handle moved on is not touched by the old node's end";
  last.reset();
  EXPECT_EQ(last.get(), nullptr);
  EXPECT_EQ(scene->children().size(), 1u);
}

// The inner handle is destroyed while the node still lives, which must leave the outer one
// registered so that it can turn null later. Copying a handle whose node is gone gives another
// null handle.
TEST_F(WeakHandles, OutliveTheirNodeWithoutHarm) {
  showScene();
  WeakPtr<Node> outer;
  {
    Ptr<Node> owner = Node::create();
    outer = owner.get();
    WeakPtr<Node> inner = outer;
    EXPECT_EQ(inner.get(), owner.get());
  }
  step();
  EXPECT_EQ(outer.get(), nullptr);
  WeakPtr<Node> copyOfDead = outer;
  EXPECT_EQ(copyOfDead.get(), nullptr);
}

// A handle to the base type, const included, can be made from a derived pointer and follows the
// same object.
TEST_F(WeakHandles, WatchAnEmitterThroughItsOwnTypeAndComparedWithAPlainPointer) {
  Scene* scene = showScene();
  ParticleEmitter* burst = ParticleEmitter::create("none.plist");
  scene->addChild(burst);
  WeakPtr<ParticleEmitter> lastEmitter = burst;
  WeakPtr<const Node> asNode(burst);
  EXPECT_TRUE(lastEmitter == burst);
  EXPECT_EQ(asNode.get(), burst);
  burst->removeFromParent();
  EXPECT_TRUE(lastEmitter) << "made this frame: the orphan pool still holds it";
  step();
  EXPECT_FALSE(lastEmitter);
  EXPECT_FALSE(asNode);
}

}  // namespace
