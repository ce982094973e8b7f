// The localization strategy of a text mesh in the world: its text and its anchor. World text is
// drawn in the engine's built-in block font at the mesh's character size, so font and font
// size have nothing to change there.
#pragma once
#include "localization/LocalizationStrategy.h"

namespace engine {
class TextMesh;
}

namespace Varnel::Dorvalo::Localization {

class LocalizedTextMesh : public LocalizationStrategy {
public:
    explicit LocalizedTextMesh(engine::TextMesh* mesh) : mTextMesh(mesh) {}

    void SetText(const std::string& text) override;
    void SetFont(std::shared_ptr<const engine::Font>) override {}
    void SetFontSize(int) override {}
    void SetAlignment(engine::TextAnchor alignment) override;
    engine::TextAnchor GetAlignment() const override;

    engine::TextMesh* mTextMesh;
};

}  // namespace Varnel::Dorvalo::Localization
