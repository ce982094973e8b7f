// Full-screen fade from black, started by the match flow and the splash sequence; drawn over
// the other overlays.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Texture2D;
}

class FadeSystem : public engine::Component {
public:
    static constexpr int Depth = 1;  // over the other overlays

    const engine::Texture2D* Image = nullptr;  // drawn over the whole screen; none: plain white
    int state = 0;         // 1 fading, 0 idle
    float fadeSpeed = 0;   // alpha per second
    float alpha = 0;       // 0..1 of the black cover
    static inline FadeSystem* CurrentFadeSystem = nullptr;

    // Restarts from full black, also over a fade that is still running.
    void StartFadeIn(float fadeS);

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
};
