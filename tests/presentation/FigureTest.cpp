// The match figures: footballers in their kits with their own skin and hair, the keeper's dark
// shirt and gloves, numbers and trails; the referee in black; the controller graphs take every
// parameter and trigger the game sets to its clip; the skinned body follows its bones, and far
// off a coarser one of the same slots is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../scenes/StadiumFixture.h"
#include "data/Team.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawItem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/FigureControllers.h"
#include "presentation/FigureMeshBuilder.h"
#include "presentation/FigureParts.h"
#include "presentation/FigureRig.h"

namespace {

using namespace StadiumTest;
using engine::Color;
using engine::HumanBone;
using Slot = Varnel::Dorvalo::FigureMeshBuilder::Slot;

// Checks match figures at three levels: dressed in a loaded stadium match, as bare animators
// stepped through their controller graphs, and as a bare rig with a skinned body. The dressing
// tests compare material and vertex colours with the team and player data, using this conversion
// from the data's colour type to the engine's. The graph tests set bools or triggers, step the
// animator and read the state name. The skinning tests move bones and call Skin before reading
// vertices, or gather a render queue to see which mesh is drawn. Those without a fixture reset the
// World themselves.
Color C(SO::ColorRGBA c) { return {c.r, c.g, c.b, c.a}; }

// Each channel may be off by 1e-4, and alpha is not compared. The label names the player and the
// part when a loop over many players fails.
void ExpectColour(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
}

// One matching vertex is enough. Hair has no material slot of its own in these checks, so its
// colour is looked for among the body mesh's vertex colours, alpha left out.
bool HasVertexColour(const engine::Mesh& mesh, Color c) {
    return std::any_of(mesh.colors.begin(), mesh.colors.end(), [&](Color v) {
        return std::abs(v.r - c.r) < 1e-4f && std::abs(v.g - c.g) < 1e-4f && std::abs(v.b - c.b) < 1e-4f;
    });
}

// Adds nothing to StadiumMatch, but gives these tests a suite name of their own while keeping its
// set-up and tear-down.
class FigureDressing : public StadiumMatch {};

TEST_F(FigureDressing, FootballersWearTheirTeamsKitTheirOwnSkinAndHairAndTheKeeperHisGloves) {
    Load();
    for (TeamControl* team : {match->Team1, match->Team2}) {
        const SO::Team& data = *team->MyTeamData;
        const SO::Kit& kit = data.OutfitMaterial[0];
        for (int slot = 0; slot < team->PlayerCount; ++slot) {
            Player& p = *team->Players[size_t(slot)];
            const std::string who = data.Name + " slot " + std::to_string(slot);
            auto* body = p.BodyMeshObject->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_NE(body, nullptr) << who;
            // PlayerID 0 wears a dark grey shirt whatever the kit says. His shorts and socks are
            // still compared with the team kit, like everyone else's.
            ExpectColour(body->GetMaterial(Slot::Shirt)->color,
                         p.PlayerID == 0 ? Color(0.2f, 0.2f, 0.2f, 1) : C(kit.Shirt), who + " shirt");
            ExpectColour(body->GetMaterial(Slot::Shorts)->color, C(kit.Shorts), who + " shorts");
            ExpectColour(body->GetMaterial(Slot::Socks)->color, C(kit.Socks), who + " socks");
            ExpectColour(body->GetMaterial(Slot::Skin)->color, C(p.PlayerData->m_SkinMaterial), who + " skin");
            const std::string& hair = p.PlayerData->HairStyle;
            // An empty style, "bald" and "buzz" are not checked for hair colour. With any other
            // style at least one vertex must carry the player's own HairColor.
            if (!hair.empty() && hair != "bald" && hair != "buzz")
                EXPECT_TRUE(HasVertexColour(*body->restMesh(), C(p.PlayerData->HairColor))) << who << " " << hair;
            // The gloves go by the player's role, while the shirt above goes by PlayerID 0, so a
            // change to either rule has to keep the two in step.
            const bool keeper = p.PlayerRole == PlayerRoles::GoalKeeper;
            EXPECT_EQ(p.Gloves[0]->activeSelf(), keeper) << who;
            EXPECT_EQ(p.PlayerNumberText->text, std::to_string(p.PlayerNumber)) << who;
            for (engine::TrailRenderer* trail : p.m_SprintTrails) {
                // ASSERT, not EXPECT, because the next line goes through the pointer.
                ASSERT_NE(trail, nullptr) << who;
                EXPECT_FALSE(trail->gameObject()->activeSelf()) << who << ": trails show only while sprinting";
            }
            // The rig took over the template's nodes, so what hangs on them follows the pose.
            auto* skeleton = p.gameObject()->GetComponent<engine::Skeleton>();
            EXPECT_EQ(skeleton->bone(HumanBone::Spine), p.Spine);
            EXPECT_EQ(skeleton->bone(HumanBone::Head), p.HeadBone);
            EXPECT_EQ(p.HairPosition->parent(), p.HeadBone);
        }
    }
}

TEST_F(FigureDressing, TheRefereeIsInBlackAndRunsHisOwnGraph) {
    Load();
    Refery& referee = *Refery::MainRefery;
    ASSERT_NE(referee.BodyMesh, nullptr);
    ExpectColour(referee.BodyMesh->GetMaterial(Slot::Shirt)->color, C(referee.ClothColors[0]), "shirt");
    EXPECT_LT(referee.BodyMesh->GetMaterial(Slot::Shorts)->color.r, 0.1f);
    // The pointers are compared, so Referee() must keep handing out one shared controller.
    // Building a new graph on each call would fail here.
    EXPECT_EQ(referee.AnimController->controller(), Varnel::Dorvalo::FigureControllers::Referee().get());
}

// A fresh animator on the footballers' graph, stepped through what the game sets.
class FootballerGraph : public ::testing::Test {
protected:
    // The object has an Animator but no skeleton, so applyPose is off and the tests judge the
    // graph by its state names alone.
    void SetUp() override {
        engine::World::Reset();
        animator = engine::GameObject::Create("Figure")->AddComponent<engine::Animator>();
        animator->applyPose = false;
        animator->SetController(Varnel::Dorvalo::FigureControllers::Footballer());
    }
    void TearDown() override { engine::World::Reset(); }
    // The answer is the state one 0.02 s step after the trigger, so a transition has to be taken
    // at once, not after the running clip has ended.
    std::string Fire(const char* trigger) {
        animator->SetTrigger(trigger);
        animator->Step(0.02f);
        return std::string(animator->CurrentStateName());
    }
    engine::Animator* animator = nullptr;
};

TEST_F(FootballerGraph, EveryTriggerOfTheFootballerReachesItsClip) {
    struct Case {
        const char* trigger;
        const char* state;
    };
    // Most triggers share their state's name; "Out" leads to HoldOut, "Happy" to Celebrate and
    // "Reset" to Idle.
    for (const Case& c : {Case{"Tackle", "Tackle"}, Case{"Tackled", "Tackled"}, Case{"Pass", "Pass"},
                          Case{"Shoot", "Shoot"}, Case{"BallInHand", "BallInHand"}, Case{"Out", "HoldOut"},
                          Case{"DiveLeft", "DiveLeft"}, Case{"DiveRight", "DiveRight"}, Case{"Happy", "Celebrate"},
                          Case{"Sad", "Sad"}, Case{"Reset", "Idle"}}) {
        EXPECT_EQ(Fire(c.trigger), c.state) << c.trigger;
        // Goes back to Idle between cases, because the state a trigger fires from can matter:
        // "Pass" out of HoldOut gives Throw, not Pass.
        Fire("Reset");
    }
    // WarmupNum is set before the trigger, since the step inside Fire already picks the clip.
    // There is no Reset between rounds, so each warm-up must also be reachable from the one
    // before: Warmup0, then Warmup1, up to Warmup3.
    for (int warmup = 0; warmup < 4; ++warmup) {
        animator->SetInteger("WarmupNum", warmup);
        EXPECT_EQ(Fire("Warmup"), "Warmup" + std::to_string(warmup));
    }
}

TEST_F(FootballerGraph, LocomotionFollowsTheBoolsAndActionsHandBack) {
    animator->SetBool("Running", true);
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->SetBool("Sprinting", true);
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Sprint");
    animator->SetBool("Running", false);  // Idle keeps "Sprinting" as it was
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A tackle ends on "EndState" into whatever the bools ask for.
    animator->SetBool("Running", true);
    // "Sprinting" was left true above. It is cleared here so that the state after the tackle is
    // Run and not Sprint.
    animator->SetBool("Sprinting", false);
    animator->Step(0.02f);
    EXPECT_EQ(Fire("Tackle"), "Tackle");
    EXPECT_EQ(Fire("EndState"), "Run");
    // A throw-in: held over the head, then the "Pass" is the throw, then back to standing.
    animator->SetBool("Running", false);
    EXPECT_EQ(Fire("Out"), "HoldOut");
    EXPECT_EQ(Fire("Pass"), "Throw");
    // 50 steps of 0.02 s make one second. No trigger is fired in it, so the throw has to end by
    // itself.
    for (int i = 0; i < 50; ++i) animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(FootballerGraph, AHeldPoseLastsUntilTheFigureSetsOffRunning) {
    animator->SetBool("Running", true);
    animator->Step(0.02f);
    EXPECT_EQ(Fire("BallInHand"), "BallInHand") << "a keeper who catches on the run";
    // 30 steps make 0.6 s with "Running" true throughout, and the hold must outlast them.
    for (int i = 0; i < 30; ++i) animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "BallInHand") << "running from before does not end the hold";
    animator->SetBool("Running", false);
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "BallInHand");
    // What ends the hold is "Running" going from false to true, not its value: true from before
    // kept the pose, false kept it too, and only this new true leads to Run.
    animator->SetBool("Running", true);
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
}

