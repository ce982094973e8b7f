// One draw the renderers hand to the backend: a sub-mesh with a material at a world transform.
#pragma once
#include "platform/math/Matrix4x4.h"

namespace engine {

class Mesh;
class Material;

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 localToWorld;
    float viewDepth = 0.0f;  // distance along the camera's forward, for sorting
    int sortingOrder = 0;
};

}  // namespace engine
