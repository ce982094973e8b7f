// Provider start-up, interstitials with their retry back-off, and the video-object index.
#include "services/YodoControl.h"

#include "economy/YodoVideoObject.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "services/AdRetry.h"

namespace Varnel::Dorvalo::Services {

// Starts the advertising provider for a scene and keeps one interstitial request going until it is
// shown. Awake indexes the video objects, Start sets up the provider, and the outcome is asked for
// after a wait. A load request subscribes this component, and the listener callbacks then carry
// on: loaded leads to a show, a failed load to a delayed retry, a failed opening to a new load.
void YodoControl::Awake() {
    m_Current = this;
    // Empty slots are skipped; if two objects share a name, the later one replaces the earlier in
    // the index.
    for (Economy::YodoVideoObject* video : m_VideoObjects)
        if (video) m_VideoObjectsList[video->gameObject()->name] = video;
}

void YodoControl::Start() {
    // Privacy goes in before Initialize, so the provider has the settings when it starts.
    if (m_SetUpPrivacy) AdvertisingService::Current().SetPrivacy(m_Privacy);
    if (m_YodoInitialized) return;
    AdvertisingService::Current().Initialize();
    Invoke("SubscribeInitialized", InitializedWait, [this] { SubscribeInitialized(); });
}

void YodoControl::SubscribeInitialized() {
    AdvertisingService::Current().OnInitialized([this](bool success, const std::string& error) {
        // The usual line is a literal: the start-up lands in play, where nothing should allocate.
        if (error.empty())
            engine::Debug::Log(success ? "Ads initialised: true " : "Ads initialised: false ");
        else
            engine::Debug::Log("Ads initialised: " + std::string(success ? "true" : "false") + " " + error);
        engine::Debug::Log(success ? "Ads initialisation succeeded" : "Ads initialisation failed");
        m_YodoInitialized = success;
    });
}

void YodoControl::OnDestroy() {
    // The provider keeps a raw pointer to this listener and can outlive the scene, so it has to be
    // removed here.
    AdvertisingService::Current().Unsubscribe(this);
    if (m_Current == this) m_Current = nullptr;
}

void YodoControl::LoadInterstitialAd() {
    if (!interstitialSubscribed_) {
        AdvertisingService::Current().Subscribe(AdFormat::Interstitial, this);
        interstitialSubscribed_ = true;
    }
    AdvertisingService::Current().Load(AdFormat::Interstitial);
}

Economy::YodoVideoObject* YodoControl::VideoObject(const std::string& name) const {
    auto found = m_VideoObjectsList.find(name);
    return found == m_VideoObjectsList.end() ? nullptr : found->second;
}

void YodoControl::OnAdLoaded() {
    retryAttemptIntersitial = 0;
    AdvertisingService::Current().Show(AdFormat::Interstitial);
}

void YodoControl::OnAdLoadFailed(const std::string&) {
    // Counted before the delay is worked out, so the first failure asks for the delay of attempt
    // 1. A successful load sets the count back to 0.
    ++retryAttemptIntersitial;
    Invoke("LoadInterstitialAd", AdRetryDelaySeconds(retryAttemptIntersitial), [this] { LoadInterstitialAd(); });
}

void YodoControl::OnAdOpenFailed(const std::string&) { LoadInterstitialAd(); }

}  // namespace Varnel::Dorvalo::Services
