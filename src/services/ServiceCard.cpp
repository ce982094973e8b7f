// Layout of the service card: a dimmed backdrop that swallows pointers, a panel in the middle
// with a title, a body, a status line and a row of buttons.
#include "services/ServiceCard.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ScreenTexts.h"

namespace Varnel::Dorvalo::Services {
namespace {
using engine::Color;
using engine::SpritePainter;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
namespace Texts = UI::ScreenTexts;

// Builds a modal card from a design and runs it until it is closed. Open creates the canvas,
// panel, labels and buttons, then returns the component that owns the card's state. From then on
// Update adds up unscaled time and passes it to the owner's tick callback, while button handlers
// supplied by the owner are expected to call Close. Destroying the object runs onDestroyed, where
// the owner can drop its pointer.
constexpr Vector2 Middle{0.5f, 0.5f};
// Vertical positions grow upwards: from Top the title's offset of -40 moves down into the panel,
// and from Bottom the buttons' offset of 48 moves up into it.
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};
constexpr Vector2 CardSize{980, 560};
constexpr float ButtonWidth = 300;
constexpr float ButtonGap = 40;
const Color Accent(0.95f, 0.78f, 0.3f, 1);

// Hands the label back through the reference as well as returning the button, because
// SetButtonText later needs the text object itself.
engine::Button* AddCardButton(engine::Transform* card, const ServiceCard::ButtonDesign& design, float x,
                              engine::Text*& label) {
    auto* element = UiBuilder::Anchored(design.name, card, Bottom, {x, 48}, {ButtonWidth, 84});
    UiBuilder::AddImage(element, SpritePainter::RoundedPanel(Accent, 18), Color::white(), engine::Image::Type::Sliced);
    label = Texts::Label(element->transform(), design.textId, Middle, {0, 0}, {ButtonWidth, 84}, 34, TextAnchor::MiddleCenter,
                 Color(0.1f, 0.08f, 0.05f, 1), engine::FontStyle::Bold);
    engine::Button* button = UiBuilder::AddButton(element);
    button->onClick.AddListener("Card" + design.name, design.onClick);
    return button;
}
}  // namespace

ServiceCard* ServiceCard::Open(const Design& design) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas(design.name, SortingOrder);
    engine::World::DontDestroyOnLoad(canvas->gameObject());
    engine::Transform* root = canvas->transform();
    UiBuilder::AddImage(UiBuilder::Stretched("Backdrop", root), SpritePainter::White(), Color(0.02f, 0.03f, 0.06f, 0.9f));

    auto* panel = UiBuilder::Anchored("Card", root, Middle, {0, 0}, CardSize);
    UiBuilder::AddImage(panel, SpritePainter::GradientPanel({0.2f, 0.24f, 0.36f, 1}, {0.07f, 0.08f, 0.14f, 1}, 24, Accent, 3),
                        Color::white(), engine::Image::Type::Sliced);
    engine::Transform* card = panel->transform();
    Texts::Label(card, design.titleId, Top, {0, -40}, {CardSize.x - 80, 70}, 52, TextAnchor::MiddleCenter, Accent,
                 engine::FontStyle::Bold);
    Texts::Label(card, design.bodyId, Middle, {0, 40}, {CardSize.x - 120, 180}, 34);
    // Added before the status label is made, since the component has to exist to keep that label
    // for Status().
    auto* self = canvas->gameObject()->AddComponent<ServiceCard>();
    self->status_ = Texts::Label(card, design.statusId, Middle, {0, -90}, {CardSize.x - 120, 50}, 28,
                                 TextAnchor::MiddleCenter, Color(0.8f, 0.85f, 0.95f, 1));
    // Centres the row on the card. Two buttons span 2 * 300 + 40 = 640, so the centres fall at
    // -170 and 170; a single one sits at 0. Three would span 980, the full width of the card.
    const float span = design.buttons.size() * ButtonWidth + (design.buttons.size() - 1) * ButtonGap;
    float x = -span / 2 + ButtonWidth / 2;
    for (const ButtonDesign& button : design.buttons) {
        engine::Text* label = nullptr;
        // Button and label are pushed together so that both vectors share an index; SetButtonText
        // relies on it.
        self->buttons_.push_back(AddCardButton(card, button, x, label));
        self->buttonLabels_.push_back(label);
        x += ButtonWidth + ButtonGap;
    }
    return self;
}

engine::Button* ServiceCard::FindButton(std::string_view name) const {
    // Looks the button up by object name, not by its visible text, so the name stays valid when
    // SetButtonText changes the label. An unknown name gives null.
    for (engine::Button* button : buttons_)
        if (button->gameObject()->name == name) return button;
    return nullptr;
}

void ServiceCard::SetButtonText(std::string_view name, std::string_view textId) {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->gameObject()->name == name) Texts::SetTextId(buttonLabels_[i], textId);
}

void ServiceCard::OnDestroy() {
    if (onDestroyed) onDestroyed();
}

void ServiceCard::Update() {
    // Time stops counting and the tick callback stops running as soon as the card is closed, even
    // if its object still gets an update.
    if (closed_) return;
    // Added before the callback, so the tick sees a total that includes the current frame.
    elapsed_ += engine::Time::unscaledDeltaTime;
    if (onTick) onTick(*this, elapsed_);
}

void ServiceCard::Close() {
    if (closed_) return;
    // Set before the destroy request, so a second Close, even one made from a callback during
    // destruction, returns without asking again.
    closed_ = true;
    engine::World::Destroy(gameObject());
}

}  // namespace Varnel::Dorvalo::Services
