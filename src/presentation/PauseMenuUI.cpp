// Pause screen: resume, leave, and the camera sliders.
#include "presentation/PauseMenuUI.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/TeamControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/MatchUI.h"
#include "presentation/SoundGallery.h"
#include "services/YodoControl.h"

namespace Varnel::Dorvalo::UI {
namespace {

using Gameplay::CameraControl;
using Gameplay::GameControl;

// A slider value to its setting: below 0 is the minimum, above 1 the maximum.
float FromSlider(float v, float min, float range) { return v < 0 ? min : min + range * std::min(v, 1.0f); }

}  // namespace

void PauseMenuUI::OnEnable() {
    const int bar = MatchUI::ScoreBarIndex(m_DataStorage->MatchType);
    // An index outside the list, negative included, leaves the bar's present sprite in place.
    if (m_ScoreBar && bar >= 0 && bar < int(m_ScoreBars.size())) m_ScoreBar->sprite = m_ScoreBars[size_t(bar)];
    const CameraControl* camera = CameraControl::MainCameraControl;
    if (!camera) return;
    // The inverse of FromSlider: an angle of 45 gives (45 - 20) / 50 = 0.5. It is set without
    // notifying so that opening the screen does not run the change handler and write the angle
    // back to the camera.
    if (CameraAngleSlider) CameraAngleSlider->SetValueWithoutNotify((camera->CameraHeightAngle - MinAngle) / AngleRange);
    if (CameraDistanceSlider)
        CameraDistanceSlider->SetValueWithoutNotify((camera->CameraDistance - MinDistance) / DistanceRange);
}

void PauseMenuUI::Update() {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match || !match->Team1) return;
    if (MatchTime) MatchTime->SetText(MatchUI::ClockText(match->MatchTime, match->MatchLimitTime));
    if (TeamScores[0]) TeamScores[0]->SetText(std::to_string(match->Team1->Score));
    if (TeamScores[1]) TeamScores[1]->SetText(std::to_string(match->Team2->Score));
    // The flag is looked up only while the image has no sprite, so a sprite set beforehand is kept
    // and later frames skip the lookup.
    if (TeamLogo1 && !TeamLogo1->sprite) TeamLogo1->sprite = GeneralHelper::TeamFlag(*match->Team1->MyTeamData);
    if (TeamLogo2 && !TeamLogo2->sprite) TeamLogo2->sprite = GeneralHelper::TeamFlag(*match->Team2->MyTeamData);
}

void PauseMenuUI::BtnResume() {
    SoundGallery::PlaySound("Click");
    GameControl::GeneralGameControl->ResumeGame();
    gameObject()->SetActive(false);
}

void PauseMenuUI::BtnExit() { LeaveTo(std::string(Gameplay::Scenes::MainMenu)); }

// The same match again: the progress store still holds its teams and settings.
void PauseMenuUI::BtnRematch() { LeaveTo(engine::SceneManager::ActiveSceneName()); }

// Shared by exit and rematch, which differ only in the scene they name. The scene loads at once,
// or after LeaveDelay when an interstitial has been asked for.
void PauseMenuUI::LeaveTo(const std::string& scene) {
    SoundGallery::PlaySound("Click");
    // The time scale is static and this path does not go through ResumeGame, so it is put back to
    // 1 here; otherwise a paused value would outlive this screen.
    engine::Time::timeScale = 1;
    Services::YodoControl* ads = Services::YodoControl::m_Current;
    // With no connection or no ad service there is nothing to wait for.
    if (!ScriptableObjects::DataStorage::CheckInternet() || !ads) {
        engine::SceneManager::LoadScene(scene);
        return;
    }
    ads->LoadInterstitialAd();
    // The name is captured by value because the caller's string, a temporary in BtnExit, is gone
    // when the delayed call runs.
    Invoke("LoadScene", LeaveDelay, [scene] { engine::SceneManager::LoadScene(scene); });
}

void PauseMenuUI::CameraAngleSliderChange() {
    CameraControl* camera = CameraControl::MainCameraControl;
    // A slider at 0.5 gives 20 + 50 * 0.5 = 45; values outside 0..1 stop at 20 and 70.
    camera->CameraHeightAngle = FromSlider(CameraAngleSlider->value(), MinAngle, AngleRange);
    camera->UpdateCamera();
}

void PauseMenuUI::CameraDistanceSliderChange() {
    CameraControl* camera = CameraControl::MainCameraControl;
    // The same mapping over distances: 0.5 gives 10 + 30 * 0.5 = 25.
    camera->CameraDistance = FromSlider(CameraDistanceSlider->value(), MinDistance, DistanceRange);
    camera->UpdateCamera();
}

}  // namespace Varnel::Dorvalo::UI
