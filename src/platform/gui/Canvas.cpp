// Canvas registration and size.
#include "platform/gui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Screen.h"

namespace engine {

Vector2 Canvas::SizeFor(int screenWidth, int screenHeight) {
    const float h = float(std::max(screenHeight, 1));
    return {float(std::max(screenWidth, 1)) / h * ReferenceHeight, ReferenceHeight};
}

Vector2 Canvas::size() const { return SizeFor(Screen::width, Screen::height); }

float Canvas::scaleFactor() const { return float(std::max(Screen::height, 1)) / ReferenceHeight; }

void Canvas::Awake() {
    GuiLayer::Install();  // a scene with a canvas needs the 2D layer, whoever started the run
    rectTransform_ = RectTransform::Require(gameObject());
    canvases_.push_back(this);
}

void Canvas::OnDestroy() { std::erase(canvases_, this); }

}  // namespace engine
