// The start-up sequence: two pictures, 4 s each, each fading in from black, then the menu.
#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Texture2D;
}

class SplashControl : public engine::Component {
public:
    std::vector<const engine::Texture2D*> Screens;
    int ScreenNum = 0;
    float StartTime = 0;

    static constexpr float ScreenSeconds = 4;
    static constexpr float FadeSpeed = 0.5f;
    static constexpr int LastScreen = 1;

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    static void FadeIn();
};
