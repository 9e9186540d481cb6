#include "engine/app/StepBudget.h"

#include <algorithm>

namespace engine {

int StepBudget::take(double elapsedSeconds, double interval) {
  if (!(interval > 0.0)) return 0;
  owed_ = std::min(owed_ + std::max(elapsedSeconds, 0.0), kMaxOwed);
  int steps = 0;
  // A hair of tolerance: 1/60 s summed from a microsecond clock lands just under a step.
  constexpr double kSlack = 1e-9;
  while (owed_ + kSlack >= interval) {
    owed_ = std::max(owed_ - interval, 0.0);
    ++steps;
  }
  return steps;
}

}  // namespace engine
