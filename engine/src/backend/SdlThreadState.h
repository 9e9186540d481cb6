// SdlThreadState: a thread of the engine's own that called SDL calls this before it ends, for
// SDL keeps per-thread state (its error text) that only that thread can free.
#pragma once

namespace engine {

void releaseSdlThreadState();

}  // namespace engine
