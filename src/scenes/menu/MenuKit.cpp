// Screen building blocks in the game's look.
#include "scenes/menu/MenuKit.h"

#include <algorithm>

#include "localization/LocalizedLabels.h"
#include "menus/older/UIAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"

namespace Varnel::Dorvalo::MenuKit {
namespace {

using engine::Color;
using engine::Image;
using engine::SpritePainter;
using engine::UiBuilder;

// Provides the shared pieces the screens are assembled from. The helpers create named elements
// under a given parent, dress them with painted sprites or text, and mostly return the part a
// caller needs to keep. TextButton takes its colours from ColoursOf and its caption from
// FixedLabel, while both kinds of label end in Shadowed for the same text settings. No state is
// kept between calls, and click handlers are moved into the button they belong to.
struct ButtonColours {
    Color top, bottom, border, text;
};

ButtonColours ColoursOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::Primary: return {{0.28f, 0.86f, 0.5f, 1}, {0.09f, 0.56f, 0.3f, 1}, {0.7f, 1, 0.8f, 0.8f}, Colors::Ink};
        case ButtonLook::Secondary:
            return {{0.22f, 0.28f, 0.4f, 0.95f}, {0.12f, 0.16f, 0.26f, 0.95f}, {1, 1, 1, 0.3f}, Colors::Ink};
        case ButtonLook::Danger: return {{0.9f, 0.34f, 0.3f, 1}, {0.62f, 0.14f, 0.12f, 1}, {1, 0.75f, 0.7f, 0.8f}, Colors::Ink};
    }
    // Reached only by a value outside the three looks. A new look needs its own case, or its
    // buttons get default-constructed colours.
    return {};
}

// Text stays on one line unless the caller turns wrapping on afterwards, as the match items screen
// does for club names. Leaving raycasts off keeps a caption from catching the pointer over its
// button.
engine::Text* Shadowed(engine::Text* text) {
    text->shadow = true;
    text->wordWrap = false;
    text->raycastTarget = false;
    return text;
}

}  // namespace

engine::GameObject* Screen(const std::string& name, engine::Transform* parent, bool shown) {
    engine::RectTransform* screen = UiBuilder::Stretched(name, parent);
    screen->gameObject()->SetActive(shown);
    return screen->gameObject();
}

// The screens call this before adding their own contents, so the full-screen panel comes first
// among the children. The pitch markings are children of the panel and ignore raycasts.
void Backdrop(engine::Transform* screen) {
    engine::RectTransform* back = UiBuilder::Stretched("Backdrop", screen);
    UiBuilder::AddImage(back, SpritePainter::GradientPanel({0.05f, 0.27f, 0.2f, 1}, {0.02f, 0.07f, 0.1f, 1}, 0),
                        Color::white(), Image::Type::Sliced);
    const Color line(1, 1, 1, 0.06f);
    engine::RectTransform* halfway = UiBuilder::Anchored("HalfwayLine", back->transform(), Center, {0, 0}, {6, 0});
    // The anchors span the full height, so a sizeDelta.y of 0 means exactly as tall as the
    // backdrop. They coincide horizontally, so there 6 is the actual width.
    halfway->anchorMin = {0.5f, 0};
    halfway->anchorMax = {0.5f, 1};
    halfway->sizeDelta = {6, 0};
    UiBuilder::AddImage(halfway, SpritePainter::White(), line)->raycastTarget = false;
    engine::RectTransform* circle = UiBuilder::Anchored("CentreCircle", back->transform(), Center, {0, 0}, {460, 460});
    // The ring is painted white and tinted by the image colour, which brings it to the same 6
    // percent opacity as the line.
    UiBuilder::AddImage(circle, SpritePainter::Ring(Color::white(), 256, 4), line)->raycastTarget = false;
}

void Veil(engine::Transform* screen, float alpha) {
    engine::RectTransform* veil = UiBuilder::Stretched("Veil", screen);
    UiBuilder::AddImage(veil, SpritePainter::White(), Color(0.01f, 0.02f, 0.04f, alpha));
}

engine::RectTransform* Card(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, Color fill) {
    engine::RectTransform* card = UiBuilder::Anchored(name, parent, anchor, position, size);
    UiBuilder::AddImage(card, SpritePainter::RoundedPanel(fill, 22, Color(1, 1, 1, 0.18f), 2), Color::white(),
                        Image::Type::Sliced);
    return card;
}

engine::Text* Title(engine::Transform* screen, std::string_view textId) {
    return FixedLabel(textId, screen, Top, {0, -40}, {900, 80}, 56, engine::TextAnchor::MiddleCenter,
                      engine::FontStyle::Bold);
}

