// Ray casts with and without a layer mask, and colliders' world bounds.
#include "PhysicsScene.h"
#include "platform/physics/LayerMask.h"

namespace physics_test {
namespace {

using QueriesTest = PhysicsScene;

// The panel is 0.1 thick and centred on z, so a ray along +Z meets its face at z - 0.05. It spans
// 1 m to either side in X and Y.
GameObject* Panel(const char* name, float z, int layer) {
    GameObject* o = GameObject::Create(name);
    o->layer = layer;
    o->transform()->SetPosition({0, 0, z});
    o->AddComponent<BoxCollider>()->SetSize({2, 2, 0.1f});
    return o;
}

TEST_F(QueriesTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::GetMask("UI"), 1 << 5);
    // An unknown name adds no bit to the mask, although NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nope"), 1 | (1 << 5));
}

// Panels at 5, 3 and 4 metres along the ray, created in that order.
TEST_F(QueriesTest, RaycastAllReturnsEveryColliderNearestFirst) {
    // Creation order is 5, 3, 4, so neither this order nor its reverse passes for sorting by
    // distance.
    GameObject* far = Panel("far", 5, 0);
    GameObject* nearest = Panel("near", 3, LayerMask::UI);
    GameObject* middle = Panel("middle", 4, LayerMask::UI);
    const Vector3 origin{0.3f, 0.2f, 0}, along{0, 0, 2};  // direction need not be unit length

    std::vector<RaycastHit> hits = Physics::RaycastAll(origin, along);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject(), nearest);
    EXPECT_EQ(hits[1].gameObject(), middle);
    EXPECT_EQ(hits[2].gameObject(), far);
    // The near face is at 3 - 0.05 = 2.95. The distance is in metres, not in multiples of the
    // direction: with a direction of length 2 an unscaled ray parameter would be 1.475.
    EXPECT_NEAR(hits[0].distance, 2.95f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 2.95f, 1e-3f);
    EXPECT_NEAR(hits[0].point.x, 0.3f, 1e-4f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
    // Panels carry a collider but no Rigidbody, hence the null.
    EXPECT_EQ(hits[0].rigidbody(), nullptr);

    // The far panel is on layer 0, so the UI mask drops it and the order of the rest is unchanged.
    hits = Physics::RaycastAll(origin, along, Physics::Infinity, LayerMask::GetMask("UI"));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject(), nearest);
    EXPECT_EQ(hits[1].gameObject(), middle);

    // The limit falls between the faces at 2.95 and 3.95, so one panel is in reach.
    EXPECT_EQ(Physics::RaycastAll(origin, along, 3.5f).size(), 1u);
    EXPECT_TRUE(Physics::RaycastAll(origin, -along).empty());
    // A zero direction must give an empty result, not a hit at an undefined distance.
    EXPECT_TRUE(Physics::RaycastAll(origin, Vector3::zero()).empty());
}

TEST_F(QueriesTest, RaycastFindsTheNearestOnTheMask) {
    Panel("far", 5, LayerMask::UI);
    Panel("near", 3, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
    // The mask has to be applied while searching for the nearest hit: finding "near" first and
    // then rejecting its layer would report a miss.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask("UI")));
    EXPECT_EQ(hit.gameObject()->name, "far");
    // The limit ends short of the face at 2.95. The hit still holds "far" from the cast above, so
    // the null collider below shows that a miss resets it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.0f));
    EXPECT_EQ(hit.collider, nullptr);  // a miss leaves the hit cleared

    // A ray from inside a collider does not see that collider.
    auto* inside = GameObject::Create("inside")->AddComponent<SphereCollider>();
    // The ray starts at the sphere's centre, and "near" lies well beyond its radius of 1.
    inside->SetRadius(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
}

// Three panels that should be skipped stand in front of the one that should be seen, each for a
// different reason. The same vector is passed to every cast, and the expected sizes hold only if
// old results are replaced rather than added to.
TEST_F(QueriesTest, RaysSkipIgnoreRaycastLayerDisabledAndInactiveColliders) {
    GameObject* ignored = Panel("ignored", 2, LayerMask::IgnoreRaycast);
    GameObject* disabled = Panel("disabled", 3, 0);
    GameObject* inactive = Panel("inactive", 4, 0);
    Panel("seen", 5, 0);
    disabled->GetComponent<BoxCollider>()->SetEnabled(false);
    inactive->SetActive(false);

    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->name, "seen");

    // AllLayers brings back only the panel on the ignored layer. A disabled collider or an
    // inactive object stays out whatever the mask.
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, Physics::Infinity, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject(), ignored);

    inactive->SetActive(true);
    disabled->GetComponent<BoxCollider>()->SetEnabled(true);
    // With the default mask again, the two restored panels join "seen", and the ignored layer is
    // left out once more.
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits);
    EXPECT_EQ(hits.size(), 3u);
}

// A static collider moved by its transform is where the next step put it.
TEST_F(QueriesTest, MovedStaticColliderIsFollowedAtTheNextStep) {
    GameObject* panel = Panel("panel", 3, 0);
    panel->transform()->SetPosition({0, 0, 7});
    Physics::Step(kStep);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The face is at 7 - 0.05 = 6.95; a stale pose would give 2.95.
    EXPECT_NEAR(hit.distance, 6.95f, 1e-3f);
}

TEST_F(QueriesTest, WorldBoundsFollowPoseScaleAndCentre) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->localScale = {2, 1, 1};
    GameObject* child = GameObject::Create("goal", parent->transform());
    // The parent's scale also stretches the offset: 10 + 2 * 1 = 12.
    child->transform()->localPosition = {1, 2, 0};
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({1, 2, 4});
    box->SetCenter({0.5f, 0, 0});
    // Child origin at x = 12; scaled centre offset 1; scaled size (2, 2, 4).
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 13, 1e-4f);
    EXPECT_NEAR(b.center.y, 2, 1e-4f);
    EXPECT_NEAR(b.size().x, 2, 1e-4f);
    EXPECT_NEAR(b.size().y, 2, 1e-4f);
    EXPECT_NEAR(b.size().z, 4, 1e-4f);
    // The box spans 12 to 14 in X, 1 to 3 in Y and -2 to 2 in Z, so this point is just inside on
    // all three axes and the next is just outside in X.
    EXPECT_TRUE(b.Contains({13.9f, 2.9f, -1.9f}));
    EXPECT_FALSE(b.Contains({14.1f, 2, 0}));

    // A quarter turn about Y swaps the box's X and Z extents.
    parent->transform()->localScale = Vector3::one();
    parent->transform()->SetEulerAngles({0, 90, 0});
    b = box->bounds();
    EXPECT_NEAR(b.size().x, 4, 1e-3f);
    EXPECT_NEAR(b.size().z, 1, 1e-3f);

    auto* sphere = GameObject::Create("ball")->AddComponent<SphereCollider>();
    sphere->SetRadius(0.11f);
    sphere->transform()->SetPosition({0, 1, 0});
    EXPECT_NEAR(sphere->bounds().min().y, 0.89f, 1e-5f);
    // extents are half sizes, here the radius, while size() above gives full widths.
    EXPECT_NEAR(sphere->bounds().extents.x, 0.11f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
