// A canvas label: UTF-8 text in its element's rectangle, sized in canvas units, shaped and
// ordered by the text engine (Farsi in logical order comes out joined and right to left; a
// pre-shaped string shows as it stands), aligned at one of the nine anchors, optionally with
// a drop shadow for legibility over the pitch.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Affine2D.h"
#include "platform/gui/FontStyle.h"
#include "platform/gui/Graphic.h"
#include "platform/math/Vector2.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphQuad.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextStyle.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<const Font> font;  // none: the default pairing, DejaVu Sans first
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // In a mirrored (right-to-left) layout left and right alignments trade places, so a label
    // aligned to its element's outer edge stays on the outer edge.
    bool alignmentFollowsLayout = false;
    bool wordWrap = true;  // break lines at the rectangle's width
    // A one-line label whose words would run wider than its rectangle is drawn smaller until
    // they fit, down to half its size (a translation longer than the words it replaces).
    bool shrinkToFit = false;
    TextDirection direction = TextDirection::Auto;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 shadowOffset{2, -2};  // canvas units

    // Assigns only when the text differs, so an unchanged label costs no copy.
    void SetText(std::string_view value) {
        if (text != value) text.assign(value);
    }

    // The engine style for the element's last layout: font size in pixels on this screen.
    TextStyle Style(const RectTransform& rect) const;
    // The alignment the element's last layout draws with.
    TextAnchor DrawnAlignment(const RectTransform& rect) const;
    // The glyphs placed at the origin of the element's rectangle (layout pixels, y down), and the
    // map that carries them to the screen.
    void PlaceGlyphs(const RectTransform& rect, std::vector<GlyphQuad>& out, Affine2D& toScreen) const;

    void Populate(DrawList& list, const RectTransform& rect) const override;

private:
    static inline std::vector<GlyphQuad> scratch_;  // shared by every label: drawing is single-threaded
};

}  // namespace engine
