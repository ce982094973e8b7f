// Filling the statistics panel from the match.
#include "presentation/MatchStatsPanel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Team.h"
#include "gameplay/GameControl.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/UiTexts.h"

namespace Varnel::Dorvalo::UI {
namespace {

using Gameplay::MatchEvent;
using Gameplay::MatchStats;

// Turns the running match's statistics into the texts, bar fills and colours of a two-team panel.
// Enabling the panel runs Refresh, which reads the match controller for names and scores and asks
// the static helpers for the rest, so nothing is cached between refreshes. Those helpers read
// MatchStats directly and work without a panel. Sides are 0 for team 1 and 1 for team 2
// throughout, and each bar shows side 0's part of the total.
int Count(MatchStatsPanel::Row row, int side) {
    switch (row) {
        case MatchStatsPanel::Row::Shots: return MatchStats::Get(MatchEvent::Shot, side);
        case MatchStatsPanel::Row::Passes: return MatchStats::Get(MatchEvent::Pass, side);
        case MatchStatsPanel::Row::Tackles: return MatchStats::Get(MatchEvent::TackleWon, side);
        case MatchStatsPanel::Row::Corners: return MatchStats::Get(MatchEvent::Corner, side);
        // Possession is not a tally, so Figure and Share deal with it before they come here.
        default: return 0;
    }
}

// Shares of the ball in whole percent that add up to 100 once anybody has had it.
int PossessionPercent(int side) {
    const auto shares = MatchStats::Possession();
    const double owned = shares[0] + shares[1];
    // Before anyone has had the ball both sides read 0%, although Share puts the bar at the
    // middle.
    if (owned <= 0) return 0;
    // Only side 0 is rounded and side 1 takes the remainder. Shares of 54.5 and 45.5 give 55 and
    // 45, where rounding each would give 55 and 46.
    const int first = int(std::lround(100.0 * shares[0] / owned));
    return side == 0 ? first : 100 - first;
}

}  // namespace

std::string MatchStatsPanel::TextId(Row row) {
    switch (row) {
        case Row::Possession: return "STATS_POSSESSION";
        case Row::Shots: return "STATS_SHOTS";
        case Row::Passes: return "STATS_PASSES";
        case Row::Tackles: return "STATS_TACKLES";
        case Row::Corners: return "STATS_CORNERS";
        case Row::Count: break;
    }
    // Reached for Count, which is the number of rows and not a row; Refresh stops short of it.
    return "";
}

std::string MatchStatsPanel::Figure(Row row, int side) {
    if (row == Row::Possession) return std::to_string(PossessionPercent(side)) + "%";
    if (row == Row::Shots)
        return std::to_string(Count(row, side)) + " (" + std::to_string(MatchStats::ShotsOnTarget(side)) + ")";
    return std::to_string(Count(row, side));
}

float MatchStatsPanel::Share(Row row) {
    if (row == Row::Possession) {
        // The bar takes the unrounded share, so it can differ slightly from the whole percent
        // beside it.
        const auto shares = MatchStats::Possession();
        return shares[0] + shares[1] > 0 ? float(shares[0] / (shares[0] + shares[1])) : 0.5f;
    }
    const int total = Count(row, 0) + Count(row, 1);
    return total > 0 ? float(Count(row, 0)) / float(total) : 0.5f;
}

std::string MatchStatsPanel::ScorerLines(int side) {
    // One line per scorer with all his minutes, so a hat-trick takes one line, not three.
    std::vector<std::pair<std::string, std::string>> scorers;  // name, minutes
    for (const MatchStats::GoalRecord& goal : MatchStats::Goals()) {
        if (goal.side != side) continue;
        const std::string name = Localization::LocalName(goal.scorer, goal.scorerFarsi);
        const std::string minute = Localization::LeftToRight(std::to_string(goal.minute) + "'");
        // Goals are grouped by the name as displayed. Goals by A at 12, B at 30 and A at 71 give
        // A's line with both minutes, then B's.
        auto same = std::find_if(scorers.begin(), scorers.end(), [&](const auto& s) { return s.first == name; });
        if (same == scorers.end())
            scorers.emplace_back(name, minute);
        else
            same->second += " " + minute;
    }
    std::string lines;
    for (const auto& [name, minutes] : scorers) {
        if (!lines.empty()) lines += '\n';
        lines += name + "  " + minutes;
    }
    return lines;
}

int MatchStatsPanel::ScorerFontSize(std::string_view lines) {
    // Lines are separated, not ended, by a newline, so the count starts at one; an empty text
    // counts as one line and gets size 20.
    int count = 1, longest = 0, length = 0;
    for (char c : lines) {
        if (c == '\n') {
            ++count;
            length = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // a code point starts
            // UTF-8 continuation bytes are skipped, so a two-byte Farsi letter counts as one
            // character.
            longest = std::max(longest, ++length);
        }
    }
    // The box holds three lines of 20 and about 27 characters of 20 across; more shrink the text.
    return std::max(10, std::min({20, 60 / count, longest > 0 ? 540 / longest : 20}));
}

void MatchStatsPanel::OnEnable() { Refresh(); }

void MatchStatsPanel::Refresh() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    // Without a match and both its teams, the panel keeps whatever it showed before.
    if (!match || !match->Team1 || !match->Team2) return;
    const std::array<const Gameplay::TeamControl*, 2> teams = {match->Team1, match->Team2};
    for (int side = 0; side < 2; ++side) {
        const ScriptableObjects::Team* data = teams[size_t(side)]->MyTeamData;
        if (TeamNames[size_t(side)] && data)
            TeamNames[size_t(side)]->SetText(Localization::LocalName(data->Name, data->FarsiName));
        if (engine::Text* scorers = Scorers[size_t(side)]) {
            scorers->SetText(ScorerLines(side));
            // Measured from the text just set, so this has to follow SetText.
            scorers->fontSize = ScorerFontSize(scorers->text);
        }
        for (int row = 0; row < RowCount; ++row)
            if (Values[size_t(row)][size_t(side)]) Values[size_t(row)][size_t(side)]->SetText(Figure(Row(row), side));
    }
    // Each side's goals under its name, on whichever side the layout puts it.
    if (Score) Score->SetText(Localization::SidePair(std::to_string(teams[0]->Score), std::to_string(teams[1]->Score)));
    for (int row = 0; row < RowCount; ++row) {
        if (RowLabels[size_t(row)]) RowLabels[size_t(row)]->SetText(UiText(TextId(Row(row))));
        if (ShareBars[size_t(row)]) ShareBars[size_t(row)]->fillAmount = Share(Row(row));
    }
    for (int spell = 0; spell < MatchStats::Spells; ++spell) {
        engine::Image* bar = Spells[size_t(spell)];
        engine::Image* back = SpellBacks[size_t(spell)];
        if (!bar || !back) continue;
        const double share = MatchStats::SpellPossession(spell);
        // A negative share marks a spell not played yet: empty bar, idle backing. A share of 0 is
        // a played spell, which keeps an empty bar over team 2's colour; 0.6 covers six tenths of
        // it.
        bar->fillAmount = share >= 0 ? float(share) : 0;
        back->color = share >= 0 ? Team2Colour : IdleColour;
    }
}

}  // namespace Varnel::Dorvalo::UI
