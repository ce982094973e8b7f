// The on-screen joystick of touch platforms; the match controller shows and hides its object.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::UI {

class Joystick : public engine::Component {
public:
    static inline Joystick* GeneralJoystick = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::UI
