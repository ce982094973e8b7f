// The player's settings: music and effects volume, fullscreen, vsync, anti-aliasing, the camera
// preferences and the instant replay. Kept in the preference store under keys of their own
// ("Settings.MusicVolume", ...) beside the progress store's, saved at each change and applied
// at once. The window and the renderer install the appliers they own; headless they are unset.
// The language is the language chooser's and the controls are InputBindings'.
#pragma once
#include <functional>
#include <string>

namespace Varnel::Dorvalo::ScriptableObjects {

struct SettingsValues {
    int MusicVolume = 8;    // 0..10
    int EffectsVolume = 10;  // 0..10
    bool Fullscreen = false;
    bool Vsync = true;
    int AntiAliasing = 1;     // 0 (off), 1 (FXAA, a post-process pass), 2 or 4 samples; FXAA keeps
                              // 60 fps on two software-rendering threads, multisampling does not
    int CameraAngle = -1;     // 0..10 as the progress store's camera preferences; -1 unset
    int CameraDistance = -1;  // 0..10; -1 unset
    bool Replay = true;
};

class GameSettings {
public:
    static constexpr int MaxVolume = 10;  // volumes run 0..10
    using Values = SettingsValues;

    static const Values& Current() { return values_; }
    // Reads every setting (out-of-range values are brought back into range) and applies them.
    static void Load();
    // Changes one setting: clamps it, applies it, saves the store.
    static void SetMusicVolume(int volume);
    static void SetEffectsVolume(int volume);
    static void SetFullscreen(bool on);
    static void SetVsync(bool on);
    static void SetAntiAliasing(int samples);  // anything else than 0, 1, 2, 4 goes to the nearest
    static void SetCamera(int angle, int distance);
    static void SetReplay(bool on);
    // The main menu's sound button: muting is the listener's volume; unmuting with the music
    // at 0 brings the music back to its default, so button and slider never disagree.
    static void SetMuted(bool muted);
    static bool Muted();

    static void Apply();
    static std::string StoreKey(const char* name) { return std::string("Settings.") + name; }

    struct Appliers {
        std::function<void(bool)> fullscreen, vsync;
        std::function<void(int)> antiAliasing;
    };
    static Appliers& appliers() { return appliers_; }

private:
    static void Save();
    static inline Values values_;
    static inline Appliers appliers_;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
