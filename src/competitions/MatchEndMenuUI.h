// The match-end screen: the two clubs and the score, the coins the result pays (paid and saved
// when the screen first shows), and the continue button that hands the result to the
// competition, saves both stores and goes back to the menu scene. It routes once per match.
#pragma once
#include <array>

#include "competitions/LeagueControl.h"
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class MatchEndMenuUI : public engine::Component {
public:
    static constexpr float AdvertDelay = 1.0f;  // the interstitial's moment before the scene changes

    engine::Image* TeamLogo1 = nullptr;
    engine::Image* TeamLogo2 = nullptr;
    std::array<engine::Text*, 2> TeamNames{};
    std::array<engine::Text*, 2> TeamScores{};
    engine::Text* CoinRewardText = nullptr;
    engine::Button* NextButton = nullptr;  // made non-interactable by the first press
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    engine::GameObject* m_OrvantaLeagueEliminateMenuUI = nullptr;  // replaces this screen on elimination

    void Next();
    void LoadNextScene();
    bool Continued() const { return continued_; }

    void Start() override;
    void OnDestroy() override;

private:
    LeagueControl::ScorePair Scores() const;
    void RouteCompetitionMatch(int matchType, const LeagueControl::ScorePair& scores);
    void LoadMenuOrCelebration(bool competitionWon);
    bool continued_ = false;
    bool routed_ = false;
};

}  // namespace Varnel::Dorvalo::UI
