// Touch delivery: front-most listeners first, nothing delivered twice, disabled listeners
// skipped, a press heard to its end by the listeners that heard it begin, and a scene that
// replaces itself from its own handler survives that handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/StageFixture.h"

using namespace engine;

namespace {

using Touches = testing_support::StageTest;

// Notes what its listeners hear, in the order they hear it, as one list shared by all of them. The
// listeners hold a pointer to it, so it must stay in place for as long as they can be called.
struct Recorder {
  std::vector<std::string> events;
  // Each handler keeps its own copy of the name, because the argument may be a temporary that is
  // gone before the first touch.
  TouchListener* listenerFor(const std::string& who) {
    TouchListener* l = TouchListener::create();
    l->onTouchesBegan = [this, who](const TouchList& t) { events.push_back(who + " began " + where(t)); };
    l->onTouchesMoved = [this, who](const TouchList& t) { events.push_back(who + " moved " + where(t)); };
    l->onTouchesEnded = [this, who](const TouchList& t) { events.push_back(who + " ended " + where(t)); };
    l->onTouchesCancelled = [this, who](const TouchList& t) { events.push_back(who + " cancelled " + where(t)); };
    return l;
  }
  // Uses the first touch of the list only, and cuts its coordinates to whole numbers so that
  // events can be compared as exact text.
  static std::string where(const TouchList& t) {
    return std::to_string(static_cast<int>(t.front().location.x)) + "," +
           std::to_string(static_cast<int>(t.front().location.y));
  }
};

TEST_F(Touches, FrontMostListenerHearsFirstAndLocationsAreBottomLeft) {
  Scene* scene = showScene();
  Recorder rec;
  Node* back = Node::create();
  Node* front = Node::create();
  back->addTouchListener(rec.listenerFor("back"));
  front->addTouchListener(rec.listenerFor("front"));
  // The front node is added first and still hears first: the z order of 2 against 1 decides, not
  // the order of adding.
  scene->addChild(front, 2);
  scene->addChild(back, 1);
  // Touches come in measured from the top and are delivered measured from the bottom. The view is
  // 1136 high, so 1136 - 300 arrives as 300.
  stage->touch().began(0, {100, 1136 - 300});
  EXPECT_EQ(rec.events, (std::vector<std::string>{"front began 100,300", "back began 100,300"}));
}

TEST_F(Touches, NothingArrivesTwiceAndUnknownTouchesAreDropped) {
  Scene* scene = showScene();
  Recorder rec;
  scene->addTouchListener(rec.listenerFor("s"));
  auto& touch = stage->touch();
  touch.moved(3, {1, 1});  // never began
  touch.ended(3, {1, 1});
  // 1136 - 1126 gives the 10 in the expected events. The second press of the same id, at x 20,
  // leaves no event, and the move after it still belongs to the first press.
  touch.began(0, {10, 1126});
  touch.began(0, {20, 1126});  // already down
  touch.moved(0, {30, 1126});
  touch.ended(0, {40, 1126});
  touch.ended(0, {40, 1126});  // already up
  EXPECT_EQ(rec.events, (std::vector<std::string>{"s began 10,10", "s moved 30,10", "s ended 40,10"}));
  EXPECT_EQ(touch.activeCount(), 0u);
}

TEST_F(Touches, OneFingerPlaysAndFingersThatJoinItDoNothing) {
  Scene* scene = showScene();
  Recorder rec;
  scene->addTouchListener(rec.listenerFor("s"));
  auto& touch = stage->touch();
  touch.began(1, {10, 1126});
  // This finger stays silent for its whole life: while finger 1 is down, and also after finger 1
  // lifts, as it does not take over the lead. Only when it has lifted too does a new press, finger
  // 3, become the one that is followed.
  touch.began(2, {50, 1086});  // a second finger joins
  touch.moved(2, {60, 1076});
  touch.moved(1, {20, 1126});
  touch.ended(1, {20, 1126});
  touch.moved(2, {70, 1066});  // left down alone: still not followed
  touch.ended(2, {70, 1066});
  touch.began(3, {5, 1131});  // a fresh press is followed again
  EXPECT_EQ(rec.events, (std::vector<std::string>{"s began 10,10", "s moved 20,10", "s ended 20,10", "s began 5,5"}));
  EXPECT_EQ(touch.primaryId(), 3);
}

TEST_F(Touches, DisabledListenersHearNothingUntilEnabledAgain) {
  Scene* scene = showScene();
  Recorder rec;
  TouchListener* l = rec.listenerFor("s");
  scene->addTouchListener(l);
  l->setEnabled(false);
  stage->touch().began(0, {0, 0});
  // The lift matters although nobody hears it: with id 0 still down, the press after enabling
  // would be dropped as a repeat.
  stage->touch().ended(0, {0, 0});
  EXPECT_TRUE(rec.events.empty());
  l->setEnabled(true);
  stage->touch().began(0, {0, 1136});
  EXPECT_EQ(rec.events.size(), 1u);
}

// A listener switched off while a press is down (a touch lock) hears no moves meanwhile, but it
// still hears the press end, however it ends: what it took up, it lets go.
TEST_F(Touches, AListenerSwitchedOffAfterAPressBeganStillHearsItsEnd) {
  // One way for a press to end, and the last event the listener must hear for it. A lift or a
  // single cancel brings its own place, x 30. The two that end every press bring none, so the last
  // known place is used, x 20, from a move that the listener itself did not hear.
  struct Case {
    const char* name;
    std::function<void(Stage&)> end;
    const char* heard;
  };
  const Case cases[] = {
      {"lifted",
       [](Stage& s) {
         s.touch().ended(0, {30, 1126});
       },
       "s ended 30,10"},
      {"cancelled by the system",
       [](Stage& s) {
         s.touch().cancelled(0, {30, 1126});
       },
       "s cancelled 30,10"},
      {"every press cancelled (focus lost)", [](Stage& s) { s.touch().cancelAll(); }, "s cancelled 20,10"},
      {"the app going to the background", [](Stage& s) { s.enterBackground(); }, "s cancelled 20,10"},
  };
  for (const Case& c : cases) {
    // The background case leaves the stage in the background; coming back first lets the cases
    // stand in any order.
    stage->enterForeground();
    Scene* scene = Scene::create();
    // A fresh scene for each case, so that the listener of the case before, whose Recorder is
    // already gone, is not called again.
    stage->replaceScene(scene);
    Recorder rec;
    TouchListener* l = rec.listenerFor("s");
    scene->addTouchListener(l);
    stage->touch().began(0, {10, 1126});
    l->setEnabled(false);
    stage->touch().moved(0, {20, 1126});
    c.end(*stage);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"s began 10,10", c.heard})) << c.name;
    l->setEnabled(true);
    // The press has ended already, so this lift must add nothing even though the listener is on
    // again.
    stage->touch().ended(0, {30, 1126});
    EXPECT_EQ(rec.events.size(), 2u) << c.name << ": and only once";
  }
}

