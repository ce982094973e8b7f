// The older menu kit's enumerations.
#pragma once
#include <cstdint>

namespace Varnel::Dorvalo::UI {

enum class ButtonStates : std::int32_t { Normal = 0, Shrink = 1, Grow = 2, Hover = 3, Hold = 4, Click = 5 };

enum class AnimationTypes : std::int32_t { SlideIn = 0, SlideOut = 1, Grow = 2, Shrink = 3, Spin = 4 };

}  // namespace Varnel::Dorvalo::UI
