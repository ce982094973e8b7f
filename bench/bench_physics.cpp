// Cost of one physics step in a match-sized scene: 1 ball, 25 footballer capsules, 30 static
// colliders (ground, goal frames, nets, boards). Quiet: the ball rolls; fast: a 60 m/s shot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfLength = 52.5f, kHalfWidth = 34.0f;

void Box(Vector3 centre, Vector3 size) {
    GameObject* o = GameObject::Create("Static");
    o->transform()->SetPosition(centre);
    o->AddComponent<BoxCollider>()->SetSize(size);
}

void Bar(Vector3 centre, float length, int axis) {
    GameObject* o = GameObject::Create("Pole");
    o->tag = "Pole";
    o->transform()->SetPosition(centre);
    auto* c = o->AddComponent<CapsuleCollider>();
    c->SetRadius(0.06f);
    c->SetHeight(length);
    c->SetDirection(axis);
}

// 30 static colliders: ground, 2 x (2 posts, crossbar, 3 net boxes), 17 boards.
void Stadium() {
    Box({0, -0.5f, 0}, {140, 1, 100});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kHalfLength;
        Bar({x, 1.22f, -3.66f}, 2.44f, 1);
        Bar({x, 1.22f, 3.66f}, 2.44f, 1);
        Bar({x, 2.44f, 0}, 7.32f, 2);
        Box({x + side * 2.0f, 1.2f, 0}, {0.05f, 2.4f, 7.4f});
        Box({x + side * 1.0f, 1.2f, -3.7f}, {2.0f, 2.4f, 0.05f});
        Box({x + side * 1.0f, 1.2f, 3.7f}, {2.0f, 2.4f, 0.05f});
    }
    for (int i = 0; i < 17; ++i) {
        const float along = -kHalfLength + 6.5f * float(i);
        Box({along, 0.5f, kHalfWidth + 3}, {6, 1, 0.2f});
    }
}

std::vector<CharacterController*> Footballers() {
    std::vector<CharacterController*> movers;
    for (int i = 0; i < 25; ++i) {
        GameObject* o = GameObject::Create("Footballer");
        o->tag = "Player";
        o->transform()->SetPosition({-45.0f + 3.7f * float(i), 0.02f, -20.0f + 1.6f * float(i)});
        auto* mover = o->AddComponent<CharacterController>();
        mover->SetRadius(0.35f);
        mover->SetHeight(1.8f);
        mover->SetCenter({0, 0.9f, 0});
        movers.push_back(mover);
    }
    return movers;
}

Rigidbody* MatchBall() {
    GameObject* o = GameObject::Create("Ball");
    o->transform()->SetPosition({0, 0.11f, 0});
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(0.11f);
    sphere->SetBounciness(0.7f);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(0.43f);
    body->SetDrag(0.1f);
    return body;
}

// Each footballer jogs a little every step, as in a match.
void MoveFootballers(std::vector<CharacterController*>& movers, int frame) {
    for (size_t i = 0; i < movers.size(); ++i) {
        const float turn = 0.05f * float(frame) + float(i);
        movers[i]->Move({0.1f * std::sin(turn), -0.2f, 0.1f * std::cos(turn)});
    }
}

// Times Physics::Step alone; the footballers' moves and the ball's set-up run untimed.
template <class PlaceBall>
void TimeSteps(benchmark::State& state, PlaceBall placeBall) {
    World::Reset();
    Stadium();
    auto movers = Footballers();
    Rigidbody* ball = MatchBall();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveFootballers(movers, frame);
        placeBall(ball, frame++);
        state.ResumeTiming();
        Physics::Step(kStep);
        Physics::DispatchContacts();
    }
    state.counters["substeps"] = Physics::lastSubstepCount();
    World::Reset();
}

}  // namespace

// The ball rolls at 3 m/s across the centre circle.
static void BM_PhysicsStepQuiet(benchmark::State& state) {
    TimeSteps(state, [](Rigidbody* ball, int frame) {
        if (frame % 200 == 0) ball->transform()->SetPosition({0, 0.11f, 0});
        ball->SetVelocity({3, 0, 1});
    });
}
BENCHMARK(BM_PhysicsStepQuiet);

// A 60 m/s shot at the near post; the ball is set up again before each step.
static void BM_PhysicsStepFastShot(benchmark::State& state) {
    TimeSteps(state, [](Rigidbody* ball, int) {
        ball->transform()->SetPosition({kHalfLength - 1.0f, 1.0f, 3.66f});
        ball->SetVelocity({60, 0, 0});
    });
}
BENCHMARK(BM_PhysicsStepFastShot);

// The footballers' own cost per frame: 25 moves, each a capsule sweep and slide.
static void BM_MoveTwentyFiveFootballers(benchmark::State& state) {
    World::Reset();
    Stadium();
    auto movers = Footballers();
    MatchBall();
    Physics::Step(kStep);
    int frame = 0;
    for (auto _ : state) MoveFootballers(movers, frame++);
    World::Reset();
}
BENCHMARK(BM_MoveTwentyFiveFootballers);

// A corner's crowd: 16 footballers pressing into a 3 m box by the post, where every sweep meets
// several others and some start overlapped (the pile-ups that cost most per frame).
static void BM_MoveCrowdedFootballers(benchmark::State& state) {
    World::Reset();
    Stadium();
    auto movers = Footballers();
    MatchBall();
    for (size_t i = 0; i < 16; ++i)
        movers[i]->transform()->SetPosition({kHalfLength - 5.0f + 0.75f * float(i % 4), 0.02f, 0.75f * float(i / 4)});
    Physics::Step(kStep);
    const Vector3 spot(kHalfLength - 4.0f, 0, 1.5f);
    for (auto _ : state)
        for (CharacterController* mover : movers) {
            const Vector3 to = spot - mover->transform()->position();
            mover->Move({to.x * 0.05f, -0.2f, to.z * 0.05f});
        }
    state.counters["deepest_overlap_m"] = Physics::DeepestMoverOverlap();
    World::Reset();
}
BENCHMARK(BM_MoveCrowdedFootballers);
