#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {
std::vector<Ref*>& pending() {
  static std::vector<Ref*> objects;
  return objects;
}
}  // namespace

void OrphanPool::hold(Ref* object) {
  object->addRef();
  pending().push_back(object);
}

void OrphanPool::drain() {
  // Releasing may free objects whose destructors create (and park) new ones: swap first.
  while (!pending().empty()) {
    std::vector<Ref*> batch;
    batch.swap(pending());
    for (Ref* object : batch) object->releaseRef();
  }
}

std::size_t OrphanPool::size() { return pending().size(); }

}  // namespace engine
