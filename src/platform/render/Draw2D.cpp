// The GUI's quad queue; the backend draws it.
#include "platform/render/Draw2D.h"

#include "platform/render/Graphics.h"

namespace engine {

void Draw2D::DrawQuad(const Rect2D& screen, const Texture2D* texture, const Rect2D& uv, Color color) {
    if (screen.width <= 0 || screen.height <= 0 || color.a <= 0) return;
    queue_.push_back({screen, uv, texture, color, clip_});
}

void Draw2D::Flush() {
    Graphics::DrawQuads2D(queue_);
    queue_.clear();
    clip_ = Rect2D{};
}

}  // namespace engine
