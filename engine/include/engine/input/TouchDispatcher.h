// TouchDispatcher: takes raw presses (mouse as finger 0, each screen finger by id) and hands
// them to the running scene's listeners, front-most first. A press that is already down
// cannot begin again, and moves or ends of unknown presses are dropped, so nothing arrives twice.
// One finger plays: the press that began while no other was down is followed until it ends;
// presses that join it are tracked but delivered to nobody. A press belongs to the scene it
// began on: once that scene is replaced, its moves and its end reach no one.
#pragma once

#include <cstdint>
#include <set>

#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
 public:
  void began(int id, Vec2 viewPoint);
  void moved(int id, Vec2 viewPoint);
  void ended(int id, Vec2 viewPoint);
  void cancelled(int id, Vec2 viewPoint);
  // Ends every press still down (the app lost focus or went to the background).
  void cancelAll();
  std::size_t activeCount() const { return active_.size(); }
  // The press being followed, or -1 when none is.
  int primaryId() const { return primary_; }

 private:
  void dispatch(TouchPhase phase, const Touch& touch);
  void finish(TouchPhase phase, int id, Vec2 viewPoint);
  bool onItsScene() const;

  struct Active {
    int id;
    Vec2 lastView;
    bool operator<(const Active& o) const { return id < o.id; }
  };
  std::set<Active> active_;
  int primary_ = -1;
  uint64_t primaryGeneration_ = 0;
};

}  // namespace engine
