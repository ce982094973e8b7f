// League matchdays: the human's result, three simulated matches of 1:0, 0:1, 0:0 or 1:1, the sort.
#include "competitions/LeagueSeason.h"

#include <algorithm>

#include <utility>

#include "platform/core/Debug.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo {
namespace {
// RebuildLosses turns points back into draws with these two values, so changing them would misread
// seasons already stored under the old ones.
constexpr int kWinPoints = 2;
constexpr int kDrawPoints = 1;
}  // namespace

// Apart from the copied prefix, the members are references, so the league's fields must outlive
// this object. Level, winner and club are all plain ints, as the six tables are all Slots;
// swapping two arguments still compiles and would mix up the columns.
LeagueSeason::LeagueSeason(const char* prefix, int& level, int& winner, int& playerTeamId, Slots& scores,
                           Slots& wins, Slots& loses, Slots& goals, Slots& teams, Slots& sorted)
    : prefix_(prefix), level_(level), winner_(winner), playerTeamId_(playerTeamId), scores_(scores), wins_(wins),
      loses_(loses), goals_(goals), teams_(teams), sorted_(sorted) {}

// playerTeamId_ must already hold the chosen club, because it is copied into slot 0 here.
void LeagueSeason::Start(const Opponents& opponents) {
    teams_.fill(0);
    teams_[0] = playerTeamId_;
    for (int i = 0; i < kOpponents; ++i) teams_[i + 1] = opponents[i];
    level_ = 0;
    scores_.fill(0);
    wins_.fill(0);
    goals_.fill(0);
    loses_.fill(0);
}

void LeagueSeason::HandleMatchEnd(const std::array<int, 2>& scores) {
    if (level_ < 0 || level_ >= kMatchdays) {
        engine::Debug::LogError(prefix_ + "Level " + std::to_string(level_) + " has no matchday to play; result ignored");
        return;
    }
    // Matchday 0 meets slot 1 and matchday 6 meets slot 7; the range check above keeps this index
    // inside the table.
    const int opponentSlot = level_ + 1;
    ApplyResult(0, opponentSlot, scores[0], scores[1]);
    for (const auto& [a, b] : OtherMatchPairs(opponentSlot)) {
        const int goalsA = engine::Random::Range(0, 2);
        const int goalsB = engine::Random::Range(0, 2);
        ApplyResult(a, b, goalsA, goalsB);
    }
    Sort();
    ++level_;
}

// Slot order does not matter. A 2:1 result adds 2 and 1 goals, 2 points and a win for slotA, and a
// defeat for slotB. A draw leaves wins and defeats alone, which is what lets RebuildLosses infer
// draws from points.
void LeagueSeason::ApplyResult(int slotA, int slotB, int goalsA, int goalsB) {
    goals_[slotA] += goalsA;
    goals_[slotB] += goalsB;
    if (goalsA == goalsB) {
        scores_[slotA] += kDrawPoints;
        scores_[slotB] += kDrawPoints;
        return;
    }
    const int winner = goalsA > goalsB ? slotA : slotB;
    const int loser = goalsA > goalsB ? slotB : slotA;
    scores_[winner] += kWinPoints;
    wins_[winner] += 1;
    loses_[loser] += 1;
}

// Only points decide the order; goals are not a tie-breaker.
void LeagueSeason::Sort() { sorted_ = SortedSlots(scores_); }

// Needs the level, points and wins in place first. At level 5, a slot with 5 points and 2 wins has
// 5 - 2 * 2 = 1 draw, so 5 - 2 - 1 = 2 defeats. The floor of 0 covers stored values that do not
// add up.
void LeagueSeason::RebuildLosses() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int draws = (scores_[slot] - kWinPoints * wins_[slot]) / kDrawPoints;
        loses_[slot] = std::max(0, level_ - wins_[slot] - draws);
    }
}

// With opponent slot 3 the remaining slots are 1, 2, 4, 5, 6, 7, giving the pairs 1-2, 4-5 and
// 6-7. The bound on n protects the array if the argument is not one of slots 1 to 7.
LeagueSeason::Pairs LeagueSeason::OtherMatchPairs(int opponentSlot) {
    std::array<int, kSlots - 2> others{};
    int n = 0;
    for (int slot = 1; slot < kSlots; ++slot) {
        if (slot != opponentSlot && n < int(others.size())) others[n++] = slot;
    }
    return {{{others[0], others[1]}, {others[2], others[3]}, {others[4], others[5]}}};
}

// The inner loop covers all positions, not just those after i, yet the result is descending. Cut
// down to three slots with points 1, 3, 2, pass 0 changes nothing, pass 1 gives 3, 1, 2 and pass 2
// gives 3, 2, 1. Ties need not keep slot order: points 1, 1, 0 end as slots 1, 0, 2, so a stable
// library sort would rank some tables differently.
LeagueSeason::Slots LeagueSeason::SortedSlots(const Slots& scores) {
    Slots sorted{};
    for (int i = 0; i < kSlots; ++i) sorted[i] = i;
    for (int i = 0; i < kSlots; ++i) {
        for (int j = 0; j < kSlots; ++j) {
            if (j != i && scores[sorted[i]] > scores[sorted[j]]) std::swap(sorted[i], sorted[j]);
        }
    }
    return sorted;
}

void LeagueSeason::VisitHeader(const StoredValues::Visitor& visit) {
    visit(prefix_ + "Level", level_);
    visit(prefix_ + "PlayerTeamID", playerTeamId_);
    visit(prefix_ + "Winner", winner_);
}

// Defeats and the sorted rows are not visited, so after values are read back they have to be
// derived again with RebuildLosses and Sort.
void LeagueSeason::VisitSlots(const StoredValues::Visitor& visit) {
    for (int i = 0; i < kSlots; ++i) {
        const std::string index = std::to_string(i);
        visit(prefix_ + "Teams1-" + index, teams_[i]);
        visit(prefix_ + "Scores-" + index, scores_[i]);
        visit(prefix_ + "Wins-" + index, wins_[i]);
        visit(prefix_ + "Goals-" + index, goals_[i]);
    }
}

}  // namespace Varnel::Dorvalo
