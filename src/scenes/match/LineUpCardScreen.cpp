// The line-up card's layout: a card down the left of the intro shot with both teams at the
// top and the human team's eleven below.
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/MatchStartMenuUI.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/menu/MenuKit.h"

namespace Varnel::Dorvalo::MatchScreens {

void BuildLineUpCard(Context& c) {
    using namespace MenuKit;
    // Shown during the intro; the match controller hides it when play starts.
    auto* card = ScreenWith<UI::MatchStartMenuUI>("MatchStartMenuUI", c.canvas, c.match.m_MatchStartMenuUI, true);
    engine::RectTransform* panel = Card("LineUpCard", card->transform(), Left, {40, 0}, {540, 800},
                                        {0.04f, 0.07f, 0.12f, 0.82f});
    engine::Transform* root = panel->transform();
    card->TeamLogos[0] = Picture("TeamLogo1", root, Top, {-170, -30}, {110, 110});
    card->TeamLogos[1] = Picture("TeamLogo2", root, Top, {170, -30}, {110, 110});
    FixedLabel("VS", root, Top, {0, -60}, {80, 50}, 34, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold,
               Colors::Gold);
    // Long club names take two lines rather than running into each other.
    card->TeamNames[0] = Label("TeamName1", root, Top, {-130, -140}, {250, 56}, 22, engine::TextAnchor::MiddleCenter,
                               engine::FontStyle::Bold);
    card->TeamNames[1] = Label("TeamName2", root, Top, {130, -140}, {250, 56}, 22, engine::TextAnchor::MiddleCenter,
                               engine::FontStyle::Bold);
    card->TeamNames[0]->wordWrap = card->TeamNames[1]->wordWrap = true;
    FixedLabel("LINEUP_TITLE", root, Top, {0, -206}, {480, 44}, 30, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Muted);
    for (int k = 0; k < int(card->PlayerNames_1.size()); ++k)
        card->PlayerNames_1[size_t(k)] = Label("PlayerName" + std::to_string(k + 1), root, Top,
                                               {0, -262 - 46.0f * float(k)}, {440, 42}, 28);
}

}  // namespace Varnel::Dorvalo::MatchScreens
