// The joystick's layout in canvas units of the 900-high canvas. The pad is placed from the
// bottom-left corner and the buttons from the bottom-right one, so both stay under the thumbs
// whatever the aspect ratio. The art is white and tinted per element, so one disc and one ring
// serve every part.
#include "scenes/JoystickBuilder.h"

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/JoystickHitArea.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/PixelPainter.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Shapes.h"
#include "platform/gui/SpriteCache.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/PlatformInfo.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 BottomLeft{0, 0};
constexpr Vector2 BottomRight{1, 0};
constexpr Vector2 Middle{0.5f, 0.5f};

// The colliders live far below the pitch, where no ball, footballer or camera ray goes.
constexpr Vector3 UiSpace{0, -5000, 0};
constexpr float ColliderDepth = 100;
// Thin, so that the hit point lies in the pad's plane and the knob offset is the finger's.
constexpr float PadThickness = 2;

constexpr Vector2 PadCentre{200, 200};
constexpr float PadReach = 320;  // the touch area: wider than the ring, so a drifting thumb keeps steering
constexpr float RingDiameter = 220;
constexpr float KnobDiameter = 104;

constexpr int DiscTexels = 192;
constexpr int RimTexels = 10;
constexpr int MarkTexels = 96;
constexpr int LabelSize = 32;

const Color Ink(1, 1, 1, 0.95f);
const Color PadZone(0, 0, 0, 0.16f);
const Color RingFill(1, 1, 1, 0.1f);
const Color RingRim(1, 1, 1, 0.6f);
const Color KnobFill(1, 1, 1, 0.5f);
const Color KnobRim(1, 1, 1, 0.85f);

// What a button shows: the label the joystick switches, or a picture for the unlabelled ones.
enum class Mark { Label, Sprint, Cross, PowerShot };

struct ButtonLook {
    const char* name;  // the hit object's; the press and hold log lines carry it
    Vector2 centre;    // from the bottom-right corner
    float diameter;
    Color accent;
    Mark mark;
};

// Shot sits in the corner under the thumb, pass beside it; the rarer actions fan out around.
constexpr ButtonLook Buttons[] = {
    {"ButtonA", {-375, 120}, 150, {0.35f, 0.9f, 0.5f, 0.95f}, Mark::Label},
    {"ButtonB", {-165, 165}, 170, {1.0f, 0.42f, 0.35f, 0.95f}, Mark::Label},
    {"ButtonC", {-565, 100}, 130, {1.0f, 0.82f, 0.3f, 0.95f}, Mark::Sprint},
    {"ButtonD", {-140, 375}, 120, {0.4f, 0.78f, 1.0f, 0.95f}, Mark::Cross},
    {"ButtonE", {-335, 320}, 120, {0.88f, 0.5f, 1.0f, 0.95f}, Mark::PowerShot},
};

Color Shade(Color accent) { return {accent.r * 0.28f, accent.g * 0.28f, accent.b * 0.28f, 0.4f}; }

// Pictures in a square of side s (pixels, y down).
void PaintMark(engine::PixelPainter& p, Mark mark) {
    using engine::Shapes;
    const float s = float(p.width());
    const auto at = [s](float fx, float fy) { return Vector2(fx * s, fy * s); };
    const float stroke = 0.07f * s;
    switch (mark) {
        case Mark::Sprint:  // two chevrons: faster
            p.FillSolid([&](float x, float y) {
                for (float left : {0.2f, 0.48f})
                    if (Shapes::InSegment(x, y, at(left, 0.25f), at(left + 0.24f, 0.5f), stroke) ||
                        Shapes::InSegment(x, y, at(left + 0.24f, 0.5f), at(left, 0.75f), stroke))
                        return true;
                return false;
            }, Color::white());
            break;
        case Mark::Cross: {  // a high arc that comes down on the far side
            const Vector2 centre = at(0.5f, 0.68f);
            const float radius = 0.34f * s;
            p.FillSolid([&](float x, float y) {
                const float d = (Vector2(x, y) - centre).magnitude();
                const bool arc = y <= centre.y && d >= radius - stroke && d <= radius + stroke && x < 0.8f * s;
                return arc || Shapes::InTriangle(x, y, at(0.72f, 0.6f), at(0.96f, 0.6f), at(0.84f, 0.82f));
            }, Color::white());
            break;
        }
        case Mark::PowerShot: {  // a lightning bolt
            const Vector2 bolt[] = {at(0.55f, 0.08f), at(0.75f, 0.08f), at(0.58f, 0.4f), at(0.76f, 0.4f),
                                    at(0.38f, 0.92f), at(0.47f, 0.55f), at(0.27f, 0.55f)};
            p.FillSolid([&](float x, float y) { return Shapes::InPolygon(x, y, bolt, 7); }, Color::white());
            break;
        }
        case Mark::Label: break;
    }
}

std::shared_ptr<engine::Sprite> MarkSprite(Mark mark) {
    return engine::SpriteCache::Get("joystick-mark:" + std::to_string(int(mark)), [mark] {
        return engine::SpritePainter::PaintedInAtlas(MarkTexels, MarkTexels, {},
                                                     [mark](engine::PixelPainter& painter) { PaintMark(painter, mark); });
    });
}

// The joystick's pictures let pointers through: the canvas controls beneath stay reachable.
void Picture(RectTransform* element, std::shared_ptr<engine::Sprite> sprite, Color tint) {
    UiBuilder::AddImage(element, std::move(sprite), tint)->raycastTarget = false;
}

