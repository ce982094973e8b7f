// The 2D pass on OpenGL. The renderer leaves the back buffer bound with depth, culling and
// blending off; this pass blends over it and leaves the same plain state behind.
#include "platform/gui/GlGuiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/GlStreamBuffer.h"
#include "platform/text/GlyphAtlas.h"

namespace engine {
namespace {

// Each variant is these sources after "#version 330 core" and its defines: TEXTURES or GLYPHS
// says which unit its batches sample, so a batch pays only for the sampling it uses.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aMode;
uniform vec2 uScreen;
uniform vec2 uGlyphScale;  // glyph coordinates are texels of the page's current size
out vec2 vUv;
out vec4 vColor;
flat out uint vMode;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aMode == 1u ? aUv * uGlyphScale : aUv;
    vColor = aColor;
    vMode = aMode;
}
)";

const char* const kFragment = R"(
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
in vec2 vUv;
in vec4 vColor;
flat in uint vMode;
out vec4 fragColor;
void main() {
#if defined(TEXTURES)
    fragColor = vColor * (vMode == 2u ? vec4(1.0) : texture(uTexture, vUv));
#elif defined(GLYPHS)
    fragColor = vec4(vColor.rgb, vColor.a * (vMode == 2u ? 1.0 : texture(uGlyphs, vUv).r));
#else
    fragColor = vColor;
#endif
}
)";

constexpr const char* kVariantNames[] = {"plain colour", "texture", "glyph"};

// The variant for a batch (a batch samples a texture or glyphs, never both).
size_t VariantOf(const DrawBatch& batch) {
    if (batch.Uses(DrawMode::Texture)) return 1;
    return batch.Uses(DrawMode::Glyph) ? 2 : 0;
}

// A few frames of a busy screen's vertices before the stream is renewed.
constexpr uint32_t kStreamVertices = 1 << 14;

void DescribeVertexLayout() {
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(DrawVertex, r));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_BYTE, stride, (void*)offsetof(DrawVertex, mode));
}

}  // namespace

// A program is built the first time a batch needs it; one that fails is not tried again.
struct GlGuiRenderer::Variant {
    std::unique_ptr<GlProgram> program;
    bool failed = false;
    GLint screen = -1, glyphScale = -1;
};

struct GlGuiRenderer::State {
    uint32_t generation = 0;
    Variant variants[3];  // by VariantOf
    size_t current = SIZE_MAX;  // the variant in use during a Draw
    std::unique_ptr<GlResources> textures;  // shares the renderer's uploads: same generation
    std::unique_ptr<GlStreamBuffer> vertices;
    uint32_t firstVertex = 0;  // where this frame's list starts in the stream
    std::vector<AtlasTexture> atlasPages;
};

GlGuiRenderer::State& GlGuiRenderer::state() {
    static State* s = new State();  // GL names die with their context; nothing to free at exit
    return *s;
}

void GlGuiRenderer::Prepare(State& s, uint32_t generation) {
    if (s.generation == generation) return;
    // A new context: the old names went with the old one, so the old programs must not be
    // deleted on the new context (their names may belong to live objects there).
    for (Variant& variant : s.variants)
        if (variant.program) variant.program->Abandon();
    if (s.vertices) s.vertices->Abandon();
    s = State{};
    s.generation = generation;
    s.textures = std::make_unique<GlResources>(generation);
    s.vertices = std::make_unique<GlStreamBuffer>(sizeof(DrawVertex), &DescribeVertexLayout, kStreamVertices, 0);
    glBindVertexArray(0);
}

GlGuiRenderer::Variant* GlGuiRenderer::Use(State& s, size_t index, int screenWidth, int screenHeight) {
    Variant& variant = s.variants[index];
    if (variant.failed) return nullptr;
    if (!variant.program) {
        std::string header = "#version 330 core\n";
        if (index == 1) header += "#define TEXTURES\n";
        if (index == 2) header += "#define GLYPHS\n";
        variant.program = std::make_unique<GlProgram>();
        std::string error;
        if (!variant.program->Build((header + kVertex).c_str(), (header + kFragment).c_str(), error)) {
            Debug::LogError(std::string("The 2D layer's ") + kVariantNames[index] +
                            " shaders do not build; what needs them is not drawn: " + error);
            variant.failed = true;
            return nullptr;
        }
        variant.screen = variant.program->Uniform("uScreen");
        variant.glyphScale = variant.program->Uniform("uGlyphScale");
        glUseProgram(variant.program->id());
        glUniform1i(variant.program->Uniform("uTexture"), 0);
        glUniform1i(variant.program->Uniform("uGlyphs"), 1);
        s.current = SIZE_MAX;
    }
    if (s.current != index) {
        glUseProgram(variant.program->id());
        glUniform2f(variant.screen, float(screenWidth), float(screenHeight));
        s.current = index;
    }
    return &variant;
}

