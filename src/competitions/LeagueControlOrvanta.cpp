// The Orvanta League: three group matches, then a knockout bracket of sixteen in which only the
// human's ties are played; every other tie is a coin toss when the next round is drawn.
#include <cassert>
#include <string>

#include "competitions/LeagueControl.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameplayTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"

using Varnel::Dorvalo::KnockoutBracket;

namespace {
constexpr int kFirstBracketTeam = 16;  // groups 1..6, IDs 16..39, feed the bracket
constexpr int kBracketGroups = 6;
constexpr int kGroupMatches = 3;
constexpr int kGroupWinPoints = 2;
constexpr int kGroupDrawPoints = 1;

// Group g holds the IDs 4g + 12 .. 4g + 15.
int FirstIdOfGroup(int group) { return KnockoutBracket::kGroupSize * group + 12; }
}  // namespace

KnockoutBracket::Rounds LeagueControl::OrvantaRounds() {
    return {OrvantaLeague_Teams1, OrvantaLeague_Teams2, OrvantaLeague_Teams3, OrvantaLeague_Teams4};
}

void LeagueControl::CreateOrvantaLeague() {
    OrvantaLeague_Level = 0;
    OrvantaLeague_PlayerTeamScore = 0;
}

void LeagueControl::CalculateNextMatch_OrvantaLeague() {
    const int level = OrvantaLeague_Level;
    const int player = OrvantaLeague_PlayerTeamID;
    if (KnockoutBracket::IsKnockoutLevel(level)) {
        OrvantaLeague_TeamID1 = player;
        OrvantaLeague_TeamID2 = KnockoutBracket::OpponentInRound(level, OrvantaRounds(), player);
        return;
    }
    if (level >= kGroupMatches) return;  // competition over
    assert(m_Contents);
    if (level < 0 || !m_Contents || player < 0 || player >= int(m_Contents->m_Teams.size())) {
        engine::Debug::LogError("Orvanta League: no group match for club " + std::to_string(player) + " at level " +
                                std::to_string(level));
        return;
    }
    // The group's other clubs are met in ascending ID order.
    const int low = FirstIdOfGroup(m_Contents->m_Teams[player].GroupNum);
    std::array<int, KnockoutBracket::kGroupSize> opponents{};
    int n = 0;
    for (int id = low; id < low + KnockoutBracket::kGroupSize; ++id) {
        if (id != player) opponents[n++] = id;
    }
    OrvantaLeague_TeamID1 = player;
    OrvantaLeague_TeamID2 = opponents[level];
}

void LeagueControl::HandleMatchEnd_OrvantaLeague(const ScorePair& scores) {
    const int human = scores[0];
    const int opponent = scores[1];
    OrvantaLeague_Eliminated = false;
    if (OrvantaLeague_Level < kGroupMatches) {
        if (human > opponent) OrvantaLeague_PlayerTeamScore += kGroupWinPoints;
        if (human == opponent) OrvantaLeague_PlayerTeamScore += kGroupDrawPoints;
    } else if (human < opponent) {
        OrvantaLeague_Eliminated = true;
        if (ShowEliminationScreen) ShowEliminationScreen();
        assert(m_DataStorage);
        if (m_DataStorage) m_DataStorage->PlayedCupMatch = true;
        ++OrvantaLeague_Level;
        CalculateNextLevel_OrvantaLeague();
        // Saved after the advance: nothing else saves this store before the next match, so
        // the stored stage must already be the one the human continues from.
        SaveBothStores();
        return;
    }
    assert(m_DataStorage);
    if (m_DataStorage) {
        m_DataStorage->PlayedCupMatch = true;
        m_DataStorage->SaveData();
    }
    engine::SceneManager::LoadScene(std::string(Varnel::Dorvalo::Gameplay::Scenes::MainMenu));
    ++OrvantaLeague_Level;
    CalculateNextLevel_OrvantaLeague();
}

void LeagueControl::CalculateNextLevel_OrvantaLeague() {
    KnockoutBracket::DrawRound(OrvantaLeague_Level, OrvantaRounds(), OrvantaLeague_PlayerTeamID, kFirstBracketTeam,
                               kBracketGroups, true);
}
