// SdlHints: the hints the engine gives SDL, set once before any window or sound thread exists
// (SDL reads hints from the thread that opens the audio device while the main thread runs).
#pragma once

namespace engine {

// Idempotent; the Stage calls it first thing.
void setSdlHintsOnce();

}  // namespace engine
