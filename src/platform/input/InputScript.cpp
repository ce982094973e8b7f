// Input script parsing and playback.
#include "platform/input/InputScript.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"

namespace engine {

namespace {
// NaN passes every ordered comparison as false, so it would slip past "not negative" and "not
// before the previous step" and then block every later step; infinities and huge values never
// come due. A time must be a plain number of seconds within a day.
bool ParseTime(const std::string& text, double& out) {
    try {
        size_t used = 0;
        // stod stops quietly at the first character it can't use, so `used` shows whether the
        // whole word was a number: "1.5s" uses 3 of 4 characters and is refused.
        out = std::stod(text, &used);
        return used == text.size() && out >= 0 && out <= InputScript::MaxTime;
    } catch (...) {
        return false;  // not a number, or beyond a double
    }
}

bool ParseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // Unlike a time, a plain number may be negative; only infinities and NaN are refused here.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// What follows the first `words` words of a line, without the blanks around it.
std::string RestAfterWords(const std::string& line, int words) {
    // Each pass skips blanks and then one word, leaving `at` on the blank after it. With 3 words
    // skipped, "2 expect-text Score 3 : 1" gives "3 : 1"; a line that ends sooner gives an empty
    // string.
    size_t at = 0;
    for (int w = 0; w < words && at != std::string::npos; ++w) {
        at = line.find_first_not_of(" \t", at);
        if (at != std::string::npos) at = line.find_first_of(" \t", at);
    }
    if (at == std::string::npos) return "";
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string::npos) return "";
    const size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}
}  // namespace

bool InputScript::Load(const std::string& path, std::string& error) {
    std::error_code ignored;
    // Checked first because some platforms let a directory open as a stream, which would then read
    // as an empty script. The error_code form doesn't throw, and a missing path falls through to
    // the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        error = "the script '" + path + "' is a directory, not a script file";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Replaces the loaded steps and rewinds playback. Parsing stops at the first bad line, with the
// steps before it already in the list, so play the script only after a true result.
bool InputScript::Parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    delay_ = 0;
    // Negative means no wait is in progress; Run stores the start time here.
    waitStarted_ = -1;
    std::istringstream lines(text);
    std::string line;
    double previous = 0;
    for (int number = 1; std::getline(lines, line); ++number)
        if (!ParseLine(line, number, previous, error)) return false;
    return true;
}

bool InputScript::ParseLine(const std::string& rawLine, int number, double& previous, std::string& error) {
    std::string line = rawLine;
    // A comment can start anywhere in the line, so an expected text can't contain '#'.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string timeText, action, argument, extra, more;
    // Blank and comment-only lines succeed without adding a step, yet still count in the line
    // numbers.
    if (!(words >> timeText)) return true;
    // Words that are absent stay empty, which is how the checks below notice missing arguments;
    // `more` exists only to catch a word too many.
    words >> action >> argument >> extra >> more;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    // The action starts as Quit, so the quit branch below has nothing to set.
    Step step{0, Action::Quit, KeyCode::None, GamepadButton::None, {}, number, {}};
    if (!ParseTime(timeText, step.time))
        return fail("bad time '" + timeText + "' (seconds from 0 to " + std::to_string(int(MaxTime)) + ")");
    // Equal times are allowed, and such steps run in file order.
    if (step.time < previous) return fail("times must not go backwards");
    previous = step.time;
    if (action == "expect-text") {  // the text is the rest of the line, spaces and all
        if (argument.empty()) return fail("expect-text needs a label name and a text");
        step.action = Action::ExpectText;
        step.button = argument;
        step.text = RestAfterWords(line, 3);
        steps_.push_back(std::move(step));
        return true;
    }
    const bool twoArguments = action == "slide" || action == "wait-panel";
    if (!more.empty() || (!twoArguments && !extra.empty())) return fail("unexpected '" + (more.empty() ? extra : more) + "'");
    if (action == "tap" || action == "down" || action == "up") {
        step.action = action == "tap" ? Action::Tap : action == "down" ? Action::Down : Action::Up;
        // The name is tried as a key and as a pad button, and one match is enough; if both
        // matched, playback would use the pad button.
        step.key = KeyCodeFromName(argument.c_str());
        step.pad = GamepadButtonFromName(argument.c_str());
        if (step.key == KeyCode::None && step.pad == GamepadButton::None) return fail("unknown key '" + argument + "'");
    } else if (action == "click") {
        if (argument.empty()) return fail("click needs a button name");
        step.action = Action::Click;
        step.button = argument;
    } else if (action == "slide") {
        double value = 0;
        if (argument.empty() || extra.empty()) return fail("slide needs a slider name and a value");
        if (!ParseNumber(extra, value)) return fail("bad value '" + extra + "'");
        step.action = Action::Slide;
        step.button = argument;
        step.value = float(value);
    } else if (action == "wait-panel") {
        if (argument.empty()) return fail("wait-panel needs a panel name");
        // ParseTime accepts 0, but a wait needs a positive timeout, so 0 is refused here. Without
        // the word, the step keeps its default timeout.
        if (!extra.empty() && (!ParseTime(extra, step.timeout) || step.timeout <= 0))
            return fail("bad timeout '" + extra + "'");
        step.action = Action::WaitPanel;
        step.button = argument;
    } else if (action == "quit") {
        if (!argument.empty()) return fail("quit takes no argument");
    } else {
        return fail("unknown action '" + action + "' (tap, down, up, click, slide, wait-panel, expect-text, quit)");
    }
    steps_.push_back(std::move(step));
    return true;
}

