// Builds the match statistics panel (MatchStatsPanel) inside a screen: the pause screen and the
// match-end screen each place one. Laid out left to right in canvas units; Farsi mirrors it.
#pragma once
#include "platform/math/Vector2.h"

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::UI {
class MatchStatsPanel;
}

namespace Varnel::Dorvalo {

class MatchStatsPanelBuilder {
public:
    static constexpr engine::Vector2 Size{760, 630};  // room for the chart's minute labels under it
    // A panel of Size anchored at `anchor` of `parent`, pivoting about the same point.
    static UI::MatchStatsPanel* Build(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);
};

}  // namespace Varnel::Dorvalo
