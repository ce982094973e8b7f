// A whole match flow in a real stadium scene: intro, kick-off, goals, outs and restarts,
// half-time, the final whistle, knockout extensions, pause and slow motion.
#include <array>
#include <cmath>
#include <string>

#include "gameplay/AIPlayerControl.h"
#include "gameplay/Goal.h"
#include "presentation/ExteraTimeMenuUI.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

// Load has run one frame and ten more follow, about 0.18 s in all, so the match is still in its
// intro. The clock shows the fixture's MatchMaxTime of 3 minutes in seconds.
TEST_F(StadiumMatch, IntroEndsOnReturnAndStagesTheKickOff) {
    Load();
    Step(10);
    EXPECT_EQ(match->GameState, GameStates::ShowField);
    EXPECT_FALSE(JoystickShown());
    EXPECT_TRUE(match->m_MatchStartMenuUI->activeSelf());
    EXPECT_EQ(Whistles(), 0);
    EXPECT_EQ(match->MatchTime, 180.0f);

    SkipIntro();
    // The whistle is checked twice over: as a sound played and as a trigger sent to the referee's
    // animator.
    EXPECT_EQ(Played("Vesel1"), 1);
    EXPECT_EQ(Whistles(), 1);
    EXPECT_FALSE(match->m_MatchStartMenuUI->activeSelf());
    EXPECT_TRUE(match->m_MatchUI->activeSelf());
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(CameraControl::MainCameraControl->CameraState, CameraStates::FollowBall);

    // Team1 kicks off because the fixture sets TutModeEnabled, and slot 2 is the taker. He stands
    // one metre from the centre spot along z while the ball already counts as his.
    Player* kicker = match->Team1->Players[2];
    EXPECT_EQ(match->OwnerTeam, match->Team1);
    EXPECT_EQ(ball->Owner, kicker);
    EXPECT_TRUE(kicker->OwnBall);
    EXPECT_EQ(kicker->ControlType, ControlTypes::Player);
    const Vector3 b = ball->transform()->position();
    EXPECT_NEAR(b.x, 0, 1e-3);
    EXPECT_NEAR(b.z, 0, 1e-3);
    const Vector3 k = kicker->transform()->position();
    EXPECT_NEAR(k.x, 0, 0.05);
    EXPECT_NEAR(k.z, 1, 0.05);

    StepFor(3);  // the clock stands still until the kick
    EXPECT_EQ(match->MatchTime, 180.0f);
}

// Nobody presses a key here. The walk-on has begun by about 5.1 s, the intro still runs at about
// 19.6 s, and by about 20.2 s it has ended by itself and staged the kick-off, with the camera
// sequence number at 1.
TEST_F(StadiumMatch, IntroRunsTheWalkOnAndEndsWithTheFirstPan) {
    Load();
    StepFor(5.1f);
    EXPECT_EQ(match->Team1->Players[4]->AIControl->Job, Jobs::RunToInitPosition);
    StepFor(14.5f);
    EXPECT_EQ(match->GameState, GameStates::ShowField);
    StepFor(0.6f);
    EXPECT_EQ(match->GameState, GameStates::ReadyToStart);
    EXPECT_EQ(match->CameraSequenceNum, 1);
    EXPECT_EQ(Played("Vesel1"), 1);
}

TEST_F(StadiumMatch, SkippingTheIntroEarlyMeansNoWalkOn) {
    Load();
    SkipIntro();
    // The skip comes at about 0.3 s, so this wait runs past the moment at which the walk-on would
    // have begun in a full intro.
    StepFor(5.5f);
    for (Player* p : match->AllPlayers) EXPECT_NE(p->AIControl->Job, Jobs::RunToInitPosition) << p->PlayerName;
}

