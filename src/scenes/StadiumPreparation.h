// What a stadium's background load does before the scene is built: it paints the pictures the
// match will show (both badges, the footballers' portraits in their kits), so the match does
// not stall painting one when the card shows a new footballer.
#pragma once
#include <functional>
#include <vector>

namespace Varnel::Dorvalo {

class StadiumPreparation {
public:
    // One step per picture, for the teams and kits in the progress store.
    static std::vector<std::function<void()>> Steps();
};

}  // namespace Varnel::Dorvalo
