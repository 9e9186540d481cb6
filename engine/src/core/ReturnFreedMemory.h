// ReturnFreedMemory: hands the heap's free pages back to the system. A screen's pictures are
// large blocks the allocator keeps for reuse once freed; a station that was left should not
// go on counting against the game's memory.
#pragma once

namespace engine {

// Cheap next to a screen switch; does nothing where the allocator has no such call.
void returnFreedMemory();

// Once, before the first picture: every large block (a picture, a texture's pixels, a decoded
// sound) gets pages of its own, which go back to the system the moment it is freed. Left to
// itself, glibc raises that size to the largest block freed so far, so later pictures land in
// the heap, and the top of a worker thread's heap is never handed back, trim or not.
void keepLargeBlocksReturnable();

}  // namespace engine