// A press that began while a listener was off belongs to it no more once it is on again.
TEST_F(Touches, APressThatBeganWhileAListenerWasOffNeverReachesIt) {
  Scene* scene = showScene();
  Recorder rec;
  TouchListener* l = rec.listenerFor("s");
  scene->addTouchListener(l);
  l->setEnabled(false);
  stage->touch().began(0, {10, 1126});
  // Switched on between the press and its move: being enabled at the time of an event is not
  // enough, the listener must also have heard that press begin.
  l->setEnabled(true);
  stage->touch().moved(0, {20, 1126});
  stage->touch().ended(0, {30, 1126});
  EXPECT_TRUE(rec.events.empty());
  // The same id 0 again, but a new press. What a listener follows goes by the press, not by the
  // finger's number.
  stage->touch().began(0, {40, 1126});
  EXPECT_EQ(rec.events, std::vector<std::string>{"s began 40,10"}) << "the next press is its own";
}

TEST_F(Touches, GoingToTheBackgroundEndsPressesStillDown) {
  Scene* scene = showScene();
  Recorder rec;
  scene->addTouchListener(rec.listenerFor("s"));
  stage->touch().began(1, {5, 1131});
  // The cancel needs no place of its own and reports the last one known: 5, and 1136 - 1131 = 5.
  stage->enterBackground();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"s began 5,5", "s cancelled 5,5"}));
  stage->touch().ended(1, {5, 1131});
  EXPECT_EQ(rec.events.size(), 2u) << "the lift after coming back is not a second end";
  stage->enterForeground();
}

