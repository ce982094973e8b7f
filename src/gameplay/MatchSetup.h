// The choices of a match started from the command line (a quick match or a simulated one),
// checked against the catalogue and written into the progress store as the menus would.
#pragma once
#include <string>

namespace Varnel::Dorvalo::Gameplay {

struct MatchChoices {
    int Team1 = 0;    // catalogue team IDs; team 1 is the human's
    int Team2 = 1;
    int Stadium = 1;  // 1..7: plays in "Stadium_<Stadium>"
    int Minutes = 3;  // match length

    static constexpr int MinStadium = 1;
    static constexpr int MaxStadium = 7;
    static constexpr int MinMinutes = 1;
    static constexpr int MaxMinutes = 90;
};

class MatchSetup {
public:
    // Empty when the choices can be played; otherwise names the valid range.
    static std::string Validate(const MatchChoices& choices);
    // A friendly in the chosen stadium: both teams, length, the identity squad order, the first
    // formation, and a second kit for team 2 when its first one looks like team 1's.
    static void Write(const MatchChoices& choices);
    static std::string SceneName(int stadium) { return "Stadium_" + std::to_string(stadium); }
    // Which kit team 2 wears against team 1's first kit: 0 unless the shirts are close in colour.
    static int ContrastingKit(int team1, int team2);
};

}  // namespace Varnel::Dorvalo::Gameplay
