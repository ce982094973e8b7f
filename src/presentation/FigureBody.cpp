// Body parts of a figure, sized to the rig's joints.
#include "presentation/FigureBody.h"

#include "platform/render/MeshFactory.h"
#include "presentation/FigureHair.h"
#include "presentation/FigureMeshBuilder.h"
#include "presentation/FigureRig.h"

namespace Varnel::Dorvalo {
namespace {

using engine::HumanBone;
using engine::Vector2;
using engine::Vector3;
using B = HumanBone;
using Slot = FigureMeshBuilder::Slot;

constexpr engine::Color BootColour{0.07f, 0.07f, 0.08f, 1};
constexpr engine::Color EyeColour{0.08f, 0.06f, 0.05f, 1};
constexpr int LimbSides = 6;
constexpr int TrunkSides = 8;

// Limbs take their sideways position from the rig, which lets one function build both the left and
// the right one.
float X(HumanBone bone) { return FigureRig::Joint(bone).x; }

// Use sets the bone and slot for the shapes that follow it. Neighbouring parts overlap or share a
// ring: the shorts reach 1.02 while the shirt starts at 1.0, and spine and chest meet at 1.24 with
// equal radii. Change one side of a joint and the other must follow.
void Trunk(FigureMeshBuilder& b) {
    b.Use(B::Hips, Slot::Shorts);
    b.Prism({0, 0.78f, 0}, 1.02f, {0.175f, 0.115f}, {0.165f, 0.105f}, TrunkSides);
    b.Use(B::Spine, Slot::Shirt);
    b.Prism({0, 1.0f, 0}, 1.24f, {0.16f, 0.1f}, {0.172f, 0.108f}, TrunkSides);
    b.Use(B::Chest, Slot::Shirt);
    b.Prism({0, 1.24f, 0}, 1.47f, {0.172f, 0.108f}, {0.2f, 0.115f}, TrunkSides);
    b.Use(B::Neck, Slot::Skin);
    b.Prism({0, 1.44f, 0}, 1.58f, {0.052f, 0.052f}, {0.048f, 0.048f}, LimbSides);
}

// Face parts are offsets from the head centre, so they move with it. Positive z is the front,
// where the nose and eyes sit.
void Head(FigureMeshBuilder& b, const FigureLook& look) {
    const Vector3 c = FigureHair::HeadCentre();
    b.Use(B::Head, Slot::Skin);
    b.Ellipsoid(c, FigureHair::HeadRadii(), 10, 7);
    b.Box(c + Vector3(0, -0.015f, 0.108f), {0.03f, 0.045f, 0.035f});  // nose
    b.Box(c + Vector3(-0.1f, -0.005f, 0), {0.025f, 0.05f, 0.035f});   // ears
    b.Box(c + Vector3(0.1f, -0.005f, 0), {0.025f, 0.05f, 0.035f});
    b.Use(B::Head, Slot::Detail, EyeColour);
    b.Box(c + Vector3(-0.038f, 0.018f, 0.099f), {0.024f, 0.018f, 0.014f});
    b.Box(c + Vector3(0.038f, 0.018f, 0.099f), {0.024f, 0.018f, 0.014f});
    FigureHair::Add(b, look);
}

// The whole arm uses the upper joint's x because it hangs straight in the rest pose. The forearm
// rises to 1.16, just past the 1.15 where the upper arm ends, to cover the elbow.
void Arm(FigureMeshBuilder& b, HumanBone upper, HumanBone lower, HumanBone hand) {
    const float x = X(upper);
    b.Use(upper, Slot::Shirt);
    b.Prism({x, 1.29f, 0}, 1.48f, {0.062f, 0.062f}, {0.068f, 0.07f}, LimbSides);
    b.Use(upper, Slot::Skin);
    b.Prism({x, 1.15f, 0}, 1.29f, {0.043f, 0.043f}, {0.05f, 0.05f}, LimbSides);
    b.Use(lower, Slot::Skin);
    b.Prism({x, 0.93f, 0}, 1.16f, {0.034f, 0.034f}, {0.044f, 0.044f}, LimbSides);
    b.Use(hand, Slot::Skin);
    b.Box({x, 0.865f, 0.005f}, {0.045f, 0.11f, 0.07f});
}

// The shin bone carries two slots: bare skin from 0.41 up to the knee at 0.5, and the sock from
// 0.1 to 0.42. The slight overlap hides the seam.
void Leg(FigureMeshBuilder& b, HumanBone upper, HumanBone lower, HumanBone foot) {
    const float x = X(upper);
    b.Use(upper, Slot::Shorts);
    b.Prism({x, 0.7f, 0}, 0.93f, {0.085f, 0.085f}, {0.092f, 0.1f}, LimbSides);
    b.Use(upper, Slot::Skin);
    b.Prism({x, 0.5f, 0}, 0.71f, {0.06f, 0.06f}, {0.072f, 0.072f}, LimbSides);
    b.Use(lower, Slot::Skin);
    b.Prism({x, 0.41f, 0}, 0.5f, {0.057f, 0.057f}, {0.06f, 0.06f}, LimbSides);
    b.Use(lower, Slot::Socks);
    b.Prism({x, 0.1f, 0}, 0.42f, {0.042f, 0.045f}, {0.06f, 0.06f}, LimbSides);
    b.Use(foot, Slot::Detail, BootColour);
    // Centred at 0.05 and 0.1 high, the boot stands on y = 0 and meets the sock. Its forward shift
    // leaves more toe than heel.
    b.Box({x, 0.05f, 0.05f}, {0.09f, 0.1f, 0.24f});
}

}  // namespace

// Both detail levels make the same calls; only the builder knows about `far`, so a part added here
// appears in both.
std::shared_ptr<engine::SkinnedBody> FigureBody::Build(const FigureLook& look, bool far) {
    FigureMeshBuilder b(far);
    Trunk(b);
    Head(b, look);
    Arm(b, B::UpperArmL, B::LowerArmL, B::HandL);
    Arm(b, B::UpperArmR, B::LowerArmR, B::HandR);
    Leg(b, B::UpperLegL, B::LowerLegL, B::FootL);
    Leg(b, B::UpperLegR, B::LowerLegR, B::FootR);
    return b.Finish();
}

// Larger than the hand box of Arm on all three axes, so it can cover the hand.
std::shared_ptr<engine::Mesh> FigureBody::Glove() { return engine::MeshFactory::Box({0.07f, 0.13f, 0.09f}); }

}  // namespace Varnel::Dorvalo