TEST(RefereeGraph, TheWhistleGesturePlaysAndEndsOnEndState) {
    engine::World::Reset();
    auto* animator = engine::GameObject::Create("Referee")->AddComponent<engine::Animator>();
    animator->applyPose = false;
    animator->SetController(Varnel::Dorvalo::FigureControllers::Referee());
    animator->SetBool("Running", true);
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "RefereeRun");
    // The trigger is spelt "Refery" and the state it reaches is "Whistle". "Running" is still
    // true, so the gesture must win over the run.
    animator->SetTrigger("Refery");
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Whistle");
    // Cleared before "EndState" fires, so the gesture hands back to standing.
    animator->SetBool("Running", false);
    animator->SetTrigger("EndState");
    animator->Step(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    engine::World::Reset();
}

// A bare figure: rig and skinned body, nothing else.
struct BareFigure {
    // Plain pointers and a reference to objects made through GameObject::Create; the struct
    // deletes nothing, and they are not to be used after World::Reset.
    engine::GameObject* root;
    engine::Skeleton& skeleton;
    engine::SkinnedMeshRenderer* body;
};
// Makes the tree Figure > BaseBody > BodyMesh. The rig is built before the body, because the body
// is skinned to the skeleton that Build returns.
BareFigure MakeBareFigure() {
    engine::GameObject* root = engine::GameObject::Create("Figure");
    engine::GameObject* base = engine::GameObject::Create("BaseBody", root->transform());
    engine::GameObject* mesh = engine::GameObject::Create("BodyMesh", base->transform());
    engine::Skeleton& skeleton = *Varnel::Dorvalo::FigureRig::Build(root, base->transform(), nullptr, nullptr);
    return {root, skeleton, Varnel::Dorvalo::FigureParts::Body(*mesh, skeleton, {})};
}

