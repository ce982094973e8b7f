// A screen rectangle in pixels, origin at the top left, y growing downward.
#pragma once

namespace engine {

struct PixelRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

}  // namespace engine
