// The slow squash-and-stretch that the title shows on the splash and the menu (4.95 s a cycle).
#pragma once

#include "frame/ScaleFields.h"

namespace engine {
class Action;
}

engine::Action* makeTitlePulse(const ScaleFields& scales);
