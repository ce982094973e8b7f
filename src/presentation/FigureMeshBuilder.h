// Builds a figure's rest-pose body part by part: every vertex is tied to one bone and every
// triangle to one material slot, and the finished body lists the slots as sub-meshes in order.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/anim/SkinnedBody.h"
#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

class FigureMeshBuilder {
public:
    // Material slots of a figure's body, the order the factory and the referee paint them in.
    enum Slot { Shirt, Skin, Shorts, Socks, Detail, SlotCount };

    // A coarse builder gives rounded parts two thirds of their sides and segments (at least 4)
    // and half their rings (at least 2): the figure seen from far off.
    explicit FigureMeshBuilder(bool coarse = false) : coarse_(coarse) {}

    // Where the next parts go and what they follow.
    void Use(engine::HumanBone bone, Slot slot, engine::Color color = engine::Color::white());

    // A prism along Y with `sides` flat faces, elliptic sections (radius x, radius z) at the
    // bottom and top, capped at both ends.
    void Prism(engine::Vector3 bottomCentre, float bottomHeightY, engine::Vector2 bottomRadii,
               engine::Vector2 topRadii, int sides);
    // A box given by its centre and size, turned by `rotation` about its centre.
    void Box(engine::Vector3 centre, engine::Vector3 size,
             engine::Quaternion rotation = engine::Quaternion::identity());
    // An ellipsoid with smooth shading.
    void Ellipsoid(engine::Vector3 centre, engine::Vector3 radii, int segments, int rings);
    // A cap of an ellipsoid from its top down to a latitude (degrees) that runs from `backLatitude`
    // behind to `frontLatitude` in front: hair lines.
    void Dome(engine::Vector3 centre, engine::Vector3 radii, float frontLatitude, float backLatitude, int segments,
              int rings);
    // A four-sided spike from a square base of half-width `baseHalf` at `base` to `tip`.
    void Spike(engine::Vector3 base, engine::Vector3 tip, float baseHalf);

    std::shared_ptr<engine::SkinnedBody> Finish();

private:
    uint32_t Vertex(engine::Vector3 p, engine::Vector3 n);
    // Adds the triangle wound to face along `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, engine::Vector3 outward);
    void FlatQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Vector3 outward);

    int Sides(int sides) const;
    int Rings(int rings) const;

    bool coarse_;
    std::vector<engine::Vector3> positions_, normals_;
    std::vector<engine::Color> colors_;
    std::vector<uint8_t> bones_;
    std::array<std::vector<uint32_t>, SlotCount> indices_;
    engine::HumanBone bone_ = engine::HumanBone::Hips;
    Slot slot_ = Shirt;
    engine::Color color_ = engine::Color::white();
};

}  // namespace Varnel::Dorvalo
