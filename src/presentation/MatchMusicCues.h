// How the stadium binds its music: the track plays over the intro, stops when the referee
// starts the match (the crowd and the ball take over) and plays again after the final whistle.
#pragma once
#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"

class MusicPlayer;

namespace Varnel::Dorvalo {

class MatchMusicCues : public engine::Component {
public:
    MusicPlayer* Music = nullptr;

    // Whether music sounds in a match state.
    static bool PlaysIn(Gameplay::GameStates state);

    void Update() override;

private:
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace Varnel::Dorvalo
