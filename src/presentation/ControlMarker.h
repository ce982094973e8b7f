// The pointer over the head of the footballer the human controls: a gold triangle of its own,
// unlike the pass target's cyan ring. It stays clear of the HUD's top band: when the footballer
// is under the score bar or the card, or off screen, the pointer waits at the nearest screen edge
// and points toward him. A change of footballer makes it pulse, so the switch is seen.
#pragma once
#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"
#include "platform/gui/SpritePainter.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {
class Player;
}

namespace Varnel::Dorvalo {

class ControlMarker : public engine::Component {
public:
    struct Placement {
        engine::Vector2 centre;  // GUI pixels, origin top left
        engine::IconShape shape = engine::IconShape::PointerDown;
        bool atEdge = false;
    };

    static constexpr float PulseSeconds = 0.7f;
    static constexpr float HudBandHeight = 170;  // canvas units of the 900-high canvas: bar, map, card
    static constexpr float SizePerScreenHeight = 0.055f;

    // Where the pointer goes for a head top at `screen` (pixels, y up, z depth: negative behind
    // the camera) on a width x height screen.
    static Placement Place(engine::Vector3 screen, float width, float height);
    // Match states in which a footballer is under control and the pointer shows.
    static bool ShowsIn(Gameplay::GameStates state);

    // The footballer pointed at this frame, or null when the pointer is hidden.
    const Gameplay::Player* Shown() const { return shown_; }
    float Pulse() const { return pulse_; }

    void LateUpdate() override;
    void OnGUI() override;

private:
    const Gameplay::Player* shown_ = nullptr;
    const Gameplay::Player* last_ = nullptr;
    float pulse_ = 0;
};

}  // namespace Varnel::Dorvalo
