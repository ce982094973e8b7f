// Footballer possession rules and state machine, stepped frame by frame on a small pitch.
#include "FootballFixture.h"
#include "platform/gui/GUI.h"
#include "platform/render/Screen.h"

namespace FootballTest {
namespace {

class PlayerPossession : public Pitch {
protected:
    // `holder` has the ball and `tackler` asks for a tackle every frame from the next one on.
    void TackleFrom(Player* tackler, Player* holder) {
        home->ControlType = ControlTypes::AI;
        Begin();
        PassCatchDelay();
        GiveBall(holder);
        // The script outlives this call, so the lambda copies the pointer; a reference to the
        // parameter would dangle by the next frame.
        script->EachFrame = [tackler] { tackler->SetCommand(PlayerCommandes::Tackle); };
        Step(1);
    }
};

TEST_F(PlayerPossession, TakesLooseBallHoldsItAndIsNotRetakenForTwoSeconds) {
    Add(away, {-40, 0, 0}, PlayerRoles::GoalKeeper);
    Player* p = Add(away, {0, 0, 0});
    Add(home, {40, 0, 0}, PlayerRoles::GoalKeeper);
    Add(home, {0, 0, 30});
    Add(home, {0, 0, 15});
    home->ControlType = ControlTypes::AI;
    Begin();
    PassCatchDelay();
    PlaceBallAtFeet(p);
    Step(1);
    ASSERT_TRUE(p->OwnBall);
    EXPECT_EQ(ball->Owner, p);
    EXPECT_EQ(ball->LastPlayer, p);
    EXPECT_TRUE(ball->Body()->isKinematic());
    EXPECT_TRUE(away->Attack);
    EXPECT_FALSE(home->Attack);
    // Slots count per team with the keeper at 0, so p is slot 1 of his side. On the other side
    // slot 2 stands 15 from the ball and slot 1 stands 30 away.
    EXPECT_EQ(away->InControlPlayer, 1);
    EXPECT_EQ(home->InControlPlayer, 2) << "the other side's outfielder nearest the ball";
    for (Player* any : game->AllPlayers) EXPECT_EQ(any->AIControl->Job, Jobs::WaitForPass);

    Step(30);
    EXPECT_TRUE(p->OwnBall) << "held while it stays at his feet";
    // The time is renewed on every frame he holds the ball, so it ends up as the moment of losing
    // it, from which the two seconds are counted.
    EXPECT_FLOAT_EQ(p->LoseBallTime, engine::Time::time);

    // The ball got loose from his foot: 4 away it is let go.
    ball->AttachEnable = false;
    PlaceBall(p->transform()->position() + Vector3(0, BallRadius, 3.9f));
    Step(1);
    EXPECT_TRUE(p->OwnBall) << "3.9 away is still his";
    PlaceBall(p->transform()->position() + Vector3(0, BallRadius, 4.0f));
    Step(1);
    EXPECT_FALSE(p->OwnBall);
    EXPECT_EQ(ball->Owner, nullptr);
    // Copied now, because the field moves on again once he retakes the ball.
    const float lostAt = p->LoseBallTime;

    PlaceBallAtFeet(p);
    // Every frame up to 1.95 s is checked, not just the last. The ball is put back after each
    // check so that it lies within reach when the next frame starts.
    while (engine::Time::time < lostAt + 1.95f) {
        Step(1);
        ASSERT_FALSE(p->OwnBall) << "retaken " << engine::Time::time - lostAt << " s after losing it";
        PlaceBallAtFeet(p);
    }
    // 1.95 + 0.1 passes the two-second mark, and the ball is still at his feet from the last turn
    // of the loop.
    StepFor(0.1f);
    EXPECT_TRUE(p->OwnBall);
}

TEST_F(PlayerPossession, LooseBallNeedsReachSpeedAndATakingState) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    PassCatchDelay();
    struct Case {
        const char* what;
        Vector3 offset;  // from his feet
        bool taken;
    };
    // The limits are separate. The second ball is only about 1.6 away in a straight line, so
    // height alone rules it out; the third is low enough but beyond a reach of 2.
    const Case cases[] = {
        {"0.5 high, 1.9 away", {0, 0.5f, 1.9f}, true},
        {"1.5 high", {0, 1.5f, 0.5f}, false},
        {"2.1 away", {0, BallRadius, 2.1f}, false},
    };
    for (const Case& c : cases) {
        // The ball lies far off before each case, so a true answer afterwards comes from the new
        // offset and not from the case before.
        EXPECT_EQ(p->BallToPlayerPosition(), false);
        ball->transform()->SetPosition(p->transform()->position() + c.offset);
        EXPECT_EQ(p->BallToPlayerPosition(), c.taken) << c.what;
        ball->transform()->SetPosition({0, BallRadius, 20});
    }

