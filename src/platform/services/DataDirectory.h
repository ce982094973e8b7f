// Where the player's data lives: --data-dir, DORVALO_DATA_DIR, $XDG_DATA_HOME/dorvalo, ~/.local/share/dorvalo.
#pragma once
#include <functional>
#include <string>

namespace engine {

class DataDirectory {
public:
    // Looks up an environment variable; null when unset. Tests pass their own.
    using Environment = std::function<const char*(const char*)>;

    // The first that is set and non-empty: overrideDir (from --data-dir), DORVALO_DATA_DIR,
    // $XDG_DATA_HOME/dorvalo (only if absolute, as XDG asks), $HOME/.local/share/dorvalo.
    // "" when none of them is available.
    static std::string Resolve(const std::string& overrideDir, const Environment& environment = SystemEnvironment());
    // Creates the directory and its parents. On failure returns false with a message for the player.
    static bool Create(const std::string& dir, std::string& error);

    static Environment SystemEnvironment();
};

}  // namespace engine
