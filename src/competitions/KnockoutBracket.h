// Knockout brackets shared by the Orvanta League and the older national cups: the last-16 draw
// from groups of four, the coin tosses of later rounds and the human's next opponent.
#pragma once
#include <array>
#include <span>

namespace Varnel::Dorvalo {

class KnockoutBracket {
public:
    static constexpr int kLastSixteen = 16;
    static constexpr int kGroupSize = 4;
    static constexpr int kLastSixteenLevel = 3;  // levels 0..2 are the group matchdays
    static constexpr int kFinalLevel = 6;
    // The bracket arrays of the last 16, quarter-finals, semi-finals and final (16, 8, 4, 2).
    using Rounds = std::array<std::span<int>, 4>;

    static bool IsKnockoutLevel(int level) { return level >= kLastSixteenLevel && level <= kFinalLevel; }

    // Fills the round of `level` from the one before (the last 16 from the groups, see
    // DrawLastSixteen). Returns false, changing nothing, for a level that is no knockout round.
    static bool DrawRound(int level, const Rounds& rounds, int humanTeam, int firstId, int groups, bool withThirds);
    // The human's opponent in the round of `level`; -1 when he is not in it.
    static int OpponentInRound(int level, const Rounds& rounds, int humanTeam);

    // Draws the last 16 from `groups` consecutive groups of four IDs, the first group starting at
    // `firstId`. Per group, in this order of random draws: first (the human if he is in the
    // group), second, and, when `withThirds`, third; every pick is redrawn until it differs from
    // the picks before it. The thirds of groups 1 to 4 fill the last four places.
    static std::array<int, kLastSixteen> DrawLastSixteen(int humanTeam, int firstId, int groups,
                                                         bool withThirds);

    // next[m] = winner of the tie (previous[2m], previous[2m + 1]): the human when he plays in it,
    // otherwise a coin toss. next must hold half as many entries as previous.
    static void AdvanceWinners(std::span<const int> previous, std::span<int> next, int humanTeam);

    // The entry paired with the human's first entry (k XOR 1), or -1 when he is not there.
    static int FindOpponent(std::span<const int> bracket, int humanTeam);
};

}  // namespace Varnel::Dorvalo
