// Keeps the last non-zero frame time for screens that animate while the match is frozen.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class TimeControl : public engine::Component {
public:
    static inline float Delta = 0.01f;  // the match controller writes 0.01 when it freezes time
    float LastTime = 0;
    float TotalTime = 0;  // not read

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
