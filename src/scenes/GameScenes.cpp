// The game's scene list: each scene is assembled in code from content/.
#include "scenes/GameScenes.h"

#include "platform/core/ContentDirectory.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumFile.h"
#include "scenes/StadiumScene.h"

namespace Varnel::Dorvalo {

namespace {
// A stadium whose file does not read is left out with its reasons in the log; loading it then
// reports an unknown scene instead of building a broken match.
void RegisterStadiums(const std::string& contentDir) {
    StadiumFile::Result stadiums = StadiumFile::LoadAll(contentDir);
    for (const std::string& error : stadiums.errors) engine::Debug::LogError(error);
    for (StadiumInfo& info : stadiums.stadiums) {
        const std::string name = info.SceneName;
        engine::SceneManager::Register(name, [info = std::move(info)] { StadiumScene::Build(info); });
    }
}
}  // namespace

void RegisterGameScenes() { RegisterGameScenes(engine::ContentDirectory::Find()); }

void RegisterGameScenes(const std::string& contentDir) {
    MatchTemplates::Register();
    RegisterStadiums(contentDir);
}

}  // namespace Varnel::Dorvalo
