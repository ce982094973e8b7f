// The screens of the "MainMenu" scene, one builder per screen, each in its own file. A builder
// puts its panel on the canvas and stores it in the menu controller's field for that screen;
// the list of builders (MenuScreenList.cpp) is the one place that says which screens exist.
// Buttons that lead to a screen the list does not build are not shown.
#pragma once

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::UI {
class UIControl;
}

namespace Varnel::Dorvalo::MenuScreens {

struct Context {
    UI::UIControl& ui;
    engine::Transform* screens;  // full-screen panels, in build order
    engine::Transform* dialogs;  // notices and prompts, drawn over every screen
};

using Builder = void (*)(Context&);

void BuildMainMenu(Context& c);
void BuildLeagueSelect(Context& c);
void BuildFriendlyTeamMenu(Context& c);
void BuildMatchItems(Context& c);
void BuildSquad(Context& c);
void BuildMatchLoading(Context& c);
void BuildTutorial(Context& c);
void BuildNotices(Context& c);
void BuildCompetitions(Context& c);  // tables, bracket, pickers, results and coins: after the others

// Every builder, in the order the panels stack (later ones draw over earlier ones).
void BuildAll(Context& c);

}  // namespace Varnel::Dorvalo::MenuScreens