TEST(FigureSkinning, TheBodyFollowsItsBones) {
    engine::World::Reset();
    const BareFigure figure = MakeBareFigure();
    engine::GameObject* root = figure.root;
    engine::Skeleton& skeleton = figure.skeleton;
    engine::SkinnedMeshRenderer* body = figure.body;
    // The furthest forward point among vertices lower than 0.2. A higher vertex counts as -1, so
    // one at y 1.0 and z 0.5 does not raise the result. It reads posed vertices, so Skin must have
    // run since the last change of pose.
    const auto toes = [&] {
        float z = -1;
        for (size_t i = 0; i < body->restMesh()->vertices.size(); ++i) {
            const engine::Vector3 v = body->PosedVertex(i);
            z = std::max(z, v.y < 0.2f ? v.z : -1.0f);
        }
        return z;
    };
    body->Skin();
    EXPECT_LT(toes(), 0.25f) << "at rest the boots point a little forward";
    // The right leg raised straight forward: the boot leaves the ground and goes a leg's length ahead.
    skeleton.bone(HumanBone::UpperLegR)->localRotation = engine::Quaternion::Euler(-90, 0, 0);
    body->Skin();
    // Every height counts here, since the raised boot has left the low band that toes() looks at.
    // The reach has to grow from under 0.25 to over 0.8.
    float reach = -1;
    for (size_t i = 0; i < body->restMesh()->vertices.size(); ++i) reach = std::max(reach, body->PosedVertex(i).z);
    EXPECT_GT(reach, 0.8f);
    // The whole figure turned half round: what was in front is behind.
    root->transform()->SetEulerAngles({0, 180, 0});
    // Puts the raised leg back, so the turned root is the only difference from the first check.
    skeleton.ApplyRest();
    body->Skin();
    EXPECT_LT(toes(), 0.25f) << "the body's mesh is in its own space, so turning the figure changes nothing in it";
    engine::World::Reset();
}

