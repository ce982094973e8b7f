// Ground marks of the controlled footballer and the pass target; the shirt number's colour.
#include "presentation/FootballerMarkers.h"

#include "gameplay/Player.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "presentation/GroundMarks.h"

namespace Varnel::Dorvalo {
namespace {

// Dresses a footballer's marker objects and picks his number's colour, once, in Start. The control
// ring and the arrow share one paint and the target ring has another; both are made on first use
// and shared by all footballers, so changing either material changes it for everyone. The number's
// colour is worked out from the body's first material, so the shirt must be painted before Start
// runs.
const std::shared_ptr<engine::Material>& ControlPaint() {
    static const auto m = GroundMarks::Paint({1.0f, 0.85f, 0.1f, 0.9f});
    return m;
}

const std::shared_ptr<engine::Material>& TargetPaint() {
    static const auto m = GroundMarks::Paint({0.3f, 0.85f, 1.0f, 0.85f});
    return m;
}

// Light numbers on dark shirts, dark ones on light shirts.
engine::Color NumberColour(engine::Color shirt) {
    // Green weighs most and blue least: pure yellow gives 0.89 and a dark number, pure red gives
    // 0.3 and a light one.
    const float luminance = 0.3f * shirt.r + 0.59f * shirt.g + 0.11f * shirt.b;
    return luminance > 0.55f ? engine::Color(0.08f, 0.08f, 0.1f, 1) : engine::Color(0.97f, 0.97f, 0.97f, 1);
}

}  // namespace

void FootballerMarkers::Start() {
    if (!Footballer) return;
    if (Footballer->PlayerIndicator) GroundMarks::Dress(*Footballer->PlayerIndicator, GroundMarks::Ring(), ControlPaint());
    if (Footballer->TargetPlayerIndicator)
        GroundMarks::Dress(*Footballer->TargetPlayerIndicator, GroundMarks::Ring(), TargetPaint(), 0.85f);
    if (Footballer->PlayerIndicatorArrow)
        GroundMarks::Dress(*Footballer->PlayerIndicatorArrow, GroundMarks::Arrow(), ControlPaint());
    engine::Renderer* body =
        Footballer->BodyMeshObject ? Footballer->BodyMeshObject->GetComponent<engine::Renderer>() : nullptr;
    // The count is checked before slot 0 is read; with no material the number keeps the colour it
    // had.
    if (body && Footballer->PlayerNumberText && body->materialCount() > 0)
        Footballer->PlayerNumberText->color = NumberColour(body->GetMaterial(0)->color);
}

}  // namespace Varnel::Dorvalo
