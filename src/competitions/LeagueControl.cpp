// League creation and the store walk of LeagueControl; the Orvanta League operations are in
// LeagueControlOrvanta.cpp.
#include "competitions/LeagueControl.h"

#include <cassert>
#include <span>
#include <string>
#include <vector>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "platform/core/Debug.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"

using Varnel::Dorvalo::LeagueSeason;
using Varnel::Dorvalo::LeagueSeasonOutcome;
using Varnel::Dorvalo::StoredValues;
using Varnel::Dorvalo::ScriptableObjects::Content;
using Varnel::Dorvalo::ScriptableObjects::DataStorage;
using Varnel::Dorvalo::ScriptableObjects::Team;
namespace MatchTypes = Varnel::Dorvalo::MatchTypes;

namespace {
constexpr int kPersianClubs = 16;  // team IDs 0..15

// Swaps every entry with one at a random position of the whole list, first entry first.
template <size_t N>
void ShuffleInPlace(std::array<int, N>& ids) {
    // The upper bound of Range is exclusive, so an entry can be swapped with itself; swaps keep
    // every ID exactly once.
    for (size_t j = 0; j < N; ++j) std::swap(ids[j], ids[engine::Random::Range(0, int(N))]);
}

// The flag is tested first because level and scores keep their old values after a competition is
// closed. The ranking is worked out from the scores rather than read from the Sorted array, which
// is not stored, so the answer also holds right after loading. Champion means that slot 0 ranks
// first.
LeagueSeasonOutcome OutcomeOf(bool haveSaved, int level, const LeagueControl::Slots& scores) {
    if (!haveSaved) return LeagueSeasonOutcome::NoSeason;
    if (level < LeagueSeason::kMatchdays) return LeagueSeasonOutcome::Running;
    return LeagueSeason::SortedSlots(scores)[0] == 0 ? LeagueSeasonOutcome::Champion
                                                     : LeagueSeasonOutcome::NotChampion;
}
}  // namespace

LeagueControl& LeagueControl::Main() {
    // Built once, on the first call, with both pointers set before any caller sees the instance.
    static LeagueControl league = [] {
        LeagueControl shared;
        shared.m_Contents = &Content::Main();
        shared.m_DataStorage = &DataStorage::Main();
        return shared;
    }();
    return league;
}

// Gives the Sorted arrays valid slot numbers before the first sort has run.
LeagueControl::Slots LeagueControl::IdentityOrder() {
    Slots order{};
    for (int i = 0; i < LeagueSeason::kSlots; ++i) order[i] = i;
    return order;
}

// Binds the season logic to this league's own fields. Callers use the result as a temporary, so
// whatever must outlive the call has to live in those fields.
LeagueSeason LeagueControl::PersianLeague() {
    return LeagueSeason("PersianLeague_", PersianLeague_Level, PersianLeague_Winner, PersianLeague_PlayerTeamID,
                        PersianLeague_Scores, PersianLeague_Wins, PersianLeague_Loses, PersianLeague_Goals,
                        PersianLeague_Teams1, PersianLeague_Sorted);
}

LeagueSeason LeagueControl::PremierLeague() {
    return LeagueSeason("PremierLeague_", PremierLeague_Level, PremierLeague_Winner, PremierLeague_PlayerTeamID,
                        PremierLeague_Scores, PremierLeague_Wins, PremierLeague_Loses, PremierLeague_Goals,
                        PremierLeague_Teams1, PremierLeague_Sorted);
}

LeagueSeason LeagueControl::LaLeague() {
    return LeagueSeason("LaLeague_", LaLeague_Level, LaLeague_Winner, LaLeague_PlayerTeamID, LaLeague_Scores,
                        LaLeague_Wins, LaLeague_Loses, LaLeague_Goals, LaLeague_Teams1, LaLeague_Sorted);
}

// Seven of the other fifteen Persian clubs, drawn by shuffling all fifteen.
void LeagueControl::CreatePersianLeague() {
    std::array<int, kPersianClubs - 1> others{};
    int n = 0;
    // With club 4 as the human's, others holds 0 to 3 and 5 to 15. An ID outside 0..15 would skip
    // nobody, and the bound on n then stops the loop at fifteen entries instead of writing a
    // sixteenth.
    for (int id = 0; id < kPersianClubs && n < int(others.size()); ++id) {
        if (id != PersianLeague_PlayerTeamID) others[n++] = id;
    }
    ShuffleInPlace(others);
    LeagueSeason::Opponents opponents{};
    // The first seven of the shuffled fifteen, so both the choice of clubs and their order are
    // random.
    std::copy_n(others.begin(), opponents.size(), opponents.begin());
    PersianLeague().Start(opponents);
}

void LeagueControl::CreatePremierLeague() {
    auto opponents = FlaggedOpponents(&Team::PremierLeague, PremierLeague_PlayerTeamID);
    // The seven clubs are already fixed by catalogue order here; the shuffle changes only which
    // slot each one gets.
    ShuffleInPlace(opponents);
    PremierLeague().Start(opponents);
}

