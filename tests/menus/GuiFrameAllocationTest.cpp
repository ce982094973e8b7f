// The 2D layer allocates nothing a frame once warm, in English and in Farsi: the match HUD with
// the kick-off prompt, then while its clock runs, the score changes and control passes from
// footballer to footballer, and the
// friendly's team choice while its arrows step through every club. A counted frame is the whole
// frame (layout, OnGUI, handlers) plus the draw list a window would draw (text shaping, sprites,
// batching); only the GL upload is left out. Headless, so the 2D layer is asked for its draw list.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "localization/CurrentLanguage.h"
#include "menus/MenuSceneFixture.h"
#include "platform/gui/DrawList.h"
#include "presentation/RestartPrompt.h"
#include "support/AllocationCounter.h"

namespace MenuTest {
namespace {

namespace L = Varnel::Dorvalo::Localization;
using test_support::AllocationCounter;

class GuiFrameAllocation : public MenuScene, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!AllocationCounter::available()) GTEST_SKIP() << "no allocation counter in this build (ThreadSanitizer)";
        MenuScene::SetUp();
        ASSERT_TRUE(L::SetCurrentLanguage(GetParam()));
    }
    void TearDown() override {
        L::SetCurrentLanguage(L::English);
        MenuScene::TearDown();
    }

    // Runs `frames` frames, `before(i)` ahead of each, and returns the allocations made in the
    // frames themselves; the first one's stack goes to stderr (each frame's first, with
    // DORVALO_ALLOC_TRACE set).
    size_t Allocations(int frames, const std::function<void(int)>& before) {
        size_t total = 0;
        for (int i = 0; i < frames; ++i) {
            before(i);
            AllocationCounter::Start();
            Step(1);
            engine::GuiLayer::BuildDrawList(list);
            AllocationCounter::Stop();
            if (AllocationCounter::Count() > 0 && (total == 0 || std::getenv("DORVALO_ALLOC_TRACE"))) {
                std::fprintf(stderr, "frame %d allocated %zu times; the first:\n", i, AllocationCounter::Count());
                AllocationCounter::PrintFirst(std::getenv("DORVALO_ALLOC_TRACE") ? 24 : 1);
            }
            total += AllocationCounter::Count();
        }
        return total;
    }

    engine::DrawList list;
};

TEST_P(GuiFrameAllocation, TheMatchHudAllocatesNothingAFrame) {
    Load();
    SkipIntro();
    const auto nothing = [](int) {};
    Allocations(30, nothing);
    EXPECT_EQ(Allocations(120, nothing), 0u) << "while the kick-off prompt shows";
    const engine::GameObject* prompt = engine::GameObject::Find("RestartPrompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->GetComponent<Varnel::Dorvalo::RestartPrompt>()->Shown().empty());

    // Play is frozen and the HUD driven by hand, so no goal, effect or sound of the match itself
    // comes into the count: the clock runs at a match's pace (a new text every other frame).
    engine::Time::timeScale = 0;
    TeamControl* team = match->Team1;
    const auto inPlay = [&](int frame) {
        match->MatchTime -= Frame;
        if (frame % 45 == 0) {  // every score digit and every footballer's card, again and again
            const int k = frame / 45;
            team->Score = k % 10;
            match->Team2->Score = (k / 3) % 10;
            if (Player* next = team->Players[size_t(k % team->Players.size())]) team->SetControlForPlayer(next);
        }
    };
    Allocations(60 * 12, inPlay);  // the cards' pictures and the digits' glyphs are made once
    list.Clear();
    // Past the 1,024 layouts the text cache holds: the clock alone brings 30 new ones a second.
    EXPECT_EQ(Allocations(60 * 40, inPlay), 0u) << "while the clock runs";
    EXPECT_FALSE(list.empty());
}

TEST_P(GuiFrameAllocation, TheTeamChoiceAllocatesNothingAFrame) {
    OpenMenu();
    Click("BtnFriendlyMatch");
    const int clubs = int(SO::Content::Main().m_Teams.size());
    const auto stepping = [&](int frame) {
        if (frame % 2 == 0) ASSERT_TRUE(engine::CanvasSystem::ClickButton("TeamSelectPanel1/BtnRight"));
    };
    Allocations(120, [](int) {});  // the services' start-up calls
    Allocations(2 * clubs, stepping);  // each club's name and badge is made once
    EXPECT_EQ(Allocations(2 * clubs, stepping), 0u);
    EXPECT_FALSE(list.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, GuiFrameAllocation, testing::Values(L::English, L::Farsi),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == L::Farsi ? std::string("Farsi") : std::string("English");
                         });

}  // namespace
}  // namespace MenuTest
