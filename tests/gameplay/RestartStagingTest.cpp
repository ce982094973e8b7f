// Restart staging in a real stadium: the taker, where both teams stand, the ball at rest on its
// spot, the waiting job, and the computer's taker restarting play by himself after 2 s.
#include <cmath>

#include "gameplay/AIPlayerControl.h"
#include "gameplay/Goal.h"
#include "gameplay/MatchStats.h"
#include "platform/physics/CharacterController.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

// Stages a kick-off, throw-in, goal kick or corner in a loaded match and compares the players, the
// ball and the jobs with what that restart calls for. `Stage` hands the ball to one team and
// starts the restart; the first test then takes one step and checks places, facing and jobs, and
// the second lets time run until a computer taker has kicked. Both tests walk a table of cases
// inside a single test body, so they call `SetUp`, `Load`, `SkipIntro` and `TearDown` themselves
// to give each case its own match.
enum class Restart { KickOff, ThrowIn, GoalKick, Corner };

class RestartStaging : public StadiumMatch {
protected:
    // Stages `kind` for `taking` as the match controller's state machine does.
    void Stage(Restart kind, TeamControl* taking, Vector3 spot) {
        // None of the calls below takes a team, so `OwnerTeam` has to name the takers before the
        // state starts.
        match->ReleaseBall();
        match->OwnerTeam = taking;
        switch (kind) {
            case Restart::KickOff:
                // A kick-off needs no stored spot and no separate setup call; `spot` only serves
                // the caller's expectations here.
                match->StartState(GameStates::ReadyToStart);
                break;
            case Restart::ThrowIn:
                match->OutThrowPosition = spot;
                match->StartState(GameStates::OutThrow);
                match->SetupOutThrow();
                break;
            case Restart::GoalKick:
                // Goal kicks and corners share this field, while throw-ins have their own.
                match->CornerKickPosition = spot;
                match->StartState(GameStates::GoalKick);
                match->SetupGoalKick();
                break;
            case Restart::Corner:
                match->CornerKickPosition = spot;
                match->StartState(GameStates::CornerKick);
                match->SetupCornerKick();
                break;
        }
    }

    static void ExpectAt(const Player& p, Vector3 where, const char* what) {
        // Height is left out: only x and z are compared, each within 0.05.
        const Vector3 at = p.transform()->position();
        EXPECT_NEAR(at.x, where.x, 0.05f) << what << " " << p.PlayerName;
        EXPECT_NEAR(at.z, where.z, 0.05f) << what << " " << p.PlayerName;
    }

    // On his spot, or, where the other team's formation puts a footballer on it too, stepped
    // aside by no more than their two bodies need.
    void ExpectOnOrBesideSpot(const Player& p, Vector3 spot, const char* what) const {
        const Vector3 at = p.transform()->position();
        const float off = std::hypot(at.x - spot.x, at.z - spot.z);
        if (off <= 0.05f) return;
        bool shared = false;
        for (const Player* other : match->AllPlayers) {
            const Vector3 o = other->transform()->position();
            // Another footballer shares the spot when his centre is nearer to it than both radii
            // together: with radii of 0.5, one 0.8 away counts and one 1.0 away does not. `p`
            // himself is excluded, or he could excuse his own offset.
            shared |= other != &p && std::hypot(o.x - spot.x, o.z - spot.z) < p.CharControl->radius() + other->CharControl->radius();
        }
        EXPECT_TRUE(shared) << what << " " << p.PlayerName << " is " << off << " m off it with nobody there";
        // Even with somebody on the spot he may be off it by less than two radii plus the
        // tolerance, 1.05 for a radius of 0.5.
        EXPECT_LT(off, 2 * p.CharControl->radius() + 0.05f) << what << " " << p.PlayerName;
    }

    void ExpectTeamAt(const TeamControl& team, bool attackSpots, const Player* except1, const Player* except2) const {
        for (int i = 0; i < team.PlayerCount; ++i) {
            const Player& p = *team.Players[size_t(i)];
            // A null exception matches nobody, so passing two nulls checks the whole team.
            if (&p == except1 || &p == except2) continue;
            ExpectOnOrBesideSpot(p, attackSpots ? p.AttackPosition : p.DefendPosition, attackSpots ? "attack spot" : "defend spot");
            EXPECT_EQ(p.PlayerState, PlayerStates::Idle) << p.PlayerName;
            // Slot 0 is the goalkeeper, who keeps his own job during a restart.
            const Jobs expected = i == 0 ? Jobs::GoalKeep : Jobs::WaitForBall;
            EXPECT_EQ(p.AIControl->Job, expected) << p.PlayerName;
        }
    }
};

