// Every menu screen without a mouse: the first direction focuses a control of that screen, and
// Escape (or pad B) goes back to the screen it came from.
#include <functional>
#include <string>
#include <vector>

#include "menus/MenuSceneFixture.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/Selectable.h"

namespace MenuTest {
namespace {

// Walks the menu screens with keys and pad alone, checking that focus lands inside the open screen
// and that going back shows the right one. Each case clicks its way from the main menu, taps a
// direction, then taps Escape or B, once per input device. Focus is held statically, outside the
// scene, so it is reset before and after each test.
class MenuKeys : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        engine::FocusNavigator::Reset();
    }
    void TearDown() override {
        engine::FocusNavigator::Reset();
        MenuScene::TearDown();
    }
    void Tap(engine::KeyCode key) {
        // The tap is only handed to the input here; the frame stepped after it lets the menus
        // react.
        engine::Input::TapKey(key);
        Step(1);
    }
    void Tap(engine::GamepadButton button) {
        engine::Input::TapPadButton(button);
        Step(1);
    }
    static bool Inside(const engine::Selectable* s, const engine::GameObject* panel) {
        // Climbs from the control through its parents until it meets the panel. With nothing
        // focused the loop never starts and the answer is false.
        for (const engine::Transform* t = s ? s->gameObject()->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == panel) return true;
        return false;
    }
};

TEST_F(MenuKeys, EachScreenTakesTheFocusAndGoesBackByEscapeOrB) {
    OpenMenu();
    struct Case {
        const char* what;
        std::vector<const char*> clicks;  // from the main menu
        // Pointers to members rather than objects, because every round reopens the menu and the
        // panels must be read from the current ui.
        engine::GameObject* UIControl::*screen;
        engine::GameObject* UIControl::*backTo;
    };
    const Case cases[] = {
        {"friendly chooser", {"BtnFriendlyMatch"}, &UIControl::m_FriendlyTeamMenuUI, &UIControl::m_MainMenuUI},
        {"match items", {"BtnFriendlyMatch", "BtnNext"}, &UIControl::m_MatchItemsMenuUI,
         &UIControl::m_FriendlyTeamMenuUI},
        {"squad", {"BtnFriendlyMatch", "BtnNext", "BtnNext"}, &UIControl::m_SquadMenuUI,
         &UIControl::m_MatchItemsMenuUI},
        {"tutorial", {"BtnTutorial"}, &UIControl::m_TutorialUI, &UIControl::m_MainMenuUI},
    };
    for (const Case& c : cases)
        for (bool pad : {false, true}) {
            const std::string what = std::string(c.what) + (pad ? " (pad)" : " (keys)");
            // Starts each round from the main menu, so the keys round cannot leave a screen open
            // for the pad round.
            OpenMenu();
            for (const char* click : c.clicks) Click(click);
            engine::GameObject* screen = ui->*c.screen;
            ASSERT_TRUE(Shown(screen)) << what;
            Step(1);
            if (pad)
                Tap(engine::GamepadButton::DpadDown);
            else
                Tap(engine::KeyCode::DownArrow);
            EXPECT_TRUE(Inside(engine::FocusNavigator::focused(), screen)) << what;
            if (pad)
                Tap(engine::GamepadButton::B);
            else
                Tap(engine::KeyCode::Escape);
            EXPECT_FALSE(Shown(screen)) << what;
            EXPECT_TRUE(Shown(ui->*c.backTo)) << what;
        }
}

}  // namespace
}  // namespace MenuTest
