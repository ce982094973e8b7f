// The advertising provider the game talks to: start-up with its privacy settings, then loads and
// shows of interstitials and rewarded videos, each answered later by events on the listeners
// subscribed to that format. Events arrive on the main thread, never inside the call that asked.
#pragma once
#include <functional>
#include <string>

namespace Varnel::Dorvalo::Services {

enum class AdFormat { Interstitial, RewardedVideo };

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdLoadFailed(const std::string& error) {}
    virtual void OnAdOpened() {}
    virtual void OnAdOpenFailed(const std::string& error) {}
    virtual void OnAdClosed() {}
    virtual void OnAdEarned() {}  // rewarded videos only: watched to the end
};

struct AdPrivacySettings {
    bool showPrivacyDialog = true;
    std::string termsUrl;
    std::string privacyPolicyUrl;
    bool coppaAgeRestricted = false;
    bool gdprConsent = true;
    bool ccpaDoNotSell = false;
};

class AdvertisingService {
public:
    using InitializedHandler = std::function<void(bool success, const std::string& error)>;

    virtual ~AdvertisingService() = default;

    virtual void SetPrivacy(const AdPrivacySettings& settings) = 0;
    virtual void Initialize() = 0;
    // Runs the handler once the start-up has finished (at once if it already has).
    virtual void OnInitialized(InitializedHandler handler) = 0;

    // A listener is subscribed at most once per format; it must unsubscribe before it dies.
    virtual void Subscribe(AdFormat format, AdListener* listener) = 0;
    virtual void Unsubscribe(AdListener* listener) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual void Show(AdFormat format) = 0;

    // The provider of this run (the local house-ad service unless a test installs another).
    static AdvertisingService& Current();
    static void SetCurrent(AdvertisingService* service);  // null restores the local service
};

}  // namespace Varnel::Dorvalo::Services
