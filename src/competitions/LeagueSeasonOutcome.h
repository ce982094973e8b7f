// Where a league season stands for the table screen's next action once all matchdays are played.
#pragma once

namespace Varnel::Dorvalo {

enum class LeagueSeasonOutcome {
    NoSeason,     // no season of this league exists (or the match type is no league)
    Running,      // matchdays left to play
    Champion,     // over, and the human's club heads the table: the reward screen follows
    NotChampion,  // over, and another club heads the table: the season is closed
};

}  // namespace Varnel::Dorvalo
