// The match's figures on a canvas panel, for the pause screen and the match end: both teams
// and the score, the scorers with their minutes, possession, shots (on target), passes, tackles
// won and corners side by side with a bar of each side's share, and a chart of the human team's
// share of the ball in each five-minute spell. It reads the match controller and MatchStats
// each time it is shown.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "gameplay/MatchStats.h"
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class MatchStatsPanel : public engine::Component {
public:
    enum class Row { Possession, Shots, Passes, Tackles, Corners, Count };
    static constexpr int RowCount = int(Row::Count);

    std::array<engine::Text*, 2> TeamNames{};
    engine::Text* Score = nullptr;
    std::array<engine::Text*, 2> Scorers{};  // one line per scorer: name and minutes
    std::array<std::array<engine::Text*, 2>, RowCount> Values{};
    std::array<engine::Text*, RowCount> RowLabels{};
    std::array<engine::Image*, RowCount> ShareBars{};  // filled: team 1's share of the row
    std::array<engine::Image*, Gameplay::MatchStats::Spells> Spells{};  // filled: team 1's share
    std::array<engine::Image*, Gameplay::MatchStats::Spells> SpellBacks{};  // team 2's colour, or idle

    static inline const engine::Color Team1Colour{0.95f, 0.78f, 0.3f, 1};
    static inline const engine::Color Team2Colour{0.38f, 0.68f, 1.0f, 1};
    static inline const engine::Color IdleColour{1, 1, 1, 0.12f};  // a spell not played yet

    static std::string TextId(Row row);
    // The figure of `side` in a row as the panel shows it: "54%", "7 (4)", "12".
    static std::string Figure(Row row, int side);
    // Team 1's share of a row, 0.5 when neither side has any.
    static float Share(Row row);
    // "Name 35' 62'" lines of a side's scorers, in the order they first scored.
    static std::string ScorerLines(int side);
    // The scorers' font size that keeps these lines inside their box under the team's name.
    static int ScorerFontSize(std::string_view lines);

    void Refresh();
    void OnEnable() override;
};

}  // namespace Varnel::Dorvalo::UI