TEST_F(RestartStaging, EachRestartPutsTheTakerTheTeamsAndTheBallInPlace) {
    struct Case {
        const char* name;
        Restart kind;
        bool team1Takes;
        Vector3 spot;
        int takerSlot;
        // For the throw-ins at x = 20: Team1 attacks +x, so its own throw gives true, false; Team2
        // attacks -x, so its throw from there gives false, true.
        bool takersAttack, othersAttack;  // which spots the two teams take
    };
    // Team1 attacks +x in the first half, Team2 -x.
    const Case cases[] = {
        {"kick-off", Restart::KickOff, true, {0, 0, 0}, 2, false, false},
        {"throw-in in the takers' attacking half", Restart::ThrowIn, true, {20, 0, 32}, 2, true, false},
        // Each side looks at its own attack direction, so the throwers' own half is the
        // opponents' attacking half and they push up.
        {"throw-in in the takers' own half", Restart::ThrowIn, false, {20, 0, -32}, 2, false, true},
        {"goal kick", Restart::GoalKick, false, {45, 0, 0}, 0, false, false},
        {"corner", Restart::Corner, true, {49, 0, 32}, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load();
        SkipIntro();
        TeamControl* taking = c.team1Takes ? match->Team1 : match->Team2;
        TeamControl* other = taking->OtherTeam;
        Stage(c.kind, taking, c.spot);
        Step(1);

        Player* taker = taking->Players[size_t(c.takerSlot)];
        EXPECT_EQ(ball->Owner, taker);
        // Comparing every footballer's flag with the taker also catches a second one who still
        // believes he has the ball.
        for (Player* p : match->AllPlayers) EXPECT_EQ(p->OwnBall, p == taker) << p->PlayerName;
        EXPECT_EQ(taker->AIControl->Job, Jobs::WaitToFreeKick);
        EXPECT_EQ(taker->ControlType, c.team1Takes ? ControlTypes::Player : ControlTypes::AI)
            << "the human steers his team's taker";
        EXPECT_FALSE(match->Goal1->BallInGoal || match->Goal2->BallInGoal);

        const Vector3 b = ball->transform()->position();
        EXPECT_LT(ball->Body()->velocity().magnitude(), 0.05f) << "at rest";
        const Vector3 t = taker->transform()->position();
        const Vector3 facing = taker->transform()->forward();
        // A thrower stands on the spot himself with the ball attached to him, so the ball's
        // position is not checked. In the other restarts the ball lies on the spot and the taker
        // stands one unit from it.
        if (c.kind == Restart::ThrowIn) {
            EXPECT_EQ(taker->PlayerState, PlayerStates::BallInHandOut);
            EXPECT_TRUE(ball->AttachEnable);
            ExpectAt(*taker, c.spot, "thrower");
            // From (20, 0, 32) the centre lies along about (-0.53, 0, -0.85); a dot product above
            // 0.99 allows roughly 8 degrees of error.
            EXPECT_GT(Vector3::Dot(facing, Vector3(-c.spot.x, 0, -c.spot.z).normalized()), 0.99f) << "faces the centre";
        } else {
            EXPECT_NEAR(b.x, c.spot.x, 0.05f);
            EXPECT_NEAR(b.z, c.spot.z, 0.05f);
            // The kick-off spot is the origin and has no direction to normalize, so its offset is
            // fixed. Elsewhere the taker is one unit farther from the centre than the ball: (45,
            // 0, 0) puts him at x = 46.
            const Vector3 offset = c.kind == Restart::KickOff ? Vector3(0, 0, 1) : c.spot.normalized();
            ExpectAt(*taker, c.spot + offset, "taker");
            EXPECT_GT(Vector3::Dot(facing, (Vector3(b.x, 0, b.z) - Vector3(t.x, 0, t.z)).normalized()), 0.99f)
                << "faces the ball";
            EXPECT_EQ(taker->PlayerState, PlayerStates::Idle);
        }
        Player* partner = nullptr;
        if (c.kind == Restart::KickOff) {
            partner = taking->Players[1];
            // With Team1 attacking +x this is (-2, 0, -4), across the ball from the taker at z =
            // 1.
            ExpectAt(*partner, Vector3(taking->AttackDirection.x * -2, 0, -4), "kick-off partner");
        }
        // Taker and partner have places of their own and are exempt; `partner` is null except at a
        // kick-off.
        ExpectTeamAt(*taking, c.takersAttack, taker, partner);
        ExpectTeamAt(*other, c.othersAttack, nullptr, nullptr);
        TearDown();
    }
}

TEST_F(RestartStaging, AComputerTakerRestartsPlayTwoSecondsAfterTheStaging) {
    struct Case {
        const char* name;
        Restart kind;
        Vector3 spot;
        ShotTypes expectedKick;  // as counted when it leaves the foot or hands
    };
    const Case cases[] = {
        {"throw-in", Restart::ThrowIn, {-20, 0, 32}, ShotTypes::Pass},
        {"corner", Restart::Corner, {-49, 0, -32}, ShotTypes::Cross},
        {"goal kick", Restart::GoalKick, {-45, 0, 0}, ShotTypes::Cross},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load();
        SkipIntro();
        // The goal kick belongs to the team defending -x: Team1 in the first half.
        TeamControl* taking = c.kind == Restart::GoalKick ? match->Team1 : match->Team2;
        // Team1's taker would otherwise be the human's, so the team goes to the computer before
        // the staging picks who controls him.
        taking->ControlType = ControlTypes::AI;
        Stage(c.kind, taking, c.spot);
        const GameStates restartState = match->GameState;
        // Read before any kick, so the checks below count only what this restart adds.
        const int passes = MatchStats::Get(MatchEvent::Pass), crosses = MatchStats::Get(MatchEvent::Cross);
        // The two steps bracket the 2 s wait: still waiting at 1.9, in play by 2.1. The further
        // 0.6 s gives the kick time to leave him.
        StepFor(1.9f);
        EXPECT_EQ(match->GameState, restartState) << "still waiting";
        StepFor(0.2f);
        EXPECT_EQ(match->GameState, GameStates::Play);
        StepFor(0.6f);
        // The goalkeeper in slot 0 takes goal kicks; slot 2 takes the throw-in and the corner.
        EXPECT_NE(ball->Owner, taking->Players[c.kind == Restart::GoalKick ? 0 : 2]) << "the ball has left him";
        if (c.expectedKick == ShotTypes::Pass)
            EXPECT_EQ(MatchStats::Get(MatchEvent::Pass), passes + 1);
        else
            EXPECT_EQ(MatchStats::Get(MatchEvent::Cross), crosses + 1);
        TearDown();
    }
}

}  // namespace
}  // namespace StadiumTest
