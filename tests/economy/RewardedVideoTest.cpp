// Rewarded videos end to end on the house-ad provider: a watched video pays the control that
// asked and no other, once, saved at once; a skipped video pays nothing; failed loads back off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DataStorage.h"
#include "data/RewardData.h"
#include "economy/RewardedAdsButton.h"
#include "economy/YodoVideoObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/gui/GuiTestFixture.h"
#include "services/AdRetry.h"
#include "services/HouseAdService.h"
#include "services/ServiceCard.h"
#include "services/YodoControl.h"
#include "support/TempPrefsDir.h"

namespace {
using Varnel::Dorvalo::Economy::RewardedAdsButton;
using Varnel::Dorvalo::Economy::YodoVideoObject;
using Varnel::Dorvalo::ScriptableObjects::DataStorage;
using Varnel::Dorvalo::ScriptableObjects::RewardData;
using Varnel::Dorvalo::Services::AdFormat;
using Varnel::Dorvalo::Services::AdListener;
using Varnel::Dorvalo::Services::AdvertisingService;
using Varnel::Dorvalo::Services::HouseAdService;
using Varnel::Dorvalo::Services::YodoControl;

class RewardedVideoTest : public engine::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        HouseAdService::Local().Reset();
        coin_.m_Type = "coin";
        coin_.m_Count = 50;
        engine::World::BeginBuild();
        video_ = engine::GameObject::Create("CoinVideo")->AddComponent<YodoVideoObject>();
        auto* ads = engine::GameObject::Create("YodoControl")->AddComponent<YodoControl>();
        ads->m_VideoObjects = {video_};
        first_ = Control("OfferA");
        second_ = Control("OfferB");
        engine::World::EndBuild();
        Step();
    }
    void TearDown() override {
        GuiTest::TearDown();
        HouseAdService::Local().Reset();
    }
    RewardedAdsButton* Control(const char* name) {
        auto* control = engine::GameObject::Create(name)->AddComponent<RewardedAdsButton>();
        control->m_VideoObjectName = "CoinVideo";
        control->m_DataStorage = &storage_;
        control->m_Reward = &coin_;
        return control;
    }
    // Watches the video on screen for `seconds`, then presses its close button.
    void WatchFor(float seconds) {
        Step(2);  // loaded, shown
        ASSERT_NE(HouseAdService::Local().Card(), nullptr);
        Step(int(std::ceil(seconds * 60)));
        HouseAdService::Local().Card()->FindButton("BtnCloseAd")->Press();
        Step(2);
    }

    TempPrefsDir prefs_;
    DataStorage storage_;
    RewardData coin_;
    YodoVideoObject* video_ = nullptr;
    RewardedAdsButton* first_ = nullptr;
    RewardedAdsButton* second_ = nullptr;
};

TEST_F(RewardedVideoTest, WatchedVideoPaysOnlyTheAskingControlOnceAndSavesAtOnce) {
    first_->OnClick();
    WatchFor(HouseAdService::VideoSeconds + 0.1f);
    EXPECT_EQ(storage_.Coin, 50);
    EXPECT_FALSE(video_->m_AdRequested);
    prefs_.Reopen();  // as a restart right after the notice
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 50);

    // A second video from the other control pays once more, to it alone.
    second_->OnClick();
    WatchFor(HouseAdService::VideoSeconds + 0.1f);
    EXPECT_EQ(storage_.Coin, 100);
}

TEST_F(RewardedVideoTest, SkippedVideoAndControlWithoutRewardPayNothing) {
    first_->OnClick();
    WatchFor(1.0f);
    EXPECT_EQ(storage_.Coin, 0);
    EXPECT_FALSE(video_->m_AdRequested);

    first_->m_Reward = nullptr;
    first_->OnClick();
    WatchFor(HouseAdService::VideoSeconds + 0.1f);
    EXPECT_EQ(storage_.Coin, 0);
    prefs_.Reopen();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coin"));  // nothing was saved
}

TEST_F(RewardedVideoTest, FailedLoadsBackOffThenASuccessResetsTheWait) {
    HouseAdService::Local().FailLoads(7);
    first_->OnClick();
    // The waits between the load attempts, measured on the frame clock.
    std::vector<float> waits;
    float last = engine::Time::time;
    int attempts = video_->retryAttempt;
    while (waits.size() < 7) {
        Step();
        if (video_->retryAttempt != attempts) {
            attempts = video_->retryAttempt;
            if (attempts > 1) waits.push_back(engine::Time::time - last);
            last = engine::Time::time;
        }
        if (video_->retryAttempt == 0 && HouseAdService::Local().Card()) break;
    }
    const float expected[] = {2, 4, 8, 16, 32, 64};
    ASSERT_GE(waits.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(waits[i], expected[i], 0.05f) << "wait " << i;
    // The eighth attempt loads: the count starts again, so the next failure waits 2 s.
    Step(int(64 * 60) + 10);
    EXPECT_EQ(video_->retryAttempt, 0);
    EXPECT_NE(HouseAdService::Local().Card(), nullptr);
    EXPECT_FLOAT_EQ(Varnel::Dorvalo::Services::AdRetryDelaySeconds(1), 2);
}

// Records what the glue asks of the provider; the test plays the provider's events.
class RecordingProvider : public AdvertisingService {
public:
    void SetPrivacy(const Varnel::Dorvalo::Services::AdPrivacySettings&) override {}
    void Initialize() override {}
    void OnInitialized(InitializedHandler) override {}
    void Subscribe(AdFormat, AdListener* listener) override { listeners.push_back(listener); }
    void Unsubscribe(AdListener*) override {}
    void Load(AdFormat) override { ++loads; }
    void Show(AdFormat) override { ++shows; }
    std::vector<AdListener*> listeners;
    int loads = 0, shows = 0;
};

TEST(InterstitialTest, RepeatedRequestsSubscribeOnceAndOneLoadIsShownOnce) {
    engine::World::Reset();
    RecordingProvider provider;
    AdvertisingService::SetCurrent(&provider);
    auto* ads = engine::GameObject::Create("YodoControl")->AddComponent<YodoControl>();
    ads->LoadInterstitialAd();
    ads->LoadInterstitialAd();
    ads->LoadInterstitialAd();
    EXPECT_EQ(provider.listeners.size(), 1u);
    EXPECT_EQ(provider.loads, 3);
    provider.listeners[0]->OnAdLoaded();
    EXPECT_EQ(provider.shows, 1);
    // Three failures in a row wait 2, 4 and 8 s.
    for (int i = 0; i < 3; ++i) provider.listeners[0]->OnAdLoadFailed("no fill");
    EXPECT_EQ(ads->retryAttemptIntersitial, 3);
    provider.listeners[0]->OnAdLoaded();
    EXPECT_EQ(ads->retryAttemptIntersitial, 0);
    engine::World::Reset();
    AdvertisingService::SetCurrent(nullptr);
}

}  // namespace
