// League table screen: rows, next match and the three actions.
#include "competitions/LeagueTableMenuUI.h"

#include "competitions/LeagueControl.h"
#include "competitions/LeagueSeason.h"
#include "competitions/RowData.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/ScreenTexts.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {
using Slots = LeagueControl::Slots;

// One league's fields of the competition store.
struct League {
    // These are references into LeagueControl: reads see its current values, and assigning
    // haveSaved changes the store itself.
    int& level;
    int& playerTeamId;
    bool& haveSaved;
    const Slots &scores, &wins, &loses, &goals, &teams, &sorted;
};

// The values are matched to the struct's members by position. The six tables share one type, so a
// swapped pair would compile and show the wrong column.
League Fields(LeagueControl& c, int matchType) {
    switch (matchType) {
        case MatchTypes::PremierLeague:
            return {c.PremierLeague_Level, c.PremierLeague_PlayerTeamID, c.HaveSavedPremierLeague,
                    c.PremierLeague_Scores, c.PremierLeague_Wins, c.PremierLeague_Loses, c.PremierLeague_Goals,
                    c.PremierLeague_Teams1, c.PremierLeague_Sorted};
        case MatchTypes::LaLiga:
            return {c.LaLeague_Level, c.LaLeague_PlayerTeamID, c.HaveSavedLaLeague, c.LaLeague_Scores,
                    c.LaLeague_Wins, c.LaLeague_Loses, c.LaLeague_Goals, c.LaLeague_Teams1, c.LaLeague_Sorted};
        // Any other match type also lands here and gets the Persian league's fields.
        default:
            return {c.PersianLeague_Level, c.PersianLeague_PlayerTeamID, c.HaveSavedPersianLeague,
                    c.PersianLeague_Scores, c.PersianLeague_Wins, c.PersianLeague_Loses, c.PersianLeague_Goals,
                    c.PersianLeague_Teams1, c.PersianLeague_Sorted};
    }
}

// Update calls this each frame, so SetActive is called only when the state really changes. A null
// object is skipped.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void LeagueTableMenuUI::Update() {
    const League league = Fields(*m_LeagueControl, m_MatchType);
    const auto& teams = m_Contents->m_Teams;
    // Levels 0 to 6 are matchdays still to play; at 7 the season is over.
    const bool running = league.level < LeagueSeason::kMatchdays;
    SetShown(NextMatchPanel, running);
    SetShown(NewLeagueButton, running);
    // OnEnable sets shownLevel_ to -1, which matches no matchday, so the first Update after
    // showing fills the panel even if the level has not moved.
    if (league.level != shownLevel_) {
        shownLevel_ = league.level;
        if (NextButtonText) ScreenTexts::SetTextId(NextButtonText, running ? "PLAY" : "SEASON_OVER");
        // The opponent sits in slot level + 1. At level 6 that is slot 7, the last one; at level 7
        // it would run past the table, hence the check on running.
        if (running) ShowNextMatch(league.playerTeamId, league.teams[size_t(league.level + 1)]);
    }
    for (int r = 0; r < Rows; ++r) {
        if (!m_TableData[r]) continue;
        // Two lookups lead from row to club: sorted gives the slot in that row, and teams gives
        // the club in that slot. If sorted[0] is 3 and teams[3] is 21, the top row shows club 21
        // with the figures of slot 3. The figures are indexed by slot, not by row or club.
        const int s = league.sorted[size_t(r)];
        const int club = league.teams[size_t(s)];
        const ScriptableObjects::Team& team = teams[size_t(club)];
        m_TableData[r]->Show(Localization::LocalName(team.Name, team.FarsiName), league.scores[size_t(s)],
                             league.wins[size_t(s)], league.goals[size_t(s)], league.loses[size_t(s)],
                             club == league.playerTeamId);
    }
}

void LeagueTableMenuUI::ShowNextMatch(int human, int opponent) {
    const int clubs[2] = {human, opponent};
    for (int i = 0; i < 2; ++i) {
        const ScriptableObjects::Team& team = m_Contents->m_Teams[size_t(clubs[i])];
        if (TeamLogos[i]) TeamLogos[i]->sprite = GeneralHelper::TeamFlag(team);
        if (TeamNames[i]) TeamNames[i]->SetText(Localization::LocalName(team.Name, team.FarsiName));
    }
}

// The next matchday's teams, then the match items; a finished season goes to the reward when
// the human's club has won it, and is closed otherwise.
void LeagueTableMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    const League league = Fields(*m_LeagueControl, m_MatchType);
    if (league.level < LeagueSeason::kMatchdays) {
        // The human's club goes first, matching the match-end screen, which takes the first score
        // as the human's.
        m_DataStorage->Team1ID = league.playerTeamId;
        m_DataStorage->Team2ID = league.teams[size_t(league.level + 1)];
        ShowInstead(m_MatchItemsMenuUI);
        return;
    }
    // EndLeagueSeason decides whether the season was won. For NoSeason or Running the default case
    // keeps this screen up.
    switch (m_LeagueControl->EndLeagueSeason(m_MatchType)) {
        case LeagueSeasonOutcome::Champion: ShowInstead(m_CupRewardMenuUI); break;
        case LeagueSeasonOutcome::NotChampion: ShowInstead(m_MainMenuUI); break;
        default: break;
    }
}

void LeagueTableMenuUI::BtnNewLeague() {
    SoundGallery::PlaySound("Click");
    // Only the flag is cleared and saved here; level and tables keep their values until a new
    // season is started from the club picker.
    Fields(*m_LeagueControl, m_MatchType).haveSaved = false;
    m_LeagueControl->SaveBothStores();
    ShowInstead(m_MainMenuUI);
}

void LeagueTableMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    ShowInstead(m_MainMenuUI);
}

// Hides this screen before showing the next, so the two are not active together.
void LeagueTableMenuUI::ShowInstead(engine::GameObject* next) {
    gameObject()->SetActive(false);
    SetShown(next, true);
}

}  // namespace Varnel::Dorvalo::UI
