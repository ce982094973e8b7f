// The replay overlay's layout: a red badge top left, the hint at the bottom, over everything.
#include "scenes/ReplayOverlayBuilder.h"

#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/InstantReplay.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SpritePainter;
using engine::UiBuilder;

constexpr int OverlayOrder = 40;  // above the HUD and the match screens

}  // namespace

UI::InstantReplay* ReplayOverlayBuilder::Build() {
    auto* replay = engine::GameObject::Create("InstantReplay")->AddComponent<UI::InstantReplay>();
    engine::Canvas* canvas = UiBuilder::CreateCanvas("ReplayCanvas", OverlayOrder);
    RectTransform* overlay = UiBuilder::Stretched("ReplayOverlay", canvas->transform());
    replay->Badge = overlay->gameObject();

    // Clear but hit by pointers: a click anywhere skips, and reaches nothing underneath.
    RectTransform* skip = UiBuilder::Stretched("ReplaySkip", overlay->transform());
    UiBuilder::AddImage(skip, SpritePainter::White(), Color(0, 0, 0, 0));
    engine::Button* skipButton = UiBuilder::AddButton(skip);
    skipButton->navigable = false;  // any key skips already
    skipButton->onClick.AddListener("Skip", [replay] { replay->Skip(); });

    RectTransform* badge = UiBuilder::Anchored("ReplayBadge", overlay->transform(), {0, 1}, {28, -120}, {210, 60});
    UiBuilder::AddImage(badge, SpritePainter::RoundedPanel(Color(0.82f, 0.1f, 0.12f, 0.92f), 14), Color::white(),
                        engine::Image::Type::Sliced)
        ->raycastTarget = false;
    RectTransform* dot = UiBuilder::Anchored("Dot", badge->transform(), {0, 0.5f}, {18, 0}, {18, 18});
    UiBuilder::AddImage(dot, SpritePainter::Circle(Color::white(), 32))->raycastTarget = false;
    RectTransform* label = UiBuilder::Stretched("Label", badge->transform(), 4);
    label->anchoredPosition.x += 16;  // the left edge moves clear of the dot
    label->sizeDelta.x -= 32;
    Localization::LocalizedLabels::Add(label, "REPLAY", 32, engine::TextAnchor::MiddleCenter, Color::white(),
                                       engine::FontStyle::Bold)
        ->raycastTarget = false;

    RectTransform* hint = UiBuilder::Anchored("ReplayHint", overlay->transform(), {0.5f, 0}, {0, 40}, {900, 40});
    // Both follow the language, which the settings may switch in the middle of a match.
    engine::Text* text = Localization::LocalizedLabels::Add(hint, "REPLAY_SKIP", 24, engine::TextAnchor::MiddleCenter,
                                                            Color(1, 1, 1, 0.85f));
    text->shadow = true;
    text->raycastTarget = false;
    overlay->gameObject()->SetActive(false);
    return replay;
}

}  // namespace Varnel::Dorvalo
