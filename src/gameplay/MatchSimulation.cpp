// The headless match: set-up from the options, the frame loop to the final whistle, the report.
#include "gameplay/MatchSimulation.h"

#include <chrono>
#include <cmath>
#include <string>

#include "data/Content.h"
#include "gameplay/AutoplayControl.h"
#include "gameplay/Ball.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "presentation/InstantReplay.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Time;
using engine::Vector3;
using nlohmann::json;

constexpr float IntroSkipTime = 1.0f;  // seconds of intro watched before Return
// Room for restarts, goals and half-time on top of the playing time, before giving up.
constexpr float FrameClockAllowancePerMinute = 600.0f;

std::string Validate(const SimulationOptions& o) {
    if (!(o.FixedDt > 0 && o.FixedDt <= Time::maximumDeltaTime)) return "the frame time must be above 0 and at most 1/3 s";
    return MatchSetup::Validate(o);
}

// Watches the match frame by frame: the sanity figures.
class MatchWatch {
public:
    void Sample(const GameControl& match) {
        const Ball& ball = *Ball::MainBall;
        if (match.GameState == GameStates::Play) openPlay_ += Time::deltaTime;
        Check(ball.transform()->position(), true);
        for (const Player* player : match.AllPlayers) Check(player->transform()->position(), false);
        TrackSituation(match.GameState, ball.Owner);
        SampleOverlap();
        SampleHighBall(match.GameState == GameStates::Play && !ball.Owner, ball);
    }

    float SecondsUnchanged() const { return Time::time - since_; }

    json Checks() const {
        return {{"non_finite_positions", nonFinite_},
                {"max_outside_pitch_metres", Round(maxOutside_)},
                {"max_ball_height_metres", Round(maxBallHeight_)},
                {"longest_unchanged_ball_seconds", Round(longestUnchanged_)},
                {"bodies_overlapping_seconds", Round(overlapping_)},
                {"slow_high_ball_seconds", Round(slowHigh_)},
                {"longest_slow_high_ball_seconds", Round(longestSlowHigh_)},
                {"open_play_seconds", Round(openPlay_)}};
    }

private:
    static double Round(double v) { return std::round(v * 1000.0) / 1000.0; }

    void Check(Vector3 p, bool isBall) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            ++nonFinite_;
            return;
        }
        const Vector3 size = Court::MainCourt->FieldSize;
        maxOutside_ = std::fmax(maxOutside_, std::fmax(std::fabs(p.x) - size.x, std::fabs(p.z) - size.z));
        if (isBall) maxBallHeight_ = std::fmax(maxBallHeight_, p.y);
    }

    // Footballers and the referee standing more than a few centimetres inside one another, looked
    // at every few frames (a restart's placing may overlap them for a frame or two).
    void SampleOverlap() {
        constexpr int Every = 10;
        constexpr float Deep = 0.05f;
        if (++overlapSample_ % Every != 0) return;
        if (engine::Physics::DeepestMoverOverlap() > Deep) overlapping_ += float(Every) * Time::deltaTime;
    }

    // A loose ball in play that is slow and above the footballers' reach: nobody can take it
    // until it comes down.
    void SampleHighBall(bool loose, const Ball& ball) {
        constexpr float AboveReach = 1.2f;
        constexpr float Slow = 5.0f;
        if (loose && ball.transform()->position().y > AboveReach && ball.Velocity < Slow) {
            slowHigh_ += Time::deltaTime;
            slowHighSpell_ += Time::deltaTime;
            longestSlowHigh_ = std::fmax(longestSlowHigh_, slowHighSpell_);
        } else {
            slowHighSpell_ = 0;
        }
    }

    void TrackSituation(GameStates state, const Player* owner) {
        if (state != state_ || owner != owner_) {
            state_ = state;
            owner_ = owner;
            since_ = Time::time;
        }
        longestUnchanged_ = std::fmax(longestUnchanged_, SecondsUnchanged());
    }

    float openPlay_ = 0;
    int nonFinite_ = 0;
    float maxOutside_ = 0;
    float maxBallHeight_ = 0;
    GameStates state_ = GameStates::ShowField;
    const Player* owner_ = nullptr;
    float since_ = 0;
    float longestUnchanged_ = 0;
    int overlapSample_ = 0;
    float overlapping_ = 0;
    float slowHigh_ = 0;
    float slowHighSpell_ = 0;
    float longestSlowHigh_ = 0;
};

json EventCounts() {
    json events = json::object();
    for (int i = 0; i < int(MatchEvent::Count); ++i)
        events[std::string(MatchStats::Name(MatchEvent(i)))] = MatchStats::Get(MatchEvent(i));
    return events;
}

// Each side's own counts, and the scorers with their minutes, as the statistics panel shows them.
json TeamFigures() {
    json teams = json::array();
    for (int side = 0; side < 2; ++side) {
        json figures = json::object();
        for (MatchEvent e : {MatchEvent::Goal, MatchEvent::Shot, MatchEvent::Pass, MatchEvent::Cross,
                             MatchEvent::TackleWon, MatchEvent::Save, MatchEvent::Corner})
            figures[std::string(MatchStats::Name(e))] = MatchStats::Get(e, side);
        figures["shots_on_target"] = MatchStats::ShotsOnTarget(side);
        teams.push_back(figures);
    }
    return teams;
}

