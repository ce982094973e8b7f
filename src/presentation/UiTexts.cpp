// Text table of the desktop screens.
#include "presentation/UiTexts.h"

#include <map>

#include "localization/CurrentLanguage.h"

namespace Varnel::Dorvalo::UI {
namespace {

struct Words {
    std::string english, farsi;
};

const std::map<std::string, Words, std::less<>>& Table() {
    static const std::map<std::string, Words, std::less<>> table = {
        {"STATS_TITLE", {"Match statistics", "آمار بازی"}},
        {"STATS_POSSESSION", {"Possession", "مالکیت توپ"}},
        {"STATS_SHOTS", {"Shots (on target)", "شوت (در چارچوب)"}},
        {"STATS_PASSES", {"Passes", "پاس"}},
        {"STATS_TACKLES", {"Tackles won", "تکل موفق"}},
        {"STATS_CORNERS", {"Corners", "کرنر"}},
        {"STATS_CHART", {"Possession over the match", "مالکیت توپ در طول بازی"}},
        {"REPLAY", {"REPLAY", "تکرار"}},
        {"REPLAY_SKIP", {"Press any button to skip", "برای رد شدن یک دکمه را بزنید"}},
        {"ACTION_MOVE_UP", {"Move up", "حرکت به بالا"}},
        {"ACTION_MOVE_DOWN", {"Move down", "حرکت به پایین"}},
        {"ACTION_MOVE_LEFT", {"Move left", "حرکت به چپ"}},
        {"ACTION_MOVE_RIGHT", {"Move right", "حرکت به راست"}},
        {"ACTION_PASS", {"Pass / switch player", "پاس / تعویض بازیکن"}},
        {"ACTION_SHOOT", {"Shoot / tackle", "شوت / تکل"}},
        {"ACTION_SPRINT", {"Sprint", "دویدن سریع"}},
        {"ACTION_CROSS", {"Cross", "سانتر"}},
        {"ACTION_POWER_SHOT", {"Power shot", "شوت قدرتی"}},
        {"ACTION_PAUSE", {"Pause", "توقف"}},
        {"ACTION_CAMERA_UP", {"Camera higher", "دوربین بالاتر"}},
        {"ACTION_CAMERA_DOWN", {"Camera lower", "دوربین پایین‌تر"}},
        {"CONTROLS_TITLE", {"Controls", "کنترل‌ها"}},
        {"CONTROLS_KEYBOARD", {"Keyboard", "صفحه‌کلید"}},
        {"CONTROLS_PAD", {"Gamepad", "دسته بازی"}},
    };
    return table;
}

}  // namespace

const std::string& UiText(std::string_view textId) {
    const auto& table = Table();
    const auto it = table.find(textId);
    if (it == table.end()) {
        static thread_local std::string unknown;
        unknown = textId;
        return unknown;
    }
    return Localization::LocalName(it->second.english, it->second.farsi);
}

}  // namespace Varnel::Dorvalo::UI
