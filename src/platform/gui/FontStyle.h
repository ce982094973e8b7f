// Weight of a label's text.
#pragma once
#include <cstdint>

namespace engine {

enum class FontStyle : uint8_t { Normal, Bold };

}  // namespace engine
