// The joystick singleton.
#include "gameplay/Joystick.h"

namespace Varnel::Dorvalo::UI {

void Joystick::Awake() { GeneralJoystick = this; }

void Joystick::OnDestroy() {
    if (GeneralJoystick == this) GeneralJoystick = nullptr;
}

}  // namespace Varnel::Dorvalo::UI
