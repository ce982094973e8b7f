// English texts by id. Ids are stable: saves never hold them, language tables key on them.
#include "presentation/ScreenTexts.h"

#include <string>
#include <utility>

#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"

namespace Varnel::Dorvalo::UI::ScreenTexts {
namespace {
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    // Adverts and review.
    {"AD_TITLE", "Advertisement"},
    {"AD_HOUSE_BODY", "The Orvanta League: 32 clubs, 8 groups, one trophy. Can your club lift it?"},
    {"AD_VIDEO_PLAYING", "Your reward arrives when the video ends"},
    {"AD_VIDEO_DONE", "Reward earned"},
    {"AD_SKIP", "Skip"},
    {"AD_CLOSE", "Close"},
    {"REVIEW_TITLE", "Enjoying Dorvalo?"},
    {"REVIEW_BODY", "Tell other players what you think in the store."},
    {"REVIEW_RATE", "Rate now"},
    {"REVIEW_LATER", "Not now"},
    // Coins.
    {"COIN_TITLE", "Coins"},
    {"COIN_VIDEO_OFFER", "Watch a video"},
    {"COIN_VIDEO_AMOUNT", "+50"},
    {"COIN_RECEIVED_TITLE", "Coins received!"},
    {"COIN_RECEIVED_BODY", "+50 coins have been added to your balance."},
    {"WATCH_AD", "Watch Ad"},
    {"BACK", "Back"},
    {"OK", "OK"},
    // Match end, elimination and reward.
    {"MATCHEND_TITLE", "Full time"},
    {"MATCHEND_COINS", "Coins"},
    {"CONTINUE", "Continue"},
    {"ELIMINATED_TITLE", "Eliminated"},
    {"ELIMINATED_BODY", "Your club is out of the Orvanta League. Try again with a new run."},
    {"EXIT", "Exit"},
    {"REWARD_TITLE", "Champions!"},
    {"REWARD_BODY", "You have won the competition."},
    {"REWARD_AMOUNT", "+200"},
    {"REWARD_TAKE", "Take the reward"},
    {"CUPWIN_CONTINUE", "Continue"},
    // Competition screens.
    {"LEAGUE_PERSIAN", "Persian League"},
    {"LEAGUE_PREMIER", "Premier League"},
    {"LEAGUE_LALIGA", "LaLiga"},
    {"LEAGUE_ORVANTA", "Orvanta League"},
    {"TABLE_CLUB", "Club"},
    {"TABLE_POINTS", "Pts"},
    {"TABLE_WINS", "W"},
    {"TABLE_GOALS", "Goals"},
    {"TABLE_LOSSES", "L"},
    {"NEXT_MATCH", "Next match"},
    {"VS", "v"},
    {"PLAY", "Play"},
    {"NEW_LEAGUE", "New season"},
    {"NEW_CUP", "New run"},
    {"SEASON_OVER", "Season over"},
    {"PICK_CLUB", "Choose your club"},
    {"START", "Start"},
    {"GROUP_POINTS", "Group points"},
    {"GROUP", "Group"},
    {"KNOCKOUT", "Knockout"},
};
}  // namespace

std::string_view English(std::string_view textId) {
    for (const auto& [id, text] : kEnglish)
        if (id == textId) return text;
    return textId;
}

engine::Text* Label(engine::Transform* parent, std::string_view textId, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::TextAnchor alignment,
                    engine::Color color, engine::FontStyle style) {
    engine::RectTransform* element =
        engine::UiBuilder::Anchored(std::string(textId), parent, anchor, position, size);
    return engine::UiBuilder::AddText(element, English(textId), fontSize, alignment, color, style);
}

}  // namespace Varnel::Dorvalo::UI::ScreenTexts
