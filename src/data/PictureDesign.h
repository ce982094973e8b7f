// A picture that the renderer draws from data: a pattern name and its colours, first colour
// as the ground. Badges, ball icons and pitch icons are all described this way.
#pragma once
#include <string>
#include <vector>

#include "data/ColorRGBA.h"

namespace Varnel::Dorvalo::ScriptableObjects {

struct PictureDesign {
    std::string Pattern;
    std::vector<ColorRGBA> Colors;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