// A scene that reports its own destruction through a flag. The flag must outlive the scene, since
// the destructor writes to it.
struct Flagged : Scene {
  explicit Flagged(bool* freed) : freed_(freed) {}
  ~Flagged() override { *freed_ = true; }
  bool* freed_;
};

TEST_F(Touches, ASceneReplacedFromItsOwnHandlerLivesUntilTheFrameEnds) {
  bool oldFreed = false;
  Flagged* old = make<Flagged>(&oldFreed);
  stage->runScene(old);
  step();
  Recorder rec;
  bool aliveAfterSwitch = false;
  TouchListener* first = TouchListener::create();
  first->onTouchesBegan = [&, old](const TouchList&) {
    stage->replaceScene(Scene::create());
    // The flag is read first, so that the scene's children are looked at only if it has not been
    // freed. The one child is the front node, still attached.
    aliveAfterSwitch = !oldFreed && old->children().size() == 1;  // still usable here
  };
  Node* front = Node::create();
  front->addTouchListener(first);
  // The child at z 1 lies in front of the scene's own listener, so the switch happens before that
  // listener's turn, and the touch must then stop short of it.
  old->addChild(front, 1);
  old->addTouchListener(rec.listenerFor("behind"));

  stage->touch().began(0, {1, 1});
  EXPECT_TRUE(aliveAfterSwitch);
  EXPECT_FALSE(oldFreed) << "freed only when the frame ends";
  EXPECT_TRUE(rec.events.empty()) << "no further listener of the old scene hears that touch";
  // The end of this step releases the old scene, while the flag it writes to is still in scope.
  step();
  EXPECT_TRUE(oldFreed);
}

TEST_F(Touches, ANodeRemovedByAnEarlierHandlerHearsNothingOfThatTouch) {
  Scene* scene = showScene();
  Recorder rec;
  Node* back = Node::create();
  Node* front = Node::create();
  back->addTouchListener(rec.listenerFor("back"));
  TouchListener* remover = TouchListener::create();
  // Holds a plain pointer, not a Ptr, so the handler does not itself keep the node alive.
  remover->onTouchesBegan = [back](const TouchList&) { back->removeFromParent(); };
  front->addTouchListener(remover);
  scene->addChild(back, 0);
  scene->addChild(front, 1);
  // A newly made node is also held until the frame ends. After this step the removal drops the
  // last reference, so the node goes away in the middle of the delivery that would have reached it
  // next.
  step();  // only the parent holds `back` now
  stage->touch().began(0, {10, 10});
  EXPECT_TRUE(rec.events.empty());
}

TEST_F(Touches, APressBelongsToTheSceneItBeganOn) {
  Scene* first = showScene();
  Scene* second = Scene::create();
  Recorder rec;
  TouchListener* switcher = TouchListener::create();
  switcher->onTouchesBegan = [&](const TouchList&) { stage->replaceScene(second); };
  first->addTouchListener(switcher);
  second->addTouchListener(rec.listenerFor("second"));
  stage->touch().began(0, {10, 1126});
  // Many frames pass so that the second scene is fully in place, with its listener ready, before
  // the old press moves and lifts.
  step(30);  // the finger stays down while the new scene shows
  stage->touch().moved(0, {20, 1126});
  stage->touch().ended(0, {20, 1126});
  EXPECT_TRUE(rec.events.empty()) << "the new scene never saw this press begin";
  // The same finger id pressed anew is heard, so the silence before it was due to the old press
  // and not to a listener that could not hear.
  stage->touch().began(0, {30, 1126});
  EXPECT_EQ(rec.events, std::vector<std::string>{"second began 30,10"});
}

}  // namespace
