// Everything a stadium file says: pitch size, goal frame, boards, camera spots, weather, look
// and the knockout level of the matches played there.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "scenes/StadiumCameraPoint.h"
#include "scenes/StadiumLook.h"

namespace Varnel::Dorvalo {

struct StadiumInfo {
    std::string SceneName;     // "Stadium_1" .. "Stadium_7", from the file name
    engine::Vector3 FieldSize;  // half-extents: goal lines at x = +-x, touch lines at z = +-z
    float GoalAreaRadius = 6;
    int CupLevel = 0;          // 3 or more: knockout rules
    // Goal frame: inside width between the posts and height under the crossbar.
    float GoalWidth = 13;
    float GoalHeight = 3.8f;
    float GoalDepth = 2.5f;    // from the goal line to the back of the net
    float PostRadius = 0.12f;
    float BoardDistance = 4;   // boards stand this far outside the lines
    float BoardHeight = 1;
    std::array<StadiumCameraPoint, 2> IntroPan;  // start and end of the intro pan
    std::vector<StadiumCameraPoint> CameraPoints;  // "CameraPoint2" .. "CameraPoint4"
    std::string Weather = "none";  // "none", "rain" or "snow"
    StadiumLook Look;
};

}  // namespace Varnel::Dorvalo