// PlayerTeamID must be set before this call, since it is what keeps the human's club out of the
// opponents.
void LeagueControl::CreateLaLeague() {
    auto opponents = FlaggedOpponents(&Team::LaLiga, LaLeague_PlayerTeamID);
    ShuffleInPlace(opponents);
    LaLeague().Start(opponents);
}

// The first seven flagged clubs in catalogue order other than the human's; missing ones stay 0.
LeagueSeason::Opponents LeagueControl::FlaggedOpponents(bool Team::*flag, int playerTeamId) const {
    LeagueSeason::Opponents opponents{};
    assert(m_Contents);
    // Where asserts are compiled out, a missing catalogue ends in a log line and seven zeros
    // instead of a null access.
    if (!m_Contents) {
        engine::Debug::LogError("LeagueControl has no catalogue; the league has no opponents");
        return opponents;
    }
    int found = 0;
    const auto& teams = m_Contents->m_Teams;
    // A team's ID is its index in the catalogue, so reordering m_Teams would change the meaning of
    // stored IDs.
    for (int id = 0; id < int(teams.size()) && found < LeagueSeason::kOpponents; ++id) {
        if (teams[id].*flag && id != playerTeamId) opponents[found++] = id;
    }
    return opponents;
}

void LeagueControl::HandleMatchEnd_PersianLeague(const ScorePair& scores) { PersianLeague().HandleMatchEnd(scores); }
void LeagueControl::HandleMatchEnd_PremierLeague(const ScorePair& scores) { PremierLeague().HandleMatchEnd(scores); }
void LeagueControl::HandleMatchEnd_LaLeague(const ScorePair& scores) { LaLeague().HandleMatchEnd(scores); }
void LeagueControl::SortTeams_PersianLeague() { PersianLeague().Sort(); }
void LeagueControl::SortTeams_PremierLeague() { PremierLeague().Sort(); }
void LeagueControl::SortTeams_LaLeague() { LaLeague().Sort(); }

LeagueSeasonOutcome LeagueControl::LeagueOutcome(int matchType) const {
    switch (matchType) {
        case MatchTypes::PersianLeague:
            return OutcomeOf(HaveSavedPersianLeague, PersianLeague_Level, PersianLeague_Scores);
        case MatchTypes::PremierLeague:
            return OutcomeOf(HaveSavedPremierLeague, PremierLeague_Level, PremierLeague_Scores);
        case MatchTypes::LaLiga:
            return OutcomeOf(HaveSavedLaLeague, LaLeague_Level, LaLeague_Scores);
        // The Orvanta League lands here too: it is a knockout competition with no table, so it
        // reports NoSeason even while one is saved.
        default:
            return LeagueSeasonOutcome::NoSeason;
    }
}

LeagueSeasonOutcome LeagueControl::EndLeagueSeason(int matchType) {
    // Read before closing, because once the flag is cleared LeagueOutcome would answer NoSeason
    // and the caller would lose the result. A champion's season stays open until
    // CupRewardMenuUI::BtnContinue closes it.
    const LeagueSeasonOutcome outcome = LeagueOutcome(matchType);
    if (outcome == LeagueSeasonOutcome::NotChampion) {
        CloseCompetition(matchType);
        SaveBothStores();
    }
    return outcome;
}

// Clears only the flag; level, clubs and scores keep their values, and nothing is saved until the
// caller does so.
void LeagueControl::CloseCompetition(int matchType) {
    switch (matchType) {
        case MatchTypes::OrvantaLeague: HaveSavedOrvantaLeague = false; break;
        case MatchTypes::PersianLeague: HaveSavedPersianLeague = false; break;
        case MatchTypes::PremierLeague: HaveSavedPremierLeague = false; break;
        case MatchTypes::LaLiga: HaveSavedLaLeague = false; break;
        default: break;
    }
}

// The competition store's keys first, then the progress store's, then one flush.
void LeagueControl::SaveBothStores() {
    ForEachStoredValue(StoredValues::Writer());
    assert(m_DataStorage);
    if (m_DataStorage) m_DataStorage->SetKeptValues();
    // The flush comes after both walks; one between them could leave one store new and the other
    // old after a crash.
    engine::PlayerPrefs::Save();
}

