// Forward renderer on OpenGL 3.3 core. Front faces wind clockwise on screen (the world is
// left-handed and the view flips Z), so culling keeps GL_CW faces.
#include "platform/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/NormalMatrix.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderView.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlShaderSources.h"
#include "platform/render/gl/GlString.h"

namespace engine {
namespace {

uint32_t gNextGeneration = 1;

// Small meshes (kSmallMeshVertices) drawn in runs of one material cost less copied into the
// stream, moved into world space, than as a draw each; meshes rebuilt every frame go there too,
// whatever their size. The stream holds a few frames of them before it is renewed.
constexpr uint32_t kStreamVertices = 1 << 16, kStreamIndices = 1 << 17;

int FogModeIndex() {
    if (!RenderSettings::fog) return 0;
    switch (RenderSettings::fogMode) {
        case FogMode::Linear: return 1;
        case FogMode::Exponential: return 2;
        case FogMode::ExponentialSquared: return 3;
    }
    return 0;
}

// The steepest change of the fog's visibility per metre of distance.
float FogSlope() {
    switch (RenderSettings::fogMode) {
        case FogMode::Linear: return 1.0f / std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-4f);
        case FogMode::Exponential: return RenderSettings::fogDensity;
        case FogMode::ExponentialSquared: return 0.86f * RenderSettings::fogDensity;  // sqrt(2 / e) k, at d = 1 / (k sqrt 2)
    }
    return 0.0f;
}

// How far a transform stretches a mesh at most: the length of its longest axis.
float LargestScale(const Matrix4x4& m) {
    float largest = 0;
    for (int column = 0; column < 3; ++column)
        largest = std::max(largest, Vector3(m.at(0, column), m.at(1, column), m.at(2, column)).sqrMagnitude());
    return std::sqrt(largest);
}

void SetColour3(int location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// Unit dome with rings packed near the horizon, where the gradient changes fastest. It stops at
// 15 degrees below the horizon, where the gradient has reached the ground colour: the clear
// colour fills the rest, so that the dome's depth test covers only the pixels near the sky.
void BuildSkyDome(Mesh& dome) {
    const float elevations[] = {-15, -6, -2, 0, 2, 6, 12, 20, 32, 48, 68, 90};
    MeshBuilder::ProfilePoint profile[std::size(elevations)];
    for (size_t i = 0; i < std::size(elevations); ++i) {
        const float e = elevations[i] * Mathf::Deg2Rad;
        const float r = std::fabs(elevations[i]) == 90.0f ? 0.0f : std::cos(e);
        profile[i] = {r, std::sin(e), std::cos(e), std::sin(e), 0.0f};
    }
    MeshBuilder(dome, false).AddRevolved(profile, int(std::size(elevations)), 24);
    dome.name = "SkyDome";
    dome.Apply();
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const GraphicsOptions& options) {
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        Debug::LogError("The renderer needs OpenGL 3.3 core; the current context is " + GlString(GL_VERSION) + " on " +
                        GlString(GL_RENDERER));
        return nullptr;
    }
    GraphicsOptions clamped = options;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    clamped.msaaSamples = std::clamp(options.msaaSamples, 0, int(maxSamples));
    if (clamped.msaaSamples > 1) clamped.fxaa = false;  // one or the other
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(clamped, gNextGeneration++));
    std::string error;
    if (!backend->BuildPrograms(error)) {
        Debug::LogError("The renderer's shaders do not build on " + GlString(GL_RENDERER) + ": " + error);
        return nullptr;
    }
    return backend;
}