// A round element centred `centre` away from the anchor, so that a held shape shrinks about its middle.
RectTransform* Disc(const char* name, Transform* parent, Vector2 anchor, Vector2 centre, float diameter, Color fill,
                    Color rim) {
    RectTransform* disc = UiBuilder::Anchored(name, parent, anchor, centre, {diameter, diameter});
    disc->pivot = Middle;
    Picture(disc, engine::SpritePainter::Circle(Color::white(), DiscTexels), fill);
    if (rim.a > 0)
        Picture(UiBuilder::Stretched("Rim", disc->transform()), engine::SpritePainter::Ring(Color::white(), DiscTexels, RimTexels),
                rim);
    return disc;
}

engine::Camera* CreateEventCamera(Transform* root) {
    GameObject* object = GameObject::Create("JoystickEventCamera", root);
    object->transform()->SetPosition(UiSpace);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = engine::Canvas::ReferenceHeight / 2;  // one world unit per canvas unit
    camera->cullingMask = 0;
    camera->SetEnabled(false);  // it only casts the buttons' rays; the canvas draws them
    return camera;
}

// The object that carries a button's state: on the layer "UI", under its drawn shape.
GameObject* HitObject(const char* name, Transform* root, RectTransform* shape, engine::Camera* camera) {
    GameObject* object = GameObject::Create(name, root);
    object->layer = engine::LayerMask::NameToLayer("UI");
    // Behind the camera, out of every ray, until its shape has been drawn and it can follow it:
    // a finger that skips the intro must not find all six buttons in the middle of the screen.
    object->transform()->SetPosition(camera->transform()->position() - Vector3(0, 0, ColliderDepth));
    // Before the button, so that the collider has moved when the button casts its rays.
    auto* area = object->AddComponent<UI::JoystickHitArea>();
    area->Shape = shape;
    area->EventCamera = camera;
    area->Depth = ColliderDepth;
    return object;
}

UI::JoystickButton* AddButton(GameObject* object, Transform* drawn, engine::Camera* camera) {
    auto* button = object->AddComponent<UI::JoystickButton>();
    button->ButtonShape = drawn;
    button->EventCamera = camera;
    return button;
}

void BuildStick(UI::Joystick& joystick, Transform* canvas, engine::Camera* camera) {
    RectTransform* pad = Disc("StickPad", canvas, BottomLeft, PadCentre, PadReach, PadZone, Color::clear());
    RectTransform* ring = Disc("StickRing", pad->transform(), Middle, {0, 0}, RingDiameter, RingFill, RingRim);
    RectTransform* knob = Disc("Stick", pad->transform(), Middle, {0, 0}, KnobDiameter, KnobFill, KnobRim);
    GameObject* hit = HitObject("StickBack", joystick.transform(), pad, camera);
    hit->AddComponent<engine::BoxCollider>()->SetSize({PadReach, PadReach, PadThickness});
    joystick.StickBack = AddButton(hit, ring->transform(), camera);
    joystick.Stick = knob->transform();
}

engine::Text* Label(RectTransform* shape, std::string_view text) {
    engine::Text* label = UiBuilder::AddText(UiBuilder::Stretched("Label", shape->transform()), text, LabelSize,
                                             engine::TextAnchor::MiddleCenter, Ink, engine::FontStyle::Bold);
    label->shadow = true;
    label->wordWrap = false;
    label->raycastTarget = false;
    return label;
}

UI::JoystickButton* BuildButton(const ButtonLook& look, Transform* root, Transform* canvas, engine::Camera* camera) {
    RectTransform* shape = Disc((std::string(look.name) + "Shape").c_str(), canvas, BottomRight, look.centre,
                                look.diameter, Shade(look.accent), look.accent);
    if (look.mark != Mark::Label)
        Picture(UiBuilder::Stretched("Mark", shape->transform(), look.diameter * 0.24f), MarkSprite(look.mark), Ink);
    GameObject* hit = HitObject(look.name, root, shape, camera);
    hit->AddComponent<engine::SphereCollider>()->SetRadius(look.diameter / 2);
    return AddButton(hit, shape->transform(), camera);
}

// The labels before the first frame: the attacking ones, English for a language without its own.
std::array<std::string_view, 2> FirstLabels() {
    const auto labels = UI::Joystick::ButtonLabels(Localization::CurrentLanguage(), true);
    return labels ? *labels : *UI::Joystick::ButtonLabels(Localization::English, true);
}

}  // namespace

void JoystickBuilder::Build(UI::Joystick& joystick) {
    if (!engine::PlatformInfo::IsTouch()) return;
    Transform* root = joystick.transform();
    engine::Camera* camera = CreateEventCamera(root);
    engine::Canvas* canvas = UiBuilder::CreateCanvas("JoystickCanvas");
    canvas->followsLayoutDirection = false;  // stick and buttons sit by the hands, not by reading order
    canvas->transform()->SetParent(root, false);  // shown and hidden with the joystick

    BuildStick(joystick, canvas->transform(), camera);
    UI::JoystickButton* buttons[std::size(Buttons)];
    for (size_t i = 0; i < std::size(Buttons); ++i) buttons[i] = BuildButton(Buttons[i], root, canvas->transform(), camera);
    joystick.ButtonA = buttons[0];
    joystick.ButtonB = buttons[1];
    joystick.ButtonC = buttons[2];
    joystick.ButtonD = buttons[3];
    joystick.ButtonE = buttons[4];

    const std::array<std::string_view, 2> labels = FirstLabels();
    for (size_t i = 0; i < joystick.JoyButtonTexts.size(); ++i)
        joystick.JoyButtonTexts[i] = Label(buttons[i]->ButtonShape->gameObject()->GetComponent<RectTransform>(), labels[i]);
}

}  // namespace Varnel::Dorvalo
