// What the renderer is handed, headless: enable flags, layers, culling, draw order, materials.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawItem.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

// Places boxes in front of a camera at the origin, gathers them into a RenderQueue and checks
// which draws come out and in what order. The camera looks along +Z, so a box's z is also its
// expected view depth. Each Gather() replaces the queue's previous contents, so a test changes the
// scene and gathers again before reading the lists. The queue refers to materials by plain
// pointer, which the fixture or the test's own shared pointers keep alive.
class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        GameObject* o = GameObject::Create("Camera");
        camera = o->AddComponent<Camera>();  // at the origin looking along +Z
    }
    void TearDown() override { World::Reset(); }

    // Every box shares the fixture's one mesh; tests that need another replace sharedMesh on the
    // MeshFilter before gathering.
    MeshRenderer* Box(Vector3 at, std::shared_ptr<Material> material) {
        GameObject* o = GameObject::Create("Box");
        o->transform()->localPosition = at;
        o->AddComponent<MeshFilter>(box);
        return o->AddComponent<MeshRenderer>(std::move(material));
    }
    // The mask is read at the time of the call, so a changed cullingMask counts from the next
    // Gather(). The returned reference is the member queue itself, not a snapshot.
    RenderQueue& Gather() {
        queue.Gather(RenderView::For(*camera), camera->cullingMask);
        return queue;
    }

    Camera* camera = nullptr;
    std::shared_ptr<Mesh> box = MeshFactory::Box();
    // The test framework builds a new fixture for each test, so edits to these materials do not
    // carry over.
    std::shared_ptr<Material> opaque = Material::Create(ShaderKind::Lit);
    std::shared_ptr<Material> glass = Material::Create(ShaderKind::Transparent);
    RenderQueue queue;
};

TEST_F(RenderQueueTest, OnlyEnabledRenderersOnActiveObjectsInViewAreDrawn) {
    MeshRenderer* front = Box({0, 0, 10}, opaque);
    Box({0, 0, -10}, opaque);   // behind the camera
    Box({500, 0, 10}, opaque);  // far off to the side
    EXPECT_EQ(Gather().opaque().size(), 1u);
    EXPECT_EQ(queue.culled(), 2);

    front->SetEnabled(false);
    EXPECT_TRUE(Gather().opaque().empty());
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_TRUE(Gather().opaque().empty());
    front->gameObject()->SetActive(true);
    EXPECT_EQ(Gather().opaque().size(), 1u);

    front->gameObject()->layer = 5;
    // Clears bit 5 alone, so the camera still sees every other layer.
    camera->cullingMask = ~(1 << 5);
    EXPECT_TRUE(Gather().opaque().empty());

    World::Destroy(front->gameObject());
    World::RunDueDestroys();
    // The mask is opened again so that the empty list can only come from the destroyed object, not
    // from its hidden layer.
    camera->cullingMask = ~0;
    EXPECT_TRUE(Gather().opaque().empty());
}

// Boxes are added out of order on purpose: opaque depths 30 and 20 must come out as 20, 30, with
// the decal last although it is nearest at 10. Blended depths 15 and 40 come out as 40, 15,
// because blending needs what lies behind to be drawn already.
TEST_F(RenderQueueTest, OpaqueFrontToBackDecalsLastBlendedBackToFront) {
    auto decal = Material::Create(ShaderKind::Lit);
    decal->depthOffset = 2;
    Box({0, 0, 30}, opaque);
    Box({0, 0, 10}, decal);
    Box({0, 0, 20}, opaque);
    Box({0, 0, 15}, glass);
    Box({0, 0, 40}, glass);
    Gather();
    ASSERT_EQ(queue.opaque().size(), 3u);
    EXPECT_NEAR(queue.opaque()[0].viewDepth, 20, 1e-3f);
    EXPECT_NEAR(queue.opaque()[1].viewDepth, 30, 1e-3f);
    EXPECT_EQ(queue.opaque()[2].material, decal.get());
    ASSERT_EQ(queue.blended().size(), 2u);
    EXPECT_NEAR(queue.blended()[0].viewDepth, 40, 1e-3f);
    EXPECT_NEAR(queue.blended()[1].viewDepth, 15, 1e-3f);
}

