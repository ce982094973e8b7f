// The one ear of the game: its volume scales everything that is heard (0 silences all sound,
// the calls that play sounds still succeed).
#pragma once

namespace engine {

class AudioListener {
public:
    static inline float volume = 1.0f;  // 0..1; the mixer clamps it
};

}  // namespace engine
