// Music cues of a match.
#include "presentation/MatchMusicCues.h"

#include "gameplay/GameControl.h"
#include "presentation/MusicPlayer.h"

namespace Varnel::Dorvalo {

// Update asks PlaysIn about the current state each frame and calls the player only when the answer
// changes.
bool MatchMusicCues::PlaysIn(Gameplay::GameStates state) {
    return state == Gameplay::GameStates::ShowField || state == Gameplay::GameStates::End;
}

void MatchMusicCues::Update() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    if (!match || !Music) return;
    const bool wanted = PlaysIn(match->GameState);
    // Without started_, a first state that wants silence would equal playing_'s initial false and
    // StopMusic would not be called.
    if (started_ && wanted == playing_) return;
    started_ = true;
    playing_ = wanted;
    if (wanted)
        Music->StartMusic(0);
    else
        Music->StopMusic();
}

}  // namespace Varnel::Dorvalo
