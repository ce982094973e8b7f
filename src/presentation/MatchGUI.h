// The older overlay of a match scene, drawn in the GUI pass: the intro banner with "Touch to
// Skip", then during play the score (team 2 first) and the remaining real time on textures.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/gui/GUISkin.h"

namespace engine {
class Texture2D;
}

class MatchGUI : public engine::Component {
public:
    engine::GUISkin skin = engine::GUISkin::MakeDefault();
    const engine::Texture2D* ScoreBack1 = nullptr;  // behind the score and the clock
    const engine::Texture2D* SimpleSquare = nullptr;  // not drawn
    std::vector<engine::Template> MatchTexts;
    static inline MatchGUI* GeneralMatchGUI = nullptr;
    const engine::Texture2D* TeamBar = nullptr;  // the intro banner
    std::vector<engine::GameObject*> Menus;      // not read

    static constexpr float FontShare = 0.035f;  // label size as a share of the screen width

    MatchGUI() { GeneralMatchGUI = this; }
    ~MatchGUI() override;

    void CreateText(int num);

    // "team 2 score-team 1 score" and "m:ss" of the remaining real seconds.
    static std::string ScoreText(int team1Score, int team2Score);
    static std::string RemainingText(float matchTime);

    void OnGUI() override;

private:
    void DrawIntro(float w, float h);
    void DrawScoreAndClock(float w, float h);
};
