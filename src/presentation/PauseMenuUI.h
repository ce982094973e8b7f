// The pause screen: the score and clock as on the heads-up display, the two camera sliders
// (height angle and distance, re-placing the camera while the match stays frozen), and
// resume, rematch and exit.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class PauseMenuUI : public engine::Component {
public:
    engine::Image* TeamLogo1 = nullptr;
    engine::Image* TeamLogo2 = nullptr;
    int camDisNum = 1;    // not read
    int camAngleNum = 1;  // not read
    std::array<engine::Text*, 2> TeamScores{};
    engine::Text* MatchTime = nullptr;
    engine::Image* m_ScoreBar = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> m_ScoreBars;  // themes by kind of match, as the HUD's
    engine::Slider* CameraDistanceSlider = nullptr;  // 0..1 over distances 10..40
    engine::Slider* CameraAngleSlider = nullptr;     // 0..1 over height angles 20..70
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr float MinAngle = 20, AngleRange = 50;
    static constexpr float MinDistance = 10, DistanceRange = 30;
    static constexpr float LeaveDelay = 1;  // seconds for the interstitial before the scene changes

    void BtnResume();
    void BtnExit();
    void BtnRematch();
    void CameraAngleSliderChange();
    void CameraDistanceSliderChange();

    // Each pause: the score-bar theme, and the sliders where the camera stands now.
    void OnEnable() override;
    void Update() override;

private:
    void LeaveTo(const std::string& scene);
};

}  // namespace Varnel::Dorvalo::UI
