// The controls screen: every action with its key and its pad button. Choosing one waits for
// the next key (or pad button) and binds it; a control another action held is handed the one
// given up, and the screen says so. Escape cancels a wait. Restore defaults puts every control
// back. Back (Escape / pad B when not waiting) returns to the settings.
#pragma once
#include <array>

#include "gameplay/InputBindings.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class ControlsMenuUI : public engine::Component {
public:
    using InputAction = Gameplay::InputAction;
    enum class Device { Keyboard, Pad };
    static constexpr int ActionCount = Gameplay::InputBindings::ActionCount;
    static constexpr float CaptureSeconds = 8;  // an unanswered wait gives up

    std::array<engine::Text*, ActionCount> KeyTexts{};
    std::array<engine::Text*, ActionCount> PadTexts{};
    engine::Text* Message = nullptr;
    engine::GameObject* m_SettingsMenuUI = nullptr;  // where Back returns: the settings, or the pause

    // Waits for the next control of `device` for `action`.
    void BtnCapture(InputAction action, Device device);
    void BtnDefaults();
    void BtnBack();
    bool Capturing() const { return capturing_; }

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EndCapture();
    void Report(const Gameplay::InputBindings::Change& change);

    bool capturing_ = false;
    InputAction action_ = InputAction::Pass;
    Device device_ = Device::Keyboard;
    float captureStart_ = 0;
};

}  // namespace Varnel::Dorvalo::UI
