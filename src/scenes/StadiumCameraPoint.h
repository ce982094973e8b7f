// A named camera spot of a stadium: where it stands, what it looks at, how wide it sees.
#pragma once
#include <string>

#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo {

struct StadiumCameraPoint {
    std::string Name;
    engine::Vector3 Position;
    engine::Vector3 LookAt;
    float FieldOfView = 40;
};

}  // namespace Varnel::Dorvalo