// A touch still on the screen as the stadium opens ends the intro in its first frame, before
// the squads line up on the touch line; the computer's kick-off taker must still kick off.
TEST_F(StadiumMatch, AnIntroEndedAtOnceStillLetsTheComputerKickOff) {
    // With the tutorial mode off, the side that kicks off depends on the random seed. Seeds are
    // tried until Team2 gets the ball, and the test does its real checks in that round.
    bool tried = false;
    for (int seed = 1; seed <= 20 && !tried; ++seed) {
        // SetUp writes a new DataStorage and seeds the generator with 11, so the two settings
        // below must come after it.
        SetUp();
        SO::DataStorage::Main().TutModeEnabled = false;
        engine::Random::InitState(seed);
        // The touch has to be down before Load, because Load itself runs the first frame.
        // SkipIntro is left out, as it would wait for the squads to line up.
        engine::Input::SetTouch(0, {640, 360}, true);
        Load();
        engine::Input::SetTouch(0, {640, 360}, false);
        ASSERT_EQ(match->GameState, GameStates::ReadyToStart);
        if (match->OwnerTeam == match->Team2) {
            tried = true;
            StepFor(3);
            EXPECT_EQ(match->GameState, GameStates::Play);
            // Warm1 is a touch-line state; a taker still in it would never have moved on to his
            // kick.
            EXPECT_NE(match->Team2->Players[2]->PlayerState, PlayerStates::Warm1);
        }
        TearDown();
    }
    // Without this the test would pass unnoticed if none of the twenty seeds gave Team2 the
    // kick-off.
    EXPECT_TRUE(tried);
}

