// Table-driven parsing: each option names its kind, so a malformed value is reported the same way
// everywhere.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace Varnel::Dorvalo::App {
namespace {

// errc() when the whole text is a number that fits an int; result_out_of_range for a number
// that does not, so that the message can say which.
std::errc ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign and no leading spaces, and leaves out
    // untouched when it fails.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // This test comes before ec is returned so that trailing text wins over size: "99999999999"
    // stops at the end and is reported as out of range, while "99999999999x" is no number at all.
    if (ptr != end || text.empty()) return std::errc::invalid_argument;
    return ec;
}

// stof throws on text that is no number or does not fit, and it accepts "inf" and "nan", hence the
// catch and the isfinite test. "0.02s" fails because only 4 of its 5 characters are used. out may
// already be overwritten when the result is false.
bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The pointer to member lets one loop set whichever bool of Options the row names.
struct Flag {
    const char* name;
    bool Options::*field;
};
// Both bounds are inclusive. The target is an optional, so that a given 0 can be told from an
// option that was left out.
struct IntOption {
    const char* name;
    std::optional<int> Options::*field;
    int min, max;
};
struct TextOption {
    const char* name;
    std::string Options::*field;
};

// The parser runs through all three tables for each argument without stopping at a match, so a
// name may stand in one table only. A new option needs its field in Options, its row here and its
// line in UsageText.
const Flag kFlags[] = {
    {"--help", &Options::help},           {"--version", &Options::version},
    {"--headless", &Options::headless},   {"--check-content", &Options::checkContent},
    {"--touch", &Options::touch},         {"--offline", &Options::offline},
    {"--no-vsync", &Options::noVsync},    {"--match", &Options::match},
    {"--simulate", &Options::simulate},   {"--autoplay", &Options::autoplay},
    {"--team2-first", &Options::team2First}, {"--trace-footballers", &Options::traceFootballers},
};
// Team, stadium and length ranges are checked against the content once it is loaded.
const IntOption kInts[] = {
    {"--seed", &Options::seed, -2147483647, 2147483647},
    {"--frames", &Options::frames, 0, 100000000},
    {"--team1", &Options::team1, -1000000, 1000000},
    {"--team2", &Options::team2, -1000000, 1000000},
    {"--stadium", &Options::stadium, -1000000, 1000000},
    {"--minutes", &Options::minutes, -1000000, 1000000},
};
const TextOption kTexts[] = {
    {"--data-dir", &Options::dataDir}, {"--content-dir", &Options::contentDir},
    {"--scene", &Options::scene},      {"--script", &Options::script},
    {"--screenshot", &Options::screenshot}, {"--language", &Options::language},
    {"--clock", &Options::clock},      {"--ads", &Options::ads},
    {"--trace", &Options::trace},
};

// "H:A" with two whole numbers of goals, 0 to 99.
bool ParseScore(const std::string& text, std::array<int, 2>& out) {
    // Splits at the first colon. "2:1" gives 2 and 1; "1:2:3" leaves "2:3" for the second number
    // and "2:" leaves nothing, and ParseInt refuses both.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    int h = 0, a = 0;
    if (ParseInt(text.substr(0, colon), h) != std::errc() || ParseInt(text.substr(colon + 1), a) != std::errc())
        return false;
    if (h < 0 || h > 99 || a < 0 || a > 99) return false;
    out = {h, a};
    return true;
}

}  // namespace

