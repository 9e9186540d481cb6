// The make-up choices that outlive a station visit: the make-up station reads them when it
// is built and writes them as the player picks; every launch sets them afresh.
#pragma once

#include <cstdint>

extern int32_t Eye_Dolo_IndexMain;
extern int32_t Lip_OnLady_IndexMain;
extern int32_t Eye_Brow_IndexMain;
extern int32_t Eye_Shadow_IndexMain;
extern int32_t Eye_Line_IndexMain;
extern int32_t Eye_Papan_IndexMain;
extern int32_t Glow_IndexMain;

struct MakeupGlobal {
  const char* name;
  int32_t* value;
  int32_t launchValue;
};

// In the order a launch sets them.
inline constexpr int kMakeupGlobalCount = 7;
extern const MakeupGlobal kMakeupGlobals[kMakeupGlobalCount];

void setMakeupGlobalsToLaunchValues();
// The launch value and the name of one of the seven globals (1 and "" for any other address).
int32_t makeupLaunchValue(const int32_t* global);
const char* makeupGlobalName(const int32_t* global);
