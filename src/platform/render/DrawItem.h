// One draw the renderers hand to the backend: a sub-mesh with a material at a world transform.
#pragma once
#include "platform/math/Matrix4x4.h"

#include "platform/render/Color.h"

namespace engine {

class Mesh;
class Material;

// What one skinned draw can carry: the renderer's shader has room for this many bones and
// material slots.
inline constexpr int kMaxSkinBones = 32;
inline constexpr int kMaxSkinSlots = 8;
// Meshes this small are gathered by material, drawn after the larger ones, and batched.
inline constexpr int kSmallMeshVertices = 128;

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    int subMeshCount = 1;  // consecutive sub-meshes drawn at once (their index ranges adjoin)
    const Material* material = nullptr;
    Matrix4x4 localToWorld;
    float viewDepth = 0.0f;  // distance along the camera's forward, for sorting
    int sortingOrder = 0;
    // Skinned meshes: each bone's pose in the mesh's space, and the colour of every material slot
    // (the material's own colour is then not used, so one draw can cover slots of several colours).
    const Matrix4x4* bones = nullptr;
    int boneCount = 0;
    const Color* slotColors = nullptr;
    int slotCount = 0;
};

}  // namespace engine
