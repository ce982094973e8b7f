// The pitch singleton and its border rectangle.
#include "gameplay/Court.h"

namespace Varnel::Dorvalo::Gameplay {

engine::Vector3 Court::GetPos(engine::Vector2 pos) const { return {pos.x * FieldSize.x, 0, pos.y * FieldSize.z}; }

void Court::Awake() { MainCourt = this; }

void Court::Start() {
    FieldBorder = {-FieldSize.x, -FieldSize.z, 2 * FieldSize.x, 2 * FieldSize.z};
}

void Court::OnDestroy() {
    if (MainCourt == this) MainCourt = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
