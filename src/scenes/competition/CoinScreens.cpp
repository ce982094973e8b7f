// The coin screen (the video coin offer) and the coin-received notice over it.
#include "data/Content.h"
#include "data/DataStorage.h"
#include "economy/CoinMenuUI.h"
#include "economy/RewardedAdsButton.h"
#include "economy/YodoVideoObject.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/ScreenTexts.h"
#include "scenes/ResultScreenKit.h"
#include "scenes/competition/CompetitionScreens.h"
#include "services/AppMetricaLogingEvents.h"
#include "services/RvManger.h"
#include "services/YodoControl.h"

namespace Varnel::Dorvalo::CompetitionScreens {
namespace {
using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
namespace Kit = ResultScreenKit;
namespace Texts = UI::ScreenTexts;

// The video object is created under this name and the offer button asks for it by the same name,
// so both must use this constant.
constexpr const char* CoinVideoName = "CoinVideo";

// Gives the first reward of type "coin", or null when the content has none. The pointer leads into
// the content's own list, so it holds only while that list is left unchanged.
const ScriptableObjects::RewardData* CoinReward() {
    for (const ScriptableObjects::RewardData& reward : ScriptableObjects::Content::Main().m_Rewards)
        if (reward.m_Type == "coin") return &reward;
    return nullptr;
}

// The menu scene's platform services: the advertising glue with its one rewarded-video
// placement and the privacy set-up, the review prompt, analytics.
void BuildServices() {
    engine::GameObject* services = engine::GameObject::Create("Services");
    auto* video = engine::GameObject::Create(CoinVideoName, services->transform())->AddComponent<Economy::YodoVideoObject>();
    auto* control = services->AddComponent<Services::YodoControl>();
    // The control is given the list of placements explicitly, so the video object has to be made
    // first; a further placement must be added here too.
    control->m_VideoObjects = {video};
    control->m_SetUpPrivacy = true;
    services->AddComponent<Services::RvManger>();
    services->AddComponent<Services::AppMetricaLogingEvents>();
}

// On touch platforms the offer plays a rewarded video; elsewhere it pays at once.
void AttachVideo(engine::Button* offer, engine::Text* label, engine::GameObject* notice) {
    // Elsewhere the button keeps only the action it was built with, and no advertising component
    // is added to it.
    if (!engine::PlatformInfo::IsTouch()) return;
    auto* control = offer->gameObject()->AddComponent<Economy::RewardedAdsButton>();
    control->m_VideoObjectName = CoinVideoName;
    control->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    control->m_Reward = CoinReward();
    // The button's own caption doubles as the loading text, so no separate label is needed.
    control->m_TextLoading = label;
    control->m_CoinReceiveMenuUI = notice;
    // This listener is added to the button; the BtnCoinPack action it was built with is not
    // removed here.
    offer->onClick.AddListener("RequestVideo", [control] { control->OnClick(); });
}
}  // namespace

// Builds the services, then the coin screen, then the notice. The two screens refer to each other,
// so the coin screen is finished in two stages: its link to the notice and the video set-up wait
// until the notice exists.
void BuildCoinScreens(engine::Transform* dialogs, Panels& p) {
    BuildServices();
    engine::GameObject* coins = Kit::Screen(dialogs, "CoinMenuUI");
    p.m_CoinMenuUI = coins;
    // The veil is added before the card, so it lies behind the card and not across it.
    Kit::Veil(coins->transform());
    engine::Transform* card = Kit::Card(coins->transform(), "CoinCard", {0, 0}, {760, 560});
    Kit::Title(card, "COIN_TITLE");
    auto* menu = coins->AddComponent<Economy::CoinMenuUI>();
    menu->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    engine::Transform* offer = Kit::Card(card, "VideoOffer", {0, 20}, {560, 250}, {0, 0, 0, 0.35f});
    Kit::Coin(offer, {-170, 30}, 90);
    Texts::Label(offer, "COIN_VIDEO_AMOUNT", Kit::Middle, {-40, 30}, {160, 80}, 56, TextAnchor::MiddleCenter, Kit::Gold,
                 engine::FontStyle::Bold);
    // The button is kept because AttachVideo needs it once the notice has been built.
    engine::Button* watch = Kit::TextButton(offer, "BtnCoinPack", "COIN_VIDEO_OFFER", {0, -50}, [menu] { menu->BtnCoinPack(0); });
    Kit::TextButton(card, "BtnBack", "BACK", {0, -200}, [menu] { menu->BtnBack(); });

    engine::GameObject* notice = Kit::Screen(dialogs, "CoinReceiveMenuUI");
    p.m_CoinReceiveMenuUI = notice;
    Kit::Veil(notice->transform());
    engine::Transform* noticeCard = Kit::Card(notice->transform(), "CoinReceivedCard", {0, 0}, {760, 420});
    Kit::Title(noticeCard, "COIN_RECEIVED_TITLE");
    Kit::Coin(noticeCard, {0, 40}, 100);
    Texts::Label(noticeCard, "COIN_RECEIVED_BODY", Kit::Middle, {0, -60}, {680, 60}, 32);
    auto* received = notice->AddComponent<Economy::CoinReceiveMenuUI>();
    // The notice keeps a pointer to the coin screen, which its Yes action can then reach.
    received->m_CoinMenuUI = coins;
    Kit::TextButton(noticeCard, "Yes", "OK", {0, -150}, [received] { received->Yes(); });

    // Closes the circle between the two screens. It must come after the notice is created, as the
    // menu component was made earlier without it.
    menu->m_CoinReceiveMenuUI = notice;
    // TextButton returns only the button, so its caption is looked up among the button's children.
    AttachVideo(watch, watch->gameObject()->GetComponentInChildren<engine::Text>(true), notice);
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
