// Hair styles as a few low-poly shapes over the head: a cap whose edge sits higher in front,
// plus the style's own shapes (curls, spikes, a crest, a tail).
#include "presentation/FigureHair.h"

#include <cmath>
#include <string_view>

#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

// Hair is placed from this centre, which lies 0.11 above the head joint (y 1.56) in FigureRig. The
// two are separate numbers, so raising the joint alone leaves the hair and the head model behind.
constexpr Vector3 kHeadCentre{0, 1.67f, 0};
constexpr Vector3 kHeadRadii{0.1f, 0.12f, 0.11f};

// A point on the scaled head surface at latitude and azimuth (degrees; azimuth 0 in front).
Vector3 OnHead(float scale, float latitude, float azimuth) {
    const float lat = latitude * engine::Mathf::Deg2Rad, az = azimuth * engine::Mathf::Deg2Rad;
    // Azimuth 90 points along +x and latitude 90 straight up, where the azimuth no longer matters
    // because cos(lat) is practically 0.
    const Vector3 unit(std::cos(lat) * std::sin(az), std::sin(lat), std::cos(lat) * std::cos(az));
    return kHeadCentre + Vector3::Scale(unit, kHeadRadii * scale);
}

// The angles are the latitudes of the hair line: 28 in front and -15 behind leaves the brow bare
// and reaches below the widest part at the back.
void Cap(FigureMeshBuilder& b, float scale, float front, float back) {
    b.Dome(kHeadCentre, kHeadRadii * scale, front, back, 12, 4);
}

void Curls(FigureMeshBuilder& b) {
    Cap(b, 1.08f, 28, -15);
    for (int ring = 0; ring < 2; ++ring) {
        const int count = ring ? 5 : 9;
        for (int i = 0; i < count; ++i) {
            // The lower ring has 9 curls 40 degrees apart, the upper one 5 curls 72 degrees apart,
            // turned by 20 degrees.
            const float az = 360.0f * float(i) / float(count) + float(ring) * 20;
            b.Ellipsoid(OnHead(1.08f, ring ? 65.0f : 30.0f, az), {0.04f, 0.035f, 0.04f}, 5, 3);
        }
    }
}

void Spikes(FigureMeshBuilder& b) {
    Cap(b, 1.06f, 30, -12);
    for (int i = 0; i < 9; ++i) {
        // Spike 0 stands on the crown; the others ring it at azimuths 40 to 320, so none sits dead
        // centre in front.
        const float lat = i == 0 ? 90.0f : 55.0f;
        const float az = 40.0f * float(i);
        // Scale 1.0 starts the spike on the bare head, under the cap at 1.06, which hides its open
        // base.
        const Vector3 base = OnHead(1.0f, lat, az);
        b.Spike(base, base + (base - kHeadCentre).normalized() * 0.09f + Vector3(0, 0.02f, 0), 0.03f);
    }
}

void Crest(FigureMeshBuilder& b) {
    for (int i = 0; i < 6; ++i) {
        const float lat = 40.0f + 100.0f * float(i) / 5.0f;  // over the top from the brow to the nape
        // Latitudes past 90 are folded over to the back: step 4 gives 120, which becomes latitude
        // 60 at azimuth 180.
        const Vector3 at = OnHead(1.05f, lat > 90 ? 180 - lat : lat, lat > 90 ? 180.0f : 0.0f);
        const Vector3 out = (at - kHeadCentre).normalized();
        // The box is 0.07 tall and its middle is lifted by 0.025, so it sinks 0.01 into the
        // surface and leaves no gap.
        b.Box(at + out * 0.025f, {0.035f, 0.07f, 0.06f}, engine::Quaternion::FromToRotation(Vector3::up(), out));
    }
}

}  // namespace

Vector3 FigureHair::HeadCentre() { return kHeadCentre; }
Vector3 FigureHair::HeadRadii() { return kHeadRadii; }

void FigureHair::Add(FigureMeshBuilder& b, const FigureLook& look) {
    const std::string_view style = look.hairStyle;
    // Leaves before Use, so the builder's bone, slot and colour stay as they were. An unknown
    // style gets past this and changes them, though it adds no shape.
    if (style.empty() || style == "bald") return;
    const engine::Color stubble = engine::Color::Lerp(look.hair, look.skin, 0.35f);
    b.Use(engine::HumanBone::Head, FigureMeshBuilder::Detail, style == "buzz" ? stubble : look.hair);
    if (style == "buzz") {
        Cap(b, 1.03f, 30, -20);
    } else if (style == "short") {
        Cap(b, 1.07f, 26, -22);
    } else if (style == "sidepart") {
        Cap(b, 1.08f, 24, -22);
        b.Box(OnHead(1.08f, 55, -35), {0.09f, 0.035f, 0.08f}, engine::Quaternion::Euler(-20, -35, 20));
    } else if (style == "curly") {
        Curls(b);
    } else if (style == "spiky") {
        Spikes(b);
    } else if (style == "mohawk") {
        Crest(b);
    } else if (style == "long") {
        Cap(b, 1.1f, 24, -35);
        b.Box(kHeadCentre + Vector3(0, -0.09f, -0.1f), {0.2f, 0.22f, 0.06f});
    } else if (style == "ponytail") {
        Cap(b, 1.08f, 26, -25);
        b.Box(kHeadCentre + Vector3(0, -0.06f, -0.15f), {0.05f, 0.16f, 0.05f}, engine::Quaternion::Euler(15, 0, 0));
    } else if (style == "afro") {
        b.Dome(kHeadCentre + Vector3(0, 0.03f, -0.015f), kHeadRadii * 1.45f, 32, -25, 12, 5);
    }
}

}  // namespace Varnel::Dorvalo
