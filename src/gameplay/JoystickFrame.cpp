// The joystick's frame: button labels for the side that has the ball, the knob and stick offset.
#include "gameplay/GameControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Text.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::UI {
namespace {

using engine::Vector3;

// Farsi labels are stored shaped and in display order; they are shown as they stand.
constexpr std::array<std::string_view, 2> EnglishAttack = {"Pass", "Shot"};
constexpr std::array<std::string_view, 2> EnglishDefend = {"Player", "Tackle"};
constexpr std::array<std::string_view, 2> FarsiAttack = {"\uFEB1\uFE8E\uFB58", "\uFE95\uFEEE\uFEB7"};
constexpr std::array<std::string_view, 2> FarsiDefend = {"\uFEE6\uFEDC\uFBFE\uFEAF\uFE8E\uFE91", "\uFEDE\uFEDC\uFE97"};

// The human's team is team 1 unless autoplay handed it to the AI.
const Gameplay::TeamControl* HumanTeam() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    if (!match || !match->Team1) return nullptr;
    return match->Team1->ControlType == Gameplay::ControlTypes::AI ? match->Team2 : match->Team1;
}

}  // namespace

std::optional<std::array<std::string_view, 2>> Joystick::ButtonLabels(int languageCode, bool attacking) {
    if (languageCode == Localization::English) return attacking ? EnglishAttack : EnglishDefend;
    if (languageCode == Localization::Farsi) return attacking ? FarsiAttack : FarsiDefend;
    return std::nullopt;
}

void Joystick::Update() {
    UpdateLabels();
    UpdateStick();
}

void Joystick::UpdateLabels() {
    const Gameplay::TeamControl* human = HumanTeam();
    if (!human) return;
    const auto labels = ButtonLabels(Localization::CurrentLanguage(), human->Attack);
    if (!labels) return;  // a language without its own labels keeps whatever they show
    for (size_t i = 0; i < JoyButtonTexts.size(); ++i)
        if (JoyButtonTexts[i]) JoyButtonTexts[i]->SetText((*labels)[i]);
}

void Joystick::UpdateStick() {
    if (StickBack && StickBack->Hold) {
        const Vector3 d = StickBack->HitPosition - StickBack->transform()->position();
        if (Stick) Stick->localPosition = Vector3::ClampMagnitude(d, KnobLimit);
        // The direction counts, not how far the pad is pushed, so the offset is not clamped.
        StickOffset = engine::Vector2(d.x, d.y);
        return;
    }
    if (Stick) Stick->localPosition = Stick->localPosition * KnobGlideBack;
    StickOffset = engine::Vector2(0, 0);
}

}  // namespace Varnel::Dorvalo::UI
