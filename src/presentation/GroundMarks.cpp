// Ground marks built once and shared by every object that shows them.
#include "presentation/GroundMarks.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

// Builds flat marks in the XZ plane and gives objects a child that draws them. Each shape function
// fills its mesh inside a function-local static, so the first call builds it and later calls
// return the same one; callers share that mesh and must not alter it. AddBand makes rings from
// quads between two radii, Paint makes a fresh material on each call, and Dress joins mesh and
// material on an object.
void AddBand(engine::MeshBuilder& b, float inner, float outer, int segments) {
    for (int i = 0; i < segments; ++i) {
        // With 32 segments each quad spans 11.25 degrees; the last one ends at a full turn and so
        // closes the ring.
        const float a0 = 2 * engine::Mathf::PI * float(i) / float(segments);
        const float a1 = 2 * engine::Mathf::PI * float(i + 1) / float(segments);
        const Vector3 i0(inner * std::cos(a0), 0, inner * std::sin(a0)), i1(inner * std::cos(a1), 0, inner * std::sin(a1));
        const Vector3 o0(outer * std::cos(a0), 0, outer * std::sin(a0)), o1(outer * std::cos(a1), 0, outer * std::sin(a1));
        b.AddQuad(i0, o0, o1, i1, Vector3::up());
    }
}

std::shared_ptr<engine::Mesh> Finish(std::shared_ptr<engine::Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->Apply();
    return mesh;
}

}  // namespace

const std::shared_ptr<engine::Mesh>& GroundMarks::Blob() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        engine::MeshBuilder(*m, false)
            .AddQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, Vector3::up());
        return Finish(m, "Blob");
    }();
    return mesh;
}

const std::shared_ptr<engine::Mesh>& GroundMarks::Ring() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        engine::MeshBuilder b(*m, false);
        AddBand(b, 0.68f, 0.8f, 32);
        return Finish(m, "Ring");
    }();
    return mesh;
}

const std::shared_ptr<engine::Mesh>& GroundMarks::Arrow() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        engine::MeshBuilder b(*m, false);
        // The shaft runs from z -0.6 to 0.1 and the head on to 0.6, which centres the 1.2 length
        // on the origin.
        b.AddQuad({-0.12f, 0, -0.6f}, {-0.12f, 0, 0.1f}, {0.12f, 0, 0.1f}, {0.12f, 0, -0.6f}, Vector3::up());
        const uint32_t l = b.AddVertex({-0.35f, 0, 0.1f}, Vector3::up(), {0, 0});
        const uint32_t tip = b.AddVertex({0, 0, 0.6f}, Vector3::up(), {0.5f, 1});
        const uint32_t r = b.AddVertex({0.35f, 0, 0.1f}, Vector3::up(), {1, 0});
        b.AddTriangle(l, tip, r);
        return Finish(m, "Arrow");
    }();
    return mesh;
}

const std::shared_ptr<engine::Mesh>& GroundMarks::Target() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        engine::MeshBuilder b(*m, false);
        AddBand(b, 0.58f, 0.7f, 32);
        AddBand(b, 0.3f, 0.4f, 24);
        // With an inner radius of 0 the inner corners meet at the centre, so each quad shrinks to
        // a triangle and the band becomes a disc.
        AddBand(b, 0.0f, 0.1f, 12);
        return Finish(m, "Target");
    }();
    return mesh;
}

std::shared_ptr<engine::Material> GroundMarks::Paint(engine::Color color) {
    auto m = engine::Material::Create(engine::ShaderKind::Transparent, color);
    m->name = "GroundMark";
    m->depthOffset = 4;
    // A mark shows whichever way its triangles wind.
    m->doubleSided = true;
    m->renderQueueOffset = 1;  // over the blob shadows
    return m;
}

void GroundMarks::Dress(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh,
                        std::shared_ptr<engine::Material> material, float size) {
    // The mesh sits on a child so that size scales the mark alone, not the object or its other
    // children.
    engine::GameObject* visual = engine::GameObject::Create("Visual", object.transform());
    visual->transform()->localPosition = Vector3::zero();
    visual->transform()->localScale = Vector3::one() * size;
    visual->AddComponent<engine::MeshFilter>(mesh);
    visual->AddComponent<engine::MeshRenderer>(std::move(material));
}

}  // namespace Varnel::Dorvalo