    // A ball faster than 60 goes by; a slower one along the same line is taken.
    ball->Body()->SetUseGravity(false);
    // The fast ball goes first: he does not take it, so he is still free to take the slow one.
    for (float speed : {61.0f, 59.0f}) {
        PlaceBall(p->BallBone->position() - Vector3(3, 0, 0), {speed, 0, 0});
        Step(8);
        EXPECT_EQ(p->OwnBall, speed < 60) << "ball at " << speed;
    }
}

TEST_F(PlayerPossession, PassingOrTackledFootballerCannotTakeTheBall) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    PassCatchDelay();
    for (PlayerStates busy : {PlayerStates::Pass, PlayerStates::Tackle, PlayerStates::Tackled}) {
        p->StartState(busy);
        // Entering a state can schedule its end and the kick. Dropping those calls keeps him in
        // the busy state through the frame under test.
        p->CancelInvoke();
        PlaceBallAtFeet(p);
        Step(1);
        EXPECT_FALSE(p->OwnBall) << int(busy);
    }
}

TEST_F(PlayerPossession, TackleWinsTheBallFromAnOutfieldOpponentOnly) {
    Player* tackler = Add(home, {0, 0, 0}, PlayerRoles::Defender);
    Player* carrier = Add(away, {0, 0, 1.3f}, PlayerRoles::Attacker, Vector3::back());
    TackleFrom(tackler, carrier);
    EXPECT_FALSE(carrier->OwnBall);
    EXPECT_EQ(ball->Owner, nullptr);
    EXPECT_EQ(ball->LastPlayer, tackler);
    EXPECT_EQ(carrier->PlayerState, PlayerStates::Tackled);
    EXPECT_EQ(tackler->PlayerState, PlayerStates::Tackle);
    // The cool-down outlasts the lunge, so this flag and the Tackle state end at different times.
    EXPECT_FALSE(tackler->CanTackle);
    EXPECT_EQ(Anim(tackler).TriggerHistory().back(), "Tackle");
    // The tackle sends the ball off at 4 along the ground and 2 upward. The tolerance leaves room
    // for what physics does in the same frame.
    const Vector3 kick = ball->Body()->velocity();
    EXPECT_NEAR(kick.y, 2, 0.3f);
    EXPECT_NEAR(Vector3(kick.x, 0, kick.z).magnitude(), 4, 0.3f);

    // The lunge ends after 0.4 s; the cool-down of 1 s stops another tackle before then.
    PlaceBall(FarAway);
    // The script still asks for a tackle every frame, so only the timers hold him back. Counted
    // from the tackle, the checks fall at 0.45 s (lunge over), 0.85 s (still cooling down) and
    // 1.05 s (a new tackle starts unprompted).
    StepFor(0.45f);
    EXPECT_EQ(tackler->PlayerState, PlayerStates::Idle);
    EXPECT_EQ(Anim(tackler).TriggerHistory().back(), "EndState");
    StepFor(0.4f);
    EXPECT_EQ(tackler->PlayerState, PlayerStates::Idle) << "still cooling down";
    StepFor(0.2f);
    EXPECT_EQ(tackler->PlayerState, PlayerStates::Tackle);
}

