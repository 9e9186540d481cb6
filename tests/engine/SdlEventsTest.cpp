// The SDL event layer under the dummy driver, fed with pushed events: the mouse and screen
// fingers become touches where a player pressed, SDL's synthetic copies are dropped, losing
// the focus or being hidden ends the press and sends the game to the background, and the windowed loop draws
// nothing while it is there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/ScreenLoop.h"
#include "engine/app/StepBudget.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Each test pushes SDL events onto SDL's own queue, lets pump() drain them into the stage, and
// compares what a touch listener on the shown scene wrote into heard. SetUp brings up SDL and
// empties its queue before the stage is made, so leftovers from start-up or an earlier test are
// not taken for input. The fingers being followed are counted by a free function that takes no
// stage, which is why TearDown sends the stage to the background while it still exists. The step
// budget test at the end needs neither SDL nor a stage.
class SdlEvents : public testing_support::StageTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    testing_support::StageTest::SetUp();
    Scene* scene = showScene();
    TouchListener* l = TouchListener::create();
    l->onTouchesBegan = [this](const TouchList& t) { note("began", t); };
    l->onTouchesMoved = [this](const TouchList& t) { note("moved", t); };
    l->onTouchesEnded = [this](const TouchList& t) { note("ended", t); };
    l->onTouchesCancelled = [this](const TouchList& t) { note("cancelled", t); };
    scene->addTouchListener(l);
  }
  void TearDown() override {
    stage->enterBackground();  // forgets any finger a test left down
    testing_support::StageTest::TearDown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Only the first touch of the list is written, and the casts drop the fraction, so a press reads
  // like "began 0 100,300": phase, id, x and y.
  void note(const char* phase, const TouchList& t) {
    heard.push_back(std::string(phase) + " " + std::to_string(t.front().id) + " " +
                    std::to_string(static_cast<int>(t.front().location.x)) + "," +
                    std::to_string(static_cast<int>(t.front().location.y)));
  }

  // For a motion, button means the button held during it: anything but the left one leaves the
  // state mask 0, which is a hover. Passing SDL_TOUCH_MOUSEID as which marks the event as SDL's
  // copy of a finger.
  static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0;
    } else {
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&e);
  }
  // x and y are fractions of the window measured from its top left, as SDL reports them, not
  // pixels. The default device only has to differ from SDL_MOUSE_TOUCHID, which would mark the
  // finger as a copy of the mouse.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  bool pump() { return pumpPlatformEvents(*stage); }

  std::vector<std::string> heard;
};

// SDL counts y down from the top and the stage counts up from the bottom: on the 1136 high window,
// 836 from the top is heard as 300.
TEST_F(SdlEvents, TheLeftMouseButtonIsFingerZeroInBottomLeftCoordinates) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 1136 - 300);
  mouse(SDL_MOUSEMOTION, 110, 1136 - 310);
  mouse(SDL_MOUSEBUTTONUP, 120, 1136 - 320);
  mouse(SDL_MOUSEMOTION, 130, 10, 0);  // hovering is no touch
  mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
  EXPECT_TRUE(pump());
  EXPECT_EQ(heard, (std::vector<std::string>{"began 0 100,300", "moved 0 110,310", "ended 0 120,320"}));
}

// On a 640 by 1136 window, (0.25, 0.5) lands on 160,568, and (0.5, 0.25) on 320,852 because a
// quarter from the top is three quarters from the bottom. Ids start at 1, as 0 is the mouse. The
// second finger lifts first and must not end the first one's press.
TEST_F(SdlEvents, ScreenFingersArePlacedOnTheWindowAndNumberedFromOne) {
  finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f);  // a second finger is followed but plays nothing
  finger(SDL_FINGERMOTION, 501, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 502, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 501, 0.5f, 0.25f);
  pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"began 1 160,568", "moved 1 320,852", "ended 1 320,852"}));
  EXPECT_EQ(trackedFingerCount(), 0u);
}

// Without the filter, one press on a touch screen could be heard twice, once as a finger and once
// as the mouse.
TEST_F(SdlEvents, SyntheticCopiesOfAPressAreDropped) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // mouse made from a finger
  mouse(SDL_MOUSEMOTION, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // a finger made from the mouse
  finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  pump();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(trackedFingerCount(), 0u);
}

struct Leaving {
  const char* label;
  Uint32 leave;  // an SDL_WINDOWEVENT_* code, or the event type itself
  Uint32 back;
};

