// The rewarded-video placement's request cycle: idle, requested, retried, shown, then closed or
// earned. The provider tells every subscribed placement about every video, so each event is
// taken only by the placement that has a request in flight.
#include "economy/YodoVideoObject.h"

#include <algorithm>

#include "services/AdRetry.h"

namespace Varnel::Dorvalo::Economy {
using Services::AdFormat;
using Services::AdvertisingService;

// Runs one video request at a time for several controls and pays the one that asked last. Handlers
// are stored per owner, and adding one replaces the owner's earlier entry. LoadRewardedVideoAd
// records the asker and raises m_AdRequested; the provider's events then show, retry or finish the
// video, and most of them are ignored while that flag is down.
void YodoVideoObject::AddRewardHandler(const void* owner, RewardHandler handler) {
    RemoveRewardHandler(owner);
    handlers_.push_back({owner, std::move(handler)});
}

void YodoVideoObject::RemoveRewardHandler(const void* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner == owner; });
    // Forgets a leaving asker, so a video still running pays nobody.
    if (asker_ == owner) asker_ = nullptr;
}

void YodoVideoObject::LoadRewardedVideoAd(const void* asker) {
    asker_ = asker;
    if (!subscribed_) {
        AdvertisingService::Current().Subscribe(AdFormat::RewardedVideo, this);
        subscribed_ = true;
    }
    // Raised before Load, because the load events are dropped while it is down.
    m_AdRequested = true;
    AdvertisingService::Current().Load(AdFormat::RewardedVideo);
}

void YodoVideoObject::CallOnHandleReward() {
    const void* asker = asker_;
    // Cleared before the handler runs, so one request pays once and a new request made by the
    // handler keeps its own asker.
    asker_ = nullptr;
    for (const Handler& h : handlers_)
        if (h.owner == asker && asker) {
            const RewardHandler handler = h.handler;  // may unregister itself
            handler();
            // Leaves at once, since the handler may have changed the list this loop is walking.
            return;
        }
}

// Compares addresses only and does not dereference, so it can be asked about an object already
// destroyed; null gives false.
bool YodoVideoObject::IsAlive(const YodoVideoObject* video) {
    return std::find(alive_.begin(), alive_.end(), video) != alive_.end();
}

void YodoVideoObject::Awake() { alive_.push_back(this); }

void YodoVideoObject::OnDestroy() {
    std::erase(alive_, this);
    if (subscribed_) AdvertisingService::Current().Unsubscribe(this);
}

void YodoVideoObject::OnAdLoaded() {
    if (!m_AdRequested) return;
    retryAttempt = 0;
    AdvertisingService::Current().Show(AdFormat::RewardedVideo);
}

void YodoVideoObject::OnAdLoadFailed(const std::string&) {
    if (!m_AdRequested) return;
    ++retryAttempt;
    // Reads asker_ when the delay is over, so the retry serves whoever asked last by then.
    Invoke("LoadRewardedVideoAd", Services::AdRetryDelaySeconds(retryAttempt),
           [this] { LoadRewardedVideoAd(asker_); });
}

void YodoVideoObject::OnAdOpenFailed(const std::string&) {
    if (m_AdRequested) LoadRewardedVideoAd(asker_);
}

void YodoVideoObject::OnAdClosed() { m_AdRequested = false; }

void YodoVideoObject::OnAdEarned() {
    if (!m_AdRequested) return;
    // Lowered before paying; otherwise a request started by the handler would lose its flag.
    m_AdRequested = false;
    CallOnHandleReward();
}

}  // namespace Varnel::Dorvalo::Economy
