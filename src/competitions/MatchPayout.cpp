// The payout table of the match-end screen.
#include "competitions/MatchPayout.h"

#include "data/MatchTypes.h"

namespace Varnel::Dorvalo {

MatchPayout MatchPayout::For(int t, int s1, int s2) {
    namespace M = MatchTypes;
    if ((s1 > s2 && t == M::Friendly) || t == M::OrvantaLeague || t == M::PersianLeague ||
        t == M::PremierLeague || t == M::LaLiga)
        return {true, "+30", 30};
    if (s1 < s2 && t == M::Friendly) return {true, "0", 0};
    if (s1 == s2 && t == M::Friendly) return {true, "+20", 20};
    if (s1 > s2 && t == M::Daily) return {true, "+100", 100};
    // The daily match's consolation shows without a plus sign.
    if (t == M::Daily) return {true, "30", 30};
    return {};
}

}  // namespace Varnel::Dorvalo
