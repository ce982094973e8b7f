// The game's own music, synthesised when first heard: a calm sixteen-second loop of pad chords,
// bass, arpeggio and a light beat that joins its end to its start without a seam.
#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

class GameMusic {
public:
    static const std::vector<engine::AudioClipPtr>& Tracks();
};
