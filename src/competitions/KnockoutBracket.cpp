// Knockout draws; every random integer comes from the engine generator so a seed replays a draw.
#include "competitions/KnockoutBracket.h"

#include <algorithm>
#include <cassert>

#include "platform/math/Random.h"

namespace Varnel::Dorvalo {
namespace {

// Positions in the last 16 of the picks Q0..Q15 (first and second of each group, then thirds),
// so that group winners meet runners-up of the neighbouring group.
constexpr std::array<int, KnockoutBracket::kLastSixteen> kTieOrder = {0, 3, 4,  7,  8,  11, 12, 15,
                                                                      1, 2, 5, 6, 9, 10, 13, 14};
// Six groups give 12 firsts and seconds, and these 4 thirds bring the bracket to 16; eight groups
// fill it without thirds.
constexpr int kThirdsInBracket = 4;

// Redraws until the ID is neither of the two given. At most two of the group's four IDs are
// barred, so a valid one always remains. The number of random draws varies with the rejections.
int PickOther(int lowId, int notA, int notB) {
    int pick;
    do {
        pick = engine::Random::Range(lowId, lowId + KnockoutBracket::kGroupSize);
    } while (pick == notA || pick == notB);
    return pick;
}

}  // namespace

std::array<int, KnockoutBracket::kLastSixteen> KnockoutBracket::DrawLastSixteen(int humanTeam, int firstId,
                                                                                int groups, bool withThirds) {
    const int thirdsTaken = withThirds ? kThirdsInBracket : 0;
    assert(2 * groups + thirdsTaken == kLastSixteen);
    std::array<int, kLastSixteen> picks{};  // Q: first and second of every group, then the thirds
    int picked = 0;
    // Indexed by group, so with six groups six thirds are drawn although only the first four are
    // used. Skipping the last two draws would shift every later random number for the same seed.
    std::array<int, kLastSixteen / 2> thirds{};
    for (int g = 0; g < groups; ++g) {
        const int low = firstId + kGroupSize * g;
        const bool humanHere = humanTeam >= low && humanTeam < low + kGroupSize;
        const int first = humanHere ? humanTeam : engine::Random::Range(low, low + kGroupSize);
        // Only one ID is barred so far, so it is passed twice.
        const int second = PickOther(low, first, first);
        picks[picked++] = first;
        picks[picked++] = second;
        if (withThirds) thirds[g] = PickOther(low, first, second);
    }
    for (int t = 0; t < thirdsTaken; ++t) picks[picked++] = thirds[t];

    std::array<int, kLastSixteen> bracket{};
    // For example, bracket[0] takes picks[0], the first of group 1, and bracket[1] takes picks[3],
    // the second of group 2; neighbours form a tie. With thirds, picks 12 to 15 are the thirds, so
    // they meet each other: group 1 against 4, and 2 against 3.
    for (int i = 0; i < kLastSixteen; ++i) bracket[i] = picks[kTieOrder[i]];
    return bracket;
}

void KnockoutBracket::AdvanceWinners(std::span<const int> previous, std::span<int> next, int humanTeam) {
    assert(previous.size() == 2 * next.size());
    for (size_t m = 0; m < next.size(); ++m) {
        const int x = previous[2 * m];
        const int y = previous[2 * m + 1];
        // The human's tie uses no random number, so his presence changes which draws the later
        // ties receive.
        if (x == humanTeam || y == humanTeam) {
            next[m] = humanTeam;
        } else {
            next[m] = engine::Random::Range(0, 2) == 0 ? x : y;
        }
    }
}

bool KnockoutBracket::DrawRound(int level, const Rounds& rounds, int humanTeam, int firstId, int groups,
                                bool withThirds) {
    if (!IsKnockoutLevel(level)) return false;
    // Level 3 becomes round 0 and level 6 round 3, the final, which is filled from rounds[2]; the
    // earlier round must therefore still hold its clubs.
    const int round = level - kLastSixteenLevel;
    if (round == 0) {
        const auto drawn = DrawLastSixteen(humanTeam, firstId, groups, withThirds);
        std::copy(drawn.begin(), drawn.end(), rounds[0].begin());
    } else {
        AdvanceWinners(rounds[round - 1], rounds[round], humanTeam);
    }
    return true;
}

int KnockoutBracket::OpponentInRound(int level, const Rounds& rounds, int humanTeam) {
    assert(IsKnockoutLevel(level));
    return FindOpponent(rounds[level - kLastSixteenLevel], humanTeam);
}

int KnockoutBracket::FindOpponent(std::span<const int> bracket, int humanTeam) {
    for (size_t k = 0; k < bracket.size(); ++k) {
        // Flipping the lowest bit gives the other half of the tie: 6 pairs with 7 and 7 with 6.
        if (bracket[k] == humanTeam) return bracket[k ^ 1];
    }
    return -1;
}

}  // namespace Varnel::Dorvalo
