// The local advertising provider: no network, no third-party adverts. A load is answered on the
// next frame; a shown advert is a full-screen house card with a close button. A rewarded video
// "plays" for VideoSeconds of unscaled time; closing it after that earns the reward, closing it
// earlier (skip) does not. Tests and --ads fail make loads or shows fail.
#pragma once
#include <vector>

#include "services/AdvertisingService.h"

namespace Varnel::Dorvalo::Services {

class ServiceCard;

class HouseAdService : public AdvertisingService {
public:
    static constexpr float VideoSeconds = 3.0f;

    // The next `count` loads (or shows) fail; a negative count makes every one fail.
    void FailLoads(int count) { failLoads_ = count; }
    void FailShows(int count) { failShows_ = count; }

    void SetPrivacy(const AdPrivacySettings& settings) override { privacy_ = settings; }
    const AdPrivacySettings& Privacy() const { return privacy_; }
    void Initialize() override;
    void OnInitialized(InitializedHandler handler) override;
    void Subscribe(AdFormat format, AdListener* listener) override;
    void Unsubscribe(AdListener* listener) override;
    void Load(AdFormat format) override;
    void Show(AdFormat format) override;

    // Delivers the events queued before this call (the ticker calls it once a frame).
    void Pump();
    // The card on screen, or null.
    ServiceCard* Card() const { return card_; }
    // Drops every listener, queued event and card state: a fresh provider for the next run or test.
    void Reset();

    static HouseAdService& Local();

private:
    enum class Event { Loaded, LoadFailed, Opened, OpenFailed, Closed, Earned };
    struct Queued {
        AdFormat format;
        Event event;
    };
    struct Subscription {
        AdFormat format;
        AdListener* listener;
    };

    static bool TakeFailure(int& budget);
    void Queue(AdFormat format, Event event);
    void Deliver(const Queued& queued);
    void EnsureTicker();
    void OpenCard(AdFormat format);
    void CloseCard(AdFormat format);
    bool& LoadedFlag(AdFormat format) { return loaded_[format == AdFormat::Interstitial ? 0 : 1]; }

    AdPrivacySettings privacy_;
    bool initialized_ = false;
    std::vector<InitializedHandler> initHandlers_;
    std::vector<Subscription> subscriptions_;
    std::vector<Queued> queue_;
    std::vector<Queued> delivering_;
    bool loaded_[2] = {false, false};
    int failLoads_ = 0;
    int failShows_ = 0;
    ServiceCard* card_ = nullptr;
    bool tickerAlive_ = false;
    friend class HouseAdTicker;
};

}  // namespace Varnel::Dorvalo::Services
