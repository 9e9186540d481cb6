// The native side's entry: the host glue calls it when the library starts (on Android with
// the JNI environment, which the game does not need). It makes the one GameApp of the process.
#pragma once

class GameApp;

void makeoverInitHook(void* jniEnvironment);

// The app owner slot: the GameApp of this process, or null before the first init.
GameApp* currentGameApp();
// Empties the slot (process exit, and tests that want a clean start).
void releaseGameApp();
