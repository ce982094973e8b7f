// The figures' motions, keyframed in code and registered by name: the footballers' locomotion,
// kicks, tackles, keeper actions, celebrations and warm-ups, the referee's whistle, and the
// legacy clips the cup-winner scene and the portraits play.
#pragma once

namespace Varnel::Dorvalo {

class FigureClips {
public:
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Run = "Run";
    static constexpr const char* Sprint = "Sprint";
    static constexpr const char* Tackle = "Tackle";
    static constexpr const char* Tackled = "Tackled";
    static constexpr const char* Pass = "Pass";
    static constexpr const char* Shoot = "Shoot";
    static constexpr const char* Throw = "Throw";
    static constexpr const char* HoldOut = "HoldOut";
    static constexpr const char* BallInHand = "BallInHand";
    static constexpr const char* DiveLeft = "DiveLeft";
    static constexpr const char* DiveRight = "DiveRight";
    static constexpr const char* Celebrate = "Celebrate";
    static constexpr const char* Sad = "Sad";
    static constexpr const char* Warmup[4] = {"Warmup0", "Warmup1", "Warmup2", "Warmup3"};
    static constexpr const char* RefereeRun = "RefereeRun";
    static constexpr const char* Whistle = "Whistle";
    // Legacy clip names played by name.
    static constexpr const char* HappyLegacy = "Player_Happy1";
    static constexpr const char* HeadLoop = "HeadLoop1";

    // Registers every clip once; later calls do nothing.
    static void Register();
};

}  // namespace Varnel::Dorvalo
