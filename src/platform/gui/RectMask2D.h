// Cuts what its element's children draw, and where pointers reach them, to the element's
// screen rectangle: scrolling lists and tables.
#pragma once
#include "platform/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