TEST_F(PlayerPossession, TackleOnTheKeeperDoesNothingAndAFarTackleWaitsForTheBall) {
    Player* tackler = Add(home, {0, 0, 0}, PlayerRoles::Attacker);
    Player* keeper = Add(away, {0, 0, 2.3f}, PlayerRoles::GoalKeeper, Vector3::back());
    TackleFrom(tackler, keeper);
    // The tackler enters his state and plays the lunge all the same; only the effect on the ball
    // is withheld from a keeper.
    EXPECT_TRUE(keeper->OwnBall);
    EXPECT_EQ(tackler->PlayerState, PlayerStates::Tackle);
    EXPECT_NE(tackler->AIControl->Job, Jobs::WaitForBall) << "the ball is within 1 of his ball bone";

    // Far from the ball, every tackle frame sends the tackler's brain to wait for it.
    keeper->transform()->SetPosition({0, 0, 30});
    // Clearing the job first means that WaitForBall can only come from the frame stepped next.
    tackler->AIControl->StartJob(Jobs::None, 0);
    Step(1);
    EXPECT_EQ(tackler->AIControl->Job, Jobs::WaitForBall);
    EXPECT_FLOAT_EQ(tackler->AIControl->JobDelay, 1);
}

TEST_F(PlayerPossession, KeeperHoldsInHisAreaAndCarriesOnBeyondTen) {
    Player* keeper = Add(away, {45, 0, 0}, PlayerRoles::GoalKeeper, Vector3::left());
    Begin();
    PassCatchDelay();
    PlaceBallAtFeet(keeper);
    Step(1);
    ASSERT_TRUE(keeper->OwnBall);
    EXPECT_EQ(keeper->PlayerState, PlayerStates::BallInHand) << "caught 5 from his goal centre";
    Step(1);
    EXPECT_TRUE(ball->Body()->isKinematic());

    // Walked out of his area he drops to Idle; past 10 from goal he carries it at his feet.
    keeper->transform()->SetPosition({43.5f, 0, 0});
    Step(1);
    EXPECT_EQ(keeper->PlayerState, PlayerStates::Idle);
    EXPECT_FALSE(ball->AttachByPhysics);
    // Put back in BallInHand because the check above left him Idle; the second distance has to be
    // met from the same state. At x = 39 he is 11 from goal.
    keeper->StartState(PlayerStates::BallInHand);
    keeper->transform()->SetPosition({39, 0, 0});
    Step(1);
    EXPECT_EQ(keeper->PlayerState, PlayerStates::Idle);
    EXPECT_TRUE(ball->AttachByPhysics);
    EXPECT_TRUE(keeper->OwnBall);
}

TEST_F(PlayerPossession, KeeperWhoseBallGotAwayDoesNotGrabItBack) {
    Player* keeper = Add(away, {45, 0, 0}, PlayerRoles::GoalKeeper, Vector3::left());
    Begin();
    PassCatchDelay();
    PlaceBallAtFeet(keeper);
    Step(2);
    ASSERT_EQ(keeper->PlayerState, PlayerStates::BallInHand);
    ball->AttachEnable = false;
    // 15 along x from the keeper, well past the distance of 4 at which a held ball is let go.
    PlaceBall({30, 5, 0});
    Step(1);
    EXPECT_FALSE(keeper->OwnBall);
    EXPECT_FALSE(ball->Body()->isKinematic()) << "a released ball must fly on, not hang at his hands";
    // He must not pull the ball back to his hands in the frame that releases it, or it would be
    // within reach again.
    EXPECT_GT(Vector3::Distance(ball->transform()->position(), keeper->transform()->position()), 4);
}

class PlayerKickStates : public Pitch {};

