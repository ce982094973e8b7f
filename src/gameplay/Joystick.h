// The on-screen joystick of touch platforms; the match controller shows and hides its object.
// A stick pad with a knob and five action buttons; the two main buttons' labels follow whether
// the human's team attacks.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {
class Text;
class Transform;
}

namespace Varnel::Dorvalo::UI {

class JoystickButton;

class Joystick : public engine::Component {
public:
    // Layout in screen fractions; scene data, not read by the logic.
    engine::Vector2 Size{0.2f, 0.2f};
    engine::Vector2 BackSize{0.4f, 0.4f};
    engine::Vector2 FinalSize;
    engine::Vector2 FinalBackSize;
    engine::Vector2 BackPosition{0.17f, 0.8f};
    engine::Vector2 Position{0.17f, 0.8f};
    engine::Vector2 FinalBackPosition;
    engine::Vector2 StickOffset;  // touch offset from the pad centre; zero while the pad is free
    float StickMaxRadius = 0;     // not read: the knob limit is KnobLimit
    JoystickButton* StickBack = nullptr;  // the stick pad
    engine::Transform* Stick = nullptr;   // the knob's node, moved through its local position
    JoystickButton* ButtonA = nullptr;
    JoystickButton* ButtonB = nullptr;
    JoystickButton* ButtonC = nullptr;
    JoystickButton* ButtonD = nullptr;
    JoystickButton* ButtonE = nullptr;
    std::array<engine::Text*, 2> JoyButtonTexts{};  // labels of ButtonA and ButtonB

    static inline Joystick* GeneralJoystick = nullptr;

    static constexpr float KnobLimit = 30.0f;
    static constexpr float KnobGlideBack = 0.9f;  // share of the knob's offset kept per frame

    // Labels of buttons A and B for a language code; none for a language without its own.
    static std::optional<std::array<std::string_view, 2>> ButtonLabels(int languageCode, bool attacking);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLabels();
    void UpdateStick();
};

}  // namespace Varnel::Dorvalo::UI
