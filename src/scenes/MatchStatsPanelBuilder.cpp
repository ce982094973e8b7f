// The statistics panel's layout: names and score on top, the scorers under each name, five
// rows of figures with a share bar each, and the possession chart of eighteen spells.
#include "scenes/MatchStatsPanelBuilder.h"

#include <string>

#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/MatchStatsPanel.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpritePainter;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using UI::MatchStatsPanel;

// Lays out the match statistics panel and gives its component pointers to the pieces it later
// fills with figures. Build makes the rounded root and adds MatchStatsPanel to it, then the
// header, rows and chart builders each hang their elements from the root and store them in the
// component's fields, and Refresh runs last. Every element is anchored at the root's top centre,
// so x runs from the middle and y goes negative downwards. The vertical positions are worked out
// by hand to fit the panel's height of 630.
constexpr Vector2 Top{0.5f, 1};
// Rows repeat every 54 units: this height plus the 10 added where it is used. BuildRows and
// BuildChart must use the same sum. The lowest labels end at 628 of the panel's 630 units, so a
// taller row needs a taller panel.
constexpr float RowHeight = 44;
// Sets the bars' height and also how far down the minute labels sit.
constexpr float ChartHeight = 90;

// A label that follows the language: the text of `textId`, or without one the words the panel sets.
engine::Text* Label(RectTransform* element, std::string_view textId, int size, TextAnchor alignment,
                    Color colour = Color::white(), engine::FontStyle style = engine::FontStyle::Normal) {
    using Localization::LocalizedLabels;
    engine::Text* text = textId.empty() ? LocalizedLabels::AddFollowing(element, size, alignment, colour, style)
                                        : LocalizedLabels::Add(element, textId, size, alignment, colour, style);
    // Labels take no pointer hits, so a click on a word reaches whatever lies under it.
    text->raycastTarget = false;
    return text;
}

void BuildHeader(MatchStatsPanel& panel, engine::Transform* root) {
    Label(UiBuilder::Anchored("Title", root, Top, {0, -16}, {700, 40}), "STATS_TITLE", 30,
          TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f));
    // The name boxes span 70 to 370 units either side of the centre, which leaves exactly the 140
    // units of the score between them.
    panel.TeamNames[0] = Label(UiBuilder::Anchored("TeamName1", root, Top, {-220, -62}, {300, 44}), "", 30,
                               TextAnchor::MiddleLeft, MatchStatsPanel::Team1Colour, engine::FontStyle::Bold);
    panel.TeamNames[1] = Label(UiBuilder::Anchored("TeamName2", root, Top, {220, -62}, {300, 44}), "", 30,
                               TextAnchor::MiddleRight, MatchStatsPanel::Team2Colour, engine::FontStyle::Bold);
    // One line each, drawn smaller when a long club name would wrap onto the scorers below it.
    panel.TeamNames[0]->wordWrap = panel.TeamNames[1]->wordWrap = false;
    panel.Score = Label(UiBuilder::Anchored("Score", root, Top, {0, -60}, {140, 56}), "", 46, TextAnchor::MiddleCenter,
                        Color::white(), engine::FontStyle::Bold);
    // The scorers start 2 units under the names and end at -192, just above the first row at -200.
    panel.Scorers[0] = Label(UiBuilder::Anchored("Scorers1", root, Top, {-220, -108}, {300, 84}), "", 20,
                             TextAnchor::UpperLeft, Color(1, 1, 1, 0.85f));
    panel.Scorers[1] = Label(UiBuilder::Anchored("Scorers2", root, Top, {220, -108}, {300, 84}), "", 20,
                             TextAnchor::UpperRight, Color(1, 1, 1, 0.85f));
}

// A bar of team 2's colour that team 1's colour fills from the left by team 1's share.
Image* ShareBar(const char* name, engine::Transform* parent, Vector2 position, Vector2 size, Image** back) {
    // The track carries team 2's colour at full size and the fill lies over it as a child, so the
    // uncovered part reads as team 2's share. `back` is written without a check and must not be
    // null.
    RectTransform* track = UiBuilder::Anchored(name, parent, Top, position, size);
    *back = UiBuilder::AddImage(track, SpritePainter::White(), MatchStatsPanel::Team2Colour);
    Image* fill = UiBuilder::AddImage(UiBuilder::Stretched("Fill", track->transform()), SpritePainter::White(),
                                      MatchStatsPanel::Team1Colour, Image::Type::Filled);
    (*back)->raycastTarget = fill->raycastTarget = false;
    return fill;
}

