// A bar drawn in the GUI pass whose shown fill eases toward its target. The object's position
// (x, y) and local scale (sx, sy) are the bar's centre and size in screen fractions; a
// vertical bar fills from the bottom. The bar texture is cropped to the fill, not stretched.
#pragma once
#include "platform/core/Component.h"
#include "platform/gui/Rect.h"
#include "platform/render/Color.h"

namespace engine {
class Texture2D;
}

class ProgressBar : public engine::Component {
public:
    const engine::Texture2D* BarBack1 = nullptr;
    const engine::Texture2D* Bar1 = nullptr;
    engine::Color StartColor = engine::Color::white();
    engine::Color EndColor = engine::Color::white();
    float Amount = 0.5f;      // target fill 0..1
    float TempAmount = 0.5f;  // shown fill
    bool Vertical = false;

    static constexpr int Depth = 7;
    static constexpr float EaseRate = 3;  // share of the gap closed per second

    // Where the filled part goes and which part of the texture it shows.
    struct FillGeometry {
        engine::Rect back;
        engine::Rect fill;
        engine::Rect texCoords;
    };
    FillGeometry Geometry(float screenWidth, float screenHeight) const;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
