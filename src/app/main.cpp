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
    Random::InitState(o.seed.value_or(int(std::random_device{}() & 0x7fffffff)));
    RegisterGameScenes();
    Application::isHeadless = o.headless;
    return RunHeadless(o);
}
