// ReturnFreedMemory: hands the heap's free pages back to the system. A screen's pictures are
// large blocks the allocator keeps for reuse once freed; a station that was left should not
// go on counting against the game's memory.
#pragma once

namespace engine {

// Cheap next to a screen switch; does nothing where the allocator has no such call.
void returnFreedMemory();

}  // namespace engine
