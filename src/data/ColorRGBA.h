// A colour as four floats in 0..1, the form the renderer and the canvas take.
#pragma once

namespace Varnel::Dorvalo::ScriptableObjects {

struct ColorRGBA {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    bool operator==(const ColorRGBA&) const = default;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