TEST_F(PlayerKickStates, KickRequestsByState) {
    struct Case {
        const char* what;
        PlayerStates from;
        PlayerCommandes command;
        PlayerStates to;  // from itself: nothing started
    };
    const Case cases[] = {
        {"shot in Run", PlayerStates::Run, PlayerCommandes::Shoot, PlayerStates::Shoot},
        {"shot in Idle", PlayerStates::Idle, PlayerCommandes::Shoot, PlayerStates::Shoot},
        {"shot while sprinting is lost", PlayerStates::Sprint, PlayerCommandes::Shoot, PlayerStates::Sprint},
        {"pass while sprinting is lost", PlayerStates::Sprint, PlayerCommandes::Pass, PlayerStates::Sprint},
        {"cross in Run", PlayerStates::Run, PlayerCommandes::Cross, PlayerStates::Cross},
        {"pass from the keeper's hands", PlayerStates::BallInHand, PlayerCommandes::Pass, PlayerStates::Pass},
        {"shot from the keeper's hands is lost", PlayerStates::BallInHand, PlayerCommandes::Shoot,
         PlayerStates::BallInHand},
        {"pass by the throw-in taker", PlayerStates::BallInHandOut, PlayerCommandes::Pass, PlayerStates::Throw},
        {"cross by the throw-in taker", PlayerStates::BallInHandOut, PlayerCommandes::Cross, PlayerStates::Throw},
    };
    // One keeper serves every row: the BallInHand cases need his role, and the others do not
    // depend on it.
    Player* p = Add(away, {44, 0, 0}, PlayerRoles::GoalKeeper, Vector3::left());
    Begin();
    for (const Case& c : cases) {
        // 4 from his goal centre, inside the area where BallInHand lasts; further out he would
        // drop to Idle before the request is judged. It is set again for each case because the
        // moving ones carry him off.
        p->transform()->SetPosition({46, 0, 0});
        GiveBall(p);
        p->StartState(c.from);
        // A full tank, since an empty one would turn the sprinting cases into Run.
        p->SprintPower = 1;
        PlayerCommandes command = c.command;
        // The lambda holds references to this turn's locals, so it must be cleared before the turn
        // ends, as it is after the check.
        script->EachFrame = [&] {
            p->SetCommand(command);
            // Movement has to be asked for every frame; without it Run and Sprint would fall back
            // to Idle and the case would test the wrong state.
            p->SetCommand(PlayerCommandes::Move, c.from == PlayerStates::Run || c.from == PlayerStates::Sprint);
            p->SetCommand(PlayerCommandes::Sprint, c.from == PlayerStates::Sprint);
            p->MoveDirection = Vector3::left();
        };
        Step(1);
        EXPECT_EQ(p->PlayerState, c.to) << c.what;
        script->EachFrame = nullptr;
        // A kick that started has only been scheduled. Left pending, it would go off during a
        // later case and take the ball away.
        p->CancelInvoke();
        p->StartState(PlayerStates::Idle);
    }
}

TEST_F(PlayerKickStates, BallLeavesTheFootAfterTheStateDelay) {
    Player* kicker = Add(away, {0, 0, 0});
    Begin();
    GiveBall(kicker);
    kicker->StartState(PlayerStates::Shoot);
    // Set after StartState, because entering a state can write the type itself, as Throw does
    // below.
    kicker->ShotType = ShotTypes::Shot;
    EXPECT_EQ(Anim(kicker).TriggerHistory().back(), "Shoot");
    // The two waits bracket the kick: at 0.15 s the ball is still his, and by 0.25 s it has gone
    // and the state is over.
    StepFor(0.15f);
    EXPECT_TRUE(kicker->OwnBall);
    StepFor(0.1f);
    EXPECT_FALSE(kicker->OwnBall);
    EXPECT_EQ(kicker->PlayerState, PlayerStates::Idle);
    EXPECT_EQ(kicker->ShotType, ShotTypes::None);
    engine::Time::timeScale = 1;  // the shot's slow motion; no match controller ends it here

    // A throw leaves 0.3 s after the state starts, as a lob unless someone rewrites the type.
    GiveBall(kicker);
    kicker->StartState(PlayerStates::BallInHandOut);
    EXPECT_EQ(Anim(kicker).TriggerHistory().back(), "Out");
    kicker->StartState(PlayerStates::Throw);
    EXPECT_EQ(kicker->ShotType, ShotTypes::Cross);
    // The pending throw survives the change of state: at 0.25 s he is already Idle and still owns
    // the ball, and by 0.35 s it has left him.
    StepFor(0.25f);
    EXPECT_TRUE(kicker->OwnBall);
    EXPECT_EQ(kicker->PlayerState, PlayerStates::Idle) << "the state ends at 0.2 s, before the throw";
    StepFor(0.1f);
    EXPECT_FALSE(kicker->OwnBall);
    EXPECT_EQ(sounds->PlayCount("BallBounce1"), 1);
}

