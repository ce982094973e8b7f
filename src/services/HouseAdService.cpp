// The house-ad provider: queued events, the ticker that delivers them, and the advert card.
#include "services/HouseAdService.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/Text.h"
#include "presentation/ScreenTexts.h"
#include "services/ServiceCard.h"

namespace Varnel::Dorvalo::Services {

// Lives on an object kept across loads, so events reach the next scene's listeners too.
class HouseAdTicker : public engine::Component {
public:
    // Loads and shows put their outcome in a queue, and this call hands it out. Listeners
    // therefore hear of it from a frame update, not from inside their own Load or Show call.
    void Update() override { HouseAdService::Local().Pump(); }
    // With the flag cleared, the next Load or Show creates a new ticker; otherwise queued events
    // would wait with nothing to pump them.
    void OnDestroy() override { HouseAdService::Local().tickerAlive_ = false; }
};

namespace {
AdvertisingService* g_current = nullptr;
}

// A null provider means the local one, so SetCurrent(nullptr) is enough to go back to it.
AdvertisingService& AdvertisingService::Current() { return g_current ? *g_current : HouseAdService::Local(); }
void AdvertisingService::SetCurrent(AdvertisingService* service) { g_current = service; }

HouseAdService& HouseAdService::Local() {
    static HouseAdService service;
    return service;
}

// The ticker flag is left as it is: the ticker object is not destroyed here, and clearing the flag
// would let a second one be created beside it. The privacy settings also stay.
void HouseAdService::Reset() {
    initHandlers_.clear();
    subscriptions_.clear();
    queue_.clear();
    loaded_[0] = loaded_[1] = false;
    failLoads_ = failShows_ = 0;
    initialized_ = false;
    card_ = nullptr;
}

// Nothing to reach: the local provider is ready at once.
void HouseAdService::Initialize() {
    // Set before the handlers run, so a handler that registers another one gets it answered at
    // once instead of leaving it in the waiting list.
    initialized_ = true;
    std::vector<InitializedHandler> handlers;
    // Emptying the member list first means each waiting handler runs once, even if Initialize is
    // called again, and the loop walks a vector that no handler can change.
    handlers.swap(initHandlers_);
    for (const InitializedHandler& handler : handlers) handler(true, "");
}

void HouseAdService::OnInitialized(InitializedHandler handler) {
    // A late caller is answered before this call returns; an early one waits for Initialize.
    // Callers must cope with both timings.
    if (initialized_)
        handler(true, "");
    else
        initHandlers_.push_back(std::move(handler));
}

void HouseAdService::Subscribe(AdFormat format, AdListener* listener) {
    // The same pair twice would deliver each event twice. One listener may still subscribe to both
    // formats, as the format is part of the comparison.
    for (const Subscription& s : subscriptions_)
        if (s.format == format && s.listener == listener) return;
    subscriptions_.push_back({format, listener});
}

void HouseAdService::Unsubscribe(AdListener* listener) {
    // Removes the listener from every format at once. The list holds raw pointers it does not own,
    // so a listener must come through here before it is destroyed.
    std::erase_if(subscriptions_, [listener](const Subscription& s) { return s.listener == listener; });
}

// Spends one planned failure. A budget of 2 gives true, true, then false from there on; a budget
// of -1 is not counted down, so it keeps giving true.
bool HouseAdService::TakeFailure(int& budget) {
    if (budget < 0) return true;
    if (budget == 0) return false;
    --budget;
    return true;
}

void HouseAdService::Load(AdFormat format) {
    EnsureTicker();
    const bool failed = TakeFailure(failLoads_);
    // The flag changes now while the event waits for the next pump, so a Show right after a
    // successful Load already finds the advert. A failed load also clears an advert loaded
    // earlier.
    LoadedFlag(format) = !failed;
    Queue(format, failed ? Event::LoadFailed : Event::Loaded);
}

void HouseAdService::Show(AdFormat format) {
    EnsureTicker();
    if (card_) return;  // busy with the advert on screen: the extra show is dropped
    // The order of the tests matters: a show with nothing loaded stops at the first one and does
    // not use up a planned failure. When a planned failure is spent, the loaded flag stays set.
    if (!LoadedFlag(format) || TakeFailure(failShows_)) {
        Queue(format, Event::OpenFailed);
        return;
    }
    LoadedFlag(format) = false;  // one load, one show
    OpenCard(format);
    Queue(format, Event::Opened);
}

void HouseAdService::OpenCard(AdFormat format) {
    const bool video = format == AdFormat::RewardedVideo;
    ServiceCard::Design design;
    design.name = video ? "HouseAdVideo" : "HouseAdInterstitial";
    design.titleId = "AD_TITLE";
    design.bodyId = "AD_HOUSE_BODY";
    design.statusId = video ? "AD_VIDEO_PLAYING" : "";
    design.buttons.push_back({"BtnCloseAd", video ? "AD_SKIP" : "AD_CLOSE", [this, format] { CloseCard(format); }});
    card_ = ServiceCard::Open(design);
    // By the time the card's object goes, CloseCard may have cleared the pointer, or a newer card
    // may have taken its place. Comparing with the captured card keeps the newer one from being
    // forgotten.
    card_->onDestroyed = [this, card = card_] {
        if (card_ == card) card_ = nullptr;
    };
    if (!video) return;
    card_->onTick = [](ServiceCard& card, float elapsed) {
        // At 2.9 seconds the card still offers to skip; from 3 seconds on the texts are set to
        // their finished form. This changes labels only: CloseCard decides the reward by the same
        // limit.
        if (elapsed < VideoSeconds) return;
        UI::ScreenTexts::SetTextId(card.Status(), "AD_VIDEO_DONE");
        card.SetButtonText("BtnCloseAd", "AD_CLOSE");
    };
}

void HouseAdService::CloseCard(AdFormat format) {
    if (!card_) return;
    // Read while the card is still there, before Close and the cleared pointer. A video closed at
    // 3.2 seconds earns, one closed at 2.5 does not, and an interstitial does not at any time.
    const bool earned = format == AdFormat::RewardedVideo && card_->Elapsed() >= VideoSeconds;
    card_->Close();
    card_ = nullptr;
    // Earned is queued ahead of Closed, so a listener knows about the reward by the time it hears
    // that the advert has gone.
    if (earned) Queue(format, Event::Earned);
    Queue(format, Event::Closed);
}

void HouseAdService::Queue(AdFormat format, Event event) { queue_.push_back({format, event}); }

void HouseAdService::Pump() {
    // Events queued by a handler during delivery land in the other vector and wait for the next
    // pump; a Show called from OnAdLoaded, for instance, reports Opened one pump later. A handler
    // must not call Pump itself, as that would swap and clear the vector being walked.
    delivering_.swap(queue_);
    for (const Queued& queued : delivering_) Deliver(queued);
    delivering_.clear();
}

void HouseAdService::Deliver(const Queued& queued) {
    // A handler may subscribe or unsubscribe: walk a copy.
    std::vector<Subscription> listeners = subscriptions_;
    for (const Subscription& s : listeners) {
        if (s.format != queued.format) continue;
        // The copy may still hold a listener that has since been unsubscribed and destroyed, so
        // the live list is asked before its pointer is used.
        if (std::none_of(subscriptions_.begin(), subscriptions_.end(),
                         [&](const Subscription& now) { return now.listener == s.listener; }))
            continue;  // unsubscribed by an earlier handler of this event
        switch (queued.event) {
            case Event::Loaded: s.listener->OnAdLoaded(); break;
            case Event::LoadFailed: s.listener->OnAdLoadFailed("no fill"); break;
            case Event::Opened: s.listener->OnAdOpened(); break;
            case Event::OpenFailed: s.listener->OnAdOpenFailed("not ready"); break;
            case Event::Closed: s.listener->OnAdClosed(); break;
            case Event::Earned: s.listener->OnAdEarned(); break;
        }
    }
}

void HouseAdService::EnsureTicker() {
    // Load and Show both come here before they queue anything, and a card can only follow a Show,
    // so its closing events find a ticker too.
    if (tickerAlive_) return;
    engine::GameObject* object = engine::GameObject::Create("HouseAds");
    engine::World::DontDestroyOnLoad(object);
    object->AddComponent<HouseAdTicker>();
    tickerAlive_ = true;
}

}  // namespace Varnel::Dorvalo::Services
