// Background music on the player's own audio source. Music is switched on and off by
// StartMusic and StopMusic; the main menu's sound switch silences it with everything else
// through the listener's volume.
#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

class MusicPlayer : public engine::Component {
public:
    static inline MusicPlayer* Current = nullptr;
    // The scene's tracks; a scene that gives none gets the game's own loop.
    std::vector<engine::AudioClipPtr> Musics;
    engine::AudioSource* MyAudio = nullptr;
    Varnel::Dorvalo::ScriptableObjects::DataStorage* m_DataStorage = nullptr;  // not read

    // Stops the source and plays Musics[num] from its start.
    void StartMusic(int num);
    void StopMusic();
    void HandleMute() {}  // muting is the listener volume's job

    void Awake() override;
    // Gives the source the first track; a source set to play on awake starts it now.
    void Start() override;
    void OnDestroy() override;
};
