// What the player is shown in a real stadium match: the pointer over his footballer, the
// restart prompt and the goal and half-time pop-ups, each shown and hidden by the match's state.
#include "gameplay/AIPlayerControl.h"
#include "gameplay/InputBindings.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Text.h"
#include "platform/render/Renderer.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/ControlMarker.h"
#include "presentation/NearStandCutAway.h"
#include "presentation/PopUpUI_Goal.h"
#include "presentation/RestartPrompt.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

using Varnel::Dorvalo::ControlMarker;
using Varnel::Dorvalo::RestartPrompt;

// Puts a stadium match into a chosen situation, steps it so the scene can react, and compares what
// the overlays, pop-ups, sounds and near stand report with the match's state. Situations are
// forced by moving the ball and players, starting a state or setting the clock, because waiting
// for play to produce them would be slow and uncertain. Overlays are looked up by name on each
// call, which needs a loaded scene. The touch flag is static and outlives a test, so the tear-down
// clears it.
class MatchFeelTest : public StadiumMatch {
protected:
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
        StadiumMatch::TearDown();
    }
    template <class T>
    static const T& Overlay(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<T>();
    }
    static const ControlMarker& Marker() { return Overlay<ControlMarker>("ControlMarker"); }
    static const RestartPrompt& Prompt() { return Overlay<RestartPrompt>("RestartPrompt"); }
    // Reads the index afresh on each call, so after a pass or a switch it can give a different
    // footballer from one fetched earlier.
    Player* Controlled() const { return match->PlayerTeam->Players[size_t(match->PlayerTeam->InControlPlayer)]; }
};

TEST_F(MatchFeelTest, PointerAndPromptFollowTheMatchState) {
    Load();
    SkipIntro();
    Step(2);
    // Kept in a variable because the pass below may hand control to a team-mate; the checks after
    // the kick ask Controlled() again.
    Player* taker = Controlled();
    ASSERT_TRUE(taker->OwnBall) << "team 1 kicks off";
    EXPECT_EQ(Marker().Shown(), taker);
    EXPECT_EQ(Prompt().Shown(), "Press Z to pass");
    EXPECT_TRUE(taker->PlayerIndicator->activeSelf());
    EXPECT_FALSE(taker->TargetPlayerIndicator->activeSelf()) << "the cyan ring is the pass target's alone";

    engine::Input::TapKey(engine::KeyCode::Z);
    StepFor(0.5f);
    ASSERT_EQ(match->GameState, GameStates::Play);
    EXPECT_EQ(Prompt().Shown(), "") << "the kick is taken";
    EXPECT_EQ(Marker().Shown(), Controlled());
    EXPECT_TRUE(Controlled()->PlayerIndicator->activeSelf()) << "his ring stays without the ball";

    // Picks somebody not already controlled, so that control really changes hands: 6 if 5 has it,
    // otherwise 5.
    Player* other = match->PlayerTeam->Players[Controlled() == match->PlayerTeam->Players[5] ? 6 : 5];
    match->PlayerTeam->SetControlForPlayer(other);
    Step(1);
    EXPECT_GT(Marker().Pulse(), 0) << "a switch is shown";
    // A tenth of a second beyond the pulse's length, so that it has run out and reads exactly 0.
    StepFor(ControlMarker::PulseSeconds + 0.1f);
    EXPECT_EQ(Marker().Pulse(), 0);

    match->PauseGame();
    Step(1);
    EXPECT_EQ(Marker().Shown(), nullptr) << "paused";
    match->ResumeGame();
    Step(1);
    EXPECT_NE(Marker().Shown(), nullptr);
}

TEST_F(MatchFeelTest, OnATouchScreenThePromptNamesTheOnScreenButton) {
    // Set before the load, so the flag already holds while the scene is built and started.
    engine::PlatformInfo::SetTouch(true);
    Load();
    SkipIntro();
    Step(2);
    EXPECT_EQ(Prompt().Shown(), "Press [Pass] to pass");
}

TEST_F(MatchFeelTest, NoPromptWhenTheComputerTakesTheRestart) {
    Load();
    SkipIntro();
    // The owner comes first, so the throw-in starts as Team 2's and not as one the player must
    // take.
    match->OwnerTeam = match->Team2;
    match->StartState(GameStates::OutThrow);
    Step(2);
    EXPECT_EQ(Prompt().Shown(), "");
}

