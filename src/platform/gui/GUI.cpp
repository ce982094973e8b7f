// Recording and tessellation of the immediate-mode draws.
#include "platform/gui/GUI.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/DrawList.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/ImageMesh.h"
#include "platform/gui/PointerInput.h"
#include "platform/gui/Sprite.h"

namespace engine {
namespace {

// Room each recorded command starts with for its text: the longest labels, a sentence in Farsi.
constexpr size_t kTextRoom = 96;

// Both ends of the press must lie in the rectangle: one begun elsewhere and dragged in does not
// count, while one that slid out and came back does.
bool PressedInside(const Pointer& p, const Rect& r) { return r.Contains(p.pressPosition) && r.Contains(p.position); }

}  // namespace

void GUI::UseSkin(GUISkin* s) { skin = s ? s : &GUISkin::Default(); }

// Also run when a pass ends. Resetting enabled here keeps a control group left disabled in one
// pass from greying out the next.
void GUI::ResetState() {
    color = Color::white();
    depth = 0;
    enabled = true;
    skin = &GUISkin::Default();
}

void GUI::BeginPass() {
    // Only the count goes back; the slots stay for Record to refill. After a pass of five draws,
    // one of three reuses the first three slots and Commands() shows just those.
    count_ = 0;
    inPass_ = true;
    ResetState();
}

// A skin set in the pass may not outlive it; nothing between passes should see it.
void GUI::EndPass() {
    // count_ is left alone, so Tessellate and Commands() can still read the draws once the pass is
    // closed.
    inPass_ = false;
    ResetState();
}

// The returned pointer holds only until the next Record, which may grow the vector and move its
// elements. Slots are reused, so fields from an earlier draw are cleared here, except textStyle
// and alignment, which RecordText fills in.
GuiCommand* GUI::Record(GuiCommand::Kind kind, const Rect& rect, Color tint) {
    if (!inPass_) return nullptr;
    if (count_ == commands_.size()) commands_.emplace_back().text.reserve(kTextRoom);
    GuiCommand& c = commands_[count_];
    c.kind = kind;
    c.depth = depth;
    c.order = uint32_t(count_);
    c.rect = rect;
    c.color = tint;
    c.texture = nullptr;
    c.sprite = nullptr;
    c.texCoords = Rect(0, 0, 1, 1);
    c.text.clear();
    ++count_;
    return &c;
}

void GUI::RecordBackground(const Rect& rect, const GUIStyleState& state) {
    if (!state.background) return;
    // The command keeps a plain pointer, so the style's sprite must stay alive until Tessellate
    // has run.
    if (GuiCommand* c = Record(GuiCommand::Kind::Sprite, rect, color)) c->sprite = state.background.get();
}

void GUI::RecordText(const Rect& rect, std::string_view text, const GUIStyle& style, const GUIStyleState& state) {
    if (text.empty()) return;
    const Rect inner = style.padding.Remove(rect);
    GuiCommand* c = Record(GuiCommand::Kind::Text, inner, state.textColor * color);
    if (!c) return;
    // Copied, because the caller's view need not last until Tessellate.
    c->text.assign(text);
    c->textStyle.pixelSize = style.fontSize > 0 ? style.fontSize : CurrentSkin().defaultFontSize;
    c->textStyle.bold = style.fontStyle == FontStyle::Bold;
    c->textStyle.direction = TextDirection::Auto;
    // Measured after padding and cut to whole pixels: a width of 100 with 6 on each side wraps at
    // 88.
    c->textStyle.wrapWidth = style.wordWrap ? int(inner.width) : 0;
    c->alignment = style.alignment;
}

void GUI::Label(const Rect& position, std::string_view text) { Label(position, text, CurrentSkin().label); }

// The background is recorded first so that, at equal depth, the text lands on top of it. Only the
// normal state is used, whatever the pointer does.
void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    RecordBackground(position, style.normal);
    RecordText(position, text, style, style.normal);
}

