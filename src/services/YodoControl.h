// The advertising glue of a scene: starts the provider, shows an interstitial when the player
// leaves a match, retries failed interstitial loads, and indexes the scene's rewarded-video
// objects by name for the rewarded-video controls.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/AdvertisingService.h"

namespace Varnel::Dorvalo::Economy {
class YodoVideoObject;
}

namespace Varnel::Dorvalo::Services {

class YodoControl : public engine::Component, public AdListener {
public:
    static constexpr float InitializedWait = 3.0f;

    int retryAttemptIntersitial = 0;
    bool m_YodoInitialized = false;
    static inline YodoControl* m_Current = nullptr;
    std::vector<Economy::YodoVideoObject*> m_VideoObjects;  // scene data
    std::map<std::string, Economy::YodoVideoObject*> m_VideoObjectsList;
    bool m_SetUpPrivacy = false;  // the menu scene's start-up also sets the provider's privacy options
    AdPrivacySettings m_Privacy;

    // Requests one interstitial; it is shown as soon as it has loaded.
    void LoadInterstitialAd();
    // The video object registered under a scene-object name, or null.
    Economy::YodoVideoObject* VideoObject(const std::string& name) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAdLoaded() override;
    void OnAdLoadFailed(const std::string& error) override;
    void OnAdOpenFailed(const std::string& error) override;

private:
    void SubscribeInitialized();
    bool interstitialSubscribed_ = false;
};

}  // namespace Varnel::Dorvalo::Services