json Goals() {
    json goals = json::array();
    for (const MatchStats::GoalRecord& g : MatchStats::Goals())
        goals.push_back({{"team", g.side + 1}, {"minute", g.minute}, {"scorer", g.scorer}});
    return goals;
}

// One headless match from the stadium's first frame to the whistle.
class SimulatedRun {
public:
    explicit SimulatedRun(const SimulationOptions& options) : options_(options) {}

    // Builds the match and ends the intro; false when the stadium holds no match controller.
    bool Start() {
        engine::World::Reset();
        engine::Input::Reset();
        engine::Random::InitState(options_.Seed);
        MatchStats::Reset();
        UI::InstantReplay::Enabled = options_.Replay;
        MatchSetup::Write(options_);
        if (!engine::FrameLoop::hooks().inputSnapshot)
            engine::FrameLoop::hooks().inputSnapshot = [] { engine::Input::Snapshot(); };
        engine::SceneManager::LoadSceneNow(MatchSetup::SceneName(options_.Stadium));
        GameControl::CreateTeam2First = options_.Team2First;
        Frame();  // creation of ball, teams and referee
        GameControl::CreateTeam2First = false;
        match_ = GameControl::GeneralGameControl;
        if (!match_) return false;
        if (options_.Autoplay) AutoplayControl::HandTeamToAI(*match_->Team1);
        // The intro is skipped as a Return press would, once the squads have lined up: a line-up
        // that comes after the kick-off staging would undo it.
        while (Time::time < IntroSkipTime) Frame();
        engine::Input::TapKey(engine::KeyCode::Return);
        return true;
    }

    void PlayToTheWhistle() {
        // Counted in frames: a paused match stops the frame clock.
        const float seconds = options_.StopAfterSeconds > 0 ? options_.StopAfterSeconds
                                                            : FrameClockAllowancePerMinute * float(options_.Minutes);
        const int frameLimit = int(seconds / options_.FixedDt);
        while (match_->GameState != GameStates::End && frames_ < frameLimit) {
            Frame();
            AnswerExtraTimeOffer();
            // A held replay frame is no frame of the match, nor of its checks.
            if (!engine::FrameLoop::lastFrameHeld()) watch_.Sample(*match_);
            if (watch_.SecondsUnchanged() > MatchSimulation::StallSeconds) {
                stalled_ = true;
                return;
            }
        }
    }

    json Report(double wallSeconds) const {
        const SimulationOptions& o = options_;
        return {{"score", json::array({match_->Team1->Score, match_->Team2->Score})},
                {"events", EventCounts()},
                {"possession", json::array({MatchStats::Possession()[0], MatchStats::Possession()[1]})},
                {"teams", TeamFigures()},
                {"goals", Goals()},
                {"frames", frames_},
                {"sim_seconds", Time::preciseTime()},
                {"unscaled_seconds", double(Time::unscaledTime)},
                {"wall_seconds", wallSeconds},
                {"finished", match_->GameState == GameStates::End},
                {"stalled", stalled_},
                {"extra_time_offers", extraTimeOffers_},
                {"checks", watch_.Checks()},
                {"options",
                 {{"team1", o.Team1}, {"team2", o.Team2}, {"stadium", o.Stadium}, {"minutes", o.Minutes},
                  {"seed", o.Seed}, {"autoplay", o.Autoplay}, {"fixed_dt", o.FixedDt},
                  {"team2_first", o.Team2First}}}};
    }

private:
    // A frame held for an instant replay is no frame of the match.
    void Frame() {
        engine::FrameLoop::RunFrame(options_.FixedDt);
        if (!engine::FrameLoop::lastFrameHeld()) ++frames_;
    }

    // A cup match that the human's team trails at the whistle offers extra time; with nobody
    // to watch the video, the offer is declined and the match ends as it stands.
    void AnswerExtraTimeOffer() {
        const engine::GameObject* offer = match_->m_ExteraTimeMenuUI;
        if (!match_->Pause || !offer || !offer->activeSelf()) return;
        ++extraTimeOffers_;
        match_->DeclineExtraTime();
    }

    const SimulationOptions& options_;
    GameControl* match_ = nullptr;
    MatchWatch watch_;
    int frames_ = 0;
    int extraTimeOffers_ = 0;
    bool stalled_ = false;
};

}  // namespace

SimulationResult MatchSimulation::RunSimulatedMatch(const SimulationOptions& options) {
    SimulationResult result;
    result.Error = Validate(options);
    if (!result.Ok()) return result;
    const auto wallStart = std::chrono::steady_clock::now();
    SimulatedRun run(options);
    if (!run.Start()) {
        result.Error = "the scene \"" + MatchSetup::SceneName(options.Stadium) + "\" holds no match controller";
        return result;
    }
    run.PlayToTheWhistle();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.Report = run.Report(wall);
    return result;
}

}  // namespace Varnel::Dorvalo::Gameplay
