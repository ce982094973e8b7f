// The cup-winner scene ("WinCupScene1"), played when a competition has just been won: the
// human's club celebrates round the trophy under a wandering camera; continue goes on to the
// menu scene, where the competition's screen leads to the reward.
#pragma once

namespace Varnel::Dorvalo {

class WinCupScene {
public:
    static constexpr int Celebrators = 7;
    static void Build();
};

}  // namespace Varnel::Dorvalo