// The visitor decides the direction: a Writer stores each value, a Reader fills it by reference.
// Adding a value here therefore covers both saving and loading, under the same key. Renaming a key
// loses the value already stored under the old one.
void LeagueControl::ForEachStoredValue(const StoredValues::Visitor& visit) {
    StoredValues::Bool(visit, "HaveSavedOrvantaLeague", HaveSavedOrvantaLeague);
    StoredValues::Bool(visit, "HaveSavedPersianLeague", HaveSavedPersianLeague);
    StoredValues::Bool(visit, "HaveSavedPremierLeague", HaveSavedPremierLeague);
    StoredValues::Bool(visit, "HaveSavedLaLeague", HaveSavedLaLeague);
    LeagueSeason persian = PersianLeague();
    LeagueSeason premier = PremierLeague();
    LeagueSeason laLiga = LaLeague();
    // The headers of all three leagues are visited before any slots, which keeps the key order
    // fixed.
    for (LeagueSeason* league : {&persian, &premier, &laLiga}) league->VisitHeader(visit);
    for (LeagueSeason* league : {&persian, &premier, &laLiga}) league->VisitSlots(visit);
    visit("OrvantaLeague_Level", OrvantaLeague_Level);
    visit("OrvantaLeague_PlayerTeamID", OrvantaLeague_PlayerTeamID);
    visit("OrvantaLeague_PlayerTeamScore", OrvantaLeague_PlayerTeamScore);
    const auto rounds = OrvantaRounds();
    // Keys count rounds from 1, so rounds[0], the last 16, is stored under
    // "OrvantaLeague_Teams1-".
    for (size_t round = 0; round < rounds.size(); ++round)
        StoredValues::Array(visit, "OrvantaLeague_Teams" + std::to_string(round + 1) + "-", rounds[round]);
    StoredValues::Array(visit, "OrvantaLeague_Scores-", OrvantaLeague_Scores);
}

// Writes the competition store only; a change that also touches coins or other progress needs
// SaveBothStores.
void LeagueControl::SaveData() {
    ForEachStoredValue(StoredValues::Writer());
    engine::PlayerPrefs::Save();
}

void LeagueControl::LoadData() {
    ForEachStoredValue(StoredValues::Reader());
    // Runs before the losses are rebuilt, so that the rebuild works on stages already brought into
    // range. Repairs stay in memory until the next save.
    CloseDamagedCompetitions();
    for (LeagueSeason season : {PersianLeague(), PremierLeague(), LaLeague()}) season.RebuildLosses();
}

// A store damaged on disk or edited by hand may name a stage or a club that does not exist, and
// the screens index the catalogue with the stored clubs. Such a competition is closed, with one
// log line, and its clubs and stage are brought into range so that nothing reads past the list.
void LeagueControl::CloseDamagedCompetitions() {
    // Without a catalogue there is no upper limit to check IDs against, so everything is left as
    // read. A non-empty list also guarantees that club 0, the replacement used below, exists.
    if (!m_Contents || m_Contents->m_Teams.empty()) return;
    const int teams = int(m_Contents->m_Teams.size());
    // The references and spans point at the store's own members, so repairs made through them take
    // effect in place. The human's single ID is wrapped in a span of one so that the same loop
    // checks it.
    struct Stored {
        const char* name;
        bool& open;
        int& level;
        std::vector<std::span<int>> clubs;
    };
    Stored competitions[] = {
        {"Persian league", HaveSavedPersianLeague, PersianLeague_Level,
         {std::span<int>(&PersianLeague_PlayerTeamID, 1), PersianLeague_Teams1}},
        {"Premier League", HaveSavedPremierLeague, PremierLeague_Level,
         {std::span<int>(&PremierLeague_PlayerTeamID, 1), PremierLeague_Teams1}},
        {"LaLiga", HaveSavedLaLeague, LaLeague_Level, {std::span<int>(&LaLeague_PlayerTeamID, 1), LaLeague_Teams1}},
        {"Orvanta League", HaveSavedOrvantaLeague, OrvantaLeague_Level,
         {std::span<int>(&OrvantaLeague_PlayerTeamID, 1), OrvantaLeague_Teams1, OrvantaLeague_Teams2,
          OrvantaLeague_Teams3, OrvantaLeague_Teams4}},
    };
    for (Stored& c : competitions) {
        std::string problem;
        // The upper end is allowed because a finished season stands at kMatchdays, as OutcomeOf
        // expects.
        if (c.level < 0 || c.level > LeagueSeason::kMatchdays) {
            problem = "stage " + std::to_string(c.level) + " outside 0.." + std::to_string(LeagueSeason::kMatchdays);
            c.level = 0;
        }
        for (std::span<int> ids : c.clubs)
            for (int& id : ids) {
                if (id >= 0 && id < teams) continue;
                // Only the first problem is kept for the log, but every bad ID is still replaced.
                // With 40 teams, a stored 40 becomes 0 and is reported as "club 40 outside 0..39".
                if (problem.empty()) problem = "club " + std::to_string(id) + " outside 0.." + std::to_string(teams - 1);
                id = 0;
            }
        if (problem.empty()) continue;
        // A competition that was not open is repaired without a log line, since the player loses
        // nothing.
        if (c.open)
            engine::Debug::LogError(std::string("The stored ") + c.name + " is damaged (" + problem +
                                    "); it is closed and can be started again");
        c.open = false;
    }
}