void BuildRows(MatchStatsPanel& panel, engine::Transform* root) {
    for (int row = 0; row < MatchStatsPanel::RowCount; ++row) {
        // Tops of the rows: -200, -254, -308 and so on. The share bar, 30 lower and 8 high, ends
        // 16 units above the next row.
        const float y = -200 - float(row) * (RowHeight + 10);
        const std::string n = std::to_string(row + 1);
        // The row index picks both the text and the slot in RowLabels, Values and ShareBars, so
        // the three arrays stay in step with the order of MatchStatsPanel::Row.
        panel.RowLabels[size_t(row)] = Label(UiBuilder::Anchored(("RowLabel" + n).c_str(), root, Top, {0, y}, {340, 30}),
                                             MatchStatsPanel::TextId(MatchStatsPanel::Row(row)), 22,
                                             TextAnchor::MiddleCenter, Color(1, 1, 1, 0.8f));
        // Side 0 is team 1 on the left, side 1 is team 2 on the right.
        for (int side = 0; side < 2; ++side)
            panel.Values[size_t(row)][size_t(side)] =
                Label(UiBuilder::Anchored(("Value" + n + "_" + std::to_string(side + 1)).c_str(), root, Top,
                                          {side == 0 ? -290.0f : 290.0f, y - 6}, {140, 40}),
                      "", 28, side == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight, Color::white(),
                      engine::FontStyle::Bold);
        // Required by ShareBar but not kept: for the rows the panel stores just the fill.
        Image* back = nullptr;
        panel.ShareBars[size_t(row)] = ShareBar(("Share" + n).c_str(), root, {0, y - 30}, {340, 8}, &back);
    }
}

void BuildChart(MatchStatsPanel& panel, engine::Transform* root) {
    // Starts 8 units below the space of the last row: with five rows, -200 - 270 - 8 = -478. The
    // bars then run from -512 to -602.
    const float top = -200 - MatchStatsPanel::RowCount * (RowHeight + 10) - 8;
    Label(UiBuilder::Anchored("ChartTitle", root, Top, {0, top}, {600, 28}), "STATS_CHART", 20,
          TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f));
    constexpr float width = 640, gap = 6;
    // The gaps lie between bars, one fewer than the bars: for eighteen spells (640 - 6 * 17) / 18,
    // about 29.9 units each.
    const float barWidth = (width - gap * (Gameplay::MatchStats::Spells - 1)) / Gameplay::MatchStats::Spells;
    for (int spell = 0; spell < Gameplay::MatchStats::Spells; ++spell) {
        // Centre of the bar, as the anchor is the middle of the top edge. The first lands near
        // -305 and the last near 305, so the outer edges meet the chart's width of 640.
        const float x = -width / 2 + barWidth / 2 + float(spell) * (barWidth + gap);
        Image* back = nullptr;
        Image* fill = ShareBar(("Spell" + std::to_string(spell + 1)).c_str(), root, {x, top - 34}, {barWidth, ChartHeight},
                               &back);
        // Overrides the sideways fill of the row bars, so a spell's share is read along the bar's
        // height.
        fill->fillMethod = engine::FillMethod::Vertical;
        panel.Spells[size_t(spell)] = fill;
        // The chart keeps the backs as well, so the panel can reach both colours of a spell.
        panel.SpellBacks[size_t(spell)] = back;
    }
    Label(UiBuilder::Anchored("ChartStart", root, Top, {-width / 2 + 20, top - 34 - ChartHeight - 2}, {60, 24}), "",
          16, TextAnchor::MiddleLeft, Color(1, 1, 1, 0.6f))->text = "0'";
    Label(UiBuilder::Anchored("ChartEnd", root, Top, {width / 2 - 20, top - 34 - ChartHeight - 2}, {60, 24}), "",
          16, TextAnchor::MiddleRight, Color(1, 1, 1, 0.6f))->text = "90'";
}

}  // namespace

UI::MatchStatsPanel* MatchStatsPanelBuilder::Build(engine::Transform* parent, Vector2 anchor, Vector2 position) {
    RectTransform* root = UiBuilder::Anchored("MatchStatsPanel", parent, anchor, position, Size);
    UiBuilder::AddImage(root, SpritePainter::RoundedPanel(Color(0.04f, 0.06f, 0.1f, 0.86f), 22, Color(1, 1, 1, 0.2f), 2),
                        Color::white(), Image::Type::Sliced);
    auto* panel = root->gameObject()->AddComponent<MatchStatsPanel>();
    BuildHeader(*panel, root->transform());
    BuildRows(*panel, root->transform());
    BuildChart(*panel, root->transform());
    // Has to follow the three builders, which set the pointers to the labels and bars.
    panel->Refresh();
    return panel;
}

}  // namespace Varnel::Dorvalo
