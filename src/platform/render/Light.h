// The directional sun. Light travels along the object's forward direction.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    float intensity = 1.0f;

    Light();
    ~Light() override;
    // The first enabled light on an active object; nullptr when none (no direct light).
    static Light* sun();

private:
    static std::vector<Light*>& registry();  // never destroyed, like the scene objects at exit
};

}  // namespace engine
