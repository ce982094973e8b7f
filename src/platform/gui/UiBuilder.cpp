// Element and control construction.
#include "platform/gui/UiBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"

namespace engine {

// Builds canvas elements and controls by creating scene objects and attaching components to them.
// Each new element gets its RectTransform through RectTransform::Require, and the Add functions
// put a graphic or control on an element the caller already has. CreateSlider is composed from
// those same pieces. The pointer returned is the component just made, so the caller can go on
// setting its fields.
Canvas* UiBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    RectTransform::Require(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* UiBuilder::Stretched(const std::string& name, Transform* parent, float inset) {
    RectTransform* rt = RectTransform::Require(GameObject::Create(name, parent));
    rt->Stretch(inset);
    return rt;
}

RectTransform* UiBuilder::Anchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size) {
    RectTransform* rt = RectTransform::Require(GameObject::Create(name, parent));
    rt->Place(anchor, position, size);
    return rt;
}

Image* UiBuilder::AddImage(RectTransform* element, std::shared_ptr<Sprite> sprite, Color color, Image::Type type) {
    auto* image = element->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->type = type;
    return image;
}

Text* UiBuilder::AddText(RectTransform* element, std::string_view value, int fontSize, TextAnchor alignment, Color color,
                         FontStyle style) {
    auto* text = element->gameObject()->AddComponent<Text>();
    text->text.assign(value);
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->fontStyle = style;
    return text;
}

// Add the image or label before the button: the graphic to tint is looked up once, here, so one
// attached afterwards is not picked up.
Button* UiBuilder::AddButton(RectTransform* element) {
    auto* button = element->gameObject()->AddComponent<Button>();
    button->targetGraphic = element->gameObject()->GetComponent<Graphic>();
    return button;
}

Slider* UiBuilder::CreateSlider(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size, Color track, Color fill, Color handle) {
    // The sprites below are white so the image colours alone decide the look, and track and fill
    // can share one painted panel.
    RectTransform* root = Anchored(name, parent, anchor, position, size);
    const float h = size.y;
    RectTransform* background = Stretched("Background", root->transform());
    background->sizeDelta = {0, -h / 2};
    AddImage(background, SpritePainter::RoundedPanel(Color::white(), 8), track, Image::Type::Sliced);

    RectTransform* fillArea = Stretched("Fill Area", root->transform());
    // Narrowed by h like the handle's area below, so the two line up: a 200 x 40 slider gets a
    // fill area 160 wide and 20 high.
    fillArea->sizeDelta = {-h, -h / 2};
    RectTransform* fillRect = Stretched("Fill", fillArea->transform());
    fillRect->sizeDelta = {h / 2, 0};  // reaches under the handle's middle
    fillRect->anchoredPosition = {0, 0};
    // A left pivot sends the extra h / 2 of width to the right only.
    fillRect->pivot = {0, 0.5f};
    AddImage(fillRect, SpritePainter::RoundedPanel(Color::white(), 8), fill, Image::Type::Sliced);

    RectTransform* handleArea = Stretched("Handle Slide Area", root->transform());
    // The knob is h wide and centred on its pivot, so h / 2 is kept free at each end: at 200 x 40
    // its middle has 20 to 180 to travel.
    handleArea->sizeDelta = {-h, 0};
    RectTransform* handleRect = Anchored("Handle", handleArea->transform(), {0, 0.5f}, {0, 0}, {h, h});
    handleRect->pivot = {0.5f, 0.5f};
    Image* knob = AddImage(handleRect, SpritePainter::Circle(Color::white()), handle);

    auto* slider = root->gameObject()->AddComponent<Slider>();
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    slider->targetGraphic = knob;
    return slider;
}

}  // namespace engine
