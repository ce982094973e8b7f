// The settings screen: music and effects volume, sound on/off (the main menu's mute), fullscreen,
// vsync, anti-aliasing, language, camera height and distance, instant replay, and the way to the
// controls screen. Every change is applied and saved at once (GameSettings). Opened from the
// main menu and from pause; Back (or Escape / pad B) returns to the screen that opened it.
#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class SettingsMenuUI : public engine::Component {
public:
    engine::Slider* MusicSlider = nullptr;   // 0..10
    engine::Slider* EffectsSlider = nullptr;  // 0..10
    engine::Slider* CameraHeightSlider = nullptr;    // 0..10
    engine::Slider* CameraDistanceSlider = nullptr;  // 0..10
    engine::Text* SoundValue = nullptr;
    engine::Text* FullscreenValue = nullptr;
    engine::Text* VsyncValue = nullptr;
    engine::Text* AntiAliasingValue = nullptr;
    engine::Text* LanguageValue = nullptr;
    engine::Text* ReplayValue = nullptr;
    engine::Text* CameraValue = nullptr;  // "Match default" until the player picks a camera
    engine::GameObject* m_ControlsMenuUI = nullptr;
    std::function<void()> OnBack;  // shows the screen that opened this one

    void BtnSound();
    void BtnFullscreen();
    void BtnVsync();
    void BtnAntiAliasing();  // off, FXAA, 2x, 4x, off...
    void BtnLanguage();      // English, Farsi, English...
    void BtnReplay();
    void BtnControls();
    void BtnBack();
    void MusicChanged(float value);
    void EffectsChanged(float value);
    void CameraChanged();

    // Shows every value as it stands.
    void Refresh();
    void OnEnable() override;

private:
    void Toggle(void (*set)(bool), bool now);
};

}  // namespace Varnel::Dorvalo::UI
