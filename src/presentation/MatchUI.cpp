// Heads-up display buttons: they talk to the match controller directly.
#include "presentation/MatchUI.h"

#include "gameplay/GameControl.h"
#include "gameplay/TeamControl.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {

using Gameplay::GameControl;

void MatchUI::BtnPause() {
    SoundGallery::PlaySound("Click");
    GameControl::GeneralGameControl->PauseGame();
}

void MatchUI::SetTestResult(int team1Score, int team2Score) {
    GameControl* match = GameControl::GeneralGameControl;
    match->Team1->Score = team1Score;
    match->Team2->Score = team2Score;
    match->MatchTime = TestEndSeconds;
}

void MatchUI::BtnTestWin() { SetTestResult(2, 0); }
void MatchUI::BtnTestLose() { SetTestResult(0, 2); }
void MatchUI::BtnTestTie() { SetTestResult(2, 2); }
void MatchUI::BtnTestEnd() { GameControl::GeneralGameControl->MatchTime = TestEndSeconds; }

}  // namespace Varnel::Dorvalo::UI
