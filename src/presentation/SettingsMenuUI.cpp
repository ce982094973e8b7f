// Settings screen handlers.
#include "presentation/SettingsMenuUI.h"

#include "presentation/ControlsMenuUI.h"

#include <cmath>
#include <string>

#include "data/GameSettings.h"
#include "gameplay/CameraControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "presentation/ControlsMenuUI.h"
#include "presentation/SoundGallery.h"
#include "presentation/UiTexts.h"

namespace Varnel::Dorvalo::UI {
namespace {

using ScriptableObjects::GameSettings;

// Shows the saved game settings on the screen's widgets and writes each change straight back
// through GameSettings. Button handlers click, store the new value and call Refresh, which rereads
// everything, so the labels show what was stored and not what was asked for. Slider handlers store
// rounded whole steps without a click. Widgets may be null and are then skipped.
const std::string& OnOff(bool on) { return UiText(on ? "SETTINGS_ON" : "SETTINGS_OFF"); }

void SetText(engine::Text* text, const std::string& words) {
    if (text) text->SetText(words);
}

void Click() { SoundGallery::PlaySound("Click"); }

}  // namespace

void SettingsMenuUI::OnEnable() { Refresh(); }

void SettingsMenuUI::Refresh() {
    const GameSettings::Values& v = GameSettings::Current();
    // Set without notifying, so showing a stored value does not count as the player moving the
    // slider and save it again.
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(float(v.MusicVolume));
    if (EffectsSlider) EffectsSlider->SetValueWithoutNotify(float(v.EffectsVolume));
    // An unset camera shows the middle of the scale and says the match's own camera is used.
    if (CameraHeightSlider) CameraHeightSlider->SetValueWithoutNotify(float(v.CameraAngle >= 0 ? v.CameraAngle : 5));
    if (CameraDistanceSlider)
        CameraDistanceSlider->SetValueWithoutNotify(float(v.CameraDistance >= 0 ? v.CameraDistance : 5));
    // The height alone decides the caption, since CameraChanged stores height and distance
    // together. A negative height means unset; 0 is a real choice.
    SetText(CameraValue, v.CameraAngle >= 0 ? "" : UiText("SETTINGS_CAMERA_DEFAULT"));
    SetText(SoundValue, OnOff(!GameSettings::Muted()));
    SetText(FullscreenValue, OnOff(v.Fullscreen));
    SetText(VsyncValue, OnOff(v.Vsync));
    // 0 and 1 have their own words; larger values are sample counts, so 4 shows as "4x".
    SetText(AntiAliasingValue, v.AntiAliasing == 0   ? UiText("SETTINGS_OFF")
                               : v.AntiAliasing == 1 ? std::string("FXAA")
                                                     : std::to_string(v.AntiAliasing) + "x");
    SetText(LanguageValue, Localization::Text("Language.Name"));
    SetText(ReplayValue, OnOff(v.Replay));
}

// The stored flag is mute while the label shows sound, hence the negation in Refresh: muted true
// becomes false here and the label turns to on.
void SettingsMenuUI::BtnSound() { Toggle(&GameSettings::SetMuted, GameSettings::Muted()); }

void SettingsMenuUI::Toggle(void (*set)(bool), bool now) {
    Click();
    set(!now);
    Refresh();
}

void SettingsMenuUI::BtnFullscreen() { Toggle(&GameSettings::SetFullscreen, GameSettings::Current().Fullscreen); }
void SettingsMenuUI::BtnVsync() { Toggle(&GameSettings::SetVsync, GameSettings::Current().Vsync); }
void SettingsMenuUI::BtnReplay() { Toggle(&GameSettings::SetReplay, GameSettings::Current().Replay); }

void SettingsMenuUI::BtnAntiAliasing() {
    Click();
    const int now = GameSettings::Current().AntiAliasing;
    // Steps 0, 1, 2, 4 and back to 0; an unexpected value such as 8 also falls to 0.
    GameSettings::SetAntiAliasing(now == 0 ? 1 : now == 1 ? 2 : now == 2 ? 4 : 0);
    Refresh();
}

void SettingsMenuUI::BtnLanguage() {
    Click();
    Localization::SetCurrentLanguage(Localization::IsFarsi() ? Localization::English : Localization::Farsi);
    Refresh();
}

void SettingsMenuUI::BtnControls() {
    Click();
    if (!m_ControlsMenuUI) return;
    // The controls screen is given this object before the switch, so it knows which settings
    // screen it was opened from.
    if (auto* controls = m_ControlsMenuUI->GetComponent<ControlsMenuUI>()) controls->m_SettingsMenuUI = gameObject();
    gameObject()->SetActive(false);
    m_ControlsMenuUI->SetActive(true);
}

void SettingsMenuUI::BtnBack() {
    Click();
    gameObject()->SetActive(false);
    // Runs after this screen is hidden; calling an empty std::function would throw, hence the
    // test.
    if (OnBack) OnBack();
}

void SettingsMenuUI::MusicChanged(float value) {
    GameSettings::SetMusicVolume(int(std::lround(value)));
    Refresh();
}

void SettingsMenuUI::EffectsChanged(float value) { GameSettings::SetEffectsVolume(int(std::lround(value))); }

// In a match the camera moves at once, as the pause screen's sliders move it.
void SettingsMenuUI::CameraChanged() {
    if (!CameraHeightSlider || !CameraDistanceSlider) return;
    // Both sliders are stored even if one moved, so an unset distance shown as 5 is saved as 5.
    GameSettings::SetCamera(int(std::lround(CameraHeightSlider->value())), int(std::lround(CameraDistanceSlider->value())));
    // Null when no match camera exists; the stored values are then all that changes.
    if (Gameplay::CameraControl* camera = Gameplay::CameraControl::MainCameraControl) {
        camera->SetSettings();
        camera->UpdateCamera();
    }
    SetText(CameraValue, "");
}

}  // namespace Varnel::Dorvalo::UI