TEST(FigureSkinning, AFigureSmallOnScreenIsDrawnCoarserInTheSameSlots) {
    engine::World::Reset();
    engine::Screen::Reset();
    engine::SkinnedMeshRenderer* body = MakeBareFigure().body;
    engine::Camera* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();  // looks along +Z
    struct Seen {
        const engine::Mesh* mesh;
        size_t draws;
    };
    // Puts the camera behind the figure's origin on the Z axis and gathers into a fresh queue. It
    // keeps the first opaque item's mesh and the number of items; an empty queue fails the check
    // and gives a null mesh instead of an out-of-range read.
    const auto seenFrom = [&](float distance) {
        camera->transform()->localPosition = {0, 1, -distance};
        engine::RenderQueue queue;
        queue.Gather(engine::RenderView::For(*camera), camera->cullingMask);
        EXPECT_FALSE(queue.opaque().empty()) << "from " << distance << " m";
        return Seen{queue.opaque().empty() ? nullptr : queue.opaque()[0].mesh, queue.opaque().size()};
    };
    const Seen nearBy = seenFrom(4), farOff = seenFrom(60);
    // Stops here on a null mesh, which the lines below would go through.
    ASSERT_TRUE(nearBy.mesh && farOff.mesh);
    EXPECT_EQ(nearBy.mesh, body->restMesh());
    // The far mesh must have under three quarters of the indices: with 12000 near by, fewer than
    // 9000.
    EXPECT_LT(farOff.mesh->indices.size(), nearBy.mesh->indices.size() * 3 / 4);
    // Materials are chosen by slot number, so the coarse mesh has to keep the same number of
    // submeshes.
    EXPECT_EQ(farOff.mesh->subMeshCount(), nearBy.mesh->subMeshCount());
    EXPECT_EQ(farOff.draws, nearBy.draws) << "the same slots, so the same draws";
    engine::World::Reset();
}

}  // namespace
