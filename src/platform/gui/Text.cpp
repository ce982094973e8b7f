// Text placement: unrotated labels at canvas scale are placed on whole screen pixels so glyphs
// stay sharp; scaled or turned labels map their glyphs through the element's transform.
#include "platform/gui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/DrawList.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/RectTransform.h"

namespace engine {

TextStyle Text::Style(const RectTransform& rt) const {
    const float s = rt.canvasScale();
    TextStyle style;
    style.pixelSize = std::max(1, int(std::lround(float(fontSize) * s)));
    style.bold = fontStyle == FontStyle::Bold;
    style.direction = direction;
    style.arabicFirst = font && font->arabicFirst;
    style.wrapWidth = wordWrap ? int(std::floor(rt.rect().width * s)) : 0;
    if (shrinkToFit && !wordWrap) {
        // Advances scale with the size, so one step finds a size that fits; the layouts are cached.
        const float room = rt.rect().width * s, width = GuiText::Measure(text, style).width;
        if (width > room && width > 0)
            style.pixelSize = std::max(style.pixelSize / 2, int(std::floor(float(style.pixelSize) * room / width)));
    }
    return style;
}

TextAnchor Text::DrawnAlignment(const RectTransform& rt) const {
    if (!alignmentFollowsLayout || !rt.mirrored()) return alignment;
    const int row = int(alignment) / 3, column = int(alignment) % 3;
    return TextAnchor(row * 3 + (2 - column));
}

void Text::PlaceGlyphs(const RectTransform& rt, std::vector<GlyphQuad>& out, Affine2D& toScreen) const {
    const float s = rt.canvasScale();
    const Rect& r = rt.rect();
    const Affine2D& m = rt.localToScreen();
    const PixelRect box{0, 0, r.width * s, r.height * s};
    GuiText::Place(text, Style(rt), box, DrawnAlignment(rt), out);
    const bool plain = m.IsAxisAligned() && std::fabs(m.a - s) < 1e-3f && std::fabs(m.d + s) < 1e-3f;
    if (plain) {
        const Vector2 topLeft = m.Apply({r.xMin(), r.yMax()});
        toScreen = Affine2D::Translate(std::round(topLeft.x), std::round(topLeft.y));
    } else {
        // Layout pixels (y down from the top left) back to local units (y up), then to the screen.
        toScreen = m * Affine2D::Translate(r.xMin(), r.yMax()) * Affine2D::Scale(1 / s, -1 / s);
    }
}

void Text::Populate(DrawList& list, const RectTransform& rt) const {
    if (text.empty()) return;
    scratch_.clear();
    Affine2D toScreen;
    PlaceGlyphs(rt, scratch_, toScreen);
    const Color c = FinalColor();
    if (shadow) {
        const Vector2 offset = rt.localToScreen().ApplyVector(shadowOffset);  // screen pixels
        const Affine2D shifted = Affine2D::Translate(std::round(offset.x), std::round(offset.y)) * toScreen;
        list.AddGlyphs(scratch_, shadowColor * Color(1, 1, 1, c.a), &shifted);
    }
    list.AddGlyphs(scratch_, c, &toScreen);
}

}  // namespace engine