TEST_F(SdlEvents, LeavingTheScreenCancelsThePressAndForgetsItsFinger) {
  const Leaving cases[] = {
      {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
      {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
      {"hidden (a browser tab, a screen turned off)", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
      {"app to the background", SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND},
  };
  // Window codes fit in a byte while the SDL_APP_ event types lie above 255, so one field can hold
  // either and the value alone tells them apart.
  auto send = [](Uint32 what) {
    if (what == SDL_APP_WILLENTERBACKGROUND || what == SDL_APP_DIDENTERFOREGROUND) {
      SDL_Event e{};
      e.type = what;
      SDL_PushEvent(&e);
    } else {
      window(static_cast<Uint8>(what));
    }
  };
  // Both fingers are still down when the leave event comes, yet only the one that plays is
  // cancelled, and the count must drop to 0 for both.
  for (const Leaving& c : cases) {
    heard.clear();
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 78, 0.6f, 0.5f);
    send(c.leave);
    pump();
    EXPECT_TRUE(stage->inBackground()) << c.label;
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1 320,568", "cancelled 1 320,568"})) << c.label;
    EXPECT_EQ(trackedFingerCount(), 0u) << c.label << ": the lifts that never come are not waited for";

    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);  // the lift after the return ends nothing
    // One pump takes the lift and then the return, in the order they were pushed. heard stays at
    // its two lines, so neither made a touch.
    send(c.back);
    pump();
    EXPECT_FALSE(stage->inBackground()) << c.label;
    EXPECT_EQ(heard.size(), 2u) << c.label;
  }
}

TEST_F(SdlEvents, FingersThatNeverLiftDoNotPileUp) {
  // A motion from an unknown id must not start following it, or these 100 ids would all be
  // counted.
  for (SDL_FingerID f = 1000; f < 1100; ++f) finger(SDL_FINGERMOTION, f, 0.5f, 0.5f);  // never pressed
  pump();
  EXPECT_EQ(trackedFingerCount(), 0u);
  for (int round = 0; round < 50; ++round) {
    // A platform that loses the lift and numbers every new finger afresh.
    finger(SDL_FINGERDOWN, 2000 + round, 0.5f, 0.5f);
    pump();
    stage->enterBackground();
    stage->enterForeground();
  }
  // After 50 presses that never lifted, a new finger is the only one followed and gets id 1 again,
  // not 51.
  finger(SDL_FINGERDOWN, 9999, 0.5f, 0.5f);
  pump();
  EXPECT_EQ(trackedFingerCount(), 1u);
  EXPECT_EQ(heard.back(), "began 1 320,568") << "ids are reused, not counted up for ever";
}

TEST_F(SdlEvents, AQuitEventEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(pump());
  // The first pump consumed the earlier quit, so the loop needs its own. No hooks are passed here,
  // and this event is what ends it.
  SDL_PushEvent(&quit);
  EXPECT_EQ(runScreenLoop(*stage), 0);
}

TEST_F(SdlEvents, TheLoopDrawsNothingWhileInTheBackground) {
  int polls = 0;
  LoopHooks hooks;
  // False for five polls and true on the sixth, so the loop makes five passes. The counter is
  // captured by reference and must be reset before the second run, or that run would quit at once.
  hooks.shouldQuit = [&] { return ++polls > 5; };
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  // Read before the loop has handled the focus loss, so a frame drawn on the way to the background
  // would show up too.
  const auto framesBefore = stage->renderDevice().stats().frames;
  runScreenLoop(*stage, hooks);
  EXPECT_TRUE(stage->inBackground());
  EXPECT_EQ(stage->renderDevice().stats().frames, framesBefore);

  polls = 0;
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  runScreenLoop(*stage, hooks);
  EXPECT_EQ(stage->renderDevice().stats().frames, framesBefore + 5) << "in front, every display frame is drawn";
}

TEST(StepBudget, WholeStepsAreTakenAndTheRestCarriedOver) {
  constexpr double kStep = 1.0 / 60.0;
  struct Case {
    const char* label;
    std::vector<double> elapsed;  // seconds between display frames
    std::vector<int> steps;       // steps due after each
  };
  // At 144 Hz each frame is worth about 0.42 of a step: the sum reaches 1.25 on the third frame,
  // one step is taken and 0.25 carried, and the fifth frame brings it to 1.08. The 3 s stall
  // counts as 0.25 s, which is 15 steps, with nothing owed afterwards. A negative time gives no
  // steps and leaves no debt for the next frame.
  const Case cases[] = {
      {"a 60 Hz display", {kStep, kStep, kStep}, {1, 1, 1}},
      {"a 120 Hz display", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0, 1}},
      {"a 144 Hz display", {1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0}, {0, 0, 1, 0, 1}},
      {"a 30 Hz display", {2 * kStep, 2 * kStep}, {2, 2}},
      {"a stall is forgotten past a quarter second", {3.0, kStep}, {15, 1}},
      {"a clock that steps back", {-1.0, kStep}, {0, 1}},
  };
  for (const Case& c : cases) {
    StepBudget budget;
    std::vector<int> got;
    for (double e : c.elapsed) got.push_back(budget.take(e, kStep));
    EXPECT_EQ(got, c.steps) << c.label;
  }
}

}  // namespace
