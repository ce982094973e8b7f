// Input script parsing and playback.
#include "platform/input/InputScript.h"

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
        out = std::stod(text, &used);
        return used == text.size() && out >= 0 && out <= InputScript::MaxTime;
    } catch (...) {
        return false;  // not a number, or beyond a double
    }
}
}  // namespace

bool InputScript::Load(const std::string& path, std::string& error) {
    std::error_code ignored;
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

bool InputScript::Parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    double previous = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string timeText, action, argument, extra;
        if (!(words >> timeText)) continue;
        words >> action >> argument >> extra;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        Step step{0, Action::Quit, KeyCode::None, GamepadButton::None, {}, number};
        if (!ParseTime(timeText, step.time))
            return fail("bad time '" + timeText + "' (seconds from 0 to " + std::to_string(int(MaxTime)) + ")");
        if (step.time < previous) return fail("times must not go backwards");
        previous = step.time;
        if (!extra.empty()) return fail("unexpected '" + extra + "'");
        if (action == "tap" || action == "down" || action == "up") {
            step.action = action == "tap" ? Action::Tap : action == "down" ? Action::Down : Action::Up;
            step.key = KeyCodeFromName(argument.c_str());
            step.pad = GamepadButtonFromName(argument.c_str());
            if (step.key == KeyCode::None && step.pad == GamepadButton::None)
                return fail("unknown key '" + argument + "'");
        } else if (action == "click") {
            if (argument.empty()) return fail("click needs a button name");
            step.action = Action::Click;
            step.button = argument;
        } else if (action == "quit") {
            if (!argument.empty()) return fail("quit takes no argument");
        } else {
            return fail("unknown action '" + action + "' (tap, down, up, click, quit)");
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

void InputScript::Press(const Step& step, bool held) {
    if (step.pad != GamepadButton::None)
        Input::SetPadButton(step.pad, held);
    else
        Input::SetKey(step.key, held);
}

void InputScript::Apply(double now) {
    while (next_ < steps_.size() && steps_[next_].time <= now) {
        const Step& step = steps_[next_++];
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
            case Action::Quit: Application::Quit(0); break;
        }
    }
}

}  // namespace engine
