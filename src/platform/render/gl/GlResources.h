// Uploads meshes and textures to the current context on first use and after they change, and
// deletes the names of resources that were destroyed.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlVertex.h"

namespace engine {

class Mesh;
class Texture2D;

class GlResources {
public:
    explicit GlResources(uint32_t generation) : generation_(generation) {}
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // Deletes names released since the last call (those of this context; others are gone).
    void DeleteReleased();
    // Uploads if needed and binds the mesh's vertex array.
    void BindMesh(const Mesh& mesh);
    // Uploads if needed and binds the texture to unit 0.
    void BindTexture(const Texture2D& texture);

private:
    void PackSkin(const Mesh& mesh);
    void CreateMeshObjects(const Mesh& mesh);
    void UploadMesh(const Mesh& mesh);
    void UploadTexture(const Texture2D& texture);

    uint32_t generation_;
    std::vector<GlVertex> scratch_;  // kept between uploads: streaming meshes do not allocate
};

}  // namespace engine
