#include "app/MakeupGlobals.h"

int32_t Eye_Dolo_IndexMain = 0;
int32_t Lip_OnLady_IndexMain = 0;
int32_t Eye_Brow_IndexMain = 0;
int32_t Eye_Shadow_IndexMain = 0;
int32_t Eye_Line_IndexMain = 0;
int32_t Eye_Papan_IndexMain = 0;
int32_t Glow_IndexMain = 0;

const MakeupGlobal kMakeupGlobals[kMakeupGlobalCount] = {
    {"Eye_Dolo_IndexMain", &Eye_Dolo_IndexMain, 1}, {"Lip_OnLady_IndexMain", &Lip_OnLady_IndexMain, 8},
    {"Eye_Brow_IndexMain", &Eye_Brow_IndexMain, 2}, {"Eye_Shadow_IndexMain", &Eye_Shadow_IndexMain, 5},
    {"Eye_Line_IndexMain", &Eye_Line_IndexMain, 9}, {"Eye_Papan_IndexMain", &Eye_Papan_IndexMain, 1},
    {"Glow_IndexMain", &Glow_IndexMain, 4},
};

void setMakeupGlobalsToLaunchValues() {
  for (const MakeupGlobal& g : kMakeupGlobals) *g.value = g.launchValue;
}

namespace {
const MakeupGlobal* findMakeupGlobal(const int32_t* global) {
  for (const MakeupGlobal& g : kMakeupGlobals) {
    if (g.value == global) return &g;
  }
  return nullptr;
}
}  // namespace

int32_t makeupLaunchValue(const int32_t* global) {
  const MakeupGlobal* g = findMakeupGlobal(global);
  return g ? g->launchValue : 1;
}

const char* makeupGlobalName(const int32_t* global) {
  const MakeupGlobal* g = findMakeupGlobal(global);
  return g ? g->name : "";
}