TEST_F(PlayerKickStates, DelayedShotLastsOneSecond) {
    Begin();
    PassCatchDelay();
    for (float requestedBefore : {0.9f, 1.1f}) {
        // A new footballer for each delay, at x = 18 and then x = 22. Standing 4 apart, the first
        // is out of reach of the ball laid at the second's feet.
        Player* p = Add(away, {requestedBefore * 20, 0, 0});
        Step(1);
        p->Command_DelayedShot = true;
        // The request carries its own time stamp, and its age is judged when the ball arrives, not
        // when the shot was asked for.
        p->Command_DelayedShotTime = engine::Time::time;
        p->ShotType = ShotTypes::Shot;
        // Two frames are held back for taking the ball, so the request is about 0.9 or 1.1 s old
        // at the check.
        StepFor(requestedBefore - 2 * Frame);
        PlaceBallAtFeet(p);
        Step(2);
        ASSERT_EQ(ball->Owner, p);
        EXPECT_EQ(p->PlayerState == PlayerStates::Shoot, requestedBefore < 1) << "requested " << requestedBefore
                                                                             << " s before";
        // Order matters between turns: the scheduled kick is dropped first, then the ball is freed
        // and moved away, so the next footballer finds it loose.
        p->CancelInvoke();
        game->ReleaseBall();
        PlaceBall(FarAway);
    }
}

class PlayerStateMachine : public Pitch {};

TEST_F(PlayerStateMachine, EntryActionsDriveTheAnimator) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    engine::Animator& anim = Anim(p);
    p->StartState(PlayerStates::Run);
    EXPECT_TRUE(anim.GetBool("Running"));
    EXPECT_FALSE(anim.GetBool("Sprinting"));
    p->StartState(PlayerStates::Sprint);
    EXPECT_TRUE(anim.GetBool("Sprinting"));
    p->StartState(PlayerStates::Idle);
    EXPECT_FALSE(anim.GetBool("Running"));
    EXPECT_TRUE(anim.GetBool("Sprinting")) << "Idle leaves Sprinting as it was";

    // Pass, Cross and Throw share one trigger, so the animator cannot tell these states apart by
    // trigger.
    const std::pair<PlayerStates, const char*> triggers[] = {
        {PlayerStates::Tackle, "Tackle"},       {PlayerStates::Tackled, "Tackled"},
        {PlayerStates::Pass, "Pass"},           {PlayerStates::Cross, "Pass"},
        {PlayerStates::Shoot, "Shoot"},         {PlayerStates::Throw, "Pass"},
        {PlayerStates::BallInHand, "BallInHand"}, {PlayerStates::BallInHandOut, "Out"},
        {PlayerStates::GKDiveLeft, "DiveLeft"}, {PlayerStates::GKDiveRight, "DiveRight"},
        {PlayerStates::Celebrate, "Happy"},     {PlayerStates::Sad, "Sad"},
        {PlayerStates::Warm1, "Warmup"},
    };
    for (auto [state, trigger] : triggers) {
        p->StartState(state);
        EXPECT_EQ(anim.TriggerHistory().back(), trigger) << int(state);
    }
    // Entering Warm1 also sets which warm-up is played. Any number from 0 to 3 is accepted, so
    // only the range is checked.
    EXPECT_GE(anim.GetInteger("WarmupNum"), 0);
    EXPECT_LE(anim.GetInteger("WarmupNum"), 3);
    // Counted before Header starts, since comparing the last trigger alone would miss a second
    // "Warmup".
    const size_t fired = anim.TriggerHistory().size();
    p->StartState(PlayerStates::Header);
    EXPECT_EQ(anim.TriggerHistory().size(), fired) << "declared states have no entry action";
    p->ResetAnimations();
    EXPECT_EQ(anim.TriggerHistory().back(), "Reset");

    // The seventeen StartState calls above bring the log to its Capacity, with the newest entry at
    // Count() - 1. ResetAnimations added none, so that entry is still Warm1 to Header.
    const StateTransitionLog& log = p->Transitions();
    EXPECT_EQ(log.Count(), StateTransitionLog::Capacity);
    EXPECT_EQ(log.At(log.Count() - 1).From, PlayerStates::Warm1);
    EXPECT_EQ(log.At(log.Count() - 1).To, PlayerStates::Header);
    EXPECT_NE(log.Describe().find("Warm1 -> Header"), std::string::npos);
}

