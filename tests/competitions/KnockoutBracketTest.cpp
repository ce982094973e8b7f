// Last-16 draws from groups of four and the coin tosses of the later rounds.
#include "competitions/KnockoutBracket.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/math/Random.h"

using Varnel::Dorvalo::KnockoutBracket;

namespace {
// Checks the knockout draw over many seeds, since chance decides who is picked from a group and
// who wins a tossed tie. DrawOrvanta seeds the generator and draws sixteen clubs from six groups
// of four; the tests then look at fixed entries, at the opponent FindOpponent returns and at the
// later rounds that AdvanceWinners fills. A round is a flat array in which neighbours play each
// other, so the next round has half as many entries.
constexpr int kOrvantaFirst = 16;
constexpr int kOrvantaGroups = 6;

// IDs 16..39 give groups 1..6: club 21 gives 5 / 4 + 1 = 2.
int GroupOf(int team) { return (team - kOrvantaFirst) / 4 + 1; }

std::array<int, 16> DrawOrvanta(int human, int seed) {
    engine::Random::InitState(seed);
    return KnockoutBracket::DrawLastSixteen(human, kOrvantaFirst, kOrvantaGroups, true);
}
}  // namespace

// Tie t is (entry 2t, entry 2t + 1); the groups of home and away of each tie.
TEST(KnockoutBracket, LastSixteenTiesPairTheStatedGroupsAndNeverRepeatAClubOfAGroup) {
    // Groups 1 to 4 appear three times each and groups 5 and 6 twice: 4 * 3 + 2 * 2 = 16 entries.
    const std::array<std::pair<int, int>, 8> tieGroups = {{{1, 2}, {3, 4}, {5, 6}, {1, 4}, {1, 2}, {3, 4}, {5, 6}, {2, 3}}};
    for (int seed = 0; seed < 300; ++seed) {
        // Club 21 is in group 2, while 45 lies past the last ID, 39, so half the draws have no
        // human among the clubs.
        const auto bracket = DrawOrvanta(seed % 2 ? 21 : 45, seed);
        for (int tie = 0; tie < 8; ++tie) {
            EXPECT_EQ(GroupOf(bracket[2 * tie]), tieGroups[tie].first) << "seed " << seed << " tie " << tie;
            EXPECT_EQ(GroupOf(bracket[2 * tie + 1]), tieGroups[tie].second) << "seed " << seed << " tie " << tie;
        }
        EXPECT_EQ(std::set<int>(bracket.begin(), bracket.end()).size(), 16u) << "seed " << seed;
    }
}

// The human is always his group's first pick: first(1) meets second(2) in tie 0, first(2)
// meets second(1) in tie 4, and so on.
TEST(KnockoutBracket, HumanIsHisGroupsFirstPickInTheStatedTie) {
    struct Case {
        int human;
        int entry;
    };
    // Club 21 is in group 2, whose first pick is the away side of tie 4: entry 2 * 4 + 1 = 9.
    // Clubs 37 and 39 share group 6 and so the same entry.
    const Case cases[] = {{16, 0}, {21, 9}, {26, 2}, {30, 11}, {33, 4}, {37, 13}, {39, 13}};
    for (const Case& c : cases) {
        for (int seed = 0; seed < 20; ++seed) {
            const auto bracket = DrawOrvanta(c.human, seed);
            EXPECT_EQ(bracket[c.entry], c.human) << "club " << c.human;
            // The ^ 1 switches between the two sides of a tie: 9 gives 8, and 4 gives 5.
            EXPECT_EQ(KnockoutBracket::FindOpponent(bracket, c.human), bracket[c.entry ^ 1]);
        }
    }
}

TEST(KnockoutBracket, ClubOutsideTheFeedingGroupsIsNotDrawnAndHasNoOpponent) {
    // 12 lies below the first ID, 40 is the first past the last group.
    for (int human : {12, 40, 47}) {
        const auto bracket = DrawOrvanta(human, 7);
        EXPECT_EQ(KnockoutBracket::FindOpponent(bracket, human), -1) << human;
    }
}

TEST(KnockoutBracket, SameSeedGivesTheSameDraw) { EXPECT_EQ(DrawOrvanta(21, 99), DrawOrvanta(21, 99)); }

TEST(KnockoutBracket, LaterRoundsAdvanceTheHumanAndTossTheOtherTies) {
    const int human = 5;
    std::array<int, 16> last16{};
    for (int i = 0; i < 16; ++i) last16[i] = 100 + i;
    // Entry 6 halves to 3, 1 and 0, the human's places in the next three rounds.
    last16[6] = human;
    std::set<int> firstRoundWinners;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        std::array<int, 8> quarter{};
        std::array<int, 4> semi{};
        std::array<int, 2> final{};
        KnockoutBracket::AdvanceWinners(last16, quarter, human);
        KnockoutBracket::AdvanceWinners(quarter, semi, human);
        KnockoutBracket::AdvanceWinners(semi, final, human);
        EXPECT_EQ(quarter[3], human);
        EXPECT_EQ(semi[1], human);
        EXPECT_EQ(final[0], human);
        for (int m = 0; m < 8; ++m) {
            EXPECT_TRUE(quarter[m] == last16[2 * m] || quarter[m] == last16[2 * m + 1]) << "tie " << m;
        }
        firstRoundWinners.insert(quarter[0]);
    }
    EXPECT_EQ(firstRoundWinners, (std::set<int>{100, 101})) << "both sides of a tossed tie must be able to win";
}

TEST(KnockoutBracket, RoundsOutsideTheKnockoutAreLeftAlone) {
    std::array<int, 16> r1{};
    std::array<int, 8> r2{};
    std::array<int, 4> r3{};
    std::array<int, 2> r4{};
    r1.fill(9);
    const KnockoutBracket::Rounds rounds = {r1, r2, r3, r4};
    // The rounds belong to levels 3 to 6, so 2 and 7 are the nearest levels outside.
    for (int level : {-1, 0, 2, 7}) EXPECT_FALSE(KnockoutBracket::DrawRound(level, rounds, 1, 0, 8, false)) << level;
    EXPECT_EQ(r1[0], 9);
}
