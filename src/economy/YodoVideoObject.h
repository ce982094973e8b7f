// One rewarded-video placement of a scene: requests a video from the advertising provider,
// retries failed loads with a growing wait, and hands a watched video's reward to the control
// that asked for it, and only to that one.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/AdvertisingService.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo::Economy {

class YodoVideoObject : public engine::Component, public Services::AdListener {
public:
    using RewardHandler = std::function<void()>;

    int retryAttempt = 0;         // failed loads in a row
    bool m_AdRequested = false;   // a video was asked for and has not been closed or rewarded
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Reward handlers by owner (a rewarded-video control); one per owner.
    void AddRewardHandler(const void* owner, RewardHandler handler);
    void RemoveRewardHandler(const void* owner);
    size_t RewardHandlerCount() const { return handlers_.size(); }

    // Asks the provider for a video on behalf of `asker`, whose handler alone receives the reward.
    void LoadRewardedVideoAd(const void* asker);
    // Runs the reward handler of the control that asked for the video now ending.
    void CallOnHandleReward();

    // Whether this object still exists (controls outlive or predecease it in a scene's teardown).
    static bool IsAlive(const YodoVideoObject* video);

    void Awake() override;
    void OnDestroy() override;

    void OnAdLoaded() override;
    void OnAdLoadFailed(const std::string& error) override;
    void OnAdOpenFailed(const std::string& error) override;
    void OnAdClosed() override;
    void OnAdEarned() override;

private:
    struct Handler {
        const void* owner;
        RewardHandler handler;
    };
    std::vector<Handler> handlers_;
    const void* asker_ = nullptr;
    bool subscribed_ = false;
    static inline std::vector<const YodoVideoObject*> alive_;
};

}  // namespace Varnel::Dorvalo::Economy
