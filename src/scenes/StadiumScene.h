// Builds one stadium's match scene from its file: pitch, goals, boards, cameras, the match
// controller and the services a match needs.
#pragma once
#include "scenes/StadiumInfo.h"

namespace engine {
class GameObject;
}
namespace Varnel::Dorvalo::Gameplay {
class Court;
class Goal;
class GameControl;
}  // namespace Varnel::Dorvalo::Gameplay

namespace Varnel::Dorvalo {

class StadiumScene {
public:
    // Runs inside the scene loader's build, after the match templates are registered.
    static void Build(const StadiumInfo& info);

private:
    static Gameplay::Court* BuildPitch(const StadiumInfo& info);
    // side -1 is the goal at x = -FieldSize.x (GoalTrigger1), +1 the other.
    static Gameplay::Goal* BuildGoal(const StadiumInfo& info, float side);
    static void BuildBoards(const StadiumInfo& info);
    static void BuildMatchControl(const StadiumInfo& info);
    static void BuildScreens(Gameplay::GameControl& match);
    static void BuildCameras(const StadiumInfo& info);
    static void BuildServices();
    static void BuildWeather(const StadiumInfo& info);
};

}  // namespace Varnel::Dorvalo
