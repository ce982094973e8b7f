// Result-screen pieces on the canvas kit.
#include "scenes/ResultScreenKit.h"

#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ScreenTexts.h"

namespace Varnel::Dorvalo::ResultScreenKit {
using engine::Color;
using engine::SpritePainter;
using engine::UiBuilder;

// Supplies the shared pieces from which result screens are put together: full-size screens, cards,
// titles, values, pictures, coins and buttons. Screen and Page return an object stretched over the
// canvas and switched off, so the caller must activate it to show it. The other functions take a
// parent transform, add one element under it and, where the caller has something left to fill in,
// return that element.
engine::GameObject* Screen(engine::Transform* canvas, const std::string& name) {
    engine::GameObject* screen = UiBuilder::Stretched(name, canvas)->gameObject();
    screen->SetActive(false);
    return screen;
}

// Darkens what lies behind the screen without hiding it, at 72% opacity. The image keeps its
// default pointer handling, unlike the button's label below.
void Veil(engine::Transform* screen) {
    UiBuilder::AddImage(UiBuilder::Stretched("Veil", screen), SpritePainter::White(), Color(0.01f, 0.02f, 0.05f, 0.72f));
}

// A Screen with an opaque gradient behind it, for use where nothing underneath should show
// through. It comes back inactive as well.
engine::GameObject* Page(engine::Transform* canvas, const std::string& name) {
    engine::GameObject* page = Screen(canvas, name);
    UiBuilder::AddImage(UiBuilder::Stretched("Backdrop", page->transform()),
                        SpritePainter::GradientPanel({0.05f, 0.2f, 0.14f, 1}, {0.01f, 0.05f, 0.08f, 1}, 0),
                        Color::white(), engine::Image::Type::Sliced);
    return page;
}

// Takes no text id, so the caller sets the words through the returned pointer.
engine::Text* Value(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::TextAnchor alignment, Color color,
                    engine::FontStyle style) {
    return Localization::LocalizedLabels::AddFollowing(UiBuilder::Anchored(name, parent, anchor, position, size),
                                                       fontSize, alignment, color, style);
}

// The fill colour is painted into the sprite together with the border, so the image's own tint
// stays white to leave both unchanged. Slicing keeps the corners in shape at any card size. The
// returned transform is the parent for the card's contents.
engine::Transform* Card(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size, Color fill) {
    engine::RectTransform* card = UiBuilder::Anchored(name, parent, Middle, position, size);
    UiBuilder::AddImage(card, SpritePainter::RoundedPanel(fill, 24, Color(1, 1, 1, 0.22f), 2), Color::white(),
                        engine::Image::Type::Sliced);
    return card->transform();
}

// The box is 900 units wide whatever the card's size, so on a narrower card a long title can run
// past the edges.
void Title(engine::Transform* card, std::string_view textId) {
    UI::ScreenTexts::Label(card, textId, Top, {0, -30}, {900, 80}, 56, engine::TextAnchor::MiddleCenter, Gold,
                           engine::FontStyle::Bold);
}

// Starts without a sprite; the caller assigns one to the returned image.
engine::Image* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::Image* image = UiBuilder::AddImage(UiBuilder::Anchored(name, parent, Middle, position, size), nullptr);
    // Fits the sprite inside the box without distortion: one twice as wide as high fills 100 by 50
    // of a 100 by 100 box.
    image->preserveAspect = true;
    return image;
}

// The rim's inset grows with the coin, so its look holds at any size: a coin of 50 has its rim 7
// units in from each side, 36 across.
void Coin(engine::Transform* parent, engine::Vector2 position, float size) {
    engine::RectTransform* coin = UiBuilder::Anchored("CoinIcon", parent, Middle, position, {size, size});
    UiBuilder::AddImage(coin, SpritePainter::Circle(Gold, 96));
    UiBuilder::AddImage(UiBuilder::Stretched("Rim", coin->transform(), size * 0.14f),
                        SpritePainter::Ring(Color(0.75f, 0.55f, 0.12f, 1), 96, 8));
}

// `handler` names both the element and its click listener. The size is fixed at 340 by 88, so the
// translated text has 320 units of width to fit in.
engine::Button* TextButton(engine::Transform* parent, const std::string& handler, std::string_view textId,
                           engine::Vector2 position, std::function<void()> onClick, engine::Vector2 anchor) {
    engine::RectTransform* element = UiBuilder::Anchored(handler, parent, anchor, position, {340, 88});
    UiBuilder::AddImage(element, SpritePainter::RoundedPanel(Color(0.2f, 0.78f, 0.45f, 1), 20), Color::white(),
                        engine::Image::Type::Sliced);
    UI::ScreenTexts::Label(element->transform(), textId, Middle, {0, 0}, {320, 80}, 36,
                           engine::TextAnchor::MiddleCenter, Ink, engine::FontStyle::Bold)
        ->raycastTarget = false;
    engine::Button* button = UiBuilder::AddButton(element);
    // The callback is moved into the listener and may run on any later click, so whatever it
    // captures must live as long as the button.
    button->onClick.AddListener(handler, std::move(onClick));
    return button;
}

}  // namespace Varnel::Dorvalo::ResultScreenKit
