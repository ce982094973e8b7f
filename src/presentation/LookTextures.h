// Textures painted in code from the catalogue's picture designs and the stadium's colours: mown
// grass, match balls, goal nets and advertising boards.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/PictureDesign.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace Varnel::Dorvalo {

class LookTextures {
public:
    static engine::Color ToColor(const ScriptableObjects::ColorRGBA& c) { return {c.r, c.g, c.b, c.a}; }
    // The design's colour i, or its last colour, or `fallback` when it has none.
    static engine::Color ColorOf(const ScriptableObjects::PictureDesign& design, size_t i, engine::Color fallback);

    // Grass over a rectangle of half-size `area` (metres) centred on the centre spot, mown in the
    // design's pattern ("stripes", "checks", "circles", "diagonal", "plain") sized to the pitch
    // of half-size `pitch`, so stripes meet the lines.
    static std::shared_ptr<engine::Texture2D> Grass(const ScriptableObjects::PictureDesign& design,
                                                    engine::Vector2 pitch, engine::Vector2 area);
    // Latitude-longitude picture of a ball in the design's pattern.
    static std::shared_ptr<engine::Texture2D> Ball(const ScriptableObjects::PictureDesign& design);
    // One cell of net mesh: white cords on clear, to be repeated.
    static std::shared_ptr<engine::Texture2D> Net();
    // Advertising panels stacked bottom to top, panel i with sponsor i in block letters on
    // background colour i.
    static std::shared_ptr<engine::Texture2D> Boards(const std::vector<std::string>& sponsors,
                                                     const std::vector<engine::Color>& backgrounds);
    static constexpr int BoardPanelWidth = 256;
    static constexpr int BoardPanelHeight = 32;
};

}  // namespace Varnel::Dorvalo
