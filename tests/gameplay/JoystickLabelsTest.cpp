// The joystick's two labels in a stadium: they follow whether the human's side has the ball,
// in English and Farsi, and follow team 2 once team 1 is handed to the AI.
#include "gameplay/Joystick.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Text.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

namespace Loc = Varnel::Dorvalo::Localization;

class JoystickInStadium : public StadiumMatch {
protected:
    void TearDown() override {
        Loc::SetCurrentLanguage(Loc::English);
        StadiumMatch::TearDown();
    }
    std::string Label(int i) const { return UI::Joystick::GeneralJoystick->JoyButtonTexts[size_t(i)]->text; }
};

TEST_F(JoystickInStadium, FollowTheHumanSideAndTheLanguage) {
    Load();
    UI::Joystick* joystick = UI::Joystick::GeneralJoystick;
    for (int i = 0; i < 2; ++i)
        joystick->JoyButtonTexts[size_t(i)] = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    SkipIntro();  // team 1 kicks off: it attacks
    Step(1);
    EXPECT_EQ(Label(0), "Pass");
    EXPECT_EQ(Label(1), "Shot");

    Loc::SetCurrentLanguage(Loc::Farsi);
    Step(1);
    EXPECT_EQ(Label(0), "\uFEB1\uFE8E\uFB58");
    EXPECT_EQ(Label(1), "\uFE95\uFEEE\uFEB7");

    Loc::SetCurrentLanguage(Loc::English);
    match->Team1->Attack = false;
    match->Team2->Attack = true;
    Step(1);
    EXPECT_EQ(Label(0), "Player");
    EXPECT_EQ(Label(1), "Tackle");

    match->Team1->ControlType = ControlTypes::AI;  // autoplay: the labels follow team 2
    Step(1);
    EXPECT_EQ(Label(0), "Pass");
}

}  // namespace
}  // namespace StadiumTest
