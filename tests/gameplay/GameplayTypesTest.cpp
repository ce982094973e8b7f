// The shared numeric values are stored and range-tested elsewhere, so they must not drift.
#include "gameplay/GameplayTypes.h"

#include <gtest/gtest.h>

using namespace Varnel::Dorvalo::Gameplay;

TEST(GameplayTypes, NumericValuesAreFixed) {
    // Checked at compile time: each of these enums must take exactly four bytes.
    static_assert(sizeof(GameStates) == 4 && sizeof(Jobs) == 4 && sizeof(PlayerStates) == 4);
    EXPECT_EQ(ToInt(GameStates::MatchHalf), 12);
    EXPECT_EQ(ToInt(GameStates::FreeKick), 11);
    EXPECT_EQ(ToInt(PlayerStates::BallInHand), 24);
    EXPECT_EQ(ToInt(PlayerStates::Celebrate), 32);
    EXPECT_EQ(ToInt(PlayerStates::Warm1), 36);
    EXPECT_EQ(ToInt(PlayerRoles::Center), 3);
    EXPECT_EQ(ToInt(Jobs::WaitToFreeKick), 21);
    EXPECT_EQ(ToInt(Jobs::ChaseBallOwner), 26);
    EXPECT_EQ(ToInt(Jobs::RunToInitPosition), 29);
    EXPECT_EQ(ToInt(ShotTypes::PowerShot), 6);
    EXPECT_EQ(ToInt(PlayerCommandes::Dribble), 7);
    // The count has to stay above the last command checked here, so that value 7 still falls
    // inside it.
    EXPECT_LT(ToInt(PlayerCommandes::Dribble), PlayerCommandesCount);
    EXPECT_EQ(ToInt(ControlTypes::Player), 2);
    EXPECT_EQ(ToInt(ControlInputTypes::Joy2), 4);
    EXPECT_EQ(ToInt(CameraStates::ShowStartline), 7);
    EXPECT_EQ(ToInt(TeamTypes::Club), 1);
}

TEST(GameplayTypes, JoystickShowsInPlayAndStagedRestartsOnly) {
    // Walks every value from 0 to 12, so a state that wrongly shows the joystick is caught as well
    // as one that wrongly hides it. Only 1, 2, 5, 7 and 9 may answer true.
    for (int s = 0; s <= ToInt(GameStates::MatchHalf); ++s) {
        const bool expected = s == 1 || s == 2 || s == 5 || s == 7 || s == 9;
        EXPECT_EQ(IsJoystickState(static_cast<GameStates>(s)), expected) << "state " << s;
    }
}

TEST(GameplayTypes, StadiumSceneFollowsPitchIndex) {
    // The index counts from 0 and the scene names from 1, so index 6 gives "Stadium_7". An index
    // outside 0 to 6 gives an empty name.
    EXPECT_EQ(Scenes::StadiumScene(0), "Stadium_1");
    EXPECT_EQ(Scenes::StadiumScene(6), "Stadium_7");
    EXPECT_TRUE(Scenes::StadiumScene(7).empty());
    EXPECT_TRUE(Scenes::StadiumScene(-1).empty());
}
