// The overlay reads the match controller in the GUI pass.
#include "presentation/MatchGUI.h"

#include <cmath>
#include <cstdio>

#include "gameplay/GameControl.h"
#include "gameplay/TeamControl.h"
#include "platform/gui/GUI.h"
#include "platform/render/Screen.h"

using engine::GUI;
using engine::Rect;
using Varnel::Dorvalo::Gameplay::GameControl;
using Varnel::Dorvalo::Gameplay::GameStates;

// Each GUI pass reads the match controller and draws the intro or the score and clock, by match
// state. OnGUI sets the skin and its font size first, and the two drawing methods rely on that.
// GeneralMatchGUI holds the overlay constructed last; the destructor clears it only if it still
// points here, so destroying an older overlay keeps a newer one registered.
MatchGUI::~MatchGUI() {
    if (GeneralMatchGUI == this) GeneralMatchGUI = nullptr;
}

// num must be a valid index into MatchTexts; it is not checked here.
void MatchGUI::CreateText(int num) { MatchTexts[size_t(num)].Instantiate(); }

std::string MatchGUI::ScoreText(int team1Score, int team2Score) {
    return std::to_string(team2Score) + "-" + std::to_string(team1Score);
}

// Both parts are rounded down: 125.7 gives 2 minutes and 5 seconds, written "2:05" with the added
// zero.
std::string MatchGUI::RemainingText(float matchTime) {
    const long minutes = long(std::floor(matchTime / 60));
    const long seconds = long(std::floor(std::fmod(matchTime, 60.0f)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%s%ld", minutes, seconds <= 9 ? "0" : "", seconds);
    return buffer;
}

void MatchGUI::OnGUI() {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match) return;
    GUI::skin = &skin;
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // Recomputed on each pass so that labels follow a resized window; a width of 1280 gives 44.8,
    // cut to 44.
    skin.label.fontSize = int(FontShare * w);
    switch (match->GameState) {
        case GameStates::ShowField:
            if (!match->Pause) DrawIntro(w, h);
            break;
        case GameStates::ReadyToStart:
        case GameStates::Play:
        case GameStates::GoalKick: DrawScoreAndClock(w, h); break;
        default: break;
    }
}

void MatchGUI::DrawIntro(float w, float h) {
    GUI::DrawTexture(Rect(0, 0.55f * h, w, 0.1f * h), TeamBar);
    GUI::Label(Rect(0.3f * w, 0.9f * h, 0.4f * w, 0.1f * h), "Touch to Skip");
}

void MatchGUI::DrawScoreAndClock(float w, float h) {
    const GameControl* match = GameControl::GeneralGameControl;
    // The texture starts 5% of the height above the screen, so only its lower two thirds show.
    GUI::DrawTexture(Rect(0.01f * w, -0.05f * h, 0.2f * w, 0.15f * h), ScoreBack1);
    GUI::Label(Rect(0.06f * w, 0.01f * h, 0.1f * w, 0.08f * h), ScoreText(match->Team1->Score, match->Team2->Score));
    GUI::DrawTexture(Rect(0.76f * w, -0.05f * h, 0.12f * w, 0.15f * h), ScoreBack1);
    GUI::Label(Rect(0.76f * w, 0.01f * h, 0.12f * w, 0.08f * h), RemainingText(match->MatchTime));
}
