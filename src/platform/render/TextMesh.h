// Text in the world (shirt numbers): glyphs from the built-in block font as quads in the
// object's X-Y plane, read from its -Z side. One line is characterSize metres high.
#pragma once
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    std::string text;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    TextMesh();
    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;
    const Mesh& mesh() const;  // rebuilt when a field changed

private:
    void RebuildIfChanged() const;
    mutable Mesh mesh_;
    mutable std::string builtText_;
    mutable float builtSize_ = -1, builtSpacing_ = -1;
    mutable Color builtColor_;
    mutable TextAnchor builtAnchor_ = TextAnchor::MiddleCenter;
    mutable TextAlignment builtAlignment_ = TextAlignment::Center;
};

}  // namespace engine
