// The root of a retained UI: a screen overlay of fixed height (900 canvas units) whose width
// follows the screen's aspect ratio, so layouts keep their proportions on every display.
// Canvases draw after the 3D frame in ascending sortingOrder; the immediate-mode GUI draws
// over all of them. The first canvas that wakes installs the 2D layer if nobody has.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr float ReferenceHeight = 900;

    int sortingOrder = 0;
    // False for a canvas whose sides mean something other than reading order (the touch
    // joystick): it stays left to right whatever the layout direction.
    bool followsLayoutDirection = true;

    // Canvas units for a screen of the given pixel size: (width / height * 900, 900).
    static Vector2 SizeFor(int screenWidth, int screenHeight);
    Vector2 size() const;
    float scaleFactor() const;  // pixels per canvas unit on the current screen
    RectTransform* rectTransform() const { return rectTransform_; }

    void Awake() override;
    void OnDestroy() override;

    // Every awake canvas in creation order, active or not.
    static const std::vector<Canvas*>& All() { return canvases_; }

private:
    RectTransform* rectTransform_ = nullptr;
    static inline std::vector<Canvas*> canvases_;
};

}  // namespace engine