TEST_F(PlayerStateMachine, TurningSnapsWithinFiveDegreesElseStepsTowardTheTargetsSide) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    const float step = 800 * engine::Time::deltaTime;  // the turn rate, degrees a second
    struct Case {
        float degrees;  // of the asked direction from the facing, anticlockwise seen from above
        float turned;
    };
    // Up to 5 degrees he lands exactly on the asked direction. Beyond that he turns a whole step
    // whatever the remaining angle, so 5.1 and 90 give the same turn. The first element names its
    // type so that the list's type can be deduced.
    for (const Case c : {Case{0, 0}, {3, 3}, {-4.9f, -4.9f}, {5.1f, step}, {-5.1f, -step}, {90, step}, {-170, -step}}) {
        // Each turn is measured from +z, so what the case before left behind has to be undone.
        p->transform()->localRotation = engine::Quaternion::identity();
        // The direction is 3 long on purpose: only its bearing may matter.
        p->RotateTowardDirection(engine::Quaternion::AngleAxis(c.degrees, Vector3::up()) * Vector3(0, 0, 3));
        const Vector3 facing = p->transform()->forward();
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), facing, Vector3::up()), c.turned, 0.01f) << c.degrees;
    }
}

TEST_F(PlayerStateMachine, FrozenFootballerKeepsStateAndPlace) {
    Player* p = Add(away, {3, 0, 3});
    Begin();
    p->StartState(PlayerStates::Run);
    // Set after Run has started, so the freeze has a state other than Idle to preserve.
    p->ControlType = ControlTypes::None;
    const Vector3 at = p->transform()->position();
    // These commands would carry a free footballer several metres in the second that follows.
    script->EachFrame = [&] {
        p->SetCommand(PlayerCommandes::Move);
        p->MoveDirection = Vector3::right();
    };
    StepFor(1);
    EXPECT_EQ(p->PlayerState, PlayerStates::Run);
    EXPECT_LT(Vector3::Distance(p->transform()->position(), at), 1e-4f);
}

