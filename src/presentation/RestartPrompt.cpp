// Restart prompt.
#include "presentation/RestartPrompt.h"

#include "gameplay/GameControl.h"
#include "gameplay/InputBindings.h"
#include "gameplay/Joystick.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/GUI.h"
#include "platform/gui/SpritePainter.h"
#include "platform/input/Input.h"
#include "platform/gui/Text.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/MatchWords.h"

namespace Varnel::Dorvalo {
namespace {

using Gameplay::GameStates;

constexpr const char* PadJoiner = " / ";

// Low on the screen, or high under the HUD where the touch buttons take the foot of it.
constexpr float TopPerHeight = 0.8f, TouchTopPerHeight = 0.21f, HeightPerHeight = 0.075f, WidthPerHeight = 0.9f;
constexpr float FontPerHeight = 0.036f;
constexpr int GuiDepth = 10;

}  // namespace

std::string RestartPrompt::Text(GameStates state, const std::string& key, const std::string& pad, bool farsi) {
    const MatchWords::BilingualText* words = nullptr;
    switch (state) {
        case GameStates::ReadyToStart:
        case GameStates::GoalKick:
        case GameStates::CornerKick: words = &MatchWords::PassPrompt; break;
        case GameStates::OutThrow: words = &MatchWords::ThrowPrompt; break;
        default: return {};
    }
    std::string text = words->In(farsi);
    const std::string controls = pad.empty() ? key : key + PadJoiner + pad;
    // A translation that drops the placeholder shows without the controls.
    if (const size_t at = text.find("{key}"); at != std::string::npos) text.replace(at, 5, controls);
    return text;
}

bool RestartPrompt::Waiting(const Gameplay::GameControl& match) {
    const Gameplay::TeamControl* team = match.PlayerTeam;
    if (match.Pause || !team || team->ControlType != Gameplay::ControlTypes::Player) return false;
    if (match.OwnerTeam != team || team->InControlPlayer < 0) return false;
    const Gameplay::Player* taker = team->Players[size_t(team->InControlPlayer)];
    return taker->OwnBall && !Text(match.GameState, "", "", false).empty();
}

void RestartPrompt::Update() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    if (!match || !Waiting(*match)) {
        shown_.clear();
        return;
    }
    using Gameplay::InputAction;
    using Gameplay::InputBindings;
    const std::string pad = engine::Input::padConnected() ? InputBindings::PadLabel(InputBindings::Pad(InputAction::Pass)) : "";
    shown_ = Text(match->GameState, KeyName(), pad, Localization::IsFarsi());
}

// On a touch screen the control is the on-screen button, named by the label it shows.
std::string RestartPrompt::KeyName() {
    using Gameplay::InputBindings;
    const UI::Joystick* joystick = UI::Joystick::GeneralJoystick;
    if (engine::PlatformInfo::IsTouch() && joystick && joystick->JoyButtonTexts[0])
        return "[" + joystick->JoyButtonTexts[0]->text + "]";
    return InputBindings::KeyLabel(InputBindings::Key(Gameplay::InputAction::Pass));
}

void RestartPrompt::OnGUI() {
    if (shown_.empty() || !engine::GUI::skin) return;
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    const float width = WidthPerHeight * h, height = HeightPerHeight * h;
    const float top = (engine::PlatformInfo::IsTouch() ? TouchTopPerHeight : TopPerHeight) * h;
    const engine::Rect box{(w - width) / 2, top, width, height};
    engine::GUI::depth = GuiDepth;
    engine::GUI::DrawSprite(box, engine::SpritePainter::RoundedPanel(engine::Color(0.03f, 0.05f, 0.09f, 0.78f), 16).get());
    engine::GUIStyle& label = engine::GUI::skin->label;
    label.fontSize = int(FontPerHeight * h);
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    engine::GUI::Label(box, shown_);
}

}  // namespace Varnel::Dorvalo
