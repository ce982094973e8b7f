// The extra-time offer's layout: a card over the frozen match with the question and its two
// answers.
#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/ExteraTimeMenuUI.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/menu/MenuKit.h"

namespace Varnel::Dorvalo::MatchScreens {

// Builds the offer as a veil, a card and two buttons that pass the player's answer to Yes or No of
// the ExteraTimeMenuUI component. The veil is made first so that the card is drawn over it.
void BuildExtraTimeOffer(Context& c) {
    using namespace MenuKit;
    auto* offer = ScreenWith<UI::ExteraTimeMenuUI>("ExteraTimeMenuUI", c.canvas, c.match.m_ExteraTimeMenuUI);
    Veil(offer->transform(), 0.5f);
    engine::RectTransform* card = Card("Card", offer->transform(), Center, {0, 0}, {820, 440}, {0.05f, 0.08f, 0.14f, 0.95f});
    engine::Transform* root = card->transform();
    FixedLabel("EXTRATIME_TITLE", root, Top, {0, -60}, {700, 70}, 52, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Gold);
    FixedLabel("EXTRATIME_BODY", root, Center, {0, 30}, {740, 110}, 32)->wordWrap = true;
    // The object name matters: on touch platforms AttachExtraTimeVideo searches this screen for a
    // button called Yes, and under another name no video would be attached.
    TextButton("Yes", root, Bottom, {-180, 70}, {320, 96}, "EXTRATIME_YES", [offer] { offer->Yes(); });
    TextButton("No", root, Bottom, {180, 70}, {320, 96}, "EXTRATIME_NO", [offer] { offer->No(); }, ButtonLook::Danger);
}

}  // namespace Varnel::Dorvalo::MatchScreens
