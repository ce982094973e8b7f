// The heads-up display reads the match controller each frame; the buttons talk to it directly.
#include "presentation/MatchUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "data/Team.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {

using Gameplay::GameControl;

// Keeps the in-match display in step with the match controller. Start picks the score bar's theme
// and the flags, then requests the squad's portraits; Update rewrites the clock, scores and
// controlled footballer's card every watched frame, warming the glyphs on the first. Portraits
// come from a per-display cache filled in Start, so Update normally only looks them up. The
// buttons act on the controller's own state, and the display picks up the result on its next
// update.
std::string MatchUI::ClockText(float matchTime, float matchLimitTime) {
    // Elapsed share times ninety minutes; multiplying first keeps whole seconds exact
    // (1 s of a 180 s match is exactly 30 s of football).
    const double e = (double(matchLimitTime) - double(matchTime)) * FootballSeconds / double(matchLimitTime);
    // With 45 s left of 180, e is 135 * 5400 / 180 = 4050, which reads "67 : 30". Both parts round
    // down, so a minute shows only once it is complete. The limit must not be zero, as it is the
    // divisor.
    const long minutes = long(std::floor(e / 60));
    const long seconds = long(std::floor(std::fmod(e, 60.0)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%ld : %s%ld", minutes <= 9 ? "0" : "", minutes, seconds <= 9 ? "0" : "",
                  seconds);
    return buffer;
}

int MatchUI::ScoreBarIndex(int matchType) {
    switch (matchType) {
        case MatchTypes::Friendly: return 0;
        case MatchTypes::OrvantaLeague: return 1;
        case MatchTypes::PersianLeague: return 2;
        // Daily matches share the friendly theme; kinds not listed fall through to -1.
        case MatchTypes::Daily: return 0;
        case MatchTypes::PremierLeague: return 3;
        case MatchTypes::LaLiga: return 4;
        default: return -1;
    }
}

void MatchUI::Start() {
    const int bar = ScoreBarIndex(m_DataStorage->MatchType);
    // A kind without a theme, or a theme list too short for it, leaves the authored sprite in
    // place.
    if (m_ScoreBar && bar >= 0 && size_t(bar) < m_ScoreBars.size()) m_ScoreBar->sprite = m_ScoreBars[size_t(bar)];
    const GameControl* match = GameControl::GeneralGameControl;
    // The controller, both teams and their MyTeamData must be set before this runs; none of them
    // is checked here.
    TeamLogo1->sprite = GeneralHelper::TeamFlag(*match->Team1->MyTeamData);
    TeamLogo2->sprite = GeneralHelper::TeamFlag(*match->Team2->MyTeamData);
    // Room for the squad's longest name now, so a change of footballer allocates nothing mid-match.
    size_t longest = 0;
    // The size is in bytes, which is what reserve needs for Farsi names too.
    for (const Gameplay::Player* player : match->PlayerTeam->Players)
        if (player) longest = std::max(longest, Localization::LocalName(player->PlayerName, player->PlayerFarsiName).size());
    PlayerName->text.reserve(longest);
    // One slot per footballer, so adding this squad's portraits does not move the vector and the
    // references Portrait returns stay valid.
    portraits_.reserve(match->PlayerTeam->Players.size());
    // Each footballer's portrait asked for as play starts (the worker paints them), so that a
    // change of control makes nothing in play.
    for (const Gameplay::Player* player : match->PlayerTeam->Players)
        if (player && player->PlayerData) Portrait(*match->PlayerTeam, *player->PlayerData);
}

void MatchUI::Update() {
    if (engine::Application::isUnwatched) return;  // the clock, score and card are only read off the screen
    if (!glyphsWarm_) {
        WarmGlyphs();
        glyphsWarm_ = true;
    }
    const GameControl* match = GameControl::GeneralGameControl;
    MatchTime->SetText(ClockText(match->MatchTime, match->MatchLimitTime));
    TeamScores[0]->SetText(std::to_string(match->Team1->Score));
    TeamScores[1]->SetText(std::to_string(match->Team2->Score));
    ShowControlledPlayer();
}

void MatchUI::WarmGlyphs() const {
    const auto warm = [](const engine::Text* label, std::string_view text) {
        // Measure is called for the glyphs it prepares, and its result is dropped. The label's own
        // Style is used because glyphs depend on font and size; a missing label or rect is
        // skipped.
        if (const engine::RectTransform* rect = label ? label->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
            engine::GuiText::Measure(text, label->Style(*rect));
    };
    // These are the characters ClockText can produce for a running clock: digits, the space and
    // the colon.
    warm(MatchTime, "0123456789 :");
    for (const engine::Text* score : TeamScores) warm(score, "0123456789");
    for (const Gameplay::Player* player : GameControl::GeneralGameControl->PlayerTeam->Players)
        if (player) warm(PlayerName, Localization::LocalName(player->PlayerName, player->PlayerFarsiName));
}

// With nobody under control the card keeps the last footballer's name, picture and bar.
void MatchUI::ShowControlledPlayer() {
    const Gameplay::TeamControl* team = GameControl::GeneralGameControl->PlayerTeam;
    // -1 means nobody is under control, and it must be caught before it is used as an index.
    if (team->InControlPlayer == -1) return;
    const Gameplay::Player* player = team->Players[size_t(team->InControlPlayer)];
    PlayerName->SetText(Localization::LocalName(player->PlayerName, player->PlayerFarsiName));
    // The name and sprint bar are written every frame, but the picture only when the footballer
    // changes. One without PlayerData leaves the previous picture up.
    if (player->PlayerData && player->PlayerData != portraitOf_) {
        portraitOf_ = player->PlayerData;
        PlayerImage->sprite = Portrait(*team, *player->PlayerData);
    }
    PlayerPowerBar->fillAmount = player->SprintPower;
}

const std::shared_ptr<engine::Sprite>& MatchUI::Portrait(const Gameplay::TeamControl& team,
                                                         const ScriptableObjects::Player& player) {
    // The key is the footballer's address alone, so a cached picture keeps the shirt colour it was
    // first requested with, and the player data must stay at the same address while this display
    // lives.
    for (const auto& [shown, sprite] : portraits_)
        if (shown == &player) return sprite;
    const auto& kits = team.MyTeamData->OutfitMaterial;
    const size_t kit = size_t(m_DataStorage->Team1Kit);
    // A kit index outside the team's list falls back to a white shirt.
    const ScriptableObjects::ColorRGBA shirt = kit < kits.size() ? kits[kit].Shirt : ScriptableObjects::ColorRGBA{1, 1, 1, 1};
    // The returned reference points into portraits_, so take a copy of the sprite before anything
    // can grow the vector.
    return portraits_.emplace_back(&player, GeneralHelper::PlayerPortrait(player, shirt)).second;
}

void MatchUI::BtnPause() {
    SoundGallery::PlaySound("Click");
    GameControl::GeneralGameControl->PauseGame();
}

// Writes the scores straight to the teams, with no goal recorded here. MatchTime is time left, so
// in a 180 s match the clock jumps to "89 : 00" and the last 2 s play out.
void MatchUI::SetTestResult(int team1Score, int team2Score) {
    GameControl* match = GameControl::GeneralGameControl;
    match->Team1->Score = team1Score;
    match->Team2->Score = team2Score;
    match->MatchTime = TestEndSeconds;
}

void MatchUI::BtnTestWin() { SetTestResult(2, 0); }
void MatchUI::BtnTestLose() { SetTestResult(0, 2); }
void MatchUI::BtnTestTie() { SetTestResult(2, 2); }
// Leaves the score as it stands and only shortens the clock.
void MatchUI::BtnTestEnd() { GameControl::GeneralGameControl->MatchTime = TestEndSeconds; }

}  // namespace Varnel::Dorvalo::UI
