// StepBudget: how many whole game steps the wall clock owes. The windowed loop asks it once
// per display frame; the remainder carries over, and a stall (a dragged window, a debugger)
// is forgotten beyond kMaxOwed, so the game never races through seconds to catch up.
#pragma once

namespace engine {

class StepBudget {
 public:
  static constexpr double kMaxOwed = 0.25;

  // Adds `elapsedSeconds` and takes out the whole steps of `interval` now due.
  int take(double elapsedSeconds, double interval);
  double owed() const { return owed_; }

 private:
  double owed_ = 0.0;
};

}  // namespace engine