// For text that changes at run time: no text id is given, so the caller writes the text through
// the returned pointer.
engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    int fontSize, engine::TextAnchor alignment, engine::FontStyle style, Color colour) {
    engine::RectTransform* element = UiBuilder::Anchored(name, parent, anchor, position, size);
    return Shadowed(Localization::LocalizedLabels::AddFollowing(element, fontSize, alignment, colour, style));
}

// The text id also becomes the element's name, so two labels with the same id under one parent
// cannot be told apart by name.
engine::Text* FixedLabel(std::string_view textId, engine::Transform* parent, Vector2 anchor, Vector2 position,
                         Vector2 size, int fontSize, engine::TextAnchor alignment, engine::FontStyle style,
                         Color colour) {
    engine::RectTransform* element = UiBuilder::Anchored(std::string(textId), parent, anchor, position, size);
    return Shadowed(Localization::LocalizedLabels::Add(element, textId, fontSize, alignment, colour, style));
}

engine::Button* TextButton(const std::string& handler, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, std::string_view textId, std::function<void()> onClick, ButtonLook look) {
    const ButtonColours c = ColoursOf(look);
    engine::RectTransform* element = UiBuilder::Anchored(handler, parent, anchor, position, size);
    UiBuilder::AddImage(element, SpritePainter::GradientPanel(c.top, c.bottom, 18, c.border, 2), Color::white(),
                        Image::Type::Sliced);
    // The caption takes 42 percent of the button's height, cut to a whole number and capped at 40.
    // A height of 88 gives 36.96, so 36; a height of 130 gives 54.6, so 40.
    const int fontSize = int(std::min(size.y * 0.42f, 40.0f));
    FixedLabel(textId, element->transform(), Center, {0, 0}, size, fontSize, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, c.text);
    engine::Button* button = UiBuilder::AddButton(element);
    if (onClick) button->onClick.AddListener(handler, std::move(onClick));
    return button;
}

// Both handlers are taken by value and moved on into their buttons. At 320 wide and centred on
// -200 and 200, the buttons leave 80 between them.
void BackAndNext(engine::Transform* screen, std::function<void()> back, std::function<void()> next,
                 std::string_view nextId) {
    TextButton("BtnBack", screen, Bottom, {-200, 70}, {320, 90}, "BACK", std::move(back), ButtonLook::Secondary);
    TextButton("BtnNext", screen, Bottom, {200, 70}, {320, 90}, nextId, std::move(next));
}

engine::Button* IconButton(const std::string& handler, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           float size, engine::IconShape icon, std::function<void()> onClick) {
    engine::RectTransform* element = UiBuilder::Anchored(handler, parent, anchor, position, {size, size});
    UiBuilder::AddImage(element, SpritePainter::Circle(Color(0.12f, 0.16f, 0.26f, 0.95f), 128));
    // The name "Icon" is part of the contract, because the main menu's sound button finds the
    // glyph by it. The inset scales with the button: a size of 80 gives 17.6 a side and a glyph of
    // 44.8.
    engine::RectTransform* glyph = UiBuilder::Stretched("Icon", element->transform(), size * 0.22f);
    UiBuilder::AddImage(glyph, SpritePainter::Icon(icon, Colors::Ink, 96))->raycastTarget = false;
    engine::Button* button = UiBuilder::AddButton(element);
    // An empty handler is skipped, since calling an empty std::function throws. The match items
    // screen passes nullptr for its arrows and has their handlers attached later.
    if (onClick) button->onClick.AddListener(handler, std::move(onClick));
    return button;
}

// The image starts with no sprite, and the caller sets one later. Keeping the aspect lets flags
// and badges of different shapes fit the box without stretching.
Image* Picture(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = UiBuilder::AddImage(UiBuilder::Anchored(name, parent, anchor, position, size), nullptr);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Only attaches and configures the animation component; the movement itself is left to that
// component.
void Entrance(engine::RectTransform* element, UI::AnimationTypes type, float delay) {
    auto* entrance = element->gameObject()->AddComponent<UI::UIAnimation>();
    entrance->AnimType = type;
    entrance->Delay = delay;
}

engine::Slider* LabelledSlider(const std::string& name, std::string_view textId, engine::Transform* parent,
                               Vector2 anchor, Vector2 position, float width) {
    // The caption shares the slider's anchor and is placed 40 above it, so a slider at y -10 has
    // its caption at 30. Position therefore refers to the slider, not to the pair.
    FixedLabel(textId, parent, anchor, {position.x, position.y + 40}, {width, 40}, 28, engine::TextAnchor::MiddleLeft);
    // No range or starting value is set here; that is left to whoever receives the slider.
    return UiBuilder::CreateSlider(name, parent, anchor, position, {width, 44}, Color(0, 0, 0, 0.5f), Colors::Accent,
                                   Colors::Ink);
}

}  // namespace Varnel::Dorvalo::MenuKit