void GUI::Box(const Rect& position, std::string_view text) { Box(position, text, CurrentSkin().box); }

void GUI::Box(const Rect& position, std::string_view text, const GUIStyle& style) { Label(position, text, style); }

bool GUI::Button(const Rect& position, std::string_view text) { return Button(position, text, CurrentSkin().button); }

bool GUI::Button(const Rect& position, std::string_view text, const GUIStyle& style) {
    bool clicked = false, held = false, hovered = false;
    for (const Pointer& p : PointerInput::Pointers()) {
        // Any pointer can press or click, but only the mouse hovers.
        if (p.held && PressedInside(p, position)) held = true;
        if (p.released && PressedInside(p, position)) clicked = true;
        if (p.id == Pointer::MouseId && position.Contains(p.position)) hovered = true;
    }
    const GUIStyleState* state = &style.normal;
    // A state without a background is passed over together with its text colour, so a style that
    // sets only normal looks the same throughout. Pressed wins over hover.
    if (enabled && held && style.active.background)
        state = &style.active;
    else if (enabled && hovered && style.hover.background)
        state = &style.hover;
    const Color saved = color;
    // Fades background and text alike, since both are multiplied by color; it is put back below so
    // later draws keep their own tint.
    if (!enabled) color.a *= 0.5f;
    RecordBackground(position, *state);
    RecordText(position, text, style, *state);
    color = saved;
    return enabled && clicked;
}

void GUI::DrawTexture(const Rect& position, const Texture2D* image) {
    DrawTextureWithTexCoords(position, image, Rect(0, 0, 1, 1));
}

void GUI::DrawTextureWithTexCoords(const Rect& position, const Texture2D* image, const Rect& texCoords) {
    if (!image) return;
    GuiCommand* c = Record(GuiCommand::Kind::Texture, position, color);
    if (!c) return;
    c->texture = image;
    c->texCoords = texCoords;
}

void GUI::DrawSprite(const Rect& position, const Sprite* sprite) {
    if (!sprite) return;
    if (GuiCommand* c = Record(GuiCommand::Kind::Sprite, position, color)) c->sprite = sprite;
}

void GUI::TessellateOne(const GuiCommand& c, DrawList& list) {
    switch (c.kind) {
        case GuiCommand::Kind::Texture: list.AddRect(c.rect, c.texCoords, c.color, c.texture); break;
        case GuiCommand::Kind::Sprite: {
            // Nine-slice geometry is built y-up; flip the rectangle into that space and back.
            const Rect local(c.rect.x, -c.rect.yMax(), c.rect.width, c.rect.height);
            ImageMesh::Sliced(list, Affine2D::Scale(1, -1), local, *c.sprite, c.color, 1.0f);
            break;
        }
        case GuiCommand::Kind::Text: {
            glyphs_.clear();
            // Whole-pixel placement keeps glyphs sharp.
            const PixelRect rect{std::round(c.rect.x), std::round(c.rect.y), c.rect.width, c.rect.height};
            GuiText::Place(c.text, c.textStyle, rect, c.alignment, glyphs_);
            list.AddGlyphs(glyphs_, c.color);
            break;
        }
    }
}

void GUI::Tessellate(DrawList& list) {
    // Indices are sorted rather than commands, which leaves Commands() in call order.
    sorted_.resize(count_);
    for (size_t i = 0; i < count_; ++i) sorted_[i] = uint32_t(i);
    std::sort(sorted_.begin(), sorted_.end(), [](uint32_t a, uint32_t b) {
        const GuiCommand &ca = commands_[a], &cb = commands_[b];
        // Depths 0, 5, 0 are drawn as 1, 0, 2. The tie on order is needed because std::sort does
        // not keep equal elements in place.
        return ca.depth != cb.depth ? ca.depth > cb.depth : ca.order < cb.order;
    });
    for (uint32_t i : sorted_) TessellateOne(commands_[i], list);
}

}  // namespace engine
