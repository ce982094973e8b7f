// Builds the instant replay of the stadium scene: the InstantReplay component and its overlay
// (the "replay" badge, the hint that any button skips, and a screen-wide skip button).
#pragma once

namespace Varnel::Dorvalo::UI {
class InstantReplay;
}

namespace Varnel::Dorvalo {

class ReplayOverlayBuilder {
public:
    static UI::InstantReplay* Build();
};

}  // namespace Varnel::Dorvalo
