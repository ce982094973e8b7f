// Pitch item asset: names and icon of one of the seven pitches.
#pragma once
#include <string>

#include "data/PictureDesign.h"

namespace Varnel::Dorvalo::ScriptableObjects {

struct Field {
    std::string Name;
    std::string FarsiName;
    PictureDesign Icon;     // the mown grass as seen on the items screen
    std::string SceneName;  // informative only: pitch i always plays in "Stadium_<i+1>"
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
