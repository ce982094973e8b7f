// Music player: track choice on the music source.
#include "presentation/MusicPlayer.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "presentation/GameMusic.h"

// Plays one track at a time from a list on a single audio source. Awake finds or adds that source
// and fills an empty list, so it must run before the other methods, which use both. A track number
// outside the list is logged and leaves the current music as it was.
void MusicPlayer::StartMusic(int num) {
    if (num < 0 || size_t(num) >= Musics.size()) {
        engine::Debug::LogError("MusicPlayer: no track " + std::to_string(num) + " (there are " +
                                std::to_string(Musics.size()) + ")");
        return;
    }
    MyAudio->Stop();
    MyAudio->clip = Musics[size_t(num)];
    MyAudio->Play();
}

void MusicPlayer::StopMusic() { MyAudio->Stop(); }

void MusicPlayer::Awake() {
    Current = this;
    MyAudio = gameObject()->GetComponent<engine::AudioSource>();
    if (!MyAudio) {
        // The player's own source: music loops.
        MyAudio = gameObject()->AddComponent<engine::AudioSource>();
        // Only a source added here is made to loop; one already on the object keeps its own
        // setting.
        MyAudio->loop = true;
    }
    MyAudio->SetGroup(engine::AudioGroup::Music);  // the music volume of the settings
    if (Musics.empty()) Musics = GameMusic::Tracks();
}

void MusicPlayer::Start() {
    MyAudio->clip = Musics[0];
    Invoke("HandleMute", 1, [this] { HandleMute(); });
    if (MyAudio->playOnAwake && !MyAudio->isPlaying()) MyAudio->Play();
}

void MusicPlayer::OnDestroy() {
    // A newer player may have taken Current in its own Awake, and must keep it.
    if (Current == this) Current = nullptr;
}