TEST_F(PlayerStateMachine, RunSprintAndStamina) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    EXPECT_FLOAT_EQ(p->MaxRunSpeed, 5.8f);
    EXPECT_FLOAT_EQ(p->MaxSprintSpeed, 9.2f);
    // The script reads this variable by reference, so changing it below presses or releases the
    // button from the next frame on.
    bool sprint = true;
    script->EachFrame = [&] {
        p->SetCommand(PlayerCommandes::Move);
        p->SetCommand(PlayerCommandes::Sprint, sprint);
        p->MoveDirection = Vector3::forward();
    };
    // Sprint must be reached before z0 is read, or the start-up frames would shorten the measured
    // second.
    Step(2);
    ASSERT_EQ(p->PlayerState, PlayerStates::Sprint);
    const float z0 = p->transform()->position().z;
    StepFor(1);
    EXPECT_NEAR(p->transform()->position().z - z0, 9.2f, 0.3f);
    // One second of sprinting costs 0.4 of a full tank, so the loop below needs roughly one more
    // second to get down to 0.2.
    EXPECT_NEAR(p->SprintPower, 0.6f, 0.02f);

    // Below 0.2 the tank empties and he drops to Run; a new sprint needs 2 s of recovery.
    while (p->PlayerState == PlayerStates::Sprint) Step(1);
    EXPECT_EQ(p->PlayerState, PlayerStates::Run);
    EXPECT_FLOAT_EQ(p->SprintPower, 0);
    Step(1);
    EXPECT_EQ(p->PlayerState, PlayerStates::Run);
    EXPECT_FLOAT_EQ(p->SprintPower, 0) << "a held sprint button stops the recovery";
    sprint = false;
    // Recovery runs at 0.1 a second. After 1.9 s he has 0.19, just too little to sprint; the 0.2 s
    // added later brings him to about 0.21.
    StepFor(1.9f);
    EXPECT_NEAR(p->SprintPower, 0.19f, 0.01f);
    sprint = true;
    Step(1);
    EXPECT_EQ(p->PlayerState, PlayerStates::Run);
    sprint = false;
    StepFor(0.2f);
    sprint = true;
    Step(1);
    EXPECT_EQ(p->PlayerState, PlayerStates::Sprint);
}

TEST_F(PlayerStateMachine, SpineLeansAtMostTwentyDegreesAndOnlyWhileRunning) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    // Read before he moves, as both the lean and the return to upright are measured against this
    // pose.
    const engine::Quaternion rest = p->Spine->localRotation;
    script->EachFrame = [&] {
        p->SetCommand(PlayerCommandes::Move);
        p->MoveDirection = Vector3::back();  // a U-turn: he runs one way while facing another
    };
    // The lean changes as he turns, so every frame is checked; a look at the end alone could miss
    // the peak.
    for (int i = 0; i < 20; ++i) {
        Step(1);
        EXPECT_LE(engine::Quaternion::Angle(rest, p->Spine->localRotation), 20.01f) << "frame " << i;
    }
    script->EachFrame = nullptr;
    // With no Move command he drops to Idle and the spine must come back to rest, so no lean may
    // build up from frame to frame.
    Step(2);
    EXPECT_EQ(p->PlayerState, PlayerStates::Idle);
    EXPECT_LT(engine::Quaternion::Angle(rest, p->Spine->localRotation), 0.01f);
}

TEST_F(PlayerStateMachine, GuiPassSetsTheLabelStyleAndDrawsDebugLabelsOnlyWhenAsked) {
    Player* p = Add(away, {0, 0, 0});
    Begin();
    engine::GUI::BeginPass();
    p->OnGUI();
    EXPECT_EQ(engine::GUI::depth, 25);
    const engine::GUIStyle& label = engine::GUI::skin->label;
    // The size follows the screen width and is cut down to a whole number: a width of 1280 gives
    // 19.2, so 19.
    EXPECT_EQ(label.fontSize, int(float(engine::Screen::width) * 0.015f));
    EXPECT_EQ(label.fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(engine::GUI::Commands().empty()) << "no labels unless the debug switch is on";

    p->ShowJobDebug = true;
    p->AIControl->StartJob(Jobs::ChaseBall, 0);
    p->OnGUI();
    // The first OnGUI drew nothing, so both labels come from the second call.
    ASSERT_EQ(engine::GUI::Commands().size(), 2u);
    EXPECT_EQ(engine::GUI::Commands()[0].text, "State : Idle");
    EXPECT_EQ(engine::GUI::Commands()[1].text, "Job : ChaseBall");
    EXPECT_FLOAT_EQ(engine::GUI::Commands()[1].rect.y - engine::GUI::Commands()[0].rect.y, 20);

    engine::GUI::BeginPass();
    // Depth 0 instead of 25 shows that a frozen footballer's OnGUI returns before any setup, even
    // with the debug switch still on.
    p->ControlType = ControlTypes::None;
    p->OnGUI();
    EXPECT_EQ(engine::GUI::depth, 0);
    EXPECT_TRUE(engine::GUI::Commands().empty());
}

}  // namespace
}  // namespace FootballTest

