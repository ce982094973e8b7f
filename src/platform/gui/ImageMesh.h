// Geometry of images: plain, nine-sliced and filled (horizontal, vertical, radial), built in a
// local space whose y axis points up (as texture coordinates do) and mapped onto the screen.
// The immediate-mode pass and the canvas share it.
#pragma once
#include <cstdint>

#include "platform/gui/Affine2D.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/Rect.h"
#include "platform/gui/Sprite.h"

namespace engine {

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

class ImageMesh {
public:
    // `uv` is the texture region shown in `local` (0..1 from the bottom left).
    static void Quad(DrawList& list, const Affine2D& toScreen, const Rect& local, const Rect& uv, Color color,
                     const Texture2D* texture);
    // Borders keep their texel size times unitsPerTexel; they shrink together when the
    // rectangle is smaller than both borders.
    static void Sliced(DrawList& list, const Affine2D& toScreen, const Rect& local, const Sprite& sprite, Color color,
                       float unitsPerTexel, bool fillCenter = true);
    static void Filled(DrawList& list, const Affine2D& toScreen, const Rect& local, const Rect& uv, Color color,
                       const Texture2D* texture, const FillSettings& fill);

    // The part of `local` (and of `uv`) a horizontal or vertical fill shows: cropped, not stretched.
    static void CropLinear(const FillSettings& fill, Rect& local, Rect& uv);
    // The outline of a radial fill, counter-clockwise from the centre's first ray, at most 10
    // points; returns the count (0 for nothing to draw).
    static int RadialOutline(const Rect& local, const FillSettings& fill, Vector2 (&out)[10]);
    // Shrinks `local` to the sprite's aspect ratio, centred.
    static Rect PreserveAspect(const Rect& local, float aspect);
};

}  // namespace engine