void GlGuiRenderer::UploadAtlas(State& s, GlyphAtlas& atlas) {
    if (s.atlasPages.size() < atlas.PageCount()) s.atlasPages.resize(atlas.PageCount());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t i = 0; i < atlas.PageCount(); ++i) {
        const GlyphAtlas::Page& page = atlas.GetPage(i);
        AtlasTexture& t = s.atlasPages[i];
        if (t.id != 0 && t.version == page.version) continue;
        const bool resized = t.id == 0 || t.width != page.width || t.height != page.height;
        if (t.id == 0) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        if (resized) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.pixels.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else if (!page.dirty.Empty()) {
            // Only the rows and columns that changed since the last upload.
            const GlyphAtlas::DirtyRect& d = page.dirty;
            glPixelStorei(GL_UNPACK_ROW_LENGTH, page.width);
            glTexSubImage2D(GL_TEXTURE_2D, 0, d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0, GL_RED, GL_UNSIGNED_BYTE,
                            &page.pixels[size_t(d.y0) * size_t(page.width) + size_t(d.x0)]);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        t.width = page.width;
        t.height = page.height;
        t.version = page.version;
        atlas.MarkUploaded(i);
    }
}

// Written into the stream, which binds its vertex array; a list longer than the stream has ever
// held gets a stream twice the size.
void GlGuiRenderer::UploadVertices(State& s, const DrawList& list) {
    const uint32_t count = uint32_t(list.vertices().size());
    if (!s.vertices->Fits(count, 0)) {
        uint32_t capacity = kStreamVertices;
        while (capacity < count) capacity *= 2;
        s.vertices = std::make_unique<GlStreamBuffer>(sizeof(DrawVertex), &DescribeVertexLayout, capacity, 0);
    }
    const GlStreamBuffer::Span span = s.vertices->Map(count, 0);
    std::memcpy(span.vertices, list.vertices().data(), count * sizeof(DrawVertex));
    s.vertices->Unmap();
    s.firstVertex = span.baseVertex;
}

void GlGuiRenderer::Submit(State& s, const DrawBatch& batch, const GlyphAtlas* atlas, int screenWidth,
                           int screenHeight) {
    const Variant* variant = Use(s, VariantOf(batch), screenWidth, screenHeight);
    if (!variant) return;
    if (batch.clipped) {
        glEnable(GL_SCISSOR_TEST);
        const Rect& c = batch.clip;
        glScissor(int(c.x), int(float(screenHeight) - c.yMax()), int(std::max(0.0f, c.width)),
                  int(std::max(0.0f, c.height)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (batch.texture) {
        glActiveTexture(GL_TEXTURE0);
        s.textures->BindTexture(*batch.texture);
    }
    if (batch.glyphPage >= 0 && atlas && size_t(batch.glyphPage) < s.atlasPages.size()) {
        const AtlasTexture& page = s.atlasPages[size_t(batch.glyphPage)];
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, page.id);
        glUniform2f(variant->glyphScale, 1.0f / float(page.width), 1.0f / float(page.height));
    }
    glDrawArrays(GL_TRIANGLES, GLint(s.firstVertex + batch.firstVertex), GLsizei(batch.vertexCount));
}

bool GlGuiRenderer::Draw(const DrawList& list, GlyphAtlas* atlas, int screenWidth, int screenHeight, GuiStats& stats) {
    const uint32_t generation = Graphics::contextGeneration();
    if (generation == 0) return false;
    State& s = state();
    Prepare(s, generation);
    if (atlas) UploadAtlas(s, *atlas);
    if (list.empty()) return true;
    UploadVertices(s, list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Destination alpha stays 1, as in the 3D pass, so screenshots read back opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    s.current = SIZE_MAX;
    for (const DrawBatch& batch : list.batches()) {
        Submit(s, batch, atlas, screenWidth, screenHeight);
        ++stats.drawCalls;
    }
    stats.vertices = int(list.vertices().size());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);  // the renderer binds its textures on unit 0
    glBindVertexArray(0);
    glUseProgram(0);
    return true;
}

}  // namespace engine