namespace FootballTest {
namespace {

class TackleOrder : public Pitch {};

// A sprinting carrier is tackled from the side. Whichever of the two updates first, the freed
// ball leaves at the tackle's own 4 m/s (the carrier's stride of that frame does not knock it on)
// and the tackler's side comes away with it.
TEST_F(TackleOrder, TheTacklerKeepsTheBallWhicheverTeamUpdatesFirst) {
    // The result must not depend on which footballer is added, and so updated, first.
    for (bool carrierFirst : {true, false}) {
        SCOPED_TRACE(carrierFirst ? "carrier updates first" : "tackler updates first");
        // Each pass builds its own pitch and tears it down at the end, inside the framework's own
        // SetUp and TearDown pair.
        SetUp();
        Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
        Add(away, {45, 0, 0}, PlayerRoles::GoalKeeper);
        const Vector3 run(1, 0, 0);
        // Unit length, half of it along the run and the rest across it. Placed at -1.4 times this
        // vector, the tackler faces the origin, which lies on the carrier's path.
        const Vector3 lunge = Vector3(0.5f, 0, 0.866f);  // 30 degrees off the carrier's path
        Player* carrier = nullptr;
        Player* tackler = nullptr;
        // Wrapped in lambdas so that the order of the two Add calls can be swapped; the references
        // let each one fill in the pointer declared above.
        auto addCarrier = [&] { carrier = Add(away, {-4, 0, 0}, PlayerRoles::Attacker, run); };
        auto addTackler = [&] { tackler = Add(home, -1.4f * lunge, PlayerRoles::Defender, lunge); };
        if (carrierFirst) {
            addCarrier();
            addTackler();
        } else {
            addTackler();
            addCarrier();
        }
        home->ControlType = ControlTypes::AI;
        Begin();
        PassCatchDelay();
        GiveBall(carrier);
        script->EachFrame = [&] {
            // Once the ball is lost he gets no more commands, so he does not run on after it.
            if (carrier->OwnBall) {
                carrier->MoveDirection = run;
                carrier->SetCommand(PlayerCommandes::Move);
                carrier->SetCommand(PlayerCommandes::Sprint);
            }
            // They start about 3.5 apart, so nothing is asked at first. The carrier comes within
            // 1.6 at roughly x = -1.74, while still running towards the origin.
            if (Vector3::Distance(tackler->transform()->position(), carrier->transform()->position()) < 1.6f)
                tackler->SetCommand(PlayerCommandes::Tackle);
        };
        // The frame limit ends the loop if the tackle never succeeds, and the assertion after it
        // then reports that.
        for (int frame = 0; frame < 60 && carrier->OwnBall; ++frame) Step(1);
        ASSERT_FALSE(carrier->OwnBall) << "the tackle won the ball";
        script->EachFrame = nullptr;
        // One more frame lets both footballers update after the tackle, so a late knock from the
        // carrier would show in the speed whichever order they run in.
        Step(1);
        const Vector3 v = ball->Body()->velocity();
        EXPECT_NEAR(Vector3(v.x, 0, v.z).magnitude(), 4, 0.3f) << "no knock from the tackled carrier";
        StepFor(1.5f);
        // Must stop the test when nobody has the ball, because the next line reads through Owner.
        // Only the team is compared: a team-mate may be the one who picks it up.
        ASSERT_NE(ball->Owner, nullptr);
        EXPECT_EQ(ball->Owner->PlayerTeam, home);
        TearDown();
    }
}

}  // namespace
}  // namespace FootballTest
