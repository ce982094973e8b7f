// The immediate-mode GUI, called from Component::OnGUI. Rectangles are (left, top, width,
// height) in pixels with the origin at the top left. Each call records a draw with the current
// colour and depth; after the pass the draws are sorted by depth (higher first, so a lower
// depth ends on top), then by call order, and drawn over the 3D frame. The colour, depth and
// skin start every pass as white, 0 and the default skin, and are put back so after it.
// Draws outside a pass (no 2D layer installed) are dropped.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "platform/gui/GUISkin.h"
#include "platform/gui/GUIStyle.h"
#include "platform/gui/GuiCommand.h"
#include "platform/gui/Rect.h"
#include "platform/render/Color.h"
#include "platform/text/GlyphQuad.h"

namespace engine {

class DrawList;
class Texture2D;

class GUI {
public:
    static inline Color color = Color::white();
    static inline int depth = 0;
    static inline GUISkin* skin = nullptr;  // never null during a pass
    static inline bool enabled = true;      // false: buttons show but never fire

    // Null selects the default skin.
    static void UseSkin(GUISkin* s);

    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& position, std::string_view text);
    static void Box(const Rect& position, std::string_view text, const GUIStyle& style);
    // True on the frame a pointer that went down inside the rectangle comes up inside it.
    static bool Button(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text, const GUIStyle& style);
    static void DrawTexture(const Rect& position, const Texture2D* image);
    // texCoords: the texture region shown (0..1 from the bottom left); cropped, not stretched.
    static void DrawTextureWithTexCoords(const Rect& position, const Texture2D* image, const Rect& texCoords);
    // A nine-sliced sprite: panels of any size from one small texture.
    static void DrawSprite(const Rect& position, const Sprite* sprite);

    // This pass's draws in call order (the last pass's, outside a pass).
    static std::span<const GuiCommand> Commands() { return {commands_.data(), count_}; }

    // The 2D layer's frame: reset before the OnGUI calls, then turn the draws into geometry.
    static void BeginPass();
    static void EndPass();
    static void Tessellate(DrawList& list);

private:
    static GUISkin& CurrentSkin() { return skin ? *skin : GUISkin::Default(); }
    static void ResetState();
    // Null outside a pass: without the 2D layer nothing is kept, so nothing piles up.
    static GuiCommand* Record(GuiCommand::Kind kind, const Rect& rect, Color tint);
    static void RecordBackground(const Rect& rect, const GUIStyleState& state);
    static void RecordText(const Rect& rect, std::string_view text, const GUIStyle& style, const GUIStyleState& state);
    static void TessellateOne(const GuiCommand& c, DrawList& list);

    static inline std::vector<GuiCommand> commands_;  // reused: strings keep their capacity
    static inline size_t count_ = 0;
    static inline bool inPass_ = false;
    static inline std::vector<uint32_t> sorted_;
    static inline std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine
