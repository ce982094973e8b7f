// Shapes appended to a mesh for the stadium's static geometry: faces wound to look along the
// normal they are given, boxes, ground strokes and discs.
#pragma once
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace Varnel::Dorvalo {

class MeshShapes {
public:
    // A flat quad a-b-c-d (in order round its edge) that faces along `normal`.
    static void Quad(engine::MeshBuilder& b, engine::Vector3 a, engine::Vector3 bCorner, engine::Vector3 c,
                     engine::Vector3 d, engine::Vector3 normal, engine::Color color = engine::Color::white(),
                     engine::Vector2 uv0 = {0, 0}, engine::Vector2 uv1 = {1, 1});
    // An axis-aligned box from `min` to `max`; `bottom` false leaves its underside open.
    static void Box(engine::MeshBuilder& b, engine::Vector3 min, engine::Vector3 max, engine::Color color,
                    bool bottom = false);
    // A band of `width` along the polyline on the ground plane at height y. Each vertex's uv is its
    // offset (x, z) from the band's centre line, for a renderer that keeps thin bands visible.
    static void Stroke(engine::MeshBuilder& b, const std::vector<engine::Vector3>& points, float width, float y);
    // Points of an arc in the ground plane: centre, radius, angles in degrees from +X toward +Z.
    static std::vector<engine::Vector3> Arc(engine::Vector3 centre, float radius, float fromDeg, float toDeg,
                                            int segments);
    // A flat disc facing up; its uv are 0 (no offset: drawn as it is).
    static void Disc(engine::MeshBuilder& b, engine::Vector3 centre, float radius, int segments);
};

}  // namespace Varnel::Dorvalo
