#include "makeup/MakeUp.h"

namespace {
constexpr StandInLook kLook{"BG_Makeup.jpg", {55, 875}};
}  // namespace

MakeUp::MakeUp() : StandInStation(kMakeUpTraits, kLook) {}
