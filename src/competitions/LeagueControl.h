// The competition store: the three league seasons and the Orvanta League, one data asset shared
// for the whole run, saved and loaded together under fixed preference-store keys.
#pragma once
#include <array>
#include <functional>

#include "competitions/KnockoutBracket.h"
#include "competitions/LeagueSeason.h"
#include "competitions/LeagueSeasonOutcome.h"
#include "competitions/StoredValues.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

class LeagueControl {
public:
    using Slots = Varnel::Dorvalo::LeagueSeason::Slots;
    using ScorePair = std::array<int, 2>;  // the human's goals, then the opponent's

    const Varnel::Dorvalo::ScriptableObjects::Content* m_Contents = nullptr;
    Varnel::Dorvalo::ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    // Set by the match scene: hides the match-end screen and shows the elimination screen.
    std::function<void()> ShowEliminationScreen;

    bool HaveSavedOrvantaLeague = false;
    bool HaveSavedPersianLeague = false;
    bool HaveSavedPremierLeague = false;
    bool HaveSavedLaLeague = false;

    int PersianLeague_Level = 0;
    int PersianLeague_Winner = 0;
    int PersianLeague_PlayerTeamID = 0;
    Slots PersianLeague_Scores{};
    Slots PersianLeague_Wins{};
    Slots PersianLeague_Loses{};  // not stored; rebuilt on loading
    Slots PersianLeague_Goals{};
    Slots PersianLeague_Teams1{};
    Slots PersianLeague_Sorted = IdentityOrder();  // not stored; rebuilt by the sort

    int PremierLeague_Level = 0;
    int PremierLeague_Winner = 0;
    int PremierLeague_PlayerTeamID = 0;
    Slots PremierLeague_Scores{};
    Slots PremierLeague_Wins{};
    Slots PremierLeague_Loses{};
    Slots PremierLeague_Goals{};
    Slots PremierLeague_Teams1{};
    Slots PremierLeague_Sorted = IdentityOrder();

    int LaLeague_Level = 0;
    int LaLeague_Winner = 0;
    int LaLeague_PlayerTeamID = 0;
    Slots LaLeague_Scores{};
    Slots LaLeague_Wins{};
    Slots LaLeague_Loses{};
    Slots LaLeague_Goals{};
    Slots LaLeague_Teams1{};
    Slots LaLeague_Sorted = IdentityOrder();

    int OrvantaLeague_Level = 0;  // 0..2 group matchdays, 3 last 16 .. 6 final, 7 over
    int OrvantaLeague_PlayerTeamID = 0;
    int OrvantaLeague_TeamID1 = 0;   // not stored
    int OrvantaLeague_TeamID2 = 0;   // not stored; -1 when the human has no opponent
    int OrvantaLeague_PlayerTeamScore = 0;
    std::array<int, 16> OrvantaLeague_Teams1{};
    std::array<int, 8> OrvantaLeague_Teams2{};
    std::array<int, 4> OrvantaLeague_Teams3{};
    std::array<int, 2> OrvantaLeague_Teams4{};
    std::array<int, 32> OrvantaLeague_Scores{};
    bool OrvantaLeague_Eliminated = false;  // not stored

    // Seasons start for the club already in the league's PlayerTeamID.
    void CreatePersianLeague();
    void CreatePremierLeague();
    void CreateLaLeague();
    void HandleMatchEnd_PersianLeague(const ScorePair& scores);
    void HandleMatchEnd_PremierLeague(const ScorePair& scores);
    void HandleMatchEnd_LaLeague(const ScorePair& scores);
    void SortTeams_PersianLeague();
    void SortTeams_PremierLeague();
    void SortTeams_LaLeague();

    void CreateOrvantaLeague();
    void CalculateNextMatch_OrvantaLeague();
    void HandleMatchEnd_OrvantaLeague(const ScorePair& scores);
    void CalculateNextLevel_OrvantaLeague();

    // A finished season's result; the champion is the club the table shows at the top.
    Varnel::Dorvalo::LeagueSeasonOutcome LeagueOutcome(int matchType) const;
    // The table screen's next action once the season is over: a champion goes on to the reward
    // screen (which closes the season when the reward is taken); any other finish closes the
    // season here and saves both stores, so that the league can be chosen afresh. Running
    // seasons are left alone.
    Varnel::Dorvalo::LeagueSeasonOutcome EndLeagueSeason(int matchType);
    // Clears the saved-competition flag of an Orvanta (1) or league (2, 4, 5) match type.
    void CloseCompetition(int matchType);

    // The instance the game shares (m_LeagueControl), wired to the shared catalogue and progress
    // store.
    static LeagueControl& Main();

    // Every stored value in key order; SaveData and LoadData both walk it.
    void ForEachStoredValue(const Varnel::Dorvalo::StoredValues::Visitor& visit);
    void SaveData();  // then flushes the store
    // Into the existing arrays; Sorted and the next match are not read, Loses are rebuilt. A competition whose
    // stored stage or clubs do not exist is closed (one log line).
    void LoadData();
    // Saves this store and the progress store (m_DataStorage) in one transaction of the
    // preference store, so that a crash or a kill leaves both old or both new. Every place that
    // saves the two together calls this.
    void SaveBothStores();

private:
    static Slots IdentityOrder();
    Varnel::Dorvalo::LeagueSeason PersianLeague();
    Varnel::Dorvalo::LeagueSeason PremierLeague();
    Varnel::Dorvalo::LeagueSeason LaLeague();
    Varnel::Dorvalo::LeagueSeason::Opponents FlaggedOpponents(bool Varnel::Dorvalo::ScriptableObjects::Team::*flag,
                                                               int playerTeamId) const;
    Varnel::Dorvalo::KnockoutBracket::Rounds OrvantaRounds();
    void CloseDamagedCompetitions();
};
