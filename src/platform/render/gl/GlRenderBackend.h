// The OpenGL 3.3 core forward renderer: per camera, opaque surfaces front to back, the sky at the
// far plane, then blended surfaces back to front; sun + ambient + fog; anti-aliased by a
// multisampled target or by a post-process pass.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GraphicsOptions.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/GlStreamBuffer.h"

namespace engine {

class Camera;
class Material;
struct DrawItem;
struct RenderView;

class GlRenderBackend : public RenderBackend {
public:
    // Needs a current OpenGL 3.3 core context; nullptr with one log line when it cannot start.
    static std::unique_ptr<GlRenderBackend> Create(const GraphicsOptions& options);
    ~GlRenderBackend() override;

    bool isHeadless() const override { return false; }
    void RenderFrame(RenderStats& stats) override;
    bool WriteScreenshot(const std::string& path) override;
    void WaitForGpu() override;
    uint32_t contextGeneration() const override { return generation_; }
    std::string Describe() const override { return description_; }

private:
    GlRenderBackend(const GraphicsOptions& options, uint32_t generation);
    bool BuildPrograms(std::string& error);
    bool BuildPostProgram(std::string& error);
    void RenderCamera(const Camera& camera, RenderStats& stats);
    void Clear(const Camera& camera);
    struct MeshUniforms {
        int model, normalMatrix, viewProjection, texST, color;
        int sunDirection, sunColor, ambient, cameraPosition, fogColor, fogParams, lightPool;
        int bones, slotColors;  // skinned variants only
        int depthBias;
        int halfViewport, strokeMinPixels;  // stroke variants only
    };
    // One build of the surface program for one feature set, made the first time a draw needs it.
    struct MeshVariant {
        GlProgram program;
        MeshUniforms u{};
        uint32_t viewStamp = 0;  // the view whose uniforms it holds
        bool failed = false;     // did not build: its draws are skipped
    };
    // Textured, lit, cut-out, additive, skinned, fog mode 0-3, lit on both sides, stroke, fog by vertex.
    static constexpr int kVariantCount = 1024;
    MeshVariant* Variant(const Material& m, bool skinned, bool fogByVertex);
    bool BuildVariant(int key, MeshVariant& variant, std::string& error);
    bool UseVariant(MeshVariant& variant);
    void SetViewUniforms(const MeshUniforms& u);
    void DrawSky(const RenderView& view, RenderStats& stats);
    void DrawItems(const std::vector<DrawItem>& items, RenderStats& stats);
    void Draw(const DrawItem& item, RenderStats& stats);
    size_t StreamedRunEnd(const std::vector<DrawItem>& items, size_t first) const;
    void DrawStreamed(const DrawItem* first, const DrawItem* end, RenderStats& stats);
    bool ApplyMaterial(const Material& m, bool skinned, bool fogByVertex);
    bool FogsByVertex(float longestEdge, bool dynamic) const;
    void SetSkin(const DrawItem& item);
    void DrawPostPass(RenderStats& stats);

    struct SkyUniforms {
        int viewProjection, top, horizon, ground;
    };

    uint32_t generation_;
    GlResources resources_;
    GlStreamBuffer stream_;
    GlFramebuffer target_;
    GlProgram skyProgram_, postProgram_;  // post: the resolve or FXAA, as the target needs
    std::array<std::unique_ptr<MeshVariant>, kVariantCount> variants_;
    MeshVariant* current_ = nullptr;    // in use; null after another program ran
    const RenderView* view_ = nullptr;  // the camera being drawn
    uint32_t viewStamp_ = 0;
    int fogMode_ = 0;
    float fogSlope_ = 0.0f;  // visibility per metre at the steepest
    // The most fog worked out per vertex may be off by (a visibility of 1/100 is under 3 levels of
    // 255 where the fog colour and the surface differ the most).
    static constexpr float kVertexFogError = 0.01f;
    // A material's depth offset is applied in the vertex shader, not by glPolygonOffset: llvmpipe
    // compiles a triangle-setup function for every distinct offset and caches none of them. Each
    // unit adds kDecalPull times the projection's z translation to clip z, which for a perspective
    // view moves the surface toward the camera by that fraction of its distance, so it holds near
    // and far alike.
    static constexpr float kDecalPull = 1e-3f;
    float depthBiasPerUnit_ = 0.0f;
    int fxaaLast_ = -1;
    int resolveSamples_ = 0;  // the sample count the resolve program averages
    uint32_t emptyVertexArray_ = 0;  // the post pass reads no vertex buffers
    SkyUniforms su_{};
    Mesh skyDome_;
    RenderQueue queue_;
    std::vector<const Camera*> cameras_;
    const Material* boundMaterial_ = nullptr;
    bool boundSkinned_ = false, boundFogByVertex_ = false, boundDrawable_ = false;
    int width_ = 0, height_ = 0;
    std::string description_;
};

}  // namespace engine
