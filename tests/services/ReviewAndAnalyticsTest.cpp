// The review prompt (a local dialog, asked for only with a network) and the analytics log
// (JSON lines in the data directory).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/GuiTestFixture.h"
#include "platform/services/NetworkReachability.h"
#include "services/AnalyticsEventLog.h"
#include "services/AppMetricaLogingEvents.h"
#include "services/ReviewPrompt.h"
#include "services/RvManger.h"
#include "support/TempPrefsDir.h"

namespace {
using engine::NetworkReachability;
using Varnel::Dorvalo::Services::AnalyticsEventLog;
using Varnel::Dorvalo::Services::AppMetricaLogingEvents;
using Varnel::Dorvalo::Services::ReviewPrompt;
using Varnel::Dorvalo::Services::RvManger;

// Fixture for tests that force the network mode. NetworkReachability keeps that mode as static
// state, so a forced value would outlive the test that set it.
class ReviewTest : public engine::test::GuiTest {
protected:
    void TearDown() override {
        // gtest runs TearDown even after a failed ASSERT, so Detect is restored however the test
        // ended.
        NetworkReachability::SetMode(NetworkReachability::Mode::Detect);
        GuiTest::TearDown();
    }
};

// The refused request comes first, so the online half also proves that a refusal leaves nothing
// behind to block a later start.
TEST_F(ReviewTest, OfflineRequestStopsSilentlyOnlineTheDialogRunsOnceUntilClosed) {
    auto* review = engine::GameObject::Create("Services")->AddComponent<RvManger>();
    NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOffline);
    review->StartReviewProcess();
    EXPECT_FALSE(ReviewPrompt::Main().DialogShowing());
    EXPECT_FALSE(review->Running());

    NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOnline);
    review->StartReviewProcess();
    review->StartReviewProcess();  // still running: no second dialog
    Step();
    // Fatal, because without a dialog there is no button to click below.
    ASSERT_TRUE(ReviewPrompt::Main().DialogShowing());
    EXPECT_TRUE(engine::CanvasSystem::ClickButton("BtnRateLater"));
    Step();
    EXPECT_FALSE(ReviewPrompt::Main().DialogShowing());
    EXPECT_FALSE(review->Running());
}

// Sends three events, then reads the file back as one JSON value per line; parse throws on a
// malformed line, which fails the test.
TEST(AnalyticsTest, EventsAreAppendedAsJsonLinesWithTheirParameters) {
    // Must precede the events: it opens the preference store in a fresh directory, and the count
    // of exactly three lines relies on an empty log.
    TempPrefsDir prefs;
    AppMetricaLogingEvents::SendLevelStart(2);
    AppMetricaLogingEvents::SendLevelEnd(4, false);
    AppMetricaLogingEvents::SendOnlineGame(true);
    std::ifstream in(AnalyticsEventLog::FilePath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    // Parsed values are compared, so key order and spacing in the file do not matter.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"Level Start","params":{"LevelNumber":2}})"));
    // The false passed to SendLevelEnd is expected as the text "lose".
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event":"Level Finish","params":{"LevelNumber":4,"result":"lose"}})"));
    EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"event":"Game Mode","params":{"Game Mode":"online"}})"));
}

}  // namespace
