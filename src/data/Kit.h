// One strip of a team: the colours that dress a footballer's body.
#pragma once
#include "data/ColorRGBA.h"

namespace Varnel::Dorvalo::ScriptableObjects {

struct Kit {
    ColorRGBA Shirt;
    ColorRGBA Shorts;
    ColorRGBA Socks;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
