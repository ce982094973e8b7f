// Size pulse.
#include "menus/older/UIAnimationLoop.h"

#include <cmath>

#include "menus/older/UIAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::UI {

// Pulses the object's size as a sine wave about the scale recorded at Start, waiting as long as a
// UIAnimation on the same object has a Timer other than 1.
void UIAnimationLoop::Start() {
    StartAnim = gameObject()->GetComponent<UIAnimation>();
    InitScale = transform()->localScale;
}

void UIAnimationLoop::Update() {
    if (StartAnim && StartAnim->Timer != 1) return;
    timer += Speed * engine::Time::deltaTime;
    // With m_Radius 0.1 the size swings between 0.9 and 1.1 times InitScale.
    transform()->localScale = InitScale * (1 + m_Radius * std::sin(timer));
}

}  // namespace Varnel::Dorvalo::UI
