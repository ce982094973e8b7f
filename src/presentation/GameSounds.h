// The game's own sound bank clips, each synthesised when first heard: the referee's whistles,
// the goal roar, the two ball strikes and the menu clicks, each under the name the game plays
// it by.
#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

class GameSounds {
public:
    // "Click", "Click1", "Button1", "Vesel1", "Goal1", "EndGame", "BallBounce1", "BallHit2".
    static const std::vector<engine::AudioClipPtr>& Bank();

    // The ball's own contact sounds: a bounce on the grass, a touch off a body, a ringing post.
    struct BallContacts {
        engine::AudioClipPtr bounce, touch, post;
    };
    static const BallContacts& Ball();
};
