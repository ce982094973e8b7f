// The menu scene, "MainMenu": its camera, sound bank, menu controller and every menu screen.
#pragma once

namespace Varnel::Dorvalo {

class MainMenuScene {
public:
    static void Build();
};

}  // namespace Varnel::Dorvalo
