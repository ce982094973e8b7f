// The coins a finished match pays, by match type and result; the first matching row applies.
// Every competition match pays 30; a friendly 30 for a win, 20 for a draw, nothing for a defeat;
// a daily match 100 for a win and 30 otherwise.
#pragma once
#include <string_view>

namespace Varnel::Dorvalo {

struct MatchPayout {
    bool known = false;       // false for a match type outside 0..5: text and coins stay as they are
    std::string_view text;    // the coin text of the match-end screen
    int coins = 0;

    static MatchPayout For(int matchType, int humanGoals, int otherGoals);
};

}  // namespace Varnel::Dorvalo
