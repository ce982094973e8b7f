// The match heads-up display's actions: the pause button and the test-build result buttons.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::UI {

class MatchUI : public engine::Component {
public:
    static constexpr float TestEndSeconds = 2.0f;

    void BtnPause();
    // Test builds: set a result and let the clock run out through the normal flow.
    void BtnTestWin();
    void BtnTestLose();
    void BtnTestTie();
    void BtnTestEnd();

private:
    static void SetTestResult(int team1Score, int team2Score);
};

}  // namespace Varnel::Dorvalo::UI
