// The 2D layer's generated art: rounded and gradient panels (nine-sliced, so one small texture
// serves every size), circles, rings and simple icons. Each distinct request is painted once,
// into the shared sprite atlas, and shared for the rest of the run: draw these sprites through
// their texture rectangle (images, GUI::DrawSprite), not as whole textures.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gui/Sprite.h"
#include "platform/render/Color.h"

namespace engine {

class PixelPainter;

// The Pointer shapes are solid triangles with a dark rim, readable on any background.
enum class IconShape : uint8_t {
    Pause, Play, ArrowLeft, ArrowRight, Close, Check, Star, Plus,
    PointerDown, PointerUp, PointerLeft, PointerRight, SoundOn, SoundOff
};

class SpritePainter {
public:
    static std::shared_ptr<Sprite> White();  // a small white square: solid fills and fades
    // Corner radius and border in texels, which sliced images draw as canvas units.
    static std::shared_ptr<Sprite> RoundedPanel(Color fill, int radius = 16, Color border = Color::clear(),
                                                int borderWidth = 0);
    // Top colour fading to the bottom colour.
    static std::shared_ptr<Sprite> GradientPanel(Color top, Color bottom, int radius = 16,
                                                 Color border = Color::clear(), int borderWidth = 0);
    static std::shared_ptr<Sprite> Circle(Color fill, int diameter = 64);
    static std::shared_ptr<Sprite> Ring(Color colour, int diameter = 64, int thickness = 6);
    static std::shared_ptr<Sprite> Icon(IconShape shape, Color colour, int size = 64);

    // A w x h picture placed in the atlas now and painted by `paint` on the painting worker
    // meanwhile; `paint` may use only what it holds by value.
    static std::shared_ptr<Sprite> PaintedInAtlas(int w, int h, SpriteBorder border,
                                                  std::function<void(PixelPainter&)> paint);
};

}  // namespace engine
