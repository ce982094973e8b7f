// Builds the on-screen joystick of the touch platform: the stick pad with its knob bottom left,
// the five action buttons bottom right, drawn on their own canvas and found by ray casts on the
// layer "UI" from an orthographic event camera that maps one world unit to one canvas unit.
#pragma once

namespace Varnel::Dorvalo::UI {
class Joystick;
}

namespace Varnel::Dorvalo {

class JoystickBuilder {
public:
    // Everything goes under the joystick's own object, which the match controller shows and
    // hides. Off the touch platform the keyboard plays and the joystick stays bare.
    static void Build(UI::Joystick& joystick);
};

}  // namespace Varnel::Dorvalo
