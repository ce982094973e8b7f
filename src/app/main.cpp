// Entry point: parses the command line, prepares the run and hands over to the right loop.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "competitions/LeagueControl.h"
#include "data/ContentCheck.h"
#include "data/ContentLoader.h"
#include "data/DataStorage.h"
#include "data/DataStorageLoader.h"
#include "gameplay/AutoplayControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameplayTypes.h"
#include "data/GameSettings.h"
#include "gameplay/InputBindings.h"
#include "presentation/InstantReplay.h"
#include "gameplay/MatchSetup.h"
#include "gameplay/MatchSimulation.h"
#include "gameplay/MatchTrace.h"
#include "localization/CurrentLanguage.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupTimes.h"
#include "platform/core/Time.h"
#include "platform/gui/GuiLayer.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/GameScenes.h"
#include "scenes/StadiumFile.h"
#include "services/HouseAdService.h"

using namespace engine;
using namespace Varnel::Dorvalo;

namespace {

// Both loops run the same frames; only the clock source and the window differ.
struct Run {
    const App::Options& options;
    InputScript script;
    int framesRun = 0;

    bool Done() const {
        return Application::quitRequested() || (options.frames && framesRun >= *options.frames);
    }
    void Frame(float dt) {
        FrameLoop::RunFrame(dt);
        ++framesRun;
    }
};

// The teams, stadium and length of a command-line match; unset options keep the defaults.
Gameplay::MatchChoices ChoicesFrom(const App::Options& o) {
    Gameplay::MatchChoices choices;
    choices.Team1 = o.team1.value_or(choices.Team1);
    choices.Team2 = o.team2.value_or(choices.Team2);
    choices.Stadium = o.stadium.value_or(choices.Stadium);
    choices.Minutes = o.minutes.value_or(choices.Minutes);
    return choices;
}

// A quick match: --match, or any of the options that choose one.
bool WantsQuickMatch(const App::Options& o) { return o.match || o.team1 || o.team2 || o.stadium || o.minutes; }

// What a start would go wrong on, checked before any window opens: a --scene that does not
// exist, or quick-match choices outside the content. Empty when the start is sound.
std::string StartError(const App::Options& o) {
    if (o.scene.empty() && WantsQuickMatch(o)) return Gameplay::MatchSetup::Validate(ChoicesFrom(o));
    if (o.scene.empty()) return "";
    if (SceneManager::Exists(o.scene)) return "";
    std::string known;
    for (const std::string& name : SceneManager::Names()) known += (known.empty() ? "" : ", ") + name;
    return "no scene named '" + o.scene + "' (known: " + known + ")";
}

// --scene opens that scene as it stands; a quick match starts from the team, stadium and length
// options; otherwise the game opens on the main menu. StartError has passed them.
bool StartScene(const App::Options& o) {
    std::string scene = o.scene;
    if (scene.empty() && !WantsQuickMatch(o)) scene = Gameplay::Scenes::MainMenu;
    if (scene.empty()) {
        const Gameplay::MatchChoices choices = ChoicesFrom(o);
        Gameplay::MatchSetup::Write(choices);
        scene = Gameplay::MatchSetup::SceneName(choices.Stadium);
    }
    return SceneManager::LoadSceneNow(scene);
}

int RunHeadless(Run& run) {
    GuiLayer::Install();  // layout and hit testing run headless too
    if (!StartScene(run.options)) return 2;
    if (!run.options.frames && run.script.steps().empty())
        Debug::Log("Headless run without --frames or --script: runs until the game quits");
    while (!run.Done()) run.Frame(run.options.fixedDt);
    return Application::exitCode();
}

// One match to the final whistle; the report is the only thing on stdout.
int RunSimulation(const App::Options& o) {
    Gameplay::SimulationOptions sim;
    static_cast<Gameplay::MatchChoices&>(sim) = ChoicesFrom(o);
    sim.Seed = o.seed.value_or(sim.Seed);
    sim.Autoplay = o.autoplay;
    sim.FixedDt = o.fixedDt;
    sim.Team2First = o.team2First;
    Application::isUnwatched = true;  // only the report comes out
    Gameplay::SimulationResult result = Gameplay::MatchSimulation::RunSimulatedMatch(sim);
    if (!result.Ok()) {
        std::fprintf(stderr, "dorvalo: %s\n", result.Error.c_str());
        return 2;
    }
    std::printf("%s\n", result.Report.dump().c_str());
    return 0;
}

// The settings screen changes the window and the renderer at once. A screenshot run keeps its
// window as it opened, so pictures stay comparable.
void InstallSettingAppliers(Window& window, const App::Options& o) {
    ScriptableObjects::GameSettings::Appliers& appliers = ScriptableObjects::GameSettings::appliers();
    appliers.vsync = [&window, off = o.noVsync](bool on) { window.SetVsync(on && !off); };
    appliers.antiAliasing = [](int mode) {
        Graphics::Shutdown();
        if (!Graphics::InitializeOpenGL(GraphicsOptions::ForAntiAliasing(mode)))
            Debug::LogError("The renderer did not restart with the new anti-aliasing");
    };
    if (!o.screenshot.empty()) return;
    appliers.fullscreen = [&window](bool on) { window.SetFullscreen(on); };
    if (ScriptableObjects::GameSettings::Current().Fullscreen) window.SetFullscreen(true);
}

// The sound device is closed however the windowed run ends, before the window's SDL goes.
struct AudioSession {
    ~AudioSession() { AudioEngine::Close(); }
};

int RunWindowed(Run& run) {
    const App::Options& o = run.options;
    Window window;
    WindowOptions windowOptions;
    const ScriptableObjects::GameSettings::Values& settings = ScriptableObjects::GameSettings::Current();
    windowOptions.vsync = !o.noVsync && settings.Vsync;
    windowOptions.width = o.windowSize[0];
    windowOptions.height = o.windowSize[1];
    if (!window.Open(windowOptions)) return 1;
    StartupTimes::Mark("window opened");
    AudioEngine::OpenInBackground();  // without a device the game runs silent
    const AudioSession audio;
    if (!Graphics::InitializeOpenGL(GraphicsOptions::ForAntiAliasing(o.antiAliasing.value_or(settings.AntiAliasing)))) return 1;
    StartupTimes::Mark("renderer ready");
    InstallSettingAppliers(window, o);
    FrameLoop::hooks().render = [] { Graphics::RenderFrame(); };
    GuiLayer::Install();
    if (!StartScene(o)) return 2;
    StartupTimes::Mark("scene built");
    // A screenshot run steps a fixed clock so the picture is the same every time.
    const bool fixedClock = !o.screenshot.empty();
    auto last = std::chrono::steady_clock::now();
    while (!run.Done() && !window.quitRequested()) {
        window.PumpEvents();
        auto now = std::chrono::steady_clock::now();
        float dt = fixedClock ? o.fixedDt : std::chrono::duration<float>(now - last).count();
        last = now;
        run.Frame(dt);
        StartupTimes::MarkOnce("first frame drawn");
        if (!o.screenshot.empty() && run.Done() && !Graphics::WriteScreenshot(o.screenshot)) return 1;
        window.Swap();
        StartupTimes::MarkOnce("first frame presented");
        // After the present: the sounds a frame starts are synthesised on a worker, which would
        // otherwise take the core from the rasteriser finishing this frame.
        AudioEngine::Pump();
    }
    ScriptableObjects::GameSettings::appliers() = {};
    Graphics::Shutdown();
    return Application::exitCode();
}

bool ApplyDeviceOptions(const App::Options& o) {
    PlatformInfo::SetTouch(o.touch);
    if (o.offline) NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOffline);
    if (o.ads == "fail") Services::HouseAdService::Local().FailLoads(-1);
    Gameplay::GameControl::TestFinalScore = o.finalScore;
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

// The trace file is closed (and flushed) however main returns.
struct TraceFile {
    ~TraceFile() { Gameplay::MatchTrace::Close(); }
};

bool ReportErrors(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) std::fprintf(stderr, "dorvalo: %s\n", error.c_str());
    return errors.empty();
}

