// Match-end screen: payout at first show, continue with the advert's moment, routing by match type.
#include "competitions/MatchEndMenuUI.h"

#include <string>

#include "competitions/MatchPayout.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "services/AppMetricaLogingEvents.h"
#include "services/YodoControl.h"

namespace Varnel::Dorvalo::UI {
namespace {
namespace M = MatchTypes;
using Gameplay::GameControl;

bool IsLeague(int t) { return t == M::PersianLeague || t == M::PremierLeague || t == M::LaLiga; }
}  // namespace

// Index 0 is the human's side, as the competition code expects. Without a running match or either
// team the result reads 0:0, which callers cannot tell from a real goalless draw.
LeagueControl::ScorePair MatchEndMenuUI::Scores() const {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match || !match->Team1 || !match->Team2) return {0, 0};
    return {match->Team1->Score, match->Team2->Score};
}

void MatchEndMenuUI::Start() {
    // Installed at the start because HandleMatchEnd_OrvantaLeague calls it in the middle of
    // routing, when a knockout tie is lost. It swaps this screen for the elimination screen, if
    // one is set.
    m_LeagueControl->ShowEliminationScreen = [this] {
        gameObject()->SetActive(false);
        if (m_OrvantaLeagueEliminateMenuUI) m_OrvantaLeagueEliminateMenuUI->SetActive(true);
    };
    const LeagueControl::ScorePair scores = Scores();
    const auto& teams = m_Contents->m_Teams;
    const auto& team1 = teams[m_DataStorage->Team1ID];
    const auto& team2 = teams[m_DataStorage->Team2ID];
    if (TeamLogo1) TeamLogo1->sprite = GeneralHelper::TeamFlag(team1);
    if (TeamLogo2) TeamLogo2->sprite = GeneralHelper::TeamFlag(team2);
    if (TeamNames[0]) TeamNames[0]->SetText(Localization::LocalName(team1.Name, team1.FarsiName));
    if (TeamNames[1]) TeamNames[1]->SetText(Localization::LocalName(team2.Name, team2.FarsiName));
    for (int i = 0; i < 2; ++i)
        if (TeamScores[i]) TeamScores[i]->SetText(std::to_string(scores[i]));

    const MatchPayout payout = MatchPayout::For(m_DataStorage->MatchType, scores[0], scores[1]);
    // A match type without a known payout gets no coin text, no level-end event and no save; the
    // clubs and score above are already filled in.
    if (!payout.known) return;
    if (CoinRewardText) CoinRewardText->SetText(payout.text);
    // Sent before the zero-coin exit, so matches that pay nothing are reported too. A draw counts
    // as not won.
    Services::AppMetricaLogingEvents::SendLevelEnd(m_DataStorage->MatchType, scores[0] > scores[1]);
    if (payout.coins == 0) return;
    m_DataStorage->Coin += payout.coins;
    m_DataStorage->SaveData();
}

// The hook captures this component, and the LeagueControl may outlive it; left in place, a later
// elimination would call into a destroyed screen.
void MatchEndMenuUI::OnDestroy() {
    if (m_LeagueControl) m_LeagueControl->ShowEliminationScreen = nullptr;
}

// A second press while the advert's moment runs does nothing: the routing runs once.
void MatchEndMenuUI::Next() {
    if (continued_) return;
    continued_ = true;
    if (NextButton) NextButton->interactable = false;
    // With no connection or no advert service there is nothing to wait for, so routing happens at
    // once.
    if (ScriptableObjects::DataStorage::CheckInternet() && Services::YodoControl::m_Current) {
        Services::YodoControl::m_Current->LoadInterstitialAd();
        Invoke("LoadNextScene", AdvertDelay, [this] { LoadNextScene(); });
        return;
    }
    LoadNextScene();
}

void MatchEndMenuUI::LoadNextScene() {
    // This method is public and is also reached through the delayed call, so it needs its own
    // guard beside continued_. A second run would count the same result twice and move the
    // competition on by two stages. The flag is set before the routing work, and only for match
    // types that are handled.
    if (routed_) return;
    const int type = m_DataStorage->MatchType;
    if (type == M::Friendly) {
        routed_ = true;
        m_DataStorage->PlayedCupMatch = false;
        m_DataStorage->SaveData();
        LoadMenuOrCelebration(false);
    } else if (type == M::OrvantaLeague || IsLeague(type)) {
        routed_ = true;
        RouteCompetitionMatch(type, Scores());
    } else if (type == M::Daily) {
        routed_ = true;
        m_DataStorage->LastDailyMatch_Year = m_DataStorage->DailyMatch_Year;
        m_DataStorage->SaveData();
        LoadMenuOrCelebration(false);
    }
    // Any other match type leaves the screen up with nothing routed.
}

// The competition takes the result first, since the save, the choice of scene and the next Orvanta
// opponent all depend on the level it has moved on to.
void MatchEndMenuUI::RouteCompetitionMatch(int type, const LeagueControl::ScorePair& scores) {
    LeagueControl& league = *m_LeagueControl;
    if (type == M::OrvantaLeague) {
        league.HandleMatchEnd_OrvantaLeague(scores);
        // Eliminated: the elimination screen is up and both stores are saved; its exit leaves.
        if (league.OrvantaLeague_Eliminated) return;
        league.CalculateNextLevel_OrvantaLeague();
        // Uses the level already advanced by the match end, so the stored pairing is for the
        // coming match and goes into the save below.
        league.CalculateNextMatch_OrvantaLeague();
    } else if (type == M::PersianLeague) {
        league.HandleMatchEnd_PersianLeague(scores);
    } else if (type == M::PremierLeague) {
        league.HandleMatchEnd_PremierLeague(scores);
    } else {
        league.HandleMatchEnd_LaLeague(scores);
    }
    m_DataStorage->PlayedCupMatch = true;
    // Saving comes after the result, the next pairing and PlayedCupMatch are set, and before the
    // scene change, so the menu scene starts from a finished state.
    league.SaveBothStores();
    if (IsLeague(type)) gameObject()->SetActive(false);
    // The Orvanta level has already been raised, so it passes kFinalLevel once the final is behind
    // the human; a lost final returned earlier. A league counts as won when its outcome is
    // Champion, which requires all matchdays played, so earlier matchdays lead to the menu.
    const bool won = type == M::OrvantaLeague ? league.OrvantaLeague_Level > KnockoutBracket::kFinalLevel
                                              : league.LeagueOutcome(type) == LeagueSeasonOutcome::Champion;
    LoadMenuOrCelebration(won);
}

// A competition just won is celebrated in the cup-winner scene, which then goes on to the menu.
void MatchEndMenuUI::LoadMenuOrCelebration(bool competitionWon) {
    const std::string_view scene = competitionWon ? Gameplay::Scenes::WinCupScene1 : Gameplay::Scenes::MainMenu;
    engine::SceneManager::LoadScene(std::string(scene));
}

}  // namespace Varnel::Dorvalo::UI
