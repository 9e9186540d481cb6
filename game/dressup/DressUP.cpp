#include "dressup/DressUP.h"

namespace {
constexpr StandInLook kLook{"DressUP_BG.jpg", {55, 875}};
}  // namespace

DressUP::DressUP() : StandInStation(kDressUPTraits, kLook) {}
