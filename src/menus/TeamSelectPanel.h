// One team picker: steps through the teams of the kind of match being chosen, with wrap-around,
// and shows the team's name, flag and its place in the range ("3 / 57").
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/localization/LanguageListener.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class TeamSelectPanel : public engine::Component, public engine::LanguageListener {
public:
    int TeamNum = 0;  // catalogue index, or index in the 8-team list of the two national leagues
    engine::Text* Title = nullptr;  // not used
    engine::Text* TeamTitle = nullptr;
    engine::Image* TeamIcon = nullptr;
    engine::Text* TeamCountText = nullptr;
    // Catalogue index ranges; the scenes set them to agree with the competitions.
    int MinPersianTeam = 0;
    int MaxPersianTeam = 16;
    int MinOrvantaTeam = 17;
    int MaxOrvantaTeam = 48;
    int MinNewTeam = 49;  // not used
    int MaxNewTeam = 56;
    int MinPremierTeam = 0, MaxPremierTeam = 8;  // not used
    int MinLaligaTeam = 0, MaxLaligaTeam = 8;    // not used
    // Places after the first team of the range where this picker starts: the opponent's
    // picker starts one on, so a friendly does not open as a team against itself.
    int StartOffset = 0;
    std::vector<int> m_PremierLeagueTeams;  // catalogue indices, built on the first frame
    std::vector<int> m_LaligaLeagueTeams;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr int NationalLeagueTeams = 8;

    void BtnRight();
    void BtnLeft();
    void UpdateItem();  // shows the current team
    // The catalogue index of the team shown.
    int TeamId() const;

    void Start() override;
    void Update() override;
    // The name follows a language switch, and one made while the picker was hidden.
    void OnEnable() override { UpdateItem(); }
    void ChangedLanguage(int) override { UpdateItem(); }

private:
    struct Range {
        int lo, hi;
        bool valid() const { return lo <= hi; }
    };
    Range StepRange() const;  // the range stepped for the current kind of match; invalid if none
    void Step(int direction);
    const ScriptableObjects::Team* CurrentTeam() const;
    int countShown_ = -1;  // TeamNum the counter text was last written for
};

}  // namespace Varnel::Dorvalo::UI
