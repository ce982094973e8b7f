// The command line of the dorvalo binary: every option, parsed and range-checked.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Varnel::Dorvalo::App {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool checkContent = false;
    bool touch = false;
    bool offline = false;
    bool noVsync = false;
    bool match = false;      // open a stadium directly
    bool simulate = false;   // play one match to the end and print JSON
    bool autoplay = false;   // team 1 is driven by the AI too
    bool team2First = false; // build team 2's objects before team 1's (update-order studies)
    bool traceFootballers = false;  // the trace also gets every footballer's state and job changes
    std::optional<int> seed;
    std::optional<int> frames;
    std::optional<int> team1, team2, stadium, minutes;
    float fixedDt = 1.0f / 60.0f;
    std::string dataDir;
    std::string contentDir;
    std::string scene;
    std::string script;
    std::string screenshot;
    std::string language;  // "en" or "fa"
    std::string clock;     // "YYYY-MM-DDTHH:MM": pins the device clock
    std::string ads = "show";              // "show" or "fail": the local advert provider's loads
    std::array<int, 2> windowSize{1280, 720};  // --window WxH
    std::optional<std::array<int, 2>> finalScore;  // test hook: the score every match ends with
    std::string trace;     // JSON-lines trace of the match
    std::optional<int> antiAliasing;  // --anti-aliasing: 0 off, 1 fxaa, 2 msaa2, 4 msaa4 (this run only)
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace Varnel::Dorvalo::App
