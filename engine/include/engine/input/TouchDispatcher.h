// TouchDispatcher: takes raw presses (mouse as finger 0, each screen finger by id) and hands
// them to the listeners of the scene it is told to deliver to, front-most first. A press that
// is already down cannot begin again, and moves or ends of unknown presses are dropped, so
// nothing arrives twice.
// One finger plays: the press that began while no other was down is followed until it ends;
// presses that join it are tracked but delivered to nobody.
// A press belongs to the listeners that heard its began: they alone hear its moves (while
// they are enabled) and always its end or cancel, even if they were switched off meanwhile,
// so nothing stays in hand. A listener that was off when the press began never hears any of
// it, nor does one whose node has left the shown scene. Once the scene is replaced, the
// presses that began on it reach no one.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
 public:
  // `viewHeight` gives the window's height in pixels, to turn view points (origin top left)
  // into world ones (origin bottom left).
  explicit TouchDispatcher(std::function<float()> viewHeight = {});

  void began(int id, Vec2 viewPoint);
  void moved(int id, Vec2 viewPoint);
  void ended(int id, Vec2 viewPoint);
  void cancelled(int id, Vec2 viewPoint);
  // Ends every press still down (the app lost focus or went to the background).
  void cancelAll();
  std::size_t activeCount() const { return active_.size(); }
  // The press being followed, or -1 when none is.
  int primaryId() const { return primary_; }

  // New presses begin on `scene` (none when null). Presses that began on another scene reach
  // no one from now on.
  void deliverTo(Scene* scene);
  // True while a listener's handler runs.
  bool delivering() const { return depth_ > 0; }

 private:
  // A listener with its node, both held while they own a press: a handler may remove another
  // listener's node, which must then hear nothing (and not be freed under it).
  struct Receiver {
    Ptr<Node> node;
    Ptr<TouchListener> listener;
  };

  void deliverBegan(const Touch& touch);
  void deliverToOwners(TouchPhase phase, const Touch& touch);
  void call(const Receiver& r, TouchPhase phase, const Touch& touch);
  void finish(TouchPhase phase, int id, Vec2 viewPoint);
  Touch makeTouch(int id, Vec2 view) const;

  struct Active {
    int id;
    Vec2 lastView;
    bool operator<(const Active& o) const { return id < o.id; }
  };
  std::function<float()> viewHeight_;
  std::set<Active> active_;
  int primary_ = -1;
  // The listeners that heard the followed press begin.
  std::vector<Receiver> owners_;
  Scene* scene_ = nullptr;
  int depth_ = 0;
};

}  // namespace engine