TEST_F(MatchFeelTest, AGoalShowsTheScorerAndTheMinuteAndHalfTimeTheScoreEachForTwoSeconds) {
    // Returns "(none)" when no pop-up exists, which tells a closed pop-up from one with an empty
    // label; its parts are looked up only once the pop-up is found.
    const auto popUpText = [](const char* part) -> std::string {
        engine::GameObject* popUp = engine::GameObject::Find("PopUpUI_Goal");
        if (!popUp) return "(none)";
        return engine::GameObject::Find(part)->GetComponent<engine::Text>()->text;
    };
    Load();
    SkipIntro();
    StartSettledPlay();
    Player* scorer = match->Team1->Players[9];
    // One unit past the end of the pitch, in the middle and at height 1, so the goal is there to
    // be given within the next two frames.
    PutBall({size.x + 1, 1, 0}, scorer);
    match->Team1->LastBallPlayer = scorer;
    Step(2);
    ASSERT_EQ(match->GameState, GameStates::Goal);
    EXPECT_EQ(popUpText("Title"), "GOAL!");
    // The clock has barely started, and the minute under way counts from 1, not 0.
    EXPECT_EQ(popUpText("Detail"), scorer->PlayerName + "  1'");
    StepFor(PopUpUI_Goal::CloseDelay + 0.2f);
    EXPECT_EQ(popUpText("Title"), "(none)");

    // The ball leaves the goal before play resumes, so it no longer lies over the line.
    PutBall({0, 0.2f, 0});
    StartSettledPlay();
    match->MatchTime = match->MatchLimitTime * 0.5f + 0.05f;  // the whistle is due
    StepFor(0.2f);
    ASSERT_EQ(match->GameState, GameStates::MatchHalf);
    EXPECT_EQ(popUpText("Title"), "HALF-TIME");
    // The score is that of the goal scored above, so this half of the test depends on the first.
    EXPECT_EQ(popUpText("Detail"), "1 - 0");
}

TEST_F(MatchFeelTest, TheBallSoundsWhenItLandsAndMusicPlaysOnlyAroundThePlay) {
    Load();
    const auto* music = engine::GameObject::Find("MusicPlayer")->GetComponent<engine::AudioSource>();
    Step(1);
    EXPECT_TRUE(music->isPlaying()) << "over the intro";
    SkipIntro();
    Step(1);
    EXPECT_FALSE(music->isPlaying()) << "the match has begun";

    StepFor(Ball::SoundDebounce);  // past the sound of the ball set down for the kick-off
    StartSettledPlay();
    PutBall({20, 4, 12});  // clear of every footballer
    // From 4 up at 8 a second the fall takes at most half a second, 30 frames at 60 a second, so
    // the 36 frames below leave room for the bounce.
    ball->Body()->SetVelocity({0, -8, 0});
    // Silence first, or a sound still playing from earlier would pass for the bounce.
    ASSERT_FALSE(ball->Audio()->isPlaying());
    bool sounded = false;
    for (int frame = 0; frame < 36 && !sounded; ++frame) {
        Step(1);
        sounded = ball->Audio()->isPlaying();
    }
    EXPECT_TRUE(sounded) << "a bounce on the grass";
    EXPECT_GT(ball->Audio()->volume(), 0.15f) << "loud as its speed";
}

TEST_F(MatchFeelTest, TheNearStandGivesWayToALowCameraAtTheNearTouchLine) {
    using Varnel::Dorvalo::NearStandCutAway;
    Load();
    const NearStandCutAway* found = nullptr;
    // The stand is found by its component, not by an object name; with several, the last one would
    // be tested.
    for (const auto& object : engine::World::Objects())
        if (auto* c = object->GetComponent<NearStandCutAway>()) found = c;
    ASSERT_NE(found, nullptr);
    const NearStandCutAway& cut = *found;
    SkipIntro();
    StartSettledPlay();
    struct Case {
        float heightAngle, ballZ;
        bool cut;
    };
    // The cut-away case runs first, so the second also shows that the stand comes back. Angle and
    // ball position change together: 20 with the ball a unit inside the near touch line, then 70
    // with it at the centre.
    for (Case c : {Case{20, -size.z + 1, true}, Case{70, 0, false}}) {
        CameraControl::MainCameraControl->CameraHeightAngle = c.heightAngle;
        PutBall({0, 0.2f, c.ballZ});
        StepFor(1.5f);  // the camera glides there
        EXPECT_EQ(cut.CutAway(), c.cut) << c.heightAngle;
        EXPECT_EQ(cut.gameObject()->GetComponent<engine::Renderer>()->enabled(), !c.cut);
    }
}

TEST_F(MatchFeelTest, AComputerDefenderTacklesTheHumansCarrierOnlyAfterAReactionTime) {
    Load();
    SkipIntro();
    StepFor(2.1f);  // past every footballer's catch delay from the kick-off staging
    StartSettledPlay();
    Player* carrier = Controlled();
    const Vector3 spot{10, 0, 5};
    carrier->transform()->SetPosition(spot);
    PutBall(spot + Vector3(0, 0.2f, 0));
    match->GiveBallToPlayer(carrier);
    Step(1);
    ASSERT_TRUE(carrier->OwnBall);
    Player* defender = match->Team2->Players[5];
    // Two units from the carrier, near enough that the time measured below is his reaction and not
    // a run.
    defender->transform()->SetPosition(spot + Vector3(2, 0, 0));
    defender->AIControl->StartJob(Jobs::ChaseBallOwner, 0);
    const auto tackled = [&] { return defender->PlayerState == PlayerStates::Tackle; };
    float firstTackle = -1;
    // The time is noted before it advances, so a tackle seen after the first step counts as 0 and
    // one after the tenth as nine frames; -1 means he made none within the second.
    for (float t = 0; t < 1.0f && firstTackle < 0; t += Frame) {
        Step(1);
        if (tackled()) firstTackle = t;
    }
    ASSERT_GE(firstTackle, 0) << "he does tackle";
    EXPECT_GE(firstTackle, 0.3f) << "not from the first frame in reach";
}

}  // namespace
}  // namespace StadiumTest
