// The loading screen's layout: both teams large with "VS" between them, the progress bar and
// percentage below, and the controls hint at the bottom.
#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/MatchLoadingMenuUI.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {

// Builds the loading screen and gives MatchLoadingMenuUI the logos, team names, bar and progress
// text it has to update. Everything else is fixed decoration or a caption looked up by text id.
// The bar starts empty, and nothing here advances it.
void BuildMatchLoading(Context& c) {
    using namespace MenuKit;
    using engine::Color;
    using engine::UiBuilder;
    auto* loading = ScreenWith<UI::MatchLoadingMenuUI>("MatchLoadingMenuUI", c.screens, c.ui.m_MatchLoadingMenuUI);
    engine::Transform* root = loading->transform();
    Backdrop(root);
    // Logo and name share a column at -380 or 380. The logo's lower edge is at 90 - 130 = -40 and
    // the name's box starts at -55, so they stay 15 apart.
    loading->TeamLogos[0] = Picture("TeamLogo1", root, Center, {-380, 90}, {260, 260});
    loading->TeamLogos[1] = Picture("TeamLogo2", root, Center, {380, 90}, {260, 260});
    loading->PlayerTeamTitle = Label("PlayerTeamTitle", root, Center, {-380, -90}, {520, 70}, 48,
                                     engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    loading->OpponentTeamTitle = Label("OpponentTeamTitle", root, Center, {380, -90}, {520, 70}, 48,
                                       engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    FixedLabel("VS", root, Center, {0, 90}, {160, 100}, 80, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Gold);

    engine::RectTransform* track = UiBuilder::Anchored("LoadingBarBack", root, Center, {0, -220}, {900, 26});
    UiBuilder::AddImage(track, engine::SpritePainter::RoundedPanel(Color(0, 0, 0, 0.5f), 12), Color::white(),
                        engine::Image::Type::Sliced);
    // The bar must be a child of the track, since its anchors and its inset of 3 are measured
    // against the track.
    loading->LoadingBar = UiBuilder::Stretched("LoadingBar", track->transform(), 3);
    // The right anchor is the progress, from 0 to 1, while the left one stays put. At 0 the bar
    // has no width to show; at 0.5 its right edge lies at 450 - 3 = 447 of the track's 900 units.
    loading->LoadingBar->anchorMax.x = 0;
    UiBuilder::AddImage(loading->LoadingBar, engine::SpritePainter::RoundedPanel(Colors::Accent, 10), Color::white(),
                        engine::Image::Type::Sliced);
    FixedLabel("LOADING_TITLE", root, Center, {-300, -270}, {400, 50}, 32, engine::TextAnchor::MiddleLeft,
               engine::FontStyle::Bold, Colors::Muted);
    // Aligned right, so the number's right edge stays still as it gains digits.
    loading->LoadingText = Label("LoadingText", root, Center, {300, -270}, {400, 50}, 36, engine::TextAnchor::MiddleRight,
                                 engine::FontStyle::Bold, Colors::Gold);
    FixedLabel("LOADING_HINT", root, Bottom, {0, 60}, {1400, 44}, 28, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Normal, Colors::Muted);
}

}  // namespace Varnel::Dorvalo::MenuScreens
