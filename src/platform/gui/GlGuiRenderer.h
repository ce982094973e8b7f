// Draws a DrawList over the finished 3D frame on the current OpenGL 3.3 context: a program per
// kind of sampling (none, a texture, glyphs), built when first needed,
// one streaming vertex buffer, glyph atlas pages as single-channel textures (re-uploaded by
// their dirty rectangle when their version moves) and the renderer's own texture uploads.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gui/DrawList.h"
#include "platform/gui/GuiStats.h"

namespace engine {

class GlyphAtlas;

class GlGuiRenderer {
public:
    // False when there is no OpenGL context (headless); draws nothing then.
    static bool Draw(const DrawList& list, GlyphAtlas* atlas, int screenWidth, int screenHeight, GuiStats& stats);

private:
    struct AtlasTexture {
        uint32_t id = 0;
        int width = 0, height = 0;
        uint64_t version = 0;
    };
    struct Variant;
    struct State;
    static State& state();
    static void Prepare(State& s, uint32_t generation);
    // The program for variant `index` in use (built on first use), or null if it cannot build.
    static Variant* Use(State& s, size_t index, int screenWidth, int screenHeight);
    static void UploadAtlas(State& s, GlyphAtlas& atlas);
    static void UploadVertices(State& s, const DrawList& list);
    static void Submit(State& s, const DrawBatch& batch, const GlyphAtlas* atlas, int screenWidth, int screenHeight);
};

}  // namespace engine
