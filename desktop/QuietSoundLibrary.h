// QuietSoundLibrary: on a machine with no sound card the sound library SDL uses prints a
// page of its own errors before the game's one clear line ("playing silently"). This sends
// them to the debug log instead (seen with MAKEOVER_LOG_DEBUG=1).
#pragma once

// Call before the sound device is opened. Does nothing where that library is not installed.
void quietSoundLibraryNoise();
