// Entry point: parses the command line, prepares the run and hands over to the right loop.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/GameScenes.h"

using namespace engine;
using namespace Varnel::Dorvalo;

namespace {

int RunHeadless(const App::Options& o) {
    const std::string scene = o.scene.empty() ? "Stadium_1" : o.scene;
    if (!SceneManager::LoadSceneNow(scene)) {
        std::fprintf(stderr, "dorvalo: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    const int frames = o.frames.value_or(-1);
    for (int i = 0; (frames < 0 || i < frames) && !Application::quitRequested(); ++i) FrameLoop::RunFrame(o.fixedDt);
    return Application::exitCode();
}

bool ApplyDeviceOptions(const App::Options& o) {
    PlatformInfo::SetTouch(o.touch);
    if (o.offline) NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOffline);
    if (!o.clock.empty()) {
        DeviceClock::Time pinned;
        if (!DeviceClock::Parse(o.clock, pinned)) {
            std::fprintf(stderr, "dorvalo: option '--clock' needs YYYY-MM-DDTHH:MM, got '%s' (see dorvalo --help)\n",
                         o.clock.c_str());
            return false;
        }
        DeviceClock::SetOverride(pinned);
    }
    return true;
}

// Saves and the log file live in the data directory.
bool OpenDataDirectory(const std::string& overrideDir) {
    std::string dir = DataDirectory::Resolve(overrideDir), error;
    if (!DataDirectory::Create(dir, error)) {
        std::fprintf(stderr, "dorvalo: %s\n", error.c_str());
        return false;
    }
    Debug::SetLogFile(dir + "/dorvalo.log");
    PlayerPrefs::Open(dir);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    App::ParseResult parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dorvalo: %s (see dorvalo --help)\n", parsed.error.c_str());
        return 2;
    }
    const App::Options& o = parsed.options;
    if (o.help) {
        std::fputs(App::UsageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("dorvalo %s\n", DORVALO_VERSION);
        return 0;
    }
    const std::string content = ContentDirectory::Find(o.contentDir);
    if (content.empty()) {
        std::fprintf(stderr, "dorvalo: cannot find the content folder%s\n",
                     o.contentDir.empty() ? "; pass --content-dir DIR" : (" '" + o.contentDir + "'").c_str());
        return 2;
    }
    if (!ApplyDeviceOptions(o)) return 2;
    if (!OpenDataDirectory(o.dataDir)) return 1;
    Random::InitState(o.seed.value_or(int(std::random_device{}() & 0x7fffffff)));
    RegisterGameScenes();
    Application::isHeadless = o.headless;
    return RunHeadless(o);
}