void InputScript::Press(const Step& step, bool held) {
    if (step.pad != GamepadButton::None)
        Input::SetPadButton(step.pad, held);
    else
        Input::SetKey(step.key, held);
}

// Runs the steps that are due, in order; call it repeatedly with a time that moves forward. When
// Run returns false, next_ stays put, so the same step is tried again on the next call and holds
// back those after it. A requested quit ends the loop even if more steps are due.
void InputScript::Apply(double now) {
    while (next_ < steps_.size() && steps_[next_].time + delay_ <= now && !Application::quitRequested()) {
        if (!Run(steps_[next_], now)) return;
        ++next_;
    }
}

void InputScript::Fail(const Step& step, const std::string& why) {
    Debug::LogError("script line " + std::to_string(step.line) + ": " + why);
    Application::Quit(1);
}

// Returns true when playback may move on, and false when the step must stay current, either still
// waiting or failed.
bool InputScript::Run(const Step& step, double now) {
    switch (step.action) {
        case Action::Tap:
            if (step.pad != GamepadButton::None)
                Input::TapPadButton(step.pad);
            else
                Input::TapKey(step.key);
            break;
        case Action::Down: Press(step, true); break;
        case Action::Up: Press(step, false); break;
        case Action::Click:
            if (!clickHandler_ || !clickHandler_(step.button))
                Debug::LogError("script line " + std::to_string(step.line) + ": no button '" + step.button +
                                "' is showing");
            break;
        case Action::Slide:
            if (!slideHandler_ || !slideHandler_(step.button, step.value))
                Fail(step, "no slider '" + step.button + "' is showing");
            break;
        case Action::WaitPanel: {
            // The timeout counts from the first attempt at this step, not from its scheduled time.
            if (waitStarted_ < 0) waitStarted_ = now;
            if (queries_.panelShown && queries_.panelShown(step.button)) {
                // This replaces the old delay rather than adding to it, since `now` already
                // includes earlier waits. A wait at 2 met at 5 sets the delay to 3, so a step
                // written at 4 runs at 7.
                delay_ = now - step.time;  // later steps count from this moment
                waitStarted_ = -1;
                break;
            }
            // Tested after the panel, so a panel that appears just at the deadline still passes.
            // With no panelShown query set, the wait can only time out.
            if (now - waitStarted_ < step.timeout) return false;
            waitStarted_ = -1;
            char seconds[32];
            // %g drops trailing zeros, so the message says "5 s" rather than "5.000000 s".
            std::snprintf(seconds, sizeof seconds, "%g", step.timeout);
            const std::vector<std::string> shown = queries_.shownPanels ? queries_.shownPanels() : std::vector<std::string>{};
            Fail(step, "panel '" + step.button + "' not shown after " + seconds + " s; showing: " + Joined(shown));
            return false;
        }
        case Action::ExpectText: {
            const std::optional<std::string> text = queries_.shownText ? queries_.shownText(step.button) : std::nullopt;
            // The label is read once and must match exactly, with no waiting; put a wait-panel
            // before it if the screen may still be opening. The optional keeps a label that is not
            // showing apart from one whose text is empty.
            if (text && *text == step.text) break;
            Fail(step, text ? "label '" + step.button + "' reads '" + *text + "', expected '" + step.text + "'"
                            : "no label '" + step.button + "' is showing (expected '" + step.text + "')");
            return false;
        }
        // Exit status 0 marks a script that reached its end, against the 1 that Fail gives.
        case Action::Quit: Application::Quit(0); break;
    }
    return true;
}

}  // namespace engine
