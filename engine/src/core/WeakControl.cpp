/*
 * Deletes the control block with its last handle; callers must not touch it after releasing
 * theirs.
 */
#include "engine/core/Ref.h"

namespace engine {

void WeakControl::releaseHandle() {
  if (--handles == 0) delete this;
}

}  // namespace engine
