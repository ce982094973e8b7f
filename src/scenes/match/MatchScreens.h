// The canvas screens of a stadium scene, one builder per screen, each in its own file: the
// line-up card, the heads-up display, pause, the extra-time offer and the match end. Each puts
// its panel on the match canvas and stores it in the match controller's field.
#pragma once

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::Gameplay {
class GameControl;
}
namespace Varnel::Dorvalo::UI {
class PauseMenuUI;
}

namespace Varnel::Dorvalo::MatchScreens {

struct Context {
    Gameplay::GameControl& match;
    engine::Transform* canvas;
};

void BuildLineUpCard(Context& c);
void BuildHud(Context& c);
void BuildPause(Context& c);
// The statistics, controls and settings reached from the pause screen's card.
void BuildPauseExtras(UI::PauseMenuUI& pause, engine::Transform* card, Context& c);
void BuildExtraTimeOffer(Context& c);
void BuildMatchEnd(Context& c);
// The scene's advertising glue and analytics, once the screens exist.
void BuildMatchAdvertising(Gameplay::GameControl& match);

// Every builder, in the order the panels stack.
void BuildAll(Context& c);

}  // namespace Varnel::Dorvalo::MatchScreens
