// How long a failed advert load waits before it is asked again: 2, 4, 8, 16, 32, then 64 s.
#pragma once

namespace Varnel::Dorvalo::Services {

inline float AdRetryDelaySeconds(int failuresInARow) {
    const int exponent = failuresInARow < 1 ? 1 : (failuresInARow > 6 ? 6 : failuresInARow);
    return float(1 << exponent);
}

}  // namespace Varnel::Dorvalo::Services
