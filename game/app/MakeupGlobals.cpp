/*
 * Holds the make-up indexes as plain globals, with a table that pairs each one's address with its
 * name and launch value. A launch copies the values from the table into the globals; the lookups
 * search it by address.
 */
#include "app/MakeupGlobals.h"

// Zero only until setMakeupGlobalsToLaunchValues runs; Lip_OnLady_IndexMain, for one, then becomes
// 8.
int32_t Eye_Dolo_IndexMain = 0;
int32_t Lip_OnLady_IndexMain = 0;
int32_t Eye_Brow_IndexMain = 0;
int32_t Eye_Shadow_IndexMain = 0;
int32_t Eye_Line_IndexMain = 0;
int32_t Eye_Papan_IndexMain = 0;
int32_t Glow_IndexMain = 0;

const MakeupGlobal kMakeupGlobals[kMakeupGlobalCount] = {
    {.name = "Eye_Dolo_IndexMain", .value = &Eye_Dolo_IndexMain, .launchValue = 1},
    {.name = "Lip_OnLady_IndexMain", .value = &Lip_OnLady_IndexMain, .launchValue = 8},
    {.name = "Eye_Brow_IndexMain", .value = &Eye_Brow_IndexMain, .launchValue = 2},
    {.name = "Eye_Shadow_IndexMain", .value = &Eye_Shadow_IndexMain, .launchValue = 5},
    {.name = "Eye_Line_IndexMain", .value = &Eye_Line_IndexMain, .launchValue = 9},
    {.name = "Eye_Papan_IndexMain", .value = &Eye_Papan_IndexMain, .launchValue = 1},
    {.name = "Glow_IndexMain", .value = &Glow_IndexMain, .launchValue = 4},
};

void setMakeupGlobalsToLaunchValues() {
  for (const MakeupGlobal& g : kMakeupGlobals) *g.value = g.launchValue;
}

namespace {
const MakeupGlobal* findMakeupGlobal(const int32_t* global) {
  for (const MakeupGlobal& g : kMakeupGlobals) {
    // Compares addresses, not contents: Eye_Dolo_IndexMain and Eye_Papan_IndexMain both launch at
    // 1, yet each finds its own row.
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
