// Older-kit button: slide-in, input and drawing.
#include "menus/older/ButtonOld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUISkin.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/GeneralHelper.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

using engine::Color;
using engine::Vector2;

// Runs a button whose position and size are fractions of the screen, kept in the transform's
// localPosition and localScale. Start records the resting place that Slide works from. Each Update
// moves the button, turns its place into pixels and reads touch or mouse into the state flags, and
// OnGUI draws the layers from the same transform and flags. Hover also carries state from one
// frame to the next on touch screens, where it tells that a finger was on the button before.
float W() { return float(engine::Screen::width); }
float H() { return float(engine::Screen::height); }

// Alpha is scaled along with the colour, so an inactive button changes in opacity as well as in
// brightness.
Color Shaded(Color c, bool inactive) {
    if (!inactive) return c;
    return {c.r * ButtonOld::InactiveShade, c.g * ButtonOld::InactiveShade, c.b * ButtonOld::InactiveShade,
            c.a * ButtonOld::InactiveShade};
}

void DrawCentred(Vector2 centre, Vector2 size, const engine::Texture2D* texture, Color tint) {
    if (!texture) return;
    engine::GUI::color = tint;
    GeneralHelper::DrawCenterTextureFactor(centre, size, texture);
}

}  // namespace

void ButtonOld::Start() {
    Hover = false;
    // 1 is the full SlideDelta away from the resting place and 0 is at rest, so a button without a
    // slide starts at rest.
    SlideFactor = SlideDelta == engine::Vector3::zero() ? 0.0f : 1.0f;
    SlideDelayFactor = SlideDelay;
    OriginalPosition = transform()->localPosition;
}

// Setting SlideFactor to 1 replays the slide, but the delay is not rewound: once it has run out,
// the replay starts without a wait. Without a SlideDelta, Slide ignores the factor.
void ButtonOld::Reset() {
    Clicked = Hover = PreHover = Selected = false;
    State = ButtonStates::Normal;
    OverallSize = 1;
    SlideFactor = 1;
}

void ButtonOld::Disable() { gameObject()->SetActive(false); }

void ButtonOld::DestroyUIElement() {
    SetEnabled(false);
    engine::World::Destroy(gameObject());
}

// The transform holds the centre, so half the size is taken off: centre (0.5, 0.5) and size (0.2,
// 0.1) on a 1000 by 500 screen give x 400, y 225, width 200, height 50.
engine::Rect ButtonOld::PixelRect() const {
    const engine::Vector3 p = transform()->localPosition, s = transform()->localScale;
    return {(p.x - s.x / 2) * W(), (p.y - s.y / 2) * H(), s.x * W(), s.y * H()};
}

void ButtonOld::Slide() {
    if (SlideFactor <= 0 || SlideDelta == engine::Vector3::zero()) return;
    SlideDelayFactor -= engine::Time::deltaTime;
    if (SlideDelayFactor <= 0) {
        SlideDelayFactor = 0;
        // At SlideSpeed 2 a frame of 0.1 s takes the factor from 1 to 0.8; the floor of 0 keeps
        // the button from passing its resting place.
        SlideFactor = std::max(0.0f, SlideFactor - SlideSpeed * engine::Time::deltaTime);
    }
    transform()->localPosition = OriginalPosition + SlideDelta * SlideFactor;
}

void ButtonOld::Update() {
    // Moves first, so the input below is tested against this frame's place.
    Slide();
    const engine::Rect r = PixelRect();
    // These three last a single frame. Hover and PreHover are left alone because ReadTouches
    // compares with the frame before.
    Hold = Pressed = Clicked = false;
    if (Clickable && !InActive) {
        if (engine::PlatformInfo::IsTouch())
            ReadTouches(r);
        else
            ReadMouse(r);
    }
    if (Clicked && !ClickSound.empty()) SoundGallery::PlaySound(ClickSound);
}

// A click on a touch screen is the finger leaving the button.
void ButtonOld::ReadTouches(const engine::Rect& r) {
    bool touched = false;
    for (int i = 0; i < engine::Input::touchCount() && !touched; ++i) {
        const Vector2 t = engine::Input::GetTouch(i).position;
        // Input counts y from the bottom of the screen and the rectangle from the top, hence the
        // flip.
        touched = r.Contains({t.x, H() - t.y});
    }
    if (touched) {
        Hover = Hold = true;
        // PreHover stays set while the finger rests, so Pressed is true only in the first frame of
        // a touch.
        if (!PreHover) PreHover = Pressed = true;
        return;
    }
    // Hover still set from an earlier frame means the finger has just lifted or slid off; both
    // count as a click.
    if (Hover) Clicked = true;
    Hover = PreHover = false;
}

// With a mouse the click comes when the button goes down, not when it is released, and Hover needs
// no press.
void ButtonOld::ReadMouse(const engine::Rect& r) {
    const Vector2 m = engine::Input::mousePosition();
    Hover = r.Contains({m.x, H() - m.y});
    if (!Hover) return;
    Hold = engine::Input::GetMouseButton(0);
    if (engine::Input::GetMouseButtonDown(0)) {
        Clicked = true;
        ButtonClicked.Invoke();
    }
}

void ButtonOld::OnGUI() {
    engine::GUI::depth = Depth;
    if (Skin) engine::GUI::UseSkin(Skin);
    engine::GUIStyle& label = (engine::GUI::skin ? *engine::GUI::skin : engine::GUISkin::Default()).label;
    // FontSize is a fraction of the screen width: 0.02 at 1000 pixels and OverallSize 1 gives 20.
    // The label style belongs to the skin, so it is set again on each draw.
    label.fontSize = int(OverallSize * FontSize * W());
    label.alignment = engine::TextAnchor::MiddleCenter;
    Aspect = float(int(W()) / std::max(1, int(H())));  // whole-number division, as the kit always did
    if (Visible) DrawLayers();
    // The tint is global GUI state; without this the last layer's colour would carry over to
    // whatever is drawn next.
    engine::GUI::color = Color::white();
}

void ButtonOld::DrawLayers() const {
    const engine::Vector3 p = transform()->localPosition, s = transform()->localScale;
    const Vector2 centre(p.x, p.y), size(s.x, s.y);
    const Vector2 imageCentre = centre + Origin, imageSize(size.x * ImageSize.x, size.y * ImageSize.y);
    // The clicked picture wins while an active button is hovered, if there is one; otherwise
    // Selected decides between the other two.
    const engine::Texture2D* back = Hover && !InActive && BackgroundClicked ? BackgroundClicked
                                    : Selected                             ? BackgroundSelected
                                                                           : Background;
    // Later calls paint over earlier ones, so the order runs from back to front: background,
    // image, text, second image, foreground.
    DrawCentred(centre, size, back, Shaded(BackgroundColor, InActive));
    DrawCentred(imageCentre, imageSize, Image, Shaded(ImageColor, InActive));
    if (!Text.empty()) {
        (engine::GUI::skin ? *engine::GUI::skin : engine::GUISkin::Default()).label.alignment = TextAlign;
        GeneralHelper::DrawShadowTextFactorCenter(centre + TextOffsetPos, size + TextBoxScale, Text, Shaded(TextColor, InActive));
    }
    DrawCentred(imageCentre, imageSize, Image2, Shaded(Color::white(), InActive));
    DrawCentred(centre, size, Forground, InActive ? Color(0.8f, 0.8f, 0.8f, 0.8f) : Color::white());
}

}  // namespace Varnel::Dorvalo::UI
