#include "core/ReturnFreedMemory.h"

// Any C library header defines __GLIBC__; tested before one is included, it never is.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemory() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

void keepLargeBlocksReturnable() {
#if defined(__GLIBC__)
  // glibc's own starting values; set explicitly, they stay fixed.
  constexpr int kLargeBlockBytes = 128 * 1024;
  ::mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  ::mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace engine
