// Every graphic lives on an element with a layout.
#include "platform/gui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Require(gameObject()); }

}  // namespace engine
