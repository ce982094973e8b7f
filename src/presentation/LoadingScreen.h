// The older loading screen: a random picture and the controls hint while "Gameplay" loads in
// the background, shown for at least 5 s, with a progress bar along the bottom.
#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"

namespace engine {
class AsyncOperation;
class Texture2D;
}  // namespace engine

class LoadingScreen : public engine::Component {
public:
    const engine::Texture2D* Back = nullptr;
    const engine::Texture2D* Square = nullptr;
    const engine::Texture2D* ControlHint = nullptr;
    std::array<const engine::Texture2D*, 4> Images{};
    std::shared_ptr<engine::AsyncOperation> AsOp;
    int ImageNum = 0;
    float Loading = 0;  // 0..1
    float StartTime = 0;

    static constexpr float MinimumSeconds = 5;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