TEST_F(RenderQueueTest, SmallOpaqueMeshesComeAfterLargeOnesGatheredByMaterial) {
    auto red = Material::Create(ShaderKind::Lit, Color::red());
    auto blue = Material::Create(ShaderKind::Lit, Color::blue());
    auto ball = MeshFactory::Sphere(1);  // too many vertices to count as small
    // Without this the balls could count as small and the expected order below would not hold.
    ASSERT_GT(ball->vertexCount(), kSmallMeshVertices);
    Box({0, 0, 10}, red);
    Box({0, 0, 12}, blue);
    Box({0, 0, 14}, red);
    Box({0, 0, 5}, opaque)->gameObject()->GetComponent<MeshFilter>()->sharedMesh = ball;
    Box({0, 0, 30}, opaque)->gameObject()->GetComponent<MeshFilter>()->sharedMesh = ball;
    Box({0, 0, 8}, blue);
    Gather();
    // Red's group comes first although blue has the nearest small box (8 against 10), so groups
    // are not ordered by their nearest member.
    const std::vector<std::pair<float, const Material*>> expected = {
        {5, opaque.get()}, {30, opaque.get()},  // large, front to back
        {10, red.get()},   {14, red.get()},     // then each material's small ones, front to back
        {8, blue.get()},   {12, blue.get()},
    };
    ASSERT_EQ(queue.opaque().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(queue.opaque()[i].viewDepth, expected[i].first, 1e-3f) << i;
        EXPECT_EQ(queue.opaque()[i].material, expected[i].second) << i;
    }
}

TEST_F(RenderQueueTest, SubMeshesDrawWithTheirMaterialSlots) {
    // Works on a copy, since the fixture's mesh must keep its single part.
    auto twoPart = std::make_shared<Mesh>(*box);
    const uint32_t half = uint32_t(twoPart->indices.size() / 2);
    // Each pair is a start and a count of indices. A box has 12 triangles, 36 indices, so each
    // half holds 18, a whole number of triangles.
    twoPart->subMeshes = {{0, half}, {half, half}};
    MeshRenderer* r = Box({0, 0, 10}, opaque);
    r->gameObject()->GetComponent<MeshFilter>()->sharedMesh = twoPart;
    // Box() filled slot 0 with the opaque material, so glass lands in slot 1 and goes with the
    // second submesh.
    r->sharedMaterials.push_back(glass);
    Gather();
    ASSERT_EQ(queue.opaque().size(), 1u);
    ASSERT_EQ(queue.blended().size(), 1u);
    EXPECT_EQ(queue.opaque()[0].subMesh, 0);
    EXPECT_EQ(queue.blended()[0].subMesh, 1);
}

TEST_F(RenderQueueTest, InstanceMaterialsLeaveTheSharedOneAlone) {
    opaque->name = "Kit";
    MeshRenderer* a = Box({0, 0, 10}, opaque);
    MeshRenderer* b = Box({2, 0, 10}, opaque);
    // The first material() call gives this renderer its own copy, so the red below must reach
    // neither the shared material nor b.
    Material* own = a->material();
    own->color = Color::red();
    EXPECT_EQ(a->material(), own);  // the same instance on later calls
    EXPECT_EQ(opaque->color, Color::white());
    EXPECT_EQ(b->sharedMaterial(), opaque.get());
    EXPECT_EQ(own->name, "Kit (Instance)");

    // A scene that puts a shared material back gets a fresh copy, never edits the shared one.
    // Putting it back frees the old instance: only the fresh one may be touched from here on.
    a->SetSharedMaterial(opaque);
    own = a->material();
    own->color = Color::blue();
    EXPECT_EQ(opaque->color, Color::white());

    // Copying properties keeps the target's name and takes everything else.
    auto away = Material::Create(ShaderKind::Unlit, Color::green());
    away->mainTextureOffset = {0.25f, 0.5f};
    away->doubleSided = true;
    own->CopyPropertiesFromMaterial(*away);
    EXPECT_EQ(own->name, "Kit (Instance)");
    EXPECT_EQ(own->kind, ShaderKind::Unlit);
    EXPECT_EQ(own->color, Color::green());
    EXPECT_EQ(own->mainTextureOffset, Vector2(0.25f, 0.5f));
    EXPECT_TRUE(own->doubleSided);
}

}  // namespace
