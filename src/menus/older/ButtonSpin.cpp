// Circling button.
#include "menus/older/ButtonSpin.h"

#include <cmath>

#include "menus/older/ButtonOld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Varnel::Dorvalo::UI {

// Moves the object round an ellipse centred on the OriginalPosition of the ButtonOld beside it,
// and holds still while that button's SlideFactor is not 0 or when there is no such button.
void ButtonSpin::Start() { myButton = gameObject()->GetComponent<ButtonOld>(); }

void ButtonSpin::Update() {
    if (!myButton || myButton->SlideFactor != 0) return;
    arc += Speed * engine::Time::deltaTime;
    // Set from the fixed centre each frame rather than added to, so the path does not drift.
    transform()->localPosition =
        myButton->OriginalPosition + engine::Vector3(std::cos(arc) * Radius.x, std::sin(arc) * Radius.y, 0);
}

}  // namespace Varnel::Dorvalo::UI
