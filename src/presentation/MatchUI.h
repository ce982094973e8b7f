// The match heads-up display: both flags, the score, the match clock scaled to ninety minutes,
// the card of the footballer under control (name, portrait, sprint bar) and the pause button.
// The match controller shows and hides its object.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
struct Player;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {
class TeamControl;
}  // namespace Varnel::Dorvalo::Gameplay

namespace Varnel::Dorvalo::UI {

class MatchUI : public engine::Component {
public:
    engine::Image* TeamLogo1 = nullptr;  // team 1 (the human's)
    engine::Image* TeamLogo2 = nullptr;
    engine::Image* PlayerPanel = nullptr;  // the card's background; not changed by code
    std::array<engine::Text*, 2> TeamScores{};
    engine::Text* MatchTime = nullptr;
    engine::Image* m_ScoreBar = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> m_ScoreBars;  // themes, see ScoreBarIndex
    engine::Text* PlayerName = nullptr;
    engine::Image* PlayerImage = nullptr;
    engine::Image* PlayerPowerBar = nullptr;  // filled: the sprint power 0..1
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    engine::Canvas* canv = nullptr;  // declared by the scene; not used

    static constexpr float TestEndSeconds = 2.0f;
    static constexpr float FootballSeconds = 5400;  // ninety minutes

    // The clock for `matchTime` seconds left of `matchLimitTime`: "mm : ss" of ninety minutes.
    static std::string ClockText(float matchTime, float matchLimitTime);
    // The m_ScoreBars element for a kind of match, or -1 to leave the bar as authored.
    static int ScoreBarIndex(int matchType);

    void BtnPause();
    // Test builds: set a result and let the clock run out through the normal flow.
    void BtnTestWin();
    void BtnTestLose();
    void BtnTestTie();
    void BtnTestEnd();

    void Start() override;
    void Update() override;

private:
    static void SetTestResult(int team1Score, int team2Score);
    void ShowControlledPlayer();
    const std::shared_ptr<engine::Sprite>& Portrait(const Gameplay::TeamControl& team, const ScriptableObjects::Player& player);

    // The glyphs the clock, the scores and the card's names will need, rasterised on the first
    // frame that has laid the display out, rather than each the first time it shows in play.
    void WarmGlyphs() const;

    const ScriptableObjects::Player* portraitOf_ = nullptr;  // whose picture the card shows
    bool glyphsWarm_ = false;
    // Pictures the card has shown, so going back to a footballer asks the painter nothing.
    std::vector<std::pair<const ScriptableObjects::Player*, std::shared_ptr<engine::Sprite>>> portraits_;
};

}  // namespace Varnel::Dorvalo::UI