// Reads the arguments from left to right and stops at the first error, leaving in options whatever
// was set until then, so callers must look at error first. args must not contain the program name.
// An option given twice keeps its last value. Rules that involve defaults or two options wait
// until the loop is over, so the order of options does not matter to them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only arguments that start with "--" are split, and only at the first equals sign:
        // "--trace=a=b" becomes the name "--trace" and the value "a=b".
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Advancing i here makes the outer loop skip the consumed argument. The next argument is
        // taken whatever it looks like, which is what lets "--seed -5" work. Call it once per
        // option at most, since a second call would swallow another argument.
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        bool known = false;
        for (const Flag& f : kFlags) {
            if (name != f.name) continue;
            if (inlineValue) return fail("option '" + name + "' takes no value");
            o.*(f.field) = true;
            known = true;
        }
        for (const IntOption& opt : kInts) {
            if (name != opt.name) continue;
            int v = 0;
            if (!takeValue()) return fail("option '" + name + "' needs a whole number");
            const std::errc parsed = ParseInt(value, v);
            if (parsed != std::errc() && parsed != std::errc::result_out_of_range)
                return fail("option '" + name + "' needs a whole number, got '" + value + "'");
            // The out-of-range result has to be tested as well as v, because v is still 0 then and
            // could pass the bounds. The table can be narrower than int: -2147483648 parses but
            // lies one below the minimum of --seed.
            if (parsed == std::errc::result_out_of_range || v < opt.min || v > opt.max)
                return fail("option '" + name + "' must be between " + std::to_string(opt.min) + " and " +
                            std::to_string(opt.max) + ", got " + value);
            o.*(opt.field) = v;
            known = true;
        }
        for (const TextOption& opt : kTexts) {
            if (name != opt.name) continue;
            // Refusing an empty value, as in "--scene=", keeps an empty string in Options free to
            // mean that the option was not given.
            if (!takeValue() || value.empty()) return fail("option '" + name + "' needs a value");
            o.*(opt.field) = value;
            known = true;
        }
        if (name == "--anti-aliasing") {
            // Words map to the numbers kept in Options: "msaa4" becomes 4. "off" becomes 0 and
            // still counts as given, because the field is an optional.
            const std::pair<const char*, int> modes[] = {{"off", 0}, {"fxaa", 1}, {"msaa2", 2}, {"msaa4", 4}};
            if (!takeValue()) return fail("option '--anti-aliasing' needs off, fxaa, msaa2 or msaa4");
            for (const auto& [word, mode] : modes)
                if (value == word) o.antiAliasing = mode;
            if (!o.antiAliasing) return fail("option '--anti-aliasing' needs off, fxaa, msaa2 or msaa4, got '" + value + "'");
            known = true;
        }
        if (name == "--fixed-dt") {
            // takeValue must run first, as it fills the value that ParseFloat reads.
            if (!takeValue() || !ParseFloat(value, o.fixedDt))
                return fail("option '--fixed-dt' needs a number of seconds, got '" + value + "'");
            // The limits are inclusive and stand for 1000 down to 10 frames a second.
            if (o.fixedDt < 0.001f || o.fixedDt > 0.1f)
                return fail("option '--fixed-dt' must be between 0.001 and 0.1 seconds, got " + value);
            known = true;
        }
        if (name == "--window") {
            size_t x = 0;
            int w = 0, h = 0;
            // The order of these tests matters: the value is fetched, then the x is found, and
            // only then are the two sides cut out. "1560x720" has its x at 4, giving 1560 and 720.
            if (!takeValue() || (x = value.find('x')) == std::string::npos ||
                ParseInt(value.substr(0, x), w) != std::errc() || ParseInt(value.substr(x + 1), h) != std::errc() ||
                w < 320 || h < 240 || w > 7680 || h > 4320)
                return fail("option '--window' needs a size WxH from 320x240 to 7680x4320, got '" + value + "'");
            o.windowSize = {w, h};
            known = true;
        }
        if (name == "--final-score") {
            // Parsed into a local first, so finalScore is set only from a valid score.
            std::array<int, 2> score{};
            if (!takeValue() || !ParseScore(value, score))
                return fail("option '--final-score' needs goals as H:A (0 to 99 each), got '" + value + "'");
            o.finalScore = score;
            known = true;
        }
        // No branch above took a value for an unknown name, so i still points at the argument and
        // the message shows it as typed, with any "=value". Words without dashes end up here too.
        if (!known) return fail("unknown option '" + args[i] + "'");
    }
    // Empty is allowed and means the remembered language. main dereferences the result of
    // CodeFromName for any other value without testing it, so a language added here must be known
    // there as well.
    if (!o.language.empty() && o.language != "en" && o.language != "fa")
        return fail("option '--language' must be 'en' or 'fa', got '" + o.language + "'");
    if (o.ads != "show" && o.ads != "fail") return fail("option '--ads' must be 'show' or 'fail', got '" + o.ads + "'");
    if (o.traceFootballers && o.trace.empty()) return fail("option '--trace-footballers' needs --trace FILE");
    // Set before returning so that main sees a simulation as headless, for instance when it
    // refuses --screenshot without a window.
    if (o.simulate) o.headless = true;
    return result;
}

// Returns a string literal, so the caller must not free it. The defaults and ranges in the text
// are written by hand and have to be kept in step with Options and the checks above.
const char* UsageText() {
    return R"(Usage: dorvalo [options]

Starts Dorvalo, a 3D football game. With no options it opens the main menu in a window.

General:
  --help                 show this help and exit
  --version              print the version and exit
  --data-dir DIR         keep saves and logs in DIR (default $XDG_DATA_HOME/dorvalo,
                         or $DORVALO_DATA_DIR)
  --content-dir DIR      read the game's content from DIR
  --language en|fa       interface language: English or Farsi
  --touch                behave as a touch device (on-screen joystick)
  --offline              act as if the network is unreachable
  --clock YYYY-MM-DDTHH:MM  pin the device clock (daily match, rewards)
  --ads show|fail        the local adverts load and show (default), or every load fails
  --check-content        load and check all content, print a summary, exit

Running:
  --headless             no window, no sound; runs the same frame loop
  --seed N               seed of the random generator (same seed, same match)
  --scene NAME           start in the named scene
  --frames N             stop after N frames
  --fixed-dt S           frame time of headless runs in seconds (default 0.016667)
  --script FILE          timed key presses and button clicks
  --screenshot FILE      after --frames N, write what the window shows as PNG
  --no-vsync             do not wait for the display between frames
  --anti-aliasing MODE   off, fxaa, msaa2 or msaa4 for this run (default: the setting, fxaa)

Matches:
  --match                open a stadium and play a quick match
  --simulate             play one match to the final whistle headless, print JSON
  --autoplay             team 1 is played by the computer too
  --team2-first          with --simulate: create team 2's objects before team 1's, so
                         team 2 updates first (to measure update-order effects)
  --team1 A --team2 B    team IDs of the two sides
  --stadium S            stadium number (1 to 7)
  --minutes M            match length in minutes
  --final-score H:A      test hook: when the clock first runs out, the score is H:A (a
                         knockout match then goes on by its rules: extra time if behind)
  --window WxH           the window's size (default 1280x720), e.g. 1560x720 for a phone's shape
  --trace FILE           write the match as JSON lines: state, ball owner, restarts,
                         shots, passes, crosses, tackles won and goals
  --trace-footballers    add every footballer's state and job changes to the trace
)";
}

}  // namespace Varnel::Dorvalo::App
