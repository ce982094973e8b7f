// The picture tutorial of the menu scene: one page at a time; a touch, a held mouse button or
// Return / Space moves on, at most one page per second; after the last page the main menu
// opens again.
#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class LeagueControl;
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class TutorialUI : public engine::Component {
public:
    std::vector<engine::GameObject*> m_Tutorials;  // the pages
    int m_TutorialNum = -1;                        // the page shown, -1 for none
    std::vector<bool> PassedTutorials;             // one per page; not read
    static inline TutorialUI* Current = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    float TutorialStartTime = 0;

    static constexpr float PageSeconds = 1;  // a page ignores input this long

    void EnableTutorial(int num);
    void DisableAllTutorials();
    void BtnBack();

    void Awake() override;
    void OnEnable() override;  // each showing starts at the first page
    void Update() override;
    void OnDestroy() override;

private:
    static bool MoveOnHeld();
    void Finish();
};

}  // namespace Varnel::Dorvalo::UI
