// The game's scene list: each scene is assembled in code from content/.
#include "scenes/GameScenes.h"

#include "gameplay/GameplayTypes.h"
#include "platform/core/SceneManager.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumFile.h"
#include "scenes/SettingsScreenBuilder.h"
#include "scenes/StadiumPreparation.h"
#include "scenes/StadiumScene.h"
#include "scenes/WinCupScene.h"

namespace Varnel::Dorvalo {

namespace {
// Fills the engine's scene registry with functions that build the scenes. The match templates go
// first, then the fixed scenes, then one scene per stadium that could be read from the content
// folder. The read errors travel back through RegisterGameScenes to its caller.
std::vector<std::string> RegisterStadiums(const std::string& contentDir) {
    StadiumFile::Result stadiums = StadiumFile::LoadAll(contentDir);
    for (StadiumInfo& info : stadiums.stadiums) {
        // Copied because the next line moves info into the lambda, while SetPreparation still
        // needs the name. The lambda must own its StadiumInfo, as the loaded list ends with this
        // function.
        const std::string name = info.SceneName;
        engine::SceneManager::Register(name, [info = std::move(info)] { StadiumScene::Build(info); });
        engine::SceneManager::SetPreparation(name, &StadiumPreparation::Steps);
    }
    return stadiums.errors;
}
}  // namespace

std::vector<std::string> RegisterGameScenes(const std::string& contentDir) {
    MatchTemplates::Register();
    engine::SceneManager::Register(std::string(Gameplay::Scenes::WinCupScene1), [] { WinCupScene::Build(); });
    engine::SceneManager::Register(std::string(Gameplay::Scenes::MainMenu), [] { MainMenuScene::Build(); });
    engine::SceneManager::Register(SettingsScreenBuilder::SceneName, [] { SettingsScreenBuilder::BuildScene(); });
    return RegisterStadiums(contentDir);
}

}  // namespace Varnel::Dorvalo
