// Primitive meshes face outward with the engine's winding; combining bakes transforms and tints.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/math/Matrix4x4.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"

using namespace engine;

namespace {

// Every triangle's Cross(b - a, c - a) agrees with its vertex normals (front faces outward),
// and no triangle is degenerate.
void ExpectOutwardFaces(const Mesh& m, const char* what) {
    // These asserts guard the indexing below. A failed one returns from this helper only, and the
    // calling test carries on.
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    ASSERT_EQ(m.normals.size(), m.vertices.size()) << what;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        ASSERT_LT(std::max({a, b, c}), m.vertices.size()) << what;
        // The length of this cross product is twice the triangle's area, so a triangle with two
        // equal corners or three in a line gives zero.
        const Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        ASSERT_GT(face.magnitude(), 1e-7f) << what << " triangle " << i / 3 << " is degenerate";
        // Summing the three normals lets curved surfaces pass: the flat face only has to agree
        // with their average direction, not with each smooth normal.
        EXPECT_GT(Vector3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0.0f)
            << what << " triangle " << i / 3 << " faces inward";
    }
    for (const Vector3& n : m.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << what;
}

// One row of the primitive table. The mesh is built through a callable, so each is made only when
// the loop reaches its row.
struct Primitive {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;  // expected bounds size
};

// Radii count twice in the expected sizes and heights are total: the capsule of radius 0.4 and
// height 1.8 measures 0.8 x 1.8 x 0.8, caps included. The round shapes use 12 or 16 segments,
// multiples of four, so that vertices can lie on both the X and Z axes and the bounds reach the
// full diameter.
TEST(MeshTest, PrimitivesFaceOutwardAndFillTheirBounds) {
    const Primitive primitives[] = {
        {"box", [] { return MeshFactory::Box({2, 3, 4}); }, {2, 3, 4}},
        {"plane", [] { return MeshFactory::Plane(10, 6, 3); }, {10, 0, 6}},
        {"quad", [] { return MeshFactory::Quad(2, 1); }, {2, 1, 0}},
        {"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2, 12); }, {1, 2, 1}},
        {"sphere", [] { return MeshFactory::Sphere(1.5f, 16, 12); }, {3, 3, 3}},
        {"capsule", [] { return MeshFactory::Capsule(0.4f, 1.8f, 12, 8); }, {0.8f, 1.8f, 0.8f}},
    };
    for (const Primitive& p : primitives) {
        auto mesh = p.make();
        ExpectOutwardFaces(*mesh, p.name);
        EXPECT_LT(Vector3::Distance(mesh->bounds.center, Vector3::zero()), 1e-4f) << p.name;
        EXPECT_LT(Vector3::Distance(mesh->bounds.size(), p.size), 1e-3f) << p.name;
        EXPECT_EQ(mesh->uv.size(), mesh->vertices.size()) << p.name;
    }
}

TEST(MeshTest, PlaneFacesUpAndQuadFacesACameraLookingAlongPlusZ) {
    auto plane = MeshFactory::Plane(1, 1);
    for (const Vector3& n : plane->normals) EXPECT_EQ(n, Vector3::up());
    auto quad = MeshFactory::Quad();
    for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vector3::back());
}

TEST(MeshTest, RecalculateNormalsFollowsTheWinding) {
    auto box = MeshFactory::Box();
    // RecalculateNormals overwrites the normals in place, so it runs on a copy and the factory's
    // own normals stay as the reference.
    Mesh copy = *box;
    copy.RecalculateNormals();
    for (size_t i = 0; i < copy.normals.size(); ++i) EXPECT_EQ(copy.normals[i], box->normals[i]);
}

// A scale of -1 on one axis reverses the winding of every triangle, so the combiner has to turn
// the index order back for the mirrored piece or its faces would disagree with their normals.
TEST(MeshTest, CombinerBakesTransformsTintsAndKeepsMirroredPiecesOutward) {
    auto box = MeshFactory::Box();
    std::vector<MeshCombiner::Instance> pieces = {
        {box.get(), Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), {1, 1, 1}), Color::red()},
        {box.get(), Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 1}), Color::blue()},
        {box.get(), Matrix4x4::TRS({-10, 0, 0}, Quaternion::identity(), {-1, 1, 1}), Color::white()},  // mirrored
    };
    auto merged = MeshCombiner::Combine(pieces);
    ASSERT_EQ(merged->vertexCount(), 3 * box->vertexCount());
    ASSERT_EQ(merged->triangleCount(), 3 * box->triangleCount());
    EXPECT_EQ(merged->subMeshCount(), 1);
    ExpectOutwardFaces(*merged, "combined");
    EXPECT_EQ(merged->colors[0], Color::red());
    // Pieces are appended in the order given, so the second piece's vertices start right after the
    // first box's.
    EXPECT_EQ(merged->colors[size_t(box->vertexCount())], Color::blue());
    // Bounds hold every piece: x from -10.5 to 10.5, y up to 5.5.
    EXPECT_NEAR(merged->bounds.min().x, -10.5f, 1e-4f);
    EXPECT_NEAR(merged->bounds.max().x, 10.5f, 1e-4f);
    EXPECT_NEAR(merged->bounds.max().y, 5.5f, 1e-4f);
    // The rotated, stretched box is 2 long along world Z, 1 along X.
    Bounds second;
    // Encapsulate grows the bounds from where they already are, so they start at this piece's own
    // centre.
    second.center = Vector3(0, 5, 0);
    for (int i = box->vertexCount(); i < 2 * box->vertexCount(); ++i) second.Encapsulate(merged->vertices[size_t(i)]);
    // TRS scales before it rotates: the factor 2 stretches local X, and the quarter turn about Y
    // then lays that length along world Z.
    EXPECT_NEAR(second.size().z, 2.0f, 1e-4f);
    EXPECT_NEAR(second.size().x, 1.0f, 1e-4f);
}

}  // namespace
