// The older spelling of the same authoring helper; scenes carry either.
#pragma once
#include "gameplay/InvisibleAtStart.h"

namespace Varnel::Dorvalo::Gameplay {

class InvisibaleAtStart : public InvisibleAtStart {};

}  // namespace Varnel::Dorvalo::Gameplay
