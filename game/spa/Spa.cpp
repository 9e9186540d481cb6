/*
 * Hands the spa's traits and fixed look to StandInStation.
 */
#include "spa/Spa.h"

namespace {
constexpr StandInLook kLook{"Spa_BG.jpg", {55, 875}};
}  // namespace

Spa::Spa() : StandInStation(kSpaTraits, kLook) {}
