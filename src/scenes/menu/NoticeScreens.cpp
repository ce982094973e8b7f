// The menus' dialogs, each a card over a dimming veil: the rate prompt, the no-connection
// notice and the not-enough-coins notice.
#include <string_view>

#include "data/DataStorage.h"
#include "menus/NoticeMenuUI.h"
#include "menus/RateQuestionMenuUI.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {
namespace {

using namespace MenuKit;

// The veiled dialog panel and its card, with the title and message.
engine::Transform* Dialog(engine::GameObject* panel, std::string_view titleId, std::string_view messageId) {
    // The veil is created before the card, and later siblings draw over earlier ones, so this
    // order keeps the card bright above the dimmed screen.
    Veil(panel->transform());
    engine::RectTransform* card = Card("Card", panel->transform(), Center, {0, 0}, {820, 420}, {0.07f, 0.1f, 0.17f, 0.98f});
    Entrance(card, UI::AnimationTypes::Grow);
    FixedLabel(titleId, card->transform(), Top, {0, -60}, {760, 70}, 48, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Gold);
    engine::Text* message = FixedLabel(messageId, card->transform(), Center, {0, 20}, {720, 120}, 32);
    // Wrapping lets a long translation break inside the 720 wide box instead of running past the
    // card's edge.
    message->wordWrap = true;
    // Callers get the card rather than the panel, so a button anchored to Bottom sits on the
    // card's lower edge and is part of the card when it grows in.
    return card->transform();
}

void BuildRatePrompt(Context& c) {
    engine::GameObject* panel = Screen("RateQuestionMenuUI", c.dialogs);
    c.ui.m_RateQuestionMenuUI = panel;
    auto* prompt = panel->AddComponent<UI::RateQuestionMenuUI>();
    // Screen makes a bare panel, unlike ScreenWith, which sets shared assets itself, so the
    // storage is passed on from the menu controller here. The controller's own pointer must
    // therefore be set before this builder runs.
    prompt->m_DataStorage = c.ui.m_DataStorage;
    engine::Transform* card = Dialog(panel, "REVIEW_TITLE", "RATE_QUESTION");
    // The three 220 wide buttons are centred at -250, 0 and 250, so they cover -360 to -140, -110
    // to 110 and 140 to 360. That leaves gaps of 30 and stays inside the card's half width of 410.
    TextButton("Yes", card, Bottom, {-250, 70}, {220, 84}, "REVIEW_RATE", [prompt] { prompt->Yes(); });
    TextButton("No", card, Bottom, {0, 70}, {220, 84}, "RATE_QUIT", [prompt] { prompt->No(); }, ButtonLook::Danger);
    TextButton("BtnBack", card, Bottom, {250, 70}, {220, 84}, "BACK", [prompt] { prompt->BtnBack(); },
               ButtonLook::Secondary);
}

void BuildNoInternet(Context& c) {
    engine::GameObject* panel = Screen("NoInternetConnectionMenuUI", c.dialogs);
    c.ui.m_NoInternetConnectionMenuUI = panel;
    // The component is added before the button because the click handler captures its pointer.
    // Both hang under the same panel, so the pointer stays good as long as the button's panel
    // does.
    auto* notice = panel->AddComponent<UI::NoInternetConnectionMenuUI>();
    engine::Transform* card = Dialog(panel, "NOINTERNET_TITLE", "NOINTERNET_BODY");
    TextButton("Yes", card, Bottom, {0, 70}, {260, 84}, "OK", [notice] { notice->Yes(); });
}

// Only where there is a coin screen to send the player to.
void BuildNoCoin(Context& c) {
    engine::GameObject* panel = Screen("NoCoinMenuUI", c.dialogs);
    c.ui.m_NoCoinMenuUI = panel;
    auto* notice = panel->AddComponent<UI::NoCoinMenuUI>();
    engine::Transform* card = Dialog(panel, "NOCOIN_TITLE", "NOCOIN_BODY");
    // Two buttons of 260 at -150 and 150 cover -280 to -20 and 20 to 280, an even gap of 40 about
    // the card's middle.
    TextButton("Yes", card, Bottom, {-150, 70}, {260, 84}, "NOCOIN_GET", [notice] { notice->Yes(); });
    TextButton("BtnBack", card, Bottom, {150, 70}, {260, 84}, "BACK", [notice] { notice->BtnBack(); },
               ButtonLook::Secondary);
}

}  // namespace

void BuildNotices(Context& c) {
    // All three panels start hidden, since none passes `shown`. Their order matters only if two
    // are open together: the later one is drawn on top.
    BuildRatePrompt(c);
    BuildNoInternet(c);
    BuildNoCoin(c);
}

}  // namespace Varnel::Dorvalo::MenuScreens
