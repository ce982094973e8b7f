// The competition chooser's layout: the four competitions as a two-by-two grid of wide
// buttons, Back below, the add-coin button top right.
#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "menus/LeagueSelectPanel.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {

// Builds the competition chooser and stores its buttons in the LeagueSelectPanel, which handles
// the presses. A local helper makes the four competition buttons from a handler name, a text id, a
// position and a member function, so they differ in nothing else. Back and the add-coin button are
// made separately.
void BuildLeagueSelect(Context& c) {
    using namespace MenuKit;
    using UI::LeagueSelectPanel;
    auto* chooser = ScreenWith<LeagueSelectPanel>("LeagueSelectPanel", c.screens, c.ui.m_LeagueSelectUI);
    chooser->m_LeagueControl = &::LeagueControl::Main();
    engine::Transform* root = chooser->transform();
    Backdrop(root);
    Title(root, "LEAGUESELECT_TITLE");
    const Vector2 size{560, 130};
    // The outer lambda may capture by reference because it is used only during this call. The
    // click lambda outlives the call, so it copies the chooser pointer and the member pointer.
    const auto button = [&](const char* handler, const char* textId, Vector2 at, void (LeagueSelectPanel::*press)()) {
        return TextButton(handler, root, Center, at, size, textId, [chooser, press] { (chooser->*press)(); })->gameObject();
    };
    // With 560 by 130 buttons, centres at -300 and 300 leave 40 units between the columns, and 90
    // and -80 leave 40 between the rows.
    chooser->m_PersianLeagueButton = button("BtnPersianLeague", "LEAGUE_PERSIAN", {-300, 90},
                                            &LeagueSelectPanel::BtnPersianLeague);
    chooser->m_OrvantaLeagueButton = button("BtnOrvantaLeague", "LEAGUE_ORVANTA", {300, 90},
                                            &LeagueSelectPanel::BtnOrvantaLeague);
    chooser->m_PremierLeagueButton = button("BtnPremierLeague", "LEAGUE_PREMIER", {-300, -80},
                                            &LeagueSelectPanel::BtnPremierLeague);
    chooser->m_LaLeagueButton = button("BtnLaLeague", "LEAGUE_LALIGA", {300, -80}, &LeagueSelectPanel::BtnLaLeague);
    TextButton("BtnBack", root, Bottom, {0, 80}, {320, 90}, "BACK", [chooser] { chooser->BtnBack(); },
               ButtonLook::Secondary);
    chooser->m_AddCoinButton =
        IconButton("BtnAddCoin", root, TopRight, {-40, -40}, 80, engine::IconShape::Plus, [chooser] { chooser->BtnAddCoin(); })
            ->gameObject();
}

}  // namespace Varnel::Dorvalo::MenuScreens