GlRenderBackend::GlRenderBackend(const GraphicsOptions& options, uint32_t generation)
    : generation_(generation),
      resources_(generation),
      stream_(sizeof(GlVertex), &GlVertex::DescribeLayout, kStreamVertices, kStreamIndices,
              options.persistentStreams ? GlStreamBuffer::Mapping::Persistent : GlStreamBuffer::Mapping::PerWrite),
      target_(options.fxaa ? GlFramebuffer::Kind::Texture : GlFramebuffer::Kind::Multisampled, options.msaaSamples) {
    description_ = "OpenGL " + GlString(GL_VERSION) + ", " + GlString(GL_RENDERER) + ", " +
                   (options.fxaa ? std::string("FXAA")
                                 : "MSAA " + std::to_string(options.msaaSamples > 1 ? options.msaaSamples : 0) + "x");
    glGenVertexArrays(1, &emptyVertexArray_);
    BuildSkyDome(skyDome_);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

GlRenderBackend::~GlRenderBackend() {
    resources_.DeleteReleased();
    glDeleteVertexArrays(1, &emptyVertexArray_);
    // The dome's buffers go with the context; its handle must not queue them for a later one.
    skyDome_.gpu().context = 0;
}

bool GlRenderBackend::BuildPrograms(std::string& error) {
    // One surface variant (lit and textured) now, so that a driver that cannot build them is
    // found at start.
    variants_[3] = std::make_unique<MeshVariant>();
    if (!BuildVariant(3, *variants_[3], error)) return false;
    if (!skyProgram_.Build(GlShaderSources::kSkyVertex, GlShaderSources::kSkyFragment, error)) return false;
    if (!BuildPostProgram(error)) return false;
    const GlProgram& s = skyProgram_;
    su_ = {s.Uniform("uViewProjection"), s.Uniform("uTop"), s.Uniform("uHorizon"), s.Uniform("uGround")};
    glUseProgram(0);
    return true;
}

// Only the pass this target needs: the multisample resolve, or FXAA. Each program built costs
// the start a few ms.
bool GlRenderBackend::BuildPostProgram(std::string& error) {
    const char* const vertex = GlShaderSources::kPostVertex;
    if (target_.kind() == GlFramebuffer::Kind::Multisampled) {
        const std::string header = std::string(GlShaderSources::kPlainHeader) + "#define SAMPLES " +
                                   std::to_string(target_.samples()) + "\n";
        if (!postProgram_.Build(vertex, (header + GlShaderSources::kResolveFragment).c_str(), error)) return false;
        resolveSamples_ = target_.samples();
    } else if (target_.kind() == GlFramebuffer::Kind::Texture) {
        const std::string fxaa = std::string(GlShaderSources::kPlainHeader) + GlShaderSources::kFxaaFragment;
        if (!postProgram_.Build(vertex, fxaa.c_str(), error)) return false;
        fxaaLast_ = postProgram_.Uniform("uLast");
    } else {
        return true;
    }
    glUseProgram(postProgram_.id());
    glUniform1i(postProgram_.Uniform("uScene"), 0);
    return true;
}

// Key bits: 1 textured, 2 lit, 4 cut-out, 8 additive, 16 skinned, 128 lit on both sides, 256
// stroke, 512 fog by vertex; bits 5-6 the fog mode.
bool GlRenderBackend::BuildVariant(int key, MeshVariant& variant, std::string& error) {
    const std::string header =
        GlShaderSources::MeshVariantHeader(key & 1, key & 2, key & 4, (key >> 5) & 3, key & 8, key & 16, key & 128,
                                           key & 256, key & 512);
    const std::string vertex = header + GlShaderSources::kMeshVertex;
    const std::string fragment = header + GlShaderSources::kMeshFragment;
    if (!variant.program.Build(vertex.c_str(), fragment.c_str(), error)) return false;
    const GlProgram& m = variant.program;
    variant.u = {m.Uniform("uModel"),         m.Uniform("uNormalMatrix"), m.Uniform("uViewProjection"),
                 m.Uniform("uTexST"),         m.Uniform("uColor"),        m.Uniform("uSunDirection"),
                 m.Uniform("uSunColor"),      m.Uniform("uAmbient"),      m.Uniform("uCameraPosition"),
                 m.Uniform("uFogColor"),      m.Uniform("uFogParams"),    m.Uniform("uLightPool"),
                 m.Uniform("uBones"),         m.Uniform("uSlotColors"),   m.Uniform("uDepthBias"),
                 m.Uniform("uHalfViewport"),  m.Uniform("uStrokeMinPixels")};
    glUseProgram(m.id());
    glUniform1i(m.Uniform("uMainTex"), 0);
    return true;
}

GlRenderBackend::MeshVariant* GlRenderBackend::Variant(const Material& m, bool skinned, bool fogByVertex) {
    const int key = (m.mainTexture ? 1 : 0) | (m.kind == ShaderKind::Lit ? 2 : 0) |
                    (m.alphaCutout && !m.isBlended() ? 4 : 0) | (m.kind == ShaderKind::Additive ? 8 : 0) |
                    (skinned ? 16 : 0) | (fogMode_ << 5) | (m.kind == ShaderKind::Lit && m.doubleSided ? 128 : 0) |
                    (m.strokeMinPixels > 0 ? 256 : 0) | (fogMode_ != 0 && fogByVertex ? 512 : 0);
    std::unique_ptr<MeshVariant>& slot = variants_[size_t(key)];
    if (!slot) {
        slot = std::make_unique<MeshVariant>();
        std::string error;
        if (!BuildVariant(key, *slot, error)) {
            Debug::LogError("A surface shader does not build; its surfaces are not drawn: " + error);
            slot->failed = true;
        }
    }
    return slot.get();
}

// Switches to the variant, giving it this camera's uniforms if it does not hold them yet.
bool GlRenderBackend::UseVariant(MeshVariant& variant) {
    if (variant.failed) return false;
    if (&variant != current_) {
        glUseProgram(variant.program.id());
        current_ = &variant;
    }
    if (variant.viewStamp != viewStamp_) {
        SetViewUniforms(variant.u);
        variant.viewStamp = viewStamp_;
    }
    return true;
}

void GlRenderBackend::RenderFrame(RenderStats& stats) {
    const auto start = std::chrono::steady_clock::now();
    stats = RenderStats{};
    resources_.DeleteReleased();
    width_ = std::max(Screen::width, 1);
    height_ = std::max(Screen::height, 1);
    if (!target_.Bind(width_, height_))
        Debug::LogError("The driver refused the anti-aliased target; drawing without anti-aliasing");
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);

    // Enabled cameras by ascending depth; ties keep creation order.
    cameras_.clear();
    for (const Camera* c : Camera::allCameras())
        if (c->gameObject() && c->isActiveAndEnabled()) {
            auto at = std::upper_bound(cameras_.begin(), cameras_.end(), c,
                                       [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
            cameras_.insert(at, c);
        }
    if (cameras_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* c : cameras_) RenderCamera(*c, stats);
    target_.BindBackBuffer();
    if (target_.colourTexture()) {
        DrawPostPass(stats);
        // Sent to the rasteriser now, so that it works on the pass while the 2D layer is built
        // and drawn; unflushed, a software rasteriser would start it only at the present.
        glFlush();
    }

    // Leave a plain state for the GUI pass that draws over the scene.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    stats.cpuMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The scene's texture onto the back buffer, every pixel once: its samples averaged, or smoothed
// along its edges.
void GlRenderBackend::DrawPostPass(RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const bool multisampled = target_.kind() == GlFramebuffer::Kind::Multisampled;
    if (multisampled && resolveSamples_ != target_.samples()) {  // the driver gave more samples than asked
        std::string error;
        if (!BuildPostProgram(error)) Debug::LogError("The multisample resolve does not build: " + error);
        resolveSamples_ = target_.samples();  // tried once
    }
    glUseProgram(postProgram_.id());
    if (!multisampled) glUniform2i(fxaaLast_, width_ - 1, height_ - 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(multisampled ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, target_.colourTexture());
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (!multisampled) ++stats.drawCalls;  // the resolve stands in for a blit: not one of the frame's draws
}

void GlRenderBackend::Clear(const Camera& camera) {
    const Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
            // Below the dome's lowest ring the gradient is the ground colour throughout.
            if (RenderSettings::skyMode == SkyMode::Gradient) {
                const Color g = RenderSettings::skyGroundColor;
                glClearColor(g.r, g.g, g.b, 1.0f);
            }
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case Camera::ClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::ClearFlags::Nothing: break;
    }
}

void GlRenderBackend::SetViewUniforms(const MeshUniforms& u) {
    const RenderView& view = *view_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(u.cameraPosition, view.position.x, view.position.y, view.position.z);
    const Light* sun = Light::sun();
    if (sun) {
        const Vector3 toSun = -(sun->transform()->rotation() * Vector3::forward());
        glUniform3f(u.sunDirection, toSun.x, toSun.y, toSun.z);
        SetColour3(u.sunColor, sun->color * sun->intensity);
    } else {
        glUniform3f(u.sunDirection, 0, 1, 0);
        glUniform3f(u.sunColor, 0, 0, 0);
    }
    SetColour3(u.ambient, RenderSettings::ambientLight);
    SetColour3(u.fogColor, RenderSettings::fogColor);
    glUniform3f(u.fogParams, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance);
    const RenderSettings::LightPool& pool = RenderSettings::lightPool;
    glUniform4f(u.lightPool, pool.halfSize.x, pool.halfSize.y, pool.fadeDistance, pool.lightBeyond);
    glUniform2f(u.halfViewport, 0.5f * float(width_), 0.5f * float(height_));
}

void GlRenderBackend::RenderCamera(const Camera& camera, RenderStats& stats) {
    const RenderView view = RenderView::For(camera);
    Clear(camera);
    queue_.Gather(view, camera.cullingMask);

    view_ = &view;
    ++viewStamp_;
    fogMode_ = FogModeIndex();
    fogSlope_ = FogSlope();
    depthBiasPerUnit_ = kDecalPull * view.projection.at(2, 3);
    current_ = nullptr;
    boundMaterial_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    DrawItems(queue_.opaque(), stats);
    glDisable(GL_BLEND);  // a stroke among the opaque draws blends
    if (camera.clearFlags == Camera::ClearFlags::Skybox && RenderSettings::skyMode == SkyMode::Gradient) {
        DrawSky(view, stats);
        current_ = nullptr;
        boundMaterial_ = nullptr;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawItems(queue_.blended(), stats);
    glDepthMask(GL_TRUE);
    view_ = nullptr;
    stats.culled += queue_.culled();
    ++stats.cameras;
}

void GlRenderBackend::DrawSky(const RenderView& view, RenderStats& stats) {
    glUseProgram(skyProgram_.id());
    glUniformMatrix4fv(su_.viewProjection, 1, GL_FALSE, view.viewProjection.m);
    SetColour3(su_.top, RenderSettings::skyTopColor);
    SetColour3(su_.horizon, RenderSettings::skyHorizonColor);
    SetColour3(su_.ground, RenderSettings::skyGroundColor);
    // Only pixels nothing opaque covered: the dome sits exactly on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    resources_.BindMesh(skyDome_);
    glDrawElements(GL_TRIANGLES, GLsizei(skyDome_.indices.size()), GL_UNSIGNED_INT, nullptr);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += skyDome_.triangleCount();
}

// False when the variant for the material did not build: its draws are skipped.
bool GlRenderBackend::ApplyMaterial(const Material& m, bool skinned, bool fogByVertex) {
    if (&m == boundMaterial_ && skinned == boundSkinned_ && fogByVertex == boundFogByVertex_) return boundDrawable_;
    boundMaterial_ = &m;
    boundSkinned_ = skinned;
    boundFogByVertex_ = fogByVertex;
    MeshVariant* variant = Variant(m, skinned, fogByVertex);
    boundDrawable_ = UseVariant(*variant);
    if (!boundDrawable_) return false;
    const MeshUniforms& u = variant->u;
    if (m.mainTexture) resources_.BindTexture(*m.mainTexture);
    glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(u.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glUniform1f(u.depthBias, m.depthOffset * depthBiasPerUnit_);
    // A stroke fades where it is widened, over the ground drawn before it (a decal comes last).
    if (!m.isBlended()) {
        if (m.strokeMinPixels > 0) {
            glUniform1f(u.strokeMinPixels, m.strokeMinPixels);
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    // Destination alpha stays 1, so the image reads back opaque.
    if (m.kind == ShaderKind::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    return true;
}

// A skinned draw's bones, and its slots' colours in place of the material's.
void GlRenderBackend::SetSkin(const DrawItem& item) {
    const MeshUniforms& u = current_->u;
    glUniformMatrix4fv(u.bones, std::min(item.boneCount, kMaxSkinBones), GL_FALSE, item.bones->m);
    glUniform4fv(u.slotColors, std::min(item.slotCount, kMaxSkinSlots), &item.slotColors->r);
    glUniform4f(u.color, 1, 1, 1, 1);
    boundMaterial_ = nullptr;  // the colour above is not the material's
}

void GlRenderBackend::DrawItems(const std::vector<DrawItem>& items, RenderStats& stats) {
    for (size_t i = 0; i < items.size();) {
        const size_t end = StreamedRunEnd(items, i);
        if (end > i) {
            DrawStreamed(&items[i], items.data() + end, stats);
            i = end;
        } else {
            Draw(items[i++], stats);
        }
    }
}

// The end of the run of streamable draws with the material of items[first] that fits the stream;
// `first` when a draw of its own does better (a lone static mesh keeps its own buffers).
size_t GlRenderBackend::StreamedRunEnd(const std::vector<DrawItem>& items, size_t first) const {
    const auto streamable = [](const DrawItem& item) {
        return !item.bones && (item.mesh->dynamic || item.mesh->vertexCount() <= kSmallMeshVertices) &&
               item.mesh->vertexCount() > 0 && item.mesh->GetSubMeshes(item.subMesh, item.subMeshCount).indexCount > 0;
    };
    uint32_t vertices = 0, indices = 0;
    size_t end = first;
    for (; end < items.size(); ++end) {
        const DrawItem& item = items[end];
        if (item.material != items[first].material || !streamable(item)) break;
        vertices += uint32_t(item.mesh->vertexCount());
        indices += item.mesh->GetSubMeshes(item.subMesh, item.subMeshCount).indexCount;
        if (!stream_.Fits(vertices, indices)) break;
    }
    return end - first > 1 || (end > first && items[first].mesh->dynamic) ? end : first;
}

void GlRenderBackend::Draw(const DrawItem& item, RenderStats& stats) {
    const float edge = item.mesh->longestEdge() * LargestScale(item.localToWorld);
    if (!ApplyMaterial(*item.material, item.bones != nullptr, FogsByVertex(edge, item.mesh->dynamic))) return;
    if (item.bones) SetSkin(item);
    const Mesh::SubMesh range = item.mesh->GetSubMeshes(item.subMesh, item.subMeshCount);
    if (range.indexCount == 0) return;
    resources_.BindMesh(*item.mesh);
    const MeshUniforms& u = current_->u;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, item.localToWorld.m);
    if (u.normalMatrix >= 0) glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, NormalMatrix::Of(item.localToWorld).m);
    glDrawElements(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(range.indexStart) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += int(range.indexCount / 3);
}

// One draw for a run of one material, its meshes copied into the stream in world space in the
// run's order, so they cover one another as their own draws would have.
void GlRenderBackend::DrawStreamed(const DrawItem* first, const DrawItem* end, RenderStats& stats) {
    uint32_t vertices = 0, indices = 0;
    float edge = 0;
    bool dynamic = false;
    for (const DrawItem* item = first; item != end; ++item) {
        vertices += uint32_t(item->mesh->vertexCount());
        indices += item->mesh->GetSubMeshes(item->subMesh, item->subMeshCount).indexCount;
        edge = std::max(edge, item->mesh->longestEdge() * LargestScale(item->localToWorld));
        dynamic = dynamic || item->mesh->dynamic;
    }
    if (!ApplyMaterial(*first->material, false, FogsByVertex(edge, dynamic))) return;
    const GlStreamBuffer::Span span = stream_.Map(vertices, indices);
    GlVertex* vertex = static_cast<GlVertex*>(span.vertices);
    uint32_t* index = span.indices;
    uint32_t base = 0;
    for (const DrawItem* item = first; item != end; ++item) {
        const Mesh& mesh = *item->mesh;
        const NormalMatrix normals = NormalMatrix::Of(item->localToWorld);
        for (size_t v = 0; v < mesh.vertices.size(); ++v) *vertex++ = GlVertex::From(mesh, v, item->localToWorld, normals);
        const Mesh::SubMesh range = mesh.GetSubMeshes(item->subMesh, item->subMeshCount);
        for (uint32_t i = range.indexStart; i < range.indexStart + range.indexCount; ++i) *index++ = mesh.indices[i] + base;
        base += uint32_t(mesh.vertices.size());
    }
    stream_.Unmap();
    const MeshUniforms& u = current_->u;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, Matrix4x4::identity().m);
    if (u.normalMatrix >= 0) glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, NormalMatrix{}.m);
    glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(indices), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(uintptr_t(span.firstIndex) * sizeof(uint32_t)),
                             GLint(span.baseVertex));
    ++stats.drawCalls;
    stats.triangles += int(indices / 3);
}

// Distance is not linear across a triangle, so fog worked out at its corners and interpolated errs
// inside it, by up to half its longest edge in distance. Where that moves the fog by less than
// kVertexFogError, the pixels are spared the distance and the fog curve. Meshes rebuilt every
// frame are not measured.
bool GlRenderBackend::FogsByVertex(float longestEdge, bool dynamic) const {
    return fogMode_ != 0 && !dynamic && 0.5f * longestEdge * fogSlope_ <= kVertexFogError;
}

void GlRenderBackend::WaitForGpu() { glFinish(); }

bool GlRenderBackend::WriteScreenshot(const std::string& path) {
    if (width_ == 0) {
        Debug::LogError("Screenshot " + path + " not written: no frame has been rendered yet");
        return false;
    }
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(GLenum(drawBuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t rowBytes = size_t(width_) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * size_t(height_)), topDown(bottomUp.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < height_; ++y)
        std::copy_n(&bottomUp[size_t(height_ - 1 - y) * rowBytes], rowBytes, &topDown[size_t(y) * rowBytes]);
    for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    if (!PngWriter::Write(path, width_, height_, topDown.data())) {
        Debug::LogError("Screenshot " + path + " not written: the file cannot be created");
        return false;
    }
    Debug::Log("Screenshot " + path + " (" + std::to_string(width_) + "x" + std::to_string(height_) + ")");
    return true;
}

}  // namespace engine
