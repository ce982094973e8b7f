// Authoring helper: an object visible while a scene is built, hidden once the match runs.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class InvisibleAtStart : public engine::Component {
public:
    void Start() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