// The catalogue and the stadium files, each error on its own line.
int CheckAllContent(const std::string& dir) {
    int result = RunContentCheck(dir);
    StadiumFile::Result stadiums = StadiumFile::LoadAll(dir);
    if (!ReportErrors(stadiums.errors)) return 1;
    if (result == 0) std::printf("stadiums ok: %zu stadium scenes\n", stadiums.stadiums.size());
    if (!ReportErrors(LocalizationLibrary::Load(dir + "/languages")) ||
        !ReportErrors(LocalizationLibrary::KeysMissingFromSomeTable()))
        return 1;
    if (result == 0) std::printf("languages ok: %zu text tables\n", LocalizationLibrary::Codes().size());
    return result;
}

// The catalogue lives for the whole run; a damaged file stops the game with every error listed.
bool LoadContent(const std::string& dir) {
    ContentLoader::Result loaded = ContentLoader::Load(dir);
    if (!ReportErrors(loaded.errors)) return false;
    ScriptableObjects::Content::SetMain(std::move(loaded.content));
    return true;
}

// The language tables; the run opens in --language, else in the language chosen last time.
bool StartLanguage(const std::string& contentDir, const std::string& language) {
    if (!ReportErrors(LocalizationLibrary::Load(contentDir + "/languages"))) return false;
    if (language.empty())
        Localization::RestoreRememberedLanguage();
    else
        Localization::SetCurrentLanguage(*Localization::CodeFromName(language));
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
    StartupTimes::Mark("main");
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
    if (o.checkContent) return CheckAllContent(content);
    if (!LoadContent(content)) return 1;
    StartupTimes::Mark("content loaded");
    if (!ApplyDeviceOptions(o)) return 2;
    if (!OpenDataDirectory(o.dataDir)) return 1;
    Gameplay::InputBindings::Load();
    ScriptableObjects::GameSettings::Load();
    if (!StartLanguage(content, o.language)) return 1;
    StartupTimes::Mark("languages loaded");
    UI::InstantReplay::Enabled = true;  // a simulated match chooses for itself
    TraceFile traceFile;
    std::string error;
    if (!o.trace.empty() && !Gameplay::MatchTrace::Open(o.trace, o.traceFootballers, error)) {
        std::fprintf(stderr, "dorvalo: %s\n", error.c_str());
        return 2;
    }
    Random::InitState(o.seed.value_or(int(std::random_device{}() & 0x7fffffff)));
    if (!ReportErrors(RegisterGameScenes(content))) return 1;
    StartupTimes::Mark("scenes registered");
    // The stores are read before any scene, so every screen and match sees the kept values.
    DataStorageLoader::Load(&ScriptableObjects::DataStorage::Main(), &::LeagueControl::Main());
    StartupTimes::Mark("stores read");
    Gameplay::AutoplayControl::Enabled = o.autoplay;
    Application::isHeadless = o.headless;
    if (!o.screenshot.empty() && (o.headless || !o.frames)) {
        std::fprintf(stderr, "dorvalo: --screenshot needs a window and --frames N (see dorvalo --help)\n");
        return 2;
    }
    if (std::string error = o.simulate ? "" : StartError(o); !error.empty()) {
        std::fprintf(stderr, "dorvalo: %s\n", error.c_str());
        return 2;
    }
    Run run{o, {}, 0};
    if (!o.script.empty() && !run.script.Load(o.script, error)) {
        std::fprintf(stderr, "dorvalo: %s\n", error.c_str());
        return 2;
    }
    // Scripted input lands just before the snapshot, so it is seen like real key presses.
    FrameLoop::hooks().inputSnapshot = [&run] {
        run.script.Apply(Time::unscaledTime);
        Input::Snapshot();
    };
    if (o.simulate) return RunSimulation(o);
    return o.headless ? RunHeadless(run) : RunWindowed(run);
}