TEST_F(StadiumMatch, ABallInAGoalBoxIsAGoalForTheOtherSide) {
    struct Case {
        float side;  // +1: the goal Team1 attacks in the first half
        bool team1Scores;
    };
    // Each round builds a new match, so the score, the sounds and the whistles are counted from
    // zero.
    for (Case c : {Case{+1, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.side);
        SetUp();
        Load();
        SkipIntro();
        StartSettledPlay();
        TeamControl* scorer = c.team1Scores ? match->Team1 : match->Team2;
        TeamControl* conceding = scorer->OtherTeam;
        // Beyond the goal line as well: the goal test comes first.
        PutBall({c.side * (size.x + 1), 1, 0}, scorer->Players[9]);
        // PutBall notes the toucher on the ball only. The team keeps its own record, and slot 9 is
        // the one expected to celebrate below.
        scorer->LastBallPlayer = scorer->Players[9];
        Step(1);
        ASSERT_EQ(match->GameState, GameStates::Goal);
        EXPECT_EQ(scorer->Score, 1);
        EXPECT_EQ(conceding->Score, 0);
        // The side that let the goal in restarts, so ownership and the attack flag pass to it at
        // once, before the celebration is over.
        EXPECT_EQ(match->OwnerTeam, conceding);
        EXPECT_TRUE(conceding->Attack);
        EXPECT_FALSE(scorer->Attack);
        EXPECT_EQ(Played("Goal1"), 1);
        // One whistle was for the kick-off, the second is for the goal.
        EXPECT_EQ(Whistles(), 2);
        EXPECT_EQ(ball->Owner, nullptr);
        EXPECT_FALSE(JoystickShown());
        CameraControl* camera = CameraControl::MainCameraControl;
        EXPECT_EQ(camera->CameraState, CameraStates::ShowGoal);
        EXPECT_GT(camera->ShakeTimer, 0.9f);
        EXPECT_EQ(scorer->Players[9]->PlayerState, PlayerStates::Celebrate);
        EXPECT_TRUE(AllInState(*conceding, PlayerStates::Sad));

        // The camera stays on the goal for about a second and then turns to the scorer. About five
        // seconds after the goal the next kick-off is staged, with the conceding side's slot 2 on
        // the ball.
        StepFor(1.05f);
        EXPECT_EQ(camera->CameraState, CameraStates::FollowScorePlayer);
        StepFor(4.0f);
        ASSERT_EQ(match->GameState, GameStates::ReadyToStart);
        EXPECT_EQ(ball->Owner, conceding->Players[2]);
        EXPECT_EQ(camera->CameraState, CameraStates::FollowBall);
        TearDown();
    }
}

TEST_F(StadiumMatch, TouchLineOutGivesTheThrowInToTheOtherTeam) {
    Load();
    SkipIntro();
    StartSettledPlay();
    Player* toucher = match->Team1->Players[5];
    PutBall({10, 0.5f, size.z + 0.5f}, toucher);
    Step(1);
    ASSERT_EQ(match->GameState, GameStates::Out);
    EXPECT_EQ(match->OwnerTeam, match->Team2);
    // The throw is taken from the line itself: the ball was half a metre past it and half a metre
    // up, and both are taken off, while x stays at 10.
    EXPECT_EQ(match->OutThrowPosition, Vector3(10, 0, size.z));
    EXPECT_EQ(Played("Vesel1"), 2);
    EXPECT_EQ(Whistles(), 2);
    EXPECT_FALSE(JoystickShown());

    // The dead ball lasts about a second before it is put into the taker's hands.
    StepFor(1.05f);
    ASSERT_EQ(match->GameState, GameStates::OutThrow);
    Player* taker = match->Team2->Players[2];
    EXPECT_EQ(ball->Owner, taker);
    EXPECT_EQ(taker->PlayerState, PlayerStates::BallInHandOut);
    EXPECT_TRUE(ball->AttachEnable);
    EXPECT_TRUE(JoystickShown());
}

// A ball struck out of play, or in flight when the half-time whistle goes, is dead: until play
// restarts it stays near where play stopped, above the grass, however hard it was hit.
TEST_F(StadiumMatch, ABallOutOfPlayStaysNearWhereItLeft) {
    Load();  // for the pitch size
    // The velocities are in metres per second, chosen to send the ball far away or into the ground
    // if nothing held it. At 45 it would travel 45 m in a single second of dead time.
    const struct {
        const char* what;
        Vector3 at, velocity;
        GameStates out;
    } cases[] = {
        {"hard over the touch line", {10, 0.3f, size.z + 0.1f}, {5, 3, 45}, GameStates::Out},
        {"driven low over the goal line", {size.x + 0.1f, 0.3f, 12}, {110, -2, 10}, GameStates::BehindOut},
        {"skidding down into the corner", {-size.x - 0.1f, 0.3f, -size.z + 2}, {-40, -20, -30}, GameStates::Corner},
        {"struck long as the half-time whistle goes", {0, 1, 20}, {0, 6, 60}, GameStates::MatchHalf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The Load above has already built a match to learn the pitch size, so it is cleared
        // before each case builds its own.
        TearDown();
        SetUp();
        Load();
        SkipIntro();
        StartSettledPlay();
        // Team 1 attacks +x: its touch makes a goal kick there and a corner at -x.
        PutBall(c.at, match->Team1->Players[4]);
        ball->Body()->SetVelocity(c.velocity);
        // A millisecond above half: the next frame takes off about 17 ms and so crosses half-time
        // while the ball is in flight.
        if (c.out == GameStates::MatchHalf) match->MatchTime = match->MatchLimitTime * 0.5f + 0.001f;
        Step(1);
        ASSERT_EQ(match->GameState, c.out);
        // Read after the frame that stopped play, since that frame sets it.
        const Vector3 exit = match->BallExitPosition;
        float farthest = 0, lowest = 10;
        // The frame is stepped before the state is tested, so the restart, which moves the ball to
        // its taker, is never measured.
        for (Step(1); match->GameState == c.out; Step(1)) {
            const Vector3 p = ball->transform()->position();
            // Height is left out: the ball may still rise or drop where it went out, and the next
            // line watches how low it gets.
            farthest = std::max(farthest, Vector3(p.x - exit.x, 0, p.z - exit.z).magnitude());
            lowest = std::min(lowest, p.y);
        }
        // The fastest case covers about 110.5 m/s over the ground, or 1.84 m in one frame, which
        // fits into the 2 m allowed.
        EXPECT_LE(farthest, GameControl::OutDrift + 2.0f);  // at most one frame's flight past the hold
        EXPECT_GE(lowest, 0.2f);                             // the ball's radius is 0.22
    }
}

TEST_F(StadiumMatch, NothingIsOutInTheFirstHalfSecondOfPlay) {
    Load();
    SkipIntro();
    // StartPlay, not StartSettledPlay: the state has to begin now for its first half second to
    // count.
    StartPlay();
    PutBall({size.x + 0.5f, 0.5f, size.z + 0.5f}, match->Team1->Players[5]);  // beyond both lines
    StepFor(0.4f);
    EXPECT_EQ(match->GameState, GameStates::Play);
    // Back to the same spot and at rest. No toucher is named, so the last touch remains Team1's.
    // The 0.2 s that follow bring play to 0.6 s, past the grace.
    PutBall({size.x + 0.5f, 0.5f, size.z + 0.5f});
    StepFor(0.2f);
    EXPECT_EQ(match->GameState, GameStates::Out);  // the touch line is tested before the goal line
}

TEST_F(StadiumMatch, GoalLineOutIsAGoalKickOffTheAttackersAndACornerOffTheDefenders) {
    // The restart follows from two facts, the end where the ball went out and the team that
    // touched it last. A team that puts it over the line it attacks gives away a goal kick; over
    // the line it defends, a corner.
    struct Case {
        float end;          // +1: the end Team1 attacks in the first half
        bool team1Touched;  // last touch
        GameStates out, restart;
        bool team1Restarts;
        int taker;  // slot
    };
    // All four pairings of end and last touch. Slot 0 takes the goal kicks and slot 2 the corners.
    const Case cases[] = {
        {+1, true, GameStates::BehindOut, GameStates::GoalKick, false, 0},
        {+1, false, GameStates::Corner, GameStates::CornerKick, true, 2},
        {-1, false, GameStates::BehindOut, GameStates::GoalKick, true, 0},
        {-1, true, GameStates::Corner, GameStates::CornerKick, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << " team1 touched " << c.team1Touched);
        SetUp();
        Load();
        SkipIntro();
        StartSettledPlay();
        TeamControl* toucher = c.team1Touched ? match->Team1 : match->Team2;
        // Twelve metres off the centre, so the ball passes beside the goal and not into its box.
        // The sign of z follows the end, which decides the side of the corner.
        PutBall({c.end * (size.x + 0.5f), 0.5f, c.end * 12}, toucher->Players[6]);
        Step(1);
        ASSERT_EQ(match->GameState, c.out);
        TeamControl* taking = c.team1Restarts ? match->Team1 : match->Team2;
        EXPECT_EQ(match->OwnerTeam, taking);
        // A goal kick is placed 5 m in from the goal line on the middle axis. A corner is 1 m in,
        // on the touch line of the side where the ball went out. For a FieldSize.x of 50 at the +x
        // end that is x = 45 or x = 49.
        const Vector3 expected = c.out == GameStates::BehindOut
                                     ? Vector3(c.end * (size.x - 5), 0, 0)
                                     : Vector3(c.end * (size.x - 1), 0, c.end * size.z);
        EXPECT_EQ(match->CornerKickPosition, expected);
        EXPECT_EQ(Played("Vesel1"), 2);

        StepFor(1.05f);
        ASSERT_EQ(match->GameState, c.restart);
        EXPECT_EQ(ball->Owner, taking->Players[size_t(c.taker)]);
        // With the restart staged, neither goal box may still hold the ball, or the next moment of
        // play could count as a goal.
        EXPECT_FALSE(match->Goal1->BallInGoal || match->Goal2->BallInGoal);
        TearDown();
    }
}

TEST_F(StadiumMatch, HalfTimeComesOnceAtHalfTheLengthAndSwapsTheEnds) {
    Load();
    SkipIntro();
    StartSettledPlay();
    const float half = match->MatchLimitTime * 0.5f;
    // The next frame carries the clock below half, yet it must then read exactly half: what the
    // frame took too much is given back.
    match->MatchTime = half + 0.001f;
    Step(1);
    ASSERT_EQ(match->GameState, GameStates::MatchHalf);
    EXPECT_EQ(match->MatchTime, half);
    EXPECT_TRUE(match->SecondHalf);
    EXPECT_EQ(Played("Vesel1"), 2);
    EXPECT_EQ(Whistles(), 2);
    EXPECT_TRUE(AllInState(*match->Team1, PlayerStates::Sad));
    EXPECT_TRUE(AllInState(*match->Team2, PlayerStates::Sad));

    // The ends change during the break of about two seconds. Goal1 and Goal2 are roles that move
    // to the other trigger, while the court's triggers stay where they are.
    StepFor(2.05f);
    ASSERT_EQ(match->GameState, GameStates::ReadyToStart);
    EXPECT_EQ(match->Goal1, court->GoalTrigger2);
    EXPECT_EQ(match->Goal2, court->GoalTrigger1);
    EXPECT_EQ(match->Team1->AttackDirection.x, -1);
    EXPECT_EQ(match->OwnerTeam, match->Team2);  // Team1 took the first kick-off
    EXPECT_EQ(ball->Owner, match->Team2->Players[2]);
    EXPECT_EQ(match->MatchTime, half);  // restarts do not use match time

    StartSettledPlay();
    // The clock is now below half and stays there. Play going on shows that SecondHalf keeps
    // half-time from being called again.
    StepFor(1);
    EXPECT_EQ(match->GameState, GameStates::Play);
    EXPECT_LT(match->MatchTime, half);

    // After the change of ends Team1 defends the +x goal.
    PutBall({size.x + 1, 1, 0}, match->Team2->Players[9]);
    match->Team2->LastBallPlayer = match->Team2->Players[9];
    // The same spot gave Team1 a goal in the first half; now it must count for Team2.
    Step(1);
    ASSERT_EQ(match->GameState, GameStates::Goal);
    EXPECT_EQ(match->Team2->Score, 1);
}

// A draw leaves both teams sad. With a winner, its last player on the ball celebrates and the
// whole losing side is sad.
TEST_F(StadiumMatch, FinalWhistleShowsTheEndScreenAndTheMoodOfEachTeam) {
    struct Case {
        int score1, score2;
        bool team1Celebrates, team2Celebrates;
    };
    for (Case c : {Case{0, 0, false, false}, Case{2, 0, true, false}, Case{1, 3, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.score1 << "-" << c.score2);
        SetUp();
        Load();
        SkipIntro();
        StartSettledPlay();
        // Without this the clock running down would first be taken for half-time.
        match->SecondHalf = true;
        match->Team1->Score = c.score1;
        match->Team2->Score = c.score2;
        // Less than one frame of 1/60 s is left, so a single step ends the match and the clock
        // must stop at 0, not below it.
        match->MatchTime = 0.01f;
        Step(1);
        ASSERT_EQ(match->GameState, GameStates::End);
        EXPECT_EQ(match->MatchTime, 0);
        EXPECT_EQ(Played("EndGame"), 1);
        EXPECT_TRUE(match->m_MatchEndMenuUI->activeSelf());
        EXPECT_FALSE(match->m_MatchUI->activeSelf());
        EXPECT_FALSE(JoystickShown());
        EXPECT_EQ(ball->Owner, nullptr);
        // Compared with the expected flag, so the line also checks that the last player on the
        // ball does not celebrate a draw or a defeat.
        EXPECT_EQ(match->Team1->LastBallPlayer->PlayerState == PlayerStates::Celebrate, c.team1Celebrates);
        EXPECT_EQ(match->Team2->LastBallPlayer->PlayerState == PlayerStates::Celebrate, c.team2Celebrates);
        if (!c.team1Celebrates) EXPECT_TRUE(AllInState(*match->Team1, PlayerStates::Sad));
        if (!c.team2Celebrates) EXPECT_TRUE(AllInState(*match->Team2, PlayerStates::Sad));
        // End is final: no restart may follow it as one follows a goal.
        StepFor(3);
        EXPECT_EQ(match->GameState, GameStates::End);
        TearDown();
    }
}

// Plays in Stadium_7, whose cup level makes a draw or a human defeat at full time something other
// than a plain end. Team1 is the human's side.
class KnockoutMatch : public StadiumMatch {
protected:
    // Call this after Begin, which marks the second half. The given score replaces whatever was
    // played, and the 0.01 s left run out within the one frame stepped.
    void RunOutOfTime(int score1, int score2) {
        match->Team1->Score = score1;
        match->Team2->Score = score2;
        match->MatchTime = 0.01f;
        Step(1);
    }
    void Begin() {
        Load("Stadium_7");
        // A failed ASSERT leaves only this helper, not the test that called it; the checks after
        // Begin would still run.
        ASSERT_GE(match->CupLevel, GameControl::KnockoutCupLevel);
        SkipIntro();
        StartSettledPlay();
        match->SecondHalf = true;
    }
};

TEST_F(KnockoutMatch, LevelScorePlaysOnTwentySecondsAtATime) {
    Begin();
    RunOutOfTime(1, 1);
    EXPECT_EQ(match->GameState, GameStates::Play);
    // Exactly the full extension, so nothing of the frame that ran out is taken from it.
    EXPECT_EQ(match->MatchTime, GameControl::LevelExtension);
    EXPECT_EQ(Played("EndGame"), 0);
    StepFor(0.5f);
    EXPECT_EQ(match->GameState, GameStates::Play);
    EXPECT_NEAR(match->MatchTime, GameControl::LevelExtension - 0.5f, 0.02f);
    // Level again, and a full extension is given again; it is not a single chance. The first
    // whistle that finds a leader ends the match.
    RunOutOfTime(1, 1);
    EXPECT_EQ(match->MatchTime, GameControl::LevelExtension);
    RunOutOfTime(2, 1);
    EXPECT_EQ(match->GameState, GameStates::End);
}

TEST_F(KnockoutMatch, TrailingHumanIsOfferedExtraTimeAndMayTakeIt) {
    Begin();
    RunOutOfTime(0, 1);
    // The state stays Play while the offer is shown; Pause and the zero time scale are what hold
    // the match.
    EXPECT_EQ(match->GameState, GameStates::Play);
    EXPECT_TRUE(match->Pause);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(match->m_ExteraTimeMenuUI->activeSelf());
    EXPECT_FALSE(match->m_MatchUI->activeSelf());
    // Thirty frames pass with the time scale at 0. The clock must stay at 0 and the match must
    // neither end nor go on until the human answers.
    Step(30);
    EXPECT_FALSE(JoystickShown());
    EXPECT_EQ(match->MatchTime, 0);

    // The answer takes effect within the call, before another frame runs, so the clock still shows
    // the whole extra time.
    match->m_ExteraTimeMenuUI->GetComponent<UI::ExteraTimeMenuUI>()->Yes();
    EXPECT_FALSE(match->Pause);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(match->MatchTime, GameControl::ExtraTimeLength);
    EXPECT_FALSE(match->m_ExteraTimeMenuUI->activeSelf());
    EXPECT_TRUE(match->m_MatchUI->activeSelf());
    Step(1);
    EXPECT_EQ(match->GameState, GameStates::Play);
    EXPECT_TRUE(JoystickShown());

    // Still behind when the extra time is over, the human gets the offer a second time. Refusing
    // it ends the match at once, and the final sound has been played just once, not at the offers.
    RunOutOfTime(0, 1);
    ASSERT_TRUE(match->Pause);
    match->m_ExteraTimeMenuUI->GetComponent<UI::ExteraTimeMenuUI>()->No();
    EXPECT_FALSE(match->Pause);
    EXPECT_EQ(match->GameState, GameStates::End);
    EXPECT_EQ(Played("EndGame"), 1);
}

TEST_F(KnockoutMatch, LeadingHumanWinsAtTheWhistle) {
    Begin();
    RunOutOfTime(3, 2);
    EXPECT_EQ(match->GameState, GameStates::End);
    EXPECT_FALSE(match->Pause);
}

// The --final-score hook sets the score at the first whistle only; the knockout rules still decide.
TEST_F(KnockoutMatch, TheTestScoreHookLeavesTheKnockoutRulesInCharge) {
    struct Case {
        std::array<int, 2> score;
        bool offered;
        GameStates state;
    };
    // The offer freezes the match, so it comes last.
    for (const Case c : {Case{{2, 0}, false, GameStates::End}, Case{{1, 1}, false, GameStates::Play},
                         Case{{0, 1}, true, GameStates::Play}}) {
        SCOPED_TRACE(std::to_string(c.score[0]) + ":" + std::to_string(c.score[1]));
        // Set before the match begins. RunOutOfTime then asks for 5:5, a score that none of the
        // cases has, so the results below can only come from the hook.
        GameControl::TestFinalScore = c.score;
        Begin();
        RunOutOfTime(5, 5);
        EXPECT_EQ(match->Team1->Score, c.score[0]);
        EXPECT_EQ(match->Team2->Score, c.score[1]);
        EXPECT_EQ(match->m_ExteraTimeMenuUI->activeSelf(), c.offered);
        EXPECT_EQ(match->GameState, c.state);
        // Only the 1:1 case plays on. Its second whistle must keep 2:1; if the hook acted again,
        // the score would go back to 1:1 and the match would not end.
        if (c.score[0] == c.score[1]) {
            RunOutOfTime(2, 1);  // a goal played on after the whistle counts
            EXPECT_EQ(match->GameState, GameStates::End);
            EXPECT_EQ(match->Team1->Score, 2);
        }
    }
    // The hook is static and outlives this match, so a score left in it would reach the matches of
    // later tests.
    GameControl::TestFinalScore.reset();
}

TEST_F(StadiumMatch, PauseFreezesTheMatchAndHidesTheJoystick) {
    Load();
    SkipIntro();
    StartSettledPlay();
    Step(1);
    match->PauseGame();
    EXPECT_TRUE(match->m_PauseMenuUI->activeSelf());
    EXPECT_FALSE(match->m_MatchUI->activeSelf());
    const float clock = match->MatchTime;
    // Put well over the touch line during the pause. The thirty frames must not notice it, and the
    // first frame after resuming must call it out.
    PutBall({0, 0.5f, size.z + 3}, match->Team1->Players[5]);
    Step(30);
    EXPECT_EQ(match->GameState, GameStates::Play);
    EXPECT_EQ(match->MatchTime, clock);
    EXPECT_FALSE(JoystickShown());

    match->ResumeGame();
    Step(1);
    EXPECT_EQ(match->GameState, GameStates::Out);
}

TEST_F(StadiumMatch, SlowMotionKeepsTheLongerRequestAndEndsInRealTime) {
    Load();
    SkipIntro();
    StartSettledPlay();
    match->StartSlowMo(0.5f);
    match->StartSlowMo(0.2f);
    // The longer request wins: not the later 0.2, and not the sum of 0.7.
    EXPECT_EQ(match->SlowMoTime, 0.5f);
    EXPECT_EQ(engine::Time::timeScale, GameControl::SlowMoScale);
    const float clock = match->MatchTime;
    Step(28);  // 0.467 real seconds
    EXPECT_TRUE(match->SlowMoActive);
    // The match clock runs on scaled time although the slow motion is counted in real time.
    EXPECT_NEAR(clock - match->MatchTime, 28 * Frame * GameControl::SlowMoScale, 1e-4);
    // Now 31 frames, or 0.517 s, have passed, just over the half second asked for.
    Step(3);
    EXPECT_FALSE(match->SlowMoActive);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(StadiumMatch, AShotAtThePostBouncesBackAndStartsSlowMotion) {
    Load();
    SkipIntro();
    StartSettledPlay();
    // The post is looked up by name under the trigger's parent, so the shot follows the goal
    // wherever a stadium places it.
    const engine::Transform* frame = court->GoalTrigger2->transform()->parent();
    Vector3 post = frame->Find("PostRight")->position();
    post.y = 1.5f;
    // Twelve metres in front of the post at 60 m/s is one metre a frame, so the hit comes after
    // about 12 frames, well inside the 30 allowed below.
    PutBall(post + Vector3(-12, 0, 0), match->Team1->Players[9]);
    // Without gravity the ball keeps its height of 1.5 and meets the post squarely.
    ball->Body()->SetUseGravity(false);
    ball->Body()->SetVelocity({60, 0, 0});
    bool slowed = false;
    // Stops in the first frame that shows slow motion, so the speed and place below are those just
    // after the bounce.
    for (int i = 0; i < 30 && !slowed; ++i) {
        Step(1);
        slowed = match->SlowMoActive;
    }
    EXPECT_TRUE(slowed);
    EXPECT_EQ(engine::Time::timeScale, GameControl::SlowMoScale);
    EXPECT_LT(ball->Body()->velocity().x, 0);  // rebounded, not through
    EXPECT_LT(ball->transform()->position().x, size.x);
    EXPECT_NE(engine::GameObject::Find("BallPoleParticle"), nullptr);
    EXPECT_EQ(match->GameState, GameStates::Play);

    // The hit came inside a physics step, after this frame's clock was scaled at 1: the slow
    // motion still lasts half a second of real time.
    int frames = 0;
    // The limit of 120 frames, two seconds, ends the loop if the slow motion never does, and the
    // check below then fails.
    while (match->SlowMoActive && frames < 120) {
        Step(1);
        ++frames;
    }
    // One and a half frames, 0.025 s, are allowed because the hit and the end of the slow motion
    // can each fall inside a frame.
    EXPECT_NEAR(frames * Frame, Ball::PoleSlowMo, 1.5f * Frame);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace StadiumTest
