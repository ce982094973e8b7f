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

// The prompt's words for a restart state; null for states that are not restarts.
const MatchWords::BilingualText* WordsFor(GameStates state) {
    switch (state) {
        case GameStates::ReadyToStart:
        case GameStates::GoalKick:
        case GameStates::CornerKick: return &MatchWords::PassPrompt;
        case GameStates::OutThrow: return &MatchWords::ThrowPrompt;
        default: return nullptr;
    }
}

}  // namespace

std::string RestartPrompt::Text(GameStates state, const std::string& key, const std::string& pad, bool farsi) {
    const MatchWords::BilingualText* words = WordsFor(state);
    if (!words) return {};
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
    return taker->OwnBall && WordsFor(match.GameState);
}

void RestartPrompt::Update() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    showing_ = match && Waiting(*match);
    if (!showing_) return;
    using Gameplay::InputAction;
    using Gameplay::InputBindings;
    const std::string pad = engine::Input::padConnected() ? InputBindings::PadLabel(InputBindings::Pad(InputAction::Pass)) : "";
    const std::string key = KeyName();
    const bool farsi = Localization::IsFarsi();
    // Built again only when something it says has changed (building it allocates), and kept
    // while hidden: the same prompt comes back at every restart.
    if (!built_.empty() && match->GameState == builtState_ && farsi == builtFarsi_ && key == builtKey_ && pad == builtPad_)
        return;
    built_ = Text(match->GameState, key, pad, farsi);
    builtState_ = match->GameState;
    builtFarsi_ = farsi;
    builtKey_ = key;
    builtPad_ = pad;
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
    if (Shown().empty() || !engine::GUI::skin) return;
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    const float width = WidthPerHeight * h, height = HeightPerHeight * h;
    const float top = (engine::PlatformInfo::IsTouch() ? TouchTopPerHeight : TopPerHeight) * h;
    const engine::Rect box{(w - width) / 2, top, width, height};
    // Asked for once: a request builds its cache key, which allocates.
    static const std::shared_ptr<engine::Sprite> panel = engine::SpritePainter::RoundedPanel(engine::Color(0.03f, 0.05f, 0.09f, 0.78f), 16);
    engine::GUI::depth = GuiDepth;
    engine::GUI::DrawSprite(box, panel.get());
    engine::GUIStyle& label = engine::GUI::skin->label;
    label.fontSize = int(FontPerHeight * h);
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    engine::GUI::Label(box, built_);
}

}  // namespace Varnel::Dorvalo
